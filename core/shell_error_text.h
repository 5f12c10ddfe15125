#pragma once
// Words for a failed open of the desktop shell (a result of 32 or less).

#include <string_view>

namespace tocotte {

// The bracketed line she shows in the message area, e.g. "＜ファイルが見つかりません＞".
std::string_view ShellErrorLine(int result);
// The plain sentence for the launcher window's title, e.g. "ファイルが見つかりません。".
std::string_view ShellErrorSentence(int result);

}  // namespace tocotte
