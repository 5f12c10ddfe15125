#pragma once
// The real clock and random source of the program.

#include <random>

#include "core/ports/clock.h"
#include "core/ports/random.h"

namespace tocotte {

class SystemClock : public Clock {
 public:
  LocalDateTime Now() const override;
  std::int64_t MonotonicMs() const override;
};

// std::mt19937 seeded from the clock at start-up.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(const Clock& clock);
  int Below(int n) override;

 private:
  std::mt19937 engine_;
};

}  // namespace tocotte
