/*
 * Builds the fixed-size registration dialog that the Applications state wraps in its Form. It has
 * a frame holding the menu-name box and a location line, a drive, folder and file chooser, and OK
 * and close buttons. All sizes and positions are in twips.
 */
#include "core/application_window.h"

namespace tocotte {

// The names Drive1, Dir1 and File1 are the ones the Applications chooser binds to, so renaming a
// control here cuts it off from the chooser. Text1, Label1 and Label2 sit in Frame1 because their
// container names it.
FormDescription ApprecationForm() {
  return {
      .name = kApplicationWindow,
      .caption = "アプリケーションの登録",
      .border = BorderStyle::kFixedDialog,
      .width_twips = 4722,
      .height_twips = 3140,
      .controls =
          {
              {.kind = ControlKind::kFrame,
               .name = "Frame1",
               .caption = "アプリケーションのお名前",
               .rect = {120, 60, 4480, 1020}},
              {.kind = ControlKind::kTextBox, .name = "Text1", .rect = {120, 270, 4240, 315},
               .tool_tip = "メニューに出るお名前です", .container = "Frame1"},
              {.kind = ControlKind::kLabel, .name = "Label1", .caption = "所在",
               .rect = {120, 675, 480, 255}, .container = "Frame1"},
              {.kind = ControlKind::kLabel, .name = "Label2", .rect = {600, 645, 3760, 300},
               .container = "Frame1", .back_color = 0xFFFFFF, .framed = true},
              {.kind = ControlKind::kComboBox, .name = "Drive1", .rect = {120, 1200, 2160, 315},
               .tool_tip = "ドライブ", .list_only = true},
              {.kind = ControlKind::kListBox, .name = "Dir1", .rect = {120, 1590, 2160, 1425},
               .tool_tip = "ダブルクリックでフォルダを開きます"},
              {.kind = ControlKind::kListBox, .name = "File1", .rect = {2400, 1200, 2200, 1320},
               .tool_tip = "起動できるファイル（ダブルクリックで登録します）"},
              {.kind = ControlKind::kButton, .name = "Command1", .caption = "OK",
               .rect = {2400, 2640, 1040, 375}},
              {.kind = ControlKind::kButton, .name = "Command2", .caption = "閉じる",
               .rect = {3560, 2640, 1040, 375}},
          },
  };
}

}  // namespace tocotte
