/*
 * Stands in for the real sound players until the first play. Until then, file names and open or
 * close requests are kept per player. The first kPlay calls the load function once, replays what
 * was noted onto the players it returns, and from then on forwards every call. LoadSoundModule is
 * one such load function: it finds the module file, opens it and asks it for players, telling the
 * user when that fails.
 */
#include "platform/lazy_sound_players.h"

#include <cstdio>
#include <filesystem>

#include "platform/shared_library.h"
#include "platform/sound/sound_module.h"

namespace tocotte {

LazySoundPlayers::LazySoundPlayers(Load load) : load_(std::move(load)) {}

LazySoundPlayers::~LazySoundPlayers() = default;

void LazySoundPlayers::SetFileName(PlayerId player, const std::string& path) {
  if (players_) {
    players_->SetFileName(player, path);
  } else {
    // Before the load, a later name for the same player replaces the earlier one.
    noted_[player].path = path;
  }
}

void LazySoundPlayers::Command(PlayerId player, SoundCommand command) {
  if (!players_) {
    switch (command) {
      case SoundCommand::kOpen:
        noted_[player].open = true;
        return;
      case SoundCommand::kClose:
        noted_[player].open = false;
        return;
      // With no players yet there is no sound to rewind or stop, so these are dropped rather than
      // noted.
      case SoundCommand::kPrev:
      case SoundCommand::kStop:
        return;
      case SoundCommand::kPlay:
        break;
    }
    // Only one load is ever attempted. If it gave null, every later play returns here and the
    // program stays silent.
    if (load_tried_) return;
    load_tried_ = true;
    players_ = load_();
    if (!players_) return;
    // Each noted player gets its file name, then kOpen if its last noted request was an open. A
    // player that was only opened gets an empty path, because the map entry was created with one.
    for (const auto& [id, noted] : noted_) {
      players_->SetFileName(id, noted.path);
      if (noted.open) players_->Command(id, SoundCommand::kOpen);
    }
    noted_.clear();
  }
  // This is also reached by the very kPlay that triggered the load, so that first play is not
  // lost.
  players_->Command(player, command);
}

namespace {

void TellSoundsOff(const char* text) {
  if (const LibraryNotice notice = CurrentLibraryNotice()) notice(text);
}

}  // namespace

std::unique_ptr<SoundPlayers> LoadSoundModule(const std::string& program_folder) {
  // Beside the program in a build, under the library folder when installed.
  for (const std::string& path : {program_folder + "/tocotte_sound.so",
                                  program_folder + "/" TOCOTTE_MODULE_DIR "/tocotte_sound.so"}) {
    std::error_code error;
    // A missing file, or an error while checking it, moves on to the next candidate. Only the
    // first existing file is tried.
    if (!std::filesystem::is_regular_file(path, error)) continue;
    // A shared library is never closed, so the module stays open for the players it makes.
    const SharedLibrary module(path.c_str());
    decltype(&tocotte_make_sound_players) make = nullptr;
    if (module.Loaded() && module.Resolve("tocotte_make_sound_players", make)) {
      // The players receive the current notice callback, so the module can report its own failures
      // too.
      return std::unique_ptr<SoundPlayers>(make(CurrentLibraryNotice()));
    }
    std::fprintf(stderr, "tocotte: the sound module %s cannot be opened; sounds are off\n",
                 path.c_str());
    TellSoundsOff(("音のモジュール（" + path + "）を開けないため、音は鳴りません・・・").c_str());
    return nullptr;
  }
  std::fprintf(stderr, "tocotte: no sound module found; sounds are off\n");
  TellSoundsOff("音のモジュール（tocotte_sound.so）が見つからないため、音は鳴りません・・・");
  return nullptr;
}

}  // namespace tocotte
