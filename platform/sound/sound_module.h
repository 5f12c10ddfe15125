#pragma once
// The sound module's one entry point, looked up by name when the program opens the module.

namespace tocotte {
class SoundPlayers;
}

// A new set of players on Qt Multimedia and libfluidsynth; the caller owns it and deletes it
// while the module is still open.
extern "C" tocotte::SoundPlayers* tocotte_make_sound_players();
