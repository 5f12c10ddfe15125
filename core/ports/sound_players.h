#pragma once
// The sound port: numbered players, each holding one file name and taking commands.
//
// Called by: core (voices, theme songs, chime). Implemented by: platform (Qt Multimedia for
// WAV, libfluidsynth for MID) and tests (a recorder of the commands).
//
// Contract the program relies on:
// - every call returns at once; playback goes on in the background;
// - a clip is played by SetFileName, kOpen, kPrev, kPlay; sending that again restarts it,
//   and kPrev + kPlay replays a clip that is already open;
// - an empty or missing file, a machine without an audio device, or any failing command
//   does nothing and reports nothing.

#include <string>

namespace tocotte {

enum class PlayerBank {
  kChime,      // the main window's player of the attention chime (number 0)
  kVoice,      // voice players 1 … 24 and the preview player 0 of the voice chooser
  kThemeSong,  // the three theme-song players 1 … 3 of the registration window
};

struct PlayerId {
  PlayerBank bank = PlayerBank::kVoice;
  int number = 0;
  friend auto operator<=>(const PlayerId&, const PlayerId&) = default;
};

enum class SoundCommand { kOpen, kPrev, kPlay, kStop, kClose };

class SoundPlayers {
 public:
  virtual ~SoundPlayers() = default;
  // File path in UTF-8; the kind (WAV or MID) is told by the file itself.
  virtual void SetFileName(PlayerId player, const std::string& path) = 0;
  virtual void Command(PlayerId player, SoundCommand command) = 0;
};

}  // namespace tocotte
