/*
 * Exported C entry point: stores the given library notice, then returns newly allocated Qt sound
 * players.
 */
#include "platform/sound/sound_module.h"

#include "platform/sound/sound_players_qt.h"

extern "C" __attribute__((visibility("default"))) tocotte::SoundPlayers*
tocotte_make_sound_players(tocotte::LibraryNotice notice) {
  tocotte::SetLibraryNotice(notice);
  return new tocotte::QtSoundPlayers();
}
