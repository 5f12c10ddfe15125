// The fullscreen watch on a real X display with no window manager: the test plays the window
// manager itself, on a connection of its own, setting _NET_ACTIVE_WINDOW on the root and
// _NET_WM_STATE on plain windows, as a window manager does when a film goes fullscreen.
#include <gtest/gtest.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QString>
#include <QStringList>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <xcb/xcb.h>

#include "platform/fullscreen_watch.h"

namespace tocotte::testing {
namespace {

// What a window manager tells other programs, from a connection of its own.
class PlayedWindowManager {
 public:
  PlayedWindowManager() : c_(xcb_connect(nullptr, nullptr)) {
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
  }
  ~PlayedWindowManager() { xcb_disconnect(c_); }

  xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c_, xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
  }

  // Another program's plain top-level window.
  xcb_window_t NewWindow() {
    const xcb_window_t window = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 640, 480, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(c_, window);
    xcb_flush(c_);
    return window;
  }
  void Destroy(xcb_window_t window) {
    xcb_destroy_window(c_, window);
    xcb_flush(c_);
  }

  void SetState(xcb_window_t window, const std::vector<const char*>& states) {
    std::vector<xcb_atom_t> atoms;
    for (const char* state : states) atoms.push_back(Atom(state));
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, window, Atom("_NET_WM_STATE"),
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(atoms.size()),
                        atoms.data());
    xcb_flush(c_);
  }
  void SetActive(xcb_window_t window) {
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, Atom("_NET_ACTIVE_WINDOW"),
                        XCB_ATOM_WINDOW, 32, 1, &window);
    xcb_flush(c_);
  }
  void RemoveActive() {
    xcb_delete_property(c_, root_, Atom("_NET_ACTIVE_WINDOW"));
    xcb_flush(c_);
  }
  // Returns once the server has carried out everything asked so far.
  void Sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }
  xcb_window_t root() const { return root_; }

 private:
  xcb_connection_t* c_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
};

// Counts the marks as they reach the program's own connection.
class MarkCounter : public QAbstractNativeEventFilter {
 public:
  explicit MarkCounter(xcb_atom_t mark) : mark_(mark) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~MarkCounter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
        reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == mark_)
      ++seen;
    return false;
  }
  int seen = 0;

 private:
  xcb_atom_t mark_;
};

// Qt's warnings while a test runs, and the X errors that reached its connection (told in the
// log of Qt's X11 platform, which tests/platform/x11/main.cpp switches on).
QStringList* warnings = nullptr;
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  const bool warning = type != QtDebugMsg && type != QtInfoMsg;
  if (warnings && (warning || text.contains(QLatin1String("XCB error")))) warnings->append(text);
}

class FullscreenWatchTest : public ::testing::Test {
 protected:
  FullscreenWatchTest() : mark_atom_(wm_.Atom("_TOCOTTE_TEST_MARK")), marks_(mark_atom_) {
    warnings = &warnings_;
    previous_ = qInstallMessageHandler(KeepWarning);
    her_window_.create();
  }
  ~FullscreenWatchTest() override {
    qInstallMessageHandler(previous_);
    warnings = nullptr;
  }

  FullscreenWatch MakeWatch() {
    return {[this](bool in_front) { reports_.push_back(in_front); },
            [this](WId window) { return window == her_window_.winId(); }};
  }

  // Lets the program see everything the played window manager has done so far, and the
  // answers to its own requests: once the server has carried out the window manager's
  // changes, a change on the root that nobody watches is made from the program's own
  // connection, and whatever the server had to tell the program comes before it.
  void Settle() {
    wm_.Sync();
    const int wanted = ++marks_sent_;
    const auto value = static_cast<std::uint32_t>(wanted);
    xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, wm_.root(), mark_atom_, XCB_ATOM_CARDINAL, 32,
                        1, &value);
    xcb_flush(c);
    QElapsedTimer waited;
    waited.start();
    while (marks_.seen < wanted && waited.elapsed() < 5000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(marks_.seen, wanted) << "the display never passed the change on";
  }

