#pragma once
// Where a line of text breaks to fit a width, by the rules of Japanese typesetting: no line
// starts with a closing bracket, a comma, a full stop, "！", "？", the long vowel mark "ー" or
// a small kana, and no line ends with an opening bracket. Words of Latin letters and digits
// stay whole where the width allows, and break after a space.
//
// The width is measured by the caller (the windows measure in their font's pixels), so the
// same breaking serves her speech area and the chat monitor's rows.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tocotte {

// The width of a piece of the text, in the caller's units. Must not shrink as a piece grows.
using MeasureText = std::function<int(std::string_view)>;

// The text cut into lines of at most `width` (each line at least one character, however
// narrow the width). Lines after the first fit `later_width`, for a hanging indent; a negative
// later_width means `width`. A space at which a line breaks is left out of both lines.
// Line feeds in the text end a line.
std::vector<std::string> BreakLines(std::string_view text, int width, const MeasureText& measure,
                                    int later_width = -1);

// The characters that may not start a line, and those that may not end one.
bool MayNotStartLine(char32_t c);
bool MayNotEndLine(char32_t c);

}  // namespace tocotte
