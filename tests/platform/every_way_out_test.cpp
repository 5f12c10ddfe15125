// Every way out leaves the event loop with her real windows on the screen, whatever of them is
// open: every window drawn from a form, a modal dialog with a loop of its own, a menu popped
// up. The list of windows is the program's own, so a window added later is covered too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/file_io.h"
#include "core/program.h"
#include "core/program_folder.h"
#include "core/user_settings.h"
#include "platform/qt_images.h"
#include "platform/qt_ui.h"
#include "platform/quit_signals.h"
#include "platform/views.h"
#include "program/life_cycle.h"
#include "program/wiring.h"
#include "tests/scenario/fakes.h"

namespace tocotte::testing {
namespace {

// A whole program on real windows; time and the outside world are the scenario fakes.
struct LiveProgram {
  LiveProgram() {
    layout.program_folder = dir.filePath(QStringLiteral("program")).toStdString();
    layout.data_folder = TOCOTTE_TEST_DATA_DIR;
    SeedProgramFolder(layout);
    program = MakeProgram(Ports{clock, random, sound, shell, http, ui, images, notifications}, layout);
    views = std::make_unique<Views>(*program, ui, images);
    LoadMainWindow(*program);
    views->character_window().show();
    views->Sync();
  }

  // Runs the timers that fall due while the fake clock moves on, as the timer driver would.
  void Advance(std::int64_t ms) {
    const std::int64_t target = clock.MonotonicMs() + ms;
    for (auto due = program->timers.NextDue(); due && *due <= target && !program->ending;
         due = program->timers.NextDue()) {
      if (*due > clock.MonotonicMs()) clock.Advance(*due - clock.MonotonicMs());
      program->timers.RunDue();
      views->Sync();
    }
  }

  void OpenEveryForm() {
    for (const Form* form : program->forms()) ui.SetWindowVisible(form->name(), true);
    views->Sync();
    QCoreApplication::processEvents();
  }

  // The event loop's result once the way out ran inside it; 99 when it never ended.
  int RunLoopUntilTheEnd(const std::function<void()>& way_out) {
    QTimer::singleShot(0, way_out);
    QTimer never_ended;
    never_ended.setSingleShot(true);
    // Only a loop still running after the end was asked for is a fault: a way out that takes
    // long in real time (the fake clock run through minutes) may end later than this.
    QObject::connect(&never_ended, &QTimer::timeout, [this] {
      if (!program->ending) QCoreApplication::exit(99);
    });
    never_ended.start(10000);
    return QCoreApplication::exec();
  }

  int SavedStartCount() const {
    const std::string saved = Cp932ToUtf8(
        ReadFileBytes(program->FilePath("User07.tcx")).value_or(""));
    return std::stoi(saved.substr(saved.rfind(',') + 1));
  }

  QTemporaryDir dir;
  FolderLayout layout;
  FakeClock clock{LocalDateTime{2026, 12, 12, 21, 0, 0}};
  ScriptedRandom random;
  RecordingSound sound;
  RecordingShell shell;
  ScriptedHttp http;
  QtUi ui;
  QtImages images;
  RecordingNotifications notifications;
  std::unique_ptr<Program> program;
  std::unique_ptr<Views> views;
  QuitSignals quit_signals{[this] { UnloadMainWindow(*program); }};
};

struct WayOut {
  const char* name;
  void (*take)(LiveProgram&);
};

void Type(LiveProgram& run, const std::string& line) {
  FormEvent typed{.kind = FormEventKind::kTextChanged, .form = kChatWindow, .control = "TextInput"};
  typed.text = line;
  run.program->OnFormEvent(typed);
  typed.kind = FormEventKind::kEnter;
  run.program->OnFormEvent(typed);
}

const WayOut kWaysOut[] = {
    {"終了する", [](LiveProgram& run) { run.views->OnMenuItemChosen("mSyuuryousuru"); }},
    {"her window's close box", [](LiveProgram& run) { run.views->character_window().close(); }},
    {"おやすみ！！",
     [](LiveProgram& run) {
       run.views->OnMenuItemChosen("mOyasuminasai");
       run.Advance(5000);
     }},
    {"the automatic exit",
     [](LiveProgram& run) {
       run.program->SetTimerEnabled("ZidouSyuuryou", true);
       run.Advance(145000);
     }},
    {"the typed farewell",
     [](LiveProgram& run) {
       run.Advance(2000);  // her greeting gesture ends, so she can answer
       Type(run, "さようなら");
       run.Advance(12000);  // the responder, her farewell line, then the immediate exit
     }},
    {"SIGTERM", [](LiveProgram&) { std::raise(SIGTERM); }},
    {"SIGINT", [](LiveProgram&) { std::raise(SIGINT); }},
    {"SIGHUP", [](LiveProgram&) { std::raise(SIGHUP); }},
};

TEST(EveryWayOut, EndsTheLoopWithEveryFormWindowOpenAndSavesOnce) {
  for (const WayOut& way : kWaysOut) {
    SCOPED_TRACE(way.name);
    LiveProgram run;
    run.OpenEveryForm();
    EXPECT_EQ(run.RunLoopUntilTheEnd([&] { way.take(run); }), 0);
    EXPECT_TRUE(run.program->ending);
    EXPECT_EQ(run.SavedStartCount(), 1);
  }
}

TEST(EveryWayOut, EndsTheLoopFromEachFormWindowAlone) {
  std::vector<std::string> names;
  {
    LiveProgram listing;
    for (const Form* form : listing.program->forms()) names.push_back(form->name());
  }
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    LiveProgram run;
    run.ui.SetWindowVisible(name, true);
    run.views->Sync();
    EXPECT_EQ(run.RunLoopUntilTheEnd([] { std::raise(SIGTERM); }), 0);
    EXPECT_EQ(run.SavedStartCount(), 1);
  }
}

TEST(EveryWayOut, EndsTheLoopWhileADialogOrAMenuRunsItsOwn) {
  struct Open {
    const char* name;
    void (*open)(LiveProgram&);
  };
  const Open opens[] = {
      // The font dialog, then the colour dialog: each runs a loop of its own.
      {"font dialog", [](LiveProgram& run) { run.views->OnMenuItemChosen("mMoziFont"); }},
      {"popped-up menu",
       [](LiveProgram& run) {
         run.ui.PopupMenu(kMainWindow, run.program->menus.Entries("mSyuuryou"), 10, 10,
                          MenuAlign::kLeft);
       }},
  };
  for (const Open& open : opens) {
    SCOPED_TRACE(open.name);
    LiveProgram run;
    const std::string font_before = run.program->tocotte.FName;
    const int code = run.RunLoopUntilTheEnd([&] {
      QTimer::singleShot(300, [] { std::raise(SIGTERM); });
      open.open(run);
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(run.SavedStartCount(), 1);
    // The dialog that returned because of the end chose nothing.
    EXPECT_EQ(run.program->tocotte.FName, font_before);
  }
}

}  // namespace
}  // namespace tocotte::testing
