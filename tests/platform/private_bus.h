#pragma once
// A message bus of the test's own: a dbus-daemon on a socket in a temporary folder, with no
// services to start on demand, so nothing on the machine's session answers on it. Each
// program under test and each fake service gets a connection of its own.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <vector>

namespace tocotte::testing {

class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Empty when the daemon did not start; problem() then says why.
  const QString& address() const { return address_; }
  const QString& problem() const { return problem_; }

  // A new connection to the bus, under a name unique in this process; closed when the bus
  // goes or when Disconnect is called.
  QDBusConnection Connect();
  void Disconnect(QDBusConnection& connection);

 private:
  QTemporaryDir dir_;
  QProcess daemon_;
  QString address_;
  QString problem_;
  std::vector<QString> connections_;
};

// Runs the event loop until the condition holds or ms have passed; whether it holds.
bool SpinUntil(const std::function<bool()>& condition, int ms = 1000);
// Runs the event loop for ms, for checks that something does not happen.
void SpinFor(int ms);

}  // namespace tocotte::testing
