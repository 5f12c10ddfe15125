#include "core/dictionary.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <system_error>

#include "core/cp932.h"

namespace tocotte {
namespace {

constexpr int kBlockLines = 18;
constexpr std::string_view kKeys[kBlockLines] = {
    "[Dic]", "input=", "output1=", "output2=", "output3=", "output4=",
    "output5=", "list1=", "list2=", "list3=", "list4=", "list5=",
    "anime=", "voice=", "category=", "time=", "option=", "memory="};
constexpr int kInputLine = 1;

// Offsets into the text are kept in 32 bits; the reader never takes a file that large.
static_assert(kLargeFileLimit < std::numeric_limits<std::uint32_t>::max());

// The line that begins at pos, and pos moved past its end. CR LF, a lone CR and a lone LF
// each end a line, as everywhere in the program's files.
std::string_view NextLine(std::string_view text, std::size_t& pos) {
  const std::size_t begin = pos;
  const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
  pos = end;
  if (pos < text.size()) {
    pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
  }
  return text.substr(begin, end - begin);
}

}  // namespace

int ScanDictionaryBlocks(std::string_view text,
                         const std::function<void(std::size_t begin, std::size_t end)>& whole) {
  int skipped = 0;
  std::size_t block_start = 0;
  int block_lines = 0;  // lines since the last "[Dic]", or before the first
  bool sound = false;   // a "[Dic]" line began the block and every line since has its key
  const auto close_block = [&](std::size_t block_end) {
    if (block_lines == kBlockLines && sound) {
      whole(block_start, block_end);
    } else {
      skipped += block_lines;
    }
  };
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t line_start = pos;
    const std::string_view line = NextLine(text, pos);
    if (line == kKeys[0]) {
      close_block(line_start);
      block_start = line_start;
      block_lines = 1;
      sound = true;
      continue;
    }
    sound = sound && block_lines < kBlockLines && line.starts_with(kKeys[block_lines]);
    ++block_lines;
  }
  close_block(text.size());
  return skipped;
}

DictionaryText::DictionaryText(std::string bytes, Encoding encoding)
    : bytes_(std::move(bytes)), encoding_(encoding) {
  skipped_lines_ = ScanDictionaryBlocks(bytes_, [this](std::size_t begin, std::size_t) {
    starts_.push_back(static_cast<std::uint32_t>(begin));
  });
  starts_.shrink_to_fit();
}

std::string DictionaryText::Decoded(std::string_view raw) const {
  return encoding_ == Encoding::kCp932 ? Cp932ToUtf8(raw) : std::string(raw);
}

std::string_view DictionaryText::Raw(int index, int line) const {
  std::size_t pos = starts_[index - 1];
  std::string_view text;
  for (int i = 0; i <= line; ++i) text = NextLine(bytes_, pos);
  return text.substr(kKeys[line].size());
}

DicEntry DictionaryText::Entry(int index) const {
  DicEntry entry;
  if (index < 1 || index > EntryCount()) return entry;
  std::array<std::string, kBlockLines> values;
  std::size_t pos = starts_[index - 1];
  for (int i = 0; i < kBlockLines; ++i) {
    values[i] = Decoded(NextLine(bytes_, pos).substr(kKeys[i].size()));
  }
  entry.input = std::move(values[1]);
  for (int i = 0; i < 5; ++i) entry.outputs[i] = std::move(values[2 + i]);
  for (int i = 0; i < 5; ++i) entry.links[i] = std::move(values[7 + i]);
  entry.action = std::move(values[12]);
  entry.voice = std::move(values[13]);
  entry.category = std::move(values[14]);
  entry.time = std::move(values[15]);
  entry.option = std::move(values[16]);
  entry.memory = std::move(values[17]);
  return entry;
}

std::string DictionaryText::Input(int index) const {
  if (index < 1 || index > EntryCount()) return {};
  return Decoded(Raw(index, kInputLine));
}

