// The real program, started as a user would (without a display): it seeds its folder,
// greets, answers a second start (which then ends), and ends normally on SIGTERM, saving as it goes.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/cp932.h"
#include "core/file_io.h"

namespace {

QProcess* StartProgram(const QString& data_home, QObject* owner, const QStringList& arguments = {},
                       const QString& binary = TOCOTTE_BINARY) {
  auto* process = new QProcess(owner);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_DATA_HOME", data_home);
  process->setProcessEnvironment(env);
  process->start(binary, arguments);
  return process;
}

struct Finished {
  int exit_code = -1;
  QString out, err;
};

// Runs the program to its end, without any display.
Finished RunWithoutDisplay(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  QTemporaryDir data_home;
  env.insert("XDG_DATA_HOME", data_home.path());
  process.setProcessEnvironment(env);
  process.start(TOCOTTE_BINARY, arguments);
  if (!process.waitForFinished(15000)) {
    process.kill();
    process.waitForFinished();
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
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

TEST(ProgramRun, SeedsItsFolderAnswersASecondStartAndEndsOnSigterm) {
  QTemporaryDir data_home;
  QObject owner;
  const QString folder = QDir(data_home.path()).filePath("tocotte");

  QProcess* first = StartProgram(data_home.path(), &owner);
  ASSERT_TRUE(first->waitForStarted());
  ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(folder + "/tocotte.lock"); }));
  EXPECT_TRUE(QFileInfo::exists(folder + "/Koe07.tcx"));
  const QString settings = folder + "/User07.tcx";

  // A second start is answered once she has loaded and greeted, and then ends.
  QProcess* second = StartProgram(data_home.path(), &owner);
  ASSERT_TRUE(second->waitForFinished(15000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_EQ(first->state(), QProcess::Running);

  // Idle, she carries neither the sound libraries nor the image plugins: they are opened by
  // the first sound and by a picture Qt cannot read by itself.
  QFile maps(QString("/proc/%1/maps").arg(first->processId()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  EXPECT_FALSE(mapped.contains("libQt6Multimedia")) << "sound module loaded at start";
  EXPECT_FALSE(mapped.contains("plugins/imageformats")) << "image plugins loaded at start";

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

TEST(ProgramRun, OptionsPrintAndEndWithoutADisplay) {
  const Finished help = RunWithoutDisplay({"--help"});
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_TRUE(help.out.contains("--data-dir")) << help.out.toStdString();
  const Finished version = RunWithoutDisplay({"--version"});
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.out, "tocotte 1.1.0\n");
  const Finished unknown = RunWithoutDisplay({"--frob"});
  EXPECT_EQ(unknown.exit_code, 2);
  EXPECT_TRUE(unknown.err.contains("frob")) << unknown.err.toStdString();
  // Without any display she says so instead of Qt's abort.
  const Finished plain = RunWithoutDisplay({});
  EXPECT_EQ(plain.exit_code, 1);
  EXPECT_TRUE(plain.err.contains("DISPLAY")) << plain.err.toStdString();
}

TEST(ProgramRun, WithoutHerDataSheSaysWhereSheLookedAndEnds) {
  QTemporaryDir copy_folder;
  const QString copy = copy_folder.filePath("tocotte");
  ASSERT_TRUE(QFile::copy(TOCOTTE_BINARY, copy));
  QObject owner;
  QProcess* run = StartProgram(copy_folder.filePath("home"), &owner, {}, copy);
  ASSERT_TRUE(run->waitForFinished(15000));
  EXPECT_EQ(run->exitCode(), 1);
  const QString err = QString::fromLocal8Bit(run->readAllStandardError());
  EXPECT_TRUE(err.contains(QDir::cleanPath(copy_folder.path() + "/../share/tocotte"))) << err.toStdString();
  // One message, not a flood from the parts that would have run without their files.
  EXPECT_LE(err.count('\n'), 2) << err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(copy_folder.filePath("home/tocotte/User07.tcx")));
}

TEST(ProgramRun, WhatACrashedCopyLeftNeverKeepsHerFromStarting) {
  QTemporaryDir root;
  const QString folder = root.filePath("her files");
  ASSERT_TRUE(QDir().mkpath(folder));
  // The lock of a process that is gone, and its socket.
  QProcess gone;
  gone.start("true", {});
  ASSERT_TRUE(gone.waitForStarted());
  const qint64 gone_pid = gone.processId();
  ASSERT_TRUE(gone.waitForFinished());
  QFile lock(folder + "/tocotte.lock");
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(gone_pid) + "\ntocotte\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  lock.close();

  QObject owner;
  QProcess* first = StartProgram(root.filePath("unused"), &owner, {"--data-dir", folder});
  ASSERT_TRUE(first->waitForStarted());
  // The lock is hers now.
  ASSERT_TRUE(WaitFor([&] {
    QFile taken(folder + "/tocotte.lock");
    return taken.open(QIODevice::ReadOnly) &&
           taken.readLine().trimmed() == QByteArray::number(first->processId());
  }));
  EXPECT_TRUE(QFileInfo::exists(folder + "/User07.tcx"));
  EXPECT_EQ(first->state(), QProcess::Running);
  EXPECT_FALSE(QFileInfo::exists(root.filePath("unused/tocotte")));

  // The same folder named another way, or through a link (a synced folder), is the same
  // copy of hers: she answers, and it ends.
  ASSERT_TRUE(QFile::link(folder, root.filePath("synced")));
  for (const QString& name : {folder + "/.", root.filePath("synced")}) {
    SCOPED_TRACE(name.toStdString());
    QProcess* second = StartProgram(root.filePath("unused"), &owner, {"--data-dir", name});
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);
  }
  first->terminate();
  EXPECT_TRUE(first->waitForFinished(15000));
}

// A folder name that is not valid UTF-8 (a Latin-1 "café"): she keeps her files under the
// very bytes the system gave, as the home folder or with --data-dir, and a second start
// finds her there.
TEST(ProgramRun, AFolderNameThatIsNotUtf8IsTakenAsItIs) {
  QTemporaryDir root;
  const std::filesystem::path base = QFile::encodeName(root.path()).toStdString();
  const std::string cafe = "caf\xe9";
  struct Case {
    const char* what;
    const char* script;  // $1 the folder holding "café", $2 the program
    std::filesystem::path folder;
  };
  const Case cases[] = {
      {"home", "HOME=\"$1/$(printf 'caf\\351')\"; export HOME; unset XDG_DATA_HOME; exec \"$2\"",
       base / cafe / ".local/share/tocotte"},
      {"--data-dir", "exec \"$2\" --data-dir \"$1/$(printf 'caf\\351')/mine\"", base / cafe / "mine"},
  };
  std::filesystem::create_directory(base / cafe);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QObject owner;
    auto start = [&] {
      auto* process = new QProcess(&owner);
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("QT_QPA_PLATFORM", "offscreen");
      process->setProcessEnvironment(env);
      process->start("/bin/sh", {"-c", c.script, "sh", root.path(), TOCOTTE_BINARY});
      return process;
    };
    QProcess* first = start();
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(c.folder / "User07.tcx"); }));
    QProcess* second = start();
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();
    first->terminate();
    EXPECT_TRUE(first->waitForFinished(15000));
  }
  // Nothing was made under another, mangled name.
  std::vector<std::string> made;
  for (const auto& entry : std::filesystem::directory_iterator(base)) {
    made.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(made, std::vector<std::string>{cafe});
}

}  // namespace
