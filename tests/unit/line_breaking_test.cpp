#include "core/line_breaking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/utf8_text.h"

namespace tocotte {
namespace {

// A text's width as a fixed-pitch Japanese font draws it: Latin characters take half of a
// full-width one.
int Cells(std::string_view text) {
  int cells = 0;
  std::size_t pos = 0;
  while (pos < text.size()) cells += NextCharacter(text, pos) < 0x80 ? 1 : 2;
  return cells;
}

TEST(LineBreaking, FollowsTheJapaneseRulesWhereverTheWidthEnds) {
  struct Case {
    const char* text;
    int width_cells;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"あいう", 6, {"あいう"}},
      {"あいうえお", 6, {"あいう", "えお"}},
      // A closing bracket goes down with the character before it.
      {"あいう＞え", 6, {"あい", "う＞え"}},
      {"あいう）", 6, {"あい", "う）"}},
      {"ＵＳＢ」です", 6, {"ＵＳ", "Ｂ」で", "す"}},
      // Punctuation, the long vowel mark and small kana never start a line.
      {"あいう、えお", 6, {"あい", "う、え", "お"}},
      {"あいう。", 6, {"あい", "う。"}},
      {"あいう！？", 6, {"あい", "う！？"}},
      {"ラメーン", 4, {"ラ", "メー", "ン"}},
      {"あきょう", 4, {"あ", "きょ", "う"}},
      {"あいカッコ", 6, {"あい", "カッコ"}},
      {"外が見えないんです（＾＾；", 20, {"外が見えないんです", "（＾＾；"}},
      // An opening bracket never ends a line: it goes down with what it opens.
      {"あい「うえ」", 6, {"あい", "「う", "え」"}},
      {"ぺみる＜こんにちは＞", 8, {"ぺみる", "＜こんに", "ちは＞"}},
      // Latin words stay whole and break at spaces, which neither line keeps.
      {"see you again", 8, {"see you", "again"}},
      {"ab cd", 2, {"ab", "cd"}},
      {"Tocotteです", 8, {"Tocotte", "です"}},
      // A word wider than the line is cut where the width ends.
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"））））", 4, {"））", "））"}},
      // However narrow the line, each holds a character.
      {"あい", 1, {"あ", "い"}},
      // Line feeds end lines; an empty text is one empty line.
      {"あ\r\nい\n", 10, {"あ", "い", ""}},
      {"", 10, {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BreakLines(c.text, c.width_cells, Cells), c.lines) << c.text << " in " << c.width_cells;
  }
}

TEST(LineBreaking, NoLineBreaksTheRulesWhereTheyCanBeKept) {
  // Her lines as she says them, at every width from narrow to wide.
  const char* texts[] = {
      "はーーい、了解しました☆　もう一度クリックしてシステムメニューから選んで下さいね・・・",
      "どうぞーーー（＾0＾　もう一度クリックすることで、システムメニューが開きます・・",
      "＜Ｚｕｎｂｅｒａ＞は最小化しています",
      "ちょっと待ってね、「ぺみる」って呼んでくれたら嬉しいです（＾＾；",
  };
  for (const char* text : texts) {
    for (int width = 8; width <= 60; ++width) {
      const std::vector<std::string> lines = BreakLines(text, width, Cells);
      std::string joined;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        joined += line;
        EXPECT_LE(Cells(line), width) << text << " in " << width;
        std::size_t pos = 0;
        const char32_t first = NextCharacter(line, pos);
        if (i > 0) EXPECT_FALSE(MayNotStartLine(first)) << line << " in " << width;
        char32_t last = first;
        while (pos < line.size()) last = NextCharacter(line, pos);
        if (i + 1 < lines.size()) EXPECT_FALSE(MayNotEndLine(last)) << line << " in " << width;
      }
      EXPECT_EQ(joined, text) << "nothing lost or added in " << width;
    }
  }
}

TEST(LineBreaking, LaterLinesTakeTheirOwnWidth) {
  EXPECT_THAT(BreakLines("あいうえおかきくけこ", 6, Cells, 4),
              testing::ElementsAre("あいう", "えお", "かき", "くけ", "こ"));
}

}  // namespace
}  // namespace tocotte
