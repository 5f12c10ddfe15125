/*
 * Builds the descriptions of the memo window and its heading window, the memo layout given in
 * pixels and converted to twips through Px.
 */
#include "core/memo_book.h"

namespace tocotte {

namespace {

// Px(5) is five times kTwipsPerPixel twips.
constexpr int Px(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace

// The strips add up to the window: top 5 + sides 342 + bottom 5 = 352 high, and left 5 + gap 365 +
// right 5 = 375 wide. The text box spans 8 to 367 across, 3 pixels short of the right strip at
// 370, and 8 to 345 down, 2 short of the bottom strip at 347. The two memWakul entries share a
// name and differ by index.
FormDescription PemiruMemoForm() {
  // The four border pictures frame the text box and together fill the inside exactly; the
  // thin gaps between them and the box show the page's white, laid first so it lies beneath.
  return {
      .name = kMemoWindow,
      .caption = "",
      .border = BorderStyle::kFixedSingle,
      .width_twips = Px(375),
      .height_twips = Px(352),
      .min_button = true,
      .max_button = false,
      .controls =
          {
              {.kind = ControlKind::kLabel,
               .name = "memHaikei",
               .rect = {0, 0, Px(375), Px(352)},
               .back_color = 0xFFFFFF},
              {.kind = ControlKind::kPicture, .name = "memWaku", .rect = {0, 0, Px(375), Px(5)}},
              {.kind = ControlKind::kPicture,
               .name = "memWakul",
               .index = 0,
               .rect = {0, Px(5), Px(5), Px(342)}},
              {.kind = ControlKind::kPicture,
               .name = "memWakul",
               .index = 1,
               .rect = {Px(370), Px(5), Px(5), Px(342)}},
              {.kind = ControlKind::kPicture,
               .name = "memWakud",
               .rect = {0, Px(347), Px(375), Px(5)}},
              {.kind = ControlKind::kMultiLineTextBox,
               .name = "Text1",
               .rect = {Px(8), Px(8), Px(359), Px(337)},
               .back_color = 0xFFFFFF},
          },
  };
}

// The OK button ends at 2820 + 540 = 3360, 120 short of the 3480 width.
FormDescription MemoCaptionForm() {
  return {
      .name = kMemoCaptionWindow,
      .caption = "メモの見出し",
      .border = BorderStyle::kFixedDialog,
      .width_twips = 3480,
      .height_twips = 690,
      .controls =
          {
              {.kind = ControlKind::kTextBox, .name = "Text1", .rect = {60, 120, 2700, 360}},
              {.kind = ControlKind::kButton,
               .name = "Ok",
               .caption = "OK",
               .rect = {2820, 90, 540, 420}},
          },
  };
}

}  // namespace tocotte
