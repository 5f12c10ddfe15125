/*
 * Registers each answer menu from TalkAnswerMenus: every item gets its caption and a RunMenuTurn
 * handler, and then the menu is filed under its follow-up code.
 */
#include "conversation/talk_answers.h"

#include <string>
#include <vector>

#include "core/program.h"

namespace tocotte {

void InstallTalkAnswers(Program& program) {
  MenuBook& menus = program.menus;
  for (const AnswerMenu& menu : TalkAnswerMenus()) {
    std::vector<std::string> names;
    for (const MenuItemTurn& item : menu.items) {
      names.emplace_back(item.name);
      menus.AddItem(std::string(item.name), std::string(item.caption));
      // The captured item lives in the static tables behind TalkAnswerMenus, so the reference
      // stays valid after this loop ends.
      program.AddMenuHandler(std::string(item.name), [&program, &item] { RunMenuTurn(program, item); });
    }
    menus.DefineMenu(std::string(menu.menu), std::move(names));
    program.follow_up_menus[menu.code] = std::string(menu.menu);
  }
}

}  // namespace tocotte
