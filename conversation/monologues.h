#pragma once
// Her monologues and delayed replies: the advice she talks through in timed steps, the
// apologies for what the user said while she was busy, and the farewell to a typed goodbye,
// which ends the program.

namespace tocotte {

class Program;

void InstallMonologues(Program& program);

}  // namespace tocotte
