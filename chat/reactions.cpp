/*
 * Calls Dousa to ask whether she may act, and only when that leaves DousaFrag at 1 starts one of
 * five expressions (kNikottosuru is listed twice, so it comes up twice as often); the flag is then
 * cleared on either path.
 */
#include "chat/reactions.h"

#include "character/expression.h"
#include "character/gates.h"
#include "core/program.h"

namespace tocotte {

void SilentReaction(Program& program) {
  static constexpr Expression kExpressions[] = {Expression::kNikottosuru, Expression::kNikottosuru2,
                                                Expression::kSyaberi1, Expression::kNikottosuru,
                                                Expression::kKamiwokakiageru};
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    StartExpression(program, kExpressions[program.ports.random.Below(5)]);
  }
  program.talk.DousaFrag = 0;
}

}  // namespace tocotte
