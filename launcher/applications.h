#pragma once
// The five applications she starts from her "アプリケーション" menu: Appre.tcx, the menus
// Talk40 (start) and Talk41 (remove), and the registration dialog Apprecation.
//
// Appre.tcx holds five records, slot 1 … 5: the slot's number (0 until the slot was first
// used), then its name, folder and program path as quoted texts. A slot is registered when it
// has a name or a path; one without a path has nothing to start and opens the dialog instead.

#include <string>
#include <string_view>

namespace tocotte {

class Program;
struct Applications;

inline constexpr char kAppreFile[] = "Appre.tcx";

void InstallApplications(Program& program);

// Reads Appre.tcx into the five slots: a missing file leaves them empty, a damaged one gives
// what could be read of it (its bytes kept as Appre.tcx.bak).
void ReadAppre(Program& program);
// Writes the five slots when they differ from what the file holds. True when the file holds
// them now; false when it could not be written (already told).
bool WriteAppre(Program& program);

// The file's text for the slots, and the slots from a text. ParseAppre empties the slots,
// reads as many whole records as make sense and is false when the text is damaged (cut
// short, a number that is none, anything after the fifth record).
std::string FormatAppre(const Applications& applications);
bool ParseAppre(std::string_view text, Applications& applications);

// "アプリケーション１" … "アプリケーション５": the caption of a slot without a name.
std::string DefaultAppreName(int slot);

// Starts the application of slot AppreSlot through the desktop shell and says so.
void StartAppre(Program& program);

// The registration dialog for slot AppreSlot, and its closing (a click on her or into the chat
// log closes it as well).
void ShowApprecation(Program& program);
void CloseApprecation(Program& program);

}  // namespace tocotte
