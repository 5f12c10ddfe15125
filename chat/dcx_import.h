#pragma once
// Taking a library file (.dcx, in the Dic.tcx format) apart for adding to the dictionary:
// only whole entries go in, so a damaged or cut-short file cannot spoil the entries that
// follow in Dic.tcx.

#include <filesystem>
#include <string>
#include <string_view>

namespace tocotte {

struct DcxBlocks {
  std::string bytes;      // the sound blocks, byte for byte, the last one ending a line
  int entries = 0;        // how many blocks bytes holds
  int skipped_lines = 0;  // lines of the file that belong to no sound block
};

// The blocks of a library file that the dictionary reads as entries: a "[Dic]" line and
// the 17 lines after it, each under its own key, and nothing more before the next "[Dic]".
DcxBlocks SoundBlocks(std::string_view file_bytes);

enum class AppendOutcome { kAppended, kTooLarge, kFailed };

// Appends the blocks to the dictionary file in one append, starting on a line of their own.
AppendOutcome AppendToDictionary(const std::filesystem::path& dictionary, const DcxBlocks& blocks);

}  // namespace tocotte
