// Her picture sequences on the fake clock: which frame shows when, the held frames, the
// pause during a startle, the book cycle, and the gate that keeps actions apart.
#include <gtest/gtest.h>

#include "character/clock_face.h"
#include "speech/gates.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

// A started program, settled after its greeting, with the idle scheduler and the sparse
// blinking of conversation mode off, so that only the sequences a test starts run.
struct AnimationTest : ::testing::Test {
  // Her greeting speaks (Syaberi1) rather than smiles, so the first smile is the test's.
  Harness h{"2026-12-12 10:00:00", {0, 0, 2}};
  std::int64_t start = 0;
  std::vector<std::string> shown;  // "ms frame" whenever the frame changes

  void SetUp() override {
    h.StartQuietly();
    // Saturday's weekday topic would otherwise speak into the scenario 14 s after start.
    h.program().SetTimerEnabled("Donnasyuudattaka", false);
    h.after_ticks = [this] {
      std::string frame = std::filesystem::path(h.program().tocotte.AnimeFrame).stem().string();
      if (!frame.empty() && (last_ != frame)) {
        shown.push_back(std::to_string(h.clock.MonotonicMs() - start) + " " + frame);
      }
      last_ = frame;
    };
  }
  void StartNow(const char* timer) {
    start = h.clock.MonotonicMs();
    shown.clear();
    last_ = std::filesystem::path(h.program().tocotte.AnimeFrame).stem().string();
    h.program().SetTimerEnabled(timer, true);
  }
  bool Running(const char* timer) { return h.program().TimerRunning(timer); }

 private:
  std::string last_;
};

TEST_F(AnimationTest, LaughingHoldsItsMiddleFrameAndEndsOnTheNeutralOne) {
  StartNow("Warai");
  h.Advance(3000);
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "120 warau1", "240 warau2", "360 warau3", "480 warau4", "600 warau5",
                       "720 warau4", "840 warau5", "960 warau4", "1080 warau5", "1200 warau4",
                       "1500 warau3", "1580 warau2", "1660 warau1", "1740 warau0"}));
  EXPECT_FALSE(Running("Warai"));
}

TEST_F(AnimationTest, ASmileComesQuickerTheFirstTimeThanLater) {
  StartNow("Nikottosuru");
  h.Advance(2000);
  EXPECT_EQ(shown, (std::vector<std::string>{"260 niko1", "720 mabataki0"}));
  StartNow("Nikottosuru");
  h.Advance(2000);
  EXPECT_EQ(shown.front(), "500 niko1");
}

TEST_F(AnimationTest, AStartleFreezesTheCoffeeUntilItEnds) {
  StartNow("Coffireru");
  h.Advance(400);  // coffire1 at 150, coffire2 at 300
  h.program().SetTimerEnabled("Kyattosuru", true);  // 80, 160, 240 + 500 held, 820, 900, 980
  h.Advance(1200);
  std::vector<std::string> coffee;
  for (const std::string& entry : shown) {
    if (entry.find("coffire") != std::string::npos) coffee.push_back(entry);
  }
  // The coffee keeps its own cadence; the ticks during the startle (to 1300) do nothing.
  EXPECT_EQ(coffee, (std::vector<std::string>{"150 coffire1", "300 coffire2", "1350 coffire3",
                                              "1500 coffire4"}));
  EXPECT_FALSE(Running("Kyattosuru"));
  h.Advance(10000);
  EXPECT_FALSE(Running("Coffireru"));
  EXPECT_EQ(shown.back().substr(shown.back().find(' ') + 1), "mabataki0");
}

