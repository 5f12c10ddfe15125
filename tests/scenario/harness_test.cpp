// The scenario harness itself: time, events and files behave as the program's would.
#include "tests/scenario/harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace tocotte::testing {
namespace {

TEST(Harness, AdvanceRunsEachTickAtItsOwnMomentOnTheFakeClock) {
  Harness h("2026-12-12 23:59:58");
  std::vector<std::string> seen;
  Timer timer = h.program().timers.Add("TestTicker", 1000, [&] {
    LocalDateTime now = h.clock.Now();
    seen.push_back(std::to_string(now.day) + " " + std::to_string(now.hour) + ":" +
                   std::to_string(now.minute) + ":" + std::to_string(now.second));
  });
  timer.Enable();
  h.Advance(3500);
  EXPECT_EQ(seen, (std::vector<std::string>{"12 23:59:59", "13 0:0:0", "13 0:0:1"}));
  EXPECT_EQ(h.clock.Now().millisecond, 500);
  EXPECT_EQ(h.clock.Now().weekday, 1);  // Sunday
}

TEST(Harness, MenuChoicesMustComeFromTheMenuShownLast) {
  Harness h;
  std::vector<std::string> events;
  h.program().AddMenuHandler("mYaa", [&] { events.push_back("mYaa"); });
  MenuEntry hidden{.name = "mHidden", .caption = "x", .visible = false};
  h.ui.PopupMenu("Tocotte", {MenuEntry{.name = "mYaa", .caption = "やあ！"}, hidden}, 190, 0,
                 MenuAlign::kLeft);
  h.ChooseMenuItem("mYaa");
  EXPECT_EQ(events, (std::vector<std::string>{"mYaa"}));
  EXPECT_NONFATAL_FAILURE(h.ChooseMenuItem("mTenki"), "has no item");
  EXPECT_NONFATAL_FAILURE(h.ChooseMenuItem("mHidden"), "has no item");
}

TEST(Harness, StartsFromTheShippedDefaultsInAFolderOfItsOwn) {
  Harness first, second;
  EXPECT_NE(first.FolderPath("User07.tcx"), second.FolderPath("User07.tcx"));
  auto settings = first.ReadFile("User07.tcx");
  ASSERT_TRUE(settings.has_value());
  EXPECT_NE(settings->find("\r\n"), std::string::npos);
  EXPECT_EQ(first.program().ProgramFolder().back(), '/');
  EXPECT_TRUE(first.Message().empty());
  EXPECT_TRUE(first.MonitorLines().empty());
}

}  // namespace
}  // namespace tocotte::testing
