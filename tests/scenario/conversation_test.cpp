// Conversation turns from the main window's menus: the drawn cell decides the line, the
// expression, the voice, the follow-up code and the anecdote state; the gate, the mood and
// the time of day decide whether and what she answers.
#include <gtest/gtest.h>

#include <set>

#include "character/clock_click.h"
#include "character/system_menu.h"
#include "conversation/turn.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

struct TurnCase {
  const char* time;
  const char* item;
  std::vector<int> draws;  // type (when the item has two draws), then variant
  const char* line;
  const char* expression;  // the sequence timer she starts; "" for none
  int voice;               // 0 for none
  int code;
  int story;
};

// Each case gets a fresh harness started at its own clock time. That is why the two mYaa rows with
// draws {2, 10} differ: at 04:59 the line and code 107 come from hour band 0, and at 05:00 a
// different line and code 109 come from band 1.
TEST(Turns, TheDrawnCellDecidesWhatSheSaysAndWhatFollows) {
  const TurnCase cases[] = {
      {"2026-12-12 10:00:00", "mYaa", {0, 1}, "こんにちは！今日の調子はどうですか？", "Nikottosuru", 2, 55, 10},
      {"2026-12-12 10:00:00", "mYaa", {1, 2},
       "くすくす・・・また会いましたね　今日の調子はどうですか？あなた", "Kamiwokakiageru", 22, 55, 10},
      {"2026-12-12 04:59:00", "mYaa", {2, 10}, "どうしたんですか？眠れませんか？ あなた", "Syaberi1", 0, 107, 10},
      {"2026-12-12 05:00:00", "mYaa", {2, 10}, "ふふふ・・・今日の朝食は何でした？？ あなた", "Syaberi1", 0, 109, 10},
      {"2026-12-12 10:00:00", "mToiawaseru", {1},
       "くすくす、どんな事を聞きたいんですか？　変なことを聞かないで下さいね", "Warai", 22, 147, 10},
      {"2026-12-12 10:00:00", "mUta", {1},
       "歌ですか？・・・ちょっと・・・・はずかしいな・・・うーーーん・・・聞きたいですか？", "Nikottosuru", 0,
       63, 16},
      {"2026-12-12 10:00:00", "mIitenki", {1}, "スカーン　と晴れた日だったんですね", "Nikottosuru", 0, 63, 7},
      {"2026-12-12 10:00:00", "mAme", {2}, "大雨ですか？小雨ですか？", "Syaberi1", 0, 0, 10},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.time);
    Harness h(c.time);
    // Every voice file is written so that a cell with a voice number leaves a "voice N play" entry
    // in the sound log instead of failing silently.
    h.WriteFile("Koe07.tcx", AllVoices());
    h.Start();
    h.Settle();
    Program& p = h.program();
    // Draining the sound log here drops whatever start-up played, so the later log holds only this
    // turn's sounds; a case with voice 0 then expects it empty.
    h.TakeSoundLog();
    // Draws are queued before the choice and taken in order: first the type (only for items with
    // two draws), then the variant.
    for (int draw : c.draws) h.random.Push(draw);
    p.OnMenuItemChosen(c.item);
    EXPECT_EQ(h.Message(), c.line);
    // An empty expression string makes *c.expression the terminating zero, so cases without an
    // expression skip the timer check.
    if (*c.expression) {
      EXPECT_TRUE(p.TimerRunning(c.expression));
    }
    const auto sounds = h.TakeSoundLog();
    if (c.voice) {
      EXPECT_NE(std::find(sounds.begin(), sounds.end(), "voice " + std::to_string(c.voice) + " play"),
                sounds.end());
    } else {
      EXPECT_TRUE(sounds.empty());
    }
    EXPECT_EQ(p.tocotte.Popupnosyurui, c.code);
    EXPECT_EQ(p.tocotte.StoryState, c.story);
    // The turn's two lines (her line may continue on a third).
    std::string tail;
    // The last three monitor lines are joined with newlines because her line may continue onto a
    // third; the user's caption is searched together with its newline so that it must end a line.
    for (auto it = h.MonitorLines().end() - 3; it != h.MonitorLines().end(); ++it) tail += *it + "\n";
    EXPECT_NE(tail.find("＜あなた＞" + p.menus.Caption(c.item) + "\n"), std::string::npos) << tail;
    EXPECT_NE(tail.find("＜ぺみる＞"), std::string::npos) << tail;
    EXPECT_EQ(p.talk.DousaFrag, 0);
  }
}