TEST_F(AnimationTest, TheBookCycleTakesReadsClosesAndPutsAwayThenIdlesAgain) {
  StartNow("Honwotoru");
  h.Advance(1000);
  EXPECT_TRUE(h.images.IsLoaded(h.program().tocotte.AnimeFrame));  // loaded on first use
  h.Advance(3000);
  EXPECT_EQ(shown.back(), std::to_string(120 * 6 + 500 + 120 * 18) + " honmiru25");
  EXPECT_TRUE(Running("Khonwoyomu"));
  EXPECT_FALSE(Running("Kmabatakisuru"));
  // Released when the sequence ended; the picture on screen stays.
  EXPECT_FALSE(h.images.IsLoaded(h.program().tocotte.AnimeFrame));

  // The reading loop (every 2 s from 3380) draws 97: she closes the book and puts it away.
  h.random.Push(97);
  h.Advance(1500);
  EXPECT_TRUE(Running("Honwotoziru"));
  h.Advance(350);
  EXPECT_EQ(std::filesystem::path(h.program().tocotte.AnimeFrame).stem(), "hontoziru2");
  EXPECT_FALSE(Running("Khonwoyomu"));
  EXPECT_TRUE(Running("Modosu"));
  h.Advance(13 * 120);
  EXPECT_EQ(std::filesystem::path(h.program().tocotte.AnimeFrame).stem(), "mabataki0");
  EXPECT_FALSE(Running("Modosu"));
  EXPECT_TRUE(Running("Kmabatakisuru"));
  // The book pictures went with the sequence; the neutral face stays for the blink.
  EXPECT_FALSE(h.images.IsLoaded(h.FolderPath("honmiru12.bmp").string()) ||
               std::any_of(h.images.loaded.begin(), h.images.loaded.end(),
                           [](const std::string& p) { return p.find("honmiru") != std::string::npos; }));
  EXPECT_TRUE(std::any_of(h.images.loaded.begin(), h.images.loaded.end(),
                          [](const std::string& p) { return p.ends_with("mabataki0.bmp"); }));

  // The next reading starts again from the first book frame.
  StartNow("Honwotoru");
  h.Advance(130);
  EXPECT_EQ(shown, std::vector<std::string>{"120 honmiru1"});
}

TEST_F(AnimationTest, TheGateRefusesDuringABlinkAndPleasesHerOnlyWhenItGrants) {
  Program& p = h.program();
  p.tocotte.PemirunoKigen = 500;
  StartNow("Mabatakisuru");
  Dousa(p);
  EXPECT_EQ(p.talk.DousaFrag, 0);
  EXPECT_EQ(p.tocotte.PemirunoKigen, 500);
  h.Advance(320);
  EXPECT_FALSE(Running("Mabatakisuru"));
  Dousa(p);
  EXPECT_EQ(p.talk.DousaFrag, 1);
  EXPECT_EQ(p.tocotte.PemirunoKigen, 510);
  EXPECT_TRUE(Running("KKaiwawosuru"));
  EXPECT_FALSE(Running("Kmabatakisuru"));
  Dousa(p);  // the grant is still open: no second +10
  EXPECT_EQ(p.tocotte.PemirunoKigen, 510);
}

TEST_F(AnimationTest, ConversationModeEndsAndTheIdleSchedulerTakesOver) {
  Program& p = h.program();
  Dousa(p);
  p.talk.DousaFrag = 0;
  p.tocotte.KaiwaOffCount = 2;
  h.random.Push(99);  // KKaiwawosuru draws no blink
  h.random.Push(99);
  h.Advance(4900);  // its periods end 1, 3 and 5 s from now
  EXPECT_TRUE(Running("KKaiwawosuru"));
  h.Advance(200);  // the third period runs the count below 0
  EXPECT_FALSE(Running("KKaiwawosuru"));
  EXPECT_TRUE(Running("Kmabatakisuru"));
}

TEST_F(AnimationTest, IdleSchedulerOffersCoffeeUnlessQuiet) {
  Program& p = h.program();
  for (bool quiet : {false, true}) {
    SCOPED_TRACE(quiet ? "quiet" : "chatty");
    p.main.OtonasiiFrag = quiet ? 1 : 0;
    p.talk.DousaFrag = 0;
    p.tocotte.Message.clear();
    p.SetTimerEnabled("KKaiwawosuru", false);
    p.SetTimerEnabled("Kmabatakisuru", true);
    h.random.Push(42);  // a: coffee
    h.random.Push(3);   // t: the line
    h.random.Push(2);   // b: she offers
    h.Advance(2000);
    if (quiet) {
      EXPECT_TRUE(p.tocotte.Message.empty());
      EXPECT_FALSE(Running("Coffireru"));
    } else {
      EXPECT_EQ(p.tocotte.Message, "コーヒーでも飲んで気分転換しません？　おいしいですよ");
      EXPECT_TRUE(Running("Coffireru"));
      EXPECT_EQ(p.tocotte.Popupnosyurui, 139);
      EXPECT_EQ(p.talk.DousaFrag, 0);
      h.Advance(10000);
    }
  }
}

