#pragma once
// The two settings files: User07.tcx (30 fields: the user, the window, the message font, the
// answers to the weekday topics, the time signal, experience and start count) and Koe07.tcx
// (the 24 registered voices and one field kept as it is). One comma-separated record each.
//
// A missing or damaged file never stops the program: whatever could not be read takes the
// value of the shipped default file, a damaged file is kept as <name>.bak before anything
// rewrites it, and the caller tells the user.

#include <string>

namespace tocotte {

class Program;

enum class SettingsFileStatus {
  kRead,        // every field read
  kMissing,     // no file: all defaults
  kDamaged,     // wrong field count, bytes that are not CP932, a field of the wrong kind, or
                // larger than a settings file can be; kept as <name>.bak
  kUnreadable,  // there, but it cannot be read (permissions): defaults, and never overwritten
  kNotAFile,    // a folder, a FIFO or a device of that name: defaults, and never overwritten
};

// A settings file is written only after it was read (or found missing, or damaged and kept
// as .bak): nothing is saved over a file that was never read, at any moment of start-up.
SettingsFileStatus ReadUserData(Program& program);
bool WriteUserData(Program& program);
SettingsFileStatus ReadKoeData(Program& program);
bool WriteKoeData(Program& program);

// The "■information:" line that tells the user what happened to a file that could not be
// read as it was; "" for kRead.
std::string SettingsFileNotice(const std::string& file_name, SettingsFileStatus status);

}  // namespace tocotte
