#include "chat/page_text.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/cp932.h"

namespace tocotte {
namespace {

enum class Charset { kUtf8, kCp932 };

// Declarations sit in the head; a page that declares its charset further down than this is
// left to the byte test.
constexpr std::size_t kMetaScanBytes = 16 * 1024;

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
  return lower;
}

std::optional<Charset> CharsetNamed(std::string_view name) {
  const std::string lower = LowerAscii(name);
  if (lower == "utf-8" || lower == "utf8") return Charset::kUtf8;
  // A page labelled with the standard Shift_JIS is nearly always written by a Windows tool
  // in its superset, so every Shift_JIS name is read as CP932.
  for (const char* sjis : {"shift_jis", "shift-jis", "sjis", "x-sjis", "windows-31j", "cp932",
                           "ms_kanji", "csshiftjis", "ms932"}) {
    if (lower == sjis) return Charset::kCp932;
  }
  return std::nullopt;
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
         c == ':';
}

// The value after "charset" (= optional spaces and quotes) in lowered text, from `at`.
std::string CharsetValueAt(const std::string& lower, std::size_t at) {
  std::size_t i = at + 7;  // past "charset"
  while (i < lower.size() && lower[i] == ' ') ++i;
  if (i >= lower.size() || lower[i] != '=') return "";
  ++i;
  while (i < lower.size() && (lower[i] == ' ' || lower[i] == '"' || lower[i] == '\'')) ++i;
  const std::size_t start = i;
  while (i < lower.size() && IsNameChar(lower[i])) ++i;
  return lower.substr(start, i - start);
}

std::optional<Charset> FromContentType(std::string_view content_type) {
  const std::string lower = LowerAscii(content_type);
  const std::size_t at = lower.find("charset");
  if (at == std::string::npos) return std::nullopt;
  return CharsetNamed(CharsetValueAt(lower, at));
}

// <meta charset="…"> and <meta http-equiv="Content-Type" content="…; charset=…">.
std::optional<Charset> FromMeta(std::string_view body) {
  const std::string lower = LowerAscii(body.substr(0, std::min(body.size(), kMetaScanBytes)));
  for (std::size_t tag = lower.find("<meta"); tag != std::string::npos;
       tag = lower.find("<meta", tag + 5)) {
    const std::size_t end = lower.find('>', tag);
    const std::string inside = lower.substr(tag, end == std::string::npos ? end : end - tag);
    const std::size_t at = inside.find("charset");
    if (at == std::string::npos) continue;
    if (auto charset = CharsetNamed(CharsetValueAt(inside, at))) return charset;
  }
  return std::nullopt;
}

// The length of the UTF-8 sequence at text[i], or 0 when it is malformed (overlong forms,
// surrogates and code points past U+10FFFF included).
std::size_t Utf8SequenceAt(std::string_view text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  const std::uint8_t lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint32_t min = 0;
  std::uint32_t code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, code = lead & 0x07;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceAt(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string CleanUtf8(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceAt(text, i);
    if (length == 0) {
      clean += "\xEF\xBF\xBD";
      ++i;
    } else {
      clean.append(text.substr(i, length));
      i += length;
    }
  }
  return clean;
}

}  // namespace

std::string DecodePageText(std::string_view body, std::string_view content_type) {
  std::optional<Charset> charset = FromContentType(content_type);
  if (!charset) charset = FromMeta(body);
  if (!charset) {
    // Checked first: Japanese UTF-8 is often also a well-formed CP932 byte sequence (as
    // mojibake), while CP932 text is almost never well-formed UTF-8.
    if (IsValidUtf8(body)) return std::string(body);
    bool had_errors = false;
    std::string text = Cp932ToUtf8(body, &had_errors);
    if (!had_errors) return text;
    return CleanUtf8(body);
  }
  if (*charset == Charset::kCp932) return Cp932ToUtf8(body);
  return CleanUtf8(body);
}

}  // namespace tocotte
