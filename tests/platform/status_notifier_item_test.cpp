// Her tray icon reaching a StatusNotifierWatcher on a bus of the test's own: one that starts
// after her, one that restarts, and her icon taken away; what the panel reads of the item, and
// its clicks coming back as the tray's clicks.
#include "platform/status_notifier_item.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusObjectPath>
#include <QtDBus/QDBusPendingCall>
#include <QtDBus/QDBusPendingCallWatcher>
#include <memory>
#include <vector>

#include "character/toolbar.h"
#include "platform/qt_ui.h"
#include "tests/platform/fake_status_notifier_watcher.h"
#include "tests/platform/private_bus.h"

namespace tocotte {
namespace {

using FakeWatcher = testing::FakeStatusNotifierWatcher;
using testing::PrivateBus;
using testing::SpinFor;
using testing::SpinUntil;

const QString kItemInterface = QStringLiteral("org.kde.StatusNotifierItem");

class TrayEvents : public UiEvents {
 public:
  void OnMenuItemChosen(const std::string&) override {}
  void OnMenuClosed() override {}
  void OnTrayIconClicked(TrayClick click) override {
    clicks.push_back(click);
    if (click == TrayClick::kRight && ui) {
      MenuEntry quit;
      quit.name = "quit";
      quit.caption = "終了";
      ui->PopupMenu(kTrayIcon, {quit}, 0, 0, MenuAlign::kLeft);
    }
  }
  QtUi* ui = nullptr;
  std::vector<TrayClick> clicks;
};

class StatusNotifierItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(bus_.address().isEmpty()) << bus_.problem().toStdString();
    her_bus_ = bus_.Connect();
    ASSERT_TRUE(her_bus_.isConnected());
    // A one-colour icon, so the byte order the panel gets can be read off any pixel.
    old_icon_ = QApplication::windowIcon();
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(0x12, 0x34, 0x56));
    QApplication::setWindowIcon(QIcon(pixmap));
    events_.ui = &ui_;
    ui_.SetEvents(&events_);
    ui_.SetTrayBus(her_bus_);
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::setWindowIcon(old_icon_);
  }

  // A panel starting: its watcher on a connection of its own.
  FakeWatcher& StartWatcher() {
    panel_bus_ = bus_.Connect();
    watcher_ = std::make_unique<FakeWatcher>(panel_bus_);
    EXPECT_TRUE(watcher_->registered());
    return *watcher_;
  }
  void StopWatcher() {
    watcher_.reset();
    bus_.Disconnect(panel_bus_);
  }

  static QString ItemName() {
    return QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(getpid());
  }

  // A method of her item called by the panel; the reply is waited for.
  QDBusMessage CallItem(const QString& interface, const QString& method, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        ItemName(), QStringLiteral("/StatusNotifierItem"), interface, method);
    call.setArguments(args);
    QDBusPendingCall pending = panel_bus_.asyncCall(call);
    EXPECT_TRUE(SpinUntil([&] { return pending.isFinished(); }));
    return pending.reply();
  }

  PrivateBus bus_;
  QDBusConnection her_bus_{QString()};
  QDBusConnection panel_bus_{QString()};
  std::unique_ptr<FakeWatcher> watcher_;
  QIcon old_icon_;
  TrayEvents events_;
  QtUi ui_;
};

