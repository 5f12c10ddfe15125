// What she answers to a typed sentence: the keyword table first, then the dictionary, then
// the wish to be taught; and the captions of the day.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>

#include "chat/caption_calendar.h"
#include "chat/caption_days.h"
#include "chat/chatbot.h"
#include "chat/keyword_responder.h"
#include "core/record_format.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

std::string Block(const std::string& input, std::vector<std::string> outputs,
                  const std::string& action = "actNiko1") {
  outputs.resize(5);
  std::string text = "[Dic]\ninput=" + input + "\n";
  for (int i = 0; i < 5; ++i) text += "output" + std::to_string(i + 1) + "=" + outputs[i] + "\n";
  for (int i = 1; i <= 5; ++i) text += "list" + std::to_string(i) + "=\n";
  return text + "anime=" + action + "\nvoice=\ncategory=\ntime=\noption=\nmemory=\n";
}

// A started program, free to answer, with this dictionary.
struct ChatTest : ::testing::Test {
  Harness h{"2026-12-12 09:05:00"};
  void SetUp() override {
    h.WriteFile("Dic.tcx", Block("天気", {"いいお天気ですね", "雨じゃないといいな"}) +
                               Block("ラーメン", {"味噌が好き", "塩もいいな", "", "とんこつ"}));
    h.Start();
    h.Settle();
    h.program().SetTimerEnabled("Kmabatakisuru", false);
    h.program().SetTimerEnabled("KKaiwawosuru", false);
  }
  std::string Answer(const std::string& sentence, std::initializer_list<int> draws = {}) {
    h.Advance(3000);  // whatever she did before is over
    for (int draw : draws) h.random.Push(draw);
    h.program().talk.DousaFrag = 0;
    h.program().chat_monitor.TextInput() = sentence;
    KeywordResponder(h.program());
    return h.Message();
  }
};

TEST(KeywordTable, NoWordBelongsToTwoGroups) {
  std::set<std::string_view> seen;
  for (auto groups : {KeywordGroupsFirst(), KeywordGroupsSecond()}) {
    for (const KeywordGroup& group : groups) {
      for (std::string_view word : group.words) EXPECT_TRUE(seen.insert(word).second) << word;
    }
  }
  EXPECT_EQ(FindKeywordGroup("あいさつ"), &KeywordGroupsFirst()[0]);
}

TEST_F(ChatTest, TheWholeSentenceMustBeAWordOfAGroup) {
  EXPECT_EQ(Answer(""), "なにか入力して下さいね");
  EXPECT_EQ(Answer("あ"), "・・・もしかして、タイプの試し打ちですか？");
  EXPECT_EQ(Answer("5"), "・・・もしかして、タイプの試し打ちですか？");
  EXPECT_EQ(Answer("今何時？"), "・・・ええと・・・・・9時5分です");
  EXPECT_EQ(Answer("今日は何日？"), "今日ですか？・・・・12月12日土曜日です");
  // Full width matches; half width and a trailing space do not, and go to the dictionary.
  EXPECT_NE(FindKeywordGroup("ＯＫ"), nullptr);
  EXPECT_EQ(FindKeywordGroup("OK"), nullptr);
  EXPECT_EQ(FindKeywordGroup("おはよう "), nullptr);
  EXPECT_EQ(Answer("OK"), "ごめんなさい・・良くわかりません　どんな意味なんでしょう？");
  EXPECT_EQ(h.program().chatbot.LearnWord, "OK");
  EXPECT_TRUE(h.MonitorLines().back().ends_with("＜ぺみる＞ごめんなさい・・良くわかりません　どんな意味なんでしょう？"));
}

TEST_F(ChatTest, SulkingSheRefusesEvenAGreeting) {
  h.program().tocotte.PemirunoKigen = 69;  // the gate's +10 leaves her at 79
  EXPECT_EQ(Answer("おはよう"), "・・・今は話しかけないで下さい・・・　あなた");
  h.program().tocotte.PemirunoKigen = 70;
  EXPECT_EQ(Answer("おはよう"), "おはようございまーす！　調子はどうですか？");
}

TEST_F(ChatTest, TheTrayCommandHidesHerWithoutAWord) {
  const std::size_t lines = h.MonitorLines().size();
  Answer("タスクトレイへ");
  EXPECT_EQ(h.MonitorLines().size(), lines);
  h.Advance(200);
  EXPECT_EQ(h.program().main.TaskTrayFrag, 1);
}

TEST_F(ChatTest, TheDictionaryAnswersFromTheLastEntryItFinds) {
  // Reply 1 is twice as likely: draws 0, 1, 2 over three give replies 1, 1, 2. Reply 4 is
  // never used: reply 3 is empty.
  for (auto [draw, reply] : {std::pair{0, "味噌が好き"}, {1, "味噌が好き"}, {2, "塩もいいな"}}) {
    EXPECT_EQ(Answer("ラーメンが食べたい", {draw}), reply);
  }
  EXPECT_EQ(h.random.draws.back(), 3);
  // An entry added by another program is answered at once.
  ASSERT_TRUE(AppendTextFile(h.FolderPath("Dic.tcx"), Block("天気予報", {"明日は晴れ！"})));
  EXPECT_EQ(Answer("天気予報を見た"), "明日は晴れ！");
  EXPECT_EQ(h.program().chatbot.LastMatch, 3);
}

