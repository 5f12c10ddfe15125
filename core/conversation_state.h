#pragma once
// What the conversations remember between turns, besides the shared state.

#include <string>

#include "core/int16.h"

namespace tocotte {

struct ConversationState {
  Int16 EKaisuu = 0;    // "え？" answers since the last greeting
  Int16 HaKaisuu = 0;   // "は？？？" answers since start
  Int16 HoeKaisuu = 0;  // "ほえ？" answers since start
  Int16 HomePageFrag = 0;     // 1 while the transfer under way is the author's home page
  std::string GakusyuText;    // the learning notebook's text, its lines apart by CR LF
  // A downloaded page is in GakusyuText and its words are not filed yet: no reload of the
  // notebook may replace it until then.
  bool page_unfiled = false;
  std::string author_home_page;  // from Author.tcx
  std::string author_mail;
};

}  // namespace tocotte
