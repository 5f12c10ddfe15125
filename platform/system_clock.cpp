/*
 * Reads the wall clock into local calendar fields and a steady millisecond count. It also seeds a
 * Mersenne Twister, either from an environment variable or from those clock readings.
 */
#include "platform/system_clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace tocotte {

LocalDateTime SystemClock::Now() const {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  LocalDateTime t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = std::min(local.tm_sec, 59);  // a leap second reads as :59
  t.millisecond = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  // tm_wday counts Sunday as 0, so weekday runs from 1 to 7 with Sunday as 1.
  t.weekday = local.tm_wday + 1;
  return t;
}

std::int64_t SystemClock::MonotonicMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

SeededRandom::SeededRandom(const Clock& clock) {
  // An empty value counts as unset; a value without leading decimal digits makes strtoul return 0,
  // which becomes the seed.
  if (const char* fixed = std::getenv("TOCOTTE_RANDOM_SEED"); fixed && *fixed) {
    engine_.seed(static_cast<std::mt19937::result_type>(std::strtoul(fixed, nullptr, 10)));
    return;
  }
  const LocalDateTime t = clock.Now();
  std::seed_seq seed{t.year, t.month, t.day, t.hour, t.minute, t.second, t.millisecond,
                     static_cast<int>(clock.MonotonicMs() & 0x7fffffff)};
  engine_.seed(seed);
}

int SeededRandom::Below(int n) {
  // Zero or negative n returns 0, since the distribution needs a non-empty range.
  if (n <= 1) return 0;
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

}  // namespace tocotte
