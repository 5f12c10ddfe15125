#include "platform/sound/sound_module.h"

#include "platform/sound/sound_players_qt.h"

extern "C" __attribute__((visibility("default"))) tocotte::SoundPlayers*
tocotte_make_sound_players() {
  return new tocotte::QtSoundPlayers();
}
