#pragma once
// The sound port on Qt Multimedia (WAV) and libfluidsynth (MID).
//
// Lives on the UI thread and is called from it only. Any player number of any bank works;
// which numbers exist is the callers' business.

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/ports/sound_players.h"
#include "platform/sound/midi_renderer.h"

namespace tocotte {

class QtSoundPlayers final : public SoundPlayers {
 public:
  QtSoundPlayers();
  ~QtSoundPlayers() override;

  QtSoundPlayers(const QtSoundPlayers&) = delete;
  QtSoundPlayers& operator=(const QtSoundPlayers&) = delete;

  void SetFileName(PlayerId player, const std::string& path) override;
  void Command(PlayerId player, SoundCommand command) override;

 private:
  struct Player;

  void Open(PlayerId id, Player& player);
  void Rewind(Player& player);
  void Play(Player& player);
  void Stop(Player& player);
  void OnRendered(PlayerId id, std::uint64_t render, std::shared_ptr<const MidiPcm> pcm);
  void StartMidiOutput(Player& player);

  // Without an output device nothing is created at all: Qt's media objects misbehave there
  // (crashes in some back ends, effects that never stop "playing").
  // The audio system is asked only when something is to be played: a program that never
  // plays a sound never starts the audio client and its threads.
  bool HasOutput();
  std::optional<bool> has_output_;
  std::optional<MidiRenderer> midi_renderer_;
  // Receives finished renders on this thread. Declared before players_ so that it is still
  // alive while their renders are cancelled and joined.
  QObject render_receiver_;
  std::map<PlayerId, std::unique_ptr<Player>> players_;
  std::uint64_t last_render_ = 0;
};

}  // namespace tocotte
