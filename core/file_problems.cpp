/*
 * Tells the user about data-file trouble at most once per key per run, keeping the keys already
 * told in the shared set program.file_problems_told. Save failures print a monitor line and a
 * spoken line. Read problems print only a monitor line, and a missing file is never told. Damaged
 * files are kept beside the original as <name>.bak.
 */
#include "core/file_problems.h"

#include <algorithm>
#include <system_error>

#include "core/chat_log.h"
#include "core/cp932.h"
#include "core/file_io.h"
#include "core/program.h"

namespace tocotte {

void ReportSaveFailure(Program& program, std::string_view file_name) {
  // While saving at the end, each failing file is listed once in unsaved_at_end. This runs before
  // the once-only check below, so a file already told about is still listed.
  if (program.saving_at_end) {
    auto& unsaved = program.unsaved_at_end;
    if (std::find(unsaved.begin(), unsaved.end(), file_name) == unsaved.end()) {
      unsaved.emplace_back(file_name);
    }
  }
  // emplace's second is false when the key is already there: the first failure of "sch.tcx" stores
  // "save sch.tcx" and speaks, and a later one returns here.
  if (!program.file_problems_told.emplace("save " + std::string(file_name)).second) return;
  const std::string name(file_name);
  MonitorPrint(program.chat_monitor,
               "■information:" + name + " を保存できませんでした（ディスクの空きと書き込みの許可を確かめてください）・・・");
  ShowLine(program, "ごめんなさい・・・" + name + " を保存できませんでした。ディスクがいっぱいかもしれません");
}

void TellOnce(Program& program, const std::string& key, std::string_view line) {
  if (program.file_problems_told.insert(key).second) AddMonitorLine(program, line);
}

namespace {

std::filesystem::path BackupPath(const Program& program, std::string_view file_name) {
  std::filesystem::path backup = program.FilePath(file_name);
  // += appends to the whole name instead of replacing the extension, so "sch.tcx" becomes
  // "sch.tcx.bak".
  backup += ".bak";
  return backup;
}

}  // namespace

bool KeepAsBackup(Program& program, std::string_view file_name, std::string_view bytes) {
  return WriteFileAtomic(BackupPath(program, file_name), bytes);
}

bool MoveAsideAsBackup(Program& program, std::string_view file_name) {
  std::error_code error;
  // The error_code overload reports failure through `error` instead of throwing, and that failure
  // becomes false.
  std::filesystem::rename(program.FilePath(file_name), BackupPath(program, file_name), error);
  return !error;
}

std::optional<std::string> ReadDataText(Program& program, std::string_view file_name,
                                        std::size_t max_bytes, ReadProblem* problem) {
  FileRead read = ReadFileChecked(program.FilePath(file_name), max_bytes);
  // The problem is handed back whether or not the read succeeded.
  if (problem) *problem = read.problem;
  if (read.bytes) return Cp932ToUtf8(*read.bytes);
  // Read keys start with "read ", apart from "save " keys, so one file can be told about once for
  // each.
  if (read.problem != ReadProblem::kMissing &&
      program.file_problems_told.emplace("read " + std::string(file_name)).second) {
    MonitorPrint(program.chat_monitor, "■information:" + std::string(file_name) +
                                           ReadProblemText(read.problem) + "・・・");
  }
  return std::nullopt;
}

}  // namespace tocotte
