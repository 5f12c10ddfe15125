// DesktopShell against real processes: scripts started directly, and a fake opener that
// records the arguments it was given.
#include "platform/desktop_shell.h"
#include "platform/qt_environment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

namespace tocotte {
namespace {

constexpr auto kExecutable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr auto kPlain = QFile::ReadOwner | QFile::WriteOwner;

void WriteFile(const QString& path, const QByteArray& content, QFile::Permissions permissions) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(content);
  file.close();
  ASSERT_TRUE(file.setPermissions(permissions));
}

// Detached programs run on their own schedule: wait for their trace, within a generous bound.
bool WaitForFile(const QString& path) {
  QElapsedTimer elapsed;
  elapsed.start();
  while (elapsed.elapsed() < 10'000) {
    if (QFileInfo::exists(path)) return true;
    QThread::msleep(10);
  }
  return false;
}

std::string Utf8(const QString& s) { return s.toStdString(); }

class DesktopShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir(dir_.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(dir_.path()).mkpath("work"));
    // Writes its arguments one a line, renaming at the end so a reader never sees half.
    WriteFile(Path("opener"),
              "#!/bin/sh\n"
              "printf '%s\\n' \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n",
              kExecutable);
  }

  QString Path(const QString& relative) const { return dir_.filePath(relative); }

  // The arguments of the opener's last run; consumed so the next case starts clean.
  QStringList OpenerArguments() {
    const QString log = Path("opener.args");
    if (!WaitForFile(log)) return {"(opener not run)"};
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly)) return {"(unreadable)"};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    lines.removeLast();
    file.remove();
    return lines;
  }

  QTemporaryDir dir_;
};

TEST_F(DesktopShellTest, StartsExecutablesDirectlyInTheirWorkingFolder) {
  WriteFile(Path("bin/プログラム"), "#!/bin/sh\n: > marker.tmp && mv marker.tmp marker\n",
            kExecutable);
  // An opener that does not exist: going through it instead would fail with 31.
  DesktopShell shell("tocotte-test-no-such-opener");
  const struct {
    QString working_folder;
    QString marker_folder;
  } cases[] = {
      {Path("work"), Path("work")},
      {"", Path("bin")},
      {Path("no-such-folder"), Path("bin")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.working_folder));
    EXPECT_GT(shell.Execute(ShellVerb::kOpen, Utf8(Path("bin/プログラム")), Utf8(c.working_folder)),
              32);
    const QString marker = QDir(c.marker_folder).filePath("marker");
    EXPECT_TRUE(WaitForFile(marker));
    QFile::remove(marker);
  }
}

TEST_F(DesktopShellTest, HandsAddressesFoldersAndDocumentsToTheOpener) {
  WriteFile(Path("work/メモ.txt"), "memo", kPlain);
  WriteFile(Path("work/a; touch injected.txt"), "memo", kPlain);
  // Marked executable but not a program, as every file copied from FAT media is.
  WriteFile(Path("work/copied.txt"), "echo should not run > ran\n", kExecutable);
  DesktopShell shell(Utf8(Path("opener")));
  const QString work = Path("work");
  const struct {
    ShellVerb verb;
    QString target;
    QString expected_argument;
  } cases[] = {
      {ShellVerb::kOpen, "http://example.com/a?b=1&c=2", "http://example.com/a?b=1&c=2"},
      {ShellVerb::kOpen, "HTTPS://example.com/", "HTTPS://example.com/"},
      {ShellVerb::kOpen, "mailto:tocotte@example.com?subject=こんにちは",
       "mailto:tocotte@example.com?subject=こんにちは"},
      {ShellVerb::kOpen, "http://example.com/; touch injected",
       "http://example.com/; touch injected"},
      {ShellVerb::kOpen, Path("work/メモ.txt"), Path("work/メモ.txt")},
      {ShellVerb::kOpen, "メモ.txt", Path("work/メモ.txt")},
      {ShellVerb::kOpen, Path("work/a; touch injected.txt"), Path("work/a; touch injected.txt")},
      {ShellVerb::kOpen, Path("work/copied.txt"), Path("work/copied.txt")},
      {ShellVerb::kOpen, work, work},
      {ShellVerb::kExplore, work, work},
      {ShellVerb::kExplore, Path("work/メモ.txt"), work},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.target));
    EXPECT_GT(shell.Execute(c.verb, Utf8(c.target), Utf8(work)), 32);
    EXPECT_EQ(OpenerArguments(), QStringList{c.expected_argument});
  }
  EXPECT_FALSE(QFileInfo::exists(Path("work/injected")));
  EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("injected")));
  EXPECT_FALSE(QFileInfo::exists(Path("work/ran")));
}

