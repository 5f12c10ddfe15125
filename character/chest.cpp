/*
 * Handles a left press on her chest. It sets the conversation counts, asks the gate through Dousa
 * and, if granted, says a line chosen by her mood and two random draws, lowers her mood, logs the
 * line and clears the pending popup and story state. Above mood 79 one of four six-line reaction
 * tables or the single plea is used; at 79 or less the sulking table is used, and her mood drops
 * further.
 */
#include "character/chest.h"

#include "speech/gates.h"
#include "core/chat_log.h"
#include "core/program.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

// [reaction group][line t]
const Utterance kStartled[6] = {
    {Plain("きゃーっ！きゃー"), E::kKyattosuru, V::kKya},
    {Plain("えっちね！"), E::kKyattosuru, V::kIyan},
    {{"いやっ！", true, ""}, E::kKyattosuru, V::kIyan},
    {Plain("もう　おこりますよ！！"), E::kKyattosuru},
    {Plain("こらこら！"), E::kKyattosuru},
    {{"だめー", true, "！"}, E::kKyattosuru, V::kDame},
};
// Every six-line table is indexed by the same draw, 0..5, so one draw picks one line from
// whichever table was chosen.
const Utterance kShrieking[6] = {
    {Plain("きゃーっ！"), E::kKyattosurua, V::kKya},
    {Plain("えっちね！もう"), E::kKyattosurua},
    {{"いやっ！", true, ""}, E::kKyattosurua, V::kIyan},
    {Plain("やめてくださいってば・・・"), E::kKyattosurua},
    {Plain("こらこら！"), E::kKyattosurua},
    {{"だめー！", true, ""}, E::kKyattosurua, V::kDame},
};
const Utterance kShocked[6] = {
    {Plain("きゃあ・・・"), E::kGaantosuru, V::kKya},
    {Plain("わ　びっくりしたー"), E::kGaantosuru, V::kGaan},
    {{"な・・何？", true, ""}, E::kGaantosuru, V::kKya},
    {Plain("ふみゅっ"), E::kGaantosuru, V::kGaan},
    {Plain("ひゃっ・・・！？"), E::kGaantosuru, V::kKya},
    {{"きゃ？　やめて下さい　", true, ""}, E::kGaantosuru, V::kKya},
};
const Utterance kHurt[6] = {
    {Plain("もう・・・やめて・・下さい・・・"), E::kPunpunsuru, V::kMou},
    {Plain("どうしてそういうことするんですか？"), E::kPunpunsuru},
    {{"やめて・・・もらえませんか", true, ""}, E::kPunpunsuru},
    {Plain("・・・そんなことしないで・・・"), E::kPunpunsuru},
    {Plain("もう　そんなことしないで・・・"), E::kPunpunsuru, V::kSirimasen},
    {{"もう・・・やめて下さい　", true, ""}, E::kPunpunsuru, V::kMou},
};
// The one line used for draw 7, which leaves her mood unchanged.
const Utterance kPleading = {{"やめて・・・もらえませんか", true, ""}, E::kUruurusuru};
const Utterance kSulking[6] = {
    {{"・・・・・・・・・・", true, ""}, E::kPunpunsuru, V::kMou},
    {{"もう、私怒りましたよ・・・・・・・・・・", true, ""}, E::kPunpunsuru, V::kMou},
    {{"もうやめて・・・", true, ""}, E::kPunpunsuru, V::kSirimasen},
    {Plain("エッチ！"), E::kUreiwo},
    {Plain("わ　変態・・・"), E::kMetenninaru},
    {Plain("すけべ！"), E::kMetenninaru},
};

// Subtracts and then clamps at the floor: mood 150 lowered by 800 with floor 0 gives -650, which
// is raised to 0.
void LowerMood(Program& program, int by, int floor) {
  Add16(program.tocotte.PemirunoKigen, -by);
  if (program.tocotte.PemirunoKigen < floor) program.tocotte.PemirunoKigen = static_cast<Int16>(floor);
}

}  // namespace

void ChestMouseDown(Program& program, MouseButton button) {
  // Any other button does nothing, not even set the counts.
  if (button != MouseButton::kLeft) return;
  Tocotte& t = program.tocotte;
  // The counts are set before the gate is asked, so they stay set even when it refuses.
  t.KaiwaCount = 5;
  t.KaiwaOffCount = 8;
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  if (t.PemirunoKigen > 79) {
    // a is 0..7. 1-3 startled (3 in 8), 4-5 shrieking, 0 shocked, 6 hurt and 7 the plea.
    const int a = program.ports.random.Below(8);
    const int line = program.ports.random.Below(6);
    if (a >= 1 && a <= 3) {
      Say(program, kStartled[line]);
    } else if (a == 4 || a == 5) {
      Say(program, kShrieking[line]);
    } else if (a == 0) {
      Say(program, kShocked[line]);
    } else if (a == 6) {
      Say(program, kHurt[line]);
    } else {
      Say(program, kPleading);
    }
    // Draws 0-5 lower her mood by the configured step down to the configured minimum, and draw 6
    // lowers it by 800 down to 0.
    if (a <= 5) {
      LowerMood(program, t.PemirunoKigenMainasu, t.PemirunoKigenMin);
    } else if (a == 6) {
      LowerMood(program, 800, 0);
    }
  } else {
    Say(program, kSulking[program.ports.random.Below(6)]);
    // Sulking lowers her mood by 200 more than the configured step.
    LowerMood(program, t.PemirunoKigenMainasu + 200, t.PemirunoKigenMin);
  }
  t.Messageft = t.Message;
  LogPemiruLine(program);
  t.Popupnosyurui = 0;
  t.StoryState = kNothingPending;
  // The grant is released last, after the line is mirrored and logged.
  program.talk.DousaFrag = 0;
}

}  // namespace tocotte
