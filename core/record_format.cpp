/*
 * Splits comma-separated text into a flat list of fields, reads fields as values or range-checked
 * whole numbers, builds records, splits and joins raw lines, and converts whole files between
 * UTF-8 and CP932. RecordReader splits once at construction and then moves a cursor over the
 * fields; its failed flag, once set, stays set. RecordWriter appends to one string and puts commas
 * only between fields of the same line.
 */
#include "core/record_format.h"

#include <cmath>

#include "core/cp932.h"
#include "core/file_io.h"

namespace tocotte {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Returns the index after the line end at i, taking CR LF as one; a lone CR or LF advances by one.
size_t SkipLineEnd(std::string_view text, size_t i) {
  if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') return i + 2;
  return i + 1;
}

}  // namespace

std::vector<RecordField> SplitRecordFields(std::string_view text) {
  std::vector<RecordField> fields;
  size_t i = 0;
  // True right after a comma: a field must follow, even an empty one.
  bool field_expected = false;
  while (true) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    // At the end of the text, a trailing comma still yields an empty field: "a," gives "a" and "".
    if (i >= text.size()) {
      if (field_expected) fields.push_back({});
      break;
    }
    // A line end closes a pending empty field, so "a,\r\n" gives "a" and "". Otherwise it
    // separates fields like a comma, so a record may span lines.
    if (IsLineEnd(text[i])) {
      if (field_expected) fields.push_back({});
      field_expected = false;
      i = SkipLineEnd(text, i);
      continue;
    }
    RecordField field;
    if (text[i] == '"') {
      field.quoted = true;
      size_t close = text.find('"', i + 1);
      // An unclosed quote takes the rest of the text as the field; close + 1 then lies past the
      // end, which every later bounds check allows for.
      if (close == std::string_view::npos) close = text.size();
      field.text = std::string(text.substr(i + 1, close - i - 1));
      i = close + 1;
      // Anything between the closing quote and the next separator is not part of a field.
      while (i < text.size() && text[i] != ',' && !IsLineEnd(text[i])) ++i;
    } else {
      size_t end = i;
      while (end < text.size() && text[end] != ',' && !IsLineEnd(text[end])) ++end;
      size_t last = end;
      while (last > i && IsBlank(text[last - 1])) --last;
      field.text = std::string(text.substr(i, last - i));
      i = end;
    }
    fields.push_back(std::move(field));
    field_expected = i < text.size() && text[i] == ',';
    if (field_expected) ++i;
  }
  return fields;
}

// The failed flag is never cleared, so a caller can read a whole record and check Failed once.
const RecordField* RecordReader::Next() {
  if (next_ >= fields_.size()) {
    failed_ = true;
    return nullptr;
  }
  return &fields_[next_++];
}

std::string RecordReader::Text() {
  const RecordField* field = Next();
  return field ? field->text : std::string();
}

Value FieldValue(const RecordField& field) {
  if (field.quoted) return Value(field.text);
  if (field.text.empty()) return {};
  double number = 0;
  if (ParseNumber(field.text, number)) return Value(number);
  return Value(field.text);
}

bool FieldWholeNumber(const RecordField& field, long long min, long long max, long long& out) {
  if (!field.quoted && field.text.empty()) {
    out = 0;  // a number variable holds no "nothing"
    return true;
  }
  double number = 0;
  if (!ParseNumber(field.text, number)) return false;
  // Under the default rounding mode, halves go to even: 2.5 becomes 2 and 3.5 becomes 4. The range
  // test uses the rounded value.
  const double rounded = std::nearbyint(number);
  if (rounded < static_cast<double>(min) || rounded > static_cast<double>(max)) return false;
  out = static_cast<long long>(rounded);
  return true;
}

Value RecordReader::ValueField() {
  const RecordField* field = Next();
  return field ? FieldValue(*field) : Value();
}

long long RecordReader::WholeNumber(long long min, long long max) {
  const RecordField* field = Next();
  long long number = 0;
  // A missing field was already marked failed by Next; either way a failed read returns 0.
  if (field && !FieldWholeNumber(*field, min, max, number)) failed_ = true;
  return number;
}

Int16 RecordReader::Number16() { return static_cast<Int16>(WholeNumber(INT16_MIN, INT16_MAX)); }
Int32 RecordReader::Number32() { return static_cast<Int32>(WholeNumber(INT32_MIN, INT32_MAX)); }

void RecordWriter::Separate() {
  if (!at_line_start_) out_ += ',';
  at_line_start_ = false;
}

RecordWriter& RecordWriter::Text(std::string_view text) {
  Separate();
  out_ += '"';
  for (char c : text) {
    if (c == '"') {
      out_ += "\uFF02";
    } else {
      out_ += c;
    }
  }
  out_ += '"';
  return *this;
}

RecordWriter& RecordWriter::Number(long long number) {
  Separate();
  out_ += std::to_string(number);
  return *this;
}

RecordWriter& RecordWriter::ValueField(const Value& value) {
  // A text goes out quoted and a number bare; any other value writes nothing, which leaves an
  // empty field between commas.
  if (value.IsText()) return Text(value.ToText());
  Separate();
  if (value.IsNumber()) out_ += FormatNumber(value.ToNumber());
  return *this;
}

RecordWriter& RecordWriter::EndRecord() {
  out_ += "\r\n";
  at_line_start_ = true;
  return *this;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size();) {
    if (IsLineEnd(text[i])) {
      lines.emplace_back(text.substr(start, i - start));
      i = SkipLineEnd(text, i);
      start = i;
    } else {
      ++i;
    }
  }
  // A last line without a line end is kept; empty text gives no lines.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path, bool* had_bad_bytes,
                                        std::size_t max_bytes) {
  auto bytes = ReadFileBytes(path, max_bytes);
  if (!bytes) return std::nullopt;
  return Cp932ToUtf8(*bytes, had_bad_bytes);
}

bool WriteTextFile(const std::filesystem::path& path, std::string_view utf8, std::string* error,
                   NewFileAccess access) {
  return WriteFileAtomic(path, Utf8ToCp932(utf8), error, access);
}

bool AppendTextFile(const std::filesystem::path& path, std::string_view utf8,
                    std::string* error, NewFileAccess access) {
  return AppendFileBytes(path, Utf8ToCp932(utf8), error, access);
}

}  // namespace tocotte
