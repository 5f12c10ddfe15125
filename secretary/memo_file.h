#pragma once
// The memo pages' files Memo07A.tcx … Memo07G.tcx: one comma-separated record each, the page
// text and the heading in double quotes. The text keeps its CR LF line breaks inside the
// quotes, so a record may span several physical lines.
//
// A reader takes records until the end of the file: the page text is the records' texts
// joined by CR LF, the heading that of the last record, and the menu heading that of the
// first. Anything but one clean record (bytes that are not CP932, an unclosed quote, a bare
// field, more than one record) is damage: what can be read is read, the file is kept as
// <name>.bak and the chat monitor says so once a run.

#include <string>
#include <string_view>

namespace tocotte {

class Program;

// "Memo07A.tcx" … "Memo07G.tcx" for pages 0 … 6.
std::string MemoFileName(int page);
// "１．ここが見出しです", "２．", … "７．".
std::string DefaultMemoHeading(int page);

struct MemoPageText {
  std::string text;           // CR LF line ends
  std::string heading;        // of the last record
  std::string first_heading;  // of the first record, for the menu
  bool empty = true;          // no record at all
  bool damaged = false;
};

// The decoded text of a page file; had_bad_bytes tells that the decoding met bytes that are
// not CP932. A page without a record has an empty text and the fallback heading.
MemoPageText ParseMemoPage(std::string_view utf8, bool had_bad_bytes,
                           const std::string& fallback_heading);
// The file's text for a page: one record ended by CR LF.
std::string FormatMemoPage(std::string_view text, std::string_view heading);
// A text as its file keeps it and gives it back: CR LF line ends, a double quote as the
// full-width "＂", and only what CP932 can hold. Two texts that store alike compare equal.
std::string StoredMemoText(std::string_view text);

// Reads page 0 … 6 from its file into the memo book's memory (MemoNaiyou, MemoCap and the
// file's state), keeping a damaged file as .bak and telling of any trouble once a run.
MemoPageText ReadMemoFile(Program& program, int page);
// Writes the page's file and remembers text and heading as saved. Never writes over a file
// that could not be read; a failed save is told once in her voice. False when not saved.
bool WriteMemoFile(Program& program, int page, std::string_view text, std::string_view heading);

}  // namespace tocotte
