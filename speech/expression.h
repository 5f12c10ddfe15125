#pragma once
// The expressions and gestures other subsystems start. Each is a picture sequence run by the
// timer of the same name; starting one enables that timer.

#include <string_view>

namespace tocotte {

class Program;

enum class Expression {
  kNone,
  kSyaberi1,         // speaking
  kWarai,            // laughing
  kNikottosuru,      // smile
  kNikottosuru2,     // big smile
  kUruurusuru,       // teary
  kUreiwo,           // sad
  kKyattosuru,       // startled
  kKyattosurua,      // startled, "きゃー"
  kKamiwokakiageru,  // brushing her hair back
  kMetenninaru,      // dumbfounded
  kGaantosuru,       // shocked
  kPunpunsuru,       // pouting
  kHonwotoziru,      // closing her book
  kMabatakisuru,     // a blink
};

// The name of the sequence timer; "" for kNone.
std::string_view ExpressionTimerName(Expression expression);
// Enables the expression's sequence timer; nothing for kNone.
void StartExpression(Program& program, Expression expression);

}  // namespace tocotte
