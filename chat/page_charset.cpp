#include "chat/page_charset.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

#include "core/utf8_text.h"

namespace tocotte {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";
// A label longer than this is no charset name.
constexpr std::size_t kLabelMax = 40;
// The charset a page's EUC-JP label stands for: the Windows variant holds the NEC special
// characters (①, ㈱) that pages use and the plain table lacks.
constexpr char kEucJp[] = "EUC-JP-MS";
constexpr char kIso2022Jp[] = "ISO-2022-JP";
// A byte no EUC-JP character starts with: marks an ISO-2022-JP byte that could not be read.
constexpr char kEucBadByte = '\xFF';

struct Alias {
  std::string_view label;
  const char* charset;
};
// The labels browsers accept for the charsets Japanese pages come in, and the two that name
// Windows-1252 in practice.
constexpr Alias kAliases[] = {
    {"shift_jis", "CP932"},        {"shift-jis", "CP932"},      {"sjis", "CP932"},
    {"x-sjis", "CP932"},           {"windows-31j", "CP932"},    {"cp932", "CP932"},
    {"ms_kanji", "CP932"},         {"csshiftjis", "CP932"},     {"ms932", "CP932"},
    {"euc-jp", kEucJp},            {"x-euc-jp", kEucJp},        {"eucjp", kEucJp},
    {"euc_jp", kEucJp},            {"cseucpkdfmtjapanese", kEucJp},
    {"iso-2022-jp", kIso2022Jp},   {"csiso2022jp", kIso2022Jp}, {"iso2022jp", kIso2022Jp},
    {"utf-8", "UTF-8"},            {"utf8", "UTF-8"},           {"unicode-1-1-utf-8", "UTF-8"},
    {"utf-16", "UTF-16LE"},        {"utf-16le", "UTF-16LE"},    {"utf-16be", "UTF-16BE"},
    {"iso-8859-1", "WINDOWS-1252"}, {"us-ascii", "WINDOWS-1252"}, {"latin1", "WINDOWS-1252"},
};

bool IconvKnows(const std::string& charset) {
  const iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  iconv_close(cd);
  return true;
}

DecodedPage DecodeWithIconv(std::string_view bytes, const std::string& charset) {
  DecodedPage page;
  const iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    page.errors = bytes.size();
    return page;
  }
  char buffer[4096];
  while (!bytes.empty()) {
    char* in = const_cast<char*>(bytes.data());
    std::size_t in_left = bytes.size();
    char* out = buffer;
    std::size_t out_left = sizeof buffer;
    const std::size_t result = iconv(cd, &in, &in_left, &out, &out_left);
    const int error = errno;
    page.text.append(buffer, out);
    bytes.remove_prefix(bytes.size() - in_left);
    if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    if (error == EINVAL) break;  // a character cut off at the end
    // Anything else is a byte that starts no character here: one replacement, and on.
    page.text += kReplacement;
    ++page.errors;
    bytes.remove_prefix(1);
  }
  iconv_close(cd);
  page.characters = CharCount(page.text);
  return page;
}

