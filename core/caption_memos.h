#pragma once
// What the caption calendar remembers of the three greeting items: the day's caption each
// was last given (a different caption now is a dictionary phrase), and whether the chatbot
// answered the phrase it showed.

#include <string>

#include "core/int16.h"

namespace tocotte {

struct CaptionMemos {
  std::string YaaCaptionMemo, AnosaaCaptionMemo, PemiruCaptionMemo;
  Int16 YaaDicFrag = 0, AnosaaDicFrag = 0, PemiruDicFrag = 0;
};

}  // namespace tocotte
