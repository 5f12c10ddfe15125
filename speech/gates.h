#pragma once
// The two gates that keep her actions from overlapping.
//
// Dousa grants an action only when no grant is open and no picture sequence runs; a grant
// switches the idle scheduler off and conversation mode on, opens the grant (DousaFrag = 1)
// and pleases her (+10 mood). The caller acts only while DousaFrag is 1 and closes the grant
// when done. HonyomuDousa lets a caller interrupt her reading: it grants when no sequence
// other than the reading loop runs, without looking at DousaFrag and without a mood change.

#include <array>
#include <string_view>

namespace tocotte {

class Program;

// The 24 picture-sequence timers; while any runs she is busy.
inline constexpr std::array<std::string_view, 24> kSequenceTimers = {
    "Kyattosuru", "Kyattosurua",  "Mabatakisuru", "Kamiwokakiageru", "Honwotoru",
    "Coffireru",  "Honwodasu",    "Honwodasua",   "Honwomodosu",     "Honwomodosua",
    "Mekuru",     "Honmabataki",  "Honwotoziru",  "Modosu",          "Khonwoyomu",
    "Warai",      "Syaberi1",     "Ureiwo",       "Nikottosuru",     "Uruurusuru",
    "Gaantosuru", "Metenninaru",  "Punpunsuru",   "Nikottosuru2"};

void Dousa(Program& program);
void HonyomuDousa(Program& program);

// HonyomuDousa has granted and she is in the middle of reading: the reading loop runs and she
// is not already closing the book, putting it away or turning a page.
bool IsReadingInterruptible(const Program& program);

}  // namespace tocotte
