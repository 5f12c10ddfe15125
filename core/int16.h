#pragma once
// The shared state keeps 16-bit variables 16-bit, as the data files store them. Arithmetic
// that could leave the range saturates at the bounds instead of wrapping: a mood or a count
// that wrapped from 32767 to −32768 would flip her from delighted to furious.

#include <algorithm>
#include <cstdint>

namespace tocotte {

using Int16 = std::int16_t;
using Int32 = std::int32_t;

constexpr Int16 Clamp16(long long value) {
  return static_cast<Int16>(std::clamp<long long>(value, INT16_MIN, INT16_MAX));
}

constexpr Int32 Clamp32(long long value) {
  return static_cast<Int32>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// variable += delta, saturating.
constexpr void Add16(Int16& variable, long long delta) { variable = Clamp16(variable + delta); }
constexpr void Add32(Int32& variable, long long delta) { variable = Clamp32(variable + delta); }

}  // namespace tocotte
