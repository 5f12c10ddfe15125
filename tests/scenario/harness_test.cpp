// The scenario harness itself: time, events and files behave as the program's would.
#include "tests/scenario/harness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace tocotte::testing {
namespace {

// The run starts at 23:59:58 on the 12th, so the three ticks fall at 23:59:59, at midnight of the
// 13th and at 0:00:01. The leftover 500 ms shows in millisecond, and the date rollover changes the
// weekday.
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
  // Only mYaa has a handler, so events records only choices that reached the program.
  h.program().AddMenuHandler("mYaa", [&] { events.push_back("mYaa"); });
  MenuEntry hidden{.name = "mHidden", .caption = "x", .visible = false};
  h.ui.PopupMenu("Tocotte", {MenuEntry{.name = "mYaa", .caption = "やあ！"}, hidden}, 190, 0,
                 MenuAlign::kLeft);
  h.ChooseMenuItem("mYaa");
  EXPECT_EQ(events, (std::vector<std::string>{"mYaa"}));
  // The unknown name and the hidden item both fail in HasItem with the same message.
  // EXPECT_NONFATAL_FAILURE absorbs the harness's ADD_FAILURE, so this test itself passes.
  EXPECT_NONFATAL_FAILURE(h.ChooseMenuItem("mTenki"), "has no item");
  EXPECT_NONFATAL_FAILURE(h.ChooseMenuItem("mHidden"), "has no item");
}

TEST(Harness, StartsFromTheShippedDefaultsInAFolderOfItsOwn) {
  Harness first, second;
  // Two harnesses at once get distinct temporary folders, so their files never collide.
  EXPECT_NE(first.FolderPath("User07.tcx"), second.FolderPath("User07.tcx"));
  auto settings = first.ReadFile("User07.tcx");
  ASSERT_TRUE(settings.has_value());
  EXPECT_NE(settings->find("\r\n"), std::string::npos);
  EXPECT_EQ(first.program().ProgramFolder().back(), '/');
  EXPECT_TRUE(first.Message().empty());
  EXPECT_TRUE(first.MonitorLines().empty());
}

TEST(Harness, FormsAreWorkedByNameOnlyWhereTheUserCouldReachThem) {
  Harness h;
  Program& p = h.program();
  std::vector<std::string> events;
  auto record = [&](const char* what) {
    // what is captured by value, so each handler keeps its own label. The time is the monotonic
    // clock modulo 10000 ms, counted from the hold's start.
    return [&events, what, &h](const FormEvent& event) {
      events.push_back(std::string(what) + " " + event.control + " at " +
                       std::to_string(h.clock.MonotonicMs() % 10000));
    };
  };
  p.AddFormHandler(kNameWindow, "Command1", FormEventKind::kMouseDown, record("down"));
  p.AddFormHandler(kNameWindow, "Command1", FormEventKind::kMouseUp, record("up"));
  p.AddFormHandler(kNameWindow, "Command1", FormEventKind::kClick, record("click"));
  p.AddFormHandler(kNameWindow, "Text1", FormEventKind::kTextChanged, record("typed"));

  // The form starts hidden, so this click is refused and no handler runs.
  EXPECT_NONFATAL_FAILURE(h.ClickControl(kNameWindow, "Command1"), "not shown");
  EXPECT_TRUE(events.empty());

  h.ui.SetWindowVisible(kNameWindow, true);
  h.HoldControl(kNameWindow, "Command1", 700);  // time runs while it is held
  h.TypeInto(kNameWindow, "Text1", "はなこ");
  EXPECT_EQ(events, (std::vector<std::string>{"down Command1 at 0", "up Command1 at 700",
                                              "click Command1 at 700", "typed Text1 at 700"}));
  EXPECT_EQ(h.Control(kNameWindow, "Text1").text, "はなこ");

  EXPECT_NONFATAL_FAILURE(h.ClickControl(kNameWindow, "Command2"), "has no control Command2");
  p.input_user_data.form.Control("Command1").enabled = false;
  EXPECT_NONFATAL_FAILURE(h.ClickControl(kNameWindow, "Command1"), "disabled");
  p.input_user_data.form.Control("Command1").visible = false;
  EXPECT_NONFATAL_FAILURE(h.ClickControl(kNameWindow, "Command1"), "hidden");
  // The three refused clicks add nothing, so only the four events from the hold and the typing
  // remain.
  EXPECT_EQ(events.size(), 4u);
}

TEST(Harness, ATimerNobodyRegisteredFailsTheTest) {
  // Wadai2 is a timer the program has, so only Wadaii2 raises a fault. That fault is reported by
  // the destructor when h leaves the block inside EXPECT_NONFATAL_FAILURE.
  EXPECT_NONFATAL_FAILURE(
      {
        Harness h;
        h.program().SetTimerEnabled("Wadai2", true);  // her topic timer: no fault
        h.program().SetTimerEnabled("Wadaii2", true);
      },
      "does not have: Wadaii2");
}

}  // namespace
}  // namespace tocotte::testing