// With code 54 already on offer, draws 2 then 5 choose the cell that notices the repeated
// greeting, and that cell leaves Popupnosyurui at 54 instead of writing a new code.
TEST(Turns, AGreetingThatRepeatsItselfKeepsTheCodeOnOffer) {
  Harness h;
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.tocotte.Popupnosyurui = 54;
  h.random.Push(2);
  h.random.Push(5);
  p.OnMenuItemChosen("mYaa");
  EXPECT_EQ(h.Message(), "あれ？　さっきも挨拶しませんでした？・・・");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 54);
}

TEST(Turns, TheDayNameGoesIntoItsLines) {
  // WithDayName swaps the "aaaa" placeholder for the day name; day 7 gives 土曜日.
  EXPECT_EQ(WithDayName("今日はaaaaでしたね", 7), "今日は土曜日でしたね");
  // Each pair is an hour and its expected band, taken at both edges of each band: hours 0–4 give
  // 0, 5–11 give 1, 12–16 give 2 and 17–23 give 3.
  const std::pair<int, int> bands[] = {{0, 0}, {4, 0}, {5, 1}, {11, 1}, {12, 2}, {16, 2}, {17, 3}, {23, 3}};
  for (const auto& [hour, band] : bands) EXPECT_EQ(HourBand(hour), band) << hour;
}

// With code 0 on offer and the Warai timer running, mPemiru is refused at the gate: neither the
// message nor the number of monitor lines changes.
TEST(Turns, ARefusedGateDropsTheTurnWithoutATrace) {
  Harness h;
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.tocotte.Popupnosyurui = 0;
  p.SetTimerEnabled("Warai", true);
  const std::string before = h.Message();
  const std::size_t lines = h.MonitorLines().size();
  p.OnMenuItemChosen("mPemiru");
  EXPECT_EQ(h.Message(), before);
  EXPECT_EQ(h.MonitorLines().size(), lines);
  // "何も頼まない" leaves no offer even then.
  p.tocotte.Popupnosyurui = 3;
  p.OnMenuItemChosen("mNanimo");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
}

TEST(Turns, AGreetingWhileSheReadsClosesTheBookAndSaysOnlyThat) {
  Harness h("2026-12-12 10:00:00");
  h.Start();
  h.Settle();
  Program& p = h.program();
  // Khonwoyomu running means she is reading, so the greeting with draw 4 is replaced by the
  // closing line, and Honwotoziru must be running afterwards.
  p.SetTimerEnabled("Khonwoyomu", true);
  h.random.Push(4);
  p.OnMenuItemChosen("mYaa");
  EXPECT_EQ(h.Message(), "あ　すいません　おまたせしましたっ！");
  EXPECT_TRUE(p.TimerRunning("Honwotoziru"));
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
  // end()[-2] is the user's line because her reply is the last one; its stamp is one second past
  // the harness start time.
  EXPECT_EQ(h.MonitorLines().end()[-2], "10:00:01  ＜あなた＞" + p.menus.Caption("mYaa"));
}

TEST(Clicks, TheLeftClickOffersTheMenuOfTheLineWhileItShows) {
  Harness h;
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.SetTimerEnabled("Kmabatakisuru", false);
  // Message and Messageft are both set so that her line counts as shown, and code 54 is what the
  // click should turn into a menu.
  p.tocotte.Message = p.tocotte.Messageft = "今日の天気はどうでした？";
  p.tocotte.Popupnosyurui = 54;
  p.tocotte.KaiwaCount = 3;
  h.Click();
  // While the line shows, the click pops the menu for code 54, whose first item is mIitenki.
  EXPECT_EQ(h.ui.popups.back().items.front().name, "mIitenki");
  h.Advance(9000);  // the click gave her line 7 more seconds; now it is gone, and the offer

  h.Click();
  // Once her line is gone the click falls back to the default menu, which starts with mYaa, even
  // though 54 was set.
  EXPECT_EQ(h.ui.popups.back().items.front().name, "mYaa");
  // Sulking: the apology menu, whatever is on offer.
  p.tocotte.Popupnosyurui = 54;
  // Mood 79 gets the apology menu and mood 80 gets the code's menu again, so the sulking cut-off
  // lies between those two values.
  p.tocotte.PemirunoKigen = 79;
  h.Click();
  EXPECT_EQ(h.ui.popups.back().items.front().name, "mGomenne");
  p.tocotte.PemirunoKigen = 80;
  h.Click();
  EXPECT_EQ(h.ui.popups.back().items.front().name, "mIitenki");
}

