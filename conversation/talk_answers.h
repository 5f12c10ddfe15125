#pragma once
// The answer menus of her questions in the greetings and topics: why the user is still up,
// the day's plans, the three meals, how she looks, how study, work and health are going, and
// the day's events down to the gag that went down well. Each item is a table of lines run by
// the turn engine; all of them end the exchange except the two that lead on (the sheep
// counting and "which gag").

#include <span>
#include <string_view>

#include "conversation/turn.h"

namespace tocotte {

class Program;

struct AnswerMenu {
  std::string_view menu;
  int code;  // the follow-up code that offers it
  std::span<const MenuItemTurn> items;
};

std::span<const AnswerMenu> TalkAnswerMenus();

void InstallTalkAnswers(Program& program);

}  // namespace tocotte
