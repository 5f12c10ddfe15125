// Notices through a notification service on a bus of the test's own: what the service is
// sent, clicks on a notice's action, services that are slow, stuck, failing, absent or late
// to start.
#include "platform/desktop_notifications.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <memory>
#include <string>
#include <vector>

#include "tests/platform/private_bus.h"

namespace tocotte {
namespace {

using testing::PrivateBus;
using testing::SpinFor;
using testing::SpinUntil;

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

struct Received {
  QString app_name;
  uint replaces_id = 0;
  QString icon;
  QString summary;
  QString body;
  QStringList actions;
  QVariantMap hints;
  int timeout = 0;
};

// The service as a desktop has it: numbers each notice, and reports clicks and closings as
// signals to everyone on the bus. How it answers is up to the test.
class FakeNotificationService : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

 public:
  enum class Answer { kAtOnce, kWhenReleased, kError };

  FakeNotificationService(QDBusConnection bus, Answer answer)
      : bus_(std::move(bus)), answer_(answer) {
    bus_.registerObject(kPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    registered_ = bus_.registerService(kService);
  }
  ~FakeNotificationService() override {
    bus_.unregisterService(kService);
    bus_.unregisterObject(kPath);
  }

  bool registered() const { return registered_; }
  const std::vector<Received>& received() const { return received_; }
  // Answers the calls held so far, in the order they came.
  void Release() {
    for (const QDBusMessage& call : held_) bus_.send(call.createReply(++last_id_));
    held_.clear();
  }
  uint last_id() const { return last_id_; }

 public slots:
  uint Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
              const QString& summary, const QString& body, const QStringList& actions,
              const QVariantMap& hints, int expire_timeout, const QDBusMessage& message) {
    received_.push_back(
        {app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout});
    switch (answer_) {
      case Answer::kAtOnce:
        return ++last_id_;
      case Answer::kWhenReleased:
        message.setDelayedReply(true);
        held_.push_back(message);
        return 0;
      case Answer::kError:
        message.setDelayedReply(true);
        bus_.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                           QStringLiteral("no room for notices")));
        return 0;
    }
    return 0;
  }

 signals:
  void ActionInvoked(uint id, const QString& action_key);
  void NotificationClosed(uint id, uint reason);

 private:
  QDBusConnection bus_;
  Answer answer_;
  bool registered_ = false;
  std::vector<Received> received_;
  std::vector<QDBusMessage> held_;
  uint last_id_ = 40;  // not 1, so a confusion of number and count shows
};

DesktopNotice Call(std::string key) {
  return {"時報", "10時になりました", std::move(key), "開く"};
}

class DesktopNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(bus_.address().isEmpty()) << bus_.problem().toStdString();
    client_bus_ = bus_.Connect();
    service_bus_ = bus_.Connect();
    ASSERT_TRUE(client_bus_.isConnected());
    ASSERT_TRUE(service_bus_.isConnected());
  }

  void StartService(FakeNotificationService::Answer answer) {
    service_ = std::make_unique<FakeNotificationService>(service_bus_, answer);
    ASSERT_TRUE(service_->registered());
  }

  // Her side, once it has learnt whether the service is there.
  void StartClient() {
    notifications_ = std::make_unique<DesktopNotifications>(
        client_bus_, QStringLiteral("/usr/share/icons/tocotte.png"),
        [this](const std::string& key) { clicked_.push_back(key); });
    SpinFor(100);
  }

  // Sends a notice and waits for the service to have it.
  void NotifyAndWait(const DesktopNotice& notice) {
    const size_t before = service_->received().size();
    ASSERT_TRUE(notifications_->Notify(notice));
    ASSERT_TRUE(SpinUntil([&] { return service_->received().size() == before + 1; }));
  }

  PrivateBus bus_;
  QDBusConnection client_bus_{QString()};
  QDBusConnection service_bus_{QString()};
  std::unique_ptr<FakeNotificationService> service_;
  std::unique_ptr<DesktopNotifications> notifications_;
  std::vector<std::string> clicked_;
};

TEST_F(DesktopNotificationsTest, TheServiceGetsTitleBodyIconTheActionPairAndACriticalUrgency) {
  StartService(FakeNotificationService::Answer::kAtOnce);
  StartClient();
  NotifyAndWait(Call("alarm:3"));
  const Received& got = service_->received().back();
  EXPECT_EQ(got.summary, QStringLiteral("時報"));
  EXPECT_EQ(got.body, QStringLiteral("10時になりました"));
  EXPECT_EQ(got.icon, QStringLiteral("/usr/share/icons/tocotte.png"));
  EXPECT_EQ(got.replaces_id, 0u);
  EXPECT_EQ(got.actions, (QStringList{"default", "開く", "alarm:3", "開く"}));
  EXPECT_EQ(got.hints.value(QStringLiteral("urgency")).toInt(), 2);
  EXPECT_EQ(got.hints.value(QStringLiteral("urgency")).metaType().id(), QMetaType::UChar)
      << "the urgency hint is a byte";
  EXPECT_EQ(got.hints.value(QStringLiteral("desktop-entry")).toString(),
            QStringLiteral("org.tocotte.Tocotte"))
      << "the name of her desktop entry, without .desktop";

  // A notice without an action offers none.
  NotifyAndWait({"メモ", "本文", "", ""});
  EXPECT_TRUE(service_->received().back().actions.isEmpty());
}