TEST(Clicks, MenusOpenOnTheSideOfTheWindowThatFacesTheMiddle) {
  Harness h;
  h.Start();
  h.Settle();
  // The same window size sits once near the left (x 100) and once far right (x 1000); the menu
  // flips between left alignment at x 190 and right alignment at x 0.
  h.ui.window_rects["Tocotte"] = {100, 100, 193, 204};
  h.Click();
  EXPECT_EQ(h.ui.popups.back().x, 190);
  EXPECT_EQ(h.ui.popups.back().align, MenuAlign::kLeft);
  h.ui.window_rects["Tocotte"] = {1000, 100, 193, 204};
  // The right button pops the other menu, whose first item is mTaskTray.
  h.Click(MouseButton::kRight);
  EXPECT_EQ(h.ui.popups.back().x, 0);
  EXPECT_EQ(h.ui.popups.back().align, MenuAlign::kRight);
  EXPECT_EQ(h.ui.popups.back().items.front().name, "mTaskTray");
}

TEST(SystemMenu, AShellFailureIsSaidAsItsBracketedLineAndSuccessOpensTheManual) {
  Harness h("2026-12-12 10:00:00");
  h.Start();
  h.Settle();
  Program& p = h.program();
  // A shell result of 2 makes the open fail; her line is then the bracketed failure text, and the
  // shell log still records one "open" of ReadMe110.htm.
  h.shell.next_result = 2;
  p.OnMenuItemChosen("mManual");
  EXPECT_EQ(h.Message(), "＜ファイルが見つかりません＞");
  EXPECT_EQ(h.MonitorLines().end()[-2], "10:00:01  ＜あなた＞説明書を表示して（Ｒｅａｄｍｅ１１０．ｈｔｍ）");
  ASSERT_EQ(h.shell.log.size(), 1u);
  EXPECT_TRUE(h.shell.log[0].starts_with("open ")) << h.shell.log[0];
  EXPECT_NE(h.shell.log[0].find("ReadMe110.htm"), std::string::npos);

  h.shell.next_result = kShellSuccess;
  h.Advance(2000);
  h.random.Push(0);
  p.OnMenuItemChosen("mMail");
  EXPECT_EQ(h.Message(), "とこっと・ぺみるちゃんへの御意見・ご要望をお待ちしていまーす！");
  EXPECT_TRUE(h.shell.log.back().starts_with("open mailto:pemiru@example.com"));
  // Only the address reaches the mail program: nothing typed into it adds headers.
  EXPECT_EQ(MailtoAddress("me+tag@example.com?attach=/etc/passwd&body=x #1"),
            "mailto:me+tag@example.com%3Fattach%3D%2Fetc%2Fpasswd%26body%3Dx%20%231");
}

TEST(SystemMenu, HelpKeepsOfferingItsTopicsUntilItsLastItem) {
  Harness h;
  h.Start();
  h.Settle();
  Program& p = h.program();
  // mHelp sets code 7; topic items such as mHelpLeft keep 7 so the help menu stays on offer, and
  // only mHelpEnd brings the code back to 0.
  p.OnMenuItemChosen("mHelp");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 7);
  h.Advance(2000);
  p.OnMenuItemChosen("mHelpLeft");
  EXPECT_EQ(h.Message(), "左クリックは私と会話する時や、ﾂｰﾙﾎﾞﾀﾝを押す時に使います");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 7);
  h.Advance(2000);
  p.OnMenuItemChosen("mHelpEnd");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
}