TEST_F(StatusNotifierItemTest, AWatcherStartedAfterHerGetsHerItemAndItsClicksReachHer) {
  ui_.ShowTrayIcon("とこっと");
  EXPECT_FALSE(ui_.TrayAvailable()) << "no tray of any kind yet";
  SpinFor(100);

  FakeWatcher& watcher = StartWatcher();
  ASSERT_TRUE(SpinUntil([&] { return !watcher.items.empty(); }, 1000))
      << "not registered within a second of the watcher starting";
  EXPECT_EQ(watcher.items, std::vector<QString>{ItemName()});
  EXPECT_EQ(watcher.senders, std::vector<QString>{her_bus_.baseService()});
  EXPECT_EQ(panel_bus_.interface()->serviceOwner(ItemName()).value(), her_bus_.baseService());
  EXPECT_TRUE(ui_.TrayAvailable());

  // What the panel reads of the item.
  const QDBusMessage all = CallItem(QStringLiteral("org.freedesktop.DBus.Properties"),
                                    QStringLiteral("GetAll"), {kItemInterface});
  ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage) << all.errorMessage().toStdString();
  const QVariantMap properties = qdbus_cast<QVariantMap>(all.arguments().value(0));
  EXPECT_EQ(properties.value("Id").toString(), QStringLiteral("tocotte"));
  EXPECT_EQ(properties.value("Category").toString(), QStringLiteral("ApplicationStatus"));
  EXPECT_EQ(properties.value("Status").toString(), QStringLiteral("Active"));
  EXPECT_FALSE(properties.value("ItemIsMenu").toBool());
  EXPECT_EQ(qdbus_cast<QDBusObjectPath>(properties.value("Menu")).path(),
            QStringLiteral("/NO_DBUSMENU"));

  // The pictures: width, height and ARGB in network byte order, four bytes a pixel.
  const QDBusArgument pixmaps = properties.value("IconPixmap").value<QDBusArgument>();
  ASSERT_EQ(pixmaps.currentSignature(), QStringLiteral("a(iiay)"));
  int count = 0;
  pixmaps.beginArray();
  while (!pixmaps.atEnd()) {
    int width = 0;
    int height = 0;
    QByteArray argb;
    pixmaps.beginStructure();
    pixmaps >> width >> height >> argb;
    pixmaps.endStructure();
    ++count;
    ASSERT_GT(width, 0);
    ASSERT_EQ(argb.size(), 4 * width * height);
    const int middle = 4 * (width * (height / 2) + width / 2);
    EXPECT_EQ(argb.mid(middle, 4), QByteArray::fromHex("ff123456")) << width << " px";
  }
  pixmaps.endArray();
  EXPECT_GE(count, 1);
  const QDBusArgument tip = properties.value("ToolTip").value<QDBusArgument>();
  ASSERT_EQ(tip.currentSignature(), QStringLiteral("(sa(iiay)ss)"));

  // A left click; a right click, which pops her tray menu where the panel says.
  CallItem(kItemInterface, QStringLiteral("Activate"), {5, 5});
  ASSERT_TRUE(SpinUntil([&] { return events_.clicks.size() == 1; }));
  CallItem(kItemInterface, QStringLiteral("ContextMenu"), {120, 90});
  ASSERT_TRUE(SpinUntil([&] { return events_.clicks.size() == 2; }));
  EXPECT_EQ(events_.clicks, (std::vector<TrayClick>{TrayClick::kLeft, TrayClick::kRight}));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->pos(), QPoint(120, 90));
}

TEST_F(StatusNotifierItemTest, ARestartedWatcherIsToldAgainAndARemovedIconLeavesTheBus) {
  StartWatcher();
  ui_.ShowTrayIcon("とこっと");
  ASSERT_TRUE(SpinUntil([&] { return watcher_->items.size() == 1; }, 1000));

  // The panel restarts.
  StopWatcher();
  ASSERT_TRUE(SpinUntil([&] { return !ui_.TrayAvailable(); }));
  FakeWatcher& restarted = StartWatcher();
  ASSERT_TRUE(SpinUntil([&] { return restarted.items.size() == 1; }, 1000))
      << "not registered again within a second of the watcher's restart";
  EXPECT_EQ(restarted.items.front(), ItemName());

  // Out of the tray: the name goes, and the watcher forgets the item by it.
  ui_.RemoveTrayIcon();
  EXPECT_FALSE(panel_bus_.interface()->isServiceRegistered(ItemName()).value());
  // A panel starting while she is not in the tray gets nothing.
  StopWatcher();
  FakeWatcher& later = StartWatcher();
  SpinFor(300);
  EXPECT_TRUE(later.items.empty());
  EXPECT_TRUE(ui_.TrayAvailable()) << "a tray is there to go to";

  // In the tray again.
  ui_.ShowTrayIcon("とこっと");
  ASSERT_TRUE(SpinUntil([&] { return later.items.size() == 1; }, 1000));
  EXPECT_TRUE(panel_bus_.interface()->isServiceRegistered(ItemName()).value());
}

}  // namespace
}  // namespace tocotte
