#pragma once
// Her picture sequences as data: which set a sequence shows, how its index walks, when its
// interval changes and what happens when it ends. One frame walker runs them all.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace tocotte {

enum class Walk {
  kPingPong,  // turns at both ends: up from the low end, down from the high end
  kForward,   // +1 each tick
  kBackward,  // −1 each tick
};

// A change of the sequence's own interval, after the tick that shows a given tick number or
// index, optionally only with a chance of 1 in `one_in`.
struct IntervalChange {
  enum Kind : std::uint8_t { kAfterTick, kAtFrame } kind;
  int when;
  int interval_ms;
  int one_in = 1;
};

struct SequenceEnd {
  int ticks = 0;           // ends at this tick (ping-pong sequences) …
  int at_index = -1;       // … or when the index reaches this (forward and backward ones)
  bool release_set = true;
  int reset_index = -1;    // the index for the next run; -1 keeps where it stopped
  std::initializer_list<std::string_view> stop = {};   // timers switched off
  std::initializer_list<std::string_view> start = {};  // timers switched on
};

struct SequenceDef {
  std::string_view timer;
  std::string_view set;
  int start_interval_ms;
  Walk walk;
  int low, high;        // the index range of a ping-pong walk
  int start_index;      // the index before the first tick of the run
  std::initializer_list<IntervalChange> changes;
  SequenceEnd end;
  bool pauses_during_startle = false;
  bool mirrors_message = false;  // copies Message into Messageft at every tick
};

std::span<const SequenceDef> Sequences();
const SequenceDef* FindSequence(std::string_view timer);

}  // namespace tocotte
