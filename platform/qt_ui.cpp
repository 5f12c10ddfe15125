#include "platform/qt_ui.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QFontDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "character/toolbar.h"
#include "platform/status_notifier_item.h"

namespace tocotte {
namespace {

PixelRect ToPixelRect(const QRect& r) { return {r.left(), r.top(), r.width(), r.height()}; }

// What the window manager's frame adds to a window; nothing before it has framed the window.
bool HasDecorations(const QWidget* widget) {
  const QSize added = widget->frameGeometry().size() - widget->size();
  return added.width() > 0 || added.height() > 0;
}

// The installed theme icon where there is one (a tray drawn by the panel asks for it by
// name), the program's own picture otherwise. The tray needs some picture even when the
// program has not set its own icon yet.
QIcon ProgramIcon() {
  QIcon icon = QApplication::windowIcon();
  if (!icon.isNull()) return QIcon::fromTheme(QStringLiteral("tocotte"), icon);
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x80, 0x40, 0x60), 2));
  painter.setBrush(QColor(0xf8, 0xb0, 0xc8));
  painter.drawEllipse(QRectF(3, 3, 26, 26));
  return QIcon(pixmap);
}

QFont ToQFont(const FontChoice& choice) {
  QFont font(QString::fromStdString(choice.name));
  if (choice.size_points > 0) font.setPointSizeF(choice.size_points);
  font.setBold(choice.bold);
  font.setItalic(choice.italic);
  font.setUnderline(choice.underline);
  font.setStrikeOut(choice.strikeout);
  return font;
}

}  // namespace

class QtUi::FrameWatch : public QObject {
 public:
  explicit FrameWatch(QtUi& ui) : ui_(ui) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
      if (auto* widget = qobject_cast<QWidget*>(watched)) ui_.ApplyWantedFrame(widget);
    }
    return false;
  }

 private:
  QtUi& ui_;
};

QtUi::QtUi() : frame_watch_(std::make_unique<FrameWatch>(*this)) {}

QtUi::~QtUi() { delete menu_; }

void QtUi::ApplyWantedFrame(QWidget* widget) {
  const auto wanted = frame_wanted_.find(widget);
  if (wanted == frame_wanted_.end()) return;
  if (!HasDecorations(widget) || widget->isMinimized() || widget->isMaximized()) return;
  const QSize decorations = widget->frameGeometry().size() - widget->size();
  const QSize frame = wanted->second;
  frame_wanted_.erase(wanted);
  widget->removeEventFilter(frame_watch_.get());
  widget->resize(std::max(1, frame.width() - decorations.width()),
                 std::max(1, frame.height() - decorations.height()));
  // A window of fixed size keeps its size, and its frame is larger by the decorations than the
  // place the program found for it: it is brought back wholly onto its screen.
  if (const QScreen* screen = widget->screen()) {
    const QRect now = widget->frameGeometry();
    const PixelRect fitted =
        FitOnScreen(ToPixelRect(now), ToPixelRect(screen->availableGeometry()));
    if (fitted.left != now.left() || fitted.top != now.top()) widget->move(fitted.left, fitted.top);
  }
}

void QtUi::RegisterWindow(const std::string& name, QWidget* window) { windows_[name] = window; }

void QtUi::RegisterWindowMaker(const std::string& name, std::function<QWidget*()> make) {
  makers_[name] = std::move(make);
}

QWidget* QtUi::FindOrMake(const std::string& name) {
  if (QWidget* widget = Find(name)) return widget;
  const auto maker = makers_.find(name);
  if (maker == makers_.end()) return nullptr;
  QWidget* made = maker->second();
  makers_.erase(maker);
  RegisterWindow(name, made);
  return made;
}

QWidget* QtUi::Find(const std::string& name) const {
  const auto it = windows_.find(name);
  return it == windows_.end() ? nullptr : it->second.data();
}

void QtUi::Chosen(const std::string& name) {
  if (events_) events_->OnMenuItemChosen(name);
}

void QtUi::AddEntries(QMenu* menu, const std::vector<MenuEntry>& items) {
  for (const MenuEntry& entry : items) {
    QAction* action = nullptr;
    if (entry.caption == "-") {
      action = menu->addSeparator();
    } else if (!entry.children.empty()) {
      QMenu* submenu = menu->addMenu(QString::fromStdString(entry.caption));
      AddEntries(submenu, entry.children);
      action = submenu->menuAction();
    } else {
      action = menu->addAction(QString::fromStdString(entry.caption));
      const std::string name = entry.name;
      QObject::connect(action, &QAction::triggered, menu, [this, name] { Chosen(name); });
    }
    action->setObjectName(QString::fromStdString(entry.name));
    if (entry.checked) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    action->setEnabled(entry.enabled);
    action->setVisible(entry.visible);
  }
}

