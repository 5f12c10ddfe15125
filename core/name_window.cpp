/*
 * Builds the always-on-top name window: a text box from 60 to 1560 twips and an OK button from
 * 1620 to 2160, inside a width of 2220.
 */
#include "core/name_window.h"

namespace tocotte {

FormDescription InputUserDataForm() {
  return {
      .name = kNameWindow,
      .caption = "あなたのお名前",
      .border = BorderStyle::kFixedDialog,
      .width_twips = 2220,
      .height_twips = 690,
      .stays_on_top = true,
      .controls =
          {
              {.kind = ControlKind::kTextBox, .name = "Text1", .rect = {60, 120, 1500, 360}},
              {.kind = ControlKind::kButton,
               .name = "Command1",
               .caption = "OK",
               .rect = {1620, 90, 540, 420}},
          },
  };
}

}  // namespace tocotte
