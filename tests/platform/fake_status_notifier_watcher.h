#pragma once
// A panel's StatusNotifierWatcher on a test's bus: owns the watcher's name while it lives and
// records who registered which item.

#include <QObject>
#include <QString>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <vector>

namespace tocotte::testing {

class FakeStatusNotifierWatcher : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ host_registered)
  Q_PROPERTY(int ProtocolVersion READ protocol_version)

 public:
  explicit FakeStatusNotifierWatcher(QDBusConnection bus);
  ~FakeStatusNotifierWatcher() override;

  bool registered() const { return registered_; }
  bool host_registered() const { return true; }
  int protocol_version() const { return 0; }

  std::vector<QString> items;    // as given
  std::vector<QString> senders;  // the unique names they came from

 public slots:
  void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message);
  void RegisterStatusNotifierHost(const QString& service);

 private:
  QDBusConnection bus_;
  bool registered_ = false;
};

}  // namespace tocotte::testing
