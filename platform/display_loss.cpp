#include "platform/display_loss.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tocotte {
namespace {

// How Qt's xcb plugin says it is about to end the process. Both wordings start alike.
constexpr char kConnectionBroke[] = "The X11 connection broke";

std::function<std::string()> armed_save;
QtMessageHandler previous_handler = nullptr;
bool atexit_registered = false;

// Runs the save once, whichever of the message or the exit comes first.
void SaveAndSay() {
  if (!armed_save) return;
  // Taken out first, so a warning raised while saving does not come back here.
  const std::function<std::string()> save = std::exchange(armed_save, nullptr);
  const std::string outcome = save();
  std::fprintf(stderr, "tocotte: the connection to the display was lost; %s\n", outcome.c_str());
  std::fflush(stderr);
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (armed_save && message.startsWith(QLatin1String(kConnectionBroke))) {
    SaveAndSay();
    return;  // the line above says it for the user
  }
  if (previous_handler) previous_handler(type, context, message);
}

// A display end that Qt reports in other words still reaches exit().
void OnExit() { SaveAndSay(); }

}  // namespace

DisplayLossGuard::DisplayLossGuard(std::function<std::string()> save) {
  armed_save = std::move(save);
  previous_handler = qInstallMessageHandler(OnMessage);
  if (!atexit_registered) atexit_registered = std::atexit(OnExit) == 0;
}

DisplayLossGuard::~DisplayLossGuard() {
  qInstallMessageHandler(previous_handler);
  armed_save = nullptr;
}

}  // namespace tocotte