// ISO-2022-JP rewritten as the EUC-JP it stands for: the same JIS rows with the high bit set,
// half-width katakana after 0x8E and JIS X 0212 after 0x8F.
std::string Iso2022JpAsEucJp(std::string_view bytes) {
  enum class Set { kAscii, kKatakana, kJis0208, kJis0212 } set = Set::kAscii;
  const auto at = [&](std::size_t i) -> unsigned {
    return i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : 0;
  };
  const auto graphic = [](unsigned b) { return b >= 0x21 && b <= 0x7E; };
  std::string euc;
  euc.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size();) {
    const unsigned b = at(i);
    if (b == 0x1B) {
      const std::string_view rest = bytes.substr(i + 1);
      if (rest.starts_with("(B") || rest.starts_with("(J")) {
        set = Set::kAscii, i += 3;
      } else if (rest.starts_with("(I")) {
        set = Set::kKatakana, i += 3;
      } else if (rest.starts_with("$@") || rest.starts_with("$B")) {
        set = Set::kJis0208, i += 3;
      } else if (rest.starts_with("$(D")) {
        set = Set::kJis0212, i += 4;
      } else {
        euc += kEucBadByte, ++i;
      }
      continue;
    }
    if (b >= 0x80) {
      euc += kEucBadByte, ++i;
    } else if (set == Set::kAscii || b == '\r' || b == '\n') {
      euc += static_cast<char>(b), ++i;
    } else if (set == Set::kKatakana) {
      if (b >= 0x21 && b <= 0x5F) {
        euc += '\x8E';
        euc += static_cast<char>(b | 0x80);
      } else {
        euc += kEucBadByte;
      }
      ++i;
    } else if (graphic(b) && graphic(at(i + 1))) {
      if (set == Set::kJis0212) euc += '\x8F';
      euc += static_cast<char>(b | 0x80);
      euc += static_cast<char>(at(i + 1) | 0x80);
      i += 2;
    } else {
      euc += kEucBadByte, ++i;
    }
  }
  return euc;
}

bool IsSevenBit(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<std::uint8_t>(c) >= 0x80) return false;
  }
  return true;
}

// How much a decoding looks like Japanese: kana and kanji count for it, half-width katakana
// (what EUC-JP read as CP932 mostly turns into) against it.
long JapaneseScore(std::string_view text) {
  long score = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = NextCharacter(text, pos);
    if ((c >= 0x3041 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF)) {
      ++score;
    } else if (c >= 0xFF61 && c <= 0xFF9F) {
      score -= 2;
    }
  }
  return score;
}

}  // namespace

std::string CharsetForLabel(std::string_view label) {
  const std::string lower = LowerAscii(label);
  if (lower.empty() || lower.size() > kLabelMax) return "";
  for (const Alias& alias : kAliases) {
    if (alias.label == lower) return alias.charset;
  }
  for (char c : lower) {
    if (!IsLabelChar(c)) return "";
  }
  return IconvKnows(lower) ? lower : "";
}

DecodedPage DecodeCharset(std::string_view bytes, const std::string& charset) {
  if (charset == kIso2022Jp) return DecodeWithIconv(Iso2022JpAsEucJp(bytes), kEucJp);
  return DecodeWithIconv(bytes, charset);
}

bool ReadsWell(const DecodedPage& page) { return page.errors * 100 <= page.characters; }

std::optional<DecodedPage> DecodeUndeclared(std::string_view bytes) {
  // Seven-bit bytes are also well-formed UTF-8: a switch into a JIS set tells ISO-2022-JP.
  if (IsSevenBit(bytes) && (bytes.find("\x1B$B") != std::string_view::npos ||
                            bytes.find("\x1B$@") != std::string_view::npos ||
                            bytes.find("\x1B(I") != std::string_view::npos)) {
    DecodedPage jis = DecodeCharset(bytes, kIso2022Jp);
    if (ReadsWell(jis)) return jis;
  }
  // Japanese CP932 or EUC-JP text is almost never near-valid UTF-8, while UTF-8 text often
  // reads as CP932 without an error (as mojibake): UTF-8 is asked first.
  DecodedPage utf8 = DecodeCharset(bytes, "UTF-8");
  if (ReadsWell(utf8)) return utf8;
  std::optional<DecodedPage> best;
  long best_score = 0;
  for (const char* charset : {"CP932", kEucJp}) {
    DecodedPage page = DecodeCharset(bytes, charset);
    if (!ReadsWell(page)) continue;
    // A stray byte weighs as much as a few characters that look Japanese.
    const long score = JapaneseScore(page.text) - 10 * static_cast<long>(page.errors);
    if (!best || score > best_score) {
      best_score = score;
      best = std::move(page);
    }
  }
  return best;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool IsLabelChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
         c == ':';
}

}  // namespace tocotte
