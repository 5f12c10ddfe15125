#include "core/timer_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/fakes.h"

namespace tocotte {
namespace {

using testing::FakeClock;

// A board on a fake clock that records "name@ms" for every tick, ms counted from the start.
struct BoardFixture : ::testing::Test {
  FakeClock clock{LocalDateTime{2026, 12, 12, 9, 0, 0, 0, 7}};
  TimerBoard board{clock};
  std::int64_t start = clock.MonotonicMs();
  std::vector<std::string> ticks;

  Timer AddRecording(const std::string& name, Millis interval) {
    return board.Add(name, interval, [this, name] {
      ticks.push_back(name + "@" + std::to_string(clock.MonotonicMs() - start));
    });
  }
  // Runs the event loop as the platform would, waking exactly at each due time.
  void RunUntil(std::int64_t ms_from_start) {
    for (;;) {
      auto due = board.NextDue();
      if (!due || *due > start + ms_from_start) break;
      clock.Advance(*due - clock.MonotonicMs());
      board.RunDue();
    }
    clock.Advance(start + ms_from_start - clock.MonotonicMs());
  }
  // A late loop: the clock jumps and the board is asked only once.
  void JumpTo(std::int64_t ms_from_start) {
    clock.Advance(start + ms_from_start - clock.MonotonicMs());
    board.RunDue();
  }
};

TEST_F(BoardFixture, FirstTickComesOneIntervalAfterEnablingAndRepeats) {
  AddRecording("Osirase", 300).Enable();
  RunUntil(1000);
  EXPECT_EQ(ticks, (std::vector<std::string>{"Osirase@300", "Osirase@600", "Osirase@900"}));
}

TEST_F(BoardFixture, EnablingAnEnabledTimerKeepsItsPhaseButDisablingRestartsIt) {
  Timer timer = AddRecording("Kmabatakisuru", 1000);
  timer.Enable();
  RunUntil(700);
  timer.Enable();  // already on: still due at 1000
  RunUntil(1200);
  timer.Disable();
  timer.Enable();  // restarted at 1200: due at 2200
  RunUntil(2500);
  EXPECT_EQ(ticks, (std::vector<std::string>{"Kmabatakisuru@1000", "Kmabatakisuru@2200"}));
}

TEST_F(BoardFixture, IntervalChangedInsideATickAppliesFromTheNextTick) {
  Timer timer;
  int tick_count = 0;
  timer = board.Add("Honwotoru", 100, [&] {
    ticks.push_back("Honwotoru@" + std::to_string(clock.MonotonicMs() - start));
    if (++tick_count == 2) timer.SetInterval(500);
  });
  timer.Enable();
  RunUntil(1300);
  EXPECT_EQ(ticks, (std::vector<std::string>{"Honwotoru@100", "Honwotoru@200", "Honwotoru@700",
                                             "Honwotoru@1200"}));
}

TEST_F(BoardFixture, IntervalChangedOutsideATickRestartsTheCount) {
  Timer timer = AddRecording("KaiwanoCount", 1000);
  timer.Enable();
  RunUntil(400);
  timer.SetInterval(300);
  RunUntil(1000);
  EXPECT_EQ(ticks, (std::vector<std::string>{"KaiwanoCount@700", "KaiwanoCount@1000"}));
}

TEST_F(BoardFixture, ATimerCanSwitchItselfAndOthersFromItsTick) {
  Timer once, other;
  once = board.Add("KaiwaDelay", 1400, [&] {
    ticks.push_back("KaiwaDelay@" + std::to_string(clock.MonotonicMs() - start));
    once.Disable();
    other.Enable();
  });
  other = AddRecording("Syaberi1", 100);
  once.Enable();
  RunUntil(1650);
  EXPECT_FALSE(once.Enabled());
  EXPECT_EQ(ticks, (std::vector<std::string>{"KaiwaDelay@1400", "Syaberi1@1500", "Syaberi1@1600"}));
}

TEST_F(BoardFixture, ALateLoopRunsEachDueTimerOnceNotABurst) {
  AddRecording("TokeinoHari", 200).Enable();
  AddRecording("Osirase", 15000).Enable();
  JumpTo(3'600'000);
  EXPECT_EQ(ticks, (std::vector<std::string>{"TokeinoHari@3600000", "Osirase@3600000"}));
  ticks.clear();
  RunUntil(3'600'400);  // and then back on its interval from the late tick
  EXPECT_EQ(ticks, (std::vector<std::string>{"TokeinoHari@3600200", "TokeinoHari@3600400"}));
}

TEST_F(BoardFixture, TiesRunInTheOrderTheTimersWereAdded) {
  Timer b = AddRecording("B", 500);
  Timer a = AddRecording("A", 500);
  Timer c = AddRecording("C", 250);
  a.Enable();  // enabled first, added second
  b.Enable();
  c.Enable();
  RunUntil(500);
  EXPECT_EQ(ticks, (std::vector<std::string>{"C@250", "B@500", "A@500", "C@500"}));
}

TEST_F(BoardFixture, ZeroIntervalNeverTicksAndNamesAreUnique) {
  Timer zero = AddRecording("Zero", 0);
  zero.Enable();
  EXPECT_FALSE(board.NextDue().has_value());
  RunUntil(10'000);
  EXPECT_TRUE(ticks.empty());
  Timer again = board.Add("Zero", 50, [] {});
  EXPECT_EQ(again.Interval(), 0);
  EXPECT_EQ(board.Find("Zero").Name(), "Zero");
}

TEST_F(BoardFixture, AnUnknownNameIsAFaultUnlessItsFeatureIsStillToCome) {
  board.ExpectLater("Later");
  // Asking for either finds nothing and changes nothing, and a handle to nothing is harmless.
  for (const char* name : {"Missing", "Later"}) {
    Timer none = board.Find(name);
    EXPECT_FALSE(none.IsValid());
    none.Enable();
    none.SetInterval(10);
    EXPECT_FALSE(none.Enabled());
    EXPECT_FALSE(board.IsEnabled(name));
  }
  EXPECT_FALSE(board.NextDue().has_value());
  // Only the name nobody declared is a fault, and it is reported once.
  EXPECT_EQ(board.faults(), std::vector<std::string>{"Missing"});

  // A feature that arrives and leaves its name on the list of those to come is a fault too.
  board.Add("Later", 100, [] {});
  ASSERT_EQ(board.faults().size(), 2u);
  EXPECT_TRUE(board.faults()[1].starts_with("Later"));
}

TEST_F(BoardFixture, ScheduleListenerHearsChangesOutsideTicksOnly) {
  int heard = 0;
  board.SetScheduleListener([&] { ++heard; });
  Timer self;
  self = board.Add("Self", 100, [&] { self.SetInterval(200); });
  self.Enable();
  EXPECT_EQ(heard, 1);
  RunUntil(100);
  EXPECT_EQ(heard, 1);  // the platform re-arms after RunDue itself
}

TEST_F(BoardFixture, QuietTicksAreSkippedWithoutWakingAndThePhaseIsKept) {
  bool quiet = true;
  int wakes = 0;
  Timer timer = AddRecording("KaiwanoCount", 1000);
  timer.SetQuietUntil([&](Millis now) -> std::optional<Millis> {
    if (quiet) return std::nullopt;
    return now;
  });
  timer.Enable();
  for (;;) {  // the loop wakes only for ticks that may matter
    auto due = board.NextDue();
    if (!due || *due > start + 3500) break;
    ++wakes;
    clock.Advance(*due - clock.MonotonicMs());
    board.RunDue();
  }
  EXPECT_EQ(wakes, 0);
  clock.Advance(start + 3500 - clock.MonotonicMs());
  quiet = false;  // some event gave the timer work: the next tick on its old phase runs
  RunUntil(5200);
  EXPECT_EQ(ticks, (std::vector<std::string>{"KaiwanoCount@4000", "KaiwanoCount@5000"}));

  // A tick known to matter only from a later moment waits for the first phase after it.
  ticks.clear();
  Timer clock_face = AddRecording("TokeinoHari", 200);
  clock_face.SetQuietUntil([this](Millis now) -> std::optional<Millis> {
    return now + (1000 - (now - start) % 1000) % 1000;  // the next whole second
  });
  clock_face.Enable();  // phase: 5400, 5600, …
  timer.Disable();
  RunUntil(7300);
  EXPECT_EQ(ticks, (std::vector<std::string>{"TokeinoHari@6000", "TokeinoHari@7000"}));
  // A late loop skips the quiet ticks it missed in one step, on phase.
  JumpTo(7950);
  RunUntil(8100);
  EXPECT_EQ(ticks.back(), "TokeinoHari@8000");
}

TEST_F(BoardFixture, TimersDueCloseTogetherAreGatheredIntoOneWake) {
  AddRecording("clock", 1000).Enable();
  AddRecording("choice", 1030).Enable();
  AddRecording("far", 1100).Enable();
  EXPECT_EQ(board.NextDue(), start + 1000);
  EXPECT_EQ(board.NextDue(10), start + 1000) << "too far apart to gather";
  ASSERT_EQ(board.NextDue(40), start + 1030);
  clock.Advance(1030);
  board.RunDue();
  EXPECT_EQ(ticks, (std::vector<std::string>{"clock@1030", "choice@1030"})) << "in due order";
  EXPECT_EQ(board.NextDue(40), start + 1100) << "the wake gathers nothing past its window";
}

}  // namespace
}  // namespace tocotte
