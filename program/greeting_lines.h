#pragma once
// What she says at start-up, by hour band and variant.

#include <array>

#include "speech/utterance.h"

namespace tocotte {

// Hours 4 … 11, 12 … 18, 19 … 23 and 0 … 3.
enum class GreetingBand { kMorning, kDay, kEvening, kLateNight };
inline constexpr int kGreetingVariants = 16;

// [band][variant]; variant 0 is the band's standard line.
extern const std::array<std::array<Line, kGreetingVariants>, 4> kGreetingLines;

}  // namespace tocotte
