// Wires the Qt platform to the program and runs the event loop.
#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>

#include "core/program.h"
#include "platform/desktop_shell.h"
#include "platform/http_client_curl.h"
#include "platform/qt_images.h"
#include "platform/qt_ui.h"
#include "platform/quit_signals.h"
#include "platform/single_instance.h"
#include "platform/sound_players_qt.h"
#include "platform/system_clock.h"
#include "platform/timer_driver.h"

namespace {

// The character window's size in twips, at 15 twips per pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int kCharacterWidthTwips = 2900;
constexpr int kCharacterHeightTwips = 3065;

class CharacterWindow : public QWidget {
 public:
  explicit CharacterWindow(const tocotte::Program& program)
      : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool), program_(program) {
    setObjectName("Tocotte");
    setWindowTitle("Tocotte");
    setFixedSize(kCharacterWidthTwips / kTwipsPerPixel, kCharacterHeightTwips / kTwipsPerPixel);
  }

 protected:
  // A tool window does not end the program when it closes; the character window does.
  void closeEvent(QCloseEvent*) override { QCoreApplication::quit(); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(250, 244, 236));
    painter.setPen(QColor(120, 90, 70));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawText(QRect(8, 63, 140, 105), Qt::TextWordWrap,
                     QString::fromStdString(program_.tocotte.Message));
  }

 private:
  const tocotte::Program& program_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("tocotte");

  const tocotte::FolderLayout folders = tocotte::ResolveFolders(
      QCoreApplication::applicationDirPath().toStdString(),
      qEnvironmentVariable("XDG_DATA_HOME").toStdString(), qEnvironmentVariable("HOME").toStdString());
  std::string error;
  if (!tocotte::SeedProgramFolder(folders, &error)) {
    std::fprintf(stderr, "tocotte: %s\n", error.c_str());
    return 1;
  }

  // A second copy ends at once and silently.
  tocotte::SingleInstance instance(QString::fromStdString(folders.program_folder.string()));
  if (!instance.IsFirst()) return 0;

  tocotte::SystemClock clock;
  tocotte::SeededRandom random(clock);
  tocotte::QtSoundPlayers sound;
  tocotte::DesktopShell shell;
  tocotte::CurlHttpClient http;
  tocotte::QtUi ui;
  tocotte::QtImages images;
  tocotte::Program program(tocotte::Ports{clock, random, sound, shell, http, ui, images}, folders);
  ui.SetEvents(&program);

  CharacterWindow window(program);
  ui.RegisterWindow("Tocotte", &window);
  tocotte::TimerDriver driver(program.timers, clock, [&window] { window.update(); });

  // Logout and shutdown close the character window, the same path as the user closing it.
  tocotte::QuitSignals quit_signals([&window] { window.close(); });

  window.show();
  return app.exec();
}
