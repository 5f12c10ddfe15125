/*
 * Plays the theme songs and the attention chime. A theme song goes to the theme-song player
 * numbered like its music-list entry. The start-up theme comes from a one-shot timer, while
 * PlayThemeSong re-reads the list first.
 */
#include "speech/sounds.h"

#include "speech/expression.h"
#include "core/program.h"
#include "core/media_lists.h"

namespace tocotte {
namespace {

// The start-up theme is played from the list read at start, not re-read.
void PlayFromList(Program& program, int n) {
  // n indexes MusicList directly; an empty entry or sounds off leaves the player untouched.
  const std::string& file = program.media.MusicList[n];
  if (file.empty() || program.main.KoukaonFrag == 0) return;
  const PlayerId player{PlayerBank::kThemeSong, n};
  program.ports.sound.SetFileName(player, file);
  program.ports.sound.Command(player, SoundCommand::kOpen);
  program.ports.sound.Command(player, SoundCommand::kPrev);
  program.ports.sound.Command(player, SoundCommand::kPlay);
}

}  // namespace

void InstallSounds(Program& program) {
  // The handler disables its own timer first, so the start-up theme plays once, about 3 s after
  // installing.
  program.timers.Add("MusicKidousuru", 3000, [&program] {
    program.SetTimerEnabled("MusicKidousuru", false);
    PlayFromList(program, 1);
  });
}

void PlayThemeSong(Program& program, int n) {
  // Other numbers return before the list is read.
  if (n < 1 || n > 3) return;
  ReadMusicList(program);
  PlayFromList(program, n);
}

void AttentionChime(Program& program) {
  if (program.talk.HonyomuDousaFrag == 1 && program.TimerRunning("Khonwoyomu")) {
    StartExpression(program, Expression::kHonwotoziru);
  }
  Ui& ui = program.ports.ui;
  // Behind a fullscreen program her windows wait; a call decides itself whether they come.
  if (!QuietForFullscreen(program)) {
    if (!ui.IsWindowVisible(kMainWindow)) ui.SetWindowVisible(kMainWindow, true);
    if (program.main.ChatMonitorOffFrag == 0) ShowChatWindow(program);
  }
  // Only KoukaonFrag 1 rings. No file is set here: the chime player is only sent Prev and Play.
  if (program.main.KoukaonFrag == 1) {
    program.ports.sound.Command({PlayerBank::kChime, 0}, SoundCommand::kPrev);
    program.ports.sound.Command({PlayerBank::kChime, 0}, SoundCommand::kPlay);
  }
}

}  // namespace tocotte
