/*
 * Checks the comma-separated record text. SplitRecordFields turns lines into fields marked quoted
 * or bare. RecordReader reads fields in order into typed values and records failure in a flag.
 * RecordWriter builds records with texts quoted and numbers bare, and SplitLines and JoinLines
 * handle raw lines. A written record converted to CP932 and back reads as it began.
 */
#include "core/record_format.h"

#include <gtest/gtest.h>

#include "core/cp932.h"

namespace tocotte {
namespace {

// Spaces around a bare field are trimmed and commas inside quotes stay in the field. An empty
// quoted field differs from an empty bare one only by its flag, and a line end closes a field just
// as a comma does.
TEST(RecordFields, SplitsQuotedBareAndEmptyFieldsAcrossLines) {
  const auto fields = SplitRecordFields("\"たろう\",\"さん\",,3, 12 ,\"a,b\"\r\n\"\",-5\r\n");
  const std::vector<RecordField> expected = {
      {"たろう", true}, {"さん", true}, {"", false}, {"3", false},
      {"12", false},  {"a,b", true}, {"", true},  {"-5", false}};
  EXPECT_EQ(fields, expected);
}

// A trailing comma adds one more empty field whether or not a line end follows, while empty text
// gives no fields at all.
TEST(RecordFields, ALineEndAfterACommaLeavesAnEmptyField) {
  EXPECT_EQ(SplitRecordFields("1,\r\n2"),
            (std::vector<RecordField>{{"1", false}, {"", false}, {"2", false}}));
  EXPECT_EQ(SplitRecordFields("1,"), (std::vector<RecordField>{{"1", false}, {"", false}}));
  EXPECT_TRUE(SplitRecordFields("").empty());
}

// ValueField keeps the field's kind: quoted text, an empty field, an integer or a decimal. 70000
// fits Number32, and reading past the last field sets Failed.
TEST(RecordReader, ReadsEachKindOfFieldIntoItsVariable) {
  RecordReader reader("\"name\",,7,\"text\",2.5,\"True\",70000\r\n");
  EXPECT_EQ(reader.ValueField(), Value("name"));
  EXPECT_TRUE(reader.ValueField().IsEmpty());
  EXPECT_EQ(reader.ValueField(), Value(7));
  EXPECT_EQ(reader.Text(), "text");
  EXPECT_EQ(reader.ValueField(), Value(2.5));
  EXPECT_EQ(reader.Text(), "True");
  EXPECT_FALSE(reader.Failed());
  EXPECT_EQ(reader.Number32(), 70000);
  EXPECT_EQ(reader.Remaining(), 0u);
  reader.Text();  // past the end
  EXPECT_TRUE(reader.Failed());
}

// Number16 returns 0 and sets Failed for text, for values outside -32768 to 32767, and for
// exponent notation.
TEST(RecordReader, NumberFieldsThatHoldNoNumberOrDoNotFitFail) {
  for (const char* record : {"\"abc\"", "70000", "-32769", "1e9"}) {
    RecordReader reader(record);
    EXPECT_EQ(reader.Number16(), 0) << record;
    EXPECT_TRUE(reader.Failed()) << record;
  }
  RecordReader fits("-32768,32767,\"12\"");
  EXPECT_EQ(fits.Number16(), -32768);
  EXPECT_EQ(fits.Number16(), 32767);
  EXPECT_EQ(fits.Number16(), 12);  // a quoted number still reads into a number variable
  EXPECT_FALSE(fits.Failed());
}

TEST(RecordWriter, WritesTextsQuotedNumbersBareAndNothingForAnEmptyValue) {
  RecordWriter writer;
  writer.ValueField(Value("たろう")).Text("さん").ValueField(Value()).Number(-3)
      .ValueField(Value(1)).ValueField(Value(2.5)).EndRecord();
  writer.Text("next").EndRecord();
  EXPECT_EQ(writer.Result(), "\"たろう\",\"さん\",,-3,1,2.5\r\n\"next\"\r\n");
}

// The writer turns each ASCII double quote inside a text into a full-width one, so the record
// still splits into exactly two fields.
TEST(RecordWriter, AQuoteInsideATextCannotBreakTheRecord) {
  RecordWriter writer;
  writer.Text("say \"hi\"").Number(5).EndRecord();
  RecordReader reader(writer.Result());
  EXPECT_EQ(reader.Text(), "say ＂hi＂");
  EXPECT_EQ(reader.Number16(), 5);
  EXPECT_FALSE(reader.Failed());
  EXPECT_EQ(reader.Remaining(), 0u);
}

TEST(RecordWriter, RoundTripsThroughTheCodecByteForByte) {
  RecordWriter writer;
  writer.Text("ぺみる").ValueField(Value()).Number(1000).Text("ＭＳ ゴシック").EndRecord();
  const std::string bytes = Utf8ToCp932(writer.Result());
  EXPECT_EQ(bytes, "\"\x82\xD8\x82\xDD\x82\xE9\",,1000,\"\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E\"\r\n");
  RecordReader reader(Cp932ToUtf8(bytes));
  EXPECT_EQ(reader.Text(), "ぺみる");
}

// CR LF, LF and a lone CR each end a line, and a final line end adds no empty line. JoinLines ends
// every line with CR LF, the last one included.
TEST(RawLines, SplitOnAnyLineEndAndJoinWithCrLf) {
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
  EXPECT_TRUE(SplitLines("").empty());
  EXPECT_EQ(JoinLines({"一", "", "三"}), "一\r\n\r\n三\r\n");
}

}  // namespace
}  // namespace tocotte
