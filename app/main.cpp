// Wires the Qt platform to the program and runs the event loop.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QSessionManager>
#include <QStyleHints>
#include <QTimer>
#include <malloc.h>

#include <cstdio>
#include <memory>

#include "character/toolbar.h"
#include "core/chat_monitor.h"
#include "program/life_cycle.h"
#include "program/wiring.h"
#include "platform/command_line.h"
#include "platform/desktop_shell.h"
#include "platform/display_choice.h"
#include "platform/display_loss.h"
#include "platform/http_client_curl.h"
#include "platform/japanese_dialogs.h"
#include "platform/library_notices.h"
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
#include "core/program_version.h"
#include "platform/views.h"

namespace {

// The applications menu and the desktop's window matching know her by this name.
constexpr char kDesktopId[] = "org.tocotte.Tocotte";

tocotte::FolderLayout FindFolders(const tocotte::CommandLine& command_line) {
  tocotte::FolderLayout folders = tocotte::ResolveFolders(
      QCoreApplication::applicationDirPath().toStdString(),
      qEnvironmentVariable("XDG_DATA_HOME").toStdString(), qEnvironmentVariable("HOME").toStdString());
  if (!command_line.data_dir.isEmpty()) {
    folders.program_folder = command_line.data_dir.toStdString();
    folders.portable = false;
    folders.chosen = true;
  }
  // A relative XDG_CONFIG_HOME is invalid and ignored, as for the data folder.
  QString config_home = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (config_home.isEmpty() || QDir::isRelativePath(config_home)) {
    const QString home = qEnvironmentVariable("HOME");
    if (!home.isEmpty()) config_home = QDir(home).filePath(QStringLiteral(".config"));
  }
  if (!config_home.isEmpty() && QDir::isAbsolutePath(config_home)) {
    folders.autostart_file =
        QDir(config_home).filePath(QStringLiteral("autostart/tocotte.desktop")).toStdString();
  }
  folders.executable = QCoreApplication::applicationFilePath().toStdString();
  return folders;
}

// Said once, where the user looks: a message box on a real screen, and the terminal.
void TellMissingData(const tocotte::FolderLayout& folders) {
  const QString where = QString::fromStdString(folders.data_folder.string());
  std::fprintf(stderr,
               "tocotte: her data (defaults/ and assets/) was not found in %s; reinstall the "
               "program or copy its data folder there.\n",
               where.toLocal8Bit().constData());
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;
  QMessageBox::critical(
      nullptr, QStringLiteral("とこっと・ぺみるちゃん"),
      QStringLiteral("とこっと・ぺみるちゃんのデータが見つからないため、起動できません。\n\n"
                     "探した場所: %1\n\n"
                     "インストールし直すか、データのフォルダ（defaults と assets）をこの場所に"
                     "置いてください。")
          .arg(where));
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const tocotte::CommandLine command_line = tocotte::ParseCommandLine(arguments);
  switch (command_line.action) {
    case tocotte::CommandLine::Action::kHelp:
    case tocotte::CommandLine::Action::kVersion:
      std::fputs(command_line.text.toLocal8Bit().constData(), stdout);
      return 0;
    case tocotte::CommandLine::Action::kError:
      std::fputs(command_line.text.toLocal8Bit().constData(), stderr);
      return tocotte::kExitBadOption;
    case tocotte::CommandLine::Action::kRun:
      break;
  }
  const bool platform_named = tocotte::NamesPlatform(arguments);
  tocotte::UsePlatform(
      tocotte::PlatformToUse(tocotte::DisplayEnvironment::FromProcess(platform_named)));
  const QString no_display =
      tocotte::NoDisplayMessage(tocotte::DisplayEnvironment::FromProcess(platform_named));
  if (!no_display.isEmpty()) {
    std::fputs(no_display.toLocal8Bit().constData(), stderr);
    return 1;
  }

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
  app.setApplicationVersion(QString::fromLatin1(tocotte::kProgramVersion));
  app.setDesktopFileName(QString::fromLatin1(kDesktopId));
  tocotte::LoadQtJapanese();
  // The program ends through its own exit paths, which save first; closing the chat window
  // (the only ordinary window) must not end it.
  app.setQuitOnLastWindowClosed(false);

  const tocotte::FolderLayout folders = FindFolders(command_line);
  if (!tocotte::ShippedDataPresent(folders)) {
    TellMissingData(folders);
    return 1;
  }
  std::string error;
  if (!tocotte::SeedProgramFolder(folders, &error)) {
    std::fprintf(stderr, "tocotte: %s\n", error.c_str());
    return 1;
  }

  // A second copy brings the running one's windows forward and ends.
  tocotte::SingleInstance instance(QString::fromStdString(folders.program_folder.string()));
  if (instance.outcome() == tocotte::SingleInstance::Outcome::kAnotherCopy) {
    if (instance.AskRunningCopyToShow()) return 0;
    std::fprintf(stderr, "tocotte: she already runs on %s but does not answer\n",
                 folders.program_folder.c_str());
    return 1;
  }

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
  // A library a feature needs that this system does not have is said once, in the chat monitor.
  tocotte::LibraryNotices library_notices([&program, &views](const std::string& text) {
    tocotte::AddMonitorLine(program, "■information:" + text);
    views.Sync();
  });

  tocotte::SplashWindow splash(
      QString::fromStdString(tocotte::FindAsset(folders, "Start.bmp").string()));
  ui.RegisterWindow(tocotte::kSplashWindow, &splash);
  splash.ShowCentred();

  // Every way out from outside comes to the program's one ending, which saves and leaves the
  // event loop: signals, a logout through the session manager, a display that went away.
  const auto end_run = [&program] { tocotte::UnloadMainWindow(program); };
  tocotte::QuitSignals quit_signals(end_run);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [&end_run](QSessionManager&) { end_run(); });
  QObject::connect(&app, &QGuiApplication::saveStateRequest, &app,
                   [&end_run](QSessionManager&) { end_run(); });
  tocotte::DisplayLossGuard display_loss([&program] {
    tocotte::UnloadMainWindow(program);
    const std::string unsaved = tocotte::UnsavedAtEndText(program);
    return unsaved.empty() ? std::string("her files were saved.") : unsaved + ".";
  });

  // The splash stays up while the main window loads, and goes when she has greeted.
  QTimer::singleShot(20, &app, [&] {
    if (program.ending) return;  // an end asked for before she loaded
    tocotte::LoadMainWindow(program);
    // Start-up reads and parses every data file; what it no longer needs goes back now.
    malloc_trim(0);
    views.character_window().show();
    views.Sync();
    driver.Rearm();
    splash.close();
    if (instance.outcome() == tocotte::SingleInstance::Outcome::kFirst) {
      instance.ListenForLaterCopies([&] {
        if (program.ending) return;
        tocotte::OnStartedAgain(program);
        views.Sync();
        driver.Rearm();
      });
    }
  });
  const int code = app.exec();
  if (const std::string unsaved = tocotte::UnsavedAtEndText(program); !unsaved.empty()) {
    std::fprintf(stderr, "tocotte: %s.\n", unsaved.c_str());
  }
  return code;
}
