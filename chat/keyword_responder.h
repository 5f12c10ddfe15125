#pragma once
// The answer to a typed sentence: the first keyword group that holds the whole sentence
// decides her reaction; a sentence no group holds goes to the dictionary chatbot, and a word
// the chatbot does not know either becomes the word she wants to be taught.

#include <array>

#include "chat/keyword_table.h"
#include "speech/utterance.h"

namespace tocotte {

class Program;

void KeywordResponder(Program& program);
// The memo command: one of her memo lines, then she takes the book out and the memo book
// opens once it is out. Closes the grant the caller holds.
void OfferMemoBook(Program& program);
// The memo command after a line the caller has already said.
void TakeOutMemoBook(Program& program);
// Her lines as the launcher opens, by her command or from her menu.
extern const std::array<Utterance, 6> kLauncherLines;
// The group that holds the sentence exactly, or null.
const KeywordGroup* FindKeywordGroup(std::string_view sentence);

}  // namespace tocotte