// What the user registered reaches the program verbatim as one argument, whatever characters
// the path holds, and nothing in it runs.
TEST_F(DesktopShellTest, RegisteredPathsArriveVerbatimAndNothingInThemRuns) {
  const QString names[] = {
      "with space.txt",           "quote\"d 'and' single.txt", "$(touch made-by-path).txt",
      "`touch made-by-tick`.txt", "a;b|c&d>e.txt",              "日本語　全角.txt",
      "-n.txt",
  };
  DesktopShell shell(Utf8(Path("opener")), Utf8(Path("entry-launcher")));
  WriteFile(Path("entry-launcher"),
            "#!/bin/sh\n"
            "printf '%s\\n' \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n",
            kExecutable);
  for (const QString& name : names) {
    SCOPED_TRACE(Utf8(name));
    const QString document = Path("work/" + name);
    WriteFile(document, "text", kPlain);
    EXPECT_GT(shell.Execute(ShellVerb::kOpen, Utf8(document), Utf8(Path("work"))), 32);
    EXPECT_EQ(OpenerArguments(), QStringList{document});

    // A program of that name is started itself, in its folder, with no arguments at all.
    const QString program = Path("bin/" + name + ".sh");
    WriteFile(program, "#!/bin/sh\nprintf '%s' \"$#\" > argument-count.tmp && mv argument-count.tmp argument-count\n",
              kExecutable);
    EXPECT_GT(shell.Execute(ShellVerb::kOpen, Utf8(program), Utf8(Path("bin"))), 32);
    ASSERT_TRUE(WaitForFile(Path("bin/argument-count")));
    QFile count(Path("bin/argument-count"));
    ASSERT_TRUE(count.open(QIODevice::ReadOnly));
    EXPECT_EQ(count.readAll(), "0");
    count.remove();
  }
  // A desktop entry goes to the entry launcher as "launch <file>".
  WriteFile(Path("work/editor.desktop"), "[Desktop Entry]\nType=Application\nExec=true\n", kPlain);
  EXPECT_GT(shell.Execute(ShellVerb::kOpen, Utf8(Path("work/editor.desktop")), ""), 32);
  ASSERT_TRUE(WaitForFile(Path("entry-launcher.args")));
  QFile launched(Path("entry-launcher.args"));
  ASSERT_TRUE(launched.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(launched.readAll()), "launch\n" + Path("work/editor.desktop") + "\n");

  for (const char* made : {"made-by-path", "made-by-tick"}) {
    EXPECT_FALSE(QFileInfo::exists(Path(QString("work/") + made))) << made;
    EXPECT_FALSE(QFileInfo::exists(Path(QString("bin/") + made))) << made;
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(made))) << made;
  }
}

TEST_F(DesktopShellTest, ProgramsItStartsDoNotInheritItsOwnQtTuning) {
  // One setting the user made, the others added by the program for itself.
  qunsetenv("QT_XCB_GL_INTEGRATION");
  qputenv("QT_XCB_NO_MITSHM", "0");
  TuneQtForThisProgram();
  ASSERT_EQ(qgetenv("QT_XCB_GL_INTEGRATION"), "none");
  WriteFile(Path("bin/env-recorder"),
            "#!/bin/sh\n"
            "echo \"gl=${QT_XCB_GL_INTEGRATION-unset} shm=${QT_XCB_NO_MITSHM-unset}\""
            " > env.tmp && mv env.tmp env\n",
            kExecutable);
  EXPECT_GT(DesktopShell("tocotte-test-no-such-opener")
                .Execute(ShellVerb::kOpen, Utf8(Path("bin/env-recorder")), Utf8(Path("work"))),
            32);
  ASSERT_TRUE(WaitForFile(Path("work/env")));
  QFile recorded(Path("work/env"));
  ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
  EXPECT_EQ(recorded.readAll(), "gl=unset shm=0\n");
}

TEST_F(DesktopShellTest, ReportsWhyItCouldNotOpen) {
  WriteFile(Path("work/memo.txt"), "memo", kPlain);
  const std::string opener = Utf8(Path("opener"));
  const struct {
    const char* what;
    std::string opener;
    ShellVerb verb;
    QString target;
    int expected;
  } cases[] = {
      {"missing file", opener, ShellVerb::kOpen, Path("work/none.txt"), 2},
      {"missing folder", opener, ShellVerb::kOpen, Path("none/memo.txt"), 3},
      {"explore missing folder", opener, ShellVerb::kExplore, Path("none"), 3},
      {"empty target", opener, ShellVerb::kOpen, "", 2},
      {"relative name without a folder", opener, ShellVerb::kOpen, "work/memo.txt", 2},
      {"no opener for a document", "tocotte-test-no-such-opener", ShellVerb::kOpen,
       Path("work/memo.txt"), 31},
      {"no opener for an address", "tocotte-test-no-such-opener", ShellVerb::kOpen,
       "https://example.com/", 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DesktopShell(c.opener).Execute(c.verb, Utf8(c.target), ""), c.expected);
  }
}

// Root reads every file, so a test run as root checks as an ordinary user would: the
// effective user changes for the call only.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser() : was_root_(geteuid() == 0) {
    // Real and effective ids both change (access checks use the real ones), the group too
    // (root's group owns the folders); the saved ids stay root so the test can come back.
    if (was_root_ && (setresgid(65534, 65534, 0) != 0 || setresuid(65534, 65534, 0) != 0)) {
      ADD_FAILURE() << "cannot act as an ordinary user";
    }
  }
  ~AsOrdinaryUser() {
    if (was_root_ && (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0)) std::abort();
  }

 private:
  bool was_root_;
};

TEST_F(DesktopShellTest, RefusesFilesItCannotRead) {
  WriteFile(Path("work/secret.txt"), "secret", QFile::WriteOwner);
  // The folders on the way must stay passable for the ordinary user.
  for (QString folder = QFileInfo(Path("work/secret.txt")).absolutePath();
       folder.startsWith(QDir::tempPath()) && folder != QDir::tempPath();
       folder = QFileInfo(folder).absolutePath()) {
    QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ExeOther | QFile::ReadOther);
  }
  QFile::setPermissions(Path("opener"),
                        QFile::permissions(Path("opener")) | QFile::ExeOther | QFile::ReadOther);
  int result = 0;
  {
    AsOrdinaryUser user;
    result = DesktopShell(Utf8(Path("opener")))
                 .Execute(ShellVerb::kOpen, Utf8(Path("work/secret.txt")), "");
  }
  EXPECT_EQ(result, 5);
}

}  // namespace
}  // namespace tocotte