TEST_F(DesktopNotificationsTest, AClickReportsTheNoticesKeyOnceAndOtherProgramsNoticesNothing) {
  StartService(FakeNotificationService::Answer::kAtOnce);
  StartClient();
  NotifyAndWait(Call("alarm:3"));
  const uint first = service_->last_id();
  NotifyAndWait(Call("schedule:2026-12-14:1"));
  const uint second = service_->last_id();
  SpinFor(50);  // the numbers come back

  // Another program's notice, and an action that is not this notice's.
  emit service_->ActionInvoked(second + 100, QStringLiteral("default"));
  emit service_->ActionInvoked(first, QStringLiteral("something-else"));
  SpinFor(100);
  EXPECT_TRUE(clicked_.empty());

  // Its button, then (as services do) the notice itself closing: one report.
  emit service_->ActionInvoked(second, QStringLiteral("schedule:2026-12-14:1"));
  emit service_->NotificationClosed(second, 2);
  ASSERT_TRUE(SpinUntil([&] { return !clicked_.empty(); }));
  // A click on the body of the first.
  emit service_->ActionInvoked(first, QStringLiteral("default"));
  emit service_->ActionInvoked(first, QStringLiteral("default"));
  SpinFor(100);
  EXPECT_EQ(clicked_, (std::vector<std::string>{"schedule:2026-12-14:1", "alarm:3"}));

  // A notice closed unanswered is forgotten: a late click on its number does nothing.
  NotifyAndWait(Call("countdown"));
  SpinFor(50);
  emit service_->NotificationClosed(service_->last_id(), 1);
  emit service_->ActionInvoked(service_->last_id(), QStringLiteral("default"));
  SpinFor(100);
  EXPECT_EQ(clicked_.size(), 2u);
}

// A service that does not answer: Notify has returned long before it does, the next notice
// goes out meanwhile, and the answers when they come still tie the clicks to the notices.
TEST_F(DesktopNotificationsTest, AStuckServiceHoldsNothingUpAndALateAnswerStillCounts) {
  StartService(FakeNotificationService::Answer::kWhenReleased);
  StartClient();
  NotifyAndWait(Call("first"));
  NotifyAndWait(Call("second"));
  EXPECT_EQ(service_->last_id(), 40u) << "nothing answered yet";
  service_->Release();
  SpinFor(100);
  emit service_->ActionInvoked(41, QStringLiteral("default"));
  emit service_->ActionInvoked(42, QStringLiteral("second"));
  ASSERT_TRUE(SpinUntil([&] { return clicked_.size() == 2; }));
  EXPECT_EQ(clicked_, (std::vector<std::string>{"first", "second"}));
}

TEST_F(DesktopNotificationsTest, AFailingServiceIsToldAgainNextTime) {
  StartService(FakeNotificationService::Answer::kError);
  StartClient();
  NotifyAndWait(Call("first"));
  SpinFor(100);
  NotifyAndWait(Call("second"));
  EXPECT_EQ(service_->received().size(), 2u);
}

TEST_F(DesktopNotificationsTest, WithoutAServiceNothingIsSentUntilOneStarts) {
  StartClient();
  EXPECT_FALSE(notifications_->Notify(Call("first")));

  StartService(FakeNotificationService::Answer::kAtOnce);
  ASSERT_TRUE(SpinUntil([&] { return notifications_->ServiceKnown(); }));
  NotifyAndWait(Call("second"));
  EXPECT_EQ(service_->received().back().actions.value(2), QStringLiteral("second"));

  // The service goes: nothing is sent into the void, and its notices are forgotten.
  const uint id = service_->last_id();
  service_.reset();
  ASSERT_TRUE(SpinUntil([&] { return !notifications_->ServiceKnown(); }));
  EXPECT_FALSE(notifications_->Notify(Call("third")));

  // Another takes its place and numbers from where it likes; an old number is not honoured.
  StartService(FakeNotificationService::Answer::kAtOnce);
  ASSERT_TRUE(SpinUntil([&] { return notifications_->ServiceKnown(); }));
  emit service_->ActionInvoked(id, QStringLiteral("default"));
  SpinFor(100);
  EXPECT_TRUE(clicked_.empty());
}

// The bus itself gone: no service, nothing sent, no crash.
TEST_F(DesktopNotificationsTest, NoBusMeansNoService) {
  DesktopNotifications none(QDBusConnection(QStringLiteral("never-connected")), QString(),
                            [](const std::string&) {});
  EXPECT_FALSE(none.ServiceKnown());
  EXPECT_FALSE(none.Notify(Call("x")));
}

}  // namespace
}  // namespace tocotte

#include "desktop_notifications_test.moc"
