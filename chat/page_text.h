#pragma once
// A downloaded page's bytes as the program's UTF-8 text, so that the words she files from it
// read as the page reads in a browser.

#include <string>
#include <string_view>

namespace tocotte {

// The charset named by the Content-Type header wins, then one declared by a <meta> tag of the
// page; without either the bytes tell: valid UTF-8, else valid CP932, else UTF-8 with every
// stray byte replaced. The result is always valid UTF-8.
std::string DecodePageText(std::string_view body, std::string_view content_type);

}  // namespace tocotte
