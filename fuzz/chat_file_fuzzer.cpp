// The chat window's files as start-up and the window read them: chat.tcx (state, place and
// size, whether it was open), the window then restored from it, and a day's log loaded into
// the chat monitor. The input is each file in turn.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chat/chat_file.h"
#include "core/cp932.h"
#include "core/record_format.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/program_fixture.h"

namespace {

bool Inside(const tocotte::PixelRect& frame, const tocotte::PixelRect& area) {
  return frame.left >= area.left && frame.top >= area.top && frame.width >= 0 &&
         frame.height >= 0 && frame.left + frame.width <= area.left + area.width &&
         frame.top + frame.height <= area.top + area.height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tocotte;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ProgramFixture& fixture = fuzz::Fixture();
  Program& program = fixture.Fresh();
  fixture.Put(kChatFileName, bytes);
  ReadChatFile(program);
  RestoreChatWindow(program);
  const auto& placed = fixture.ui().window_rects;
  if (auto found = placed.find(kChatWindow); found != placed.end()) {
    // Whatever place and size the file holds, the window comes back on the screen.
    FUZZ_CHECK(Inside(found->second, fixture.ui().screen), "the chat window was placed off the screen");
  }

  fixture.Put("log.txt", bytes);
  const std::size_t before = program.chat_monitor.Henzi().size();
  LoadLogIntoMonitor(program, fixture.FilePath("log.txt"));
  FUZZ_CHECK(program.chat_monitor.Henzi().size() - before == SplitLines(Cp932ToUtf8(bytes)).size(),
             "a line of the log was lost or split on its way into the monitor");
  return 0;
}
