#pragma once
// Character counts of UTF-8 text: the logs and the chat monitor count characters, not bytes.

#include <cstddef>
#include <string_view>

namespace tocotte {

std::size_t CharCount(std::string_view utf8);
// The byte offset of character number `chars` (the end of the text when it is shorter).
std::size_t ByteOffsetOfChar(std::string_view utf8, std::size_t chars);

}  // namespace tocotte
