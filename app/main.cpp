// Wires the Qt platform to the program and runs the event loop.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QSessionManager>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "character/toolbar.h"
#include "core/chat_monitor.h"
#include "core/file_io.h"
#include "program/life_cycle.h"
#include "program/wiring.h"
#include "secretary/call_notices.h"
#include "platform/command_line.h"
#include "platform/desktop_notifications.h"
#include "platform/desktop_shell.h"
#include "platform/display_choice.h"
#include "platform/display_loss.h"
#include "platform/fullscreen_watch.h"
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

// The variable's bytes as the system holds them: a folder name need not be valid UTF-8.
std::string Environment(const char* name) { return qgetenv(name).toStdString(); }

// The program's own file, as bytes; Qt's answer is a QString, which would change a name that
// is not valid UTF-8.
std::filesystem::path ExecutablePath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) path = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
  return path;
}

tocotte::FolderLayout FindFolders(const std::filesystem::path& data_dir) {
  const std::filesystem::path executable = ExecutablePath();
  tocotte::FolderLayout folders = tocotte::ResolveFolders(
      executable.parent_path(), Environment("XDG_DATA_HOME"), Environment("HOME"));
  if (!data_dir.empty()) {
    folders.program_folder = data_dir;
    folders.portable = false;
    folders.chosen = true;
  }
  // A relative XDG_CONFIG_HOME is invalid and ignored, as for the data folder.
  std::filesystem::path config_home = Environment("XDG_CONFIG_HOME");
  if (config_home.empty() || config_home.is_relative()) {
    const std::string home = Environment("HOME");
    config_home = home.empty() ? std::filesystem::path() : std::filesystem::path(home) / ".config";
  }
  if (!config_home.empty() && config_home.is_absolute()) {
    folders.autostart_file = config_home / "autostart" / "tocotte.desktop";
  }
  folders.executable = executable;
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

  const tocotte::FolderLayout folders = FindFolders(tocotte::DataDirOf(argc, argv));
  if (!tocotte::ShippedDataPresent(folders)) {
    TellMissingData(folders);
    return 1;
  }
  std::string error;
  if (!tocotte::SeedProgramFolder(folders, &error)) {
    std::fprintf(stderr, "tocotte: %s\n", error.c_str());
    return 1;
  }

  // A second copy brings the running one's windows forward and ends; while the running one
  // is ending, it waits for her to go and then starts in her place.
  tocotte::SingleInstance instance(folders.program_folder);
  if (instance.outcome() == tocotte::SingleInstance::Outcome::kAnotherCopy) {
    const char* const where = folders.program_folder.c_str();
    switch (instance.ReachRunningCopy()) {
      case tocotte::SingleInstance::Answer::kShown:
        return 0;
      case tocotte::SingleInstance::Answer::kNowFirst:
        break;
      case tocotte::SingleInstance::Answer::kStillEnding:
        std::fprintf(stderr, "tocotte: she is still ending on %s; start her again in a moment\n",
                     where);
        return 1;
      case tocotte::SingleInstance::Answer::kNoAnswer:
        std::fprintf(stderr, "tocotte: she already runs on %s but does not answer\n", where);
        return 1;
      case tocotte::SingleInstance::Answer::kStranger:
        std::fprintf(stderr,
                     "tocotte: she already runs on %s, but her socket is answered by another "
                     "user; nothing was asked of it\n",
                     where);
        return 1;
      case tocotte::SingleInstance::Answer::kNoService:
        std::fprintf(stderr, "tocotte: she already runs on %s and cannot be asked to show "
                     "herself: %s\n", where, instance.problem().toLocal8Bit().constData());
        return 1;
    }
  }
  if (instance.outcome() == tocotte::SingleInstance::Outcome::kFirst) {
    if (!instance.problem().isEmpty()) {
      std::fprintf(stderr, "tocotte: a second start cannot bring her forward: %s\n",
                   instance.problem().toLocal8Bit().constData());
    }
    // Saves cut short by a kill or a power cut left their temporary files; no save of this
    // folder runs now but her own.
    tocotte::RemoveLeftoverTemporaries(folders.program_folder);
  }

  // The program's own icon, for the tray, the chat window and her notices.
  const QString icon_path = QString::fromStdString(tocotte::FindAsset(folders, "tocotte.png").string());
  app.setWindowIcon(QIcon(QPixmap::fromImage(tocotte::ReadImage(icon_path))));

  tocotte::SystemClock clock;
  tocotte::SeededRandom random(clock);
  tocotte::LazySoundPlayers sound([] {
    return tocotte::LoadSoundModule(ExecutablePath().parent_path().string());
  });
  tocotte::DesktopShell shell;
  tocotte::CurlHttpClient http;
  tocotte::QtUi ui;
  ui.SetTrayBus(QDBusConnection::sessionBus());
  tocotte::QtImages images;
  // A click on a notice's action is handled once the program is put together.
  std::function<void(const std::string&)> on_notice_action;
  tocotte::DesktopNotifications notifications(
      QDBusConnection::sessionBus(), icon_path,
      [&on_notice_action](const std::string& key) {
        if (on_notice_action) on_notice_action(key);
      });
  const std::unique_ptr<tocotte::Program> wired = tocotte::MakeProgram(
      tocotte::Ports{clock, random, sound, shell, http, ui, images, notifications}, folders);
  tocotte::Program& program = *wired;
  program.started_at_login = command_line.at_login;
  // She runs all the same, and says at start that nothing she learns today can be kept.
  program.folder_not_writable =
      instance.outcome() == tocotte::SingleInstance::Outcome::kFolderNotWritable;
  tocotte::Views views(program, ui, images);
  tocotte::TimerDriver driver(program.timers, clock, [&views] { views.Sync(); });
  views.on_event_handled = [&driver] { driver.Rearm(); };
  on_notice_action = [&](const std::string& key) {
    tocotte::OnNoticeAction(program, key);
    views.Sync();
    driver.Rearm();
  };
  // A film, a game or a presentation in front: she keeps quiet (when the user asked for it)
  // and, covered, draws nothing until it leaves.
  const auto on_fullscreen = [&](bool in_front) {
    views.character_window().SetCovered(in_front);
    tocotte::OnFullscreenInFront(program, in_front);
    views.Sync();
    driver.Rearm();
  };
  tocotte::FullscreenWatch fullscreen_watch(
      on_fullscreen, [](WId window) { return QWidget::find(window) != nullptr; });
  if (fullscreen_watch.in_front()) on_fullscreen(true);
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
    // Started at login to wait in the tray, she shows nothing until called.
    if (program.main.TaskTrayFrag != 1) views.character_window().show();
    views.Sync();
    driver.Rearm();
    splash.close();
    if (instance.outcome() == tocotte::SingleInstance::Outcome::kFirst) {
      instance.ListenForLaterCopies([&] {
        if (program.ending) return false;  // the later start waits for her to go
        tocotte::OnStartedAgain(program);
        views.Sync();
        driver.Rearm();
        return true;
      });
    }
  });
  const int code = app.exec();
  if (const std::string unsaved = tocotte::UnsavedAtEndText(program); !unsaved.empty()) {
    std::fprintf(stderr, "tocotte: %s.\n", unsaved.c_str());
  }
  return code;
}
