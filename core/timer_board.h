#pragma once
// The timer board: every named timer of the program on one schedule.
//
// A timer has a name, an interval in milliseconds, an enabled flag and a tick handler. The
// board knows the due time of every enabled timer and runs due ticks in time order. Time
// comes from a monotonic millisecond source (the clock port), so the real program and a test
// with a fake clock see exactly the same sequence of ticks.
//
// Rules the behaviour relies on:
// 1. The first tick comes one interval after the timer is enabled.
// 2. Enabling a timer that is already enabled changes nothing: it keeps its phase.
// 3. Disabling and enabling again restarts the count: the next tick is one interval later.
// 4. Changing the interval of an enabled timer restarts its count with the new interval.
//    Inside the timer's own tick this means the change applies from the next tick on.
// 5. After a tick, a timer that is still enabled is due one interval after the tick ran,
//    unless the handler re-armed it (rules 3 and 4), which it may do freely.
// 6. A late event loop runs a due timer once, not a burst of the ticks it missed: each call
//    of RunDue runs every timer at most once, and a timer re-armed during the call is due in
//    the future.
// 7. Ties run in a fixed order: by due time, then in the order the timers were added.
// 8. A timer whose interval is 0 or less never ticks, even when enabled.
// 9. A timer may say when its next tick can matter (SetQuietUntil): ticks before that time
//    are known to change nothing, so they are skipped and do not wake the program; the timer
//    keeps its phase, as if they had run. The hint is asked again whenever the schedule is
//    looked at, so a state change made by any event takes effect at the next due tick.
//
// 10. A name the board does not know is a fault in the program, unless it was declared as a
//    timer of a feature still to come (ExpectLater): asking for such a name finds nothing and
//    changes nothing. Unknown names are remembered, and written to the error output once, so
//    tests fail on them; adding a timer whose name is still declared as to come is a fault too.
//
// The board never reads the clock on its own and never sleeps: the platform arms one timer
// at NextDue() and calls RunDue(), a test advances its fake clock and does the same.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tocotte {

class Clock;
class TimerBoard;

using Millis = std::int64_t;

// A handle to one timer of a board: cheap to copy, valid as long as the board.
class Timer {
 public:
  Timer() = default;

  void SetEnabled(bool enabled);
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }
  bool Enabled() const;

  void SetInterval(Millis interval);
  Millis Interval() const;

  const std::string& Name() const;
  bool IsValid() const { return board_ != nullptr; }

  // The earliest monotonic time at which a tick may change anything, given the time now;
  // nullopt while no tick can change anything until some other event does.
  using QuietUntil = std::function<std::optional<Millis>(Millis now)>;
  void SetQuietUntil(QuietUntil quiet_until);

 private:
  friend class TimerBoard;
  Timer(TimerBoard* board, int index) : board_(board), index_(index) {}
  TimerBoard* board_ = nullptr;
  int index_ = -1;
};

class TimerBoard {
 public:
  using Handler = std::function<void()>;

  explicit TimerBoard(const Clock& clock);
  TimerBoard(const TimerBoard&) = delete;
  TimerBoard& operator=(const TimerBoard&) = delete;

  // Adds a disabled timer. Names are unique; adding a name twice returns the first timer.
  Timer Add(std::string name, Millis interval, Handler on_tick);
  // The timer of that name, or an invalid handle (whose calls do nothing).
  Timer Find(std::string_view name);
  // Whether a timer of that name exists and is enabled.
  bool IsEnabled(std::string_view name) const;

  // A timer of a feature still to come: its name may be asked for and is never running.
  void ExpectLater(std::string_view name);
  // Names asked for that are neither timers nor expected later, and timers added under a
  // name still declared as to come.
  const std::vector<std::string>& faults() const { return faults_; }

  // The monotonic time at which the earliest enabled timer is due; nullopt when none is.
  // Not const: it first moves the due time of quiet timers past the ticks they skip.
  // With a gathering window, the time moves on to the last due time within that many
  // milliseconds of the earliest, so timers due close together run in one wake (the earlier
  // ones that much late, as in a late loop).
  std::optional<Millis> NextDue(Millis gather_ms = 0);

  // Runs every timer that is due at the clock's current time, each at most once.
  void RunDue();

  // Called whenever the next due time may have changed, so the platform can re-arm its one
  // system timer. Not called from inside RunDue (the caller re-arms after it).
  void SetScheduleListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  friend class Timer;
  struct Entry {
    std::string name;
    Millis interval = 0;
    bool enabled = false;
    Millis due = 0;
    std::uint64_t arm_count = 0;  // changes whenever the timer is re-armed
    Handler on_tick;
    Timer::QuietUntil quiet_until;
    bool had_nothing_to_do = false;  // what the hint said when last asked
  };

  // When the entry's next tick that may matter is due (nullopt while it has nothing to do).
  // Ticks known to change nothing are passed over on the timer's phase: those before the
  // hint's time, and those that went by while it had nothing to do.
  std::optional<Millis> DueThatMatters(Entry& entry, Millis now);

  int IndexOf(std::string_view name) const;
  // Records a name asked for that the board does not know.
  void Unknown(std::string_view name) const;
  void Arm(Entry& entry);
  void ScheduleChanged();
  Millis Now() const;

  const Clock& clock_;
  std::vector<Entry> timers_;
  std::function<void()> listener_;
  bool running_ = false;
  std::vector<bool> ran_;
  std::vector<Millis> dues_;  // NextDue's, kept to spare an allocation a wake
  std::vector<std::string> expected_later_;
  mutable std::vector<std::string> faults_;  // which timers RunDue has run, kept to spare an allocation a wake
};

}  // namespace tocotte
