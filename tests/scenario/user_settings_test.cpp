/*
 * Tests the user settings record in User07.tcx and the voice settings record in Koe07.tcx, each a
 * single CP932 line of comma-separated fields ending in CR LF. Each test builds a Harness, edits
 * fields on its Program, writes with WriteUserData or WriteKoeData and compares the exact bytes.
 * It then copies those bytes into a second Harness and reads them back, so the result rests on the
 * file alone. Damaged or missing files are checked for the status the reader returns, the defaults
 * it keeps and the .bak copy it leaves.
 */
#include "core/user_settings.h"

#include <gtest/gtest.h>

#include "core/cp932.h"
#include "core/file_io.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

// The shipped files read as kRead and give the defaults: a start count of 0, ZihouFrag 1 and an
// empty text in the last voice path, W[24].
TEST(UserSettings, TheShippedFilesReadCleanlyAsAFreshInstallation) {
  Harness h;
  EXPECT_EQ(ReadUserData(h.program()), SettingsFileStatus::kRead);
  EXPECT_EQ(ReadKoeData(h.program()), SettingsFileStatus::kRead);
  EXPECT_EQ(h.program().main.KidouKaisuu, 0);
  EXPECT_EQ(h.program().main.ZihouFrag, 1);
  EXPECT_EQ(h.program().tocotte.W[24], Value(""));
}

TEST(UserSettings, AreWrittenByteForByteAndReadBackUnchanged) {
  Harness h;
  Program& p = h.program();
  ReadUserData(p);
  p.tocotte.UserName = Value("");
  p.tocotte.UserAfterName = "先輩";
  p.main.MemoKidouFrag = Value(1);
  p.tocotte.GamenLeft = -1200;
  p.tocotte.FName = "ＭＳ ゴシック";
  p.main.SyuunoMokuhyou = Value("早起き");
  p.main.NorinoKotae = Value();
  p.main.ByoukinoKotae = "頭痛 \"ひどい\"";
  p.main.SouKeikenti = 123456;
  p.main.KidouKaisuu = 7;
  ASSERT_TRUE(WriteUserData(p));

  const std::string expected =
      "\"\",\"先輩\",1,0,0,1000,0,-1200,3000,9,\"65535\",\"False\",\"False\","
      "\"ＭＳ ゴシック\",\"早起き\",,,,,,,,,,0,,\"頭痛 ＂ひどい＂\",1,123456,7\r\n";
  EXPECT_EQ(ReadFileBytes(h.FolderPath("User07.tcx")), Utf8ToCp932(expected));

  Harness fresh;
  WriteFileAtomic(fresh.FolderPath("User07.tcx"), *ReadFileBytes(h.FolderPath("User07.tcx")));
  ASSERT_EQ(ReadUserData(fresh.program()), SettingsFileStatus::kRead);
  const Program& q = fresh.program();
  EXPECT_EQ(q.tocotte.UserName, Value(""));  // an empty name stays an empty text
  EXPECT_EQ(q.tocotte.UserAfterName, "先輩");
  EXPECT_EQ(q.main.MemoKidouFrag, Value(1));
  EXPECT_EQ(q.tocotte.GamenLeft, -1200);
  EXPECT_TRUE(q.main.NorinoKotae.IsEmpty());
  EXPECT_EQ(q.main.ByoukinoKotae, "頭痛 ＂ひどい＂");
  EXPECT_EQ(q.main.SouKeikenti, 123456);
  EXPECT_EQ(q.main.KidouKaisuu, 7);
}

TEST(UserSettings, ReservedFieldsAreWrittenBackAsTheyWereRead) {
  Harness h;
  // Fields the program never sets, such as r1, the bare 2, the blank, 3.5 and 42, must be written
  // back with the same quoting and number form.
  const std::string record =
      "\"花子\",\"さん\",0,2,1,900,1,100,200,12,\"255\",\"True\",\"False\",\"IPAGothic\","
      "\"a\",\"b\",\"c\",\"d\",\"r1\",2,,\"r4\",3.5,\"r6\",42,\"e\",\"f\",0,10,3\r\n";
  WriteFileAtomic(h.FolderPath("User07.tcx"), Utf8ToCp932(record));
  ASSERT_EQ(ReadUserData(h.program()), SettingsFileStatus::kRead);
  ASSERT_TRUE(WriteUserData(h.program()));
  EXPECT_EQ(h.ReadFile("User07.tcx"), record);
}

