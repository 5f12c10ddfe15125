// Her tray icon alone, on whatever display and bus it is given, for the tray tests: shows the
// icon the way she does when she goes into the tray, says so on standard output, and runs
// until it is ended. With a bus address as its argument, a watcher on that bus is reached too.
#include <QApplication>
#include <QtDBus/QDBusConnection>
#include <cstdio>

#include "platform/qt_ui.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tocotte::QtUi ui;
  if (argc > 1) {
    ui.SetTrayBus(QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]),
                                                QStringLiteral("tray-probe")));
  }
  ui.ShowTrayIcon("probe");
  std::printf("shown\n");
  std::fflush(stdout);
  return app.exec();
}
