#pragma once
// Drives the timer board from the Qt event loop: one single-shot QTimer armed at the board's
// next due time, re-armed whenever the schedule changes. An idle program wakes only when a
// timer is due; nothing polls.

#include <QObject>
#include <QTimer>
#include <functional>

#include "core/timer_board.h"

namespace tocotte {

class Clock;

class TimerDriver : public QObject {
  Q_OBJECT
 public:
  // after_ticks runs after every batch of ticks: the place to redraw the windows.
  TimerDriver(TimerBoard& board, const Clock& clock, std::function<void()> after_ticks);
  void Rearm();

 private:
  void RunDue();

  TimerBoard& board_;
  const Clock& clock_;
  std::function<void()> after_ticks_;
  QTimer wake_;
  Millis armed_for_ = 0;  // the board's due time the timer is armed for
};

}  // namespace tocotte
