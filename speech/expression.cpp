/*
 * Maps each Expression to the name of the picture-sequence timer that plays it. An expression is
 * started only by enabling that timer, so the names here must match the timer names registered
 * elsewhere.
 */
#include "speech/expression.h"

#include "core/program.h"

namespace tocotte {

std::string_view ExpressionTimerName(Expression expression) {
  switch (expression) {
    case Expression::kNone: return "";
    case Expression::kSyaberi1: return "Syaberi1";
    case Expression::kWarai: return "Warai";
    case Expression::kNikottosuru: return "Nikottosuru";
    case Expression::kNikottosuru2: return "Nikottosuru2";
    case Expression::kUruurusuru: return "Uruurusuru";
    case Expression::kUreiwo: return "Ureiwo";
    case Expression::kKyattosuru: return "Kyattosuru";
    case Expression::kKyattosurua: return "Kyattosurua";
    case Expression::kKamiwokakiageru: return "Kamiwokakiageru";
    case Expression::kMetenninaru: return "Metenninaru";
    case Expression::kGaantosuru: return "Gaantosuru";
    case Expression::kPunpunsuru: return "Punpunsuru";
    case Expression::kHonwotoziru: return "Honwotoziru";
    case Expression::kMabatakisuru: return "Mabatakisuru";
  }
  // Reached only for a value outside the enumerators, such as one cast from an integer; like
  // kNone, it gets the empty name.
  return "";
}

void StartExpression(Program& program, Expression expression) {
  // Skipping kNone keeps SetTimerEnabled from being asked about a timer with the empty name.
  if (expression != Expression::kNone) {
    program.SetTimerEnabled(ExpressionTimerName(expression), true);
  }
}

}  // namespace tocotte
