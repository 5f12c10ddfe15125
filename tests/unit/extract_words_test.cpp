// The words she files from the learning notebook: runs of katakana and runs of kanji.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/notebook.h"

namespace tocotte {
namespace {

using Words = std::vector<std::string>;

TEST(ExtractWords, KeepsKatakanaAndKanjiRunsOfTwoOrMore) {
  struct Case {
    const char* text;
    Words words;
  };
  const Case cases[] = {
      {"こんにちは", {}},
      {"", {}},
      {"ぺみるちゃんの予習用データ", {"予習用データ"}},
      {"勉強する", {"勉強"}},
      {"アニメの話題", {"アニメ", "話題"}},
      // The first occurrence of a word only, in order of first appearance.
      {"話題とアニメと話題とアニメ", {"話題", "アニメ"}},
      // One character alone is no word.
      {"本を読むとネコ", {"ネコ"}},
      // A run that starts with the long vowel mark or the middle dot is dropped whole; inside
      // a run both belong to the word.
      {"ーカー、・ホーム、データ・ベース、コーヒー", {"データ・ベース", "コーヒー"}},
      // Every ASCII character separates, markup and spaces alike.
      {"<p>東京</p><b>大阪</b>", {"東京", "大阪"}},
      {"天気ABC予報 検索 エンジン", {"天気", "予報", "検索", "エンジン"}},
      // Full-width punctuation, brackets, digits and symbols separate too.
      {"東京、大阪。京都！（漢字）「カタカナ」１２３文字☆記号", {"東京", "大阪", "京都", "漢字", "カタカナ", "文字", "記号"}},
      // Line ends separate.
      {"新聞\r\n記事\n写真", {"新聞", "記事", "写真"}},
      // The iteration mark lies outside the kanji rows, and so do half-width katakana.
      {"人々の時々", {}},
      {"ｶﾀｶﾅ", {}},
      // ヴ comes after ン and is no word character; the katakana after it still are.
      {"ヴァイオリン", {"ァイオリン"}},
      // The first and last codes of the first kanji row; the row start is inclusive.
      {"亜亜と腕腕", {"亜亜", "腕腕"}},
      // A byte that is not UTF-8 separates like any other non-word character.
      {"東京\xff大阪", {"東京", "大阪"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ExtractWords(c.text), c.words) << c.text;
}

}  // namespace
}  // namespace tocotte
