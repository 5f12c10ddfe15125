// The book's two files. sch.tcx holds the texts in seven blocks, Monday to Sunday, each the
// day's marker line before every text and once more at the end; schtime.tcx holds the times,
// seven lines (Sunday to Saturday) for each entry in turn.
//
// Texts are read by their place in the file, not by counting markers, so a text that looks
// like a marker cannot shift the rest of the week. A file that lacks the book's shape is read
// as far as it goes and kept as <name>.bak before the book may write over it. A file is
// written only when one of its entries changed, so a book that was only looked at stays
// byte for byte as it was.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/chat_monitor.h"
#include "core/cp932.h"
#include "core/file_io.h"
#include "core/file_problems.h"
#include "core/program.h"
#include "core/record_format.h"
#include "secretary/schedule.h"

namespace tocotte {
namespace {

// The weekday of each block of sch.tcx.
constexpr int kTextBlockWeekdays[7] = {2, 3, 4, 5, 6, 7, 1};

void TellDamaged(Program& program, const char* name) {
  const std::string file(name);
  TellOnce(program, "damaged " + file,
           "■information:" + file + " が壊れていたため、読めたところまで読み込みました（元のファイルは " +
               file + ".bak に保存しました）・・・");
}

void TellUnreadable(Program& program, const char* name, ReadProblem problem) {
  const std::string file(name);
  TellOnce(program, "read " + file,
           "■information:" + file + ReadProblemText(problem) +
               "。スケジュールはこのファイルに保存しません・・・");
}

// The bytes of a schedule file; nullopt when there is nothing to read. A file far larger than
// a schedule can be is moved aside whole as <name>.bak.
std::optional<std::string> ReadBookFile(Program& program, const char* name,
                                        SkdlFileState& state) {
  const std::filesystem::path path = program.FilePath(name);
  FileRead read = ReadFileChecked(path, kSmallFileLimit);
  switch (read.problem) {
    case ReadProblem::kNone:
      state.may_write = true;
      if (read.bytes->empty()) return std::nullopt;
      return std::move(read.bytes);
    case ReadProblem::kMissing:
      state.may_write = true;
      return std::nullopt;
    case ReadProblem::kTooLarge: {
      if (!MoveAsideAsBackup(program, name)) break;
      state.may_write = true;
      TellDamaged(program, name);
      return std::nullopt;
    }
    case ReadProblem::kNotAFile:
    case ReadProblem::kUnreadable:
      break;
  }
  state.may_write = false;
  TellUnreadable(program, name, read.problem);
  return std::nullopt;
}

// A file without the book's shape is kept before anything may replace it; when it cannot be
// kept, the book never writes over it.
void KeepDamaged(Program& program, const char* name, SkdlFileState& state,
                 const std::string& bytes) {
  if (!state.backed_up) {
    if (!KeepAsBackup(program, name, bytes)) {
      state.may_write = false;
      TellUnreadable(program, name, ReadProblem::kUnreadable);
      return;
    }
    state.backed_up = true;
  }
  TellDamaged(program, name);
}

// Reads the texts in place; false when the lines stop having the book's shape, with the
// texts read up to there.
bool ParseTexts(const std::vector<std::string>& lines, SkdlWeek<std::string>& texts) {
  std::size_t at = 0;
  for (int weekday : kTextBlockWeekdays) {
    const std::string_view marker = SkdlMarker(weekday);
    for (int entry = 1; entry <= kSkdlEntries; ++entry) {
      if (at + 1 >= lines.size() || lines[at] != marker) return false;
      texts[weekday][entry] = SkdlSafeText(lines[at + 1]);
      at += 2;
    }
    if (at >= lines.size() || lines[at] != marker) return false;
    ++at;
  }
  return at == lines.size();
}

void ReadTexts(Program& program) {
  ScheduleBook& book = program.schedule;
  if (book.text_file.unsaved) return;
  const auto bytes = ReadBookFile(program, kScheduleTextFile, book.text_file);
  if (!bytes) return;
  bool bad_bytes = false;
  const std::vector<std::string> lines = SplitLines(Cp932ToUtf8(*bytes, &bad_bytes));
  SkdlWeek<std::string> texts;
  const bool whole = ParseTexts(lines, texts);
  book.SkdlText = texts;
  if (!whole || bad_bytes) KeepDamaged(program, kScheduleTextFile, book.text_file, *bytes);
}

int TimeLineIndex(int weekday, int entry) { return (entry - 1) * 7 + (weekday - 1); }

void ReadTimes(Program& program) {
  ScheduleBook& book = program.schedule;
  if (book.time_file.unsaved) return;
  const auto bytes = ReadBookFile(program, kScheduleTimeFile, book.time_file);
  if (!bytes) return;
  bool bad_bytes = false;
  const std::vector<std::string> lines = SplitLines(Cp932ToUtf8(*bytes, &bad_bytes));
  for (int entry = 1; entry <= kSkdlEntries; ++entry) {
    for (int weekday = 1; weekday <= 7; ++weekday) {
      const std::size_t at = static_cast<std::size_t>(TimeLineIndex(weekday, entry));
      Value& hour = book.SkdlHour[weekday][entry];
      Value& minute = book.SkdlMin[weekday][entry];
      auto& line_read = book.time_lines_read[weekday][entry];
      if (at >= lines.size()) {
        hour = kSkdlUnsetHour;
        minute = kSkdlUnsetMinute;
        line_read.reset();
        continue;
      }
      // A line that is not an hour and a minute leaves the entry unset; it is kept as it is.
      const std::vector<RecordField> fields = SplitRecordFields(lines[at]);
      hour = fields.size() == 2 ? FieldValue(fields[0]) : Value();
      minute = fields.size() == 2 ? FieldValue(fields[1]) : Value();
      line_read = lines[at];
    }
  }
  if (lines.size() != static_cast<std::size_t>(kSkdlTimeLines) || bad_bytes) {
    KeepDamaged(program, kScheduleTimeFile, book.time_file, *bytes);
  }
}

std::string TextFileText(const ScheduleBook& book) {
  std::vector<std::string> lines;
  lines.reserve(kSkdlTextLines);
  for (int weekday : kTextBlockWeekdays) {
    const std::string marker(SkdlMarker(weekday));
    for (int entry = 1; entry <= kSkdlEntries; ++entry) {
      lines.push_back(marker);
      lines.push_back(SkdlSafeText(book.SkdlText[weekday][entry]));
    }
    lines.push_back(marker);
  }
  return JoinLines(lines);
}

std::string TimeFileText(const ScheduleBook& book) {
  std::vector<std::string> lines;
  lines.reserve(kSkdlTimeLines);
  for (int entry = 1; entry <= kSkdlEntries; ++entry) {
    for (int weekday = 1; weekday <= 7; ++weekday) {
      if (const auto& read = book.time_lines_read[weekday][entry]) {
        lines.push_back(*read);
        continue;
      }
      RecordWriter record;
      record.ValueField(book.SkdlHour[weekday][entry]).ValueField(book.SkdlMin[weekday][entry]);
      lines.push_back(record.Result());
    }
  }
  return JoinLines(lines);
}

void WriteBookFile(Program& program, const char* name, SkdlFileState& state,
                   const std::string& text) {
  if (!state.unsaved) return;
  if (state.may_write && WriteTextFile(program.FilePath(name), text)) {
    state.unsaved = false;
    state.backed_up = false;  // the file is whole again; a later damage gets its own copy
    return;
  }
  ReportSaveFailure(program, name);
}

}  // namespace

void ReadAllSkdlData(Program& program) {
  ReadTexts(program);
  ReadTimes(program);
}

void WriteSkdlFiles(Program& program) {
  ScheduleBook& book = program.schedule;
  WriteBookFile(program, kScheduleTextFile, book.text_file, TextFileText(book));
  WriteBookFile(program, kScheduleTimeFile, book.time_file, TimeFileText(book));
}

void StoreSkdlValues(Program& program, int weekday, int entry, const std::string& hour_text,
                     const std::string& minute_text, const std::string& text) {
  if (weekday < 1 || weekday > 7 || entry < 1 || entry > kSkdlEntries) return;
  ScheduleBook& book = program.schedule;
  std::string safe = SkdlSafeText(text);
  if (book.SkdlText[weekday][entry] != safe) {
    book.SkdlText[weekday][entry] = std::move(safe);
    book.text_file.unsaved = true;
  }
  // A time entered in the window is kept as the texts it showed; a cleared one as 55 and 99.
  Value hour(hour_text), minute(minute_text);
  const std::optional<int> now_set = SkdlMinuteOfDay(hour, minute);
  if (!now_set) {
    hour = kSkdlUnsetHour;
    minute = kSkdlUnsetMinute;
  }
  if (SkdlMinuteOfDay(book.SkdlHour[weekday][entry], book.SkdlMin[weekday][entry]) != now_set) {
    book.SkdlHour[weekday][entry] = hour;
    book.SkdlMin[weekday][entry] = minute;
    book.time_lines_read[weekday][entry].reset();
    book.time_file.unsaved = true;
  }
  WriteSkdlFiles(program);
}

std::array<int, 2> CountSkdlEntries(Program& program) {
  ReadAllSkdlData(program);
  const ScheduleBook& book = program.schedule;
  const int today = program.ports.clock.Now().weekday;
  auto count = [&book](int weekday) {
    int set = 0;
    for (int entry = 1; entry <= kSkdlEntries; ++entry) {
      if (SkdlMinuteOfDay(book.SkdlHour[weekday][entry], book.SkdlMin[weekday][entry])) ++set;
    }
    return set;
  };
  if (today < 1 || today > 7) return {};
  return {count(today), count(today % 7 + 1)};
}

int NextSkdlEntry(Program& program) {
  ReadAllSkdlData(program);
  ScheduleBook& book = program.schedule;
  const LocalDateTime now = program.ports.clock.Now();
  book.NowYoubi = static_cast<Int16>(now.weekday);
  if (now.weekday < 1 || now.weekday > 7) return kSkdlNoEntry;
  const int current = now.hour * 60 + now.minute;
  int next = kSkdlNoEntry;
  int next_at = 0;
  for (int entry = 1; entry <= kSkdlEntries; ++entry) {
    const auto at = SkdlMinuteOfDay(book.SkdlHour[now.weekday][entry], book.SkdlMin[now.weekday][entry]);
    if (!at || *at <= current) continue;
    if (next == kSkdlNoEntry || *at < next_at) {
      next = entry;
      next_at = *at;
    }
  }
  return next;
}

}  // namespace tocotte
