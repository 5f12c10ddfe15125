#pragma once
// A Program on the scenario tests' fake ports, for the readers that fill a Program from the
// files of its program folder. Every input gets an empty program folder and a Program made
// fresh, so that nothing one input left behind is read with the next.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/program.h"
#include "tests/scenario/fakes.h"

namespace tocotte::fuzz {

class ProgramFixture {
 public:
  ProgramFixture();
  ~ProgramFixture();

  // An empty program folder and a new Program on it; the one before is gone.
  Program& Fresh();
  // A second Program on the same folder, as the next run of the program would read it.
  Program& NextRun();

  testing::RecordingUi& ui();

  std::filesystem::path FilePath(std::string_view name) const;
  void Put(std::string_view name, std::string_view bytes) const;
  std::optional<std::string> Get(std::string_view name) const;

 private:
  struct Ports;
  FolderLayout layout_;
  std::unique_ptr<Ports> ports_;
  std::unique_ptr<Program> program_;
};

// The one fixture of the process.
ProgramFixture& Fixture();

}  // namespace tocotte::fuzz
