// The real program, started as a user would (without a display): it seeds its folder,
// refuses a second copy, and ends normally on SIGTERM.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QProcess* StartProgram(const QString& data_home, QObject* owner) {
  auto* process = new QProcess(owner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_DATA_HOME", data_home);
  process->setProcessEnvironment(env);
  process->start(TOCOTTE_BINARY, {});
  return process;
}

bool WaitFor(const std::function<bool()>& condition) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > 15000) return false;
    QThread::msleep(20);
  }
  return true;
}

TEST(ProgramRun, SeedsItsFolderRefusesASecondCopyAndEndsOnSigterm) {
  QTemporaryDir data_home;
  QObject owner;
  const QString folder = QDir(data_home.path()).filePath("tocotte");

  QProcess* first = StartProgram(data_home.path(), &owner);
  ASSERT_TRUE(first->waitForStarted());
  ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(folder + "/tocotte.lock"); }));
  EXPECT_TRUE(QFileInfo::exists(folder + "/User07.tcx"));
  EXPECT_TRUE(QFileInfo::exists(folder + "/Koe07.tcx"));

  QProcess* second = StartProgram(data_home.path(), &owner);
  ASSERT_TRUE(second->waitForFinished(15000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_EQ(first->state(), QProcess::Running);

  first->terminate();  // SIGTERM
  ASSERT_TRUE(first->waitForFinished(15000));
  EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first->exitCode(), 0);

  // The lock went with it: the next start runs.
  QProcess* third = StartProgram(data_home.path(), &owner);
  ASSERT_TRUE(third->waitForStarted());
  EXPECT_FALSE(third->waitForFinished(1500));
  third->terminate();
  EXPECT_TRUE(third->waitForFinished(15000));
}

}  // namespace
