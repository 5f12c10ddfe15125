#pragma once
// Dic.tcx: entries of 18 lines ("[Dic]", input, five replies, five links, action, voice and
// four unused fields), appended and never rewritten. A lookup finds the last entry, in file
// order, whose input occurs in the sentence.
//
// A block begins at a "[Dic]" line and runs to the next one. A block that is not exactly the
// 18 lines, each under its own key, is skipped whole and its lines are counted: a missing or
// extra line costs that one entry, never the ones after it. Entries are numbered 1, 2, … in
// file order among the blocks that were read. A last block that is cut short (usually an
// entry still being written) is not an entry either. Bytes that are not CP932 read as
// U+FFFD and the entry is kept.
//
// The file is kept as it was read, as CP932, with where each entry begins; a field is decoded
// when it is asked for. Only the inputs are decoded up front, into the index. So a large
// dictionary costs about its file size, not many small strings per entry.
//
// A lookup first checks whether the file changed (size, modification time, identity) and reads
// it again only then. Asking the system costs more than the lookup itself, so it is asked only
// when the program has written a file since it last asked (an entry appended by teaching, a
// library import: seen by the very next lookup) or when a moment has passed since (an edit by
// another program: seen by the first lookup after that moment).
//
// The first read may run on a thread of its own (StartLoad), so that a large file does not
// hold up the start. Nothing of it is shared while it runs: whatever asks for the entries
// waits for the read to end and takes its result over on its own thread.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <functional>
#include <string_view>
#include <vector>

#include "core/file_io.h"

namespace tocotte {

struct DicEntry {
  std::string input;
  std::array<std::string, 5> outputs;
  std::array<std::string, 5> links;
  std::string action, voice, category, time, option, memory;
};

// Walks a Dic.tcx text block by block, a block starting at a "[Dic]" line: each complete,
// well-formed 18-line block goes to `whole` as its byte range [begin, end), its line end
// included. Returns how many lines belonged to no such block.
int ScanDictionaryBlocks(std::string_view text,
                         const std::function<void(std::size_t begin, std::size_t end)>& whole);

// The blocks of a Dic.tcx text: the text itself and where each entry read from it begins.
class DictionaryText {
 public:
  enum class Encoding { kUtf8, kCp932 };

  DictionaryText() = default;
  DictionaryText(std::string bytes, Encoding encoding);

  int EntryCount() const { return static_cast<int>(starts_.size()); }
  // Lines that belong to no entry: damaged blocks, a cut-short last block, lines before the
  // first "[Dic]".
  int SkippedLines() const { return skipped_lines_; }
  // Entry 1 … EntryCount(), decoded; any other number is the empty entry.
  DicEntry Entry(int index) const;
  // Just the input of an entry, decoded.
  std::string Input(int index) const;
  // Takes one more whole block, in the text's own encoding, as the next entry; a text that
  // ends inside a line gets a line end first.
  void AppendBlock(std::string_view block);
  // Whether the text ends inside a line, so that what follows must begin with a line end.
  bool EndsMidLine() const;

 private:
  std::string_view Raw(int index, int line) const;
  std::string Decoded(std::string_view raw) const;

  std::string bytes_;
  Encoding encoding_ = Encoding::kUtf8;
  std::vector<std::uint32_t> starts_;  // where entry i + 1's "[Dic]" line begins
  int skipped_lines_ = 0;
};

// Finds the largest entry number whose input occurs in a text. The distinct inputs are kept
// sorted, so the inputs that begin with the same bytes lie side by side. A small table finds,
// by a text position's first three bytes, where the inputs that begin with them lie (and the
// input of one or two bytes that equals them): a position no input can begin at costs a probe
// or two, and the rest are narrowed byte by byte within that short stretch. So a lookup costs
// the sentence's length times a few probes, however many entries there are.
class InputIndex {
 public:
  void Build(const DictionaryText& text);
  int LastMatch(std::string_view text) const;  // 0 when none
  // Entry j, newer than every entry indexed so far, has this input.
  void Add(std::string_view input, int j);

 private:
  struct Key {
    std::uint32_t offset = 0, length = 0;  // in inputs_
    int best = 0;                          // the last entry with this input
  };
  // The keys [lo, hi) whose inputs begin with the bytes of `code` (see HeadCode); code 0 is
  // an empty slot.
  struct Head {
    std::uint32_t code = 0, lo = 0, hi = 0;
  };
  void BuildHeads();
  const Head* FindHead(std::uint32_t code) const;

  std::string inputs_;
  std::vector<Key> keys_;
  std::vector<Head> heads_;  // open addressing, a power of two long
  // The bytes some input begins with, and those some input of one or two bytes begins with.
  std::array<std::uint64_t, 4> first_bytes_{}, short_first_bytes_{};
  int empty_best_ = 0;  // entries whose input is empty occur everywhere
};

// What the last read of the file found.
struct DictionaryRead {
  ReadProblem problem = ReadProblem::kNone;  // why nothing could be read
  int entries = 0;
  int skipped_lines = 0;
  bool Whole() const { return problem == ReadProblem::kNone && skipped_lines == 0; }
};

class Dictionary {
 public:
  // How long an edit by another program may go unseen.
  static constexpr std::chrono::milliseconds kOutsideEditDelay{500};

  explicit Dictionary(std::filesystem::path path,
                      std::chrono::milliseconds outside_edit_delay = kOutsideEditDelay)
      : path_(std::move(path)), outside_edit_delay_(outside_edit_delay) {}
  ~Dictionary();  // waits for a read still running
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  // Reads the file on a thread of its own. Everything below waits for that read.
  void StartLoad();

  // The last entry whose input occurs in text, or 0.
  int Lookup(std::string_view text);
  DicEntry Entry(int index);
  int EntryCount();
  int Size() { return EntryCount(); }  // every block counted is an entry read
  const DictionaryRead& LastRead();
  // Appends the entry to the file as one block and, once the file took it, to the kept
  // entries and their index at once, without reading the file again. When the file was
  // changed by someone else since it was read, the next lookup reads it whole instead.
  // False, with nothing kept, when the file could not take it.
  bool Append(const DicEntry& entry, std::string* error = nullptr);

 private:
  struct Stamp {
    std::uintmax_t size = 0;
    std::int64_t mtime_ns = 0;
    std::uint64_t inode = 0, device = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  struct Loaded {
    std::optional<Stamp> stamp;
    DictionaryRead read;
    DictionaryText text;
    InputIndex index;
  };
  static std::optional<Stamp> StampOf(const std::filesystem::path& path);
  static Loaded Load(const std::filesystem::path& path);
  // Takes over a read started by StartLoad, or reads now when nothing was read yet.
  void Ready();
  // Whether the file may have changed since the kept copy was checked against it.
  bool MayHaveChanged();

  std::filesystem::path path_;
  std::chrono::milliseconds outside_edit_delay_;
  std::uint64_t writes_seen_ = 0;  // FileWritesMade() when the stamp was last compared
  std::chrono::steady_clock::time_point checked_at_;
  std::future<Loaded> pending_;
  bool loaded_ = false;
  Loaded current_;
};

// The entry as one block of exactly 18 lines, each ended by CR LF (UTF-8). A line break or
// any other control character inside a field becomes a space: a field of two lines would
// shift every later entry of the file by a line.
std::string DicBlock(const DicEntry& entry);

// The straightforward way: parse the whole text (UTF-8) and test every entry in order. Kept
// as the reference the index is measured and tested against.
int ScanForLastMatch(std::string_view dictionary_text, std::string_view sentence);

}  // namespace tocotte
