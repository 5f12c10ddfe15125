#include "core/line_breaking.h"

#include <algorithm>
#include <cstddef>

#include "core/utf8_text.h"

namespace tocotte {
namespace {

constexpr std::u32string_view kClosing =
    U"）］｝」』】〕〉》〙〗〟’”｣＞)]}";
constexpr std::u32string_view kOpening = U"（［｛「『【〔〈《〘〖〝‘“｢＜([{";
// Punctuation, the long vowel mark, iteration marks and ellipses, full and half width.
constexpr std::u32string_view kNoStartMarks =
    U"、。，．！？ー・：；‼⁇⁈⁉々〻ゝゞヽヾ…‥､｡･ｰﾞﾟ,.!?:;%";
constexpr std::u32string_view kSmallKana =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ";

bool In(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// Letters, digits and signs of a Latin word, which keeps together.
bool IsWordCharacter(char32_t c) { return c > U' ' && c < 0x7F; }

bool MayBreakBetween(char32_t before, char32_t after) {
  if (before == U' ' || after == U' ') return true;
  if (MayNotStartLine(after) || MayNotEndLine(before)) return false;
  return !(IsWordCharacter(before) && IsWordCharacter(after));
}

struct Decoded {
  std::vector<char32_t> chars;
  std::vector<std::size_t> starts;  // the byte offset of each character, and the end
};

Decoded Decode(std::string_view text) {
  Decoded decoded;
  std::size_t pos = 0;
  while (pos < text.size()) {
    decoded.starts.push_back(pos);
    decoded.chars.push_back(NextCharacter(text, pos));
  }
  decoded.starts.push_back(text.size());
  return decoded;
}

void BreakParagraph(std::string_view text, int width, int later_width, const MeasureText& measure,
                    std::vector<std::string>& lines) {
  const Decoded d = Decode(text);
  const std::size_t n = d.chars.size();
  if (n == 0) {
    lines.emplace_back();
    return;
  }
  auto piece = [&](std::size_t from, std::size_t to) {
    return text.substr(d.starts[from], d.starts[to] - d.starts[from]);
  };
  auto emit = [&](std::size_t from, std::size_t to) {
    while (to > from && d.chars[to - 1] == U' ') --to;
    lines.emplace_back(piece(from, to));
  };
  std::size_t start = 0;
  bool first = true;
  while (start < n) {
    const int room = first ? width : later_width;
    first = false;
    // The longest piece that fits, found by halving: widths only grow with the piece.
    std::size_t fit = start + 1;
    if (measure(piece(start, n)) <= room) {
      fit = n;
    } else {
      std::size_t low = start + 1, high = n - 1;
      while (low <= high) {
        const std::size_t mid = low + (high - low) / 2;
        if (measure(piece(start, mid)) <= room) {
          fit = mid;
          low = mid + 1;
        } else {
          high = mid - 1;
        }
      }
    }
    if (fit == n) {
      emit(start, n);
      break;
    }
    // Spaces after the last word that fits hang over the edge: the line breaks at them.
    std::size_t end = fit;
    if (d.chars[end] != U' ') {
      while (end > start && !MayBreakBetween(d.chars[end - 1], d.chars[end])) --end;
      // Nowhere to break by the rules (a long word, a run of closing marks): break where the
      // width ends, since a line cut at the edge reads worse than a rule bent.
      if (end == start) end = fit;
    }
    emit(start, end);
    start = end;
    while (start < n && d.chars[start] == U' ') ++start;
  }
}

}  // namespace

bool MayNotStartLine(char32_t c) { return In(kClosing, c) || In(kNoStartMarks, c) || In(kSmallKana, c); }

bool MayNotEndLine(char32_t c) { return In(kOpening, c); }

std::vector<std::string> BreakLines(std::string_view text, int width, const MeasureText& measure,
                                    int later_width) {
  if (later_width < 0) later_width = width;
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (true) {
    const std::size_t feed = text.find('\n', from);
    std::string_view paragraph = text.substr(from, feed == std::string_view::npos ? text.npos : feed - from);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    BreakParagraph(paragraph, width, later_width, measure, lines);
    if (feed == std::string_view::npos) break;
    from = feed + 1;
  }
  return lines;
}

}  // namespace tocotte