TEST(UserSettings, ADamagedFileIsKeptAsBakAndWhatCouldNotBeReadTakesTheDefault) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* expected_name;  // what UserName holds afterwards
    Int16 expected_count;       // KidouKaisuu afterwards
  };
  // Every field read before the fault keeps its value, as 太郎 shows, while the field that fails and
  // those after it take the default. 99999 does not fit the 16-bit start count.
  const Case cases[] = {
      {"empty file", "", "あなた", 0},
      {"too few fields", Utf8ToCp932("\"太郎\",\"君\",0,1\r\n"), "太郎", 0},
      {"bytes that are not CP932",
       Utf8ToCp932("\"太郎\",\"君\",0,1,0,1000,0,1,2,9,\"0\",\"False\",\"False\",\"F\",,,,,,,,,,,0,,"
                   "\"\",1,5,") + "\x85\x40",
       "太郎", 0},
      {"a text where a number belongs",
       Utf8ToCp932("\"太郎\",\"君\",0,1,0,1000,0,1,2,9,\"0\",\"False\",\"False\",\"F\",,,,,,,,,,,0,,"
                   "\"\",1,5,\"many\"\r\n"),
       "太郎", 0},
      {"a number beyond 16 bits",
       Utf8ToCp932("\"太郎\",\"君\",0,1,0,1000,0,1,2,9,\"0\",\"False\",\"False\",\"F\",,,,,,,,,,,0,,"
                   "\"\",1,5,99999\r\n"),
       "太郎", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    WriteFileAtomic(h.FolderPath("User07.tcx"), c.bytes);
    EXPECT_EQ(ReadUserData(h.program()), SettingsFileStatus::kDamaged);
    EXPECT_EQ(h.program().tocotte.UserName, Value(c.expected_name));
    EXPECT_EQ(h.program().main.KidouKaisuu, c.expected_count);
    // The .bak copy holds the damaged bytes exactly as they were found.
    EXPECT_EQ(ReadFileBytes(h.FolderPath("User07.tcx.bak")), c.bytes);
    // Rewriting gives a whole, readable record again.
    ASSERT_TRUE(WriteUserData(h.program()));
    EXPECT_EQ(ReadUserData(h.program()), SettingsFileStatus::kRead);
  }
}

TEST(UserSettings, AMissingFileStartsFromTheDefaultsAndSaysSo) {
  Harness h;
  std::filesystem::remove(h.FolderPath("Koe07.tcx"));
  EXPECT_EQ(ReadKoeData(h.program()), SettingsFileStatus::kMissing);
  EXPECT_EQ(h.program().tocotte.W[1], Value(""));
  // rfind at position 0 tests that the notice begins with ■information:.
  EXPECT_EQ(SettingsFileNotice("Koe07.tcx", SettingsFileStatus::kMissing).rfind("■information:", 0),
            0u);
  // A file that was read needs no notice, so the text is empty.
  EXPECT_EQ(SettingsFileNotice("Koe07.tcx", SettingsFileStatus::kRead), "");
}

TEST(VoiceSettings, HoldTwentyFourPathsAndATrailingFieldKeptAsItIs) {
  Harness h;
  Program& p = h.program();
  ReadKoeData(p);
  p.tocotte.W[1] = Value("/home/u/声/おはよう.wav");
  p.tocotte.W[24] = Value("/home/u/がーん.wav");
  p.tocotte.KoeReserved = "keep";
  ASSERT_TRUE(WriteKoeData(p));
  std::string expected = "\"/home/u/声/おはよう.wav\"";
  // The loop adds the 22 empty quoted fields for W[2] through W[23], which sit between the two
  // paths that were set.
  for (int i = 2; i < 24; ++i) expected += ",\"\"";
  expected += ",\"/home/u/がーん.wav\",\"keep\"\r\n";
  EXPECT_EQ(h.ReadFile("Koe07.tcx"), expected);

  Harness other;
  WriteFileAtomic(other.FolderPath("Koe07.tcx"), *ReadFileBytes(h.FolderPath("Koe07.tcx")));
  ASSERT_EQ(ReadKoeData(other.program()), SettingsFileStatus::kRead);
  EXPECT_EQ(other.program().tocotte.W[1], p.tocotte.W[1]);
  EXPECT_EQ(other.program().tocotte.KoeReserved, "keep");
}

}  // namespace
}  // namespace tocotte::testing
