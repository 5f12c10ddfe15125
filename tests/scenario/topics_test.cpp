// The topics she raises herself: the weekday topic after start-up, the random topics of
// Wadai2, the answers to them that she keeps in User07.tcx and brings up again on Saturday,
// and the puzzled answers that dodge her questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

// Scenario tests for the topics she raises herself and the answers she keeps: the weekday topic
// timers, Wadai2's draws, the menu answers with their expressions, voices and follow-up codes, the
// answers saved to User07.tcx and the puzzled replies mE, mHoe and mHa. StartStill switches the
// idle gesture timers off after every tick, so only the draws each test pushes are consumed. A
// topic waits until her line is gone and the gate is free; Silence clears the line and the offer,
// and Rest waits out a gesture and resets talk.DousaFrag, so tests call them between turns.
// Answers go in through OnMenuItemChosen directly or through a click and a menu choice for a code.
bool Played(const std::vector<std::string>& sounds, int voice) {
  return std::find(sounds.begin(), sounds.end(), "voice " + std::to_string(voice) + " play") != sounds.end();
}

// Starts her and keeps her idle gestures off for good: their draws would take the numbers a
// test scripts for her topics, and their blinks would hold the gate.
void StartStill(Harness& h) {
  h.StartQuietly();
  // The hook runs after every tick rather than once, so both timers stay off even if the program
  // enables them again later.
  h.after_ticks = [&h] {
    h.program().SetTimerEnabled("KKaiwawosuru", false);
    h.program().SetTimerEnabled("Kmabatakisuru", false);
  };
}

// Lets whatever gesture the last turn started end, so the gate is free again.
void Rest(Harness& h) {
  h.Advance(2500);
  // DousaFrag is cleared by hand after the 2.5 s wait, so the gate is free even if the gesture
  // left it set.
  h.program().talk.DousaFrag = 0;
}

// She has stopped talking: the line and the offer are gone.
void Silence(Harness& h) {
  Program& p = h.program();
  // All four are cleared together, matching how the tests put a line on show by setting the
  // message, Messageft and KaiwaCount.
  p.tocotte.Message.clear();
  p.tocotte.Messageft.clear();
  p.tocotte.KaiwaCount = 0;
  p.tocotte.Popupnosyurui = 0;
}

// The seven weekday topic timers; after start-up only the one for the harness's weekday is
// expected to run.
constexpr const char* kWeekdayTimers[] = {"Donnasyuuka",    "Norihadouka",    "Heyahadouka",
                                          "Sakebihadouka",  "Yasyokuhadouka", "Byoukihadouka",
                                          "Donnasyuudattaka"};

struct WeekdayCase {
  const char* date;  // 10:20 on that day
  const char* timer;
  int interval_ms;
  int variant;
  const char* line;
  const char* expression;
  int voice;  // 0 for none
  int code;
};

