#pragma once
// Her sound goes through this gate: while she keeps quiet (the user's quiet hours, or a
// fullscreen program in front when the user asked for quiet then) no clip starts, whichever
// part of her asked for it. Stopping and closing always pass.

#include <set>
#include <string>

#include "core/ports/sound_players.h"

namespace tocotte {

class Program;

// Within the quiet hours now, or a fullscreen program in front and quiet asked for then.
bool KeepsQuiet(const Program& program);
// A fullscreen program is in front and the user asked for quiet then: no idle talk, no
// window of hers raised.
bool QuietForFullscreen(const Program& program);

// What her quiet times hold back for later, and the calls already told by a desktop notice.
struct HeldBack {
  std::string noticed_call;         // the call a notice went out for ("" none)
  bool windows_to_raise = false;    // her windows come forward when the fullscreen program goes
};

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
