// Her monologues and delayed replies: advice told step by step on its own clock, the
// apologies that wait for her line to end, the typed goodbye that ends the program, and the
// schedule questions that hand over the book.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/user_settings.h"
#include "program/life_cycle.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

// Every new line she says, with the milliseconds since `start`.
struct LineRecorder {
  Harness& h;
  std::int64_t start;
  std::string last;
  std::vector<std::pair<std::int64_t, std::string>> said;

  explicit LineRecorder(Harness& harness)
      : h(harness), start(harness.clock.MonotonicMs()), last(harness.Message()) {
    h.after_ticks = [this] {
      const std::string& line = h.Message();
      if (!line.empty() && line != last) said.emplace_back(h.clock.MonotonicMs() - start, line);
      last = line;
    };
  }
  ~LineRecorder() { h.after_ticks = nullptr; }
  std::string Dump() const {
    std::string text;
    for (const auto& [ms, line] : said) text += std::to_string(ms) + " " + line + "\n";
    return text;
  }
};

// Started with her idle gestures off and without the topics she raises herself, so that
// only what a test starts is said.
void StartWithoutTopics(Harness& h) {
  h.StartQuietly();
  for (const char* topic : {"Wadai2", "Donnasyuuka", "Norihadouka", "Heyahadouka", "Sakebihadouka",
                            "Yasyokuhadouka", "Byoukihadouka", "Donnasyuudattaka"}) {
    h.program().SetTimerEnabled(topic, false);
  }
}

// Her blinks in conversation mode draw from the random source too; stopped, the next draw
// is the one a test scripts.
void QuietenBlinks(Program& p) { p.SetTimerEnabled("KKaiwawosuru", false); }

// Keeps her busy with a gesture for about a second: the gate refuses meanwhile.
void StartGesture(Program& p) { p.SetTimerEnabled("Syaberi1", true); }

// "聞く", then "アドバイス" from the questions it offers, then the topic from her offer.
void AskForAdvice(Harness& h, const std::string& topic) {
  Program& p = h.program();
  h.Click();
  h.ChooseMenuItem("mToiawaseru");
  ASSERT_EQ(p.tocotte.Popupnosyurui, 147);
  h.Advance(2500);  // her gesture ends, the line stays
  h.Click();
  h.ChooseMenuItem("mAdobaisu");
  ASSERT_EQ(p.tocotte.Popupnosyurui, 143);
  h.Advance(2500);
  h.Click();
  h.ChooseMenuItem(topic);
}

