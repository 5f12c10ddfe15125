// The CP932 codec on any bytes, both ways.
//
// Decoding gives well-formed UTF-8 whatever it is fed, flags every byte it could not take,
// and a text it decoded cleanly survives being written back and read again. Encoding takes
// the bytes as (possibly malformed) UTF-8: what it writes is always CP932, and the commas,
// quotes and line ends that shape a record all come through, so no record is cut short.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cp932.h"
#include "fuzz/fuzz_check.h"

namespace {

constexpr std::string_view kReplacement = "\uFFFD";

// Strict UTF-8: shortest forms only, no surrogates, nothing beyond U+10FFFF.
bool IsWellFormedUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      length = 2, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      length = 4, c = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      c = c << 6 | (next & 0x3F);
    }
    if ((length == 3 && c < 0x800) || (length == 4 && c < 0x10000) || c > 0x10FFFF ||
        (c >= 0xD800 && c <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

std::string RecordShape(std::string_view text) {
  std::string shape;
  for (char c : text) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') shape += c;
  }
  return shape;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tocotte;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  bool had_errors = true;
  const std::string decoded = Cp932ToUtf8(bytes, &had_errors);
  FUZZ_CHECK(IsWellFormedUtf8(decoded), "decoding gave malformed UTF-8");
  if (had_errors) {
    FUZZ_CHECK(decoded.find(kReplacement) != std::string::npos,
               "a byte that was not CP932 left no replacement character");
  } else {
    bool again_errors = true;
    const std::string again = Cp932ToUtf8(Utf8ToCp932(decoded), &again_errors);
    FUZZ_CHECK(!again_errors, "a cleanly decoded text was written back as bytes that are not CP932");
    FUZZ_CHECK(again == decoded, "a cleanly decoded text changed on being written back");
  }

  const std::string encoded = Utf8ToCp932(bytes);
  bool encoded_errors = true;
  const std::string read_back = Cp932ToUtf8(encoded, &encoded_errors);
  FUZZ_CHECK(!encoded_errors, "encoding wrote bytes that are not CP932");
  FUZZ_CHECK(RecordShape(read_back) == RecordShape(bytes),
             "encoding lost or added a comma, quote or line end");
  return 0;
}
