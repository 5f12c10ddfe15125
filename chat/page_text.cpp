#include "chat/page_text.h"

#include <algorithm>
#include <vector>

#include "chat/page_charset.h"

namespace tocotte {
namespace {

// Declarations sit in the head; a page that declares its charset further down than this is
// left to the byte test.
constexpr std::size_t kDeclarationScanBytes = 16 * 1024;

// The label after `key` (= with optional spaces and quotes) in lowered text, from `at`.
std::string LabelAfter(const std::string& lower, std::size_t at, std::string_view key) {
  std::size_t i = at + key.size();
  while (i < lower.size() && lower[i] == ' ') ++i;
  if (i >= lower.size() || lower[i] != '=') return "";
  ++i;
  while (i < lower.size() && (lower[i] == ' ' || lower[i] == '"' || lower[i] == '\'')) ++i;
  const std::size_t start = i;
  while (i < lower.size() && IsLabelChar(lower[i])) ++i;
  return lower.substr(start, i - start);
}

std::string FromContentType(std::string_view content_type) {
  const std::string lower = LowerAscii(content_type);
  const std::size_t at = lower.find("charset");
  return at == std::string::npos ? "" : LabelAfter(lower, at, "charset");
}

// <meta charset="…"> and <meta http-equiv="Content-Type" content="…; charset=…">: the first
// that names a charset iconv knows.
std::string FromMeta(const std::string& head) {
  for (std::size_t tag = head.find("<meta"); tag != std::string::npos;
       tag = head.find("<meta", tag + 5)) {
    const std::size_t end = head.find('>', tag);
    const std::string inside = head.substr(tag, end == std::string::npos ? end : end - tag);
    const std::size_t at = inside.find("charset");
    if (at == std::string::npos) continue;
    const std::string label = LabelAfter(inside, at, "charset");
    if (!CharsetForLabel(label).empty()) return label;
  }
  return "";
}

// <?xml version="1.0" encoding="…"?> at the start of the page.
std::string FromXmlDeclaration(const std::string& head) {
  std::size_t start = 0;
  while (start < head.size() && (head[start] == ' ' || head[start] == '\t' ||
                                 head[start] == '\r' || head[start] == '\n')) {
    ++start;
  }
  if (head.compare(start, 5, "<?xml") != 0) return "";
  const std::size_t end = head.find("?>", start);
  const std::string declaration = head.substr(start, end == std::string::npos ? end : end - start);
  const std::size_t at = declaration.find("encoding");
  return at == std::string::npos ? "" : LabelAfter(declaration, at, "encoding");
}

struct ByteOrderMark {
  std::string_view bytes;
  const char* charset;
};
constexpr ByteOrderMark kMarks[] = {
    {"\xEF\xBB\xBF", "UTF-8"}, {"\xFF\xFE", "UTF-16LE"}, {"\xFE\xFF", "UTF-16BE"}};

}  // namespace

std::optional<std::string> DecodePageText(std::string_view body, std::string_view content_type) {
  for (const ByteOrderMark& mark : kMarks) {
    if (body.starts_with(mark.bytes)) {
      DecodedPage page = DecodeCharset(body.substr(mark.bytes.size()), mark.charset);
      if (ReadsWell(page)) return std::move(page.text);
      return std::nullopt;
    }
  }
  const std::string head = LowerAscii(body.substr(0, std::min(body.size(), kDeclarationScanBytes)));
  struct Declared {
    std::string label;
    bool in_page;  // read from the page's own bytes, so in an ASCII-compatible charset
  };
  const Declared declared[] = {{FromContentType(content_type), false},
                               {FromMeta(head), true},
                               {FromXmlDeclaration(head), true}};
  for (const Declared& d : declared) {
    std::string charset = CharsetForLabel(d.label);
    if (charset.empty()) continue;
    // A page whose tags could be read byte by byte is not in UTF-16, whatever it says.
    if (d.in_page && charset.starts_with("UTF-16")) charset = "UTF-8";
    DecodedPage page = DecodeCharset(body, charset);
    if (ReadsWell(page)) return std::move(page.text);
  }
  std::optional<DecodedPage> page = DecodeUndeclared(body);
  if (!page) return std::nullopt;
  return std::move(page->text);
}

}  // namespace tocotte
