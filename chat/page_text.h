#pragma once
// A downloaded page's bytes as the program's UTF-8 text, so that the words she files from it
// read as the page reads in a browser.

#include <optional>
#include <string>
#include <string_view>

namespace tocotte {

// The charset is taken from, in turn: a byte order mark; the Content-Type header; a <meta
// charset> or http-equiv tag of the page; the page's XML declaration. A declaration iconv
// does not know, or one the bytes plainly are not in, is passed over. Without one the bytes
// tell UTF-8, ISO-2022-JP, CP932 and EUC-JP apart. nullopt when the page cannot be read as
// text in any of them. The result is valid UTF-8.
std::optional<std::string> DecodePageText(std::string_view body, std::string_view content_type);

}  // namespace tocotte
