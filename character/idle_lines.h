#pragma once
// What she says when she offers coffee, offers a book or takes one back by herself.

#include <array>

#include "speech/utterance.h"

namespace tocotte {

extern const std::array<Utterance, 6> kCoffeeLines;
extern const std::array<Utterance, 6> kBookOfferLines;
extern const std::array<Utterance, 6> kBookReturnLines;

}  // namespace tocotte
