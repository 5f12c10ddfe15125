#include "platform/desktop_shell.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <utility>

#include "platform/qt_environment.h"

namespace tocotte {
namespace {

constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kNoAssociation = 31;
constexpr int kOtherFailure = 0;

bool IsAddress(const QString& target) {
  for (const char* scheme : {"http://", "https://", "mailto:"}) {
    if (target.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) return true;
  }
  return false;
}

// A relative name is taken in the working folder it comes with; without one it is refused, as
// it would depend on where the program happened to start. (The launcher and the applications
// pass absolute paths only.)
QString Resolve(const QString& target, const QString& working_folder) {
  if (QDir::isAbsolutePath(target)) return target;
  if (working_folder.isEmpty() || !QDir::isAbsolutePath(working_folder)) return {};
  return QDir(working_folder).absoluteFilePath(target);
}

// Tells "the file is missing" from "its folder is missing", as callers word the two apart.
int NotFound(const QFileInfo& info) {
  return info.absoluteDir().exists() ? kFileNotFound : kPathNotFound;
}

bool IsExistingFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool StartDetached(const QString& program, const QStringList& arguments, const QString& folder) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setWorkingDirectory(folder);
  process.setProcessEnvironment(EnvironmentForOtherPrograms());
  return process.startDetached();
}

}  // namespace

DesktopShell::DesktopShell(std::string opener, std::string entry_launcher)
    : opener_(std::move(opener)), entry_launcher_(std::move(entry_launcher)) {}

int DesktopShell::Execute(ShellVerb verb, const std::string& target,
                          const std::string& working_folder) {
  const QString folder = QString::fromStdString(working_folder);
  const QString text = QString::fromStdString(target);
  if (IsAddress(text)) return StartOpener(text, folder);
  if (text.isEmpty()) return kFileNotFound;

  const QString resolved = Resolve(text, folder);
  if (resolved.isEmpty()) return kFileNotFound;
  const QFileInfo info(resolved);
  if (verb == ShellVerb::kExplore) {
    if (info.isDir()) return StartOpener(info.absoluteFilePath(), folder);
    // Asked to show a file: show the folder that holds it.
    if (info.exists()) return StartOpener(info.absolutePath(), folder);
    return kPathNotFound;
  }

  if (!info.exists()) return NotFound(info);
  if (!info.isReadable()) return kAccessDenied;
  if (info.isFile() && info.isExecutable()) {
    const QString run_in = IsExistingFolder(folder) ? folder : info.absolutePath();
    if (StartDetached(info.absoluteFilePath(), {}, run_in)) return kShellSuccess;
    // Files copied from FAT or NTFS media are all marked executable; when the system refuses
    // to run one, it is a document after all.
  }
  if (info.isFile() && info.suffix() == QLatin1String("desktop")) {
    return StartDesktopEntry(info.absoluteFilePath(), folder);
  }
  return StartOpener(info.absoluteFilePath(), folder);
}

int DesktopShell::StartDesktopEntry(const QString& path, const QString& working_folder) const {
  const QString launcher = QStandardPaths::findExecutable(QString::fromStdString(entry_launcher_));
  // Without the launcher the opener still does something sensible with the entry.
  if (launcher.isEmpty()) return StartOpener(path, working_folder);
  const QString run_in = IsExistingFolder(working_folder) ? working_folder : QString();
  return StartDetached(launcher, QStringList{QStringLiteral("launch"), path}, run_in)
             ? kShellSuccess
             : kOtherFailure;
}

int DesktopShell::StartOpener(const QString& argument, const QString& working_folder) const {
  const QString opener = QStandardPaths::findExecutable(QString::fromStdString(opener_));
  if (opener.isEmpty()) return kNoAssociation;
  const QString run_in = IsExistingFolder(working_folder) ? working_folder : QString();
  return StartDetached(opener, QStringList{argument}, run_in) ? kShellSuccess : kOtherFailure;
}

}  // namespace tocotte
