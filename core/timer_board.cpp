/*
 * Keeps one schedule for all named timers. Timer handles hold only a board pointer and an index
 * into the entry vector, and each call forwards to that entry. Entries are only appended, so an
 * index stays valid as the vector grows. Enabling a timer or changing its interval re-arms the
 * entry and tells the schedule listener. NextDue asks every enabled entry when its next tick
 * matters, moving quiet timers' phase forward, and returns the earliest. RunDue then repeatedly
 * runs the earliest due entry not yet run, re-arming it unless its handler already did. Unknown
 * names are recorded as faults once each, unless they were declared through ExpectLater.
 */
#include "core/timer_board.h"

#include <algorithm>
#include <cstdio>

#include "core/ports/clock.h"

namespace tocotte {

void Timer::SetEnabled(bool enabled) {
  // A default handle, such as the one Find returns for an unknown name, makes this a no-op.
  if (!board_) return;
  auto& entry = board_->timers_[index_];
  // Enabling an already enabled timer returns here, so its due time keeps its phase. Disabling
  // leaves the due time as it is; only re-enabling re-arms it.
  if (entry.enabled == enabled) return;
  entry.enabled = enabled;
  if (enabled) board_->Arm(entry);
  board_->ScheduleChanged();
}

bool Timer::Enabled() const { return board_ && board_->timers_[index_].enabled; }

void Timer::SetInterval(Millis interval) {
  if (!board_) return;
  auto& entry = board_->timers_[index_];
  entry.interval = interval;
  // On a disabled timer the new interval is only stored; the count starts when the timer is
  // enabled.
  if (entry.enabled) {
    board_->Arm(entry);
    board_->ScheduleChanged();
  }
}

Millis Timer::Interval() const { return board_->timers_[index_].interval; }

const std::string& Timer::Name() const { return board_->timers_[index_].name; }

TimerBoard::TimerBoard(const Clock& clock) : clock_(clock) {}

Timer TimerBoard::Add(std::string name, Millis interval, Handler on_tick) {
  // For a duplicate name, the interval and handler given here are discarded.
  if (const int existing = IndexOf(name); existing >= 0) return Timer(this, existing);
  if (std::find(expected_later_.begin(), expected_later_.end(), name) != expected_later_.end()) {
    faults_.push_back(name + " (added, and still declared as to come)");
    std::fprintf(stderr, "tocotte: timer %s is added and still declared as to come\n", name.c_str());
  }
  // New entries start disabled with due 0 and arm_count 0; nothing arms them until they are
  // enabled.
  timers_.push_back(Entry{std::move(name), interval, false, 0, 0, std::move(on_tick), {}});
  return Timer(this, static_cast<int>(timers_.size()) - 1);
}

int TimerBoard::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void TimerBoard::Unknown(std::string_view name) const {
  if (std::find(expected_later_.begin(), expected_later_.end(), name) != expected_later_.end()) {
    return;
  }
  // Each unknown name is stored and printed only the first time it is asked for.
  if (std::find(faults_.begin(), faults_.end(), name) != faults_.end()) return;
  faults_.emplace_back(name);
  std::fprintf(stderr, "tocotte: no timer is named %.*s\n", static_cast<int>(name.size()),
               name.data());
}

Timer TimerBoard::Find(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) {
    Unknown(name);
    return Timer();
  }
  return Timer(this, index);
}

bool TimerBoard::IsEnabled(std::string_view name) const {
  const int index = IndexOf(name);
  if (index < 0) Unknown(name);
  return index >= 0 && timers_[static_cast<std::size_t>(index)].enabled;
}

void TimerBoard::ExpectLater(std::string_view name) { expected_later_.emplace_back(name); }

void Timer::SetQuietUntil(QuietUntil quiet_until) {
  board_->timers_[index_].quiet_until = std::move(quiet_until);
  board_->ScheduleChanged();
}

