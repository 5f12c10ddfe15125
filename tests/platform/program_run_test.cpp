// The real program, started as a user would (without a display): it seeds its folder,
// refuses a second copy, greets, and ends normally on SIGTERM, saving as it goes.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/cp932.h"
#include "core/file_io.h"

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

ino_t InodeOf(const QString& path) {
  struct stat info {};
  return ::stat(path.toLocal8Bit().constData(), &info) == 0 ? info.st_ino : 0;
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
  EXPECT_TRUE(QFileInfo::exists(folder + "/Koe07.tcx"));
  // Start-up rewrites the settings (a new file replaces the seeded one) just before she
  // greets, in the same step.
  const QString settings = folder + "/User07.tcx";
  const ino_t seeded = InodeOf(settings);
  ASSERT_NE(seeded, 0u);
  ASSERT_TRUE(WaitFor([&] { return InodeOf(settings) != seeded; }));

  // Idle, she carries neither the sound libraries nor the image plugins: they are opened by
  // the first sound and by a picture Qt cannot read by itself.
  QFile maps(QString("/proc/%1/maps").arg(first->processId()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  EXPECT_FALSE(mapped.contains("libQt6Multimedia")) << "sound module loaded at start";
  EXPECT_FALSE(mapped.contains("plugins/imageformats")) << "image plugins loaded at start";

  QProcess* second = StartProgram(data_home.path(), &owner);
  ASSERT_TRUE(second->waitForFinished(15000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_EQ(first->state(), QProcess::Running);

  first->terminate();  // SIGTERM
  ASSERT_TRUE(first->waitForFinished(15000));
  EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first->exitCode(), 0);
  // The run was counted (the last field is the start count) and the chat monitor was kept
  // in the day's log.
  const std::string saved = tocotte::Cp932ToUtf8(
      tocotte::ReadFileBytes(settings.toStdString()).value_or(""));
  EXPECT_TRUE(saved.ends_with(",1\r\n")) << saved;
  const QStringList logs = QDir(folder).entryList({"*.txt"}, QDir::Files);
  ASSERT_EQ(logs.size(), 1);
  const std::string log = tocotte::Cp932ToUtf8(
      tocotte::ReadFileBytes((folder + "/" + logs[0]).toStdString()).value_or(""));
  EXPECT_NE(log.find("とこっと・ぺみるちゃんは正常に起動しました"), std::string::npos);

  // The lock went with it: the next start runs.
  QProcess* third = StartProgram(data_home.path(), &owner);
  ASSERT_TRUE(third->waitForStarted());
  EXPECT_FALSE(third->waitForFinished(1500));
  third->terminate();
  EXPECT_TRUE(third->waitForFinished(15000));
}

}  // namespace
