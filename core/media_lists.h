#pragma once
// The registered call-up pictures (Gazou07.tcx: eight, one per three-hour band) and theme
// songs (Music07.tcx: start-up, call-up, ending). One quoted path per line; "" = none.

#include <array>
#include <string>

namespace tocotte {

class Program;

struct MediaLists {
  std::array<std::string, 9> GazouList;  // [1] … [8]; [0] unused
  std::array<std::string, 4> MusicList;  // [1] … [3]; [0] unused
};

// Each reads as many entries as the file holds whole; the rest are empty.
void ReadGazouList(Program& program);
void ReadMusicList(Program& program);

}  // namespace tocotte
