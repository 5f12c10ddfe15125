// The dictionary: its block format, the last matching entry, the kept copy that still sees
// every change of the file, and the index that must agree with a plain scan.
#include "core/dictionary.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "core/record_format.h"
#include "tests/scenario/harness.h"

namespace tocotte {
namespace {

std::string Block(const std::string& input, const std::string& reply = "はい") {
  return "[Dic]\ninput=" + input + "\noutput1=" + reply +
         "\noutput2=\noutput3=\noutput4=\noutput5=\nlist1=\nlist2=\nlist3=\nlist4=\nlist5=\n"
         "anime=actNiko1\nvoice=voiceHai\ncategory=\ntime=\noption=\nmemory=\n";
}

TEST(Dictionary, TheLastEntryWhoseInputOccursWinsAndEmptyInputsMatchEverything) {
  const std::string text = Block("天気") + Block("いい天気") + Block("雨") + Block("天気");
  struct Case {
    const char* sentence;
    int entry;
  };
  const Case cases[] = {
      {"今日はいい天気ですね", 4},  // entries 1, 2 and 4 occur: the last one
      {"いい天気", 4},
      {"雨が降ってる", 3},
      {"くもり", 0},
      {"", 0},  // an empty sentence holds no input
  };
  ParsedDictionary parsed = ParseDictionary(text);
  EXPECT_EQ(parsed.header_count, 4);
  EXPECT_EQ(parsed.entries[1].action, "actNiko1");
  InputIndex index;
  index.Build(parsed.block_inputs);
  for (const Case& c : cases) {
    EXPECT_EQ(index.LastMatch(c.sentence), c.entry) << c.sentence;
    EXPECT_EQ(ScanForLastMatch(text, c.sentence), c.entry) << c.sentence;
  }
  const std::string with_empty = text + Block("");
  index.Build(ParseDictionary(with_empty).block_inputs);
  EXPECT_EQ(index.LastMatch("なんでも"), 5);
  EXPECT_EQ(index.LastMatch(""), 5);
}

TEST(Dictionary, ADamagedFileIsReadAsFarAsItsBlocksAreWhole) {
  std::string text = Block("天気") + "[Dic]\ninpu\n" + Block("雨");  // a short line, a broken block
  text += "[Dic]\ninput=途中";  // a last block that was never finished
  const ParsedDictionary parsed = ParseDictionary(text);
  // The broken block shifts the ones after it; whatever is read is read without failing.
  EXPECT_GE(parsed.header_count, 1);
  EXPECT_EQ(parsed.entries[1].input, "天気");
  for (const auto& entry : parsed.entries) EXPECT_EQ(entry.input.find("途中"), std::string::npos);
}

TEST(Dictionary, TheIndexAgreesWithAPlainScanOnManyRandomDictionaries) {
  std::mt19937 random(1);
  const char* const alphabet[] = {"あ", "い", "う", "え", "a", "b", "ab"};
  auto word = [&](int max) {
    std::string w;
    for (int i = static_cast<int>(random() % max); i >= 0; --i) w += alphabet[random() % 7];
    return w;
  };
  for (int round = 0; round < 200; ++round) {
    std::string text;
    for (int i = 0, n = 1 + static_cast<int>(random() % 30); i < n; ++i) text += Block(word(4));
    InputIndex index;
    index.Build(ParseDictionary(text).block_inputs);
    for (int probe = 0; probe < 20; ++probe) {
      const std::string sentence = word(10);
      ASSERT_EQ(index.LastMatch(sentence), ScanForLastMatch(text, sentence)) << text << "\n" << sentence;
    }
  }
}

TEST(Dictionary, AnEditByAnotherProgramIsSeenByTheNextLookup) {
  testing::TempFolder folder;
  const auto path = folder.path() / "Dic.tcx";
  ASSERT_TRUE(WriteTextFile(path, Block("天気")));
  Dictionary dictionary(path);
  EXPECT_EQ(dictionary.Lookup("雨の日"), 0);
  ASSERT_TRUE(AppendTextFile(path, Block("雨")));
  EXPECT_EQ(dictionary.Lookup("雨の日"), 2);
  // Replaced by a file of the same size: the identity tells.
  ASSERT_TRUE(WriteTextFile(path, Block("晴")));
  EXPECT_EQ(dictionary.Lookup("雨の日"), 0);
  EXPECT_EQ(dictionary.Lookup("晴れ"), 1);
  std::filesystem::remove(path);
  EXPECT_EQ(dictionary.Lookup("晴れ"), 0);
  EXPECT_EQ(dictionary.EntryCount(), 0);
}

}  // namespace
}  // namespace tocotte
