// Appre.tcx, the five applications she starts: read into the slots, left alone when nothing
// changed, and kept as Appre.tcx.bak when damaged. The input is the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/application_window.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/program_fixture.h"
#include "launcher/applications.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tocotte;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ProgramFixture& fixture = fuzz::Fixture();
  Program& program = fixture.Fresh();
  fixture.Put(kAppreFile, bytes);

  ReadAppre(program);
  const Applications& slots = program.applications;
  const ListFileState state = slots.appre_file;
  FUZZ_CHECK(state != ListFileState::kNotRead && state != ListFileState::kMissing,
             "a file that is there was not read");
  if (state == ListFileState::kDamaged && fixture.Get(kAppreFile)) {
    FUZZ_CHECK(fixture.Get(std::string(kAppreFile) + ".bak") == std::string(bytes),
               "a damaged Appre.tcx was not kept whole as Appre.tcx.bak");
  }

  // The slots go through the record form unchanged.
  Applications again;
  FUZZ_CHECK(ParseAppre(FormatAppre(slots), again), "the written form of the slots reads as damaged");
  for (int n = 1; n <= kApplicationSlots; ++n) {
    FUZZ_CHECK(again.AppreNo[n] == slots.AppreNo[n] && again.AppreName[n] == slots.AppreName[n] &&
                   again.AppreDir[n] == slots.AppreDir[n] && again.ApprePath[n] == slots.ApprePath[n],
               "a slot changed on its way through the record form");
  }

  // Read and not changed: never written back.
  const auto before = fixture.Get(kAppreFile);
  FUZZ_CHECK(WriteAppre(program), "writing unchanged slots failed");
  FUZZ_CHECK(fixture.Get(kAppreFile) == before, "unchanged slots rewrote Appre.tcx");
  return 0;
}
