#pragma once
// The two text forms of the data files, both with CR LF line ends.
//
// The comma-separated record: texts between double quotes (nothing inside is escaped),
// numbers bare, a value field written as text, number or nothing (two commas in a row).
// A reader sees a stream of fields: commas and line ends both separate them, so a line may
// hold one record, several, or part of one.
//
// The raw line: one text per line.
//
// These work on UTF-8 text; the files are converted with the CP932 codec by the callers of
// ReadTextFile / WriteTextFile.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_io.h"
#include "core/int16.h"
#include "core/value.h"

namespace tocotte {

struct RecordField {
  std::string text;     // without the quotes; trimmed of blanks when bare
  bool quoted = false;  // written between double quotes
  friend bool operator==(const RecordField&, const RecordField&) = default;
};

std::vector<RecordField> SplitRecordFields(std::string_view text);

// One field read into a value variable: quoted → text, bare number → number, bare empty →
// nothing, other bare text → text.
Value FieldValue(const RecordField& field);
// One field read into a whole-number variable of the range min … max: a bare empty field is
// 0, a number is rounded to the nearest whole; false when it holds no number or does not fit.
bool FieldWholeNumber(const RecordField& field, long long min, long long max, long long& out);

// Reads the fields of a record one after the other, as their variables expect them.
// Reading past the end, or a number field that holds no number, marks the reader failed
// and gives the variable's empty value; the caller decides what a failed read means.
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : fields_(SplitRecordFields(text)) {}

  std::string Text();  // a text field
  Value ValueField();  // quoted → text, bare number → number, bare empty → nothing
  Int16 Number16();    // a 16-bit field; out-of-range numbers fail
  Int32 Number32();

  bool Failed() const { return failed_; }
  std::size_t Remaining() const { return fields_.size() - next_; }
  std::size_t FieldCount() const { return fields_.size(); }

 private:
  const RecordField* Next();
  long long WholeNumber(long long min, long long max);

  std::vector<RecordField> fields_;
  std::size_t next_ = 0;
  bool failed_ = false;
};

// Builds records: fields joined by commas, EndRecord closes the line with CR LF.
class RecordWriter {
 public:
  // A double quote cannot be stored inside a quoted text, so it is written as the
  // full-width quote "＂"; everything else is written as it is.
  RecordWriter& Text(std::string_view text);
  RecordWriter& Number(long long number);
  RecordWriter& ValueField(const Value& value);
  RecordWriter& EndRecord();

  const std::string& Result() const { return out_; }

 private:
  void Separate();
  std::string out_;
  bool at_line_start_ = true;
};

// Raw lines: split on CR LF (a lone CR or LF also ends a line); a final line end adds no
// empty line. JoinLines ends every line with CR LF.
std::vector<std::string> SplitLines(std::string_view text);
std::string JoinLines(const std::vector<std::string>& lines);

// A text file of the program: read as CP932 and returned as UTF-8. nullopt when the file is
// missing, unreadable, not a regular file or larger than max_bytes; *had_bad_bytes tells
// whether some bytes were not CP932.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path,
                                        bool* had_bad_bytes = nullptr,
                                        std::size_t max_bytes = kSmallFileLimit);
// Writes UTF-8 text as CP932, atomically.
bool WriteTextFile(const std::filesystem::path& path, std::string_view utf8,
                   std::string* error = nullptr,
                   NewFileAccess access = NewFileAccess::kUsersChoice);
// Appends UTF-8 text as CP932.
bool AppendTextFile(const std::filesystem::path& path, std::string_view utf8,
                    std::string* error = nullptr,
                    NewFileAccess access = NewFileAccess::kUsersChoice);

}  // namespace tocotte
