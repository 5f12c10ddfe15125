/*
 * Describes the launcher bar as a 285 × 20 pixel strip. A menu button sits first, then one
 * numbered button per slot on a page, then a last button at the right end.
 */
#include "core/launcher_window.h"

#include <string>

namespace tocotte {

FormDescription LauncherForm() {
  constexpr int kPx = kTwipsPerPixel;
  FormDescription form{
      .name = kLauncherWindow,
      .caption = kLauncherTitle,
      .border = BorderStyle::kFixedSingle,
      .width_twips = 285 * kPx,
      .height_twips = 20 * kPx,
      .min_button = true,
      .max_button = false,
      .controls = {},
  };
  const FontSpec small{.name = "", .size_points = 7};
  auto& c = form.controls;
  c.push_back({.kind = ControlKind::kButton, .name = "Command2", .caption = "Menu 1",
               .rect = {0, 0, 65 * kPx, 20 * kPx}, .font = small});
  for (int i = 0; i < kSlotsPerPage; ++i) {
    // Button i sits at 65 + 20i pixels with the caption i + 1. Button 9 starts at 245 and ends at
    // 265, where Command3 begins. The index is the button 0 … 9 that LaunchSlotOf turns into a
    // slot.
    c.push_back({.kind = ControlKind::kButton, .name = "Command1", .index = i,
                 .caption = std::to_string(i + 1), .rect = {(65 + 20 * i) * kPx, 0, 20 * kPx, 20 * kPx},
                 .font = small});
  }
  c.push_back({.kind = ControlKind::kButton, .name = "Command3", .rect = {265 * kPx, 0, 20 * kPx, 20 * kPx}});
  return form;
}

}  // namespace tocotte
