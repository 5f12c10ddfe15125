#pragma once
// The web collection: the window Http, a page downloaded into the learning notebook, and its
// words filed into the preparation list.

#include <string>
#include <string_view>

namespace tocotte {

class Program;

void InstallWebCollection(Program& program);

// Shows the window Http (the talk menu, and start-up on Sundays, Wednesdays and the first run).
void ShowWebCollectionWindow(Program& program);

// The line she shows for a transfer state; "" for a state she has no words for.
std::string TransferStateLine(int state, bool home_page);

// Whether an address is one the transfer takes: http or https, the scheme in any case.
bool IsWebAddress(std::string_view address);

}  // namespace tocotte
