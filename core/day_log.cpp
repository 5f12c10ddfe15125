#include "core/day_log.h"

#include <cstdio>

#include "core/program.h"
#include "core/record_format.h"
#include "core/file_problems.h"

namespace tocotte {
namespace {

// Room for the date and ".txt" within the 255 bytes a file name may have.
constexpr std::size_t kMaxNameBytes = 200;
// How long a shown line waits before it is written: lines said together go in one append.
constexpr Millis kDayLogDelayMs = 1000;

bool SameDay(const LocalDateTime& a, const LocalDateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string FileNameSafeUserName(const std::string& user_name) {
  std::string name;
  for (std::size_t i = 0; i < user_name.size();) {
    const auto lead = static_cast<unsigned char>(user_name[i]);
    const std::size_t length = std::min(Utf8Length(lead), user_name.size() - i);
    std::string piece = user_name.substr(i, length);
    i += length;
    if (piece == "/") piece = "／";
    if (piece == "\\") piece = "＼";
    if (lead < 0x20 || lead == 0x7F) piece = "_";
    if (name.size() + piece.size() > kMaxNameBytes) break;
    name += piece;
  }
  return name;
}

std::filesystem::path LogFilePath(const Program& program) {
  return LogFilePath(program, program.ports.clock.Now());
}

std::filesystem::path LogFilePath(const Program& program, const LocalDateTime& day) {
  char date[8];
  std::snprintf(date, sizeof date, "%02d%02d", day.month % 100, day.day % 100);
  return program.FilePath(FileNameSafeUserName(program.tocotte.UserName.ToText()) + date + ".txt");
}

void InstallDayLog(Program& program) {
  ChatMonitor& monitor = program.chat_monitor;
  monitor.clock = &program.ports.clock;
  monitor.log_writer = program.timers.Add("DayLogWriter", kDayLogDelayMs, [&program] {
    FlushDayLog(program);
  });
}

void FlushDayLog(Program& program) {
  ChatMonitor& monitor = program.chat_monitor;
  monitor.log_writer.Disable();
  std::vector<DayLogLine>& waiting = monitor.log_waiting;
  std::size_t written = 0;
  // One append for each run of lines of the same day, in the order shown; what follows a
  // failed append waits behind it, so the order stays.
  while (written < waiting.size()) {
    const LocalDateTime day = waiting[written].said;  // a copy: a failure report adds a line
    std::string text;
    std::size_t end = written;
    for (; end < waiting.size() && SameDay(waiting[end].said, day); ++end) {
      text += waiting[end].text;
      text += "\r\n";
    }
    const std::filesystem::path path = LogFilePath(program, day);
    if (!AppendTextFile(path, text, nullptr, NewFileAccess::kPrivate)) {
      ReportSaveFailure(program, path.filename().string());
      break;
    }
    written = end;
  }
  waiting.erase(waiting.begin(), waiting.begin() + static_cast<std::ptrdiff_t>(written));
}

}  // namespace tocotte
