#pragma once
// The sound module's one entry point, looked up by name when the program opens the module.

#include "platform/shared_library.h"

namespace tocotte {
class SoundPlayers;
}

// A new set of players on Qt Multimedia and libfluidsynth; the caller owns it and deletes it
// while the module is still open. `notice` tells the program of a library the module could
// not open (the module has its own copy of the loader).
extern "C" tocotte::SoundPlayers* tocotte_make_sound_players(tocotte::LibraryNotice notice);