TEST(WeekdayTopic, EachDayRaisesItsOwnTopicOnceWhenSheIsFree) {
  const WeekdayCase cases[] = {
      {"2026-12-13", "Donnasyuuka", 21000, 4, "今週の目標を一言！あなた", "Nikottosuru2", 20, 132},
      {"2026-12-14", "Norihadouka", 22000, 5, "今日ものりのり、のってますかーーーっ？（笑）", "Nikottosuru", 20, 133},
      {"2026-12-15", "Heyahadouka", 17000, 0, "あなた　部屋はちゃーーんとかたずいてますか？", "Nikottosuru2", 21, 134},
      {"2026-12-16", "Sakebihadouka", 20000, 0, "今日は水曜日！ストレス発散叫んでみましょーーー！あなた",
       "Nikottosuru2", 22, 135},
      {"2026-12-17", "Yasyokuhadouka", 18000, 3, "夜食調査です　あのですね、夜食は何がいいです？", "Metenninaru",
       20, 136},
      {"2026-12-18", "Byoukihadouka", 15000, 2,
       "金曜日はぺみるちゃんの体調ちぇーーっく！肩こり、目の疲れは有りませんかーー？", "Nikottosuru", 23, 138},
      {"2026-12-19", "Donnasyuudattaka", 14000, 5, "お疲れ様でーーす　どうでした？この一週間は・・", "Nikottosuru",
       6, 137},
  };
  for (const WeekdayCase& c : cases) {
    SCOPED_TRACE(c.timer);
    Harness h(std::string(c.date) + " 10:20:00");
    h.WriteFile("Koe07.tcx", AllVoices());
    StartStill(h);
    Program& p = h.program();
    // Each timer is compared against whether it is the case's own, so a second weekday timer
    // running fails too.
    for (const char* timer : kWeekdayTimers) EXPECT_EQ(p.TimerRunning(timer), timer == std::string(c.timer)) << timer;

    // Her greeting is still on show at the first tick, and a gesture holds the gate at the
    // second: the topic waits for both.
    p.tocotte.Messageft = p.tocotte.Message = "まだ話しています";
    p.tocotte.KaiwaCount = 100;
    // The message is unchanged at this point because the first tick found her greeting still
    // showing.
    h.Advance(c.interval_ms - 3000);
    EXPECT_EQ(h.Message(), "まだ話しています");
    Silence(h);
    p.SetTimerEnabled("Khonwoyomu", true);  // reading her book
    h.Advance(c.interval_ms);
    EXPECT_EQ(h.Message(), "");
    ASSERT_TRUE(p.TimerRunning(c.timer));

    p.SetTimerEnabled("Khonwoyomu", false);
    h.TakeSoundLog();
    // The pushed draw picks the variant of the day's line, which then decides the expression and
    // voice checked below.
    h.random.Push(c.variant);
    h.Advance(c.interval_ms);
    EXPECT_EQ(h.Message(), c.line);
    EXPECT_TRUE(p.TimerRunning(c.expression));
    // A voice of 0 skips the sound check for that day.
    EXPECT_TRUE(c.voice == 0 || Played(h.TakeSoundLog(), c.voice));
    EXPECT_EQ(p.tocotte.Popupnosyurui, c.code);
    EXPECT_NE(h.MonitorLines().back().find("＜ぺみる＞"), std::string::npos);
    // The topic leaves DousaFrag at 0, so it does not hold the gate itself.
    EXPECT_EQ(p.talk.DousaFrag, 0);
    // Asked once per run.
    EXPECT_FALSE(p.TimerRunning(c.timer));
  }
}

TEST(RandomTopics, Wadai2RaisesATopicOnlyOnceHerLineIsGoneAndTheGateIsFree) {
  Harness h("2026-12-12 10:20:00");
  StartStill(h);
  Program& p = h.program();
  p.SetTimerEnabled("Donnasyuudattaka", false);
  p.tocotte.Messageft = p.tocotte.Message = "まだ話しています";
  p.tocotte.KaiwaCount = 100;
  p.SetTimerEnabled("Wadai2", true);
  // Recording the draw count first means an unchanged count proves Wadai2 drew nothing while her
  // line showed.
  const std::size_t draws = h.random.draws.size();
  h.Advance(11000);
  EXPECT_EQ(h.random.draws.size(), draws) << "no topic is chosen while her line shows";

  Silence(h);
  h.random.Push(4);  // wadaiSigoto
  h.Advance(1000);
  ASSERT_TRUE(p.TimerRunning("wadaiSigoto"));
  EXPECT_TRUE(p.TimerRunning("Wadai2"));

  // The topic's first tick finds her busy: Wadai2's choice is over, the topic waits.
  p.SetTimerEnabled("Khonwoyomu", true);
  h.Advance(1000);
  // Wadai2 has stopped once it chose a topic, while the chosen topic keeps waiting for the gate.
  EXPECT_FALSE(p.TimerRunning("Wadai2"));
  EXPECT_TRUE(p.TimerRunning("wadaiSigoto"));
  EXPECT_EQ(h.Message(), "");

  p.SetTimerEnabled("Khonwoyomu", false);
  h.random.Push(4);
  h.Advance(1000);
  EXPECT_EQ(h.Message(), "あなた、お仕事や勉強ははかどってますか？くすくす");
  // After the topic, code 112 offers its answers.
  EXPECT_EQ(p.tocotte.Popupnosyurui, 112);
  EXPECT_FALSE(p.TimerRunning("wadaiSigoto"));
}

