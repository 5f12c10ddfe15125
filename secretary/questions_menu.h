#pragma once
// The menu of questions about time and plans that "聞く" offers.

namespace tocotte {

class Program;

void InstallQuestionsMenu(Program& program);

}  // namespace tocotte