TEST(Advice, EachTopicIsToldStepByStepAfterItsPauses) {
  struct Case {
    const char* item;
    const char* caption;
    std::vector<std::int64_t> at_ms;  // when each step is said, after the choice
    const char* last;
  };
  const Case cases[] = {
      {"mNayaminituite", "悩みについて", {1000, 6000, 11000, 15000, 21000},
       "どーーせ悩むんだったら、前向きに悩もうかなって（＾＾；・・・"},
      {"mDoryokunituite", "努力について", {1000, 6000, 10000, 14000, 20000, 25500}, "＜がんばれ自分＞"},
      {"mSippainituite", "失敗について", {1000, 6000, 10000, 14000, 20000},
       "つまり、あなたは今、成功のもとを手にしたんだわ"},
      {"mKodokunituite", "孤独について", {1000, 6000, 10500, 15500}, "だから、あなたは一人じゃないわ"},
      {"mZikokenonituite", "自己嫌悪について", {1000, 6000, 10000, 15000, 19000, 25000, 31000, 36000},
       "成長したあなたの姿を、いつか見せて欲しいな・・・"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Harness h("2026-12-12 10:20:00");
    StartWithoutTopics(h);
    Program& p = h.program();
    AskForAdvice(h, c.item);
    // Her offer goes at once; the caption is the user's words.
    EXPECT_EQ(h.Message(), "");
    EXPECT_EQ(p.tocotte.Messageft, "");
    EXPECT_EQ(h.MonitorLines().back(), std::string("10:20:08  ＜あなた＞") + c.caption);
    EXPECT_EQ(p.tocotte.Popupnosyurui, 144);

    LineRecorder recorder(h);
    h.Advance(c.at_ms.back() + 20000);
    std::vector<std::int64_t> at;
    for (const auto& [ms, line] : recorder.said) at.push_back(ms);
    EXPECT_EQ(at, c.at_ms);
    ASSERT_FALSE(recorder.said.empty());
    EXPECT_EQ(recorder.said.back().second, c.last);
    const auto& monitor = h.MonitorLines();
    EXPECT_NE(std::find_if(monitor.begin(), monitor.end(),
                           [&](const std::string& row) { return row.find(c.last) != std::string::npos; }),
              monitor.end());
    EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
    EXPECT_EQ(p.talk.DousaFrag, 0);
    EXPECT_FALSE(p.TimerRunning(std::string("tim") + (c.item + 1)));
  }
}

TEST(Advice, ARefusedStepIsSaidOneIntervalLaterAndTheTopicCanBeToldAgain) {
  Harness h("2026-12-12 10:20:00");
  StartWithoutTopics(h);
  Program& p = h.program();
  AskForAdvice(h, "mKodokunituite");
  h.Advance(6000);  // steps 1 and 2; the third follows 4500 ms later
  ASSERT_EQ(h.Message(), "・・・目の前に誰もいないからって、それが一人きりという事にはならないわ・・・");
  h.Advance(4000);
  StartGesture(p);
  h.Advance(500);
  ASSERT_TRUE(p.TimerRunning("Syaberi1"));
  EXPECT_EQ(h.Message(), "・・・目の前に誰もいないからって、それが一人きりという事にはならないわ・・・");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 144);
  h.Advance(4000);
  EXPECT_EQ(h.Message(), "・・・目の前に誰もいないからって、それが一人きりという事にはならないわ・・・");
  h.Advance(500);
  EXPECT_EQ(h.Message(), "・・・どんな人でも、どこかで、誰かと、何かの糸でつながっているんだよ・・・");
  h.Advance(5000);
  EXPECT_EQ(h.Message(), "だから、あなたは一人じゃないわ");

  // Having ended, the same topic starts from its first step.
  h.Advance(12000);
  p.tocotte.Popupnosyurui = 143;
  h.Click();
  h.ChooseMenuItem("mKodokunituite");
  h.Advance(1000);
  EXPECT_EQ(h.Message(),
            "・・・孤独・・・ですか、・・・そうですね・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・・");
}

TEST(Advice, TalkingToHerMidwayIsAnsweredOnlyAfterHerLastLineHasGone) {
  Harness h("2026-12-12 10:20:00");
  StartWithoutTopics(h);
  Program& p = h.program();
  p.tocotte.UserName = Value("たろう");
  p.tocotte.UserAfterName = "さん";
  AskForAdvice(h, "mKodokunituite");
  h.Advance(7000);
  h.Click();
  h.ChooseMenuItem("mOhanasityuu");  // code 144 offers only this
  EXPECT_EQ(h.MonitorLines().back().find("＜あなた＞"), std::string::npos) << "choosing it says nothing";

  LineRecorder recorder(h);
  for (int i = 0; i < 300 && (recorder.said.size() < 2 || !h.Message().empty()); ++i) {
    h.Advance(100);  // until her last line has gone
  }
  QuietenBlinks(p);
  h.random.Push(1);
  h.Advance(10000);

  ASSERT_EQ(recorder.said.size(), 3u) << recorder.Dump();
  EXPECT_EQ(recorder.said[1].second, "だから、あなたは一人じゃないわ");
  EXPECT_EQ(recorder.said[2].second, "あ、はい・はい・はい・・・　たろうさん？");
  // Her last line stays about nine seconds; the apology waits for it to go.
  EXPECT_GE(recorder.said[2].first - recorder.said[1].first, 9000);
  EXPECT_LE(recorder.said[2].first - recorder.said[1].first, 12000);
  EXPECT_NE(h.MonitorLines().back().find("＜ぺみる＞あ、はい・はい・はい・・・　たろうさん？"), std::string::npos);
  EXPECT_FALSE(p.TimerRunning("timAtodeKikinaosu"));
  EXPECT_FALSE(p.TimerRunning("timAtodekikinaosuOff"));
}

