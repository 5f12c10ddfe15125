#pragma once
// Telling the user about a data file that went wrong, once a run for each file: a file that
// could not be saved (a full disk, a folder that became read-only) she says herself, and a
// file that is there but not readable as one (a folder, a FIFO, no permission, far too large)
// gets a "■information:" line in the chat monitor.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_io.h"

namespace tocotte {

class Program;

void ReportSaveFailure(Program& program, std::string_view file_name);

// Adds a line to the chat monitor once a run for each key ("read sch.tcx").
void TellOnce(Program& program, const std::string& key, std::string_view line);

// Keeps a damaged file's bytes beside it as <name>.bak, before anything may write over the
// file; false when they could not be kept (the file must then be left alone).
bool KeepAsBackup(Program& program, std::string_view file_name, std::string_view bytes);
// Moves a file far larger than its format aside whole as <name>.bak; false when it could not.
bool MoveAsideAsBackup(Program& program, std::string_view file_name);

// A data file of the program folder as UTF-8 text; nullopt when it is missing (said nothing)
// or cannot be read (said once). *problem, when given, tells which.
std::optional<std::string> ReadDataText(Program& program, std::string_view file_name,
                                        std::size_t max_bytes, ReadProblem* problem = nullptr);

}  // namespace tocotte
