/*
 * Handles presses on her picture and on her speech area. Both handlers set KaiwaCount and
 * KaiwaOffCount, choose a menu (from follow_up_menus keyed by Popupnosyurui, or a fixed one) and
 * pop it. They then pass a reset step to AfterReadingClick, which runs it only while the
 * Khonwoyomu timer runs, and after the popped menu closes if there was one. InstallPointer adds
 * the close item used in Talk47.
 */
#include "character/pointer.h"

#include <functional>
#include <utility>

#include "core/program.h"

namespace tocotte {
namespace {

// While she reads, a click puts her captions back to the day's and ends any offer; this
// follows the user's choice from the menu the click popped, so the turn logged is the
// caption that was chosen.
void AfterReadingClick(Program& program, bool menu_shown, std::function<void()> steps) {
  // The timer is checked when the step runs, not when it is queued. A menu choice that stops
  // reading in the meantime therefore cancels the reset.
  auto when_reading = [&program, steps = std::move(steps)] {
    if (program.TimerRunning("Khonwoyomu")) steps();
  };
  if (menu_shown) {
    program.AfterMenuCloses(std::move(when_reading));
  } else {
    when_reading();
  }
}

}  // namespace

void InstallPointer(Program& program) {
  MenuBook& menus = program.menus;
  menus.AddItem("mMenuClose", "■■■メニューを閉じる■■■");
  // The close item only clears Popupnosyurui, so the next left click uses whatever follow_up_menus
  // holds for code 0.
  program.AddMenuHandler("mMenuClose", [&program] { program.tocotte.Popupnosyurui = 0; });
}

void PopupBesideHer(Program& program, const std::string& menu, int y) {
  Ui& ui = program.ports.ui;
  const PixelRect window = ui.WindowRect(kMainWindow);
  const PixelRect screen = ui.ScreenArea(kMainWindow);
  // Compares the two centres. For example, a window with left 100 and width 200 has its centre at
  // 200; on a screen from 0 with width 1024 the centre is 512, so the window counts as being in
  // the left half.
  const bool left_half = window.left + window.width / 2 < screen.left + screen.width / 2;
  if (left_half) {
    // In the left half the menu opens at x 190, which is past the 151-pixel frame width. Otherwise
    // it opens at x 0 with right alignment.
    ui.PopupMenu(kMainWindow, program.menus.Entries(menu), 190, y, MenuAlign::kLeft);
  } else {
    ui.PopupMenu(kMainWindow, program.menus.Entries(menu), 0, y, MenuAlign::kRight);
  }
}

void PictureMouseDown(Program& program, MouseButton button, int, int) {
  program.chat_monitor.ChatTypingFlag = 0;
  // Turning back to her gives up registering an application.
  program.ports.ui.SetWindowVisible(kApplicationWindow, false);
  program.caption_calendar(program.main.CaptionMode);
  // Clicks now and then make her think of a topic of her own.
  if (program.main.OtonasiiFrag != 1 && !program.TimerRunning("Wadai2")) {
    // Random amounts build up in WadaiRuikei. Once the total passes 15, Wadai2 starts only when
    // Below(10) exceeds 3, and the total restarts at 0 either way.
    Add16(program.main.WadaiRuikei, program.ports.random.Below(15));
    if (program.main.WadaiRuikei > 15) {
      if (program.ports.random.Below(10) > 3) program.SetTimerEnabled("Wadai2", true);
      program.main.WadaiRuikei = 0;
    }
  }
  program.tocotte.KaiwaCount = 7;
  program.tocotte.KaiwaOffCount = 9;
  bool menu_shown = false;
  if (button == MouseButton::kLeft) {
    // At 79 or below, every left click pops Talk20 whatever Popupnosyurui holds, and it also
    // clears the topic total.
    if (program.tocotte.PemirunoKigen <= 79) {
      program.main.WadaiRuikei = 0;
      PopupBesideHer(program, "Talk20");
      menu_shown = true;
    } else {
      const int code = program.tocotte.Popupnosyurui;
      auto found = program.follow_up_menus.find(code);
      if (found != program.follow_up_menus.end()) {
        // Codes 11 and 149 pop their menu 22 pixels higher than the others.
        PopupBesideHer(program, found->second, code == 11 || code == 149 ? -22 : 0);
        menu_shown = true;
      }
    }
  } else if (button == MouseButton::kRight) {
    PopupBesideHer(program, "Talk47");
    menu_shown = true;
    // The right button also drops any pending story, clears MesRes and switches Wadai2 off.
    program.tocotte.StoryState = kNothingPending;
    program.talk.MesRes = 0;
    program.SetTimerEnabled("Wadai2", false);
  }
  // This reset runs only if she is still reading when it fires.
  AfterReadingClick(program, menu_shown, [&program] {
    program.caption_calendar(0);
    program.tocotte.Popupnosyurui = 0;
  });
}

}  // namespace tocotte

namespace tocotte {

void MessageMouseDown(Program& program, MouseButton button, int x, int y) {
  Tocotte& t = program.tocotte;
  t.KaiwaCount = 8;
  t.KaiwaOffCount = 10;
  const int code = t.Popupnosyurui;
  // The codes served are 0, 2, 3, 7, 10, 11, 12, 51 to 57 and 60 to 73. For example, 150 (set by a
  // clock click) and 148 (mapped to Talk47) are not served, so their menus open only from her
  // picture.
  const bool served = code == 0 || code == 2 || code == 3 || code == 7 || code == 10 ||
                      code == 11 || code == 12 || (code >= 51 && code <= 57) ||
                      (code >= 60 && code <= 73);
  bool menu_shown = false;
  // A right press, or a code that is not served, pops nothing. The reset step then runs at once if
  // she is reading.
  if (button == MouseButton::kLeft && served) {
    auto found = program.follow_up_menus.find(code);
    if (found != program.follow_up_menus.end()) {
      program.ports.ui.PopupMenu(kMainWindow, program.menus.Entries(found->second), x, y,
                                 MenuAlign::kLeft);
      menu_shown = true;
    }
  }
  AfterReadingClick(program, menu_shown, [&program] { program.tocotte.Popupnosyurui = 0; });
}

}  // namespace tocotte
