#include "secretary/questions_menu.h"

#include "core/program.h"

namespace tocotte {

// The date and the time come from the time calls, the plans from the schedule book.
void InstallQuestionsMenu(Program& program) {
  // Named apart from her system menu, which has the same name on the main window.
  program.menus.DefineMenu("Talk2.Talk47",
                           {"mKyounohiduke", "mImahananzi", "mKorekarano", "mYoteiItiran", "mAdobaisu"});
  program.follow_up_menus[147] = "Talk2.Talk47";
}

}  // namespace tocotte
