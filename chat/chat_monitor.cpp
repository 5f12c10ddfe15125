#include "chat/chat_monitor.h"

namespace tocotte {

void MonitorPrint(ChatMonitor& monitor, std::string_view text) {
  monitor.loaded = true;
  monitor.Henzi.emplace_back(text);
}

void MonitorBlankLines(ChatMonitor& monitor, int count) {
  for (int i = 0; i < count; ++i) MonitorPrint(monitor, "");
}

void AddMonitorLine(ChatMonitor& monitor, std::string_view text) {
  MonitorPrint(monitor, text);
  monitor.scroll_to_end = true;
  // One line per append: lines printed without trimming stay until later appends catch up.
  if (monitor.Henzi.size() > kMonitorMaxLines) {
    monitor.Henzi.erase(monitor.Henzi.begin());
    ++monitor.trimmed_lines;
  }
}

}  // namespace tocotte