TEST(RandomTopics, Wadai2DrawsTheElevenTopicsOrANotebookWordAndGivesWayToLearning) {
  Harness h("2026-12-12 10:20:00");
  StartStill(h);
  Program& p = h.program();
  p.SetTimerEnabled("Donnasyuudattaka", false);
  // Draws 0, 5 and 10 each give a topic timer; 11 and 14 both give YosyuuData.
  const std::pair<int, const char*> draws[] = {{0, "wadaiTenki"},      {5, "wadaiByouki"},
                                              {10, "wadaiSutoresu"},   {11, "YosyuuData"},
                                              {14, "YosyuuData"}};
  for (const auto& [draw, timer] : draws) {
    SCOPED_TRACE(draw);
    Silence(h);
    // Turning Wadai2 off and on restarts it, so each round times its tick from here.
    p.SetTimerEnabled("Wadai2", false);
    p.SetTimerEnabled("Wadai2", true);
    // 3999 ms then 1 ms puts the push just before Wadai2's tick, so that tick takes this draw and
    // nothing else can draw in between.
    h.Advance(3999);
    h.random.Push(draw);
    h.Advance(1);
    EXPECT_EQ(h.random.draws.back(), 15);
    EXPECT_TRUE(p.TimerRunning(timer));
    p.SetTimerEnabled(timer, false);
  }
  // While she waits to ask about a word she is learning, Wadai2 stands down.
  Silence(h);
  p.SetTimerEnabled("Wadai2", true);
  h.Advance(3500);
  // Gakusyuu starts 500 ms before Wadai2's tick; at the tick Wadai2 stops itself and draws
  // nothing.
  p.SetTimerEnabled("Gakusyuu", true);
  const std::size_t before = h.random.draws.size();
  h.Advance(500);
  EXPECT_FALSE(p.TimerRunning("Wadai2"));
  EXPECT_EQ(h.random.draws.size(), before);
}

struct AnswerCase {
  const char* item;
  int variant;
  const char* line;
  const char* expression;
  int voice;
  int code;
  int kaiwa_off_count;
};

TEST(TopicAnswers, TheDrawnLineDecidesExpressionVoiceAndWhatFollows) {
  const AnswerCase cases[] = {
      {"mSetuyakusuru", 3, "ふっふっふっ、三日坊主にならないよ～にね～", "Metenninaru", 0, 0, 9},
      {"mNeteSugosu", 4, "じゃあ　一週間後に起こします", "Syaberi1", 0, 0, 9},
      {"mNoriSayounara", 1, "ちょっと待ってください、なんで終了しちゃうんですか？", "Nikottosuru", 0, 2, 9},
      {"mAreHoudai", 3, "ふ、不潔・・・", "Metenninaru", 0, 0, 10},
      {"mKyaa", 4, "声の大きさが８０デシベルを超えました！", "Syaberi1", 0, 0, 9},
      {"mBosoboso", 4, "くすくす、もう一回やります？", "Syaberi1", 22, 135, 10},
      {"mKanekaese", 5, "きゃーっ！・・・ぺみるに言われても困りますーー", "Kyattosurua", 0, 0, 9},
      {"mOnigiri", 0, "中身は梅干、おかか、昆布、しゃけのどれがいいですか？", "Nikottosuru2", 0, 0, 9},
      {"mNebusoku", 0, "寝不足は美容の大敵ですーー～", "Nikottosuru2", 0, 0, 9},
      {"mUuu", 4, "がーーーん！　・・・なにか間違えちゃったみたいーー", "Gaantosuru", 24, 0, 9},
      {"mCoffArigatou", 0, "どういたしまして　あなた！", "Nikottosuru2", 0, 0, 9},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.item);
    Harness h("2026-12-12 10:20:00");
    h.WriteFile("Koe07.tcx", AllVoices());
    StartStill(h);
    Program& p = h.program();
    h.TakeSoundLog();
    h.random.Push(c.variant);
    // Choosing directly bypasses the click and menu, so any answer can be given whatever code is
    // set.
    p.OnMenuItemChosen(c.item);
    EXPECT_EQ(h.Message(), c.line);
    EXPECT_TRUE(p.TimerRunning(c.expression));
    const auto sounds = h.TakeSoundLog();
    if (c.voice) {
      EXPECT_TRUE(Played(sounds, c.voice));
    } else {
      // A case without a voice expects no sound at all, not merely a missing voice.
      EXPECT_TRUE(sounds.empty());
    }
    EXPECT_EQ(p.tocotte.Popupnosyurui, c.code);
    EXPECT_EQ(p.tocotte.KaiwaOffCount, c.kaiwa_off_count);
    // From its first ＜ onward, skipping the timestamp, the line before her reply must be the
    // user's tag followed by the item's caption.
    EXPECT_EQ(h.MonitorLines().end()[-2].substr(h.MonitorLines().end()[-2].find("＜")),
              "＜あなた＞" + p.menus.Caption(c.item));
  }
}