void QtUi::PopupMenu(const std::string& window, const std::vector<MenuEntry>& items, int x_px,
                     int y_px, MenuAlign align) {
  const bool from_tray = window == kTrayIcon;
  QWidget* widget = from_tray ? nullptr : Find(window);
  if (!widget && !from_tray) return;
  // The previous menu may be the one whose item is being reported right now (the program
  // often answers a choice with another menu), so it is retired, not deleted on the spot.
  if (menu_) {
    menu_->close();
    menu_->deleteLater();
  }
  menu_ = new QMenu(widget);
  // Reported once the choice (which Qt gives after hiding the menu) has been handled.
  QMenu* shown = menu_;
  QObject::connect(shown, &QMenu::aboutToHide, shown, [this, shown] {
    QTimer::singleShot(0, shown, [this, shown] {
      if (shown == menu_ && events_) events_->OnMenuClosed();
    });
  });
  AddEntries(menu_, items);
  QPoint at = !from_tray      ? widget->mapToGlobal(QPoint(x_px, y_px))
              : tray_menu_at_ ? *tray_menu_at_
                              : QCursor::pos();
  if (align == MenuAlign::kRight) at -= QPoint(menu_->sizeHint().width(), 0);
  menu_->popup(at);
}

void QtUi::SetWindowVisible(const std::string& window, bool visible) {
  if (QWidget* widget = visible ? FindOrMake(window) : Find(window)) widget->setVisible(visible);
}

bool QtUi::IsWindowVisible(const std::string& window) const {
  const QWidget* widget = Find(window);
  return widget && widget->isVisible();
}

std::vector<std::string> QtUi::VisibleWindows() const {
  std::vector<std::string> names;
  for (const auto& [name, widget] : windows_) {
    if (widget && widget->isVisible()) names.push_back(name);
  }
  return names;
}

PixelRect QtUi::WindowRect(const std::string& window) const {
  const QWidget* widget = Find(window);
  if (!widget || !widget->windowHandle()) return {};
  return ToPixelRect(widget->frameGeometry());
}

void QtUi::PlaceWindow(const std::string& window, const PixelRect& frame,
                       WindowShowState state) {
  QWidget* widget = FindOrMake(window);
  if (!widget) return;
  // The frame's decorations are known only once the window manager has framed the window;
  // before that the whole rectangle goes to the client area.
  const QSize decorations = widget->frameGeometry().size() - widget->size();
  widget->move(frame.left, frame.top);
  if (frame.width > 0 && frame.height > 0) {
    widget->resize(std::max(1, frame.width - decorations.width()),
                   std::max(1, frame.height - decorations.height()));
    if (!HasDecorations(widget) && !(widget->windowFlags() & Qt::FramelessWindowHint)) {
      frame_wanted_[widget] = QSize(frame.width, frame.height);
      widget->installEventFilter(frame_watch_.get());
    }
  }
  Qt::WindowStates states = widget->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
  if (state == WindowShowState::kMinimized) states |= Qt::WindowMinimized;
  if (state == WindowShowState::kMaximized) states |= Qt::WindowMaximized;
  widget->setWindowState(states);
}

WindowShowState QtUi::ShowState(const std::string& window) const {
  const QWidget* widget = Find(window);
  if (!widget) return WindowShowState::kNormal;
  if (widget->isMinimized()) return WindowShowState::kMinimized;
  if (widget->isMaximized()) return WindowShowState::kMaximized;
  return WindowShowState::kNormal;
}

void QtUi::BringToFront(const std::string& window) {
  if (QWidget* widget = Find(window)) {
    widget->raise();
    widget->activateWindow();
  }
}

// Leaves every event loop at once, a modal dialog's own included. quit() would first ask each
// window to close and give up when one refuses, and her form windows refuse: whether they go
// is the program's decision, and the program has already decided.
void QtUi::Quit() {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  QCoreApplication::exit(0);
}

std::optional<FontChoice> QtUi::ChooseFont(const FontChoice& current) {
  QFontDialog dialog(ToQFont(current), QApplication::activeWindow());
  dialog.setWindowTitle(QStringLiteral("フォント"));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;

  const QFont font = dialog.selectedFont();
  FontChoice chosen = current;
  chosen.name = font.family().toStdString();
  if (font.pointSizeF() > 0) chosen.size_points = font.pointSizeF();
  chosen.bold = font.bold();
  chosen.italic = font.italic();
  chosen.underline = font.underline();
  chosen.strikeout = font.strikeOut();

  // Qt's font dialog has no colour, unlike the font dialogs users know from elsewhere, so the
  // colour is asked next. Cancelling only that step keeps the font and the old colour: the
  // user already confirmed the font.
  const QColor old_color = QColor::fromRgb(current.color_rgb & 0xffffff);
  const QColor color =
      QColorDialog::getColor(old_color, QApplication::activeWindow(), QStringLiteral("文字の色"));
  if (color.isValid()) chosen.color_rgb = color.rgb() & 0xffffff;
  return chosen;
}

