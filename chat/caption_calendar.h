#pragma once
// The menu captions of the day: the first click after a quiet spell shows the day's
// captions, later clicks during a conversation show phrases from the dictionary.

#include <string_view>

namespace tocotte {

class Program;

void InstallCaptionCalendar(Program& program);
// Mode 0: the day's captions (and CaptionMode becomes 1); mode 1: dictionary phrases.
void CaptionCalendar(Program& program, int mode);
// A greeting whose caption is now a dictionary phrase is answered by the chatbot; true when
// it answered (the turn then ends).
bool AnswerDictionaryCaption(Program& program, std::string_view item);

}  // namespace tocotte