TEST(Menus, EveryFollowUpCodeLeadsToAMenuAndEveryItemHasAHandler) {
  Harness h;
  Program& p = h.program();
  // Each listed code must have an entry in follow_up_menus that names a menu the menu set really
  // has.
  const int codes[] = {0,   2,   3,   7,   10,  11,  12,  51,  52,  53,  54,  55,  56,  57,
                       58,  59,  60,  61,  62,  63,  64,  65,  66,  67,  68,  69,  70,  71,
                       72,  73,  101, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114,
                       116, 117, 118, 119, 121, 132, 133, 134, 135, 136, 137, 138, 139, 140,
                       141, 142, 143, 144, 147, 148, 149, 150, 153, 155, 156};
  for (int code : codes) {
    auto found = p.follow_up_menus.find(code);
    ASSERT_NE(found, p.follow_up_menus.end()) << code;
    EXPECT_TRUE(p.menus.HasMenu(found->second)) << code;
  }
  // std::function is needed because the lambda calls itself for submenus; "-" entries are
  // separators and are skipped, and every leaf must have a handler and a non-empty caption.
  std::function<void(const std::vector<MenuEntry>&)> check = [&](const auto& entries) {
    for (const MenuEntry& entry : entries) {
      if (entry.name == "-") continue;
      if (!entry.children.empty()) {
        check(entry.children);
      } else {
        EXPECT_TRUE(p.HasMenuHandler(entry.name)) << entry.name;
        EXPECT_FALSE(entry.caption.empty()) << entry.name;
      }
    }
  };
  for (const auto& [code, menu] : p.follow_up_menus) check(p.menus.Entries(menu));
  // Talk47 and Talk20 are not reached through follow_up_menus, so they are checked by name.
  check(p.menus.Entries("Talk47"));
  check(p.menus.Entries("Talk20"));
}

}  // namespace
}  // namespace tocotte::testing

namespace tocotte::testing {
namespace {

// Chooses a reply the way a user would: the menu her last line offers.
void Reply(Harness& h, const std::string& item) {
  h.Advance(2500);  // her gesture ends; the line is still shown
  // The click pops the menu that the code set by her last line selects, and the chosen item is
  // taken from that popped menu.
  h.Click();
  h.ChooseMenuItem(item);
}

TEST(Anecdotes, TheStarsAreToldReplyByReplyAndTheThreadEnds) {
  Harness h;
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.SetTimerEnabled("Kmabatakisuru", false);
  h.random.Push(1);
  // Draw 1 on mIitenki gives the same code 63 and story state 7 as the table row, which starts the
  // star thread.
  p.OnMenuItemChosen("mIitenki");
  ASSERT_EQ(p.tocotte.Popupnosyurui, 63);
  ASSERT_EQ(p.tocotte.StoryState, 7);
  const std::pair<const char*, const char*> steps[] = {
      {"mUnc", "あのね・・・晴れた日には今でも時々寝る前に星空を見るの・・・"},
      {"mHea", "ちっちゃい頃はね・・・お父さんとよく近くの野原行って、そこで寝転がって星を見たの"},
      {"mSoredea", "うん・・・ずっとみているとだんだん暗い星まで見えてきてね・・・"},
      {"mFuna", "それで・・・勝手に星座を考えたりするの・・・・・アイスクリーム座、ジュース座、メロン座・・・とか"},
      {"mHahaa", "ふふふ・・・今じゃそんなふうに思い付かないな・・・"},
  };
  for (const auto& [item, line] : steps) {
    SCOPED_TRACE(item);
    Reply(h, item);
    EXPECT_EQ(h.Message(), line);
  }
  // After the last reply the thread leaves no code on offer and sets StoryState to 10, the value
  // ordinary turns leave in the table.
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
  EXPECT_EQ(p.tocotte.StoryState, 10);
}

TEST(Anecdotes, AReplyOutsideItsThreadOnlyLogsAndTheCharmCanStartAgain) {
  Harness h("2026-12-12 10:00:00");
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.tocotte.StoryState = 7;
  p.tocotte.Popupnosyurui = 62;
  SetMessageText(p.tocotte, "前の言葉");
  // mNaruhodoa does not belong to story 7 with code 62, so the message stays as it was, the state
  // stays 7, and the old line is logged again as hers.
  p.OnMenuItemChosen("mNaruhodoa");
  EXPECT_EQ(h.Message(), "前の言葉");
  EXPECT_EQ(p.tocotte.StoryState, 7);
  EXPECT_EQ(h.MonitorLines().back(), "10:00:01  ＜ぺみる＞前の言葉");

  // "・・・・" starts her speaking before it looks at the state.
  h.Advance(2000);
  // In state 11 with draw 0 the charm line reports 0 points, offers code 63, moves to state 15 and
  // starts Syaberi1.
  p.tocotte.StoryState = 11;
  h.random.Push(0);
  p.OnMenuItemChosen("mTentena");
  EXPECT_EQ(h.Message(), "あなたの運気が0ポイント上がりました！・・・ってあれ？　おかしいな　もう一回やりましょう");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 63);
  EXPECT_EQ(p.tocotte.StoryState, 15);
  EXPECT_TRUE(p.TimerRunning("Syaberi1"));

