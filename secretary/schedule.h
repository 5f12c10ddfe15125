#pragma once
// The weekly schedule book: its window, its two files, the start-up question, the schedule
// call and the turns that hand the book over and take it back.

#include <array>
#include <string>

namespace tocotte {

class Program;

void InstallScheduleBook(Program& program);

// Reads both schedule files into memory (start-up, and whenever the book is consulted).
void ReadAllSkdlData(Program& program);
// The numbers of set entries today and tomorrow.
std::array<int, 2> CountSkdlEntries(Program& program);
// A click on the call-up window during a schedule call: the book opens at the entry that
// called, and the schedule button shows it open. Nothing unless the schedule called
// (SkdlCallOpenFrag is 1).
void OpenScheduleAtCall(Program& program);
// The program is ending: an entry being edited in the open book is stored.
void SaveScheduleAtExit(Program& program);

// --- Shared by the parts of the book (and its fuzz target). ---

// Stores one entry as the window shows it: the hour and minute as label texts ("__" for a
// time not set) and the text. Memory takes it only where it differs in meaning, and only
// a file whose entries changed is written, so a book merely looked at stays as it was.
void StoreSkdlValues(Program& program, int weekday, int entry, const std::string& hour_text,
                     const std::string& minute_text, const std::string& text);
// Writes the files that hold changes not saved yet; a file that could not be read is never
// written over.
void WriteSkdlFiles(Program& program);
// Today's next entry after the current minute, or kSkdlNoEntry.
int NextSkdlEntry(Program& program);
// Today's (mode 1), tomorrow's (mode 2) or both days' (mode 3) entries into the chat monitor.
void ListSkdlDays(Program& program, int weekday, int mode);

// The window: opened (loaded first when it is not) and shown; closed with the entry on show
// stored; the rows refreshed after the edit area was stored.
void ShowScheduleWindow(Program& program);
void CloseScheduleWindow(Program& program);
void StoreSkdlEntry(Program& program);
void RefreshScheduleWindow(Program& program);
// The schedule button of her toolbar shows the book open (face 4) or closed (face 2).
void ShowScheduleButtonOpen(Program& program, bool open);

void InstallScheduleWindow(Program& program);
void InstallScheduleCall(Program& program);
void InstallScheduleTurns(Program& program);

}  // namespace tocotte
