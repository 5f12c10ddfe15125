#pragma once
// The chat window ChatMonitor: its input box TextInput, the list Henzi (the program's one
// on-screen log of what she says, what the user types and the program's status lines) and the
// window's memory of its geometry between runs (chat.tcx). Every subsystem writes to the list
// through the operations below, and every line it shows goes to the day's log.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/form.h"
#include "core/int16.h"
#include "core/ports/clock.h"
#include "core/timer_board.h"

namespace tocotte {

class Program;

inline constexpr std::size_t kMonitorMaxLines = 1000;
inline constexpr int kChatDesignWidthTwips = 7575;
inline constexpr int kChatDesignHeightTwips = 3660;
inline constexpr int kChatInputHeightTwips = 270;

// A line of the list on its way to the day's log, with the time it was shown: it belongs to
// the log of that day, also when it is written after midnight.
struct DayLogLine {
  LocalDateTime said;
  std::string text;
};

// chat.tcx: the window's state, position and size in twips, and whether it was open.
struct ChatFile {
  Int16 state = -1;  // 0 normal, 1 minimised, 2 maximised; -1 = nothing saved
  Int32 top = 0, left = 0, height = 0, width = 0;
  Int16 ChatOpenFlag = 0;
  // chat.tcx was there but could not be read (a FIFO, a folder, no permission, a device):
  // it is left as it is.
  bool keep_as_it_is = false;
};

FormDescription ChatMonitorForm();

struct ChatMonitor {
  Form form{ChatMonitorForm()};

  std::string& TextInput() { return form.Control("TextInput").text; }
  const std::string& TextInput() const { return form.Control("TextInput").text; }
  ControlState& HenziList() { return form.Control("Henzi"); }
  const std::vector<std::string>& Henzi() const { return form.Control("Henzi").rows(); }

  // The window exists (loaded) while it is shown, or hidden but holding lines.
  bool loaded = false;

  std::string PendingUtterance;  // the user's words that the next LogTurn logs
  Int16 ChatTypingFlag = 0;      // 1 while the user is typing in the chat window

  // Every line added to the list reaches the day's log about a second later, so a kill or a
  // power cut costs at most that second: the lines not written yet (also those a full disk
  // kept back), in the order shown.
  std::vector<DayLogLine> log_waiting;
  // Set when the program is put together: the clock that dates each line, and the timer that
  // writes the waiting lines (each line shown arms it).
  const Clock* clock = nullptr;
  Timer log_writer;

  ChatFile file;
  Int32 normal_height = 0, normal_width = 0;  // twips, remembered in the normal state
};

// Appends a line without trimming (start-up writes its banner and status lines with it).
// Every appended line is also on its way to the day's log.
void MonitorPrint(ChatMonitor& monitor, std::string_view text);
void MonitorBlankLines(ChatMonitor& monitor, int count);
// Appends a line, scrolls to it and keeps the list at 1000 lines.
void AddMonitorLine(Program& program, std::string_view text);

// Shows the chat window, loading it first when it is not loaded (an empty input box).
void ShowChatWindow(Program& program);

}  // namespace tocotte
