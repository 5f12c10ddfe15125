#pragma once
// The day's conversation log, <UserName><MMDD>.txt in the program folder: the chat monitor's
// lines in the order they were shown, one per line, each in the log of the day it was shown.
// A line is written about a second after it is shown, so a kill or a power cut loses no more
// than that; the log is private to the user, as it holds her conversation.

#include <filesystem>
#include <string>
#include <vector>

namespace tocotte {

class Program;

// The name as it may stand in a file name: path separators become their full-width forms,
// control characters (NUL and line breaks among them) become "_", and a long name is cut at
// a character boundary. Ordinary names stay as they are, so their logs continue.
std::string FileNameSafeUserName(const std::string& user_name);

struct LocalDateTime;

// The log file of the user for today, and for the day of a given time.
std::filesystem::path LogFilePath(const Program& program);
std::filesystem::path LogFilePath(const Program& program, const LocalDateTime& day);

// Arms the writing of the chat monitor's lines (when the program is put together).
void InstallDayLog(Program& program);

// Writes every line waiting for the day's log now (the timer's tick, the chat window's
// closing and the end of the program). Lines that cannot be written (a full disk) wait for
// the next line and are said once.
void FlushDayLog(Program& program);

}  // namespace tocotte
