#pragma once
// The answer to a typed sentence: the first keyword group that holds the whole sentence
// decides her reaction; a sentence no group holds goes to the dictionary chatbot, and a word
// the chatbot does not know either becomes the word she wants to be taught.

#include "chat/keyword_table.h"

namespace tocotte {

class Program;

void KeywordResponder(Program& program);
// The group that holds the sentence exactly, or null.
const KeywordGroup* FindKeywordGroup(std::string_view sentence);

}  // namespace tocotte
