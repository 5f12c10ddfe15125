// A library file (.dcx) taken apart for adding to the dictionary, and added to a dictionary
// that is itself any bytes: exactly the entries the dictionary would read from the file go
// in, byte for byte, and the dictionary's own entries stay as they were.
//
// The input is split at its first NUL byte: the dictionary before it, the library file after
// (no NUL: both are the input).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "chat/dcx_import.h"
#include "core/dictionary.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tocotte;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\0');
  const std::string_view old_dictionary = split == std::string_view::npos ? input : input.substr(0, split);
  const std::string_view library = split == std::string_view::npos ? input : input.substr(split + 1);

  const DcxBlocks blocks = SoundBlocks(library);
  const DictionaryText as_read(std::string(library), DictionaryText::Encoding::kCp932);
  FUZZ_CHECK(blocks.entries == as_read.EntryCount(), "the import and the dictionary disagree on the entries");
  const DictionaryText kept(blocks.bytes, DictionaryText::Encoding::kCp932);
  FUZZ_CHECK(kept.EntryCount() == blocks.entries && kept.SkippedLines() == 0,
             "what the import keeps is not whole entries");
  for (int i = 1; i <= blocks.entries; ++i) {
    FUZZ_CHECK(kept.Input(i) == as_read.Input(i), "an entry changed on its way in");
  }

  const std::filesystem::path path = fuzz::ScratchFolder() / "Dic.tcx";
  fuzz::PutFile(path, old_dictionary);
  const DictionaryText before(std::string(old_dictionary), DictionaryText::Encoding::kCp932);
  FUZZ_CHECK(AppendToDictionary(path, blocks) == AppendOutcome::kAppended, "the append failed");
  const std::optional<std::string> after_bytes = fuzz::GetFile(path);
  FUZZ_CHECK(after_bytes && after_bytes->starts_with(old_dictionary), "the dictionary's own bytes changed");
  const DictionaryText after(*after_bytes, DictionaryText::Encoding::kCp932);
  FUZZ_CHECK(after.EntryCount() == before.EntryCount() + blocks.entries,
             "the dictionary did not gain exactly the imported entries");
  return 0;
}
