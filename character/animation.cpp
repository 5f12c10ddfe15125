/*
 * Runs every picture sequence from timers. InstallAnimation adds one timer per SequenceDef, and
 * each tick loads that sequence's frame set, steps its index, shows the matching frame and may
 * change the timer's interval. When the sequence ends, the tick stops that timer, disables the
 * listed timers, may release the set and then enables the follow-on timers. program.animation
 * holds the names of the loaded sets, a file-to-path cache and each sequence's state. Three idle
 * timers at 2000 ms draw random numbers to start gestures or offers, and each asks the gate
 * through Dousa and then reads program.talk.DousaFrag.
 */
#include "character/animation.h"

#include <algorithm>

#include "character/frame_sets.h"
#include "speech/gates.h"
#include "character/idle_lines.h"
#include "character/sequences.h"
#include "core/chat_log.h"
#include "core/program.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

// A linear search of kFrameSets by name; null when no set matches, which LoadSet treats as nothing
// to load.
const FrameSet* FindSet(std::string_view name) {
  for (const FrameSet& set : kFrameSets) {
    if (set.name == name) return &set;
  }
  return nullptr;
}

std::string FramePath(const Program& program, std::string_view file) {
  return FindAsset(program.folders, std::string(file)).string();
}

// The path a picture of a loaded set was loaded from.
const std::string& LoadedPath(Program& program, std::string_view file) {
  // Each file's asset path is resolved once and cached, and images.Load and images.Release are
  // given this same string; the entry is erased only when the picture is released.
  auto& paths = program.animation.frame_paths;
  auto found = paths.find(file);
  if (found == paths.end()) found = paths.emplace(file, FramePath(program, file)).first;
  return found->second;
}

void LoadSet(Program& program, std::string_view name) {
  // A loaded set is skipped here, so calling LoadSet on every tick costs one lookup after the
  // first.
  if (program.animation.loaded_sets.count(name)) return;
  const FrameSet* set = FindSet(name);
  if (!set) return;
  for (std::string_view file : set->files) program.ports.images.Load(LoadedPath(program, file));
  // The set counts as loaded only after all of its files were handed to the images port.
  program.animation.loaded_sets.insert(set->name);
}

// A picture stays loaded while any loaded set still shows it.
void ReleaseSet(Program& program, std::string_view name) {
  Animation& animation = program.animation;
  // erase returns 0 for a set that is not loaded, so releasing it twice, or releasing it before it
  // was loaded, does nothing.
  if (!animation.loaded_sets.erase(name)) return;
  const FrameSet* set = FindSet(name);
  for (std::string_view file : set->files) {
    // The released set has already been erased, so only other loaded sets are checked: a file
    // listed in both set A and set B stays loaded while B is.
    const bool shared = std::any_of(
        animation.loaded_sets.begin(), animation.loaded_sets.end(), [&](std::string_view other) {
          const auto& files = FindSet(other)->files;
          return std::find(files.begin(), files.end(), file) != files.end();
        });
    if (shared) continue;
    program.ports.images.Release(LoadedPath(program, file));
    // The cached path goes with the picture, so a later LoadSet resolves the path again.
    animation.frame_paths.erase(file);
  }
}

bool Startled(const Program& program) {
  return program.TimerRunning("Kyattosuru") || program.TimerRunning("Kyattosurua");
}

// Ping-pong turns at the bounds before it steps: with low 0 and high 3, the index runs 0,1,2,3,
// then at 3 the direction becomes -1 and it runs 2,1,0, then turns again.
void Step(SequenceState& state, const SequenceDef& def) {
  switch (def.walk) {
    case Walk::kPingPong:
      if (state.index <= def.low) state.direction = 1;
      if (state.index >= def.high) state.direction = -1;
      Add16(state.index, state.direction);
      break;
    case Walk::kForward: Add16(state.index, 1); break;
    case Walk::kBackward: Add16(state.index, -1); break;
  }
}

