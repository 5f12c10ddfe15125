#pragma once
// Bytes of a downloaded page in a named charset, decoded to UTF-8 through iconv, with a count
// of what could not be read; and the byte test that tells the charsets of Japanese pages apart
// when a page declares none.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tocotte {

struct DecodedPage {
  std::string text;         // UTF-8; every byte that could not be read is one U+FFFD
  std::size_t errors = 0;   // bytes or sequences that could not be read
  std::size_t characters = 0;
};

// The charset a page's label names, as iconv calls it: the names browsers take for the
// Japanese charsets are mapped to the tables browsers use (every Shift_JIS name to CP932,
// EUC-JP to its Windows variant); other names are given to iconv as they are. "" for a
// label that names no charset iconv knows.
std::string CharsetForLabel(std::string_view label);

// Decodes the bytes as the charset (a name CharsetForLabel gave). ISO-2022-JP, half-width
// katakana and the NEC special characters included, is read here, since iconv's own table
// has neither. An incomplete character at the very end (a transfer cut short) is dropped.
DecodedPage DecodeCharset(std::string_view bytes, const std::string& charset);

// The charset a page without any declaration is in, by its bytes alone: UTF-8 when they are
// well-formed UTF-8; ISO-2022-JP when they are seven-bit and switch into it; else CP932 or
// EUC-JP, whichever reads with fewer errors and more Japanese. nullopt when no candidate
// reads well enough: the bytes are not a Japanese text page.
std::optional<DecodedPage> DecodeUndeclared(std::string_view bytes);

// ASCII letters made small, the rest as it is: charset labels and declarations are
// case-blind.
std::string LowerAscii(std::string_view text);
// A character that can belong to a charset label ("shift_jis", "x-euc-jp", "utf-8").
bool IsLabelChar(char c);

// Whether a decoding is good enough to be taken: at most one error in a hundred characters.
bool ReadsWell(const DecodedPage& page);

}  // namespace tocotte
