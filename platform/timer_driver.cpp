#include "platform/timer_driver.h"

#include <algorithm>

#include "core/ports/clock.h"

namespace tocotte {

TimerDriver::TimerDriver(TimerBoard& board, const Clock& clock, std::function<void()> after_ticks)
    : board_(board), clock_(clock), after_ticks_(std::move(after_ticks)) {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  connect(&wake_, &QTimer::timeout, this, &TimerDriver::RunDue);
  board_.SetScheduleListener([this] { Rearm(); });
  Rearm();
}

void TimerDriver::Rearm() {
  const auto due = board_.NextDue();
  if (!due) {
    wake_.stop();
    return;
  }
  // Most events leave the next due time as it was: the armed timer stays as it is.
  if (wake_.isActive() && armed_for_ == *due) return;
  armed_for_ = *due;
  const auto wait = std::clamp<std::int64_t>(*due - clock_.MonotonicMs(), 0, INT32_MAX);
  wake_.start(static_cast<int>(wait));
}

void TimerDriver::RunDue() {
  board_.RunDue();
  if (after_ticks_) after_ticks_();
  Rearm();
}

}  // namespace tocotte
