#pragma once
// The registered call-up pictures (Gazou07.tcx: eight, one per three-hour band) and theme
// songs (Music07.tcx: start-up, call-up, ending). One quoted path per line; "" = none.
//
// Both are read again before every use (the call-up window, each theme song), so a missing
// or damaged file must never stop anything: missing gives empty slots, damaged gives what
// could be read (the file kept as <name>.bak and told once), unreadable gives empty slots and
// is never written over.

#include <array>
#include <string>

#include "core/list_file.h"

namespace tocotte {

class Program;

inline constexpr char kPictureListFile[] = "Gazou07.tcx";
inline constexpr char kSongListFile[] = "Music07.tcx";
inline constexpr int kPictureSlots = 8;
inline constexpr int kSongSlots = 3;

struct MediaLists {
  std::array<std::string, kPictureSlots + 1> GazouList;  // [1] … [8]; [0] unused
  std::array<std::string, kSongSlots + 1> MusicList;     // [1] … [3]; [0] unused
  // What the last read found; a write needs the file read (or found missing) first.
  ListFileState picture_file = ListFileState::kNotRead;
  ListFileState song_file = ListFileState::kNotRead;
};

void ReadGazouList(Program& program);
void ReadMusicList(Program& program);
// Rewrite the whole file from the list; false when it was not written (her report of a
// failed save, or the line about a file that could not be read, has been given).
bool WriteGazouList(Program& program);
bool WriteMusicList(Program& program);

}  // namespace tocotte
