// The real program on a private X display, ended as users end it: SIGTERM and a typed
// farewell with the memo and the web-collection window open end the process and keep what
// was typed; a display that goes away still leaves her files saved and says so in one line.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/cp932.h"
#include "core/file_io.h"

namespace {

// The user's settings: the memo opens by itself at start (third field), on page A (fourth),
// and this is the first run (the last field), so the web-collection window opens too.
constexpr char kSettings[] =
    "\"はなこ\",\"さん\",1,0,0,1000,0,12000,3000,9,\"65535\",\"False\",\"False\",\"IPAPGothic\","
    ",,,,,,,,,,0,,\"\",1,0,0\r\n";
// The chat window was open at the last exit, so it opens again.
constexpr char kChatWindowOpen[] = "0\r\n3000,4200\r\n3660,7575\r\n1\r\n";
constexpr char kMemoPage[] = "\"\",\"試験のメモ\"\r\n";

bool WaitFor(const std::function<bool()>& condition, int ms = 20000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > ms) return false;
    QThread::msleep(50);
  }
  return true;
}

class EndingRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // A display of our own, numbered by the server itself.
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb_.waitForStarted()) << "Xvfb is missing: run tools/install-deps";
    ASSERT_TRUE(WaitFor([&] {
      xvfb_.waitForReadyRead(100);
      return xvfb_.canReadLine();
    }));
    display_ = ":" + QString::fromLatin1(xvfb_.readLine().trimmed());

    folder_ = QDir(home_.path()).filePath("tocotte");
    ASSERT_TRUE(QDir().mkpath(folder_));
    Put("User07.tcx", kSettings);
    Put("chat.tcx", kChatWindowOpen);
    Put("Memo07A.tcx", kMemoPage);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display_);
    env.insert("XDG_DATA_HOME", home_.path());
    // A session's private runtime folder, as a login gives one.
    const QString runtime = QDir(home_.path()).filePath("run");
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert("XDG_RUNTIME_DIR", runtime);
    // In a sanitizer build, the session bus library that Qt's X11 platform loads leaks a
    // little at exit, which would turn every exit code into the leak checker's; leaks are
    // the offscreen runs' business, these runs are about how she ends.
    const QString asan = env.value("ASAN_OPTIONS");
    env.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "detect_leaks=0");
    program_.setProcessEnvironment(env);
    program_.start(TOCOTTE_BINARY, {});
    ASSERT_TRUE(program_.waitForStarted());
    // The memo opens by itself a few seconds after her greeting.
    ASSERT_TRUE(WaitFor([&] { return !Window("試験のメモ").isEmpty(); }))
        << "the memo never opened";
    ASSERT_FALSE(Window("Zunbera").isEmpty()) << "the chat window is not open";
    QThread::msleep(1000);  // the memo takes the keyboard focus as it opens
  }

  void TearDown() override {
    if (program_.state() != QProcess::NotRunning) {
      program_.kill();
      program_.waitForFinished();
    }
    xvfb_.kill();
    xvfb_.waitForFinished();
  }

  void Put(const QString& name, const std::string& utf8) {
    ASSERT_TRUE(tocotte::WriteFileAtomic(QDir(folder_).filePath(name).toStdString(),
                                         tocotte::Utf8ToCp932(utf8)));
  }
  std::string Read(const QString& name) const {
    return tocotte::Cp932ToUtf8(
        tocotte::ReadFileBytes(QDir(folder_).filePath(name).toStdString()).value_or(""));
  }

  // Runs xdotool on our display; its standard output.
  QString XDo(const QStringList& arguments) {
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display_);
    xdotool.setProcessEnvironment(env);
    xdotool.start("xdotool", arguments);
    xdotool.waitForFinished(10000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
  }
  QString Window(const QString& title) {
    return XDo({"search", "--onlyvisible", "--name", title}).section('\n', 0, 0);
  }
  void TypeInto(const QString& title, const QString& text, bool enter) {
    const QString window = Window(title);
    ASSERT_FALSE(window.isEmpty()) << title.toStdString();
    XDo({"windowfocus", "--sync", window});
    XDo({"type", "--delay", "60", text});
    if (enter) XDo({"key", "Return"});
  }

  // Milliseconds until the program ended, -1 when it did not within the time.
  qint64 MsUntilEnd(int limit_ms) {
    QElapsedTimer timer;
    timer.start();
    if (!program_.waitForFinished(limit_ms)) return -1;
    return timer.elapsed();
  }

  // The day's log as written so far: what she heard and said.
  std::string DayLog() const {
    std::string text;
    for (const QString& name : QDir(folder_).entryList({"*.txt"}, QDir::Files)) text += Read(name);
    return text;
  }

  int SavedStartCount() const {
    const std::string saved = Read("User07.tcx");
    return std::stoi(saved.substr(saved.rfind(',') + 1));
  }

  QTemporaryDir home_;
  QString folder_;
  QString display_;
  QProcess xvfb_;
  QProcess program_;
};

TEST_F(EndingRun, SigtermEndsHerAtOnceAndKeepsTheMemoBeingTyped) {
  TypeInto("試験のメモ", "draft", false);
  program_.terminate();
  const qint64 took = MsUntilEnd(10000);
  ASSERT_GE(took, 0) << "still running 10 s after SIGTERM";
  EXPECT_LT(took, 2000);
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program_.exitCode(), 0);
  EXPECT_EQ(SavedStartCount(), 1);
  EXPECT_EQ(Read("Memo07A.tcx"), "\"draft\",\"試験のメモ\"\r\n");
}

TEST_F(EndingRun, ATypedFarewellEndsHerWithTheMemoOpen) {
  // A sentence typed while she reads her book, or while a gesture holds her, is not taken as
  // a farewell (she looks up, or answers later), so a user whose farewell went unheard says
  // it again.
  qint64 took = -1;
  for (int attempt = 0; attempt < 3 && took < 0; ++attempt) {
    TypeInto("Zunbera", "さようなら", true);
    // Her farewell, then the immediate exit five seconds later.
    took = MsUntilEnd(12000);
  }
  ASSERT_GE(took, 0) << "still running after three farewells; the day's log says:\n" << DayLog();
  EXPECT_EQ(program_.exitCode(), 0);
  EXPECT_EQ(SavedStartCount(), 1);
}

TEST_F(EndingRun, ALostDisplaySavesHerFilesAndSaysSoInOneLine) {
  TypeInto("試験のメモ", "lost", false);
  QThread::msleep(300);
  program_.readAllStandardError();  // what start-up said is not what the end says
  xvfb_.kill();
  ASSERT_TRUE(xvfb_.waitForFinished(5000));
  ASSERT_GE(MsUntilEnd(10000), 0) << "still running 10 s after the display went";
  EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
  EXPECT_NE(program_.exitCode(), 0);
  const QString err = QString::fromLocal8Bit(program_.readAllStandardError()).trimmed();
  // Her one line, instead of the toolkit's.
  EXPECT_EQ(err.count("tocotte: the connection to the display was lost; her files were saved."), 1)
      << err.toStdString();
  EXPECT_FALSE(err.contains("X11 connection broke")) << err.toStdString();
  EXPECT_EQ(SavedStartCount(), 1);
  EXPECT_EQ(Read("Memo07A.tcx"), "\"lost\",\"試験のメモ\"\r\n");
}

}  // namespace
