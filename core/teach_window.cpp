/*
 * Builds the description of the teach window: a fixed-border form without minimize or maximize
 * buttons, 5550 by 4750 twips, whose controls all sit inside one frame. The frame is added first,
 * and every later control goes through a small lambda that names that frame as its container. The
 * controls are listed in call order. TeachWindow in the header builds its Form from this
 * description.
 */
#include "core/teach_window.h"

#include <string>

namespace tocotte {

FormDescription FrmGakusyuuForm() {
  // This one name serves as both the frame control's name and the container of every other
  // control, so the two cannot drift apart.
  constexpr char kFrame[] = "Frame1";
  FormDescription form{
      .name = kTeachWindow,
      .caption = "Let's study.",
      .border = BorderStyle::kFixedSingle,
      .width_twips = 5550,
      .height_twips = 4750,
      .min_button = false,
      .max_button = false,
      .controls = {},
  };
  auto& c = form.controls;
  // The frame is pushed directly, not through add, so it alone has no container; it spans 5430 by
  // 4660 twips from (60, 30).
  c.push_back({.kind = ControlKind::kFrame, .name = kFrame, .caption = "会話の学習",
               .rect = {60, 30, 5430, 4660}});
  // Captures the vector and the frame name by reference; each control is stored in the order add
  // is called.
  auto add = [&c, &kFrame](ControlDescription control) {
    control.container = kFrame;
    c.push_back(std::move(control));
  };
  add({.kind = ControlKind::kLabel, .name = "Label1", .caption = "入力する言葉",
       .rect = {120, 260, 1800, 240}});
  add({.kind = ControlKind::kLabel, .name = "Label6", .caption = "予習中データ　",
       .rect = {3000, 260, 2310, 240}, .fore_color = 0x0000FF});
  add({.kind = ControlKind::kComboBox, .name = "cmbNyuuryoku", .rect = {120, 500, 5190, 300},
       .tool_tip = "ぺみるちゃんに話しかける言葉です。予習中の言葉からも選べます"});
  add({.kind = ControlKind::kLabel, .name = "Label2",
       .caption = "ぺみるちゃんの返事　（記入が多いと返事のパターンが増えます）",
       .rect = {120, 860, 5190, 240}});
  // Five numbered reply rows, 330 twips apart. For row i = 2 the label sits at y 1140 + 660 = 1800
  // and the text box at 1110 + 660 = 1770, 30 twips higher, so the 240-high label lines up inside
  // the 300-high box. Label7 uses indexes 0 to 4 with captions "1" to "5", while txtHenzi uses
  // indexes 1 to 5.
  for (int i = 0; i < 5; ++i) {
    add({.kind = ControlKind::kLabel, .name = "Label7", .index = i,
         .caption = std::to_string(i + 1), .rect = {120, 1140 + i * 330, 200, 240}});
    add({.kind = ControlKind::kTextBox, .name = "txtHenzi", .index = i + 1,
         .rect = {360, 1110 + i * 330, 4950, 300},
         .tool_tip = i == 0 ? "返事は一つ以上書いてください" : "返事はどれか一つが選ばれます"});
  }
  add({.kind = ControlKind::kLabel, .name = "Label3", .caption = "返事をするときの動作",
       .rect = {120, 2800, 2500, 240}});
  // Only cmbDousa and cmbKoe are list_only; cmbNyuuryoku also accepts typed text.
  add({.kind = ControlKind::kComboBox, .name = "cmbDousa", .rect = {120, 3040, 2500, 300},
       .tool_tip = "返事をするときのぺみるちゃんの動作です", .list_only = true});
  add({.kind = ControlKind::kLabel, .name = "Label4", .caption = "声", .rect = {2760, 2800, 2550, 240}});
  add({.kind = ControlKind::kComboBox, .name = "cmbKoe", .rect = {2760, 3040, 2550, 300},
       .tool_tip = "返事をするときに鳴らす声です", .list_only = true});
  add({.kind = ControlKind::kLabel, .name = "Label5", .caption = "入力する言葉にリンクする次の言葉",
       .rect = {120, 3420, 5190, 240}});
  add({.kind = ControlKind::kTextBox, .name = "txtLink", .rect = {120, 3660, 5190, 300},
       .tool_tip = "次に話しかける言葉です。教育すると、入力する言葉に移ります"});
  // The button row at y 4080 starts at x 120, 1400, 2580 and 4220, with widths 1200, 1100, 1560
  // and 1090. That leaves 80-twip gaps, and the last button ends at 5310, the same right edge as
  // the full-width controls (120 + 5190).
  add({.kind = ControlKind::kButton, .name = "Command2", .caption = "ファイル追加",
       .rect = {120, 4080, 1200, 420}, .tool_tip = "ライブラリから会話ファイルを追加します"});
  add({.kind = ControlKind::kButton, .name = "Command1", .caption = "記入例",
       .rect = {1400, 4080, 1100, 420}, .tool_tip = "記入の例を表示します"});
  add({.kind = ControlKind::kButton, .name = "cdGakusyuu", .caption = "教育する☆",
       .rect = {2580, 4080, 1560, 420}, .tool_tip = "書いた言葉と返事を辞書に覚えさせます"});
  add({.kind = ControlKind::kButton, .name = "cdToziru", .caption = "閉じる",
       .rect = {4220, 4080, 1090, 420}, .tool_tip = "学習の画面を閉じます"});
  return form;
}

}  // namespace tocotte
