#pragma once
// The dictionary chatbot: lookups in Dic.tcx, the choice of a reply and of the next
// phrases, the preparation list DicTemp.tcx, and her lines for words she does not know.

#include <string>
#include <string_view>
#include <vector>

namespace tocotte {

class Program;

// Starts reading Dic.tcx on a thread of its own. Whatever needs the entries waits for it;
// the chat monitor hears what was read once it is taken over, at the latest a second later.
void StartDictionaryLoad(Program& program);
// The last entry whose input occurs in text (0 = none); an empty text only reloads and counts.
int DicLookup(Program& program, std::string_view text);
// A reply number 1 … 5 of entry j (reply 1 twice as likely), or 0 when it has none.
int PickReply(Program& program, int j);
// When her own gate allows: teary, and the text said if there is one.
void NotUnderstood(Program& program, const std::string& text);
// A link of entry j, or a starter when it has none.
std::string NextFromLinks(Program& program, int j);
// A known input phrase three times in four, a word to prepare otherwise.
std::string RandomStarter(Program& program);
void LoadPrepList(Program& program);
// Adds words to DicTemp.tcx and to PrepList, first trimming a list grown past 1000 words to
// the seed sentences and its newest 101 lines. Returns how many words were added (0 when the
// file could not be written).
int UpdatePrepList(Program& program, const std::vector<std::string>& words);
// The start-up line about the preparation list: loaded, or what DicTemp.tcx turned out to be.
std::string PrepListReport(const Program& program);
std::string NeverSeenLine(Program& program);
// A dictionary reply said with its action and voice (PerformReply); the action
// "actMemoHiraku" also offers the memo book, after the reply.
void PerformDictionaryReply(Program& program, std::string_view action, const std::string& reply,
                            std::string_view voice);
std::string LearnedLine(Program& program);

}  // namespace tocotte
