#pragma once
// The launcher entry dialog Launchicon ("ランチャー登録メニュー"): a folder or file from the
// chooser, a mail or web address, a title, the icon, and whether it opens at start-up.

namespace tocotte {

class Program;

void InstallLaunchEntry(Program& program);

// Opens the dialog for slot LaunchNo (a click on an empty launcher button).
void ShowLaunchEntryDialog(Program& program);
// The frame caption follows the page and slot in hand, for the kind chosen.
void UpdateLaunchEntryCaption(Program& program);
void CloseLaunchEntryDialog(Program& program);

}  // namespace tocotte
