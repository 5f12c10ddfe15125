#pragma once
// Her sound goes through this gate: while she keeps quiet (the user's quiet hours, or a
// fullscreen program in front when the user asked for quiet then) no clip starts, whichever
// part of her asked for it. Stopping and closing always pass.

#include <set>

#include "core/ports/sound_players.h"

namespace tocotte {

class Program;

// Within the quiet hours now, or a fullscreen program in front and quiet asked for then.
bool KeepsQuiet(const Program& program);

class QuietSound : public SoundPlayers {
 public:
  QuietSound(SoundPlayers& sound, const Program& program) : sound_(sound), program_(program) {}
  void SetFileName(PlayerId player, const std::string& path) override;
  void Command(PlayerId player, SoundCommand command) override;
  // Stops every player that has played since it was last stopped: quiet begins now.
  void StopAll();

 private:
  SoundPlayers& sound_;
  const Program& program_;
  std::set<PlayerId> played_;
};

}  // namespace tocotte
