#pragma once
// The clock port: local calendar time and a monotonic millisecond count.
//
// Written by: platform (system clock) and tests (a fake clock that moves only when told).
// Read by: the timer board (MonotonicMs) and every behaviour that needs the date or the hour
// (Now). No code below platform/ reads the system clock directly.

#include <cstdint>

namespace tocotte {

struct LocalDateTime {
  int year = 2000;     // 4 digits
  int month = 1;       // 1 … 12
  int day = 1;         // 1 … 31
  int hour = 0;        // 0 … 23
  int minute = 0;      // 0 … 59
  int second = 0;      // 0 … 59
  int millisecond = 0; // 0 … 999
  int weekday = 7;     // 1 = Sunday … 7 = Saturday (2000-01-01 was a Saturday)

  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Local wall-clock time, with the weekday filled in.
  virtual LocalDateTime Now() const = 0;
  // Milliseconds from an arbitrary start; never goes backwards, unaffected by clock changes.
  virtual std::int64_t MonotonicMs() const = 0;
};

}  // namespace tocotte
