#include "platform/desktop_notifications.h"

#include <QStringList>
#include <QVariantMap>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>
#include <QtDBus/QDBusServiceWatcher>

namespace tocotte {
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
// The service has this long to answer; the call goes on without it either way. A service
// the bus starts on the first notice can take seconds, and a click on a notice whose number
// came after this is not recognised.
constexpr int kReplyTimeoutMs = 25000;
// Calls stay on screen until the user answers them (urgency "critical").
constexpr unsigned char kUrgencyCritical = 2;

QDBusMessage BusCall(const QString& method) {
  return QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, method);
}

}  // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QString icon_path,
                                           ActionHandler on_action)
    : bus_(std::move(bus)), icon_path_(std::move(icon_path)), on_action_(std::move(on_action)) {
  if (!bus_.isConnected()) return;
  bus_.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), this,
               SLOT(OnActionInvoked(uint, QString)));
  bus_.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), this,
               SLOT(OnNotificationClosed(uint, uint)));
  // Only this service's comings and goings: every other program's would wake her too.
  auto* owner_changes =
      new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(owner_changes, &QDBusServiceWatcher::serviceOwnerChanged, this,
          &DesktopNotifications::OnOwnerChanged);

  QDBusMessage has_owner = BusCall(QStringLiteral("NameHasOwner"));
  has_owner << kService;
  auto* owner_watch = new QDBusPendingCallWatcher(bus_.asyncCall(has_owner, kReplyTimeoutMs), this);
  connect(owner_watch, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
    const QDBusPendingReply<bool> reply = *w;
    if (reply.isValid() && reply.value()) service_owned_ = true;
    w->deleteLater();
  });
  auto* activatable_watch = new QDBusPendingCallWatcher(
      bus_.asyncCall(BusCall(QStringLiteral("ListActivatableNames")), kReplyTimeoutMs), this);
  connect(activatable_watch, &QDBusPendingCallWatcher::finished, this,
          [this](QDBusPendingCallWatcher* w) {
            const QDBusPendingReply<QStringList> reply = *w;
            if (reply.isValid()) service_activatable_ = reply.value().contains(kService);
            w->deleteLater();
          });
}

bool DesktopNotifications::Notify(const DesktopNotice& notice) {
  if (!bus_.isConnected() || !ServiceKnown()) return false;
  QStringList actions;
  if (!notice.action_key.empty()) {
    const QString caption = QString::fromStdString(notice.action_caption);
    // "default" is a click on the notice itself, which does what its one button does.
    actions << QStringLiteral("default") << caption << QString::fromStdString(notice.action_key)
            << caption;
  }
  QVariantMap hints;
  hints.insert(QStringLiteral("urgency"), QVariant::fromValue(kUrgencyCritical));
  // Her desktop entry's name without ".desktop": the service finds her name and icon there.
  hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("org.tocotte.Tocotte"));
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
  call << QStringLiteral("とこっと") << uint{0} << icon_path_ << QString::fromStdString(notice.title)
       << QString::fromStdString(notice.body) << actions << hints << int{-1};
  auto* watch = new QDBusPendingCallWatcher(bus_.asyncCall(call, kReplyTimeoutMs), this);
  connect(watch, &QDBusPendingCallWatcher::finished, this,
          [this, key = notice.action_key](QDBusPendingCallWatcher* w) {
            const QDBusPendingReply<uint> reply = *w;
            if (reply.isValid() && !key.empty()) open_[reply.value()] = key;
            w->deleteLater();
          });
  return true;
}

void DesktopNotifications::OnActionInvoked(uint id, const QString& action_key) {
  const auto notice = open_.find(id);
  if (notice == open_.end()) return;  // another program's notice, or one already answered
  const std::string key = notice->second;
  if (action_key != QStringLiteral("default") && action_key.toStdString() != key) return;
  open_.erase(notice);
  if (on_action_) on_action_(key);
}

void DesktopNotifications::OnNotificationClosed(uint id, uint /*reason*/) { open_.erase(id); }

void DesktopNotifications::OnOwnerChanged(const QString& name, const QString& old_owner,
                                          const QString& new_owner) {
  if (name != kService) return;
  service_owned_ = !new_owner.isEmpty();
  // The service that numbered the open notices is gone, even when another took its name in
  // the same moment: the next one numbers its notices afresh.
  if (!old_owner.isEmpty()) open_.clear();
}

}  // namespace tocotte
