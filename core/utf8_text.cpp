#include "core/utf8_text.h"

namespace tocotte {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::size_t CharCount(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8) {
    if (!IsContinuation(byte)) ++count;
  }
  return count;
}

std::size_t ByteOffsetOfChar(std::string_view utf8, std::size_t chars) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (IsContinuation(static_cast<unsigned char>(utf8[i]))) continue;
    if (seen == chars) return i;
    ++seen;
  }
  return utf8.size();
}

}  // namespace tocotte
