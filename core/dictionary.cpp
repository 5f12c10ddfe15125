#include "core/dictionary.h"

#include <sys/stat.h>

#include <deque>

#include "core/record_format.h"

namespace tocotte {
namespace {

constexpr int kBlockLines = 18;

// The value is everything after the key; the key itself is not checked.
std::string Value(const std::string& line, std::size_t key_chars) {
  return line.size() > key_chars ? line.substr(key_chars) : std::string();
}

void Fill(DicEntry& entry, const std::vector<std::string>& lines, std::size_t at) {
  entry.input = Value(lines[at + 1], 6);
  for (int i = 0; i < 5; ++i) entry.outputs[i] = Value(lines[at + 2 + i], 8);
  for (int i = 0; i < 5; ++i) entry.links[i] = Value(lines[at + 7 + i], 6);
  entry.action = Value(lines[at + 12], 6);
  entry.voice = Value(lines[at + 13], 6);
  entry.category = Value(lines[at + 14], 9);
  entry.time = Value(lines[at + 15], 5);
  entry.option = Value(lines[at + 16], 7);
  entry.memory = Value(lines[at + 17], 7);
}

}  // namespace

ParsedDictionary ParseDictionary(std::string_view text) {
  ParsedDictionary parsed;
  parsed.entries.emplace_back();
  const std::vector<std::string> lines = SplitLines(text);
  int j = 0;
  for (std::size_t at = 0; at + kBlockLines <= lines.size(); at += kBlockLines) {
    if (lines[at] == "[Dic]") {
      ++j;
      ++parsed.header_count;
      parsed.entries.emplace_back();
    }
    // A block without its header overwrites the entry before it, as it always has.
    Fill(parsed.entries[j], lines, at);
    parsed.block_inputs.emplace_back(parsed.entries[j].input, j);
  }
  return parsed;
}

int InputIndex::Child(int node, unsigned char byte) const {
  auto found = edges_.find(static_cast<std::uint64_t>(node) << 8 | byte);
  return found == edges_.end() ? -1 : found->second;
}

void InputIndex::Build(const std::vector<std::pair<std::string, int>>& inputs) {
  nodes_.assign(1, Node{});
  edges_.clear();
  empty_best_ = 0;
  for (const auto& [input, index] : inputs) {
    if (input.empty()) {
      empty_best_ = std::max(empty_best_, index);
      continue;
    }
    int node = 0;
    for (unsigned char byte : input) {
      int next = Child(node, byte);
      if (next < 0) {
        next = static_cast<int>(nodes_.size());
        nodes_.push_back(Node{});
        edges_.emplace(static_cast<std::uint64_t>(node) << 8 | byte, next);
      }
      node = next;
    }
    nodes_[node].best = std::max(nodes_[node].best, index);
  }
  // Breadth first: each node's failure link and the best index along its suffixes.
  std::vector<std::vector<std::pair<unsigned char, int>>> children(nodes_.size());
  for (const auto& [key, child] : edges_) {
    children[key >> 8].emplace_back(static_cast<unsigned char>(key & 0xff), child);
  }
  std::deque<int> queue;
  for (const auto& [byte, child] : children[0]) {
    nodes_[child].fail = 0;
    queue.push_back(child);
  }
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    nodes_[node].best = std::max(nodes_[node].best, nodes_[nodes_[node].fail].best);
    for (const auto& [byte, child] : children[node]) {
      int fail = nodes_[node].fail;
      while (fail != 0 && Child(fail, byte) < 0) fail = nodes_[fail].fail;
      const int target = Child(fail, byte);
      nodes_[child].fail = target >= 0 && target != child ? target : 0;
      queue.push_back(child);
    }
  }
}

int InputIndex::LastMatch(std::string_view text) const {
  int best = empty_best_;
  int node = 0;
  for (unsigned char byte : text) {
    int next = Child(node, byte);
    while (next < 0 && node != 0) {
      node = nodes_[node].fail;
      next = Child(node, byte);
    }
    node = next < 0 ? 0 : next;
    best = std::max(best, nodes_[node].best);
  }
  return best;
}

std::optional<Dictionary::Stamp> Dictionary::StampOf() const {
  struct stat info {};
  if (::stat(path_.c_str(), &info) != 0) return std::nullopt;
  return Stamp{static_cast<std::uintmax_t>(info.st_size),
               static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
               static_cast<std::uint64_t>(info.st_ino), static_cast<std::uint64_t>(info.st_dev)};
}

void Dictionary::Reload() {
  const auto text = ReadTextFile(path_);
  parsed_ = ParseDictionary(text ? *text : std::string());
  index_.Build(parsed_.block_inputs);
  loaded_ = true;
}

int Dictionary::Lookup(std::string_view text) {
  const std::optional<Stamp> now = StampOf();
  if (!loaded_ || now != stamp_) {
    stamp_ = now;
    Reload();
  }
  return index_.LastMatch(text);
}

int ScanForLastMatch(std::string_view dictionary_text, std::string_view sentence) {
  const ParsedDictionary parsed = ParseDictionary(dictionary_text);
  int result = 0;
  for (const auto& [input, index] : parsed.block_inputs) {
    if (sentence.find(input) != std::string_view::npos) result = index;
  }
  return result;
}

}  // namespace tocotte