  // "あははっ" in state 1 keeps whatever is on offer.
  h.Advance(2000);
  p.tocotte.StoryState = 1;
  p.tocotte.Popupnosyurui = 68;
  p.OnMenuItemChosen("mHahaa");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 68);
}

}  // namespace
}  // namespace tocotte::testing

namespace tocotte::testing {
namespace {

TEST(TopicTimers, ATopicWaitsForAnEmptySpeechAreaThenSpeaksOnceAndDisarms) {
  // A single cell with no voice and code 54 stands in for a topic; whatever draw is made, this
  // cell is the one taken.
  static constexpr Cell kCells[] = {{Plain("そういえば、今日は何曜日でしたっけ？"), Expression::kNikottosuru, Voice::kNone, 54}};
  static constexpr MenuItemTurn kTopic{"wadaiTest", "", 8, 9, 1, 1, kCells};
  Harness h("2026-12-12 10:00:00");
  h.Start();
  Program& p = h.program();
  // The timer ticks every 1000 ms and passes RunTimerTurn the same name it was added under; the
  // test then expects that timer disabled after it has spoken.
  Timer timer = p.timers.Add("wadaiTest", 1000, [&p] { RunTimerTurn(p, "wadaiTest", kTopic); });
  timer.Enable();
  SetMessageText(p.tocotte, "まだ話しています");
  p.tocotte.KaiwaCount = 3;
  // At 3.5 s her earlier line still shows, so the ticks so far leave the message as it was and the
  // timer stays armed.
  h.Advance(3500);
  EXPECT_EQ(h.Message(), "まだ話しています");
  EXPECT_TRUE(timer.Enabled());
  h.Advance(2000);  // her line expired; the next tick raises the topic
  EXPECT_EQ(h.Message(), "そういえば、今日は何曜日でしたっけ？");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 54);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_TRUE(h.MonitorLines().back().ends_with("＜ぺみる＞そういえば、今日は何曜日でしたっけ？"));
}

}  // namespace
}  // namespace tocotte::testing

namespace tocotte::testing {
namespace {

TEST(ClockClick, SheAsksWhenToCallOrRefusesWhenSulking) {
  Harness h;
  h.Start();
  h.Settle();
  Program& p = h.program();
  // The experience total is saved first so that only the change caused by this click is compared.
  const Int32 experience = p.main.SouKeikenti;
  h.random.Push(0);
  ClockMouseDown(p);
  EXPECT_EQ(h.Message(), "えーーと、それじゃあ何時にお呼びしましょうか？");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 150);
  EXPECT_EQ(p.main.SouKeikenti - experience, 3);  // the click and her logged line
  // Busy with a gesture she says nothing, but the hours are still on offer.
  p.tocotte.Popupnosyurui = 0;
  // The earlier line's gesture is still running, so no new line appears, yet code 150 is set again
  // from 0.
  ClockMouseDown(p);
  EXPECT_EQ(p.tocotte.Popupnosyurui, 150);
  h.Advance(2000);
  // After 2 s, mood 50 together with draw 1 gives the refusal line, and no code is left on offer.
  p.tocotte.PemirunoKigen = 50;
  h.random.Push(1);
  ClockMouseDown(p);
  EXPECT_EQ(h.Message(), "ぷんぷん・・・");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
}

}  // namespace
}  // namespace tocotte::testing
