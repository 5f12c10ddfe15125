/*
 * Reads and writes whole small list files and turns each read problem into a ListFileState that
 * later decides whether a write is allowed. ReadListFile maps the checked read's problem to a
 * state and decodes CP932 text. Bytes that do not decode send the file through
 * MarkListFileDamaged, which keeps the raw bytes as a backup before the state becomes damaged, or
 * makes it unreadable when no backup can be made. WriteListFile must be given the state a read
 * produced, and refuses kNotRead and kUnreadable.
 */
#include "core/list_file.h"

#include "core/cp932.h"
#include "core/file_io.h"
#include "core/file_problems.h"
#include "core/program.h"
#include "core/record_format.h"

namespace tocotte {
namespace {

constexpr std::string_view kInfo = "■information:";

// Both tell helpers use the TellOnce key "read <name>".
void TellUnreadable(Program& program, const std::string& name, ReadProblem problem) {
  TellOnce(program, "read " + name,
           std::string(kInfo) + name + ReadProblemText(problem) + "。このファイルには保存しません・・・");
}

void TellDamaged(Program& program, const std::string& name) {
  TellOnce(program, "read " + name,
           std::string(kInfo) + name + " が壊れていたため、読めたところまで読み込みました（元のファイルは " +
               name + ".bak に保存しました）・・・");
}

}  // namespace

ListFileRead ReadListFile(Program& program, std::string_view file_name) {
  const std::string name(file_name);
  ListFileRead result;
  FileRead read = ReadFileChecked(program.FilePath(name), kSmallFileLimit);
  switch (read.problem) {
    case ReadProblem::kMissing:
      result.state = ListFileState::kMissing;
      return result;
    // The whole file is moved aside rather than copied, so the result is damaged with empty text;
    // if the move fails the case falls through to unreadable.
    case ReadProblem::kTooLarge:
      if (MoveAsideAsBackup(program, name)) {
        result.state = ListFileState::kDamaged;
        TellDamaged(program, name);
        return result;
      }
      [[fallthrough]];
    case ReadProblem::kNotAFile:
    case ReadProblem::kUnreadable:
      result.state = ListFileState::kUnreadable;
      TellUnreadable(program, name, read.problem);
      return result;
    case ReadProblem::kNone:
      break;
  }
  bool bad_bytes = false;
  result.text = Cp932ToUtf8(*read.bytes, &bad_bytes);
  // The bytes are moved only after decoding, because Cp932ToUtf8 reads from *read.bytes.
  result.bytes = std::move(*read.bytes);
  result.state = ListFileState::kRead;
  // This can still end unreadable when the backup cannot be written.
  if (bad_bytes) MarkListFileDamaged(program, name, result);
  return result;
}

void MarkListFileDamaged(Program& program, std::string_view file_name, ListFileRead& read) {
  const std::string name(file_name);
  // A file already damaged or unreadable gets no second backup and no second message, so a caller
  // that finds the text's shape broken after a decoding problem does not overwrite the .bak.
  if (read.state == ListFileState::kDamaged || read.state == ListFileState::kUnreadable) return;
  if (!KeepAsBackup(program, name, read.bytes)) {
    read.state = ListFileState::kUnreadable;
    TellUnreadable(program, name, ReadProblem::kUnreadable);
    return;
  }
  read.state = ListFileState::kDamaged;
  TellDamaged(program, name);
}

bool WriteListFile(Program& program, std::string_view file_name, ListFileState state,
                   std::string_view text) {
  const std::string name(file_name);
  // An end before the file was read (a logout during start-up) leaves it as it is.
  if (state == ListFileState::kNotRead) return false;
  if (state == ListFileState::kUnreadable) {
    TellOnce(program, "keep " + name,
             std::string(kInfo) + name + " は読めなかったため、上書きしませんでした・・・");
    return false;
  }
  if (!WriteTextFile(program.FilePath(name), text)) {
    ReportSaveFailure(program, name);
    return false;
  }
  return true;
}

}  // namespace tocotte
