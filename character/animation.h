#pragma once
// The frame walker that runs every picture sequence, the idle scheduler that starts her
// gestures by herself, the reading loop and the sparse blinking of conversation mode.

#include "core/animation_state.h"

namespace tocotte {

class Program;

void InstallAnimation(Program& program);
// Loads the permanent sets and shows the neutral frame.
void LoadPermanentFrames(Program& program);
// Sets the index every sequence starts from (the book sequences do not start at 0).
void ResetSequenceStarts(Program& program);

}  // namespace tocotte
