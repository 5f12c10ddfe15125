// Wires the Qt platform to the program and runs the event loop.
#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QStyleHints>
#include <QTimer>
#include <malloc.h>

#include <cstdio>
#include <memory>

#include "program/life_cycle.h"
#include "program/wiring.h"
#include "platform/desktop_shell.h"
#include "platform/http_client_curl.h"
#include "platform/lazy_sound_players.h"
#include "platform/qt_environment.h"
#include "platform/qt_images.h"
#include "platform/qt_ui.h"
#include "platform/read_image.h"
#include "platform/quit_signals.h"
#include "platform/single_instance.h"
#include "platform/splash_window.h"
#include "platform/system_clock.h"
#include "platform/timer_driver.h"
#include "platform/views.h"

int main(int argc, char** argv) {
  // Her frames (about 100 KB each) are read and released with her gestures all day. Given pages
  // of their own, a released frame's memory goes back to the system at once instead of
  // staying with the heap.
  mallopt(M_MMAP_THRESHOLD, 64 * 1024);
  tocotte::TuneQtForThisProgram();
  QApplication app(argc, argv);
  // A steady text cursor: a blinking one would wake the program twice a second all day
  // whenever the chat window has the focus.
  app.styleHints()->setCursorFlashTime(0);
  // One Japanese font for the windows and her lines, so only one font file is mapped.
  app.setFont(QFont(QStringLiteral("IPAPGothic"), 9));
  app.setApplicationName("tocotte");
  // The program ends through its own exit paths, which save first; closing the chat window
  // (the only ordinary window) must not end it.
  app.setQuitOnLastWindowClosed(false);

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
  if (instance.outcome() == tocotte::SingleInstance::Outcome::kAnotherCopy) return 0;

  // The program's own icon, for the tray and the chat window.
  app.setWindowIcon(QIcon(QPixmap::fromImage(tocotte::ReadImage(
      QString::fromStdString(tocotte::FindAsset(folders, "tocotte.png").string())))));

  tocotte::SystemClock clock;
  tocotte::SeededRandom random(clock);
  tocotte::LazySoundPlayers sound([] {
    return tocotte::LoadSoundModule(QCoreApplication::applicationDirPath().toStdString());
  });
  tocotte::DesktopShell shell;
  tocotte::CurlHttpClient http;
  tocotte::QtUi ui;
  tocotte::QtImages images;
  const std::unique_ptr<tocotte::Program> wired =
      tocotte::MakeProgram(tocotte::Ports{clock, random, sound, shell, http, ui, images}, folders);
  tocotte::Program& program = *wired;
  // She runs all the same, and says at start that nothing she learns today can be kept.
  program.folder_not_writable =
      instance.outcome() == tocotte::SingleInstance::Outcome::kFolderNotWritable;
  tocotte::Views views(program, ui, images);
  tocotte::TimerDriver driver(program.timers, clock, [&views] { views.Sync(); });
  views.on_event_handled = [&driver] { driver.Rearm(); };

  tocotte::SplashWindow splash(
      QString::fromStdString(tocotte::FindAsset(folders, "Start.bmp").string()));
  ui.RegisterWindow(tocotte::kSplashWindow, &splash);
  splash.ShowCentred();

  // Logout and shutdown close the character window, the same path as the user closing it.
  tocotte::QuitSignals quit_signals([&views] { views.character_window().close(); });

  // The splash stays up while the main window loads, and goes when she has greeted.
  QTimer::singleShot(20, &app, [&] {
    tocotte::LoadMainWindow(program);
    // Start-up reads and parses every data file; what it no longer needs goes back now.
    malloc_trim(0);
    views.character_window().show();
    views.Sync();
    driver.Rearm();
    splash.close();
  });
  return app.exec();
}
