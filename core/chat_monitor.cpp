#include "core/chat_monitor.h"

#include "core/program.h"

namespace tocotte {

FormDescription ChatMonitorForm() {
  constexpr int width = kChatDesignWidthTwips;
  constexpr int input = kChatInputHeightTwips;
  return {
      .name = kChatWindow,
      .caption = "Zunbera",
      .border = BorderStyle::kSizable,
      .width_twips = width,
      .height_twips = kChatDesignHeightTwips,
      .controls =
          {
              {.kind = ControlKind::kTextBox,
               .name = "TextInput",
               .rect = {0, 0, width, input},
               .tool_tip = "文字を入力し　リターンキーを押します"},
              {.kind = ControlKind::kListBox,
               .name = "Henzi",
               .rect = {0, input, width, kChatDesignHeightTwips - input},
               .fore_color = 0xFFFFFF,
               .back_color = 0x0000FF,
               .wrap_rows = true},
          },
  };
}

void MonitorPrint(ChatMonitor& monitor, std::string_view text) {
  monitor.loaded = true;
  monitor.HenziList().AddRow(std::string(text));
  monitor.log_waiting.push_back(
      {monitor.clock ? monitor.clock->Now() : LocalDateTime{}, std::string(text)});
  // Already armed by an earlier line: it keeps its time, so a line waits a second at most.
  monitor.log_writer.Enable();
}

void MonitorBlankLines(ChatMonitor& monitor, int count) {
  for (int i = 0; i < count; ++i) MonitorPrint(monitor, "");
}

void AddMonitorLine(Program& program, std::string_view text) {
  MonitorPrint(program.chat_monitor, text);
  ControlState& list = program.chat_monitor.HenziList();
  list.ScrollToEnd();
  // One line per append: lines printed without trimming stay until later appends catch up.
  // The line that leaves is in the day's log already, or on its way there.
  if (list.rows().size() > kMonitorMaxLines) list.RemoveRow(0);
}

void ShowChatWindow(Program& program) {
  ChatMonitor& chat = program.chat_monitor;
  if (!program.ports.ui.IsWindowVisible(kChatWindow)) {
    chat.loaded = true;
    chat.TextInput().clear();
    chat.file.ChatOpenFlag = 1;
  }
  program.ports.ui.SetWindowVisible(kChatWindow, true);
}

}  // namespace tocotte