void Tick(Program& program, const SequenceDef& def) {
  Timer timer = program.timers.Find(def.timer);
  // operator[] creates a state for an unknown name; ResetSequenceStarts has already filled one for
  // each def at install.
  SequenceState& state = program.animation.sequences[def.timer];
  LoadSet(program, def.set);
  // While startled, a pausing sequence keeps its frame, index and tick count; only the message
  // mirror is updated.
  if (def.pauses_during_startle && Startled(program)) {
    if (def.mirrors_message) program.tocotte.Messageft = program.tocotte.Message;
    return;
  }
  Step(state, def);
  const FrameSet* set = FindSet(def.set);
  // An index outside the set's files leaves the previous frame on screen, while the ticks still
  // count.
  if (set && state.index >= 0 && state.index < static_cast<int>(set->files.size())) {
    program.tocotte.AnimeFrame = LoadedPath(program, set->files[state.index]);
  }
  Add16(state.ticks, 1);
  for (const IntervalChange& change : def.changes) {
    // kAfterTick compares the tick count, and any other kind compares the index. A change with
    // when 5 and one_in 3 sets its interval on that step only when Below(3) draws 0, about one
    // time in three.
    const int now = change.kind == IntervalChange::kAfterTick ? state.ticks : state.index;
    if (now != change.when) continue;
    if (change.one_in > 1 && program.ports.random.Below(change.one_in) != 0) continue;
    timer.SetInterval(change.interval_ms);
  }
  if (def.mirrors_message) program.tocotte.Messageft = program.tocotte.Message;

  const SequenceEnd& end = def.end;
  // A sequence ends by tick count when end.ticks is above 0, or at an index when end.at_index is 0
  // or more; a zero or negative field turns its test off.
  const bool ended = (end.ticks > 0 && state.ticks >= end.ticks) ||
                     (end.at_index >= 0 && state.index == end.at_index);
  if (!ended) return;
  timer.Disable();
  // Ticks restart from zero for the next run. The index is reset only when reset_index is 0 or
  // more, so otherwise the next run goes on from where this one stopped.
  state.ticks = 0;
  if (end.reset_index >= 0) state.index = static_cast<Int16>(end.reset_index);
  for (std::string_view name : end.stop) program.SetTimerEnabled(name, false);
  // The set is released before the follow-on timers start; a follow-on that shows the same set
  // loads it again on its first tick.
  if (end.release_set) ReleaseSet(program, def.set);
  for (std::string_view name : end.start) program.SetTimerEnabled(name, true);
}

// Line t of a table said through the gate, logged, with the follow-up she leaves.
void OfferSomething(Program& program, const Utterance& line, Int16 count, Int16 off_count) {
  // The conversation counts are set before the line is said, and the line is then logged.
  program.tocotte.KaiwaCount = count;
  program.tocotte.KaiwaOffCount = off_count;
  Say(program, line);
  LogPemiruLine(program);
}

void EnableMune(Program& program, bool enabled) { program.tocotte.Mune1Enabled = enabled; }

// Through the gate: the gesture starts when the gate grants.
void Gesture(Program& program, std::string_view sequence) {
  // Dousa asks the gate, and DousaFrag 1 means it granted; callers clear DousaFrag afterwards.
  Dousa(program);
  if (program.talk.DousaFrag == 1) program.SetTimerEnabled(sequence, true);
}

// a is 0..99. 0-26 blinks and enables the chest, 31-34 and 96-99 start gestures, and 36-49 pouts
// with a silent line. Any other value only enables the chest and returns without clearing
// DousaFrag.
void IdleSulking(Program& program, int a) {
  if (a <= 26) {
    Gesture(program, "Mabatakisuru");
    EnableMune(program, true);
  } else if (a >= 31 && a <= 34) {
    Gesture(program, "Kamiwokakiageru");
  } else if (a >= 36 && a <= 49) {
    Dousa(program);
    if (program.talk.DousaFrag == 1) {
      StartExpression(program, Expression::kPunpunsuru);
      program.tocotte.KaiwaCount = 2;
      program.tocotte.KaiwaOffCount = 5;
      SayLine(program, "・・・・・・・・・");
      LogPemiruLine(program);
    }
  } else if (a >= 96) {
    Gesture(program, "Honwotoru");
  } else {
    EnableMune(program, true);
    return;
  }
  program.talk.DousaFrag = 0;
}

