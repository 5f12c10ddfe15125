#pragma once
// How she says a line: the text in the speech area, the expression, the voice.

#include <string>

#include "speech/utterance.h"

namespace tocotte {

class Program;

// Message = text, then Messageft = text.
void SayLine(Program& program, std::string text);
// Starts the expression, says the line and plays the voice.
void Say(Program& program, const Utterance& utterance);

}  // namespace tocotte
