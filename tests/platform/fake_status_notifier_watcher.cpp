/*
 * Stands in for the tray watcher on the bus it is given: it exports itself at the watcher's path,
 * takes the watcher's name for its lifetime, releases both on destruction, and records each item
 * registration with the unique name of its sender.
 */
#include "tests/platform/fake_status_notifier_watcher.h"

namespace tocotte::testing {
namespace {
const QString kService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kPath = QStringLiteral("/StatusNotifierWatcher");
}  // namespace

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher(QDBusConnection bus) : bus_(std::move(bus)) {
  bus_.registerObject(kPath, this,
                      QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties);
  // Registration fails if another owner holds the name, so tests check registered().
  registered_ = bus_.registerService(kService);
}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher() {
  bus_.unregisterService(kService);
  bus_.unregisterObject(kPath);
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierItem(const QString& service,
                                                           const QDBusMessage& message) {
  items.push_back(service);
  // The sender's unique name is kept beside the given service, which may differ.
  senders.push_back(message.service());
}

// Hosts are ignored; host_registered() always reports true.
void FakeStatusNotifierWatcher::RegisterStatusNotifierHost(const QString& /*service*/) {}

}  // namespace tocotte::testing