void IdleCheerful(Program& program, int a, int t) {
  // Quiet mode returns before asking the gate, so the offers at 41-43, 59-61 and 67-69 never run
  // then; here the book gesture takes only 98-99.
  const bool quiet = program.main.OtonasiiFrag == 1;
  if (a <= 26) {
    Gesture(program, "Mabatakisuru");
    EnableMune(program, true);
  } else if (a >= 31 && a <= 34) {
    Gesture(program, "Kamiwokakiageru");
  } else if (a >= 98) {
    Gesture(program, "Honwotoru");
  } else if (a >= 41 && a <= 43) {
    if (quiet) return;
    Dousa(program);
    const int b = program.ports.random.Below(10);
    // For other draws nothing is shown, and a grant obtained here stays open.
    if (b < 1 || b > 3 || program.talk.DousaFrag != 1) return;
    OfferSomething(program, kCoffeeLines[t], 8, 9);
    program.SetTimerEnabled("Coffireru", true);
    program.tocotte.Popupnosyurui = 139;
  } else if (a >= 59 && a <= 61) {
    if (quiet) return;
    Dousa(program);
    if (program.talk.DousaFrag != 1) return;
    OfferSomething(program, kBookOfferLines[t], 2, 5);
    program.SetTimerEnabled("Honwodasu", true);
  } else if (a >= 67 && a <= 69) {
    if (quiet) return;
    Dousa(program);
    if (program.talk.DousaFrag != 1) return;
    OfferSomething(program, kBookReturnLines[t], 2, 5);
    program.SetTimerEnabled("Honwomodosu", true);
    // The chest stays disabled while she puts the book back.
    EnableMune(program, false);
  } else {
    EnableMune(program, true);
    return;
  }
  program.talk.DousaFrag = 0;
}

void OnKmabatakisuru(Program& program) {
  // Nobody watches her behind a film or a game, and she must not be heard there.
  if (QuietForFullscreen(program)) return;
  // a picks the action and t (0..5) picks the line from the offer tables; a mood of 79 or less
  // means sulking.
  const int a = program.ports.random.Below(100);
  const int t = program.ports.random.Below(6);
  if (program.tocotte.PemirunoKigen <= 79) {
    IdleSulking(program, a);
    program.tocotte.Messageft = program.tocotte.Message;
  } else {
    IdleCheerful(program, a, t);
  }
}

void OnKhonwoyomu(Program& program) {
  // r is 0..199. Mekuru takes 20 in 200, Honmabataki 14, Yosyuu 2 and Honwotoziru 3; any other
  // draw starts nothing.
  const int r = program.ports.random.Below(200);
  if (r < 20) {
    program.SetTimerEnabled("Mekuru", true);
  } else if (r >= 31 && r <= 44) {
    program.SetTimerEnabled("Honmabataki", true);
  } else if (r >= 47 && r <= 48) {
    program.SetTimerEnabled("Yosyuu", true);
  } else if (r >= 97 && r <= 99) {
    program.SetTimerEnabled("Honwotoziru", true);
  }
}

void OnKKaiwawosuru(Program& program) {
  // Only draws 0..5, 6 in 100, go on to ask the gate.
  if (program.ports.random.Below(100) > 5) return;
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    StartExpression(program, Expression::kMabatakisuru);
    EnableMune(program, true);
  }
  // The grant is cleared even when it was refused.
  program.talk.DousaFrag = 0;
}

}  // namespace

void ResetSequenceStarts(Program& program) {
  for (const SequenceDef& def : Sequences()) {
    // Each state starts at the def's start index, with direction 1 and tick count 0.
    program.animation.sequences[def.timer] = SequenceState{static_cast<Int16>(def.start_index), 1, 0};
  }
}

void InstallAnimation(Program& program) {
  for (const SequenceDef& def : Sequences()) {
    // The lambda keeps references to program and def, so both must outlive the timers.
    program.timers.Add(std::string(def.timer), def.start_interval_ms,
                       [&program, &def] { Tick(program, def); });
  }
  // This runs after the sequence timers are added, and it creates a state for each of them.
  ResetSequenceStarts(program);
  program.timers.Add("Kmabatakisuru", 2000, [&program] { OnKmabatakisuru(program); });
  program.timers.Add("KKaiwawosuru", 2000, [&program] { OnKKaiwawosuru(program); });
  program.timers.Add("Khonwoyomu", 2000, [&program] { OnKhonwoyomu(program); });
}

void LoadPermanentFrames(Program& program) {
  for (std::string_view set : Animation::kPermanentSets) LoadSet(program, set);
  // The neutral frame's path comes straight from FramePath and is not put in the path cache.
  program.tocotte.AnimeFrame = FramePath(program, "mabataki0.bmp");
}

}  // namespace tocotte