TEST(DelayedReply, ALineTypedWhileSheWasBusyIsAskedForOnceHerLineHasGone) {
  Harness h("2026-12-12 10:20:00");
  StartWithoutTopics(h);
  Program& p = h.program();
  p.tocotte.KaiwaCount = 5;
  StartGesture(p);
  h.Type("こんにちは");
  ASSERT_EQ(h.Message(), "＜・・・？＞");

  LineRecorder recorder(h);
  QuietenBlinks(p);
  h.random.Push(3);
  h.Advance(20000);
  ASSERT_EQ(recorder.said.size(), 1u) << recorder.Dump();
  EXPECT_EQ(recorder.said[0].second, "あれ？　今、何か話しかけてくれました？・・・聞きそびれちゃいました（＾＾；");
  EXPECT_GE(recorder.said[0].first, 5000) << "not over the line still shown";
  EXPECT_NE(h.MonitorLines().back().find("＜ぺみる＞あれ？"), std::string::npos);
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
  EXPECT_FALSE(p.TimerRunning("timAtodekiku"));
  EXPECT_FALSE(p.TimerRunning("timAtodekiiteOff"));
}

TEST(DelayedReply, ATypedGoodbyeEndsTheProgramOnceWithTheRunCounted) {
  Harness h("2026-12-12 10:20:00");
  StartWithoutTopics(h);
  Program& p = h.program();
  p.tocotte.UserName = Value("たろう");
  p.tocotte.UserAfterName = "さん";
  h.Type("さようなら");
  h.Advance(1450);  // the responder has taken the goodbye; her farewell is on its way
  SetMessageText(p.tocotte, "まだ見えている台詞");  // a line of hers still on show
  p.tocotte.KaiwaCount = 30;

  QuietenBlinks(p);
  h.random.Push(4);
  h.Advance(1100);
  EXPECT_EQ(h.Message(), "はい、ソフトを終了します・・・また、次も元気に会いましょーー　たろうさん");
  EXPECT_NE(h.MonitorLines().back().find("＜ぺみる＞はい、ソフトを終了します"), std::string::npos);
  EXPECT_FALSE(p.TimerRunning("timAtodeEnd"));
  EXPECT_FALSE(p.TimerRunning("timAtodeEndOff"));
  h.Advance(4900);
  EXPECT_EQ(h.ui.quit_requests, 0);
  h.Advance(200);
  EXPECT_EQ(h.ui.quit_requests, 1);
  EXPECT_EQ(h.ReadSavedSettings().main.KidouKaisuu, 1);

  // The window closing after that counts nothing more.
  UnloadMainWindow(p);
  EXPECT_EQ(h.ReadSavedSettings().main.KidouKaisuu, 1);
  EXPECT_EQ(h.ui.quit_requests, 1);
}

TEST(ScheduleQuestions, SeeingThePlansHandsOverTheBookAndNotNowKeepsIt) {
  struct Case {
    const char* answer;
    const char* line;
    bool opens;
  };
  const Case cases[] = {
      {"mMitai", "うん！　了解しました　ごそごそ・・・どうぞーーっ", true},
      {"mYameteoku", "あら？ 見ないんですね～☆", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Harness h("2026-12-12 09:10:30");  // a Saturday
    // schtime.tcx: seven lines per entry, Sunday first; Saturday's third plan at 15:00.
    std::string times;
    for (int line = 0; line < 77; ++line) times += line == 2 * 7 + 6 ? "15,0\n" : "55,99\n";
    h.WriteFile("schtime.tcx", times);
    StartWithoutTopics(h);
    Program& p = h.program();
    h.Click();
    h.ChooseMenuItem("mToiawaseru");
    h.Advance(2500);
    h.Click();
    h.ChooseMenuItem("mKorekarano");
    ASSERT_EQ(p.tocotte.Popupnosyurui, 153) << h.Message();
    h.Advance(2500);
    p.talk.DousaFrag = 0;
    h.Click();
    h.random.Push(0);
    h.ChooseMenuItem(c.answer);
    EXPECT_EQ(h.Message(), c.line);
    EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
    h.Advance(10000);
    EXPECT_EQ(h.FormShown(kScheduleWindow), c.opens);
  }
}

}  // namespace
}  // namespace tocotte::testing
