// The dictionary: its block format, what a damaged file still gives, the last matching entry,
// the kept copy that still sees every change of the file, the read on a thread of its own,
// and the index that must agree with a plain scan.
#include "core/dictionary.h"

#include <gtest/gtest.h>

#include <random>

#include "core/cp932.h"
#include "core/file_io.h"
#include "core/record_format.h"
#include "tests/scenario/harness.h"

namespace tocotte {
namespace {

std::string Block(const std::string& input, const std::string& reply = "はい") {
  return "[Dic]\ninput=" + input + "\noutput1=" + reply +
         "\noutput2=\noutput3=\noutput4=\noutput5=\nlist1=\nlist2=\nlist3=\nlist4=\nlist5=\n"
         "anime=actNiko1\nvoice=voiceHai\ncategory=\ntime=\noption=\nmemory=\n";
}

std::vector<std::string> Inputs(const DictionaryText& text) {
  std::vector<std::string> inputs;
  for (int j = 1; j <= text.EntryCount(); ++j) inputs.push_back(text.Input(j));
  return inputs;
}

DictionaryText Utf8(const std::string& text) { return {text, DictionaryText::Encoding::kUtf8}; }

TEST(Dictionary, TheLastEntryWhoseInputOccursWinsAndEmptyInputsMatchEverything) {
  const std::string text = Block("天気") + Block("いい天気") + Block("雨") + Block("天気");
  struct Case {
    const char* sentence;
    int entry;
  };
  const Case cases[] = {
      {"今日はいい天気ですね", 4},  // entries 1, 2 and 4 occur: the last one
      {"いい天気", 4},
      {"いい天", 0},               // a prefix of an input is not the input
      {"雨が降ってる", 3},
      {"くもり", 0},
      {"", 0},  // an empty sentence holds no input
  };
  const DictionaryText parsed = Utf8(text);
  EXPECT_EQ(parsed.EntryCount(), 4);
  EXPECT_EQ(parsed.SkippedLines(), 0);
  EXPECT_EQ(parsed.Entry(1).action, "actNiko1");
  EXPECT_EQ(parsed.Entry(1).outputs[0], "はい");
  EXPECT_EQ(parsed.Entry(0).input, "");  // no entry 0 or beyond the last: the empty entry
  EXPECT_EQ(parsed.Entry(5).input, "");
  InputIndex index;
  index.Build(parsed);
  for (const Case& c : cases) {
    EXPECT_EQ(index.LastMatch(c.sentence), c.entry) << c.sentence;
    EXPECT_EQ(ScanForLastMatch(text, c.sentence), c.entry) << c.sentence;
  }
  index.Build(Utf8(text + Block("")));
  EXPECT_EQ(index.LastMatch("なんでも"), 5);
  EXPECT_EQ(index.LastMatch(""), 5);
}

// A block runs from one "[Dic]" line to the next: a damaged one is lost alone.
TEST(Dictionary, ADamagedBlockCostsThatEntryAloneAndItsLinesAreCounted) {
  const std::string a = Block("あ"), b = Block("い"), c = Block("う");
  auto without_line = [](std::string block, const std::string& line) {
    block.erase(block.find(line), line.size());
    return block;
  };
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> inputs;
    int skipped;
  };
  const Case cases[] = {
      {"a missing line", a + without_line(b, "output3=\n") + c, {"あ", "う"}, 17},
      {"an extra line", a + Block("い", "一行目\n二行目") + c, {"あ", "う"}, 19},
      {"two lines swapped", a + without_line(b, "list2=\n") + "list2=\n" + c, {"あ", "う"}, 18},
      {"a key mistyped", a + std::string(b).replace(b.find("anime="), 6, "anme=") + c, {"あ", "う"}, 18},
      {"lines before the first block", "ごみ\n\n" + a + b, {"あ", "い"}, 2},
      {"a last block cut short", a + b + "[Dic]\ninput=途中\noutput1=", {"あ", "い"}, 3},
      {"a header alone", a + "[Dic]\n" + b, {"あ", "い"}, 1},
      {"CR LF and a lone CR end lines too", "[Dic]\r\ninput=あ\routput1=\r\n" +
           b.substr(b.find("output2=")), {"あ"}, 0},
      {"no final line end", a + b.substr(0, b.size() - 1), {"あ", "い"}, 0},
      {"empty", "", {}, 0},
  };
  for (const Case& item : cases) {
    const DictionaryText text = Utf8(item.text);
    EXPECT_EQ(Inputs(text), item.inputs) << item.what;
    EXPECT_EQ(text.SkippedLines(), item.skipped) << item.what;
  }
  // One block missing a line early in a long file: every other entry is read, numbered in
  // file order, and the last one still answers.
  std::string text;
  for (int i = 0; i < 50; ++i) {
    const std::string block = Block("語" + std::to_string(i));
    text += i == 2 ? without_line(block, "voice=voiceHai\n") : block;
  }
  const DictionaryText long_file = Utf8(text);
  EXPECT_EQ(long_file.EntryCount(), 49);
  EXPECT_EQ(long_file.Input(3), "語3");
  EXPECT_EQ(long_file.Entry(49).voice, "voiceHai");
  EXPECT_EQ(ScanForLastMatch(text, "語49です"), 49);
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
    for (int i = 0, n = 1 + static_cast<int>(random() % 30); i < n; ++i) {
      // Now and then a broken block, or an entry whose input is empty.
      text += random() % 10 == 0 ? "[Dic]\ninput=" + word(4) + "\n"
                                 : Block(random() % 8 == 0 ? "" : word(4));
    }
    InputIndex index;
    index.Build(Utf8(text));
    for (int probe = 0; probe < 20; ++probe) {
      const std::string sentence = word(10);
      ASSERT_EQ(index.LastMatch(sentence), ScanForLastMatch(text, sentence))
          << text << "\n" << sentence;
    }
  }
}

