#pragma once
// The code page of the data files: CP932 (Windows-31J), the Windows flavour of Shift_JIS.
// Inside the program every text is UTF-8; files are converted at the edge with these two.

#include <string>
#include <string_view>

namespace tocotte {

// UTF-8 → CP932. Look-alikes that CP932 cannot hold are first mapped to the ones it can
// (〜 U+301C → ～, ‖ → ∥, − U+2212 → －, — U+2014 → ―, ¢ £ ¬ → ￠ ￡ ￢); any other character it
// cannot hold, and any malformed UTF-8, becomes one "?", so a record is never cut short.
std::string Utf8ToCp932(std::string_view utf8);

// Whether the text goes through CP932 and comes back unchanged: no character missing from it,
// none replaced by a look-alike. A path that fails this cannot be stored in the data files.
bool Cp932CanHold(std::string_view utf8);

// CP932 → UTF-8. A byte that is not CP932 becomes U+FFFD and sets *had_errors; the rest of
// the text is still decoded.
std::string Cp932ToUtf8(std::string_view cp932, bool* had_errors = nullptr);

}  // namespace tocotte
