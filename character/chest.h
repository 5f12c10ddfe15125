#pragma once
// A click on her chest (the invisible target Mune1): she is startled, teased or angry, and
// it costs mood.

namespace tocotte {

class Program;
enum class MouseButton;

void ChestMouseDown(Program& program, MouseButton button);

}  // namespace tocotte