void DictionaryText::AppendBlock(std::string_view block) {
  if (EndsMidLine()) bytes_ += "\r\n";
  starts_.push_back(static_cast<std::uint32_t>(bytes_.size()));
  bytes_ += block;
}

bool DictionaryText::EndsMidLine() const {
  return !bytes_.empty() && bytes_.back() != '\n' && bytes_.back() != '\r';
}

namespace {

// An input's first bytes as one number, the count of bytes kept apart: a whole input of one or
// two bytes, or the first three of a longer one. Never 0.
std::uint32_t HeadCode(std::string_view bytes, std::size_t count) {
  std::uint32_t code = static_cast<std::uint32_t>(count) << 24;
  for (std::size_t i = 0; i < count; ++i) {
    code |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (16 - 8 * i);
  }
  return code;
}

std::size_t HeadSlot(std::uint32_t code, std::size_t mask) {
  return static_cast<std::size_t>((code * 0x9E3779B1u) >> 7) & mask;
}

}  // namespace

void InputIndex::Add(std::string_view input, int j) {
  if (input.empty()) {
    empty_best_ = j;
    return;
  }
  const auto view = [this](const Key& key) {
    return std::string_view(inputs_).substr(key.offset, key.length);
  };
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), input,
                                   [&](const Key& key, std::string_view s) { return view(key) < s; });
  if (at != keys_.end() && view(*at) == input) {
    at->best = j;
    return;
  }
  const Key key{static_cast<std::uint32_t>(inputs_.size()), static_cast<std::uint32_t>(input.size()), j};
  keys_.insert(at, key);
  inputs_ += input;
  BuildHeads();  // the keys after the new one moved
}

void InputIndex::Build(const DictionaryText& text) {
  std::string all;
  std::vector<Key> keys;
  keys.reserve(static_cast<std::size_t>(text.EntryCount()));
  empty_best_ = 0;
  for (int j = 1; j <= text.EntryCount(); ++j) {
    const std::string input = text.Input(j);
    if (input.empty()) {
      empty_best_ = j;
      continue;
    }
    keys.push_back(
        {static_cast<std::uint32_t>(all.size()), static_cast<std::uint32_t>(input.size()), j});
    all += input;
  }
  const auto view = [&all](const Key& key) {
    return std::string_view(all).substr(key.offset, key.length);
  };
  // Equal inputs end up side by side, the last entry last: only that one can ever be found.
  std::stable_sort(keys.begin(), keys.end(),
                   [&](const Key& a, const Key& b) { return view(a) < view(b); });
  inputs_.clear();
  keys_.clear();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i + 1 < keys.size() && view(keys[i]) == view(keys[i + 1])) continue;
    keys_.push_back({static_cast<std::uint32_t>(inputs_.size()), keys[i].length, keys[i].best});
    inputs_ += view(keys[i]);
  }
  inputs_.shrink_to_fit();
  keys_.shrink_to_fit();
  BuildHeads();
}

void InputIndex::BuildHeads() {
  // Sorted keys: those with the same first three bytes form one run.
  std::vector<Head> found;
  first_bytes_ = {};
  short_first_bytes_ = {};
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const std::string_view input = std::string_view(inputs_).substr(keys_[i].offset, keys_[i].length);
    const auto first = static_cast<unsigned char>(input[0]);
    first_bytes_[first >> 6] |= std::uint64_t{1} << (first & 63);
    if (input.size() < 3) short_first_bytes_[first >> 6] |= std::uint64_t{1} << (first & 63);
    const std::uint32_t code = HeadCode(input, std::min<std::size_t>(input.size(), 3));
    const auto index = static_cast<std::uint32_t>(i);
    if (!found.empty() && found.back().code == code) {
      found.back().hi = index + 1;
    } else {
      found.push_back({code, index, index + 1});
    }
  }
  std::size_t size = 16;
  while (size < found.size() * 2) size *= 2;  // at most half full: probes stay short
  heads_.assign(size, Head{});
  heads_.shrink_to_fit();
  const std::size_t mask = size - 1;
  for (const Head& head : found) {
    std::size_t slot = HeadSlot(head.code, mask);
    while (heads_[slot].code != 0) slot = (slot + 1) & mask;
    heads_[slot] = head;
  }
}

