// The web collection: the window Http, the transfer reported line by line, the page decoded
// into the notebook, and the analyse–extract–file sequence that follows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chat/notebook.h"
#include "chat/teaching.h"
#include "chat/page_text.h"
#include "chat/web_collection.h"
#include "core/cp932.h"
#include "core/file_io.h"
#include "core/record_format.h"
#include "core/web_collection_window.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

constexpr char kHttp[] = "Http";
constexpr char kAnalyseLine[] = "ＷＷＷサーバーからダウンロードしたドキュメントを解析します・・・・";
constexpr char kFileLine[] = "さきほど収集したデータを忘れずに辞書ファイルに記入しておきますね・・・";
const std::string kUtf8Page =
    "<html><head><meta charset=\"utf-8\"></head><body>今日のニュース：東京でイベント開催</body></html>";

// Her lines in the chat monitor, without the time in front.
std::vector<std::string> HerLines(const Harness& h) {
  std::vector<std::string> lines;
  for (const std::string& line : h.MonitorLines()) {
    const auto at = line.find("＜ぺみる＞");
    if (at != std::string::npos) lines.push_back(line.substr(at + std::string("＜ぺみる＞").size()));
  }
  return lines;
}

bool HasLine(const Harness& h, const std::string& text) {
  const auto lines = HerLines(h);
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The positions of these lines among hers, in order; fails when one is missing.
void ExpectInOrder(const Harness& h, const std::vector<std::string>& wanted) {
  const auto lines = HerLines(h);
  auto from = lines.begin();
  for (const std::string& text : wanted) {
    const auto found = std::find(from, lines.end(), text);
    ASSERT_NE(found, lines.end()) << "missing, or out of order: " << text;
    from = found + 1;
  }
}

struct WebCollectionTest : ::testing::Test {
  Harness h{"2026-12-12 10:00:00"};
  void SetUp() override {
    h.StartQuietly();
    ShowWebCollectionWindow(h.program());
  }
};

TEST_F(WebCollectionTest, TheWindowOffersHerHomePageFirstAndCountsThePreparedWords) {
  Program& p = h.program();
  ASSERT_TRUE(h.FormShown(kHttp));
  const ControlState& combo = h.Control(kHttp, "Combo1");
  EXPECT_EQ(combo.text, p.conversation.author_home_page);
  ASSERT_EQ(combo.rows().size(), 4u);
  EXPECT_EQ(combo.rows()[0], p.conversation.author_home_page);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_TRUE(combo.rows()[i].starts_with("https://"));
  EXPECT_EQ(h.Control(kHttp, "Label3").text,
            "現在予習中の会話データ数　" + std::to_string(std::max(p.chatbot.PrepCount, 0)));

  h.ClickControl(kHttp, "Command2");
  EXPECT_FALSE(h.FormShown(kHttp));
  EXPECT_TRUE(h.http.requested.empty());
}

TEST_F(WebCollectionTest, APageIsReportedDecodedSavedExtractedAndFiledInThatOrder) {
  Program& p = h.program();
  p.chatbot.PrepCount = 10;  // far from the size at which the list is trimmed instead
  const std::string before = h.ReadFile("DicTemp.tcx").value_or("");
  h.http.next_page = HttpPage{Utf8ToCp932(kUtf8Page), "text/html; charset=Shift_JIS"};
  // Served as Shift_JIS by the header even though the page's own tag says UTF-8.
  h.SelectRow(kHttp, "Combo1", 1);
  const std::string address = h.Control(kHttp, "Combo1").text;
  h.ClickControl(kHttp, "Command1");

  EXPECT_FALSE(h.FormShown(kHttp));
  EXPECT_EQ(h.http.requested, std::vector<std::string>{address});
  EXPECT_EQ(h.shell.log.back(), "open " + address + " in " + p.ProgramFolder());
  EXPECT_EQ(p.conversation.HomePageFrag, 0);
  EXPECT_EQ(p.conversation.GakusyuText, kUtf8Page);
  std::vector<std::string> progress;
  for (int state : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}) {
    progress.push_back(TransferStateLine(state, false));
  }
  ExpectInOrder(h, progress);
  EXPECT_TRUE(HasLine(h, "指定されたホスト コンピュータの IP アドレスを調べています"));

  const std::vector<std::string> words = ExtractWords(kUtf8Page);
  h.Advance(60'000);
  ExpectInOrder(h, {kAnalyseLine,
                    "インターネットから" + std::to_string(words.size()) + "の会話データを自動収集しました・・・",
                    kFileLine});
  EXPECT_FALSE(p.TimerRunning("Zisyokasuru"));
  EXPECT_FALSE(p.TimerRunning("Zisyoka"));
  EXPECT_EQ(p.web.ZisyokaStep, 0);
  // The notebook was saved at the analysis, and its words went to the preparation list.
  EXPECT_EQ(SplitLines(h.ReadFile("temporary.tcx").value_or("")),
            std::vector<std::string>{kUtf8Page});
  std::vector<std::string> filed = SplitLines(before);
  filed.insert(filed.end(), words.begin(), words.end());
  EXPECT_EQ(SplitLines(h.ReadFile("DicTemp.tcx").value_or("")), filed);
  EXPECT_FALSE(words.empty());
}

// The line of step 1 for n words.
std::string CollectedLine(std::size_t n) {
  return "インターネットから" + std::to_string(n) + "の会話データを自動収集しました・・・";
}

// A page of the given address downloaded and filed: the window's button, then the whole
// analyse–extract–file sequence.
void Collect(Harness& h, const std::string& page) {
  ShowWebCollectionWindow(h.program());
  h.http.next_page = HttpPage{page, "text/html; charset=utf-8"};
  h.SelectRow(kHttp, "Combo1", 1);
  h.ClickControl(kHttp, "Command1");
  h.Advance(60'000);
}

int Count(const std::vector<std::string>& lines, const std::string& text) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

// Between the download and the analysis a click on her, the teach window and the web window
// all read the notebook again; none of them may put the saved notebook over the page.
TEST_F(WebCollectionTest, APageWaitingToBeFiledOutlivesEveryReloadOfTheNotebook) {
  Program& p = h.program();
  h.WriteFile("temporary.tcx", "古い記事の話題");
  LoadNotebook(p);
  const std::string before = h.ReadFile("DicTemp.tcx").value_or("");
  const std::string page = "<p>新幹線の開業で商店街に活気</p>";
  h.http.next_page = HttpPage{page, "text/html; charset=utf-8"};
  h.ClickControl(kHttp, "Command1");
  ASSERT_EQ(p.conversation.GakusyuText, page);

  h.Advance(1000);
  h.Click();
  ShowTeachWindow(p);
  ShowWebCollectionWindow(p);
  EXPECT_EQ(p.conversation.GakusyuText, page);

  h.Advance(60'000);
  const std::vector<std::string> words = ExtractWords(page);
  ASSERT_EQ(words, (std::vector<std::string>{"新幹線", "開業", "商店街", "活気"}));
  ExpectInOrder(h, {kAnalyseLine, CollectedLine(words.size()), kFileLine});
  std::vector<std::string> filed = SplitLines(before);
  filed.insert(filed.end(), words.begin(), words.end());
  EXPECT_EQ(SplitLines(h.ReadFile("DicTemp.tcx").value_or("")), filed);
  EXPECT_EQ(h.ReadFile("temporary.tcx"), page + "\r\n");

  // Filed, the page is the notebook's text like any other: a reload reads the file again.
  h.WriteFile("temporary.tcx", "別のノート");
  h.Click();
  EXPECT_EQ(p.conversation.GakusyuText, "別のノート");
}

// A page's lines are kept apart: the last word of one line and the first of the next are two
// words, in the preparation list and in the notebook file, which keeps its CR LF lines.
TEST_F(WebCollectionTest, ALineBreakOfThePageIsABoundaryBetweenWords) {
  Program& p = h.program();
  const std::string page = "<p>今日のニュース\nスポーツの結果</p>";
  Collect(h, page);
  const std::vector<std::string> filed = SplitLines(h.ReadFile("DicTemp.tcx").value_or(""));
  ASSERT_GE(filed.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(filed.end() - 4, filed.end()),
            (std::vector<std::string>{"今日", "ニュース", "スポーツ", "結果"}));
  EXPECT_EQ(ReadFileBytes(h.FolderPath("temporary.tcx"), kLargeFileLimit),
            Utf8ToCp932("<p>今日のニュース\r\nスポーツの結果</p>\r\n"));
  h.Click();  // read back from the file
  EXPECT_EQ(ExtractWords(p.conversation.GakusyuText),
            (std::vector<std::string>{"今日", "ニュース", "スポーツ", "結果"}));
}

// The list is trimmed once when it has grown past a thousand words, keeping its newest lines,
// and every collection adds its words, the number she says being the number added.
TEST(WebCollectionPreparationList, GrownPastAThousandItIsTrimmedOnceAndStillTakesTheNewWords) {
  const char* const seeds[] = {"インターネットで会話データを収集する", "予習データを新たに収集",
                               "ＷＷＷサーバーのドキュメントデータをダウンロードする", "予習用データは？",
                               "予習用のデータ数が小さくなったけどなぜ？？"};
  const std::string trim_notice = "■information:予習用辞書のデータが増えたので最適化します・・・";
  Harness h{"2026-12-12 10:00:00"};
  std::string list;
  for (const char* seed : seeds) list += std::string(seed) + "\n";
  for (int i = 0; i < 996; ++i) list += "語" + std::to_string(i) + "\n";
  h.WriteFile("DicTemp.tcx", list);  // 1001 lines: the list is at a thousand, not past it
  h.StartQuietly();
  Program& p = h.program();
  EXPECT_EQ(p.chatbot.PrepCount, 1000);

  Collect(h, "<p>紅葉の名所と温泉の旅館</p>");  // four words take it past a thousand
  EXPECT_TRUE(HasLine(h, CollectedLine(4)));
  std::vector<std::string> grown = SplitLines(h.ReadFile("DicTemp.tcx").value_or(""));
  ASSERT_EQ(grown.size(), 1005u);
  EXPECT_EQ(Count(h.MonitorLines(), trim_notice), 0);

  Collect(h, "<p>新作映画の試写会</p>");
  std::vector<std::string> expected(std::begin(seeds), std::end(seeds));
  expected.insert(expected.end(), grown.end() - 101, grown.end());
  for (const char* word : {"新作映画", "試写会"}) expected.emplace_back(word);
  EXPECT_EQ(SplitLines(h.ReadFile("DicTemp.tcx").value_or("")), expected);
  EXPECT_EQ(expected[105], "旅館");
  EXPECT_TRUE(HasLine(h, CollectedLine(2)));
  EXPECT_EQ(p.chatbot.PrepList, expected);
  EXPECT_EQ(p.chatbot.PrepCount, 107);

  Collect(h, "<p>天体観測の夜空</p>");
  EXPECT_EQ(SplitLines(h.ReadFile("DicTemp.tcx").value_or("")).size(), 110u);
  EXPECT_EQ(Count(h.MonitorLines(), trim_notice), 1) << "trimmed once in the run";
}

TEST(WebCollectionPreparationList, TrimmedAtStartItIsNotTrimmedAgainByTheFirstCollection) {
  Harness h{"2026-12-12 10:00:00"};
  std::string list;
  for (int i = 0; i < 1200; ++i) list += "語" + std::to_string(i) + "\n";
  h.WriteFile("DicTemp.tcx", list);
  h.StartQuietly();
  Program& p = h.program();
  EXPECT_EQ(p.chatbot.PrepCount, 105);
  EXPECT_NE(std::find(h.MonitorLines().begin(), h.MonitorLines().end(),
                      "■information:予習用会話データ数　105"),
            h.MonitorLines().end());

  Collect(h, "<p>将棋の名人戦</p>");
  const std::vector<std::string> filed = SplitLines(h.ReadFile("DicTemp.tcx").value_or(""));
  ASSERT_EQ(filed.size(), 108u);
  EXPECT_EQ(filed[5], "語1099");
  EXPECT_EQ(std::vector<std::string>(filed.begin() + 105, filed.end()),
            (std::vector<std::string>{"語1199", "将棋", "名人戦"}));
  EXPECT_TRUE(HasLine(h, CollectedLine(2)));
  EXPECT_EQ(Count(h.MonitorLines(), "■information:予習用辞書のデータが増えたので最適化します・・・"), 1);
}

TEST_F(WebCollectionTest, HerHomePageHasItsOwnLinesAndSendsNothingToACounter) {
  Program& p = h.program();
  h.http.next_page = HttpPage{"<html>ホームページ</html>", "text/html; charset=utf-8"};
  h.ClickControl(kHttp, "Command1");

  EXPECT_EQ(p.conversation.HomePageFrag, 1);
  ExpectInOrder(h, {"＜ぺみるちゃんの休日＞ホスト コンピュータの IP アドレスを調べています",
                    "＜ぺみるちゃんの休日＞ IP アドレスを見つけました",
                    "＜ぺみるちゃんの休日＞ＷＷＷサーバーと正常に接続しました",
                    "＜ぺみるちゃんの休日＞ＷＷＷサーバーからデータを正常にダウンロードしました☆"});
  h.Advance(21'000);
  EXPECT_TRUE(HasLine(h, "＜ぺみるちゃんはご機嫌です・・・（＾＾＞"));
  EXPECT_EQ(p.conversation.HomePageFrag, 0);
  EXPECT_FALSE(p.TimerRunning("tmrAcsessUp"));
  EXPECT_EQ(h.http.requested.size(), 1u);
}

TEST_F(WebCollectionTest, AFailedTransferKeepsTheNotebookAndFilesNothing) {
  Program& p = h.program();
  p.conversation.GakusyuText = "前のノート";
  h.http.next_page.reset();
  h.ClickControl(kHttp, "Command1");

  EXPECT_EQ(h.Message(), "＜ぺみるちゃんの休日＞コンピュータとの通信中にエラーが発生しました");
  h.Advance(60'000);
  EXPECT_EQ(p.conversation.GakusyuText, "前のノート");
  EXPECT_FALSE(HasLine(h, kAnalyseLine));
  EXPECT_FALSE(p.TimerRunning("Zisyoka"));
  EXPECT_FALSE(p.TimerRunning("tmrAcsessUp"));
}

TEST_F(WebCollectionTest, WhileATransferStallsSheGoesOnAndItsEndIsAnErrorLine) {
  Program& p = h.program();
  p.conversation.GakusyuText = "前のノート";
  h.http.stall = true;
  h.SelectRow(kHttp, "Combo1", 2);
  h.ClickControl(kHttp, "Command1");
  ASSERT_EQ(h.http.stalled.size(), 1u);

  // Her display clock still runs: the line she said clears, and a click still opens a menu.
  h.Advance(25'000);
  EXPECT_EQ(h.Message(), "");
  const std::size_t menus = h.ui.popups.size();
  h.Click();
  EXPECT_EQ(h.ui.popups.size(), menus + 1);

  // The transfer gives up at its time limit.
  ScriptedHttp::Stalled stalled = h.http.stalled.front();
  stalled.on_state(kHttpStateError);
  stalled.on_done(std::nullopt);
  EXPECT_EQ(h.Message(), "コンピュータとの通信中にエラーが発生しました");
  h.Advance(30'000);
  EXPECT_EQ(p.conversation.GakusyuText, "前のノート");
  EXPECT_FALSE(HasLine(h, kAnalyseLine));
}

TEST_F(WebCollectionTest, AddressesAreCheckedForTheirSchemeInAnyCase) {
  Program& p = h.program();
  for (const char* refused : {"ftp://example.com/", "www.example.com", "http://", ""}) {
    SCOPED_TRACE(refused);
    h.TypeInto(kHttp, "Combo1", refused);
    h.ClickControl(kHttp, "Command1");
    EXPECT_EQ(h.Message(), "＜http://を先頭に記入してください・・＞");
    EXPECT_EQ(h.Control(kHttp, "Combo1").text, p.conversation.author_home_page);
    EXPECT_TRUE(h.FormShown(kHttp));
  }
  EXPECT_TRUE(h.http.requested.empty());

  h.http.next_page = HttpPage{"x", ""};
  h.TypeInto(kHttp, "Combo1", "HTTPS://Example.COM/page");
  h.ClickControl(kHttp, "Command1");
  EXPECT_EQ(h.http.requested, std::vector<std::string>{"HTTPS://Example.COM/page"});
  EXPECT_FALSE(h.FormShown(kHttp));
}

TEST(WebCollectionMenu, TheRequestItemSpeaksLogsTheTurnAndOpensTheWindow) {
  Harness h{"2026-12-12 10:00:00", {0, 0, 0}};
  h.StartQuietly();
  h.random.Push(0);  // "頼む": its line
  h.Click();
  h.ChooseMenuItem("mTanomub");
  h.Advance(8'000);
  h.Click();
  h.random.Push(3);  // the collection line 3
  h.ChooseMenuItem("mInetSyuusyuu");

  EXPECT_EQ(h.Message(), "インターネットへ行きませんか？　わたしも色々、勉強することがあるんです・・・");
  EXPECT_TRUE(h.program().TimerRunning("Nikottosuru"));
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 0);
  EXPECT_EQ(h.program().talk.DousaFrag, 0);
  EXPECT_NE(h.MonitorLines()[h.MonitorLines().size() - 2].find("インターネットから会話データを自動収集する"),
            std::string::npos);
  EXPECT_TRUE(h.FormShown(kHttp));
}

TEST(PageText, BytesAreDecodedByHeaderThenTagThenByWhatTheyAre) {
  const std::string japanese = "日本語のページ";
  const std::string sjis = Utf8ToCp932(japanese);
  const std::string long_ascii(200, 'a');
  struct Case {
    const char* what;
    std::string body;
    std::string content_type;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"header names Shift_JIS", sjis, "text/html; charset=Shift_JIS", japanese},
      {"header quoted, any case", sjis, "text/html; Charset=\"windows-31j\"", japanese},
      {"header wins over the tag", "<meta charset=utf-8>" + sjis, "text/html;charset=sjis",
       "<meta charset=utf-8>" + japanese},
      {"meta charset", "<META CHARSET='Shift_JIS'>" + sjis, "text/html", "<META CHARSET='Shift_JIS'>" + japanese},
      {"meta http-equiv",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=x-sjis\">" + sjis, "",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=x-sjis\">" + japanese},
      {"a charset nobody knows is passed over", sjis, "text/html; charset=x-no-such-thing", japanese},
      {"undeclared UTF-8", japanese, "", japanese},
      {"undeclared CP932", sjis, "text/html", japanese},
      // The UTF-8 bytes of "ニュース" also read as CP932, as mojibake; they must not.
      {"UTF-8 that is also well-formed CP932", "ニュース", "", "ニュース"},
      {"a stray byte in a long page", long_ascii + "\xff" "b", "text/html; charset=utf-8",
       long_ascii + "\xEF\xBF\xBD" "b"},
      {"a character cut off at the end", japanese + "\xE3\x81", "text/html; charset=utf-8", japanese},
      {"neither", "\x82\xa0\xff", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodePageText(c.body, c.content_type), c.text);
  }
}

// A page in no charset she can read is said in one line; the notebook keeps its text and
// nothing is filed.
TEST_F(WebCollectionTest, APageSheCannotReadIsSaidOnceAndNothingIsFiled) {
  Program& p = h.program();
  p.conversation.GakusyuText = "前のノート";
  const std::string before = h.ReadFile("DicTemp.tcx").value_or("");
  h.http.next_page = HttpPage{std::string("\x89PNG\r\n\x1A\n\xFF\x81\x00\x9F\xFE\x80\xC0\xFF", 16),
                              "image/png"};
  h.ClickControl(kHttp, "Command1");
  const std::string line = "＜このページの文字は読み取れなかったので、会話データは収集しませんでした・・・＞";
  EXPECT_EQ(h.Message(), line);
  h.Advance(60'000);
  EXPECT_EQ(Count(HerLines(h), line), 1);
  EXPECT_FALSE(HasLine(h, kAnalyseLine));
  EXPECT_EQ(p.conversation.GakusyuText, "前のノート");
  EXPECT_EQ(h.ReadFile("DicTemp.tcx").value_or(""), before);
}

}  // namespace
}  // namespace tocotte::testing