// first_phase_from returns the first time on the timer's phase at or after from. For example, with
// due 1000, interval 300 and from 1450: (450 + 299) / 300 = 2, so the result is 1000 + 600 = 1600.
std::optional<Millis> TimerBoard::DueThatMatters(Entry& entry, Millis now) {
  if (!entry.quiet_until) return entry.due;
  auto first_phase_from = [&entry](Millis from) {
    if (from <= entry.due) return entry.due;
    return entry.due + (from - entry.due + entry.interval - 1) / entry.interval * entry.interval;
  };
  const std::optional<Millis> matters = entry.quiet_until(now);
  // Ticks that went by while it had nothing to do did nothing; the next one is after now.
  if (!matters || entry.had_nothing_to_do) entry.due = first_phase_from(now + 1);
  entry.had_nothing_to_do = !matters;
  if (!matters) return std::nullopt;
  if (*matters <= now) return entry.due;  // it matters now: due is due, even a little late
  return first_phase_from(*matters);
}

std::optional<Millis> TimerBoard::NextDue(Millis gather_ms) {
  const Millis now = Now();
  std::optional<Millis> next;
  dues_.clear();
  for (auto& entry : timers_) {
    // An interval of zero or less is skipped here, which also keeps first_phase_from from dividing
    // by zero.
    if (!entry.enabled || entry.interval <= 0) continue;
    const std::optional<Millis> due = DueThatMatters(entry, now);
    if (!due) continue;
    dues_.push_back(*due);
    if (!next || *due < *next) next = due;
  }
  if (!next || gather_ms <= 0) return next;
  const Millis first = *next;
  for (const Millis due : dues_) {
    // Gathering example: dues of 1000, 1030 and 1080 with gather_ms 50 give 1030, because 1080 is
    // more than 1050. The timer due at 1000 then runs 30 late.
    if (due > *next && due <= first + gather_ms) next = due;
  }
  return next;
}

void TimerBoard::RunDue() {
  const Millis now = Now();
  // While this is set, ScheduleChanged stays silent, so handlers that enable or retime timers do
  // not trigger the listener mid-run.
  running_ = true;
  // Timers already run in this call; a handler may enable others that then wait their turn.
  std::vector<bool>& ran = ran_;
  ran.assign(timers_.size(), false);
  for (;;) {
    int pick = -1;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
      const auto& entry = timers_[i];
      // The size check covers entries a handler appended before ran was resized.
      if (i < ran.size() && ran[i]) continue;
      if (!entry.enabled || entry.interval <= 0 || entry.due > now) continue;
      // The strict comparison makes ties keep the lower index, which is the order the timers were
      // added.
      if (pick < 0 || entry.due < timers_[pick].due) pick = static_cast<int>(i);
    }
    if (pick < 0) break;
    ran[pick] = true;
    // A tick known to change nothing is skipped; its timer keeps its phase.
    if (const auto due = DueThatMatters(timers_[pick], now); !due || *due > now) continue;
    // If the handler re-arms its own timer (by disabling and enabling it, or by changing its
    // interval), arm_count moves on and the handler's due time is kept.
    const std::uint64_t arms_before = timers_[pick].arm_count;
    // Copy the handler: it may add timers, which can move the vector.
    Handler handler = timers_[pick].on_tick;
    if (handler) handler();
    auto& entry = timers_[pick];
    // The next due time is one interval after the clock's time read now, after the handler has
    // returned.
    if (entry.enabled && entry.arm_count == arms_before) Arm(entry);
    if (ran.size() < timers_.size()) ran.resize(timers_.size(), false);
  }
  running_ = false;
}

void TimerBoard::Arm(Entry& entry) {
  entry.due = Now() + entry.interval;
  ++entry.arm_count;
}

void TimerBoard::ScheduleChanged() {
  if (!running_ && listener_) listener_();
}

Millis TimerBoard::Now() const { return clock_.MonotonicMs(); }

}  // namespace tocotte