const InputIndex::Head* InputIndex::FindHead(std::uint32_t code) const {
  const std::size_t mask = heads_.size() - 1;
  for (std::size_t slot = HeadSlot(code, mask);; slot = (slot + 1) & mask) {
    const Head& head = heads_[slot];
    if (head.code == code) return &head;
    if (head.code == 0) return nullptr;
  }
}

int InputIndex::LastMatch(std::string_view text) const {
  int best = empty_best_;
  if (keys_.empty()) return best;
  const std::size_t n = text.size();
  for (std::size_t p = 0; p < n; ++p) {
    const auto first = static_cast<unsigned char>(text[p]);
    if ((first_bytes_[first >> 6] >> (first & 63) & 1) == 0) continue;
    const std::string_view rest = text.substr(p);
    if (short_first_bytes_[first >> 6] >> (first & 63) & 1) {
      for (std::size_t length = 1; length <= 2 && length <= rest.size(); ++length) {
        if (const Head* head = FindHead(HeadCode(rest, length))) {
          best = std::max(best, keys_[head->lo].best);
        }
      }
    }
    if (rest.size() < 3) continue;
    const Head* head = FindHead(HeadCode(rest, 3));
    if (head == nullptr) continue;
    // [lo, hi): the inputs that begin with rest[0, k). Sorted, so the one that is exactly
    // that long, if any, comes first.
    auto lo = keys_.begin() + head->lo;
    auto hi = keys_.begin() + head->hi;
    for (std::size_t k = 3; lo != hi; ++k) {
      if (lo->length == k) {
        best = std::max(best, lo->best);
        if (++lo == hi) break;
      }
      if (k == rest.size()) break;
      const auto c = static_cast<unsigned char>(rest[k]);
      const auto byte = [this, k](const Key& key) {
        return static_cast<unsigned char>(inputs_[key.offset + k]);
      };
      // Often every input left has the same byte here (the lead bytes of one script's
      // characters): the ends of the stretch tell without a search.
      if (byte(*lo) == c && byte(*(hi - 1)) == c) continue;
      if (byte(*lo) > c || byte(*(hi - 1)) < c) break;
      lo = std::partition_point(lo, hi, [&](const Key& key) { return byte(key) < c; });
      hi = std::partition_point(lo, hi, [&](const Key& key) { return byte(key) == c; });
    }
  }
  return best;
}

Dictionary::~Dictionary() {
  if (pending_.valid()) pending_.wait();
}

std::optional<Dictionary::Stamp> Dictionary::StampOf(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return Stamp{static_cast<std::uintmax_t>(info.st_size),
               static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
               static_cast<std::uint64_t>(info.st_ino), static_cast<std::uint64_t>(info.st_dev)};
}

// Runs on the loading thread: it touches nothing but its own locals.
Dictionary::Loaded Dictionary::Load(const std::filesystem::path& path) {
  Loaded loaded;
  // Taken before the read: a change made while reading shows as a changed stamp next time.
  loaded.stamp = StampOf(path);
  FileRead file = ReadFileChecked(path, kLargeFileLimit);
  loaded.read.problem = file.problem;
  if (file.bytes) {
    loaded.text = DictionaryText(std::move(*file.bytes), DictionaryText::Encoding::kCp932);
  }
  loaded.index.Build(loaded.text);
  loaded.read.entries = loaded.text.EntryCount();
  loaded.read.skipped_lines = loaded.text.SkippedLines();
  return loaded;
}

