#include "core/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace tocotte {

namespace {

// One converter per direction and thread: opening one costs more than converting a line.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as it can; returns the errno that stopped it (0 when all went through).
  int Convert(std::string_view& in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[4096];
    while (!in.empty()) {
      char* in_ptr = const_cast<char*>(in.data());
      size_t in_left = in.size();
      char* out_ptr = buffer;
      size_t out_left = sizeof buffer;
      size_t result = iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left);
      out.append(buffer, out_ptr);
      in.remove_prefix(in.size() - in_left);
      if (result == static_cast<size_t>(-1) && errno != E2BIG) return errno;
    }
    return 0;
  }

 private:
  iconv_t cd_;
};

Converter& Encoder() {
  thread_local Converter converter("CP932", "UTF-8");
  return converter;
}

Converter& Decoder() {
  thread_local Converter converter("UTF-8", "CP932");
  return converter;
}

// Byte length of the UTF-8 sequence that starts with lead (1 for a stray byte).
size_t Utf8Length(unsigned char lead) {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  if (lead < 0xF8) return 4;
  return 1;
}

constexpr std::pair<std::string_view, std::string_view> kLookAlikes[] = {
    {"\u301C", "\uFF5E"},  // WAVE DASH → FULLWIDTH TILDE
    {"\u2016", "\u2225"},  // DOUBLE VERTICAL LINE → PARALLEL TO
    {"\u2212", "\uFF0D"},  // MINUS SIGN → FULLWIDTH HYPHEN-MINUS
    {"\u2014", "\u2015"},  // EM DASH → HORIZONTAL BAR
    {"\u00A2", "\uFFE0"},  // CENT SIGN → FULLWIDTH CENT SIGN
    {"\u00A3", "\uFFE1"},  // POUND SIGN → FULLWIDTH POUND SIGN
    {"\u00AC", "\uFFE2"},  // NOT SIGN → FULLWIDTH NOT SIGN
};

std::string MapLookAlikes(std::string_view utf8) {
  std::string mapped;
  mapped.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    bool replaced = false;
    if (static_cast<unsigned char>(utf8[i]) >= 0xC2) {
      for (const auto& [from, to] : kLookAlikes) {
        if (utf8.substr(i, from.size()) == from) {
          mapped += to;
          i += from.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) mapped += utf8[i++];
  }
  return mapped;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  const std::string mapped = MapLookAlikes(utf8);
  std::string_view in = mapped;
  std::string out;
  out.reserve(in.size());
  Converter& encoder = Encoder();
  if (!encoder.Ok()) {
    // Without a converter only ASCII can be trusted to mean the same in both.
    for (unsigned char c : in) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
  }
  while (!in.empty()) {
    int error = encoder.Convert(in, out);
    if (error == 0) break;
    // EILSEQ: a character CP932 cannot hold, or bad UTF-8; EINVAL: a sequence cut short.
    out += '?';
    // A character CP932 lacks goes whole; a broken sequence only loses its first byte, so a
    // comma, quote or line end after it is never swallowed.
    std::size_t length = std::min(in.size(), Utf8Length(static_cast<unsigned char>(in.front())));
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(in[k]) & 0xC0) != 0x80) length = 1;
    }
    in.remove_prefix(length);
  }
  return out;
}

std::string Cp932ToUtf8(std::string_view cp932, bool* had_errors) {
  std::string_view in = cp932;
  std::string out;
  out.reserve(in.size() * 3 / 2);
  bool errors = false;
  Converter& decoder = Decoder();
  if (!decoder.Ok()) {
    for (unsigned char c : in) {
      if (c < 0x80) {
        out += static_cast<char>(c);
      } else {
        out += "\uFFFD";
        errors = true;
      }
    }
  } else {
    while (!in.empty()) {
      if (decoder.Convert(in, out) == 0) break;
      out += "\uFFFD";
      errors = true;
      in.remove_prefix(1);
    }
  }
  if (had_errors) *had_errors = errors;
  return out;
}

bool Cp932CanHold(std::string_view utf8) {
  bool had_errors = false;
  return Cp932ToUtf8(Utf8ToCp932(utf8), &had_errors) == utf8 && !had_errors;
}

}  // namespace tocotte
