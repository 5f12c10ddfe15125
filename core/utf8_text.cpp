/*
 * Walks UTF-8 text with two levels of checking. Counting and offsets look only at whether a byte
 * is a continuation byte (10xxxxxx). DecodeNext fully validates one sequence, and NextCharacter
 * and IsUtf8 are built on it.
 */
#include "core/utf8_text.h"

namespace tocotte {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  // Every non-continuation byte counts as one character, so a malformed lead byte counts once and
  // a stray continuation byte not at all. For example, "aé" (61 C3 A9) counts 2.
  for (unsigned char byte : utf8) {
    if (!IsContinuation(byte)) ++count;
  }
  return count;
}

std::size_t ByteOffsetOfChar(std::string_view utf8, std::size_t chars) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(utf8[i]))) continue;
    // Returns the offset of the lead byte. For "aé", chars 1 gives 1 and chars 2 gives 3, the end
    // of the text.
    if (seen == chars) return i;
    ++seen;
  }
  return utf8.size();
}

std::optional<char32_t> DecodeNext(std::string_view utf8, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  // The caller must keep pos below utf8.size(), as IsUtf8 does.
  const unsigned char lead = byte(pos);
  int length = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
  } else {
    ++pos;
    return std::nullopt;
  }
  if (pos + length > utf8.size()) {
    ++pos;
    return std::nullopt;
  }
  for (int i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return std::nullopt;
    }
    // Example: E3 81 82 gives 3, then (3 << 6) | 1 = 0xC1, then (0xC1 << 6) | 2 = 0x3042.
    c = (c << 6) | (byte(pos + i) & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  // Overlong forms fail here; for example, C0 80 decodes to 0, which is below 0x80.
  if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++pos;
    return std::nullopt;
  }
  pos += length;
  return c;
}

char32_t NextCharacter(std::string_view utf8, std::size_t& pos) {
  return DecodeNext(utf8, pos).value_or(0xFFFD);
}

bool IsUtf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Any malformed sequence fails the whole text; empty text passes.
    if (!DecodeNext(text, pos)) return false;
  }
  return true;
}

}  // namespace tocotte
