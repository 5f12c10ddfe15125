/*
 * Turns a Line into text for the current user and says it: Say starts the expression, then shows
 * the text, then plays the voice.
 */
#include "speech/speech.h"

#include "core/program.h"

namespace tocotte {

// E.g. head "A ", name "B", honorific "C" and tail "!" give "A BC!".
std::string WithUserName(const Tocotte& tocotte, std::string_view head, std::string_view tail) {
  std::string text(head);
  text += tocotte.UserName.ToText();
  text += tocotte.UserAfterName;
  text += tail;
  return text;
}

std::string LineText(const Tocotte& tocotte, const Line& line) {
  // An unaddressed line never shows the name, whatever its tail.
  if (line.addressed) return WithUserName(tocotte, line.head, line.tail);
  return std::string(line.head) + std::string(line.tail);
}

void SayLine(Program& program, std::string text) { SetMessageText(program.tocotte, std::move(text)); }

void Say(Program& program, const Utterance& utterance) {
  StartExpression(program, utterance.expression);
  SayLine(program, LineText(program.tocotte, utterance.line));
  PlayVoice(program, utterance.voice);
}

void PlayVoice(Program& program, Voice voice) {
  if (voice == Voice::kNone) return;
  // Tray, sounds off or a minimised main window each silence the voice.
  if (program.main.TaskTrayFrag == 1 || program.main.KoukaonFrag == 0) return;
  if (program.ports.ui.ShowState(kMainWindow) == WindowShowState::kMinimized) return;
  // The enum value picks both the W field and the player: kHai is 10, so W[10] plays on voice
  // player 10.
  const int number = static_cast<int>(voice);
  const std::string file = program.tocotte.W[number].ToText();
  if (file.empty()) return;
  const PlayerId player{PlayerBank::kVoice, number};
  program.ports.sound.SetFileName(player, file);
  program.ports.sound.Command(player, SoundCommand::kOpen);
  program.ports.sound.Command(player, SoundCommand::kPrev);
  program.ports.sound.Command(player, SoundCommand::kPlay);
}

}  // namespace tocotte
