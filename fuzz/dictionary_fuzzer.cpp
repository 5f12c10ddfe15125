// Dic.tcx as the chatbot loads it: the input is the file. Every lookup through the index must
// give what the plain scan of the same text gives, for sentences made of the file's own lines
// (so that inputs do occur in them), and an entry appended to the file is seen by the very
// next lookup.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp932.h"
#include "core/dictionary.h"
#include "core/file_io.h"
#include "core/record_format.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"

namespace tocotte {
namespace {

constexpr std::size_t kMostSentences = 32;
constexpr std::size_t kLongestSentence = 4096;

// A whole entry whose input no shipped entry has.
constexpr std::string_view kAppendedEntry =
    "[Dic]\r\ninput=zunbera-fuzz\r\noutput1=a\r\noutput2=\r\noutput3=\r\noutput4=\r\n"
    "output5=\r\nlist1=\r\nlist2=\r\nlist3=\r\nlist4=\r\nlist5=\r\nanime=\r\nvoice=\r\n"
    "category=\r\ntime=\r\noption=\r\nmemory=\r\n";
constexpr std::string_view kAppendedInput = "zunbera-fuzz";

std::vector<std::string> SentencesFrom(std::string_view text) {
  std::vector<std::string> sentences{""};
  std::string all;
  for (const std::string& line : SplitLines(text)) {
    if (sentences.size() < kMostSentences) sentences.push_back(line);
    if (all.size() + line.size() <= kLongestSentence) all += line;
  }
  sentences.push_back(all);
  return sentences;
}

void CheckLookups(Dictionary& dictionary, std::string_view text,
                  const std::vector<std::string>& sentences) {
  FUZZ_CHECK(dictionary.EntryCount() == dictionary.Size(), "entries and headers disagree");
  for (const std::string& sentence : sentences) {
    const int found = dictionary.Lookup(sentence);
    FUZZ_CHECK(found == ScanForLastMatch(text, sentence), "the index and the scan disagree");
    FUZZ_CHECK(found >= 0 && found <= dictionary.Size(), "a lookup gave no entry of the file");
    dictionary.Entry(found);
  }
}

}  // namespace
}  // namespace tocotte

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tocotte;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto path = fuzz::ScratchFolder() / "Dic.tcx";
  fuzz::PutFile(path, bytes);

  const std::string text = Cp932ToUtf8(bytes);
  std::vector<std::string> sentences = SentencesFrom(text);
  Dictionary dictionary(path);
  // Start-up reads on a thread of its own; the first lookup takes that read over.
  if (size % 2 == 1) dictionary.StartLoad();
  CheckLookups(dictionary, text, sentences);

  // Teaching appends a block while the dictionary is loaded, through the program's own append.
  FUZZ_CHECK(AppendFileBytes(path, kAppendedEntry), "cannot append to an input file");
  std::string grown(bytes);
  grown += kAppendedEntry;
  const std::string grown_text = Cp932ToUtf8(grown);
  sentences.push_back("... " + std::string(kAppendedInput) + " ...");
  CheckLookups(dictionary, grown_text, sentences);
  // A block runs from its "[Dic]" line to the next one, so whatever the file held before, a
  // whole block appended after a line end is an entry of its own, and the last one.
  if (bytes.empty() || bytes.back() == '\r' || bytes.back() == '\n') {
    FUZZ_CHECK(dictionary.Lookup(sentences.back()) == dictionary.Size(),
               "an entry appended to the file was not found by the next lookup");
  }
  return 0;
}
