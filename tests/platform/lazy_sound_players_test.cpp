// The sound module is opened when the first sound plays, and nothing said before is lost.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/lazy_sound_players.h"

namespace tocotte {
namespace {

// Recorder turns each call into a line of text in the test's own log, so comparing the log checks
// both what reached the module and in which order.
struct Recorder final : SoundPlayers {
  std::vector<std::string>* calls;
  explicit Recorder(std::vector<std::string>* log) : calls(log) {}
  void SetFileName(PlayerId player, const std::string& path) override {
    calls->push_back("file " + std::to_string(player.number) + " " + path);
  }
  void Command(PlayerId player, SoundCommand command) override {
    calls->push_back("command " + std::to_string(player.number) + " " +
                     std::to_string(static_cast<int>(command)));
  }
};

// Only the number of each player shows in the recorded text; all three are in the voice bank.
constexpr PlayerId kVoice1{PlayerBank::kVoice, 1};
constexpr PlayerId kVoice2{PlayerBank::kVoice, 2};
constexpr PlayerId kVoice3{PlayerBank::kVoice, 3};

TEST(LazySoundPlayers, OpensTheModuleAtTheFirstPlayAndHandsOverWhatWasSaid) {
  std::vector<std::string> calls;
  int loads = 0;
  // The loader counts how often it is called and hands back a recorder that writes into this
  // test's log.
  LazySoundPlayers players([&] {
    ++loads;
    return std::make_unique<Recorder>(&calls);
  });
  // Start-up opens every player; exit closes them all; none of it plays anything.
  players.SetFileName(kVoice1, "/old.wav");
  // "/old.wav" is replaced by "/a.wav" before any sound plays, and the expected list holds only
  // the later name.
  players.SetFileName(kVoice1, "/a.wav");
  players.SetFileName(kVoice2, "/b.wav");
  players.SetFileName(kVoice3, "/c.wav");
  for (PlayerId id : {kVoice1, kVoice2, kVoice3}) players.Command(id, SoundCommand::kOpen);
  // Voice 3 is opened and then closed, so the expected list keeps its file name but neither of its
  // commands.
  players.Command(kVoice3, SoundCommand::kClose);
  // Neither kPrev nor kStop on voice 1 appears in the expected list.
  players.Command(kVoice1, SoundCommand::kPrev);
  players.Command(kVoice1, SoundCommand::kStop);
  EXPECT_EQ(loads, 0);

  // The first play loads the module. Per the expected list, each player's last file name is handed
  // over in player order, followed by its open if it is still open, and then the play itself
  // ("command 2 2").
  players.Command(kVoice2, SoundCommand::kPlay);
  // Once the module is loaded, calls go straight through in the order they are made.
  players.SetFileName(kVoice1, "/d.wav");
  players.Command(kVoice1, SoundCommand::kPlay);
  EXPECT_EQ(loads, 1);
  const std::vector<std::string> expected = {
      "file 1 /a.wav", "command 1 0",   "file 2 /b.wav", "command 2 0",   "file 3 /c.wav",
      "command 2 2",   "file 1 /d.wav", "command 1 2"};
  EXPECT_EQ(calls, expected);
}

// A loader that returns null is tried at the first play only. Earlier and later commands neither
// reload nor fail, and loads stays at 1.
TEST(LazySoundPlayers, WithoutAModuleStaysSilentAndTriesOnce) {
  int loads = 0;
  LazySoundPlayers players([&] {
    ++loads;
    return std::unique_ptr<SoundPlayers>();
  });
  players.SetFileName(kVoice1, "/a.wav");
  for (SoundCommand command : {SoundCommand::kOpen, SoundCommand::kPrev, SoundCommand::kPlay,
                               SoundCommand::kOpen, SoundCommand::kClose}) {
    players.Command(kVoice1, command);
  }
  EXPECT_EQ(loads, 1);
}

TEST(LazySoundPlayers, TheBuiltModuleMakesWorkingPlayersAndAMissingOneNone) {
  // The real module is loaded from the built program folder. Commands on a file that does not
  // exist must still return, and a folder without the module gives nullptr.
  std::unique_ptr<SoundPlayers> real = LoadSoundModule(TOCOTTE_PROGRAM_FOLDER);
  ASSERT_NE(real, nullptr);
  real->SetFileName(kVoice1, "/no/such/file.wav");
  for (SoundCommand command : {SoundCommand::kOpen, SoundCommand::kPrev, SoundCommand::kPlay,
                               SoundCommand::kClose}) {
    real->Command(kVoice1, command);
  }
  EXPECT_EQ(LoadSoundModule("/no/such/folder"), nullptr);
}

}  // namespace
}  // namespace tocotte