// Checked at every lookup (no delay for outside edits): each kind of change is seen.
TEST(Dictionary, AChangedFileIsSeenByTheNextLookup) {
  testing::TempFolder folder;
  const auto path = folder.path() / "Dic.tcx";
  ASSERT_TRUE(WriteTextFile(path, Block("天気")));
  Dictionary dictionary(path, std::chrono::milliseconds(0));
  EXPECT_EQ(dictionary.Lookup("雨の日"), 0);
  ASSERT_TRUE(AppendTextFile(path, Block("雨")));
  EXPECT_EQ(dictionary.Lookup("雨の日"), 2);
  // An entry being written is not read until it is whole.
  ASSERT_TRUE(AppendTextFile(path, "[Dic]\ninput=雨の"));
  EXPECT_EQ(dictionary.Lookup("雨の日"), 2);
  const std::string rest_of_it = Block("日").substr(std::string("[Dic]\ninput=").size());
  ASSERT_TRUE(AppendTextFile(path, rest_of_it + Block("晴")));
  EXPECT_EQ(dictionary.Lookup("雨の日"), 3);
  EXPECT_EQ(dictionary.Entry(3).input, "雨の日");
  // Replaced by a file of the same size: the identity tells.
  const std::string before = *ReadTextFile(path);
  std::string after = before;
  after.replace(after.rfind("晴"), std::string("晴").size(), "雪");
  ASSERT_TRUE(WriteTextFile(path, after));
  ASSERT_EQ(std::filesystem::file_size(path), Utf8ToCp932(before).size());
  EXPECT_EQ(dictionary.Lookup("晴れ"), 0);
  EXPECT_EQ(dictionary.Lookup("雪だ"), 4);
  std::filesystem::remove(path);
  EXPECT_EQ(dictionary.Lookup("雪だ"), 0);
  EXPECT_EQ(dictionary.EntryCount(), 0);
  EXPECT_EQ(dictionary.LastRead().problem, ReadProblem::kMissing);
}

// The system is not asked at every lookup: what the program writes itself is seen at once,
// an edit from outside once the delay is over.
TEST(Dictionary, ItsOwnWritesAreSeenAtOnceAndOutsideEditsAfterTheDelay) {
  testing::TempFolder folder;
  const auto path = folder.path() / "Dic.tcx";
  ASSERT_TRUE(WriteTextFile(path, Block("天気")));
  Dictionary waits(path, std::chrono::hours(1));
  Dictionary asks(path, std::chrono::milliseconds(0));
  EXPECT_EQ(waits.Lookup("雨の日"), 0);
  EXPECT_EQ(asks.Lookup("雨の日"), 0);
  ASSERT_TRUE(AppendTextFile(path, Block("雨")));
  EXPECT_EQ(waits.Lookup("雨の日"), 2);
  EXPECT_EQ(asks.Lookup("雨の日"), 2);
  std::filesystem::remove(path);  // not the program's own write
  EXPECT_EQ(waits.Lookup("雨の日"), 2);
  EXPECT_EQ(asks.Lookup("雨の日"), 0);
}

// The read on its own thread gives what a read on the spot gives, decoded from CP932, and a
// change made while it ran is seen all the same.
TEST(Dictionary, AReadInTheBackgroundIsTakenOverByWhateverNeedsTheEntries) {
  testing::TempFolder folder;
  const auto path = folder.path() / "Dic.tcx";
  std::string bytes = Utf8ToCp932(Block("天気", "晴れ～") + "[Dic]\ninput=壊れ\n" + Block("雨", "ok"));
  bytes.insert(bytes.rfind("ok"), "\x85\x40");  // not CP932: read as U+FFFD, the entry kept
  ASSERT_TRUE(WriteFileAtomic(path, bytes));

  Dictionary background(path);
  background.StartLoad();
  Dictionary on_the_spot(path);
  for (Dictionary* dictionary : {&background, &on_the_spot}) {
    const DictionaryRead& read = dictionary->LastRead();
    EXPECT_EQ(read.entries, 2);
    EXPECT_EQ(read.skipped_lines, 2);
    EXPECT_FALSE(read.Whole());
    EXPECT_EQ(dictionary->Entry(1).outputs[0], "晴れ～");
    EXPECT_EQ(dictionary->Entry(2).outputs[0], "\uFFFD@ok");
    EXPECT_EQ(dictionary->Lookup("天気と雨"), 2);
  }

  Dictionary started(path);
  started.StartLoad();
  ASSERT_TRUE(AppendTextFile(path, Block("天気と雨")));
  EXPECT_EQ(started.Lookup("天気と雨"), 3);
  EXPECT_EQ(started.LastRead().entries, 3);
}

}  // namespace
}  // namespace tocotte