TEST(TopicAnswers, EachTopicsCodeOffersItsAnswers) {
  Harness h("2026-12-12 10:20:00");
  StartStill(h);
  Program& p = h.program();
  const std::pair<int, const char*> menus[] = {{132, "mTanosiiSyuunisuru"}, {133, "mIei"},
                                              {134, "mPikkapika"},         {135, "mYahhoo"},
                                              {136, "mOnigiri"},           {137, "mTanosiiSyuu"},
                                              {138, "mMenoTukare"},        {139, "mCoffArigatou"}};
  for (const auto& [code, first] : menus) {
    // Each code is set with a line on show before the click; the first item of the popup that
    // opens identifies its answer menu.
    p.tocotte.Message = p.tocotte.Messageft = "？";
    p.tocotte.Popupnosyurui = static_cast<Int16>(code);
    h.Click();
    EXPECT_EQ(h.ui.popups.back().items.front().name, first) << code;
  }
  EXPECT_EQ(p.menus.Caption("mE"), "え？");
  EXPECT_EQ(p.menus.Caption("mHoe"), "ほえ？");
  EXPECT_EQ(p.menus.Caption("mHa"), "は？？？");
}

using Field = std::function<std::string(const TocotteMain&)>;

struct KeptCase {
  const char* item;
  Field field;
  const char* kept;
};

TEST(RememberedAnswers, AnAnswerIsSavedAsTheTextItHasAlwaysBeenSavedAs) {
  // The ToText form is compared for the text fields; ByoukinoKotae is returned as it is.
  const Field goal = [](const TocotteMain& m) { return m.SyuunoMokuhyou.ToText(); };
  const Field nori = [](const TocotteMain& m) { return m.NorinoKotae.ToText(); };
  const Field heya = [](const TocotteMain& m) { return m.HeyanoKotae.ToText(); };
  const Field sakebi = [](const TocotteMain& m) { return m.SakebinoKotae.ToText(); };
  const Field yasyoku = [](const TocotteMain& m) { return m.YasyokunoKotae.ToText(); };
  const Field byouki = [](const TocotteMain& m) { return m.ByoukinoKotae; };
  const KeptCase cases[] = {
      {"mTanosiiSyuunisuru", goal, "楽しい"},   {"mNeteSugosu", goal, "寝てすごす"},
      {"mHutuuniSugosu", goal, ""},            {"mIei", nori, "いえ～～い！"},
      {"mNoriSayounara", nori, ""},            {"mMaamaaKirei", heya, "まあまあきれい"},
      {"mKorekara", heya, ""},                 {"mKyaa", sakebi, "きゃーーーーっ！"},
      {"mOtyazuke", yasyoku, "お茶漬け"},      {"mYasyokuYameteoku", yasyoku, ""},
      {"mAtamagaWarui", byouki, "頭が悪い"},   {"mIzyouNasi", byouki, ""},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.item);
    Harness h("2026-12-12 10:20:00");
    StartStill(h);
    Program& p = h.program();
    TocotteMain& m = p.main;
    // Every field first holds a previous answer, so an empty expected value shows the field was
    // cleared, not left alone.
    m.SyuunoMokuhyou = m.NorinoKotae = m.HeyanoKotae = m.SakebinoKotae = m.YasyokunoKotae = "前の答え";
    m.ByoukinoKotae = "前の答え";
    // A busy gate: she did not hear the answer, and keeps nothing of it.
    p.SetTimerEnabled("Warai", true);
    p.OnMenuItemChosen(c.item);
    p.SetTimerEnabled("Warai", false);
    EXPECT_EQ(c.field(m), "前の答え");

    // With the gate free the same choice is heard, stored, and already present in the saved
    // settings.
    p.OnMenuItemChosen(c.item);
    EXPECT_EQ(c.field(m), c.kept);
    EXPECT_EQ(c.field(h.ReadSavedSettings().main), c.kept);
  }
}

