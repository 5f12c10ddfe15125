/*
 * Describes the web collection window as a fixed-border form without minimize or maximize buttons,
 * sized by the shared inside-width and inside-height constants. It holds one frame containing two
 * text labels, a blue count label, a combo box and two buttons.
 */
#include "core/web_collection_window.h"

namespace tocotte {

FormDescription HttpForm() {
  // Every control after the frame names this frame as its container.
  constexpr char kFrame[] = "Frame1";
  // Label3 uses the same 0x0000FF fore colour as Label6 in the teach window.
  constexpr Rgb kBlue = 0x0000FF;
  // Controls are listed in display order. The two buttons, 1800 wide at x 1500 and x 3420, end at
  // 3300 and 5220. That leaves a 120-twip gap and lines their right edge up with the 5100-wide
  // controls at x 120.
  return {
      .name = kWebCollectionWindow,
      .caption = "Internet document Collection",
      .border = BorderStyle::kFixedSingle,
      .width_twips = kWebCollectionInsideWidthTwips,
      .height_twips = kWebCollectionInsideHeightTwips,
      .min_button = false,
      .max_button = false,
      .controls =
          {
              {.kind = ControlKind::kFrame,
               .name = kFrame,
               .caption = "会話データの収集",
               .rect = {60, 0, 5340, 3060}},
              {.kind = ControlKind::kLabel,
               .name = "Label1",
               .caption = "お好みのホームページの記事（ドキュメントデータ）をダウンロードし情報を収集"
                          "します。会話データを抽出し、人工無能の辞書ファイルを自動作成します。この"
                          "＜予習機能＞によってぺみるちゃんは常に最新の話題について勉強することが出来"
                          "ます。今すぐ指定サイトへアクセスしますか？",
               .rect = {120, 240, 5100, 1110},
               .container = kFrame},
              {.kind = ControlKind::kLabel,
               .name = "Label3",
               .caption = "現在予習中の会話データ数　",
               .rect = {120, 1410, 5100, 255},
               .container = kFrame,
               .fore_color = kBlue},
              {.kind = ControlKind::kLabel,
               .name = "Label2",
               .caption = "探索するURL （初期設定：ぺみるちゃんの休日）",
               .rect = {120, 1710, 5100, 255},
               .container = kFrame},
              {.kind = ControlKind::kComboBox,
               .name = "Combo1",
               .rect = {120, 1990, 5100, 315},
               .container = kFrame},
              {.kind = ControlKind::kButton,
               .name = "Command1",
               .caption = "アクセスする☆",
               .rect = {1500, 2490, 1800, 435},
               .container = kFrame},
              {.kind = ControlKind::kButton,
               .name = "Command2",
               .caption = "閉じる",
               .rect = {3420, 2490, 1800, 435},
               .container = kFrame},
          },
  };
}

}  // namespace tocotte
