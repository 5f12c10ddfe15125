// An end at any moment of start-up (a logout during autostart) never costs the user's
// settings: from the first moment the program handles SIGTERM on, each end leaves User07.tcx
// with the user's name and start count, counted once at the most.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <string>

#include "core/cp932.h"
#include "core/file_io.h"

namespace {

constexpr char kSettings[] =
    "\"はなこ\",\"さん\",0,1,0,1000,0,12000,3000,9,\"65535\",\"False\",\"False\",\"IPAPGothic\","
    ",,,,,,,,,,0,,\"\",1,0,41\r\n";

class EarlyEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    folder_ = QDir(home_.path()).filePath("tocotte");
    ASSERT_TRUE(QDir().mkpath(folder_));
  }

  // Starts the program on a fresh copy of the user's settings, sends SIGTERM after delay_ms
  // and waits for the end. True when the program ended by itself (it handled the signal).
  bool RunAndEndAfter(int delay_ms) {
    const std::string path = Settings();
    EXPECT_TRUE(tocotte::WriteFileAtomic(path, tocotte::Utf8ToCp932(kSettings)));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_DATA_HOME", home_.path());
    process.setProcessEnvironment(env);
    process.start(TOCOTTE_BINARY, {});
    EXPECT_TRUE(process.waitForStarted());
    QThread::usleep(static_cast<unsigned long>(delay_ms) * 1000);
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(15000));
    return process.exitStatus() == QProcess::NormalExit;
  }

  std::string Settings() const { return QDir(folder_).filePath("User07.tcx").toStdString(); }

  QTemporaryDir home_;
  QString folder_;
};

TEST_F(EarlyEnd, FromTheFirstHandledSigtermOnTheSettingsKeepTheNameAndCount) {
  // The first moment the program handles the signal, to a millisecond or two.
  int unhandled = 0, handled = 8000;
  ASSERT_TRUE(RunAndEndAfter(handled)) << "SIGTERM is not handled even after 8 s";
  while (handled - unhandled > 2) {
    const int middle = (unhandled + handled) / 2;
    (RunAndEndAfter(middle) ? handled : unhandled) = middle;
  }
  for (int delay = handled; delay <= handled + 30; ++delay) {
    SCOPED_TRACE("SIGTERM " + std::to_string(delay) + " ms after start");
    RunAndEndAfter(delay);
    const std::string saved =
        tocotte::Cp932ToUtf8(tocotte::ReadFileBytes(Settings()).value_or(""));
    EXPECT_TRUE(saved.starts_with("\"はなこ\",\"さん\",")) << saved;
    EXPECT_TRUE(saved.ends_with(",41\r\n") || saved.ends_with(",42\r\n")) << saved;
  }
}

}  // namespace
