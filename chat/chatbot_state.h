#pragma once
// What the rest of the program reads of the dictionary chatbot.

namespace tocotte {

struct ChatbotState {
  int DicCount = 0;   // trained entries in Dic.tcx
  int PrepCount = 0;  // preparation words in DicTemp.tcx
};

}  // namespace tocotte
