#pragma once
// The random port: uniform whole numbers.
//
// Real: std::mt19937 seeded from the clock at start-up (platform). Tests: a scripted source
// that hands out the numbers a scenario lists.

namespace tocotte {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform whole number 0 … n−1, drawn afresh each call. n <= 1 gives 0.
  virtual int Below(int n) = 0;
};

}  // namespace tocotte
