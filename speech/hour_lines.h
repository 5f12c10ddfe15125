#pragma once
// What she says when she announces the hour: eleven lines for each hour 0 … 23.

#include <array>

#include "speech/utterance.h"

namespace tocotte {

inline constexpr int kHourVariants = 11;
// [hour][variant]; each line names its hour as "午前７時", "午後１１時".
extern const std::array<std::array<Line, kHourVariants>, 24> kHourLines;

}  // namespace tocotte
