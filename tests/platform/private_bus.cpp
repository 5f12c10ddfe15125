/*
 * Runs a dbus-daemon of the test's own. It writes a bus configuration into a temporary folder,
 * starts the daemon in the foreground with that file, and takes the address the daemon prints on
 * its standard output. A failure at any step is stored in problem_ instead of thrown, and address_
 * then stays empty. Connect hands out connections under unique names, which are recorded so the
 * destructor can disconnect them before stopping the daemon. SpinUntil and SpinFor pump the Qt
 * event loop so D-Bus messages are delivered while a test waits.
 */
#include "tests/platform/private_bus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace tocotte::testing {
namespace {

// Anyone may own any name and send anything; no service directories.
constexpr char kConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Shared by every bus in the process, so connection names stay unique across buses. It is
// incremented before use, so the first name is "test-bus-1".
int connection_count = 0;

}  // namespace

// %1 in the configuration becomes the temporary folder, so the daemon's socket lives there.
PrivateBus::PrivateBus() {
  const QString config_path = dir_.filePath(QStringLiteral("bus.conf"));
  QFile config(config_path);
  if (!config.open(QIODevice::WriteOnly) ||
      config.write(QString::fromLatin1(kConfig).arg(dir_.path()).toUtf8()) < 0) {
    problem_ = QStringLiteral("cannot write ") + config_path;
    return;
  }
  config.close();
  // The daemon's errors go to the test's stderr, while its standard output stays readable for the
  // address line.
  daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  daemon_.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--config-file=") + config_path, QStringLiteral("--nofork"),
                 QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
  if (!daemon_.waitForStarted(5000)) {
    problem_ = QStringLiteral("dbus-daemon is missing: run tools/install-deps");
    return;
  }
  // Waits up to about 5 s for a whole line. If none came, readLine yields what arrived or nothing,
  // and an empty result is reported as a problem.
  QElapsedTimer waited;
  waited.start();
  while (!daemon_.canReadLine() && waited.elapsed() < 5000) daemon_.waitForReadyRead(100);
  address_ = QString::fromLatin1(daemon_.readLine()).trimmed();
  if (address_.isEmpty()) problem_ = QStringLiteral("dbus-daemon printed no address");
}

// Connections are dropped while the daemon still runs. The daemon then gets SIGTERM, and SIGKILL
// if it has not ended after 3 s.
PrivateBus::~PrivateBus() {
  for (const QString& name : connections_) QDBusConnection::disconnectFromBus(name);
  if (daemon_.state() != QProcess::NotRunning) {
    daemon_.terminate();
    if (!daemon_.waitForFinished(3000)) {
      daemon_.kill();
      daemon_.waitForFinished(3000);
    }
  }
}

QDBusConnection PrivateBus::Connect() {
  const QString name = QStringLiteral("test-bus-%1").arg(++connection_count);
  connections_.push_back(name);
  return QDBusConnection::connectToBus(address_, name);
}

// The caller's handle is replaced with one under an empty name, so it no longer refers to the
// closed connection.
void PrivateBus::Disconnect(QDBusConnection& connection) {
  const QString name = connection.name();
  QDBusConnection::disconnectFromBus(name);
  connection = QDBusConnection(QString());
}

// The condition is tested before any waiting, so a condition that already holds returns true at
// once. Each round delivers events for up to 10 ms and sleeps 1 ms, so the call can run slightly
// past ms before giving up.
bool SpinUntil(const std::function<bool()>& condition, int ms) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
  return true;
}

// Events are delivered for the whole time whatever happens, which lets a test then check that
// nothing arrived.
void SpinFor(int ms) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(1);
  }
}

}  // namespace tocotte::testing
