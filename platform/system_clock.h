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

// std::mt19937 seeded from the clock at start-up, or from TOCOTTE_RANDOM_SEED when that is
// set, so that two builds measured side by side make the same choices.
class SeededRandom : public Random {
 public:
  explicit SeededRandom(const Clock& clock);
  int Below(int n) override;

 private:
  std::mt19937 engine_;
};

}  // namespace tocotte
