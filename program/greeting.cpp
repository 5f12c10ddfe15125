/*
 * Greets at start-up: picks one of the band's variants at random, sets it as her message, runs a
 * silent reaction, plays the band's voice and logs the line; the hour comes from the caller.
 */
#include "program/greeting.h"

#include "core/chat_log.h"
#include "speech/reactions.h"
#include "program/greeting_lines.h"
#include "core/program.h"
#include "speech/speech.h"

namespace tocotte {

// Any hour outside 4…23 falls to kLateNight, including out-of-range values such as 24 or -1.
GreetingBand GreetingBandOf(int hour) {
  if (hour >= 4 && hour <= 11) return GreetingBand::kMorning;
  if (hour >= 12 && hour <= 18) return GreetingBand::kDay;
  if (hour >= 19 && hour <= 23) return GreetingBand::kEvening;
  return GreetingBand::kLateNight;
}

void Greet(Program& program, int hour) {
  const GreetingBand band = GreetingBandOf(hour);
  const Line& line =
      kGreetingLines[static_cast<int>(band)][program.ports.random.Below(kGreetingVariants)];
  program.tocotte.Message = LineText(program.tocotte, line);
  SilentReaction(program);
  switch (band) {
    case GreetingBand::kMorning: PlayVoice(program, Voice::kOhayou); break;
    case GreetingBand::kDay: PlayVoice(program, Voice::kKonnichiwa); break;
    case GreetingBand::kEvening:
      // The evening voice is drawn separately from the line, so the voice does not follow the
      // variant chosen.
      PlayVoice(program, program.ports.random.Below(2) == 0 ? Voice::kKonbanwa : Voice::kOkaeri);
      break;
    case GreetingBand::kLateNight: PlayVoice(program, Voice::kOtukare); break;
  }
  program.tocotte.Messageft = program.tocotte.Message;
  LogPemiruLine(program);
}

}  // namespace tocotte
