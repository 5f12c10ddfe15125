// The comma-separated record and the raw line, on any file, decoded as the program decodes
// it: what the splitter hands out keeps the shape the format allows, what the writer makes of
// it reads back the same, and the reader never goes past its fields.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp932.h"
#include "core/record_format.h"
#include "fuzz/fuzz_check.h"

namespace tocotte {
namespace {

constexpr std::string_view kFullWidthQuote = "\uFF02";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string WithQuotesReplaced(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '"') {
      out += kFullWidthQuote;
    } else {
      out += c;
    }
  }
  return out;
}

void CheckFieldShapes(const std::vector<RecordField>& fields) {
  for (const RecordField& field : fields) {
    if (field.quoted) {
      FUZZ_CHECK(field.text.find('"') == std::string::npos, "a quoted text holds a quote");
    } else {
      FUZZ_CHECK(field.text.find_first_of(",\r\n") == std::string::npos,
                 "a bare field runs over a separator");
      FUZZ_CHECK(field.text.empty() || (!IsBlank(field.text.front()) && !IsBlank(field.text.back())),
                 "a bare field keeps its blanks");
    }
  }
}

// Every field written back through its value: the same values come out again, but for the
// double quotes, which no record can hold inside a text.
void CheckWriteBack(const std::vector<RecordField>& fields) {
  // A record of one empty field is written as an empty line, which holds no field at all.
  if (fields.size() == 1 && !fields[0].quoted && fields[0].text.empty()) return;
  RecordWriter writer;
  std::vector<Value> expected;
  for (const RecordField& field : fields) {
    Value value = FieldValue(field);
    writer.ValueField(value);
    if (value.IsText()) value = Value(WithQuotesReplaced(value.ToText()));
    expected.push_back(std::move(value));
  }
  writer.EndRecord();
  const std::vector<RecordField> again = SplitRecordFields(writer.Result());
  FUZZ_CHECK(again.size() == fields.size(), "a written record reads back with another field count");
  for (std::size_t i = 0; i < again.size(); ++i) {
    FUZZ_CHECK(FieldValue(again[i]) == expected[i], "a written value reads back changed");
  }
}

void CheckWholeNumbers(const std::vector<RecordField>& fields) {
  for (const RecordField& field : fields) {
    long long number = 0;
    if (!FieldWholeNumber(field, INT16_MIN, INT16_MAX, number)) continue;
    FUZZ_CHECK(number >= INT16_MIN && number <= INT16_MAX, "a whole number out of its range");
    const Value value = FieldValue(field);
    if (value.IsNumber()) {
      FUZZ_CHECK(static_cast<double>(number) == std::nearbyint(value.ToNumber()),
                 "a whole number is not the field's number rounded");
    }
  }
}

// The reader driven by the input itself: which kind of field to take next comes from the
// bytes, so that every kind meets every kind of field.
void DriveReader(std::string_view text) {
  RecordReader reader(text);
  const std::size_t count = reader.FieldCount();
  std::size_t taken = 0;
  for (std::size_t i = 0; i <= count + 1; ++i) {
    const bool failed_before = reader.Failed();
    const std::size_t remaining = reader.Remaining();
    switch (i < text.size() ? static_cast<unsigned char>(text[i]) % 4 : i % 4) {
      case 0: reader.Text(); break;
      case 1: reader.ValueField(); break;
      case 2: reader.Number16(); break;
      default: reader.Number32(); break;
    }
    if (remaining > 0) ++taken;
    FUZZ_CHECK(reader.Remaining() + taken == count, "the reader lost count of its fields");
    FUZZ_CHECK(!failed_before || reader.Failed(), "a failed reader became sound again");
    if (remaining == 0) FUZZ_CHECK(reader.Failed(), "reading past the end did not fail");
  }
}

void CheckLines(std::string_view text) {
  const std::vector<std::string> lines = SplitLines(text);
  for (const std::string& line : lines) {
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos, "a line holds a line end");
  }
  FUZZ_CHECK(SplitLines(JoinLines(lines)) == lines, "joined lines split differently");
}

}  // namespace
}  // namespace tocotte

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tocotte;
  const std::string text =
      Cp932ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::vector<RecordField> fields = SplitRecordFields(text);
  CheckFieldShapes(fields);
  CheckWriteBack(fields);
  CheckWholeNumbers(fields);
  DriveReader(text);
  CheckLines(text);
  return 0;
}
