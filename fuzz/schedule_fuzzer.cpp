// The weekly schedule's two files, sch.tcx (texts) and schtime.tcx (times), as the book reads
// them: the input is put in place as each of them. Reading never writes a file; a file that
// lacks the book's shape is kept whole as <name>.bak and told once; every text read can be
// written back without moving the rest of the week; and after an edit the next run reads the
// files it was given back entry for entry, cleanly.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/cp932.h"
#include "core/file_io.h"
#include "core/program.h"
#include "core/schedule_book.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/program_fixture.h"
#include "secretary/schedule.h"

namespace tocotte {
namespace {

int DamageNotices(const Program& program, std::string_view file) {
  int notices = 0;
  const std::string head = "■information:" + std::string(file) + " が壊れていた";
  for (const std::string& line : program.chat_monitor.Henzi()) {
    if (line.starts_with(head)) ++notices;
  }
  return notices;
}

void CheckKeptAside(fuzz::ProgramFixture& fixture, const Program& program, std::string_view file,
                    std::string_view bytes) {
  const int notices = DamageNotices(program, file);
  FUZZ_CHECK(notices <= 1, "a damaged file was told more than once");
  FUZZ_CHECK(fixture.Get(file) == std::string(bytes), "reading the book wrote over its file");
  const auto backup = fixture.Get(std::string(file) + ".bak");
  if (notices == 1) {
    FUZZ_CHECK(backup && *backup == bytes, "a damaged file was not kept whole as .bak");
  } else {
    FUZZ_CHECK(!backup, "a file read cleanly was kept as if damaged");
  }
}

// A text as it comes back from a file the book wrote: CP932 holds fewer characters.
std::string AfterSaving(const std::string& text) { return Cp932ToUtf8(Utf8ToCp932(text)); }

}  // namespace
}  // namespace tocotte

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tocotte;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // A file larger than any schedule is moved aside unread; its bytes say nothing here.
  if (size > kSmallFileLimit) return 0;
  fuzz::ProgramFixture& fixture = fuzz::Fixture();
  Program& program = fixture.Fresh();
  fixture.Put(kScheduleTextFile, bytes);
  fixture.Put(kScheduleTimeFile, bytes);

  ReadAllSkdlData(program);
  const ScheduleBook first = program.schedule;
  ReadAllSkdlData(program);  // the book is read again whenever it is consulted
  CheckKeptAside(fixture, program, kScheduleTextFile, bytes);
  CheckKeptAside(fixture, program, kScheduleTimeFile, bytes);

  for (int day = 1; day <= 7; ++day) {
    for (int entry = 1; entry <= kSkdlEntries; ++entry) {
      const std::string& text = program.schedule.SkdlText[day][entry];
      FUZZ_CHECK(text == first.SkdlText[day][entry], "reading the book twice gave two books");
      FUZZ_CHECK(SkdlSafeText(text) == text, "a text read would break the file it is written to");
    }
  }

  // One edit saves the week; the next run reads it back whole.
  StoreSkdlValues(program, 1, 1, "12", "34", "fuzz");
  const ScheduleBook saved = program.schedule;
  // A file that already held the edit is not written, and is read as it was.
  const bool texts_saved = fixture.Get(kScheduleTextFile) != std::string(bytes);
  const bool times_saved = fixture.Get(kScheduleTimeFile) != std::string(bytes);
  Program& next = fixture.NextRun();
  ReadAllSkdlData(next);
  FUZZ_CHECK(!texts_saved || DamageNotices(next, kScheduleTextFile) == 0,
             "a text file the book saved does not read cleanly");
  FUZZ_CHECK(!times_saved || DamageNotices(next, kScheduleTimeFile) == 0,
             "a time file the book saved does not read cleanly");
  for (int day = 1; day <= 7; ++day) {
    for (int entry = 1; entry <= kSkdlEntries; ++entry) {
      const std::string& text = saved.SkdlText[day][entry];
      FUZZ_CHECK(next.schedule.SkdlText[day][entry] == (texts_saved ? AfterSaving(text) : text),
                 "a text moved or changed on its way through the file");
      FUZZ_CHECK(SkdlMinuteOfDay(next.schedule.SkdlHour[day][entry], next.schedule.SkdlMin[day][entry]) ==
                     SkdlMinuteOfDay(saved.SkdlHour[day][entry], saved.SkdlMin[day][entry]),
                 "a time changed on its way through the file");
    }
  }
  FUZZ_CHECK(SkdlMinuteOfDay(next.schedule.SkdlHour[1][1], next.schedule.SkdlMin[1][1]) == 12 * 60 + 34,
             "the edit was not saved");
  return 0;
}
