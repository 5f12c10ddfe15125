#pragma once
// A click on the little clock: she asks when to call the user (or refuses, sulking).

namespace tocotte {

class Program;

void ClockMouseDown(Program& program);

}  // namespace tocotte
