// A memo page file as opening the memo reads it: the input is Memo07A.tcx. A file that is not
// one clean record is kept whole as .bak before anything may rewrite it, and never otherwise;
// whatever was read, the page saved from it reads back cleanly, unchanged, and saves again to
// the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/program.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/program_fixture.h"
#include "secretary/memo_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tocotte;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string name = MemoFileName(0);
  fuzz::ProgramFixture& fixture = fuzz::Fixture();
  Program& program = fixture.Fresh();
  fixture.Put(name, bytes);

  const MemoPageText read = ReadMemoFile(program, 0);
  const MemoFileState state = program.memo.files[0];
  const auto backup = fixture.Get(name + ".bak");
  if (state == MemoFileState::kDamaged) {
    FUZZ_CHECK(backup && *backup == bytes, "a damaged page was not kept whole as .bak");
  } else {
    FUZZ_CHECK(state == MemoFileState::kRead || state == MemoFileState::kMissing,
               "a page file that is there was neither read nor damaged");
    FUZZ_CHECK(!backup, "a page read cleanly was backed up as if damaged");
  }
  FUZZ_CHECK(fixture.Get(name) == std::string(bytes), "reading a page changed its file");

  FUZZ_CHECK(WriteMemoFile(program, 0, read.text, read.heading), "the page could not be saved");
  const auto saved = fixture.Get(name);
  const std::string saved_text = program.memo.MemoNaiyou[0];
  const std::string saved_heading = program.memo.MemoCap[0];

  Program& next_run = fixture.NextRun();  // the first program is gone from here on
  const MemoPageText again = ReadMemoFile(next_run, 0);
  FUZZ_CHECK(next_run.memo.files[0] == MemoFileState::kRead && !again.damaged,
             "a saved page does not read cleanly");
  FUZZ_CHECK(next_run.memo.MemoNaiyou[0] == saved_text &&
                 next_run.memo.MemoCap[0] == saved_heading,
             "a saved page reads back other than it was saved");
  FUZZ_CHECK(again.first_heading == again.heading, "a saved page has more than one heading");
  FUZZ_CHECK(WriteMemoFile(next_run, 0, again.text, again.heading),
             "the page could not be saved again");
  FUZZ_CHECK(fixture.Get(name) == saved, "a saved page changed on being read and saved again");
  return 0;
}
