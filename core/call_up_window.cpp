#include "core/call_up_window.h"

namespace tocotte {

FormDescription PemiruYobidasi1Form() {
  return {
      .name = kCallUpWindow,
      .caption = "時間でーーーす！！",
      .border = BorderStyle::kFixedDialog,
      .width_twips = kCallUpWidthTwips,
      .height_twips = kCallUpHeightTwips,
      .min_button = false,
      .max_button = false,
      .show_in_task_bar = false,
      // A picture is drawn at its own size from the top-left corner; a click anywhere on it
      // answers the call.
      .controls = {{.kind = ControlKind::kPicture,
                    .name = kCallUpPicture,
                    .rect = {0, 0, kCallUpWidthTwips, kCallUpHeightTwips}}},
  };
}

}  // namespace tocotte
