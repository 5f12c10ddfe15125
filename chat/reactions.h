#pragma once
// The small wordless reactions the chatbot and other handlers add to a line.

namespace tocotte {

class Program;

// Through the gate: one of five friendly expressions, no voice; the grant is closed.
void SilentReaction(Program& program);

}  // namespace tocotte