TEST(RememberedAnswers, TheWeeksGoalComesBackOnSaturday) {
  Harness sunday("2026-12-13 10:20:00");
  StartStill(sunday);
  // 17999 ms then 1 ms places the draw just before the Sunday topic's tick, so it takes draw 1 and
  // leaves code 132.
  sunday.Advance(17999);
  sunday.random.Push(1);
  sunday.Advance(1);
  ASSERT_EQ(sunday.program().tocotte.Popupnosyurui, 132);
  sunday.Advance(1500);
  // 1.5 s later a click opens code 132's answers.
  sunday.Click();
  sunday.ChooseMenuItem("mSetuyakusuru");
  // The goal is field 15 of the record.
  const std::string saved = *sunday.ReadFile("User07.tcx");
  std::vector<std::string> fields;
  // Splits on commas, keeping empty fields; std::min turns npos into the end, and at <= size lets
  // a trailing comma give a last empty field. E.g. "a,,b" gives a, an empty field and b.
  for (std::size_t at = 0, comma = 0; at <= saved.size(); at = comma + 1) {
    comma = std::min(saved.find(',', at), saved.size());
    fields.push_back(saved.substr(at, comma - at));
  }
  ASSERT_GE(fields.size(), 15u);
  // Index 14 is the 15th field, stored with its quotes.
  EXPECT_EQ(fields[14], "\"節約する\"");

  Harness saturday("2026-12-19 10:20:00");
  // The Saturday harness starts from Sunday's saved record, so the goal carries across runs.
  std::filesystem::copy_file(sunday.FolderPath("User07.tcx"), saturday.FolderPath("User07.tcx"),
                             std::filesystem::copy_options::overwrite_existing);
  const std::pair<const char*, const char*> replies[] = {
      // Not the goal "楽しい": she asks how the goal went.
      {"mTanosiiSyuu", "そういえば、節約する一週間にするって言ってましたけど、うまくいきました？　あなた"},
      {"mWasureta", "節約するって言ってましたよ！　あなた"},
      {"mKonnamono", "そういえば、節約する一週間にするって言ってましたけど、うまくいきました？　あなた"},
  };
  StartStill(saturday);
  // Start-up is expected to announce the kept goal in the monitor.
  EXPECT_NE(std::find(saturday.MonitorLines().begin(), saturday.MonitorLines().end(),
                      "■information:今週の目標　節約する週にする"),
            saturday.MonitorLines().end());
  // Each reply follows Rest and uses draw 0; the code stays 0 and asking does not clear the goal.
  for (const auto& [item, line] : replies) {
    Rest(saturday);
    saturday.random.Push(0);
    saturday.program().OnMenuItemChosen(item);
    EXPECT_EQ(saturday.Message(), line) << item;
    EXPECT_EQ(saturday.program().tocotte.Popupnosyurui, 0);
  }
  EXPECT_EQ(saturday.program().main.SyuunoMokuhyou.ToText(), "節約する");
}

TEST(RememberedAnswers, SaturdayAnswersByWhetherTheGoalWasSetAndWhichItWas) {
  struct Case {
    const char* goal;
    const char* item;
    int variant;
    const char* line;
  };
  const Case cases[] = {
      {"", "mKonnamono", 2, "およ？そういえば今週は特に予定無かったんじゃ・・・？"},
      {"", "mWasureta", 0, "今週は予定は無しでしたよっ（＾＾"},
      {"楽しい", "mTanosiiSyuu", 0, "わー、以前言ってた通りになりましたねー　あなた"},
      {"休養する", "mTukareta", 0, "ありゃ、今週は休養するとか言っていたのに・・　あなた"},
      {"寝てすごす", "mTukareta", 1, "あ、そういえば、寝てすごす一週間にはなりました？"},
      {"寝てすごす", "mWasureta", 5,
       "そういえば、寝てすごす一週間にするという話をしていたような気がするんですけど・・・？"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.goal);
    Harness h("2026-12-19 10:20:00");
    StartStill(h);
    Program& p = h.program();
    // The goal is set straight on p.main; each case's item and draw pick the line, and the goal
    // must remain as set.
    p.main.SyuunoMokuhyou = c.goal;
    h.random.Push(c.variant);
    p.OnMenuItemChosen(c.item);
    EXPECT_EQ(h.Message(), c.line);
    EXPECT_EQ(p.main.SyuunoMokuhyou.ToText(), c.goal);
  }
}

