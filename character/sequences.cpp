/*
 * Holds the table of picture sequences played by the frame walker, one SequenceDef per timer name,
 * and looks rows up by that name. Each row gives its set from frame_sets.h, the first interval,
 * the walk, the index range and start index, any interval changes and an end rule. Ping-pong rows
 * end after a tick count and forward or backward rows end at an index. The book rows chain through
 * their stop and start lists: Honwotoziru starts Modosu, and Modosu starts Kmabatakisuru.
 * Honwodasu starts Honwodasua, and Honwomodosu starts Honwomodosua.
 */
#include "character/sequences.h"

#include <array>

namespace tocotte {
namespace {

using C = IntervalChange;
// Changes keyed to the tick count. Warai, for example, starts at 120 ms, waits 300 ms after tick
// 10, then 80 ms after tick 11, and ends at tick 14.
constexpr auto kTick = IntervalChange::kAfterTick;
// Changes keyed to the index shown, which may depend on chance. Mekuru waits 1500 ms at index 21
// only when a 1-in-4 chance hits, then 200 ms at index 22.
constexpr auto kFrame = IntervalChange::kAtFrame;

// Start indices of the book sequences that do not begin at the neutral frame: page turn 20,
// blink while reading 25, putting away 13, taking back 5 and 12.
const std::array<SequenceDef, 23> kSequences = {{
    {"Mabatakisuru", "mabataki", 80, Walk::kPingPong, 0, 2, 0, {}, {.ticks = 4, .release_set = false},
     true},
    {"Syaberi1", "Syaberu1", 180, Walk::kPingPong, 0, 3, 0, {}, {.ticks = 6}, false, true},
    {"Warai", "Warau", 120, Walk::kPingPong, 0, 7, 0, {C{kTick, 10, 300}, C{kTick, 11, 80}},
     {.ticks = 14, .release_set = false}},
    {"Nikottosuru", "Niko", 260, Walk::kPingPong, 0, 2, 0, {C{kTick, 2, 100}, C{kTick, 4, 500}},
     {.ticks = 4, .release_set = false}, true, true},
    {"Uruurusuru", "Uruuru", 160, Walk::kPingPong, 0, 3, 0, {C{kTick, 4, 1000}, C{kTick, 5, 100}},
     {.ticks = 6, .release_set = false}},
    {"Ureiwo", "Urei", 220, Walk::kPingPong, 0, 3, 0, {C{kTick, 5, 500}, C{kTick, 6, 100}},
     {.ticks = 6}},
    {"Kyattosuru", "Kya", 80, Walk::kPingPong, 0, 3, 0, {C{kTick, 3, 500}, C{kTick, 4, 80}},
     {.ticks = 6}},
    {"Kyattosurua", "Kyaa", 80, Walk::kPingPong, 0, 3, 0, {C{kTick, 3, 500}, C{kTick, 4, 80}},
     {.ticks = 6}},
    {"Kamiwokakiageru", "kami", 100, Walk::kPingPong, 0, 6, 0, {C{kTick, 6, 500}, C{kTick, 7, 100}},
     {.ticks = 12}, true},
    {"Coffireru", "coffire", 150, Walk::kForward, 0, 10, 0,
     {C{kTick, 5, 2000}, C{kTick, 6, 150}, C{kTick, 8, 500}, C{kTick, 9, 150}},
     {.at_index = 10, .reset_index = 0}, true},
    {"Honwotoru", "Honmiru", 120, Walk::kForward, 0, 25, 0, {C{kTick, 6, 500}, C{kTick, 7, 120}},
     {.at_index = 25, .reset_index = 0, .stop = {"Kmabatakisuru"}, .start = {"Khonwoyomu"}}, true},
    {"Mekuru", "Honmiru", 200, Walk::kForward, 20, 24, 20,
     {C{kFrame, 21, 1500, 4}, C{kFrame, 22, 200}}, {.at_index = 24, .reset_index = 20}},
    {"Honmabataki", "Honmiru", 80, Walk::kPingPong, 25, 27, 25, {}, {.ticks = 4}},
    {"Honwotoziru", "Hontoziru", 200, Walk::kForward, 0, 2, 0, {},
     {.at_index = 2,
      .reset_index = 0,
      .stop = {"Khonwoyomu", "Honmabataki", "Mekuru"},
      .start = {"Modosu"}}},
    {"Modosu", "Honmiru", 120, Walk::kBackward, 0, 13, 13, {},
     {.at_index = 0,
      .reset_index = 13,
      .stop = {"Honwotoziru", "Khonwoyomu", "Honmabataki", "Mekuru"},
      .start = {"Kmabatakisuru"}}},
    {"Honwodasu", "Honmiru", 120, Walk::kForward, 0, 12, 0,
     {C{kTick, 6, 500}, C{kTick, 7, 120}, C{kTick, 11, 500}, C{kTick, 12, 120}},
     {.at_index = 12, .reset_index = 0, .start = {"Honwodasua"}}, true},
    {"Honwodasua", "Hondasu", 120, Walk::kForward, 0, 5, 0, {C{kTick, 2, 500}, C{kTick, 3, 120}},
     {.at_index = 5, .reset_index = 0}, true},
    {"Honwomodosu", "Hondasu", 120, Walk::kBackward, 0, 5, 5, {C{kFrame, 2, 500}, C{kFrame, 1, 120}},
     {.at_index = 0, .reset_index = 5, .start = {"Honwomodosua"}}, true},
    {"Honwomodosua", "Honmiru", 120, Walk::kBackward, 0, 12, 12,
     {C{kFrame, 11, 500}, C{kFrame, 10, 120}}, {.at_index = 0, .reset_index = 12}, true},
    {"Nikottosuru2", "Niko2", 80, Walk::kPingPong, 0, 6, 0, {C{kTick, 9, 500}, C{kTick, 10, 80}},
     {.ticks = 12}},
    {"Punpunsuru", "Punpun", 80, Walk::kPingPong, 0, 7, 0, {C{kTick, 10, 500}, C{kTick, 11, 80}},
     {.ticks = 14}},
    {"Metenninaru", "Meten", 100, Walk::kPingPong, 0, 5, 0, {C{kTick, 7, 600}, C{kTick, 8, 100}},
     {.ticks = 10}},
    {"Gaantosuru", "Gaan", 80, Walk::kPingPong, 0, 2, 0, {C{kTick, 2, 800}, C{kTick, 3, 80}},
     {.ticks = 4}},
}};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const SequenceDef> Sequences() { return kSequences; }

// A linear scan over the 23 rows that returns the first row whose timer equals the argument
// exactly. It returns nullptr when no row matches, so the result has to be checked before use.
const SequenceDef* FindSequence(std::string_view timer) {
  for (const SequenceDef& def : kSequences) {
    if (def.timer == timer) return &def;
  }
  return nullptr;
}

}  // namespace tocotte
