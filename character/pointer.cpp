#include "character/pointer.h"

#include "core/program.h"

namespace tocotte {

void InstallPointer(Program& program) {
  MenuBook& menus = program.menus;
  menus.AddItem("mMenuClose", "■■■メニューを閉じる■■■");
  program.AddMenuHandler("mMenuClose", [&program] { program.tocotte.Popupnosyurui = 0; });
}

void PopupBesideHer(Program& program, const std::string& menu, int y) {
  Ui& ui = program.ports.ui;
  const PixelRect window = ui.WindowRect(kMainWindow);
  const PixelRect screen = ui.ScreenArea(kMainWindow);
  const bool left_half = window.left + window.width / 2 < screen.left + screen.width / 2;
  if (left_half) {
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
    Add16(program.main.WadaiRuikei, program.ports.random.Below(15));
    if (program.main.WadaiRuikei > 15) {
      if (program.ports.random.Below(10) > 3) program.SetTimerEnabled("Wadai2", true);
      program.main.WadaiRuikei = 0;
    }
  }
  program.tocotte.KaiwaCount = 7;
  program.tocotte.KaiwaOffCount = 9;
  if (button == MouseButton::kLeft) {
    if (program.tocotte.PemirunoKigen <= 79) {
      program.main.WadaiRuikei = 0;
      PopupBesideHer(program, "Talk20");
    } else {
      const int code = program.tocotte.Popupnosyurui;
      auto found = program.follow_up_menus.find(code);
      if (found != program.follow_up_menus.end()) {
        PopupBesideHer(program, found->second, code == 11 || code == 149 ? -22 : 0);
      }
    }
  } else if (button == MouseButton::kRight) {
    PopupBesideHer(program, "Talk47");
    program.tocotte.StoryState = kNothingPending;
    program.talk.MesRes = 0;
    program.SetTimerEnabled("Wadai2", false);
  }
  if (program.TimerRunning("Khonwoyomu")) {
    program.caption_calendar(0);
    program.tocotte.Popupnosyurui = 0;
  }
}

}  // namespace tocotte

namespace tocotte {

void MessageMouseDown(Program& program, MouseButton button, int x, int y) {
  Tocotte& t = program.tocotte;
  t.KaiwaCount = 8;
  t.KaiwaOffCount = 10;
  const int code = t.Popupnosyurui;
  const bool served = code == 0 || code == 2 || code == 3 || code == 7 || code == 10 ||
                      code == 11 || code == 12 || (code >= 51 && code <= 57) ||
                      (code >= 60 && code <= 73);
  if (button == MouseButton::kLeft && served) {
    auto found = program.follow_up_menus.find(code);
    if (found != program.follow_up_menus.end()) {
      program.ports.ui.PopupMenu(kMainWindow, program.menus.Entries(found->second), x, y,
                                 MenuAlign::kLeft);
    }
  }
  if (program.TimerRunning("Khonwoyomu")) t.Popupnosyurui = 0;
}

}  // namespace tocotte
