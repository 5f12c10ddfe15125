#pragma once
// Dic.tcx: entries of 18 lines ("[Dic]", input, five replies, five links, action, voice and
// four unused fields), appended and never rewritten. A lookup finds the last entry, in file
// order, whose input occurs in the sentence.
//
// The file is parsed once and kept; every lookup first checks whether the file changed
// (size, modification time, identity) and parses it again only then, so an edit by another
// program or an entry appended by teaching is seen by the very next lookup. The inputs are
// indexed by an Aho–Corasick automaton: one pass over the sentence finds the answer,
// however many entries there are.
//
// A file whose length is not a whole number of blocks is read as far as its blocks are
// whole; the lines of a last, incomplete block are ignored (they usually are an entry still
// being written). Bytes that are not CP932 read as U+FFFD and the entry is kept.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tocotte {

struct DicEntry {
  std::string input;
  std::array<std::string, 5> outputs;
  std::array<std::string, 5> links;
  std::string action, voice, category, time, option, memory;
};

// Parses the text of Dic.tcx (UTF-8). Entry 0 is the empty entry; `blocks` gets each
// block's input and the entry index it was read into.
struct ParsedDictionary {
  std::vector<DicEntry> entries;  // [0] empty
  int header_count = 0;           // "[Dic]" lines
  std::vector<std::pair<std::string, int>> block_inputs;
};
ParsedDictionary ParseDictionary(std::string_view text);

// Finds, in one pass, the largest entry index whose input occurs in a text.
class InputIndex {
 public:
  void Build(const std::vector<std::pair<std::string, int>>& inputs);
  int LastMatch(std::string_view text) const;  // 0 when none

 private:
  struct Node {
    int fail = 0;
    int best = 0;  // the largest index ending here, own or by the suffix chain
  };
  int Child(int node, unsigned char byte) const;
  std::vector<Node> nodes_;
  std::unordered_map<std::uint64_t, int> edges_;  // node << 8 | byte → child
  int empty_best_ = 0;  // entries whose input is empty occur everywhere
};

class Dictionary {
 public:
  explicit Dictionary(std::filesystem::path path) : path_(std::move(path)) {}

  // The last entry whose input occurs in text, or 0.
  int Lookup(std::string_view text);
  const DicEntry& Entry(int index) const { return parsed_.entries.at(index); }
  int EntryCount() const { return parsed_.header_count; }
  int Size() const { return static_cast<int>(parsed_.entries.size()) - 1; }

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::int64_t mtime_ns = 0;
    std::uint64_t inode = 0, device = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  std::optional<Stamp> StampOf() const;
  void Reload();

  std::filesystem::path path_;
  std::optional<Stamp> stamp_;
  bool loaded_ = false;
  ParsedDictionary parsed_;
  InputIndex index_;
};

// The straightforward way: parse the whole text and test every block in order. Kept as the
// reference the index is measured and tested against.
int ScanForLastMatch(std::string_view dictionary_text, std::string_view sentence);

}  // namespace tocotte
