#pragma once
// The turn items of the main window's conversation menus: the greetings and requests of
// the top menu and the topic menus her questions offer.

#include <span>

#include "conversation/turn.h"

namespace tocotte {

std::span<const MenuItemTurn> MainMenuTurns();

}  // namespace tocotte
