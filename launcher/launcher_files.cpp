/*
 * Turns the launcher entries into the text of Launcher.tcx and LcName.tcx and back again.
 * ReadLauncherFiles fills a fresh LaunchEntries from both files and stores in program.launcher a
 * formatted snapshot and the state of each file. WriteLauncherFiles and WriteLaunchTitles format
 * the current entries, write only when that text differs from the snapshot or the file was never
 * read, and refresh the snapshot after a successful write. StorableTitle and StorableLaunchText
 * keep text within what the two formats and CP932 can hold.
 */
#include "launcher/launcher_files.h"

#include "core/cp932.h"
#include "core/list_file.h"
#include "core/program.h"
#include "core/record_format.h"

namespace tocotte {
namespace {

constexpr char kLauncherFile[] = "Launcher.tcx";
constexpr char kTitlesFile[] = "LcName.tcx";

// The search resumes just past the inserted text, so a replacement is never searched again: "\r\n"
// turned into " " continues after that space.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

// Slots run 1 to kLaunchSlots, one record each holding kind, folder, target and auto-start. Left,
// top and start page follow with one Value record each, then the reserved number, which makes
// kLaunchSlots + 4 records in all.
std::string FormatLauncherFile(const LaunchEntries& e) {
  RecordWriter writer;
  for (int k = 1; k <= kLaunchSlots; ++k) {
    writer.Number(e.LaunchKind[k]).Text(e.LaunchDir[k]).Text(e.LaunchTarget[k]);
    writer.Number(e.LaunchAuto[k]).EndRecord();
  }
  writer.ValueField(e.LaunchLeft).EndRecord();
  writer.ValueField(e.LaunchTop).EndRecord();
  writer.ValueField(e.LaunchStartPage).EndRecord();
  writer.Number(e.LaunchReserved).EndRecord();
  return writer.Result();
}

std::string FormatLaunchTitles(const LaunchEntries& e) {
  std::vector<std::string> lines;
  for (int k = 1; k <= kLaunchSlots; ++k) lines.push_back(StorableTitle(e.LaunchTitle[k]));
  return JoinLines(lines);
}

// Line by line: a place or start page never set is written as an empty line, which the
// record reader would pass over, handing the next line's number to it.
bool ParseLauncherFile(std::string_view text, LaunchEntries& e) {
  const std::vector<std::string> lines = SplitLines(text);
  // Counts the records FormatLauncherFile writes, so the reserved number sits on line index kLines
  // - 1.
  constexpr std::size_t kLines = kLaunchSlots + 4;
  for (int k = 1; k <= kLaunchSlots; ++k) {
    // A slot is copied into e only after its whole line reads cleanly, so a damaged line leaves
    // that slot and every later one as e held them.
    if (static_cast<std::size_t>(k) > lines.size()) return false;
    RecordReader reader(lines[k - 1]);
    const Int16 kind = reader.Number16();
    std::string dir = reader.Text();
    std::string target = reader.Text();
    const Int16 autostart = reader.Number16();
    if (reader.Failed() || reader.Remaining() != 0) return false;
    e.LaunchKind[k] = kind;
    e.LaunchDir[k] = std::move(dir);
    e.LaunchTarget[k] = std::move(target);
    e.LaunchAuto[k] = autostart;
  }
  Value* const values[] = {&e.LaunchLeft, &e.LaunchTop, &e.LaunchStartPage};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // With kLaunchSlots at 50, line indexes 50, 51 and 52 hold left, top and start page, and the
    // reserved number sits at 53.
    if (kLaunchSlots + i >= lines.size()) return false;
    RecordReader reader(lines[kLaunchSlots + i]);
    Value value = reader.FieldCount() == 0 ? Value() : reader.ValueField();
    if (reader.Failed() || reader.Remaining() != 0) return false;
    *values[i] = std::move(value);
  }
  if (kLines - 1 >= lines.size()) return false;
  RecordReader reader(lines[kLines - 1]);
  const Int16 reserved = reader.Number16();
  if (reader.Failed() || reader.Remaining() != 0) return false;
  e.LaunchReserved = reserved;
  // Every record has already been stored when extra lines follow, yet the result is false, so a
  // longer file still counts as damaged.
  return lines.size() == kLines;
}

// One title a line: an empty slot's title is an empty line, which must not hand the next
// title to it, and a comma in an old file's title stays in that title. A title another
// program wrote in quotes loses them.
void ParseLaunchTitles(std::string_view text, LaunchEntries& e) {
  const std::vector<std::string> lines = SplitLines(text);
  for (int k = 1; k <= kLaunchSlots; ++k) {
    // Lines missing at the end leave those slots with empty titles.
    std::string title = static_cast<std::size_t>(k) <= lines.size() ? lines[k - 1] : "";
    if (title.size() >= 2 && title.front() == '"' && title.back() == '"') {
      title = title.substr(1, title.size() - 2);
    }
    e.LaunchTitle[k] = std::move(title);
  }
}

void ReadLauncherFiles(Program& program) {
  LauncherState& launcher = program.launcher;
  LaunchEntries entries;

  ListFileRead slots = ReadListFile(program, kLauncherFile);
  // A file in any other state leaves the default entries. Titles are parsed whatever their file's
  // state.
  if ((slots.state == ListFileState::kRead || slots.state == ListFileState::kDamaged) &&
      !ParseLauncherFile(slots.text, entries)) {
    MarkListFileDamaged(program, kLauncherFile, slots);
  }
  ListFileRead titles = ReadListFile(program, kTitlesFile);
  ParseLaunchTitles(titles.text, entries);

  launcher.entries = std::move(entries);
  launcher.launcher_file = slots.state;
  launcher.titles_file = titles.state;
  // The snapshots are formatted from the parsed entries, not taken from the raw text. A file that
  // differs only in form, such as a quoted title, is therefore not rewritten until an entry
  // changes.
  launcher.launcher_as_read = FormatLauncherFile(launcher.entries);
  launcher.titles_as_read = FormatLaunchTitles(launcher.entries);
}

bool WriteLauncherFiles(Program& program) {
  LauncherState& launcher = program.launcher;
  const std::string text = FormatLauncherFile(launcher.entries);
  // A file never read is written even when the text matches, so it comes into being.
  if (text == launcher.launcher_as_read && launcher.launcher_file != ListFileState::kNotRead) return true;
  if (!WriteListFile(program, kLauncherFile, launcher.launcher_file, text)) return false;
  launcher.launcher_as_read = text;
  launcher.launcher_file = ListFileState::kRead;
  return true;
}

bool WriteLaunchTitles(Program& program) {
  LauncherState& launcher = program.launcher;
  for (int k = 1; k <= kLaunchSlots; ++k) {
    // The titles are made storable in place first, so the entries keep the same text the file gets
    // and the next comparison sees no change.
    launcher.entries.LaunchTitle[k] = StorableTitle(launcher.entries.LaunchTitle[k]);
  }
  const std::string text = FormatLaunchTitles(launcher.entries);
  if (text == launcher.titles_as_read && launcher.titles_file != ListFileState::kNotRead) return true;
  if (!WriteListFile(program, kTitlesFile, launcher.titles_file, text)) return false;
  launcher.titles_as_read = text;
  launcher.titles_file = ListFileState::kRead;
  return true;
}

std::string StorableTitle(std::string_view title) {
  std::string text(title);
  ReplaceAll(text, ",", "，");
  ReplaceAll(text, "\"", "＂");
  // "\r\n" is replaced before a lone "\r" or "\n", so "a\r\nb" becomes "a b" rather than "a  b".
  ReplaceAll(text, "\r\n", " ");
  ReplaceAll(text, "\r", " ");
  ReplaceAll(text, "\n", " ");
  return text;
}

bool StorableLaunchText(std::string_view text) {
  // The media choosers refuse a path that fails here.
  return text.find_first_of("\"\r\n") == std::string_view::npos && Cp932CanHold(text);
}

std::filesystem::path LaunchIconPath(const Program& program, int slot) {
  // Slot 3 gives "Launch3.bmp".
  return program.FilePath("Launch" + std::to_string(slot) + ".bmp");
}

}  // namespace tocotte
