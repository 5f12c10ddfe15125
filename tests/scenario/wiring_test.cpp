// Putting the program together: every hook a subsystem offers is connected.
#include <gtest/gtest.h>

#include "program/wiring.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

TEST(Wiring, EveryHookIsConnectedWhenTheProgramIsPutTogether) {
  Harness h;
  Ports ports{h.clock, h.random, h.sound, h.shell, h.http, h.ui, h.images, h.notifications};
  const Program bare(ports, h.program().folders);
  // The check sees a hook that nobody connected...
  EXPECT_FALSE(bare.UnconnectedHooks().empty());
  // ...and the program as it runs has none.
  EXPECT_TRUE(MakeProgram(ports, h.program().folders)->UnconnectedHooks().empty());
}

// Item names are chosen by each feature; two that chose the same one would share a handler.
TEST(Wiring, NoMenuItemIsHandledTwice) {
  Harness h;
  EXPECT_EQ(h.program().TwiceHandledMenuItems(), std::vector<std::string>{});
  h.program().AddMenuHandler("mYaa", [] {});
  EXPECT_EQ(h.program().TwiceHandledMenuItems(), std::vector<std::string>{"mYaa"});
}

}  // namespace
}  // namespace tocotte::testing
