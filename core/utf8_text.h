#pragma once
// Character counts of UTF-8 text: the logs and the chat monitor count characters, not bytes.

#include <cstddef>
#include <optional>
#include <string_view>

namespace tocotte {

std::size_t CharCount(std::string_view utf8);
// The byte offset of character number `chars` (the end of the text when it is shorter).
std::size_t ByteOffsetOfChar(std::string_view utf8, std::size_t chars);

// The character at pos, moving pos past it; nullopt for a malformed, overlong or surrogate
// sequence, with pos moved one byte on.
std::optional<char32_t> DecodeNext(std::string_view utf8, std::size_t& pos);
// The same, with a malformed sequence read as U+FFFD.
char32_t NextCharacter(std::string_view utf8, std::size_t& pos);
bool IsUtf8(std::string_view text);

}  // namespace tocotte
