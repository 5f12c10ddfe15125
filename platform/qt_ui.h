#pragma once
// The user-interface port on Qt Widgets: pop-up menus, the font dialog, the tray icon and
// always-on-top for the windows the views register by name.
//
// Coordinates are Qt's device-independent pixels throughout, the same units the views use
// for window positions, so rectangles and menu points from here and there agree.

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/ports/ui.h"

class QDBusConnection;
class QMenu;
class QSystemTrayIcon;

namespace tocotte {

class StatusNotifierItem;

class QtUi : public Ui {
 public:
  QtUi();
  ~QtUi() override;

  void SetEvents(UiEvents* events) { events_ = events; }
  // The bus on which a tray that starts after her (a StatusNotifierWatcher) is watched for and
  // reached; without it only the tray Qt finds on its own is used.
  void SetTrayBus(const QDBusConnection& bus);
  // A window destroyed later simply becomes unknown again.
  void RegisterWindow(const std::string& name, QWidget* window);
  // A window made only when the program first shows or places it: most of the program's
  // windows are never opened in a run, and every window made costs memory. Until then it is
  // hidden, unframed and in its normal state.
  void RegisterWindowMaker(const std::string& name, std::function<QWidget*()> make);

  void PopupMenu(const std::string& window, const std::vector<MenuEntry>& items, int x_px, int y_px,
                 MenuAlign align) override;
  void SetWindowVisible(const std::string& window, bool visible) override;
  bool IsWindowVisible(const std::string& window) const override;
  std::vector<std::string> VisibleWindows() const override;
  PixelRect WindowRect(const std::string& window) const override;
  void PlaceWindow(const std::string& window, const PixelRect& frame,
                   WindowShowState state) override;
  WindowShowState ShowState(const std::string& window) const override;
  void BringToFront(const std::string& window) override;
  void Quit() override;
  std::optional<FontChoice> ChooseFont(const FontChoice& current) override;
  bool TrayAvailable() const override;
  bool KnowsWindowPositions() const override;
  void ShowTrayIcon(const std::string& tip) override;
  void RemoveTrayIcon() override;
  int SetTopMost(const std::string& window, bool on_top) override;
  PixelRect ScreenArea(const std::string& window) const override;
  PixelRect ScreenAreaFor(const PixelRect& frame) const override;

 private:
  QWidget* Find(const std::string& name) const;
  // The window, made first when it has a maker and was not made yet.
  QWidget* FindOrMake(const std::string& name);
  void AddEntries(QMenu* menu, const std::vector<MenuEntry>& items);
  void Chosen(const std::string& name);
  // Her icon goes to her own bus item while a watcher is there and Qt's icon is not one
  // already, to Qt's icon otherwise: never both.
  void RouteTrayIcon();

  // A frame placed before the window manager framed the window: its size is taken again once
  // the frame is known, so a window saved with its frame comes back the same size.
  class FrameWatch;
  friend class FrameWatch;
  void ApplyWantedFrame(QWidget* widget);
  std::map<QWidget*, QSize> frame_wanted_;
  std::unique_ptr<FrameWatch> frame_watch_;

  UiEvents* events_ = nullptr;
  std::map<std::string, QPointer<QWidget>> windows_;
  std::map<std::string, std::function<QWidget*()>> makers_;
  QPointer<QMenu> menu_;
  std::unique_ptr<QSystemTrayIcon> tray_;
  std::unique_ptr<StatusNotifierItem> tray_item_;
  bool tray_wanted_ = false;
  std::string tray_tip_;
  // Qt put its own item on the bus (a watcher was there when it chose): that one serves.
  bool qt_tray_on_bus_ = false;
  // Where the panel asked for the tray menu, while that request is being handled.
  std::optional<QPoint> tray_menu_at_;
};

}  // namespace tocotte