  PlayedWindowManager wm_;
  xcb_atom_t mark_atom_;
  MarkCounter marks_;
  int marks_sent_ = 0;
  QWindow her_window_;
  std::vector<bool> reports_;
  QStringList warnings_;
  QtMessageHandler previous_ = nullptr;
};

TEST_F(FullscreenWatchTest, FollowsTheActiveWindowAndItsFullscreenState) {
  const xcb_window_t film = wm_.NewWindow();
  const xcb_window_t editor = wm_.NewWindow();
  const xcb_window_t gone = wm_.NewWindow();
  const auto hers = static_cast<xcb_window_t>(her_window_.winId());
  wm_.Destroy(gone);
  Settle();
  FullscreenWatch watch = MakeWatch();
  EXPECT_FALSE(watch.in_front()) << "no window manager names an active window yet";

  struct Step {
    const char* what;
    std::function<void()> act;
    bool in_front;
  };
  const std::vector<Step> steps = {
      {"the film goes fullscreen before it is active", [&] { wm_.SetState(film, {"_NET_WM_STATE_FULLSCREEN"}); }, false},
      {"the film becomes active", [&] { wm_.SetActive(film); }, true},
      {"the film is also kept above", [&] { wm_.SetState(film, {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_FULLSCREEN"}); }, true},
      {"the film leaves fullscreen", [&] { wm_.SetState(film, {}); }, false},
      {"the film goes fullscreen again", [&] { wm_.SetState(film, {"_NET_WM_STATE_FULLSCREEN"}); }, true},
      {"the user clicks a plain editor", [&] { wm_.SetActive(editor); }, false},
      {"the film, now behind, leaves fullscreen", [&] { wm_.SetState(film, {}); }, false},
      {"the editor goes fullscreen", [&] { wm_.SetState(editor, {"_NET_WM_STATE_FULLSCREEN"}); }, true},
      {"the window manager ends", [&] { wm_.RemoveActive(); }, false},
      {"a new one names the editor", [&] { wm_.SetActive(editor); }, true},
      {"her own window, fullscreen, becomes active", [&] { wm_.SetState(hers, {"_NET_WM_STATE_FULLSCREEN"}); wm_.SetActive(hers); }, false},
      {"back to the editor", [&] { wm_.SetActive(editor); }, true},
      {"a window that has gone is named active", [&] { wm_.SetActive(gone); }, false},
      {"the editor once more", [&] { wm_.SetActive(editor); }, true},
      {"no window is active", [&] { wm_.SetActive(XCB_WINDOW_NONE); }, false},
  };
  std::vector<bool> changes;
  bool last = false;
  for (const Step& step : steps) {
    step.act();
    Settle();
    EXPECT_EQ(watch.in_front(), step.in_front) << step.what;
    if (step.in_front != last) changes.push_back(step.in_front);
    last = step.in_front;
  }
  EXPECT_EQ(reports_, changes) << "each change is told once, and nothing else";
  EXPECT_TRUE(warnings_.isEmpty()) << warnings_.join('\n').toStdString();
}

TEST_F(FullscreenWatchTest, AFullscreenProgramAlreadyInFrontIsKnownAtTheStart) {
  const xcb_window_t game = wm_.NewWindow();
  wm_.SetState(game, {"_NET_WM_STATE_FULLSCREEN"});
  wm_.SetActive(game);
  Settle();
  {
    FullscreenWatch watch = MakeWatch();
    EXPECT_TRUE(watch.in_front());
    EXPECT_TRUE(reports_.empty()) << "the start is no change";
    wm_.Destroy(game);  // gone while followed, and the watch then ends: no error either
    Settle();
  }
  Settle();
  EXPECT_TRUE(warnings_.isEmpty()) << warnings_.join('\n').toStdString();
}

}  // namespace
}  // namespace tocotte::testing
