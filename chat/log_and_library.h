#pragma once
// The log window KaiwaLog ("会話ログ一覧") and the library window frmKaiwaFile ("Library
// Collection"), with the chooser of drives, folders and files they share.

#include <cstddef>
#include <filesystem>

namespace tocotte {

class Program;

// A log read back gives the chat monitor at most its last this many lines.
inline constexpr std::size_t kLogLoadMaxLines = 5000;

void InstallLogAndLibrary(Program& program);

// Loads the log window (its first folder is the program folder) and shows it shortly after.
void OpenLogWindow(Program& program);
// Appends the lines of a log to the chat monitor for the log window: a log of any size is
// read, but only its last kLogLoadMaxLines lines go in, and a cut or a file that could not be
// read is said in the monitor.
void OpenLogInMonitor(Program& program, const std::filesystem::path& path);

// Shows the library window on the program folder's .dcx files ("ファイル追加" of the teach
// window).
void ShowLibraryWindow(Program& program);

}  // namespace tocotte