TEST_F(ChatTest, ThePreparationListIsTrimmedOnceItPassesAThousand) {
  Program& p = h.program();
  auto fill = [&](int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) text += "語" + std::to_string(i) + "\n";
    h.WriteFile("DicTemp.tcx", text);
    LoadPrepList(p);
  };
  fill(1001);  // PrepCount 1000: still appends
  UpdatePrepList(p, {"新語"});
  EXPECT_EQ(SplitLines(*h.ReadFile("DicTemp.tcx")).size(), 1002u);
  fill(1002);  // PrepCount 1001: trimmed to the seeds and the last 101 words, then added to
  EXPECT_EQ(UpdatePrepList(p, {"新語"}), 1);
  const auto trimmed = SplitLines(*h.ReadFile("DicTemp.tcx"));
  ASSERT_EQ(trimmed.size(), 107u);
  EXPECT_EQ(trimmed[0], "インターネットで会話データを収集する");
  EXPECT_EQ(trimmed[5], "語901");
  EXPECT_EQ(trimmed[105], "語1001");
  EXPECT_EQ(trimmed.back(), "新語");
  EXPECT_EQ(p.chatbot.PrepList, trimmed);
  EXPECT_EQ(h.MonitorLines().back(), "■information:予習用辞書のデータが増えたので最適化します・・・");
  // Trimmed once: the next words are added to the trimmed list.
  EXPECT_EQ(UpdatePrepList(p, {"次語", "別語"}), 2);
  EXPECT_EQ(SplitLines(*h.ReadFile("DicTemp.tcx")).size(), 109u);
  EXPECT_EQ(p.chatbot.PrepCount, 108);
}

// Dic.tcx is read while she starts: she greets first, and the chat monitor says what was read
// when the read is taken over, by a second after the start at the latest. "Loaded" is said
// only of a file read whole.
TEST(DictionaryAtStartUp, TheReportSaysWhatWasReadOnceItIsIn) {
  const std::string info = "■information:";
  const std::string loaded = info + "とこっと・ぺみるちゃんの辞書ライブラリを正常にロードしました・・・";
  struct Case {
    const char* what;
    std::optional<std::string> file;
    std::string says;
    int entries;
  };
  const Case cases[] = {
      {"whole", Block("天気", {"はい"}) + Block("ラーメン", {"はい"}), loaded, 2},
      {"a block missing its lines", Block("天気", {"はい"}) + "[Dic]\ninput=壊れ\n" + Block("ラーメン", {"はい"}),
       info + "辞書ライブラリ（Dic.tcx）に壊れた部分がありました。会話データ2件を読み込み、読めなかった2行を読み飛ばしました・・・", 2},
      {"empty", "", loaded, 0},
      {"missing", std::nullopt, info + "辞書ライブラリ（Dic.tcx）が見つかりません。教育済みの会話データなしで起動します・・・", 0},
  };
  for (const Case& c : cases) {
    Harness h("2026-12-12 09:05:00");
    if (c.file) {
      h.WriteFile("Dic.tcx", *c.file);
    } else {
      std::filesystem::remove(h.FolderPath("Dic.tcx"));
    }
    const std::vector<std::string> report = {c.says, info + "教育済み会話データ数　" + std::to_string(c.entries)};
    h.Start();
    EXPECT_NE(h.MonitorLines().back().find("＜ぺみる＞"), std::string::npos) << c.what;
    EXPECT_EQ(std::count(h.MonitorLines().begin(), h.MonitorLines().end(), report[1]), 0) << c.what;
    h.Advance(1000);
    EXPECT_EQ(std::vector<std::string>(h.MonitorLines().end() - 2, h.MonitorLines().end()), report) << c.what;
    EXPECT_EQ(h.program().chatbot.DicCount, c.entries) << c.what;
  }
}

TEST(DictionaryAtStartUp, AnAnswerBeforeTheReportIsDueTakesTheReadOverAndReportsItOnce) {
  Harness h("2026-12-12 09:05:00");
  h.WriteFile("Dic.tcx", Block("ラーメン", {"味噌が好き"}));
  h.Start();
  const std::size_t before = h.MonitorLines().size();
  EXPECT_EQ(DicLookup(h.program(), "ラーメンが食べたい"), 1);
  EXPECT_EQ(h.MonitorLines().size(), before + 2);
  EXPECT_EQ(h.MonitorLines().back(), "■information:教育済み会話データ数　1");
  h.Advance(3000);
  EXPECT_EQ(std::count(h.MonitorLines().begin(), h.MonitorLines().end(), h.MonitorLines()[before + 1]), 1);
}

