#pragma once
// SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C, a closed terminal) reach the event
// loop as an ordinary event, so the program ends by its normal path and loses nothing. A
// signal that comes while a save runs waits for it: the save finishes whole.

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tocotte {

class QuitSignals : public QObject {
 public:
  // on_quit runs on the user-interface thread, once per signal received.
  explicit QuitSignals(std::function<void()> on_quit);
  ~QuitSignals() override;

 private:
  std::function<void()> on_quit_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tocotte
