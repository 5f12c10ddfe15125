// Her stories and games in the answer menus: anecdotes told one line per click, the sheep
// count that ends at 150, the mood her teasing costs, her condition of the day, and the
// good-night answers of the automatic exit.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

// The menu her last line offers, opened by a click once her gesture has ended; `draw` is the
// item's own draw (the click draws for itself first).
void Answer(Harness& h, const std::string& item, int draw = -1) {
  h.Advance(2500);
  h.Click();
  if (draw >= 0) h.random.Push(draw);
  h.ChooseMenuItem(item);
}

// Her last line and the user's choice before it.
void ExpectLogged(Harness& h, const std::string& item, const std::string& line) {
  const auto& lines = h.MonitorLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines.end()[-2].find("＜あなた＞" + h.program().menus.Caption(item)), std::string::npos)
      << lines.end()[-2];
  EXPECT_NE(lines.back().find("＜ぺみる＞" + line), std::string::npos) << lines.back();
}

TEST(TalkStories, DrawnLinesDecideExpressionVoiceAndWhatFollows) {
  struct Case {
    int offered;  // the code whose menu holds the item
    const char* item;
    int draw;
    const char* line;
    const char* expression;
    int voice;  // 0 for none
    int code;
  };
  const Case cases[] = {
      {101, "mKamigata", 5, "ぺみるちゃんの機嫌が１ポイント上昇しました  なーんてね！！", "Warai", 0, 0},
      {101, "mAho", 5, "ががーーーん・・・もう立ち直れないかも・・・", "Gaantosuru", 24, 111},
      {101, "mAho", 7, "もう！　アホって言う人がアホなんですよーだ", "Punpunsuru", 0, 111},
      {104, "mKyounoDekigoto", 5, "本を読んでいたら、なかなか良い事が書いてあったんです", "Nikottosuru", 0, 106},
      {106, "mDonnaKoto", 7, "継続は力なり・・・ですって　あなたも何か続けている事ってあります？", "Syaberi1", 0, 0},
      {106, "mKyoumiNai", 0, "そ、そんなー・・・", "Gaantosuru", 24, 0},
      {106, "mKyoumiNai", 4, "えーそんな事言わずに聞いてくださいよあなた", "Syaberi1", 0, 106},
      {119, "mZzz", 1, "おやすみなさい・・・", "Nikottosuru", 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.draw));
    Harness h("2026-12-12 22:00:00");
    h.WriteFile("Koe07.tcx", AllVoices());
    h.StartQuietly();
    Program& p = h.program();
    p.tocotte.Popupnosyurui = static_cast<Int16>(c.offered);
    p.talk.MesRes = 0;
    p.talk.Zzz = 42;
    h.TakeSoundLog();
    Answer(h, c.item, c.draw);
    EXPECT_EQ(h.Message(), c.line);
    EXPECT_TRUE(p.TimerRunning(c.expression));
    const auto sounds = h.TakeSoundLog();
    const std::string played = "voice " + std::to_string(c.voice) + " play";
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), played), c.voice ? 1 : 0);
    EXPECT_EQ(p.tocotte.Popupnosyurui, c.code);
    EXPECT_EQ(p.talk.MesRes, 0);
    EXPECT_EQ(p.talk.Zzz, 42);
    EXPECT_EQ(p.talk.DousaFrag, 0);
    ExpectLogged(h, c.item, c.line);
  }
}

TEST(TalkStories, AnAnecdoteGoesOnOneLinePerClickAndThenEnds) {
  struct Thread {
    const char* opener;
    int draw;
    std::vector<std::pair<const char*, const char*>> replies;  // item, line
  };
  const Thread threads[] = {
      {"mKyounoDekigoto", 0,
       {{"mHeb", "それでね・・・すずめがこっちを見ていて、目と目が合っちゃったの"},
        {"mFunb", "そしたらね・・・すずめの目がこーーんな風になったわ"}}},
      {"mKyounoDekigoto", 1,
       {{"mFunb", "卵のｶﾗがちょっと入っていて口の中でﾊﾞﾘ・・・っていったわ・・・"},
        {"mHeb", "でも・・・ｶﾙｼｳﾑだと思って食べちゃったの（笑）"}}},
      {"mKorekaraNani", 5, {{"mHeb", "今日は夜更かししちゃおっと！・・・・いっしょに見ましょうか　あなた"}}},
  };
  for (const Thread& thread : threads) {
    SCOPED_TRACE(std::string(thread.opener) + " " + std::to_string(thread.draw));
    Harness h("2026-12-12 22:00:00");
    h.StartQuietly();
    Program& p = h.program();
    p.tocotte.Popupnosyurui = 104;
    Answer(h, thread.opener, thread.draw);
    for (std::size_t n = 0; n < thread.replies.size(); ++n) {
      ASSERT_EQ(p.tocotte.Popupnosyurui, 105);
      const auto& [item, line] = thread.replies[n];
      Answer(h, item);
      EXPECT_EQ(h.Message(), line);
      ExpectLogged(h, item, line);
    }
    EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
    EXPECT_EQ(p.talk.MesRes, 0);

    // Once it is told, a reply has nothing to add: the line still shown is logged again.
    const std::string last = h.Message();
    h.Advance(2500);
    p.OnMenuItemChosen("mHeb");
    EXPECT_EQ(h.Message(), last);
    ExpectLogged(h, "mHeb", last);
    EXPECT_EQ(p.talk.MesRes, 0);
  }
}

