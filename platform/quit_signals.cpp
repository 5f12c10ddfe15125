#include "platform/quit_signals.h"

#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace tocotte {

namespace {

// Logout and shutdown (TERM), Ctrl+C (INT), a closed terminal or a session leader that ended
// (HUP).
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The self-pipe: a signal handler may only write a byte; the event loop reads it.
int quit_pipe[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  [[maybe_unused]] auto written = ::write(quit_pipe[1], &byte, 1);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> on_quit) : on_quit_(std::move(on_quit)) {
  if (quit_pipe[0] < 0 && ::pipe2(quit_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(quit_pipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char buffer[16];
    while (::read(quit_pipe[0], buffer, sizeof buffer) > 0) {
    }
    if (on_quit_) on_quit_();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal_number : kQuitSignals) sigaction(signal_number, &action, nullptr);
}

QuitSignals::~QuitSignals() {
  for (const int signal_number : kQuitSignals) signal(signal_number, SIG_DFL);
}

}  // namespace tocotte
