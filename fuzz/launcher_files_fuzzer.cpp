// The launcher's two files as start-up and the bar read them: the input is Launcher.tcx and
// LcName.tcx in turn. A file that is not what it should be is kept whole as .bak, and never
// otherwise; reading and writing without a change leaves both files byte for byte; an entry
// emptied is saved so that the next run reads back exactly what this one holds, and saves the
// same bytes again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cp932.h"
#include "core/file_io.h"
#include "core/program.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/program_fixture.h"
#include "launcher/launcher_bar.h"
#include "launcher/launcher_files.h"

namespace {

using namespace tocotte;

void CheckBackup(fuzz::ProgramFixture& fixture, const char* name, ListFileState state,
                 std::string_view bytes) {
  const auto backup = fixture.Get(std::string(name) + ".bak");
  if (state == ListFileState::kDamaged) {
    FUZZ_CHECK(backup && *backup == bytes, "a damaged launcher file was not kept whole as .bak");
  } else {
    FUZZ_CHECK(!backup, "a launcher file read cleanly was backed up as if damaged");
  }
}

std::string AsSaved(const std::string& text) { return Cp932ToUtf8(Utf8ToCp932(text)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ProgramFixture& fixture = fuzz::Fixture();
  Program& program = fixture.Fresh();
  fixture.Put("Launcher.tcx", bytes);
  fixture.Put("LcName.tcx", bytes);

  ReadLauncherFiles(program);
  const LauncherState& launcher = program.launcher;
  CheckBackup(fixture, "Launcher.tcx", launcher.launcher_file, bytes);
  CheckBackup(fixture, "LcName.tcx", launcher.titles_file, bytes);

  FUZZ_CHECK(WriteLauncherFiles(program) || launcher.launcher_file == ListFileState::kUnreadable,
             "an unchanged Launcher.tcx could not be kept");
  WriteLaunchTitles(program);
  // A file far larger than any launcher is moved aside whole; any other stays as it was.
  const bool moved_aside = size > kSmallFileLimit;
  for (const char* name : {"Launcher.tcx", "LcName.tcx"}) {
    const auto now = fixture.Get(name);
    FUZZ_CHECK(moved_aside ? !now : now == std::string(bytes),
               "reading and writing an unchanged launcher changed its files");
  }
  if (launcher.launcher_file == ListFileState::kUnreadable) return 0;

  // The bar moved, and the first entry there is emptied: both files are written from what was
  // read.
  int slot = 1;
  while (slot < kLaunchSlots && launcher.entries.LaunchKind[slot] == 0 &&
         launcher.entries.LaunchTarget[slot].empty() && launcher.entries.LaunchTitle[slot].empty()) {
    ++slot;
  }
  program.launcher.LaunchNo = slot;
  program.launcher.entries.LaunchLeft = Value(1500);
  const auto before = fixture.Get("Launcher.tcx");
  FUZZ_CHECK(ClearLaunchEntry(program), "an emptied entry could not be saved");
  // Characters CP932 lacks (from bytes that were not CP932) are saved as the writer can.
  const std::string entries = AsSaved(FormatLauncherFile(launcher.entries));
  const std::string titles = AsSaved(FormatLaunchTitles(launcher.entries));
  const auto saved = fixture.Get("Launcher.tcx");
  const auto saved_titles = fixture.Get("LcName.tcx");

  Program& next_run = fixture.NextRun();  // the first program is gone from here on
  ReadLauncherFiles(next_run);
  if (saved != before) {
    FUZZ_CHECK(next_run.launcher.launcher_file == ListFileState::kRead,
               "a saved Launcher.tcx does not read cleanly");
  }
  FUZZ_CHECK(FormatLauncherFile(next_run.launcher.entries) == entries,
             "a saved Launcher.tcx reads back other than it was saved");
  FUZZ_CHECK(FormatLaunchTitles(next_run.launcher.entries) == titles,
             "a saved LcName.tcx reads back other than it was saved");
  FUZZ_CHECK(WriteLauncherFiles(next_run) && WriteLaunchTitles(next_run),
             "the launcher could not be saved again");
  FUZZ_CHECK(fixture.Get("Launcher.tcx") == saved && fixture.Get("LcName.tcx") == saved_titles,
             "saved launcher files changed on being read and saved again");
  return 0;
}
