// chat.tcx as start-up reads it (state, place and size, whether the chat window was open),
// and the window then restored from it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chat/chat_file.h"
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
  return 0;
}
