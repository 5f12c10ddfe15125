#pragma once
// The main window's conversation menus: the top menu, the requests, the topic menus, and
// the follow-up codes that lead to them.

namespace tocotte {

class Program;

void InstallMainMenus(Program& program);

}  // namespace tocotte