TEST(PuzzledAnswers, ThreeDodgesAreAskedAgainThenSheIsAnnoyedUntilTheNextGreeting) {
  Harness h("2026-12-13 10:20:00");
  StartStill(h);
  Program& p = h.program();
  p.main.SyuunoMokuhyou = "楽しい";
  // She is busy: the dodge is not heard, but it counts.
  p.SetTimerEnabled("Warai", true);
  p.OnMenuItemChosen("mE");
  p.SetTimerEnabled("Warai", false);
  // An unheard dodge still counts toward EKaisuu.
  EXPECT_EQ(p.conversation.EKaisuu, 1);
  EXPECT_EQ(p.main.SyuunoMokuhyou.ToText(), "楽しい");

  // The second and third dodges are asked again under code 132; the fourth brings the annoyed line
  // and code 0, and the saved goal is cleared.
  for (int time = 2; time <= 4; ++time) {
    Rest(h);
    h.random.Push(0);
    p.OnMenuItemChosen("mE");
    if (time <= 3) {
      EXPECT_EQ(h.Message(), "あのー？今週はどんな週にするつもりです？？") << time;
      EXPECT_EQ(p.tocotte.Popupnosyurui, 132);
    } else {
      EXPECT_EQ(h.Message(), "もしもしー？");
      EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
    }
  }
  EXPECT_EQ(h.ReadSavedSettings().main.SyuunoMokuhyou.ToText(), "");

  Rest(h);
  // mYaa is the greeting; after it the next mE counts as the first again, with draw 1 choosing the
  // gentler line.
  p.OnMenuItemChosen("mYaa");
  Rest(h);
  h.random.Push(1);
  p.OnMenuItemChosen("mE");
  EXPECT_EQ(h.Message(), "えっと、今週の目標があったら教えてくださいね！");
  EXPECT_EQ(p.conversation.EKaisuu, 1);
}

TEST(PuzzledAnswers, HaClearsTheGoalOnlyWhenAnnoyedAndHoeClearsOnlyTheMood) {
  Harness h("2026-12-19 10:20:00");
  StartStill(h);
  Program& p = h.program();
  p.main.SyuunoMokuhyou = "がんばる";
  p.main.NorinoKotae = "ぐーぐー";
  // Three mHa answers with draw 1 repeat the same question under code 137 without touching the
  // goal; the fourth, with draw 2, brings the annoyed line and clears the saved goal.
  for (int time = 1; time <= 3; ++time) {
    Rest(h);
    h.random.Push(1);
    p.OnMenuItemChosen("mHa");
    EXPECT_EQ(h.Message(), "何か今週はいい事有りました？");
    EXPECT_EQ(p.tocotte.Popupnosyurui, 137);
  }
  EXPECT_EQ(p.main.SyuunoMokuhyou.ToText(), "がんばる");
  Rest(h);
  h.random.Push(2);
  p.OnMenuItemChosen("mHa");
  EXPECT_EQ(h.Message(), "むむむーーー、からかってません？");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
  EXPECT_EQ(h.ReadSavedSettings().main.SyuunoMokuhyou.ToText(), "");

  // A greeting does not forgive "ほえ？": it counts for the whole run.
  p.main.SyuunoMokuhyou = "がんばる";
  // With HoeKaisuu at 3 the next mHoe is the fourth even after a greeting; it clears the saved
  // NorinoKotae but leaves the goal.
  p.conversation.HoeKaisuu = 3;
  Rest(h);
  p.OnMenuItemChosen("mYaa");
  Rest(h);
  h.random.Push(4);
  p.OnMenuItemChosen("mHoe");
  EXPECT_EQ(h.Message(), "ひくひく・・・");
  EXPECT_EQ(p.conversation.HoeKaisuu, 4);
  const auto saved = h.ReadSavedSettings();
  EXPECT_EQ(saved.main.NorinoKotae.ToText(), "");
  EXPECT_EQ(saved.main.SyuunoMokuhyou.ToText(), "がんばる");
}

}  // namespace
}  // namespace tocotte::testing
