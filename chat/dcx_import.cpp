#include "chat/dcx_import.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>

#include "core/dictionary.h"
#include "core/file_io.h"

namespace tocotte {
namespace {

bool EndsLine(std::string_view bytes) {
  return !bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r');
}

}  // namespace

DcxBlocks SoundBlocks(std::string_view text) {
  DcxBlocks result;
  result.skipped_lines = ScanDictionaryBlocks(text, [&](std::size_t begin, std::size_t end) {
    result.bytes.append(text.substr(begin, end - begin));
    if (!EndsLine(result.bytes)) result.bytes += "\r\n";
    ++result.entries;
  });
  return result;
}

AppendOutcome AppendToDictionary(const std::filesystem::path& dictionary, const DcxBlocks& blocks) {
  if (blocks.bytes.empty()) return AppendOutcome::kAppended;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(dictionary, error);
  const std::uintmax_t old_size = error ? 0 : size;
  // A file the dictionary could no longer read would lose every entry, old ones too.
  if (old_size + blocks.bytes.size() + 2 > kLargeFileLimit) return AppendOutcome::kTooLarge;
  std::string bytes;
  if (old_size > 0) {
    // A last line without its end would run into the first "[Dic]".
    char last = '\n';
    std::ifstream in(dictionary, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(old_size - 1));
    if (!in.get(last)) return AppendOutcome::kFailed;
    if (last != '\n' && last != '\r') bytes = "\r\n";
  }
  bytes += blocks.bytes;
  return AppendFileBytes(dictionary, bytes) ? AppendOutcome::kAppended : AppendOutcome::kFailed;
}

}  // namespace tocotte