bool QtUi::TrayAvailable() const {
  return QSystemTrayIcon::isSystemTrayAvailable() || (tray_item_ && tray_item_->WatcherPresent());
}

void QtUi::SetTrayBus(const QDBusConnection& bus) {
  StatusNotifierItem::Handlers handlers;
  handlers.activate = [this] {
    if (events_) events_->OnTrayIconClicked(TrayClick::kLeft);
  };
  handlers.context_menu = [this](QPoint at) {
    tray_menu_at_ = at;
    if (events_) events_->OnTrayIconClicked(TrayClick::kRight);
    tray_menu_at_.reset();
  };
  handlers.watcher_changed = [this] { RouteTrayIcon(); };
  tray_item_ = std::make_unique<StatusNotifierItem>(bus, ProgramIcon(), std::move(handlers));
}

void QtUi::ShowTrayIcon(const std::string& tip) {
  tray_wanted_ = true;
  tray_tip_ = tip;
  if (!tray_) {
    tray_ = std::make_unique<QSystemTrayIcon>(ProgramIcon());
    QObject::connect(tray_.get(), &QSystemTrayIcon::activated, tray_.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                       if (!events_) return;
                       switch (reason) {
                         case QSystemTrayIcon::Trigger:
                           events_->OnTrayIconClicked(TrayClick::kLeft);
                           break;
                         case QSystemTrayIcon::Context:
                           events_->OnTrayIconClicked(TrayClick::kRight);
                           break;
                         case QSystemTrayIcon::DoubleClick:
                           events_->OnTrayIconClicked(TrayClick::kDouble);
                           break;
                         default:
                           break;
                       }
                     });
    // With a watcher there when Qt first looked, Qt makes its own bus item once the icon is
    // shown; that one serves.
    tray_->show();
    qt_tray_on_bus_ = StatusNotifierItem::QtMadeItsOwnItem();
  }
  tray_->setToolTip(QString::fromStdString(tip));
  RouteTrayIcon();
}

// Hidden rather than destroyed: this is often called from the icon's own click report.
void QtUi::RemoveTrayIcon() {
  tray_wanted_ = false;
  RouteTrayIcon();
}

void QtUi::RouteTrayIcon() {
  if (tray_item_) {
    if (tray_wanted_ && !qt_tray_on_bus_) {
      tray_item_->Show(QString::fromStdString(tray_tip_));
    } else {
      tray_item_->Hide();
    }
  }
  if (!tray_) return;
  // Shown even while no tray is there: on X11 Qt then watches for a tray to announce itself
  // and docks the icon the moment one does, so a panel that starts after her gets it at once.
  tray_->setVisible(tray_wanted_ && !(tray_item_ && tray_item_->OnBus()));
}

// A native Wayland window is placed by the compositor, which never tells where.
bool QtUi::KnowsWindowPositions() const {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

int QtUi::SetTopMost(const std::string& window, bool on_top) {
  QWidget* widget = Find(window);
  if (!widget) return 0;
  Qt::WindowFlags widget_flags = widget->windowFlags();
  widget_flags.setFlag(Qt::WindowStaysOnTopHint, on_top);
  QWindow* handle = widget->windowHandle();
  if (!handle) {
    // Not created yet, so there is nothing on screen that setWindowFlags could hide.
    widget->setWindowFlags(widget_flags);
    return 1;
  }
  // QWidget::setWindowFlags re-creates a shown window and hides it; telling the native
  // window directly keeps it mapped where it is. The widget's own record is updated without
  // effect, or a later flag change made through the widget would bring the old setting back.
  Qt::WindowFlags handle_flags = handle->flags();
  if (handle_flags.testFlag(Qt::WindowStaysOnTopHint) == on_top) return 1;  // nothing to do
  handle_flags.setFlag(Qt::WindowStaysOnTopHint, on_top);
  widget->overrideWindowFlags(widget_flags);
  handle->setFlags(handle_flags);
  return 1;
}

PixelRect QtUi::ScreenArea(const std::string& window) const {
  const QWidget* widget = Find(window);
  QScreen* screen = widget ? widget->screen() : QGuiApplication::primaryScreen();
  if (!screen) return {};
  return ToPixelRect(screen->availableGeometry());
}

PixelRect QtUi::ScreenAreaFor(const PixelRect& frame) const {
  const QRect wanted(frame.left, frame.top, frame.width, frame.height);
  QScreen* best = QGuiApplication::primaryScreen();
  long long most = 0;
  for (QScreen* screen : QGuiApplication::screens()) {
    const QRect shared = screen->availableGeometry().intersected(wanted);
    const long long area = static_cast<long long>(shared.width()) * shared.height();
    if (!shared.isEmpty() && area > most) {
      most = area;
      best = screen;
    }
  }
  return best ? ToPixelRect(best->availableGeometry()) : PixelRect{};
}

}  // namespace tocotte