TEST(CaptionCalendar, TheGreetingFollowsTheHourBandsOfTheDay) {
  const std::pair<const char*, std::string_view DayCaptions::*> cases[] = {
      {"2026-12-15 11:59:00", &DayCaptions::yaa_morning},  {"2026-12-15 12:00:00", &DayCaptions::yaa_afternoon},
      {"2026-12-15 17:59:00", &DayCaptions::yaa_afternoon}, {"2026-12-15 18:00:00", &DayCaptions::yaa_evening},
      {"2026-12-15 03:59:00", &DayCaptions::yaa_evening},  {"2026-12-15 04:00:00", &DayCaptions::yaa_morning},
  };
  for (const auto& [time, band] : cases) {
    Harness h(time);
    CaptionCalendar(h.program(), 0);
    EXPECT_EQ(h.program().menus.Caption("mYaa"), kDayCaptions[14].*band) << time;
  }
  Harness h("2026-12-15 10:00:00");  // a Tuesday
  CaptionCalendar(h.program(), 0);
  EXPECT_EQ(h.program().menus.Caption("mAnosaa"), "ふにぃ・・");
  EXPECT_EQ(h.program().menus.Caption("mKyuuzitu"), "Ｔｏ　作者ホームページだ");
  EXPECT_EQ(h.program().captions.YaaCaptionMemo, h.program().menus.Caption("mYaa"));
  EXPECT_EQ(h.program().main.CaptionMode, 1);
}

// The caption of an item in a menu as it was shown, searched through its submenus.
std::string ShownCaption(const std::vector<MenuEntry>& items, const std::string& name) {
  for (const MenuEntry& entry : items) {
    if (entry.name == name) return entry.caption;
    if (std::string found = ShownCaption(entry.children, name); !found.empty()) return found;
  }
  return {};
}

// While she reads, a click pops her menu with the phrases of that moment and then puts the
// day's captions back; the turn logged is the phrase the user chose, and the captions change
// only after the choice.
TEST(CaptionCalendar, WhileSheReadsTheTurnLoggedIsTheCaptionChosenFromTheMenu) {
  Harness h("2026-12-15 10:00:00");
  h.WriteFile("Dic.tcx", Block("ねこ", {"にゃー"}));
  h.StartQuietly();
  Program& p = h.program();
  h.Click();  // the first click sets the day's captions; those while her line shows offer phrases
  h.DismissMenu();
  h.Advance(1000);
  p.SetTimerEnabled("Khonwoyomu", true);
  p.tocotte.Popupnosyurui = 0;
  h.Click();
  ASSERT_EQ(ShownCaption(h.ui.popups.back().items, "mAnosaa"), "ねこ");
  EXPECT_EQ(p.menus.Caption("mAnosaa"), "ねこ") << "nothing changes before the choice";
  h.ChooseMenuItem("mAnosaa");
  const auto& lines = h.MonitorLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.ends_with("＜あなた＞ねこ"); }),
            1);
  EXPECT_EQ(p.menus.Caption("mAnosaa"), "ふにぃ・・");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);

  // A menu closed without a choice puts the captions back all the same.
  h.Advance(1000);
  p.SetTimerEnabled("Khonwoyomu", true);
  h.Click();
  EXPECT_EQ(p.menus.Caption("mAnosaa"), "ねこ");
  h.DismissMenu();
  EXPECT_EQ(p.menus.Caption("mAnosaa"), "ふにぃ・・");
}

// She never offers as a phrase the input of an entry that answers an insult.
TEST(CaptionCalendar, AnInsultIsNeverOfferedAsAPhrase) {
  Harness h("2026-12-15 10:00:00");
  h.WriteFile("Dic.tcx", Block("ねこ", {"にゃー"}) +
                             Block("ひどい言葉", {"そんなこと言わないで"}, "actKigenteika"));
  Program& p = h.program();
  DicLookup(p, "");
  h.random.Push(0);  // a dictionary phrase
  h.random.Push(1);  // the first entry
  EXPECT_EQ(RandomStarter(p), "ねこ");
  h.random.Push(0);
  h.random.Push(2);  // the entry that scolds
  EXPECT_EQ(RandomStarter(p), "");
}

TEST(CaptionCalendar, LaterClicksOfferDictionaryPhrases) {
  Harness h("2026-12-15 10:00:00");
  h.WriteFile("Dic.tcx", Block("ねこ", {"にゃー"}));
  Program& p = h.program();
  DicLookup(p, "");
  // m = 0 counts as 1; then for each greeting: a known phrase (r < 6), entry 1.
  for (int draw : {0, 0, 0, 0, 0, 0, 0}) h.random.Push(draw);
  CaptionCalendar(p, 1);
  EXPECT_EQ(p.menus.Caption("mYaa"), "ねこ");
  EXPECT_EQ(p.menus.Caption("mPemiru"), "ねこ");
  EXPECT_EQ(h.random.draws.front(), 7);
}

}  // namespace
}  // namespace tocotte::testing
