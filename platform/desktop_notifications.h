#pragma once
// Notices through the desktop's notification service (org.freedesktop.Notifications on the
// session bus). Every call is asynchronous: a service that is slow, stuck or gone never holds
// up her window; a click on a notice's action comes back through the callback.

#include <QObject>
#include <QString>
#include <QtDBus/QDBusConnection>
#include <functional>
#include <map>
#include <string>

#include "core/ports/notifications.h"

namespace tocotte {

class DesktopNotifications : public QObject, public Notifications {
  Q_OBJECT
 public:
  using ActionHandler = std::function<void(const std::string& action_key)>;
  DesktopNotifications(QDBusConnection bus, QString icon_path, ActionHandler on_action);

  bool Notify(const DesktopNotice& notice) override;

  // Whether a service answers, or can be started by the bus; learnt without waiting, so this
  // may say false for a moment after start-up.
  bool ServiceKnown() const { return service_owned_ || service_activatable_; }

 private slots:
  void OnActionInvoked(uint id, const QString& action_key);
  void OnNotificationClosed(uint id, uint reason);
  void OnOwnerChanged(const QString& name, const QString& old_owner, const QString& new_owner);

 private:
  QDBusConnection bus_;
  QString icon_path_;
  ActionHandler on_action_;
  bool service_owned_ = false;
  bool service_activatable_ = false;
  // The action key of each notice shown and not yet closed, by the service's number.
  std::map<uint, std::string> open_;
};

}  // namespace tocotte
