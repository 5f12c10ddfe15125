#include "core/day_log.h"

#include <cstdio>

#include "core/program.h"
#include "core/record_format.h"
#include "core/file_problems.h"

namespace tocotte {
namespace {

// Room for the date and ".txt" within the 255 bytes a file name may have.
constexpr std::size_t kMaxNameBytes = 200;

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
  const LocalDateTime now = program.ports.clock.Now();
  char date[8];
  std::snprintf(date, sizeof date, "%02d%02d", now.month % 100, now.day % 100);
  return program.FilePath(FileNameSafeUserName(program.tocotte.UserName.ToText()) + date + ".txt");
}

void AppendToDayLog(Program& program, std::vector<std::string> lines) {
  std::vector<std::string>& waiting = program.chat_monitor.log_waiting;
  waiting.insert(waiting.end(), std::make_move_iterator(lines.begin()),
                 std::make_move_iterator(lines.end()));
  if (waiting.empty()) return;
  std::string text;
  for (const std::string& line : waiting) {
    text += line;
    text += "\r\n";
  }
  if (AppendTextFile(LogFilePath(program), text)) {
    waiting.clear();
    return;
  }
  ReportSaveFailure(program, LogFilePath(program).filename().string());
}

}  // namespace tocotte