TEST(TalkStories, TheSparrowTakesThreeClicksWithTheStateAfterEach) {
  Harness h("2026-12-12 22:00:00");
  h.StartQuietly();
  Program& p = h.program();
  p.tocotte.Popupnosyurui = 104;
  Answer(h, "mKyounoDekigoto", 0);
  EXPECT_EQ(p.talk.MesRes, 17);
  Answer(h, "mFunb");
  EXPECT_EQ(p.talk.MesRes, 22);
  EXPECT_TRUE(p.TimerRunning("Nikottosuru"));
  Answer(h, "mFunb");
  EXPECT_EQ(p.talk.MesRes, 0);
  EXPECT_TRUE(p.TimerRunning("Metenninaru"));

  // A right click on her, or a click on the chat log, gives up a story half told.
  p.tocotte.Popupnosyurui = 104;
  Answer(h, "mKyounoDekigoto", 3);
  EXPECT_EQ(p.talk.MesRes, 24);
  h.Advance(2500);
  h.Click(MouseButton::kRight);
  EXPECT_EQ(p.talk.MesRes, 0);

  p.tocotte.Popupnosyurui = 104;
  Answer(h, "mKyounoDekigoto", 4);
  EXPECT_EQ(p.talk.MesRes, 25);
  h.MouseDownOn(kChatWindow, "Henzi", MouseButton::kLeft, 30, 100);
  EXPECT_EQ(p.talk.MesRes, 0);
}

TEST(TalkStories, SheepAreCountedUpTo150AndTheNextNightStartsAtZero) {
  struct Step {
    int zzz;
    const char* line;
    const char* expression;
  };
  const Step steps[] = {
      {5, "・・・・ふいーーー  ひつじが５匹", "Metenninaru"},
      {7, "ひつじが 7匹・・・", "Syaberi1"},
      {61, "ひつじが６１匹　ふえーーまだ続くの？・・・", "Gaantosuru"},
      {117, "ひつじが１１７匹　無理しないでね・・・", "Ureiwo"},
      {149, "ひつじが 149匹・・・", "Syaberi1"},
  };
  Harness h("2026-12-12 23:30:00");
  h.StartQuietly();
  Program& p = h.program();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.zzz);
    p.talk.Zzz = static_cast<Int16>(step.zzz);
    p.tocotte.Popupnosyurui = 119;
    Answer(h, "mHituzi");
    EXPECT_EQ(h.Message(), step.line);
    EXPECT_TRUE(p.TimerRunning(step.expression));
    EXPECT_EQ(p.tocotte.Popupnosyurui, 119);
    EXPECT_EQ(p.talk.Zzz, step.zzz + 1);
  }

  Answer(h, "mHituzi");
  EXPECT_EQ(h.Message(),
            "ひつじが１５０匹　・・・・・・・・・・・・ひつじが１０００匹！・・・・おしまーーーい！");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
  EXPECT_EQ(p.talk.Zzz, 0);

  // Another sleepless night: the count starts over.
  p.tocotte.Popupnosyurui = 119;
  Answer(h, "mHituzi");
  EXPECT_EQ(h.Message(), "ひつじが 0匹・・・");
  EXPECT_EQ(p.talk.Zzz, 1);

  // She does not count while she is busy.
  h.Advance(2500);
  p.SetTimerEnabled("Warai", true);
  p.OnMenuItemChosen("mHituzi");
  EXPECT_EQ(h.Message(), "ひつじが 0匹・・・");
  EXPECT_EQ(p.talk.Zzz, 1);
}

TEST(TalkStories, LaughingAtHerCostsFourHundredDownToMinusAThousand) {
  struct Case {
    int mood;
    int after;  // the gate adds 10 before the line
  };
  const Case cases[] = {{1000, 600}, {300, -90}, {-500, -890}, {-700, -1000}, {-1000, -1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mood);
    Harness h;
    h.StartQuietly();
    Program& p = h.program();
    p.tocotte.PemirunoKigen = static_cast<Int16>(c.mood);
    p.tocotte.Popupnosyurui = 111;
    h.random.Push(1);
    p.OnMenuItemChosen("mWahaha");
    EXPECT_EQ(h.Message(), "・・・ふーーんだ  もう・・・知りません");
    EXPECT_EQ(p.tocotte.PemirunoKigen, c.after);
    EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
  }
}

