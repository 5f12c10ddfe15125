/*
 * Drops play requests while KeepsQuiet holds, and lets stop and close through unchanged. It
 * remembers each player it started in played_ until that player is stopped or closed, so StopAll
 * stops only those.
 */
#include "core/quiet_sound.h"

#include "core/program.h"

namespace tocotte {

bool QuietForFullscreen(const Program& program) {
  return program.preferences.quiet_when_fullscreen && program.fullscreen_in_front;
}

bool KeepsQuiet(const Program& program) {
  const Preferences& preferences = program.preferences;
  if (QuietForFullscreen(program)) return true;
  if (!preferences.quiet_hours) return false;
  const LocalDateTime now = program.ports.clock.Now();
  // The quiet hours are checked against minutes after midnight: 7:30 gives 450.
  return WithinQuietHours(*preferences.quiet_hours, now.hour * 60 + now.minute);
}

void QuietSound::SetFileName(PlayerId player, const std::string& path) {
  sound_.SetFileName(player, path);
}

void QuietSound::Command(PlayerId player, SoundCommand command) {
  if (command == SoundCommand::kPlay) {
    if (KeepsQuiet(program_)) return;
    played_.insert(player);
  } else if (command == SoundCommand::kStop || command == SoundCommand::kClose) {
    played_.erase(player);
  }
  sound_.Command(player, command);
}

void QuietSound::StopAll() {
  // played_ is emptied before any stop goes out, and clear() leaves the moved-from set definitely
  // empty.
  const std::set<PlayerId> playing = std::move(played_);
  played_.clear();
  for (const PlayerId& player : playing) sound_.Command(player, SoundCommand::kStop);
}

}  // namespace tocotte
