#include "core/timer_board.h"

#include "core/ports/clock.h"

namespace tocotte {

void Timer::SetEnabled(bool enabled) {
  auto& entry = board_->timers_[index_];
  if (entry.enabled == enabled) return;
  entry.enabled = enabled;
  if (enabled) board_->Arm(entry);
  board_->ScheduleChanged();
}

bool Timer::Enabled() const { return board_->timers_[index_].enabled; }

void Timer::SetInterval(Millis interval) {
  auto& entry = board_->timers_[index_];
  entry.interval = interval;
  if (entry.enabled) {
    board_->Arm(entry);
    board_->ScheduleChanged();
  }
}

Millis Timer::Interval() const { return board_->timers_[index_].interval; }

const std::string& Timer::Name() const { return board_->timers_[index_].name; }

TimerBoard::TimerBoard(const Clock& clock) : clock_(clock) {}

Timer TimerBoard::Add(std::string name, Millis interval, Handler on_tick) {
  if (Timer existing = Find(name); existing.IsValid()) return existing;
  timers_.push_back(Entry{std::move(name), interval, false, 0, 0, std::move(on_tick)});
  return Timer(this, static_cast<int>(timers_.size()) - 1);
}

Timer TimerBoard::Find(std::string_view name) {
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i].name == name) return Timer(this, static_cast<int>(i));
  }
  return Timer();
}

bool TimerBoard::IsEnabled(std::string_view name) const {
  for (const auto& entry : timers_) {
    if (entry.name == name) return entry.enabled;
  }
  return false;
}

void Timer::SetQuietUntil(QuietUntil quiet_until) {
  board_->timers_[index_].quiet_until = std::move(quiet_until);
  board_->ScheduleChanged();
}

std::optional<Millis> TimerBoard::EffectiveDue(const Entry& entry, Millis now) const {
  if (!entry.quiet_until) return entry.due;
  const std::optional<Millis> matters = entry.quiet_until(now);
  if (!matters) return std::nullopt;
  if (*matters <= entry.due) return entry.due;
  const Millis skipped = (*matters - entry.due + entry.interval - 1) / entry.interval;
  return entry.due + skipped * entry.interval;
}

std::optional<Millis> TimerBoard::NextDue() const {
  const Millis now = Now();
  std::optional<Millis> next;
  for (const auto& entry : timers_) {
    if (!entry.enabled || entry.interval <= 0) continue;
    const std::optional<Millis> due = EffectiveDue(entry, now);
    if (due && (!next || *due < *next)) next = due;
  }
  return next;
}

void TimerBoard::RunDue() {
  const Millis now = Now();
  running_ = true;
  // Timers already run in this call; a handler may enable others that then wait their turn.
  std::vector<bool> ran(timers_.size(), false);
  for (;;) {
    int pick = -1;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
      const auto& entry = timers_[i];
      if (i < ran.size() && ran[i]) continue;
      if (!entry.enabled || entry.interval <= 0 || entry.due > now) continue;
      if (pick < 0 || entry.due < timers_[pick].due) pick = static_cast<int>(i);
    }
    if (pick < 0) break;
    ran[pick] = true;
    if (const auto due = EffectiveDue(timers_[pick], now); !due || *due > now) {
      // A tick that changes nothing: skipped, the phase kept.
      auto& entry = timers_[pick];
      entry.due += ((now - entry.due) / entry.interval + 1) * entry.interval;
      continue;
    }
    const std::uint64_t arms_before = timers_[pick].arm_count;
    // Copy the handler: it may add timers, which can move the vector.
    Handler handler = timers_[pick].on_tick;
    if (handler) handler();
    auto& entry = timers_[pick];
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
