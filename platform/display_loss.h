#pragma once
// When the connection to the X server breaks (an X server that dies, a session that ends
// without a logout), Qt's xcb plugin ends the process on the spot from inside its event loop.
// While a guard lives, that end first runs the program's own ending, which needs no display
// (it saves what the user changed), and then says in one line what happened; the process
// still ends with a non-zero code.

#include <functional>
#include <string>

namespace tocotte {

class DisplayLossGuard {
 public:
  // save runs the ending and returns what to tell of it ("her files were saved.").
  explicit DisplayLossGuard(std::function<std::string()> save);
  ~DisplayLossGuard();
  DisplayLossGuard(const DisplayLossGuard&) = delete;
  DisplayLossGuard& operator=(const DisplayLossGuard&) = delete;
};

}  // namespace tocotte
