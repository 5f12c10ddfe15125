#pragma once
// Her lines of the settings conversation that come in sets.

#include <array>

#include "speech/utterance.h"

namespace tocotte {

// After the name was entered: asking for the honorific.
extern const std::array<Line, 6> kHonorificQuestions;
// The same while she was reading (she closes the book).
extern const std::array<Line, 6> kHonorificQuestionsReading;
// "Ｙｅｓ" and "Ｎｏ" after she repeated the name with its honorific.
extern const std::array<Utterance, 6> kHonorificYesReplies;
extern const std::array<Utterance, 6> kHonorificNoReplies;

}  // namespace tocotte
