/*
 * Describes the two fixed, single-bordered conversation-file windows as control lists in twips,
 * without minimise or maximise buttons. The log window pairs a drive box, a folder list and a file
 * list with a framed status label and OK and close buttons. The library window has only a file
 * list and three buttons inside one frame, plus a framed label below it. ConversationFileWindows
 * wraps each description in a Form and binds its choosers to these controls by name.
 */
#include "core/conversation_files.h"

namespace tocotte {

// Drive1, Dir1 and File1 must keep these names, the ones log_chooser looks up. Label3 sits inside
// Frame1, which shows the *.txt file type.
FormDescription KaiwaLogForm() {
  return {
      .name = kLogWindow,
      .caption = "　会話ログを開く",
      .border = BorderStyle::kFixedSingle,
      .width_twips = 5040,
      .height_twips = 4080,
      .min_button = false,
      .max_button = false,
      .controls =
          {
              {.kind = ControlKind::kComboBox, .name = "Drive1", .rect = {120, 120, 2400, 315},
               .tool_tip = "ドライブ",
               .list_only = true},
              {.kind = ControlKind::kListBox, .name = "Dir1", .rect = {120, 480, 2400, 2400},
               .tool_tip = "ダブルクリックでフォルダを開きます"},
              {.kind = ControlKind::kListBox, .name = "File1", .rect = {2640, 120, 2280, 2760}},
              {.kind = ControlKind::kLabel, .name = "Label2", .rect = {120, 2970, 4800, 285},
               .framed = true},
              {.kind = ControlKind::kFrame,
               .name = "Frame1",
               .caption = "ファイル形式　*.txt",
               .rect = {120, 3300, 2400, 660}},
              {.kind = ControlKind::kLabel,
               .name = "Label3",
               .caption = "会話ログ（テキスト）",
               .rect = {150, 300, 2100, 255},
               .container = "Frame1"},
              {.kind = ControlKind::kButton, .name = "LaunchOk", .caption = "OK",
               .rect = {2760, 3420, 1020, 420}},
              {.kind = ControlKind::kButton, .name = "LaunchClose", .caption = "閉じる",
               .rect = {3900, 3420, 1020, 420}},
          },
  };
}

// The library chooser names only File1, with no drive or folder control, so this form has none.
// Its buttons all have Frame1 as their container.
FormDescription FrmKaiwaFileForm() {
  return {
      .name = kLibraryWindow,
      .caption = "Library Collection",
      .border = BorderStyle::kFixedSingle,
      .width_twips = 4965,
      .height_twips = 3450,
      .min_button = false,
      .max_button = false,
      .controls =
          {
              {.kind = ControlKind::kFrame,
               .name = "Frame1",
               .caption = "新しい会話データを辞書ファイルへ追加します",
               .rect = {120, 60, 4725, 2760}},
              {.kind = ControlKind::kListBox, .name = "File1", .rect = {120, 300, 2640, 2310},
               .container = "Frame1"},
              {.kind = ControlKind::kButton, .name = "cmdNyuusyu", .caption = "入手方法",
               .rect = {2940, 300, 1620, 450}, .container = "Frame1"},
              {.kind = ControlKind::kButton, .name = "cmdTuika", .caption = "追加する",
               .rect = {2940, 900, 1620, 450}, .container = "Frame1"},
              {.kind = ControlKind::kButton, .name = "cmdToziru", .caption = "閉じる",
               .rect = {2940, 1500, 1620, 450}, .container = "Frame1"},
              {.kind = ControlKind::kLabel, .name = "Label1", .rect = {120, 2940, 4725, 375},
               .framed = true},
          },
  };
}

}  // namespace tocotte
