#include "core/media_lists.h"

#include "core/file_problems.h"
#include "core/program.h"
#include "core/record_format.h"

namespace tocotte {
namespace {

template <std::size_t N>
void ReadList(Program& program, const char* file, std::array<std::string, N>& list) {
  for (std::string& entry : list) entry.clear();
  const auto text = ReadDataText(program, file, kSmallFileLimit);
  if (!text) return;
  const std::vector<RecordField> fields = SplitRecordFields(*text);
  for (std::size_t i = 1; i < N && i - 1 < fields.size(); ++i) list[i] = fields[i - 1].text;
}

}  // namespace

void ReadGazouList(Program& program) { ReadList(program, "Gazou07.tcx", program.media.GazouList); }

void ReadMusicList(Program& program) { ReadList(program, "Music07.tcx", program.media.MusicList); }

}  // namespace tocotte
