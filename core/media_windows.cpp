/*
 * Builds the form descriptions for the registration window and its three file choosers as plain
 * values, with every position in twips. Each window's size is its outer size less a fixed frame
 * allowance, so the 7470 × 6090 registration window becomes 7380 × 5690 inside. A control with a
 * container name is placed relative to that frame. The choosers share their drive, folder, file
 * and path controls through ChooserLists and their caption, border and height through Chooser, and
 * differ only in width and in the buttons added.
 */
#include "core/media_windows.h"

namespace tocotte {
namespace {

// The inside of a window with a title bar and a dialog frame: the outer size less the frame.
constexpr int kFrameWidthTwips = 90;
// For the choosers, 3000 − 400 gives an inside height of 2600.
constexpr int kFrameHeightTwips = 400;

// Indexed by button number less one, so Command1 takes the first caption and Command24 the last.
constexpr const char* kVoiceCaptions[24] = {
    "おはよう",   "こんにちは", "こんばんは", "おかえり",   "おやすみ",   "おつかれ",
    "知りません", "さようなら", "お待たせ",   "はい",       "うん",       "分かったわ",
    "ありがとう", "いやーん",   "だめ",       "きゃーっ",   "もーーっ",   "時間です",
    "忘れないで", "ねえ",       "あはっ",     "くすくす",   "あははは",   "がーーん",
};

// Indexed by band less one; band 1 goes to button kFirstBandButton.
constexpr const char* kBandCaptions[8] = {
    "０～３時",   "３～６時",   "６～９時",   "９～１２時",
    "１２～１５時", "１５～１８時", "１８～２１時", "２１～２４時",
};

ControlDescription Button(std::string name, std::string caption, TwipsRect rect,
                          std::string container = {}) {
  return {.kind = ControlKind::kButton, .name = std::move(name), .caption = std::move(caption),
          .rect = rect, .container = std::move(container)};
}

ControlDescription TextBox(std::string name, std::string text, TwipsRect rect,
                           std::string container) {
  // The boxes only show what the window says about the choice.
  return {.kind = ControlKind::kTextBox, .name = std::move(name), .caption = std::move(text),
          .rect = rect, .container = std::move(container), .read_only = true};
}

ControlDescription Frame(std::string name, std::string caption, TwipsRect rect) {
  return {.kind = ControlKind::kFrame, .name = std::move(name), .caption = std::move(caption),
          .rect = rect};
}

// The drive, folder and file lists and the chosen path, the same in every chooser; the label
// runs the width of the window, over two lines for a long path.
std::vector<ControlDescription> ChooserLists(int inside_width) {
  // The label starts at 120 and is 240 narrower than the inside, leaving 120 on each side: the
  // narrow choosers' inside of 3975 gives a label 3735 wide.
  return {
      {.kind = ControlKind::kComboBox, .name = "Drive1", .rect = {120, 120, 1800, 315},
       .tool_tip = "ドライブ", .list_only = true},
      {.kind = ControlKind::kListBox, .name = "Dir1", .rect = {120, 480, 1800, 1320},
       .tool_tip = "ダブルクリックでフォルダを開きます"},
      {.kind = ControlKind::kListBox, .name = "File1", .rect = {2040, 120, 1815, 1680}},
      {.kind = ControlKind::kLabel, .name = "Label1", .rect = {120, 1860, inside_width - 240, 360},
       .framed = true},
  };
}

// Takes the outer width and subtracts the frame here; every chooser gets the same height.
FormDescription Chooser(const char* name, int outer_width, std::vector<ControlDescription> controls) {
  return {.name = name,
          .caption = "ファイルを選んで下さい",
          .border = BorderStyle::kFixedDialog,
          .width_twips = outer_width - kFrameWidthTwips,
          .height_twips = kChooserHeightTwips - kFrameHeightTwips,
          .show_in_task_bar = false,
          .controls = std::move(controls)};
}

}  // namespace

FormDescription KoeSentakuForm() {
  std::vector<ControlDescription> controls;
  // Voices: four rows of six buttons, then the file name and description lines beside the
  // browse and unregister buttons.
  controls.push_back(Frame("Frame1", "声の登録（ＷＡＶファイル）", {120, 60, 7140, 2520}));
  for (int n = 1; n <= 24; ++n) {
    // Steps of 1164 for buttons 1080 wide leave a gap of 84; for n = 8, column 1 and row 1 put the
    // button at (1284, 630).
    const int column = (n - 1) % 6, row = (n - 1) / 6;
    controls.push_back(Button("Command" + std::to_string(n), kVoiceCaptions[n - 1],
                              {120 + column * 1164, 270 + row * 360, 1080, 330}, "Frame1"));
  }
  // The text boxes end at 120 + 5160 = 5280, leaving 120 before the button column at 5400.
  controls.push_back(TextBox("Text2", "ファイル名：", {120, 1740, 5160, 300}, "Frame1"));
  controls.push_back(TextBox("Text1", "説明：", {120, 2100, 5160, 300}, "Frame1"));
  controls.push_back(Button("Command25", "参照する", {5400, 1740, 1620, 300}, "Frame1"));
  controls.push_back(Button("KoeKaizyo", "登録を解除する", {5400, 2100, 1620, 300}, "Frame1"));

  // Pictures: two rows of four bands. In every frame the left part ends at one edge and the
  // right column of buttons at the frame's inner edge.
  controls.push_back(
      Frame("Frame2", "呼出ウインドウの画像登録（ＢＭＰ、ＪＰＧ、ＧＩＦファイル）", {120, 2640, 7140, 1440}));
  // Steps of 1310 for buttons 1230 wide; for s = 5, column 0 and row 1 put Command30 at (120,
  // 630).
  for (int s = 1; s <= 8; ++s) {
    const int column = (s - 1) % 4, row = (s - 1) / 4;
    controls.push_back(Button("Command" + std::to_string(kFirstBandButton + s - 1), kBandCaptions[s - 1],
                              {120 + column * 1310, 270 + row * 360, 1230, 330}, "Frame2"));
  }
  controls.push_back(TextBox("Text3", "ファイル名：", {120, 1020, 5160, 300}, "Frame2"));
  controls.push_back(Button("Command34", "参照する", {5400, 270, 1620, 330}, "Frame2"));
  controls.push_back(Button("Command35", "登録を解除する", {5400, 630, 1620, 330}, "Frame2"));

  // Theme songs.
  controls.push_back(Frame("Frame3", "曲の登録（ＭＩＤファイル）", {120, 4140, 7140, 1080}));
  // The three theme buttons run left to right as Command39, Command38, Command40, not in number
  // order.
  controls.push_back(Button("Command39", "起動時のテーマ曲", {120, 270, 1660, 330}, "Frame3"));
  controls.push_back(Button("Command38", "呼出時のテーマ曲", {1870, 270, 1660, 330}, "Frame3"));
  controls.push_back(Button("Command40", "終了時のテーマ曲", {3620, 270, 1660, 330}, "Frame3"));
  controls.push_back(TextBox("Text4", "ファイル名：", {120, 660, 5160, 300}, "Frame3"));
  controls.push_back(Button("Command36", "参照する", {5400, 270, 1620, 330}, "Frame3"));
  controls.push_back(Button("Command37", "登録を解除する", {5400, 630, 1620, 330}, "Frame3"));

  // With no container it sits in the window itself, below Frame3, which ends at 4140 + 1080 =
  // 5220.
  controls.push_back(Button("KoeCancel", "閉じる", {5640, 5300, 1620, 330}));

  return {.name = kMediaWindow,
          .caption = "データの登録",
          .border = BorderStyle::kFixedDialog,
          .width_twips = kMediaWindowWidthTwips - kFrameWidthTwips,
          .height_twips = kMediaWindowHeightTwips - kFrameHeightTwips,
          .controls = std::move(controls)};
}

FormDescription KoeForm() {
  // 4065 − 90 = 3975; the close button ends at 2700 + 1155 = 3855, 120 short of the inside edge.
  const int inside = kNarrowChooserWidthTwips - kFrameWidthTwips;
  std::vector<ControlDescription> controls = ChooserLists(inside);
  controls.push_back(Button("cmdSityou", "声の試聴", {120, 2250, 1155, 300}));
  controls.push_back(Button("cmdOK", "OK", {1410, 2250, 1155, 300}));
  controls.push_back(Button("cmdToziru", "閉じる", {2700, 2250, 1155, 300}));
  return Chooser(kVoiceChooser, kNarrowChooserWidthTwips, std::move(controls));
}

FormDescription GazouForm() {
  const int inside = kPictureChooserWidthTwips - kFrameWidthTwips;
  std::vector<ControlDescription> controls = ChooserLists(inside);
  // The picture ends at 3975 + 2325 = 6300, 120 short of the 6420 inside width.
  controls.push_back({.kind = ControlKind::kPicture, .name = "Image1",
                      .rect = {3975, 120, 2325, 1680}, .stretch = true});
  // The three buttons are packed to the right, the last ending at 5280 + 1020 = 6300.
  controls.push_back(Button("cmdKakunin", "画像の確認", {3000, 2250, 1020, 300}));
  controls.push_back(Button("cmdOK", "OK", {4140, 2250, 1020, 300}));
  controls.push_back(Button("cmdToziru", "閉じる", {5280, 2250, 1020, 300}));
  return Chooser(kPictureChooser, kPictureChooserWidthTwips, std::move(controls));
}

FormDescription MusicForm() {
  const int inside = kNarrowChooserWidthTwips - kFrameWidthTwips;
  std::vector<ControlDescription> controls = ChooserLists(inside);
  // The OK and close buttons have the same rectangles as the voice chooser's, without the preview
  // button.
  controls.push_back(Button("cmdOK", "OK", {1410, 2250, 1155, 300}));
  controls.push_back(Button("cmdToziru", "閉じる", {2700, 2250, 1155, 300}));
  return Chooser(kSongChooser, kNarrowChooserWidthTwips, std::move(controls));
}

}  // namespace tocotte