void Dictionary::StartLoad() {
  if (pending_.valid()) return;
  try {
    pending_ = std::async(std::launch::async, &Dictionary::Load, path_);
  } catch (const std::system_error&) {
    // No thread to be had: the first use reads the file itself.
  }
}

void Dictionary::Ready() {
  if (pending_.valid()) {
    current_ = pending_.get();
    loaded_ = true;
  } else if (!loaded_) {
    current_ = Load(path_);
    loaded_ = true;
  }
}

bool Dictionary::MayHaveChanged() {
  const auto now = std::chrono::steady_clock::now();
  // Read before the system is asked: a write that ends after this shows as a new count.
  const std::uint64_t writes = FileWritesMade();
  if (writes == writes_seen_ && now - checked_at_ < outside_edit_delay_) return false;
  writes_seen_ = writes;
  checked_at_ = now;
  return true;
}

int Dictionary::Lookup(std::string_view text) {
  Ready();
  if (MayHaveChanged() && StampOf(path_) != current_.stamp) {
    current_ = Loaded{};  // the old copy goes before the new one is read
    current_ = Load(path_);
  }
  return current_.index.LastMatch(text);
}

DicEntry Dictionary::Entry(int index) {
  Ready();
  return current_.text.Entry(index);
}

int Dictionary::EntryCount() {
  Ready();
  return current_.text.EntryCount();
}

const DictionaryRead& Dictionary::LastRead() {
  Ready();
  return current_.read;
}

std::string DicBlock(const DicEntry& entry) {
  const std::string* const values[kBlockLines] = {
      nullptr,         &entry.input,    &entry.outputs[0], &entry.outputs[1], &entry.outputs[2],
      &entry.outputs[3], &entry.outputs[4], &entry.links[0],  &entry.links[1],  &entry.links[2],
      &entry.links[3],   &entry.links[4],   &entry.action,    &entry.voice,     &entry.category,
      &entry.time,       &entry.option,     &entry.memory};
  std::string block;
  for (int i = 0; i < kBlockLines; ++i) {
    block += kKeys[i];
    if (values[i]) {
      for (const char c : *values[i]) {
        const auto byte = static_cast<unsigned char>(c);
        block += byte < 0x20 || byte == 0x7F ? ' ' : c;
      }
    }
    block += "\r\n";
  }
  return block;
}

bool Dictionary::Append(const DicEntry& entry, std::string* error) {
  Ready();
  const bool kept_is_current = StampOf(path_) == current_.stamp;
  std::string block = Utf8ToCp932(DicBlock(entry));
  // A file whose last line has no line end would swallow the block's first line.
  bool mid_line = false;
  if (kept_is_current) {
    mid_line = current_.text.EndsMidLine();
  } else if (std::FILE* file = std::fopen(path_.c_str(), "rb")) {
    if (std::fseek(file, -1, SEEK_END) == 0) {
      const int last = std::fgetc(file);
      mid_line = last != EOF && last != '\n' && last != '\r';
    }
    std::fclose(file);
  }
  if (mid_line) block.insert(0, "\r\n");
  if (!AppendFileBytes(path_, block, error)) return false;
  if (!kept_is_current) return true;  // the next lookup reads the whole file
  if (mid_line) block.erase(0, 2);  // the kept text adds its own
  current_.text.AppendBlock(block);
  const int j = current_.text.EntryCount();
  current_.index.Add(current_.text.Input(j), j);
  current_.read.entries = j;
  current_.stamp = StampOf(path_);
  return true;
}

int ScanForLastMatch(std::string_view dictionary_text, std::string_view sentence) {
  const DictionaryText text{std::string(dictionary_text), DictionaryText::Encoding::kUtf8};
  int result = 0;
  for (int j = 1; j <= text.EntryCount(); ++j) {
    if (sentence.find(text.Input(j)) != std::string_view::npos) result = j;
  }
  return result;
}

}  // namespace tocotte
