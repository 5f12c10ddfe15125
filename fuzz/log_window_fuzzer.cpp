// A day's conversation log read back by the log window into the chat monitor: the log is cut
// into lines on its raw bytes and only the kept tail is decoded, so whatever the bytes, the
// lines that arrive must be the same as those of the whole file decoded at once.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chat/log_and_library.h"
#include "core/cp932.h"
#include "core/record_format.h"
#include "core/utf8_text.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/program_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tocotte;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ProgramFixture& fixture = fuzz::Fixture();
  Program& program = fixture.Fresh();
  fixture.Put("たろう1211.txt", bytes);
  const std::vector<std::string> before = program.chat_monitor.Henzi();
  OpenLogInMonitor(program, fixture.FilePath("たろう1211.txt"));
  const std::vector<std::string>& after = program.chat_monitor.Henzi();

  const std::vector<std::string> lines = SplitLines(Cp932ToUtf8(bytes));
  const std::size_t kept = std::min(lines.size(), kLogLoadMaxLines);
  const std::size_t notice = lines.size() > kLogLoadMaxLines ? 1 : 0;
  FUZZ_CHECK(after.size() == before.size() + kept + notice,
             "the monitor did not gain the log's last lines (and the notice of a cut)");
  FUZZ_CHECK(std::equal(lines.end() - static_cast<std::ptrdiff_t>(kept), lines.end(),
                        after.begin() + static_cast<std::ptrdiff_t>(before.size())),
             "a line of the log was changed, lost or split on its way into the monitor");
  for (std::size_t i = before.size(); i < after.size(); ++i) {
    FUZZ_CHECK(IsUtf8(after[i]), "bytes that are not text reached the monitor");
  }
  return 0;
}