TEST(TalkStories, CallingHerSillyThenOwningUpOrLaughing) {
  Harness h;
  h.StartQuietly();
  Program& p = h.program();
  p.tocotte.Popupnosyurui = 101;
  Answer(h, "mAho", 6);
  EXPECT_EQ(h.Message(), "・・・むむ・・・アホですって？？");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 111);

  // Owning up: she forgives, and only the gate's grant touches her mood.
  p.tocotte.PemirunoKigen = 500;
  Answer(h, "mUsodayo", 0);
  EXPECT_EQ(h.Message(), "んーーまあ、今回は大目に見てあげるわね");
  EXPECT_EQ(p.tocotte.PemirunoKigen, 510);
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);

  // Laughing while she is busy changes nothing at all.
  p.tocotte.Popupnosyurui = 111;
  h.Advance(2500);
  p.SetTimerEnabled("Warai", true);
  const std::size_t logged = h.MonitorLines().size();
  p.OnMenuItemChosen("mWahaha");
  EXPECT_EQ(p.tocotte.PemirunoKigen, 510);
  EXPECT_EQ(h.Message(), "んーーまあ、今回は大目に見てあげるわね");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 111);
  EXPECT_EQ(h.MonitorLines().size(), logged);
}

TEST(TalkStories, HerConditionOfTheDayAnswersHowSheIs) {
  const std::pair<const char*, const char*> lines[] = {
      {"今日は・・・もーーう、絶好調ーーーっ！", "Nikottosuru2"},
      {"今日は・・・そうね・・・結構好調かしらね", "Nikottosuru2"},
      {"今日は・・・ううーーーん、まあまあですよ！", "Nikottosuru"},
      {"今日は・・・・・・・・・普通かな？", "Syaberi1"},
      {"今日は・・・あんまり良くないの････あなた", "Uruurusuru"},
      {"今日は・・・最悪かな･･･ちょっと風邪引いてるみたい・・・", "Ureiwo"},
  };
  for (int condition = 0; condition < 6; ++condition) {
    SCOPED_TRACE(condition);
    Harness h;
    h.StartQuietly();
    Program& p = h.program();
    p.tocotte.PemirunoTyousi = static_cast<Int16>(condition);
    p.tocotte.Popupnosyurui = 101;
    h.Advance(2500);
    h.Click();
    const std::size_t draws = h.random.draws.size();
    h.ChooseMenuItem("mTyousiDou");
    EXPECT_EQ(h.random.draws.size(), draws);  // nothing is left to chance
    EXPECT_EQ(h.Message(), lines[condition].first);
    EXPECT_TRUE(p.TimerRunning(lines[condition].second));
    EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
    ExpectLogged(h, "mTyousiDou", lines[condition].first);
  }
}

TEST(TalkStories, GoodNightAnswersWhileSheIsBusy) {
  Harness h("2026-12-12 23:05:00");
  h.StartQuietly();
  Program& p = h.program();
  p.SetTimerEnabled("ZidouSyuuryou", true);
  h.Advance(46000);  // she has said goodbye once and offers the good-night answers
  ASSERT_EQ(p.tocotte.Popupnosyurui, 121);
  ASSERT_EQ(p.talk.ZidouSyuuryouCount, 3);

  // "まだ寝ないで" while she is in a gesture: no reply, but the countdown is called off.
  p.SetTimerEnabled("Warai", true);
  const std::string shown = h.Message();
  h.Click();
  h.ChooseMenuItem("mMadaNenaide");
  EXPECT_EQ(h.Message(), shown);
  EXPECT_EQ(p.talk.ZidouSyuuryouCount, 0);
  EXPECT_FALSE(p.TimerRunning("ZidouSyuuryou"));
  h.Advance(200000);
  EXPECT_EQ(h.ui.quit_requests, 0);

  // "おやすみ！！" while she is busy says nothing and still ends her the usual way.
  const int runs = h.ReadSavedSettings().main.KidouKaisuu;
  p.tocotte.Popupnosyurui = 121;
  p.SetTimerEnabled("Warai", true);
  h.Click();
  h.ChooseMenuItem("mOyasuminasai");
  h.Advance(5000);
  EXPECT_EQ(h.ui.quit_requests, 1);
  EXPECT_EQ(h.ReadSavedSettings().main.KidouKaisuu, runs + 1);
  h.Advance(10000);
  EXPECT_EQ(h.ui.quit_requests, 1);
  EXPECT_EQ(h.ReadSavedSettings().main.KidouKaisuu, runs + 1);
}

}  // namespace
}  // namespace tocotte::testing
