#pragma once
// A small data file that the program reads whole and rewrites whole after each change (the
// launcher's, the applications', the pictures' and the songs' lists). A missing file is an
// empty list. A file that is there but cannot be read is never written over. A damaged file
// gives what can be read of it, and its bytes are kept as <name>.bak before anything may
// replace them. Each problem is told once a run in the chat monitor.

#include <optional>
#include <string>
#include <string_view>

namespace tocotte {

class Program;

enum class ListFileState {
  kNotRead,     // not looked at yet this run: must not be written
  kMissing,     // nothing there yet: an empty list, and free to write
  kRead,        // read whole
  kDamaged,     // read as far as it made sense; the bytes are kept as <name>.bak
  kUnreadable,  // there but not readable (a folder, no permission): never written over
};

struct ListFileRead {
  ListFileState state = ListFileState::kNotRead;
  std::string text;   // UTF-8; empty unless read or damaged
  std::string bytes;  // the file as it was, for the backup
};

// Reads the file. Bytes that are not CP932 make it damaged at once; a file far larger than
// any list is moved aside whole as <name>.bak and reads as empty.
ListFileRead ReadListFile(Program& program, std::string_view name);

// The reader found the text's shape broken: keeps the bytes as <name>.bak and tells what it
// read. When the backup cannot be made, the file becomes unreadable (never written over).
void MarkListFileDamaged(Program& program, std::string_view name, ListFileRead& read);

// Writes the list's text (UTF-8, CR LF) as CP932, atomically. Refused for a file not read yet,
// and for one unreadable (told once); a failed write is reported in her own line. True when
// written.
bool WriteListFile(Program& program, std::string_view name, ListFileState state,
                   std::string_view text);

}  // namespace tocotte
