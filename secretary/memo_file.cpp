/*
 * Reads and writes the seven memo page files, Memo07A.tcx through Memo07G.tcx. A read decodes
 * CP932, splits the bytes into text and heading fields, and flags the page as damaged when
 * reformatting does not reproduce the file. A damaged file is backed up first. Each read or write
 * records the page's state in memo.files and its stored text and heading in MemoNaiyou and
 * MemoCap, and callers compare what is on screen against those copies. A write first reads any
 * page this run has not read, and it refuses pages that could not be read.
 */
#include "secretary/memo_file.h"

#include <system_error>
#include <vector>

#include "core/chat_monitor.h"
#include "core/cp932.h"
#include "core/file_io.h"
#include "core/file_problems.h"
#include "core/program.h"
#include "core/record_format.h"

namespace tocotte {
namespace {

constexpr std::string_view kInfo = "■information:";

// Lone CR and lone LF become CR LF: a text box gives its lines back with LF alone.
std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

// The file as this program would have written it: CR LF throughout, and a line end after
// the record even where the writer of the file left it off.
std::string AsWritten(std::string_view utf8) {
  std::string text = WithCrLf(utf8);
  if (!text.empty() && !text.ends_with("\r\n")) text += "\r\n";
  return text;
}

}  // namespace

// 'A' + page maps page 0 to Memo07A.tcx and page 6 to Memo07G.tcx, so page must be 0 to 6.
std::string MemoFileName(int page) {
  return std::string("Memo07") + static_cast<char>('A' + page) + ".tcx";
}

// Only page 0 gets text after the full-width digit and "．".
std::string DefaultMemoHeading(int page) {
  static constexpr std::string_view kDigits[kMemoPages] = {"１", "２", "３", "４",
                                                          "５", "６", "７"};
  std::string heading = std::string(kDigits[page]) + "．";
  if (page == 0) heading += "ここが見出しです";
  return heading;
}

MemoPageText ParseMemoPage(std::string_view utf8, bool had_bad_bytes,
                           const std::string& fallback_heading) {
  MemoPageText page{.text = "", .heading = fallback_heading, .first_heading = fallback_heading};
  const std::vector<RecordField> fields = SplitRecordFields(utf8);
  page.damaged = had_bad_bytes;
  if (fields.empty()) return page;
  page.empty = false;
  // Fields pair up into records whatever the physical lines: text, heading, text, heading…
  for (std::size_t i = 0; i < fields.size(); i += 2) {
    if (i > 0) page.text += "\r\n";
    page.text += WithCrLf(fields[i].text);
  }
  if (fields.size() >= 2) {
    page.first_heading = WithCrLf(fields[1].text);
    const std::size_t last = fields.size() % 2 == 0 ? fields.size() - 1 : fields.size() - 2;
    page.heading = WithCrLf(fields[last].text);
  }
  // A file holding more than one record is rewritten as a single one, so it never matches and is
  // marked as damaged.
  if (FormatMemoPage(page.text, page.heading) != AsWritten(utf8)) page.damaged = true;
  return page;
}

std::string FormatMemoPage(std::string_view text, std::string_view heading) {
  RecordWriter writer;
  writer.Text(WithCrLf(text)).Text(WithCrLf(heading)).EndRecord();
  return writer.Result();
}

std::string StoredMemoText(std::string_view text) {
  std::string quoted = WithCrLf(text);
  std::string out;
  out.reserve(quoted.size());
  for (char c : quoted) {
    if (c == '"') {
      out += "\uFF02";
    } else {
      out += c;
    }
  }
  return Cp932ToUtf8(Utf8ToCp932(out));
}

MemoPageText ReadMemoFile(Program& program, int page) {
  MemoBook& memo = program.memo;
  const std::string name = MemoFileName(page);
  const std::string fallback = DefaultMemoHeading(page);
  MemoPageText read_page{.text = "", .heading = fallback, .first_heading = fallback};
  MemoFileState state = MemoFileState::kMissing;

  const FileRead read = ReadFileChecked(program.FilePath(name), kLargeFileLimit);
  switch (read.problem) {
    // A missing file leaves the empty text and the default heading, with the state kMissing.
    case ReadProblem::kMissing:
      break;
    case ReadProblem::kNotAFile:
    case ReadProblem::kUnreadable:
      state = MemoFileState::kUnreadable;
      TellOnce(program, "read " + name,
               std::string(kInfo) + name + ReadProblemText(read.problem) + "。このページは保存できません・・・");
      break;
    case ReadProblem::kTooLarge: {
      // No page is that large: the file is moved aside whole and the page starts empty.
      if (!MoveAsideAsBackup(program, name)) {
        state = MemoFileState::kUnreadable;
        TellOnce(program, "read " + name,
               std::string(kInfo) + name + ReadProblemText(read.problem) + "。このページは保存できません・・・");
      } else {
        TellOnce(program, "read " + name,
               std::string(kInfo) + name + " が大きすぎるため、空のページで開きます（元のファイルは " + name +
                     ".bak に移しました）・・・");
      }
      break;
    }
    case ReadProblem::kNone: {
      bool bad_bytes = false;
      const std::string text = Cp932ToUtf8(*read.bytes, &bad_bytes);
      read_page = ParseMemoPage(text, bad_bytes, fallback);
      // A file with no fields counts as missing, not as read.
      state = read_page.empty ? MemoFileState::kMissing : MemoFileState::kRead;
      if (!read_page.damaged) break;
      // The damaged bytes are kept as a .bak copy before any later write could replace them. If
      // that copy fails, the state becomes kUnreadable so that WriteMemoFile will not overwrite
      // the file.
      if (!KeepAsBackup(program, name, *read.bytes)) {
        state = MemoFileState::kUnreadable;
        TellOnce(program, "read " + name,
               std::string(kInfo) + name + " が壊れていますが、控えの " + name +
                     ".bak を作れなかったため、このページは保存しません・・・");
        break;
      }
      state = MemoFileState::kDamaged;
      TellOnce(program, "read " + name,
               std::string(kInfo) + name + " が壊れていたため、読めたところまでを開きます（元のファイルは " + name +
                   ".bak に保存しました）・・・");
      break;
    }
  }
  // Every outcome, a missing file included, updates the state and the stored copies that
  // PageEdited compares against.
  memo.files[page] = state;
  memo.MemoNaiyou[page] = StoredMemoText(read_page.text);
  memo.MemoCap[page] = StoredMemoText(read_page.heading);
  return read_page;
}

bool WriteMemoFile(Program& program, int page, std::string_view text, std::string_view heading) {
  MemoBook& memo = program.memo;
  const std::string name = MemoFileName(page);
  // ReadMemoFile always leaves a state other than kNotRead, so the recursion happens at most once.
  // The views are copied first so the read cannot change what they refer to.
  if (memo.files[page] == MemoFileState::kNotRead) {
    // Nothing is written over a file this run has not looked at: find out what it is first.
    const std::string keep_text(text), keep_heading(heading);
    ReadMemoFile(program, page);
    return WriteMemoFile(program, page, keep_text, keep_heading);
  }
  if (memo.files[page] == MemoFileState::kUnreadable) {
    TellOnce(program, "keep " + name,
               std::string(kInfo) + name + " は読めなかったため、上書きしませんでした・・・");
    return false;
  }
  // The stored forms are written and also remembered, so later comparisons set like against like.
  const std::string stored_text = StoredMemoText(text);
  const std::string stored_heading = StoredMemoText(heading);
  // Private when new: a memo page holds what the user wrote.
  if (!WriteTextFile(program.FilePath(name), FormatMemoPage(stored_text, stored_heading), nullptr,
                     NewFileAccess::kPrivate)) {
    ReportSaveFailure(program, name);
    return false;
  }
  memo.MemoNaiyou[page] = stored_text;
  memo.MemoCap[page] = stored_heading;
  // After a successful write the page counts as a clean copy, even if it was damaged before.
  memo.files[page] = MemoFileState::kRead;
  return true;
}

}  // namespace tocotte
