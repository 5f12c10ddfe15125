/*
 * Gives the fuzzers one scratch folder per process and plain file helpers for it. The folder is
 * made on the first call to ScratchFolder and removed by a static destructor. The helpers use only
 * the standard streams and filesystem, so preparing an input does not depend on the reader under
 * test.
 */
#include "fuzz/scratch_folder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "fuzz/fuzz_check.h"

namespace tocotte::fuzz {

namespace fs = std::filesystem;

namespace {

class Folder {
 public:
  Folder() {
    std::error_code error;
    // Checking with an error_code means a system without /dev/shm falls back to the temp folder
    // and does not throw.
    const fs::path base =
        fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "tocotte-fuzz-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place and creates a folder with a unique name. A failure
    // aborts the run.
    FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr, "cannot make a scratch folder");
    path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    // The error is ignored so that leaving the process never fails.
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

const fs::path& ScratchFolder() {
  // A function-local static, so the folder exists before any fixture asks for it.
  static const Folder folder;
  return folder.path();
}

void PutFile(const fs::path& path, std::string_view bytes) {
  // trunc means a shorter input never keeps the tail of a longer one written earlier.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(out.good(), "cannot write an input file");
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(out.good(), "cannot append to an input file");
}

std::optional<std::string> GetFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // nullopt means the file could not be opened, which keeps a missing file apart from an empty
  // one.
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void EmptyFolder(const fs::path& folder) {
  std::error_code error;
  // Errors are swallowed, so a missing folder or an entry that cannot be removed does not stop the
  // run.
  for (const auto& entry : fs::directory_iterator(folder, error)) fs::remove_all(entry.path(), error);
}

}  // namespace tocotte::fuzz
