#include "chat/chat_monitor.h"

namespace tocotte {

void MonitorPrint(ChatMonitor& monitor, std::string_view text) {
  monitor.Henzi.emplace_back(text);
}

void MonitorBlankLines(ChatMonitor& monitor, int count) {
  for (int i = 0; i < count; ++i) MonitorPrint(monitor, "");
}

}  // namespace tocotte
