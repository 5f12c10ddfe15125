/*
 * Formats each chat turn into timestamped monitor lines and counts one experience point for every
 * logged line of the user or her. Long texts go through AppendWrapped, which adds one or two lines
 * with AddMonitorLine. LogTurn logs the user's pending words before her Message.
 */
#include "core/chat_log.h"

#include <cstdio>

#include "core/program.h"
#include "core/utf8_text.h"

namespace tocotte {
namespace {

constexpr std::size_t kWrapChars = 40;
constexpr std::string_view kHerName = "ぺみる";

// Appends prefix + text, splitting the text once after its 40th character.
void AppendWrapped(Program& program, const std::string& prefix, std::string_view text,
                   const std::string& indent) {
  if (CharCount(text) <= kWrapChars) {
    AddMonitorLine(program, prefix + std::string(text));
    return;
  }
  // Only one split is made: a text of 100 characters leaves 60 on the indented second line.
  const std::size_t split = ByteOffsetOfChar(text, kWrapChars);
  AddMonitorLine(program, prefix + std::string(text.substr(0, split)));
  AddMonitorLine(program, indent + std::string(text.substr(split)));
}

std::string Now(const Program& program) { return LongTimeText(program.ports.clock.Now()); }

std::string UserName(const Program& program) { return program.tocotte.UserName.ToText(); }

void GainExperience(Program& program) { Add32(program.main.SouKeikenti, 1); }

}  // namespace

std::string LongTimeText(const LocalDateTime& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", time.hour, time.minute, time.second);
  return text;
}

void LogTypedLine(Program& program) {
  if (program.chat_monitor.ChatTypingFlag != 1) return;
  const std::string name = UserName(program);
  // The indent is half-width spaces, two per name character plus six: a three-character name gives
  // 12.
  AppendWrapped(program, Now(program) + "　＜" + name + "＞", program.chat_monitor.TextInput(),
                std::string(2 * CharCount(name) + 6, ' '));
}

void LogUserLine(Program& program) {
  const std::string name = UserName(program);
  // The moved-from string is cleared on the next line so the next turn starts from empty words.
  const std::string text = std::move(program.chat_monitor.PendingUtterance);
  program.chat_monitor.PendingUtterance.clear();
  AppendWrapped(program, Now(program) + "  ＜" + name + "＞", text,
                std::string(2 * CharCount(name) + 9, ' '));
  GainExperience(program);
}

void LogPemiruLine(Program& program) {
  if (program.tocotte.Message.empty()) return;
  std::string indent;
  for (int i = 0; i < 7; ++i) indent += "　";
  AppendWrapped(program, Now(program) + "  ＜" + std::string(kHerName) + "＞",
                program.tocotte.Message, indent);
  GainExperience(program);
}

void LogTurn(Program& program) {
  program.talk.DousaFrag = 0;
  LogUserLine(program);
  // Copies Message into Messageft so the two hold the same text before her line is logged.
  program.tocotte.Messageft = program.tocotte.Message;
  LogPemiruLine(program);
}

void ShowLine(Program& program, std::string text) {
  // 8 seconds before the message area is cleared, and 9 two-second periods of conversation mode.
  program.tocotte.KaiwaCount = 8;
  program.tocotte.KaiwaOffCount = 9;
  SetMessageText(program.tocotte, std::move(text));
}

void SayAndLog(Program& program, std::string text) {
  ShowLine(program, std::move(text));
  LogPemiruLine(program);
}

}  // namespace tocotte
