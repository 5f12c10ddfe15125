// The timer board driven by the real event loop and the real clock.
#include "platform/timer_driver.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <vector>

#include "platform/system_clock.h"

namespace tocotte {
namespace {

void RunLoopFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST(TimerDriver, WakesOnlyForDueTicksAndNeverEarly) {
  SystemClock clock;
  TimerBoard board(clock);
  std::vector<Millis> ticks;
  Timer timer = board.Add("tick", 40, [&] { ticks.push_back(clock.MonotonicMs()); });
  int wakes = 0;
  TimerDriver driver(board, clock, [&] { ++wakes; });

  const Millis start = clock.MonotonicMs();
  timer.Enable();
  RunLoopFor(230);
  ASSERT_GE(ticks.size(), 2u);
  EXPECT_LE(ticks.size(), 5u);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_GE(ticks[i] - start, Millis(40 * (i + 1))) << "tick " << i << " came early";
  }
  // A wake that stayed ready would run the loop round and round with nothing due.
  EXPECT_EQ(wakes, static_cast<int>(ticks.size()));

  timer.Disable();
  wakes = 0;
  RunLoopFor(100);
  EXPECT_EQ(wakes, 0) << "a program with no timer on must not wake";
}

}  // namespace
}  // namespace tocotte
