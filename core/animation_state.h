#pragma once
// What the frame walker remembers of her picture sequences: where each sequence stands, the
// frame sets loaded, and where each loaded frame's file was found.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/int16.h"

namespace tocotte {

struct SequenceState {
  Int16 index = 0;
  Int16 direction = 1;
  Int16 ticks = 0;
};

struct Animation {
  std::map<std::string_view, SequenceState> sequences;  // by timer name
  std::set<std::string_view> loaded_sets;
  // Where each picture of a loaded set was found when the set was loaded: a frame is shown
  // many times a second during a gesture, without looking for its file again.
  std::map<std::string_view, std::string> frame_paths;
  // The sets loaded at start-up and kept for the whole run.
  static constexpr std::string_view kPermanentSets[] = {"mabataki", "Warau", "Niko", "Uruuru"};
};

}  // namespace tocotte
