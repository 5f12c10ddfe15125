#pragma once
// Drives the timer board from the Qt event loop: one wake armed at the board's next due time,
// re-armed whenever the schedule changes. An idle program wakes only when a timer is due;
// nothing polls.
//
// When Qt runs its loop on GLib (the usual case on Linux) the wake is a GLib source with a
// ready time: it runs the board straight from the loop, where a single-shot QTimer would go
// through timer events, the application's notify and a timer killed and registered again at
// every wake. Otherwise it is a single-shot QTimer.

#include <QObject>
#include <QTimer>
#include <functional>

#include "core/timer_board.h"

struct _GSource;

namespace tocotte {

class Clock;

class TimerDriver : public QObject {
  Q_OBJECT
 public:
  // after_ticks runs after every batch of ticks: the place to redraw the windows.
  TimerDriver(TimerBoard& board, const Clock& clock, std::function<void()> after_ticks);
  ~TimerDriver() override;
  void Rearm();
  // Runs the due ticks, then after_ticks, and arms the next wake. Called by the wake.
  void RunDue();

 private:
  TimerBoard& board_;
  const Clock& clock_;
  std::function<void()> after_ticks_;
  _GSource* source_ = nullptr;  // the GLib wake, when Qt's loop runs on GLib
  QTimer wake_;                 // the wake otherwise
  bool armed_ = false;
  Millis armed_for_ = 0;  // the board's due time the wake is armed for
};

}  // namespace tocotte
