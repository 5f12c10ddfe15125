#pragma once
// The day's conversation log, <UserName><MMDD>.txt in the program folder: the chat monitor's
// lines in the order they were shown, one per line. A line goes there when it leaves the
// monitor (the list keeps 1000) and the rest when the chat window closes, so a long day
// loses nothing.

#include <filesystem>
#include <string>
#include <vector>

namespace tocotte {

class Program;

// The name as it may stand in a file name: path separators become their full-width forms,
// control characters (NUL and line breaks among them) become "_", and a long name is cut at
// a character boundary. Ordinary names stay as they are, so their logs continue.
std::string FileNameSafeUserName(const std::string& user_name);

// The log file of the user for today.
std::filesystem::path LogFilePath(const Program& program);

// Appends the lines to today's log. Lines that cannot be written wait for the next append.
void AppendToDayLog(Program& program, std::vector<std::string> lines);

}  // namespace tocotte
