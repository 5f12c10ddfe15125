#pragma once
// The user-interface port: what the program asks of the windowing toolkit directly.
//
// Most of what the user sees is state (captions, texts, visibility flags in the window
// structs) that the views draw after every event. This port holds the operations that are
// actions rather than state: pop-up menus, the font dialog, the tray icon, always-on-top.
//
// Called by: core. Implemented by: platform (Qt Widgets) and tests (a recorder that lets a
// scenario choose from the last menu shown). Choices come back through UiEvents on the
// user-interface thread, later than the call that showed the menu.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tocotte {

struct MenuEntry {
  std::string name;     // the item's name ("mTenki"); what UiEvents reports when chosen
  std::string caption;  // what the user reads; "-" draws a separator
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::vector<MenuEntry> children = {};  // non-empty: a submenu
};

enum class MenuAlign {
  kLeft,   // the menu's left edge at the point
  kRight,  // the menu's right edge at the point
};

struct FontChoice {
  std::string name;      // family name
  double size_points = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  std::uint32_t color_rgb = 0;  // 0xRRGGBB
};

struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
};

enum class TrayClick { kLeft, kRight, kDouble };

enum class MouseButton { kLeft, kRight, kMiddle };

enum class WindowShowState { kNormal = 0, kMinimized = 1, kMaximized = 2 };

// The windows the views register, by the names the program uses for them.
inline constexpr char kMainWindow[] = "Tocotte";
inline constexpr char kChatWindow[] = "ChatMonitor";
inline constexpr char kNameWindow[] = "InputUserData";
inline constexpr char kSplashWindow[] = "Start";

class UiEvents {
 public:
  virtual ~UiEvents() = default;
  virtual void OnMenuItemChosen(const std::string& item_name) = 0;
  // The menu popped last has closed, chosen from (after OnMenuItemChosen) or not; a menu
  // that another one replaced while open is not reported.
  virtual void OnMenuClosed() {}
  virtual void OnTrayIconClicked(TrayClick click) = 0;
};

class Ui {
 public:
  virtual ~Ui() = default;

  // Pops up a menu at a point given in pixels relative to the named window's client area.
  // Returns at once; the chosen item (if any) arrives as UiEvents::OnMenuItemChosen, and
  // then the closing as UiEvents::OnMenuClosed.
  virtual void PopupMenu(const std::string& window, const std::vector<MenuEntry>& items,
                         int x_px, int y_px, MenuAlign align) = 0;

  virtual void SetWindowVisible(const std::string& window, bool visible) = 0;
  virtual bool IsWindowVisible(const std::string& window) const = 0;
  // The names of the windows on screen now, hers and the program's others.
  virtual std::vector<std::string> VisibleWindows() const = 0;

  // The window's frame in screen pixels; an unknown or never-shown window gives {0,0,0,0}.
  virtual PixelRect WindowRect(const std::string& window) const = 0;
  // False where windows cannot learn where they are (a native Wayland session): the left and
  // top of WindowRect are then meaningless and must not be kept.
  virtual bool KnowsWindowPositions() const = 0;
  // Moves and sizes the window's frame and sets its state; shown or hidden, it stays so.
  virtual void PlaceWindow(const std::string& window, const PixelRect& frame,
                           WindowShowState state) = 0;
  virtual WindowShowState ShowState(const std::string& window) const = 0;
  virtual void BringToFront(const std::string& window) = 0;

  // The system font dialog, modal. nullopt when the user cancels.
  virtual std::optional<FontChoice> ChooseFont(const FontChoice& current) = 0;

  // Many Linux desktops have no tray: the program asks before hiding into one.
  virtual bool TrayAvailable() const = 0;
  // Shows her icon in the tray; where there is no tray yet, as soon as a panel brings one.
  virtual void ShowTrayIcon(const std::string& tip) = 0;
  virtual void RemoveTrayIcon() = 0;

  // Switches always-on-top without moving, resizing or hiding the window. Non-zero on success.
  virtual int SetTopMost(const std::string& window, bool on_top) = 0;

  // Ends the program once the current event has been handled.
  virtual void Quit() = 0;

  // The available area of the screen that holds the named window (the primary screen when
  // the window is unknown), in pixels.
  virtual PixelRect ScreenArea(const std::string& window) const = 0;
  // The available area of the screen that holds most of a frame; the primary screen's when no
  // screen holds any of it.
  virtual PixelRect ScreenAreaFor(const PixelRect& frame) const = 0;
};

// The frame moved and, when it is larger, shrunk so that it lies wholly on the area: a
// window saved on a screen that is gone, or with a size no screen has, comes back on one.
inline PixelRect FitOnScreen(PixelRect frame, const PixelRect& area) {
  if (area.width <= 0 || area.height <= 0) return frame;
  frame.width = frame.width > area.width ? area.width : frame.width;
  frame.height = frame.height > area.height ? area.height : frame.height;
  auto fit = [](int start, int size, int area_start, int area_size) {
    if (start + size > area_start + area_size) start = area_start + area_size - size;
    return start < area_start ? area_start : start;
  };
  frame.left = fit(frame.left, frame.width, area.left, area.width);
  frame.top = fit(frame.top, frame.height, area.top, area.height);
  return frame;
}

}  // namespace tocotte
