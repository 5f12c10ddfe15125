#pragma once
// The chatbot's way of answering and the small wordless reactions other handlers add to a
// line. Action codes ("actNiko1") name an expression, voice codes ("voiceHai") a voice.

#include <string>
#include <string_view>

namespace tocotte {

class Program;

// Through the gate: one of five friendly expressions, no voice; the grant is closed.
void SilentReaction(Program& program);
// The same with a small laugh or giggle on some of them.
void RandomReaction(Program& program);

// The chatbot's own gate: free when no picture sequence runs; each grant pleases her (+10)
// and starts conversation mode. Does not look at or set DousaFrag.
bool ReadyToReact(Program& program);

// Says a reply with its action and voice: interrupts her reading first (then nothing else
// is said), says nothing while she is busy. Logging is the caller's. True when the reply
// was said and its action taken.
bool PerformReply(Program& program, std::string_view action, const std::string& reply,
                  std::string_view voice);
// The scolding face: the mood falls by one scolding, and she is dumbfounded.
void ScoldFace(Program& program);

}  // namespace tocotte
