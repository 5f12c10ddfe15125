#pragma once
// The learning notebook: the hidden text GakusyuText kept in temporary.tcx, the words picked
// out of it for the preparation list, and her questions about prepared words while she reads.

#include <string>
#include <string_view>
#include <vector>

namespace tocotte {

class Program;

void InstallNotebook(Program& program);

// temporary.tcx into GakusyuText (start-up, the caption calendar, the teach and web windows),
// its lines kept apart; a downloaded page not yet filed is left in place.
void LoadNotebook(Program& program);
// GakusyuText into temporary.tcx, one CR LF line per line of the text, whole and atomically;
// only a notebook that was read.
void SaveNotebook(Program& program);
// The katakana words and the kanji words of a text, in order of appearance.
std::vector<std::string> ExtractWords(std::string_view text);

}  // namespace tocotte
