// A panel's tray that starts after her icon is shown, on a private X display: an XEmbed tray
// gets her dock request at once, and a StatusNotifierWatcher appearing beside it takes the
// icon over, so no panel shows two; when the watcher goes, the XEmbed tray has it again.
#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "tests/platform/fake_status_notifier_watcher.h"
#include "tests/platform/private_bus.h"

namespace tocotte {
namespace {

using testing::FakeStatusNotifierWatcher;
using testing::PrivateBus;
using testing::SpinUntil;

constexpr uint32_t kRequestDock = 0;  // the tray protocol's SYSTEM_TRAY_REQUEST_DOCK

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
  std::free(reply);
  return atom;
}

// What a panel's XEmbed tray does that matters here: owns the tray selection, announces
// itself on the root window, and takes dock requests. It embeds nothing.
class FakeXEmbedTray {
 public:
  explicit FakeXEmbedTray(const QString& display) {
    int screen_number = 0;
    c_ = xcb_connect(display.toLocal8Bit().constData(), &screen_number);
    if (xcb_connection_has_error(c_)) return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c_));
    for (int i = 0; i < screen_number; ++i) xcb_screen_next(&screens);
    root_ = screens.data->root;
    const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen_number);
    selection_ = Atom(c_, selection.constData());
    manager_ = Atom(c_, "MANAGER");
    opcode_ = Atom(c_, "_NET_SYSTEM_TRAY_OPCODE");
    window_ = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screens.data->root_visual, 0, nullptr);
    xcb_flush(c_);
  }
  ~FakeXEmbedTray() { xcb_disconnect(c_); }

  bool connected() const { return !xcb_connection_has_error(c_); }

  void Announce() {
    xcb_set_selection_owner(c_, window_, selection_, XCB_CURRENT_TIME);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = root_;
    event.type = manager_;
    event.data.data32[0] = XCB_CURRENT_TIME;
    event.data.data32[1] = selection_;
    event.data.data32[2] = window_;
    xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c_);
  }

  // The window of the next icon asking to dock within ms; 0 if none did. The icon's window is
  // watched from then on.
  xcb_window_t WaitForDock(int ms) {
    xcb_window_t icon = 0;
    Wait(ms, [&](const xcb_generic_event_t* event) {
      if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
      const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
      if (message->type != opcode_ || message->data.data32[1] != kRequestDock) return false;
      icon = message->data.data32[2];
      return true;
    });
    if (icon != 0) {
      const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
      xcb_change_window_attributes(c_, icon, XCB_CW_EVENT_MASK, &mask);
      xcb_flush(c_);
    }
    return icon;
  }

  // Whether the icon's window was unmapped or destroyed within ms.
  bool WaitForWithdrawal(xcb_window_t icon, int ms) {
    return Wait(ms, [&](const xcb_generic_event_t* event) {
      const int type = event->response_type & 0x7f;
      if (type == XCB_DESTROY_NOTIFY) {
        return reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == icon;
      }
      if (type == XCB_UNMAP_NOTIFY) {
        return reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == icon;
      }
      return false;
    });
  }

 private:
  template <typename Match>
  bool Wait(int ms, Match match) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(c_)) {
        const bool found = match(event);
        std::free(event);
        if (found) return true;
      }
      // The other side may be this process's own bus connection: its events run meanwhile.
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      const qint64 left = ms - timer.elapsed();
      if (left <= 0 || xcb_connection_has_error(c_)) return false;
      pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(std::min<qint64>(left, 10)));
    }
  }

  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_window_t window_ = 0;
  xcb_atom_t selection_ = 0;
  xcb_atom_t manager_ = 0;
  xcb_atom_t opcode_ = 0;
};

class LateTrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb_.waitForStarted()) << "Xvfb is missing: run tools/install-deps";
    QElapsedTimer waited;
    waited.start();
    while (!xvfb_.canReadLine() && waited.elapsed() < 10000) xvfb_.waitForReadyRead(100);
    ASSERT_TRUE(xvfb_.canReadLine()) << "Xvfb gave no display number";
    display_ = ":" + QString::fromLatin1(xvfb_.readLine().trimmed());
  }

  void TearDown() override {
    for (QProcess* process : {&probe_, &xvfb_}) {
      process->kill();
      process->waitForFinished(5000);
    }
  }

  // Her icon shown on the display, reaching watchers on the bus if one is given; the session's
  // bus, where Qt looks for a watcher of its own accord, is that one too when asked.
  void StartIcon(const QString& bus_address, bool session_bus_too = false) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display_);
    env.remove("WAYLAND_DISPLAY");
    // Not the session's bus, where a real panel's watcher would make Qt choose it.
    env.insert("DBUS_SESSION_BUS_ADDRESS",
               session_bus_too ? bus_address : QStringLiteral("unix:path=/nonexistent/bus"));
    probe_.setProcessEnvironment(env);
    probe_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe_.start(TOCOTTE_TRAY_PROBE, bus_address.isEmpty() ? QStringList() : QStringList{bus_address});
    ASSERT_TRUE(probe_.waitForStarted());
    // Its start asks the watcher things, which answers from this process's event loop.
    SpinUntil([&] { return probe_.canReadLine(); }, 10000);
    ASSERT_EQ(probe_.readLine().trimmed(), QByteArray("shown"));
  }

  QProcess xvfb_;
  QProcess probe_;
  QString display_;
};

TEST_F(LateTrayTest, AnXEmbedTrayStartedAfterHerGetsHerIconWithinASecond) {
  StartIcon({});
  QThread::msleep(500);  // she has long been waiting when the panel comes
  FakeXEmbedTray tray(display_);
  ASSERT_TRUE(tray.connected());
  tray.Announce();
  EXPECT_NE(tray.WaitForDock(1000), 0u) << "no dock request within a second of the tray starting";
}

TEST_F(LateTrayTest, AWatcherAppearingTakesTheIconFromTheXEmbedTrayAndGivesItBackWhenItGoes) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address().isEmpty()) << bus.problem().toStdString();
  FakeXEmbedTray tray(display_);
  ASSERT_TRUE(tray.connected());
  tray.Announce();
  StartIcon(bus.address());
  const xcb_window_t docked = tray.WaitForDock(5000);
  ASSERT_NE(docked, 0u);

  QDBusConnection panel = bus.Connect();
  auto watcher = std::make_unique<FakeStatusNotifierWatcher>(panel);
  ASSERT_TRUE(watcher->registered());
  EXPECT_TRUE(tray.WaitForWithdrawal(docked, 1000)) << "her XEmbed icon stayed beside her item";
  EXPECT_TRUE(SpinUntil([&] { return watcher->items.size() == 1; }, 1000));

  watcher.reset();
  EXPECT_NE(tray.WaitForDock(1000), 0u) << "the XEmbed tray did not get her icon back";
}

// A watcher there from the start: Qt's own item serves, hers stays off the bus, and the panel
// gets one item, again after it restarts.
TEST_F(LateTrayTest, AWatcherThereFromTheStartGetsOneItemAgainAfterARestart) {
  PrivateBus bus;
  ASSERT_FALSE(bus.address().isEmpty()) << bus.problem().toStdString();
  QDBusConnection panel = bus.Connect();
  auto watcher = std::make_unique<FakeStatusNotifierWatcher>(panel);
  ASSERT_TRUE(watcher->registered());
  StartIcon(bus.address(), true);
  ASSERT_TRUE(SpinUntil([&] { return !watcher->items.empty(); }, 5000));
  testing::SpinFor(500);
  EXPECT_EQ(watcher->items.size(), 1u);

  watcher.reset();
  testing::SpinFor(200);
  watcher = std::make_unique<FakeStatusNotifierWatcher>(panel);
  ASSERT_TRUE(watcher->registered());
  EXPECT_TRUE(SpinUntil([&] { return !watcher->items.empty(); }, 1000))
      << "a restarted watcher did not get her item within a second";
  testing::SpinFor(500);
  EXPECT_EQ(watcher->items.size(), 1u);
}

}  // namespace
}  // namespace tocotte