TEST_F(AnimationTest, ALineStaysItsCountAndItsFollowUpExpiresWithIt) {
  Program& p = h.program();
  p.tocotte.Message = p.tocotte.Messageft = "こんにちは";
  p.tocotte.KaiwaCount = 3;
  p.tocotte.Popupnosyurui = 57;
  h.Advance(3999);
  EXPECT_EQ(p.tocotte.Message, "こんにちは");
  h.Advance(1001);
  EXPECT_TRUE(p.tocotte.Message.empty());
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
}

struct HandsCase {
  const char* time;
  ClockPoint hour, minute, second;
};

TEST(ClockFace, HandsPointWhereTheTimeSays) {
  const HandsCase cases[] = {
      {"2026-12-12 12:30:00", {1, 7}, {-1, -11}, {-1, 10}},
      {"2026-12-12 03:00:15", {6, 0}, {-1, 11}, {9, 0}},
      {"2026-12-12 09:45:45", {-7, 3}, {-12, 0}, {-11, -1}},
      {"2026-12-12 00:07:07", {-1, 7}, {6, 8}, {5, 7}},
      {"2026-12-12 06:00:30", {-1, -7}, {-1, 11}, {-1, -10}},  // sin π is a hair above 0
      {"2026-12-12 01:52:59", {5, 4}, {-9, 7}, {-3, 9}},       // the second hand floors
  };
  for (const HandsCase& c : cases) {
    SCOPED_TRACE(c.time);
    Harness h(c.time);
    h.Start();
    h.Advance(200);
    const Tocotte& t = h.program().tocotte;
    EXPECT_EQ((ClockPoint{t.clock_hour_hand_x, t.clock_hour_hand_y}), c.hour);
    EXPECT_EQ((ClockPoint{t.clock_minute_hand_x, t.clock_minute_hand_y}), c.minute);
    EXPECT_EQ((ClockPoint{t.clock_second_hand_x, t.clock_second_hand_y}), c.second);
  }
}

TEST(ClockFace, TheSecondHandMovesOncePerSecondAndARepaintRedrawsAll) {
  Harness h("2026-12-12 10:00:00");
  h.Start();
  Tocotte& t = h.program().tocotte;
  h.Advance(1000);
  const ClockPoint first{t.clock_second_hand_x, t.clock_second_hand_y};
  h.Advance(1000);
  EXPECT_NE((ClockPoint{t.clock_second_hand_x, t.clock_second_hand_y}), first);
  t.NowTocotteWindowState = 10;
  t.clock_hour_hand_x = 99;
  h.Advance(200);
  EXPECT_EQ(t.NowTocotteWindowState, 0);
  EXPECT_NE(t.clock_hour_hand_x, 99);
  EXPECT_EQ(ClockToolTip(h.program()), "ぺみるちゃんコール設定　なし");
}

TEST(ClockFace, WakesOncePerSecondAndFollowsTheSystemClockWhenItIsSet) {
  Harness h("2026-12-12 10:00:00");
  h.StartQuietly();
  const Tocotte& t = h.program().tocotte;
  int wakes = 0;
  h.after_ticks = [&] { ++wakes; };
  h.Advance(10'000);
  EXPECT_EQ(wakes, 10);

  h.clock.SetLocalTime(ParseDateTime("2026-12-12 15:45:30"));
  h.Advance(1000);
  EXPECT_EQ((ClockPoint{t.clock_hour_hand_x, t.clock_hour_hand_y}), HourHandEnd(15, 45));
  EXPECT_EQ((ClockPoint{t.clock_minute_hand_x, t.clock_minute_hand_y}), MinuteHandEnd(45));
  EXPECT_EQ((ClockPoint{t.clock_second_hand_x, t.clock_second_hand_y}),
            SecondHandEnd(h.clock.Now().second));
}

}  // namespace
}  // namespace tocotte::testing
