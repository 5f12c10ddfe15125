// User07.tcx and Koe07.tcx as start-up reads them: the input is the file, read into a Program
// with no shipped defaults behind it. A file that cannot be read whole is kept as it was under
// <name>.bak; whatever was read, the program saves a file that the next run reads cleanly and
// saves again unchanged.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/user_settings.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/program_fixture.h"

namespace tocotte {
namespace {

using Read = SettingsFileStatus (*)(Program&);
using Write = bool (*)(Program&);

void CheckSettingsFile(const std::string& name, Read read, Write write, std::string_view bytes) {
  fuzz::ProgramFixture& fixture = fuzz::Fixture();
  Program& program = fixture.Fresh();
  fixture.Put(name, bytes);

  const SettingsFileStatus status = read(program);
  const auto backup = fixture.Get(name + ".bak");
  if (status == SettingsFileStatus::kDamaged) {
    FUZZ_CHECK(backup && *backup == bytes, "a damaged file was not kept whole as .bak");
  } else {
    FUZZ_CHECK(status == SettingsFileStatus::kRead, "a plain file was neither read nor damaged");
    FUZZ_CHECK(!backup, "a file read cleanly was backed up as if damaged");
  }

  FUZZ_CHECK(write(program), "the settings could not be saved");
  const auto saved = fixture.Get(name);

  Program& next_run = fixture.NextRun();
  FUZZ_CHECK(read(next_run) == SettingsFileStatus::kRead, "a saved file does not read cleanly");
  FUZZ_CHECK(write(next_run), "the settings could not be saved again");
  FUZZ_CHECK(fixture.Get(name) == saved, "a saved file changed on being read and saved again");
}

}  // namespace
}  // namespace tocotte

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tocotte;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckSettingsFile("User07.tcx", ReadUserData, WriteUserData, bytes);
  CheckSettingsFile("Koe07.tcx", ReadKoeData, WriteKoeData, bytes);
  return 0;
}
