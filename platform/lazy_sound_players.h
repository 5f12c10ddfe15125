#pragma once
// The sound port as the program holds it: the real players live in the sound module, which is
// opened when the first sound is played (platform/sound/). Until then the file names and which
// players are open are only noted, and handed over when the module comes; rewinding and
// stopping have nothing to act on yet.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/ports/sound_players.h"

namespace tocotte {

class LazySoundPlayers final : public SoundPlayers {
 public:
  // Makes the real players; called once, at the first play. A null result leaves the program
  // silent.
  using Load = std::function<std::unique_ptr<SoundPlayers>()>;
  explicit LazySoundPlayers(Load load);
  ~LazySoundPlayers() override;

  void SetFileName(PlayerId player, const std::string& path) override;
  void Command(PlayerId player, SoundCommand command) override;

 private:
  Load load_;
  bool load_tried_ = false;
  std::unique_ptr<SoundPlayers> players_;
  // What was said to each player before the real ones existed.
  struct Noted {
    std::string path;
    bool open = false;
  };
  std::map<PlayerId, Noted> noted_;
};

// Opens the sound module of the program in `program_folder` and makes its players; nullptr
// (after saying why on standard error) when it cannot be opened. It stays open for the run.
std::unique_ptr<SoundPlayers> LoadSoundModule(const std::string& program_folder);

}  // namespace tocotte
