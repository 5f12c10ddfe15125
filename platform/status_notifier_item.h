#pragma once
// Her tray icon as a status-notifier item on the session bus, for a panel whose tray is a
// StatusNotifierWatcher that started after her (Qt picks its own tray kind once, at start,
// and never reaches a watcher that comes later).
//
// While shown, the item owns org.kde.StatusNotifierItem-<pid>-1 and registers with the
// watcher whenever one appears, a restarted one included; the bus tells of watchers coming
// and going, nothing is polled. Clicks come back through the handlers, after the bus call
// that brought them has been answered.

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <memory>

class QDBusServiceWatcher;

namespace tocotte {

class StatusNotifierItem : public QObject {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void()> activate;                   // a left click
    std::function<void(QPoint at)> context_menu;      // a right click, in screen coordinates
    std::function<void()> watcher_changed;            // a watcher came or went
  };

  StatusNotifierItem(QDBusConnection bus, QIcon icon, Handlers handlers);
  ~StatusNotifierItem() override;

  // Whether a watcher is on the bus now.
  bool WatcherPresent() const { return watcher_present_; }
  // The item is wanted with this tooltip: it is put on the bus now if a watcher is there, and
  // otherwise as soon as one appears.
  void Show(const QString& tip);
  // The item is not wanted: it leaves the bus, which tells the watcher.
  void Hide();
  // Whether the item is on the bus (shown while a watcher is there).
  bool OnBus() const { return on_bus_; }
  const QString& service_name() const { return service_name_; }
  // Whether Qt made its own item for a tray icon of this process: it does so, on a bus
  // connection named after the item, when a watcher was there the first time it looked.
  static bool QtMadeItsOwnItem();

  // For the object the bus sees.
  const QString& tip() const { return tip_; }
  const QIcon& icon() const { return icon_; }
  void Activated();
  void ContextMenuAsked(QPoint at);

 private:
  void WatcherAppeared();
  void WatcherGone();
  void Sync();
  void RegisterWithWatcher();
  void LeaveBus();

  QDBusConnection bus_;
  QIcon icon_;
  Handlers handlers_;
  QString service_name_;
  QString tip_;
  bool wanted_ = false;
  bool watcher_present_ = false;
  bool on_bus_ = false;
  QDBusServiceWatcher* watcher_watch_ = nullptr;
  std::unique_ptr<QObject> exported_;
};

}  // namespace tocotte
