// The small list files start-up reads: the call-up pictures (Gazou07.tcx), the theme songs
// (Music07.tcx), the author's addresses (Author.tcx) and the study words (DicTemp.tcx). The
// input is each file in turn.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "character/system_menu.h"
#include "chat/chatbot.h"
#include "core/media_lists.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/program_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tocotte;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ProgramFixture& fixture = fuzz::Fixture();
  Program& program = fixture.Fresh();
  for (const char* name : {"Gazou07.tcx", "Music07.tcx", "Author.tcx", "DicTemp.tcx"}) {
    fixture.Put(name, bytes);
  }
  ReadGazouList(program);
  ReadMusicList(program);
  ReadAuthorFile(program);
  // An empty or missing field leaves the shipped address, never none.
  FUZZ_CHECK(!program.conversation.author_home_page.empty() && !program.conversation.author_mail.empty(),
             "an author file left an address empty");
  LoadPrepList(program);
  return 0;
}
