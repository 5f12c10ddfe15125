#pragma once
// Her mood over time: the slow recovery after an apology, the two answers of the apology
// menu, and quiet mode (she no longer starts things by herself).

namespace tocotte {

class Program;

void InstallMood(Program& program);

}  // namespace tocotte
