#include "core/media_lists.h"

#include "core/program.h"
#include "core/record_format.h"

namespace tocotte {
namespace {

// The file holds one quoted text per slot. Fewer or more fields than slots, or a bare field
// that is not empty, is a file not written by us (or cut short): the slots take what can be
// read and the bytes are kept. An empty file is simply a list with nothing registered.
template <std::size_t N>
void ReadList(Program& program, const char* name, std::array<std::string, N>& list,
              ListFileState& state) {
  for (std::string& entry : list) entry.clear();
  ListFileRead read = ReadListFile(program, name);
  state = read.state;
  if (read.state != ListFileState::kRead && read.state != ListFileState::kDamaged) return;
  const std::vector<RecordField> fields = SplitRecordFields(read.text);
  bool sound = fields.empty() || fields.size() == N - 1;
  for (std::size_t i = 1; i < N && i - 1 < fields.size(); ++i) {
    const RecordField& field = fields[i - 1];
    // Text the CP932 decoder could not make sense of is no path to any file.
    if (field.text.find("\uFFFD") != std::string::npos) {
      sound = false;
      continue;
    }
    if (!field.quoted && !field.text.empty()) sound = false;
    list[i] = field.text;
  }
  if (!sound) {
    MarkListFileDamaged(program, name, read);
    state = read.state;
  }
}

// One quoted path per line; the record writer turns a double quote into "＂", but the
// registration refuses such paths before they get here.
template <std::size_t N>
std::string FormatList(const std::array<std::string, N>& list) {
  RecordWriter writer;
  for (std::size_t i = 1; i < N; ++i) writer.Text(list[i]).EndRecord();
  return writer.Result();
}

template <std::size_t N>
bool WriteList(Program& program, const char* name, const std::array<std::string, N>& list,
               ListFileState& state) {
  const std::string text = FormatList(list);
  if (!WriteListFile(program, name, state, text)) return false;
  state = ListFileState::kRead;
  return true;
}

}  // namespace

void ReadGazouList(Program& program) {
  ReadList(program, kPictureListFile, program.media.GazouList, program.media.picture_file);
}

void ReadMusicList(Program& program) {
  ReadList(program, kSongListFile, program.media.MusicList, program.media.song_file);
}

bool WriteGazouList(Program& program) {
  return WriteList(program, kPictureListFile, program.media.GazouList, program.media.picture_file);
}

bool WriteMusicList(Program& program) {
  return WriteList(program, kSongListFile, program.media.MusicList, program.media.song_file);
}

}  // namespace tocotte
