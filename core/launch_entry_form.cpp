/*
 * Describes the Launchicon entry dialog as a fixed dialog. Three option buttons in Frame1 choose
 * the entry kind, and two text boxes take a title and an address. A picture and a framed white
 * label show the chosen path. A list-only drive combo and folder and file lists pick that path,
 * above an auto-start check box and OK and close buttons. Drive1, Dir1 and File1 are the control
 * names LauncherState's entry_chooser is given.
 */
#include "core/launcher_window.h"

namespace tocotte {

// Every place below is given in pixels through `at` and stored in twips. The option buttons share
// container "Frame1", so TakeUserChange lets only one of them be set. Their tops of 18 pixels are
// measured inside the frame, not the form.
FormDescription LaunchiconForm() {
  constexpr int kPx = kTwipsPerPixel;
  // Places in pixels of the 314 × 350 inside; the lists take what the rest leaves.
  auto at = [](int left, int top, int width, int height) {
    // at(6, 2, 302, 44) gives {90, 30, 4530, 660} twips.
    return TwipsRect{left * kPx, top * kPx, width * kPx, height * kPx};
  };
  // The empty name keeps the form's font, at 8 points.
  const FontSpec small{.name = "", .size_points = 8};
  // The height of 5250 twips is 350 pixels, and the width of 4722 twips is a little over 314
  // pixels (314.8). The buttons end at 324 + 22 = 346 pixels, inside the height.
  return {
      .name = kLaunchEntryWindow,
      .caption = "ランチャー登録メニュー",
      .border = BorderStyle::kFixedDialog,
      .width_twips = 4722,
      .height_twips = 5250,
      .controls =
          {
              {.kind = ControlKind::kFrame, .name = "Frame1", .rect = at(6, 2, 302, 44)},
              {.kind = ControlKind::kOptionButton,
               .name = "Option1",
               .caption = "フォルダー/ファイル",
               .rect = at(6, 18, 132, 20),
               .container = "Frame1",
               .font = small},
              {.kind = ControlKind::kOptionButton,
               .name = "Option2",
               .caption = "メールアドレス",
               .rect = at(140, 18, 104, 20),
               .container = "Frame1",
               .font = small},
              {.kind = ControlKind::kOptionButton,
               .name = "Option3",
               .caption = "ＵＲＬ",
               .rect = at(246, 18, 54, 20),
               .container = "Frame1",
               .font = small},
              {.kind = ControlKind::kLabel,
               .name = "Label1",
               .caption = "フォルダにタイトルをつける",
               .rect = at(8, 50, 298, 16)},
              {.kind = ControlKind::kTextBox, .name = "Text1", .rect = at(8, 66, 298, 22)},
              {.kind = ControlKind::kLabel,
               .name = "Label3",
               .caption = "メールアドレス/ＵＲＬ記入欄（http://www.example.com/）",
               .rect = at(8, 92, 298, 28),
               .font = small},
              {.kind = ControlKind::kTextBox, .name = "Text2", .rect = at(8, 120, 298, 22)},
              {.kind = ControlKind::kPicture, .name = "Picture1", .rect = at(8, 148, 36, 36)},
              // The chosen path, in a white framed box beside its icon.
              {.kind = ControlKind::kLabel,
               .name = "Label2",
               .rect = at(50, 148, 256, 36),
               .font = small,
               .back_color = 0xFFFFFF,
               .framed = true},
              {.kind = ControlKind::kComboBox,
               .name = "Drive1",
               .rect = at(8, 190, 298, 22),
               .list_only = true},
              {.kind = ControlKind::kListBox, .name = "Dir1", .rect = at(8, 216, 147, 82)},
              {.kind = ControlKind::kListBox, .name = "File1", .rect = at(159, 216, 147, 82)},
              {.kind = ControlKind::kCheckBox,
               .name = "Check1",
               .caption = "とこっと・ぺみるちゃんの起動と同時に起動します",
               .rect = at(8, 302, 298, 18)},
              {.kind = ControlKind::kButton,
               .name = "Command1",
               .caption = "OK",
               .rect = at(130, 324, 84, 22)},
              {.kind = ControlKind::kButton,
               .name = "Command2",
               .caption = "閉じる",
               .rect = at(222, 324, 84, 22)},
          },
  };
}

}  // namespace tocotte
