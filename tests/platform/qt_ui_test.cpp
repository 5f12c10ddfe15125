// QtUi on real widgets (offscreen platform): menus built from entries, choices reported back,
// always-on-top without disturbing the window, and the font dialog.
#include "platform/qt_ui.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <tuple>

namespace tocotte {
namespace {

// chosen collects only the names of chosen items, while log interleaves choices with "closed" so
// their order can be checked.
class RecordingEvents : public UiEvents {
 public:
  void OnMenuItemChosen(const std::string& item_name) override {
    chosen.push_back(item_name);
    log.push_back(item_name);
  }
  void OnMenuClosed() override { log.push_back("closed"); }
  void OnTrayIconClicked(TrayClick) override {}
  std::vector<std::string> chosen;
  std::vector<std::string> log;  // choices and closings, in order
};

// Only the name and the caption are set; every other field keeps MenuEntry's default. A caption of
// "-" becomes a separator.
MenuEntry Item(std::string name, std::string caption) {
  MenuEntry entry;
  entry.name = std::move(name);
  entry.caption = std::move(caption);
  return entry;
}

// Objects passed to deleteLater are destroyed only when DeferredDelete events are delivered.
// Sending them now lets a test see that a replaced menu is gone, and keeps menus from piling up
// between tests.
void DeleteRetiredObjects() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class QtUiTest : public ::testing::Test {
 protected:
  // The window is shown and events are processed before registration, so its position is real when
  // tests map points to screen coordinates. Every test refers to it as "main".
  void SetUp() override {
    window_.setGeometry(300, 100, 200, 150);
    window_.show();
    QCoreApplication::processEvents();
    ui_.SetEvents(&events_);
    ui_.RegisterWindow("main", &window_);
  }

  // A popup left open would otherwise be returned by the next test's ShownMenu.
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    DeleteRetiredObjects();
  }

  // Returns null when no popup is active or when the active popup is not a menu.
  static QMenu* ShownMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  // Answers the next modal dialog of the given kind from inside its own event loop.
  template <typename Dialog>
  void AnswerDialog(std::function<void(Dialog*)> answer) {
    // This must be armed before the call that opens the dialog, because a modal dialog runs its
    // own nested event loop. The 10 ms timer fires inside that loop, waits for a modal widget of
    // this exact type, stops itself and answers once. Two timers for different dialog types can be
    // armed together.
    auto* timer = new QTimer(&window_);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
      if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
        timer->stop();
        answer(dialog);
      }
    });
    timer->start(10);
  }

  QWidget window_;
  RecordingEvents events_;
  QtUi ui_;
};

// Hidden and disabled entries still become actions. The menu holds five, in entry order, each
// action named after its entry.
TEST_F(QtUiTest, PopupBuildsTheMenuAndReportsTheChoice) {
  std::vector<MenuEntry> items = {Item("mTenki", "天気"), Item("mSep", "-"),
                                  Item("mOff", "使えない"), Item("mHidden", "隠れた"),
                                  Item("mSub", "その他")};
  items[0].checked = true;
  items[2].enabled = false;
  items[3].visible = false;
  items[4].children = {Item("mDeep", "奥")};
  ui_.PopupMenu("main", items, 10, 20, MenuAlign::kLeft);

  QMenu* menu = ShownMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->pos(), window_.mapToGlobal(QPoint(10, 20)));
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 5);
  QStringList names;
  for (const QAction* action : actions) names << action->objectName();
  EXPECT_EQ(names, (QStringList{"mTenki", "mSep", "mOff", "mHidden", "mSub"}));

  EXPECT_EQ(actions[0]->text(), "天気");
  EXPECT_TRUE(actions[0]->isCheckable() && actions[0]->isChecked());
  EXPECT_TRUE(actions[1]->isSeparator());
  // An entry left unchecked gets no check box.
  EXPECT_FALSE(actions[2]->isCheckable());
  EXPECT_FALSE(actions[2]->isEnabled());
  EXPECT_FALSE(actions[3]->isVisible());
  EXPECT_TRUE(actions[2]->isVisible());
  ASSERT_NE(actions[4]->menu(), nullptr);
  EXPECT_EQ(actions[4]->text(), "その他");
  ASSERT_EQ(actions[4]->menu()->actions().size(), 1);
  QAction* deep = actions[4]->menu()->actions()[0];
  EXPECT_EQ(deep->objectName(), "mDeep");

  // Triggering actions directly reports their names in trigger order, including the one from the
  // submenu.
  deep->trigger();
  actions[0]->trigger();
  EXPECT_EQ(events_.chosen, (std::vector<std::string>{"mDeep", "mTenki"}));
}

TEST_F(QtUiTest, NewPopupReplacesThePreviousMenu) {
  const std::vector<MenuEntry> items = {Item("mA", "A")};
  ui_.PopupMenu("main", items, 0, 0, MenuAlign::kLeft);
  QPointer<QMenu> first = ShownMenu();
  ASSERT_TRUE(first);
  // The second popup retires the first. After the deferred deletes the pointer is null and the
  // window has exactly one menu child.
  ui_.PopupMenu("main", items, 0, 0, MenuAlign::kLeft);
  DeleteRetiredObjects();
  EXPECT_FALSE(first);
  EXPECT_EQ(window_.findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 1);
}

// The closing of a menu is reported after the choice made from it, so the program can hold
// back what must follow the user's choice; a menu replaced while open is not reported.
TEST_F(QtUiTest, TheClosingOfAMenuIsReportedAfterItsChoice) {
  const std::vector<MenuEntry> items = {Item("mA", "A"), Item("mB", "B")};
  ui_.PopupMenu("main", items, 0, 0, MenuAlign::kLeft);
  QMenu* menu = ShownMenu();
  ASSERT_NE(menu, nullptr);
  // Return on the active action chooses it. The expected log has the choice first and the closing
  // after it.
  menu->setActiveAction(menu->actions()[1]);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QCoreApplication::sendEvent(menu, &press);
  QCoreApplication::processEvents();
  EXPECT_EQ(events_.log, (std::vector<std::string>{"mB", "closed"}));

  events_.log.clear();
  ui_.PopupMenu("main", items, 0, 0, MenuAlign::kLeft);
  ui_.PopupMenu("main", items, 0, 0, MenuAlign::kLeft);  // the first is replaced, unanswered
  QCoreApplication::processEvents();
  EXPECT_TRUE(events_.log.empty());
  // Only the menu that is still shown reports a closing, and it reports it once.
  ShownMenu()->close();  // dismissed without a choice
  QCoreApplication::processEvents();
  EXPECT_EQ(events_.log, (std::vector<std::string>{"closed"}));
}

TEST_F(QtUiTest, RightAlignedMenuEndsAtThePoint) {
  ui_.PopupMenu("main", {Item("mLong", "とても長い項目の名前")}, 150, 20, MenuAlign::kRight);
  QMenu* menu = ShownMenu();
  ASSERT_NE(menu, nullptr);
  const QPoint point = window_.mapToGlobal(QPoint(150, 20));
  // QRect::right() is left + width - 1, so adding 1 shows that the menu's last column sits just
  // left of the point.
  EXPECT_EQ(menu->geometry().right() + 1, point.x());
  EXPECT_EQ(menu->geometry().top(), point.y());
}

TEST_F(QtUiTest, SetTopMostKeepsTheWindowWhereAndAsItWas) {
  const PixelRect before = ui_.WindowRect("main");
  EXPECT_EQ(before.width, window_.frameGeometry().width());
  for (bool on_top : {true, false}) {
    SCOPED_TRACE(on_top);
    // A known window gives a nonzero result; an unknown one gives 0.
    EXPECT_NE(ui_.SetTopMost("main", on_top), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui_.IsWindowVisible("main"));
    const PixelRect after = ui_.WindowRect("main");
    EXPECT_EQ(std::tie(after.left, after.top, after.width, after.height),
              std::tie(before.left, before.top, before.width, before.height));
    // Both the native window and the widget must carry the hint, and hiding and showing again must
    // keep it.
    EXPECT_EQ(window_.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on_top);
    EXPECT_EQ(window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint), on_top);
    // Showing the window again must not bring back the old setting.
    ui_.SetWindowVisible("main", false);
    ui_.SetWindowVisible("main", true);
    EXPECT_EQ(window_.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), on_top);
  }
}

// A window nobody opens costs nothing: it is made when first shown or placed, and once only.
TEST_F(QtUiTest, AWindowIsMadeWhenTheProgramFirstShowsOrPlacesIt) {
  // The maker must not run for queries or for hiding. Those return defaults: not visible, width 0,
  // kNormal. The first show or placement calls it once, and later calls reuse the same widget. The
  // unique_ptr owns that widget.
  for (const bool by_showing : {true, false}) {
    SCOPED_TRACE(by_showing ? "shown" : "placed");
    int made = 0;
    auto window = std::make_unique<QWidget>();
    ui_.RegisterWindowMaker("later", [&] {
      ++made;
      return window.get();
    });
    ui_.SetWindowVisible("later", false);
    EXPECT_FALSE(ui_.IsWindowVisible("later"));
    EXPECT_EQ(ui_.WindowRect("later").width, 0);
    EXPECT_EQ(ui_.ShowState("later"), WindowShowState::kNormal);
    EXPECT_EQ(made, 0);

    if (by_showing) {
      ui_.SetWindowVisible("later", true);
      EXPECT_TRUE(window->isVisible());
    } else {
      ui_.PlaceWindow("later", {40, 50, 200, 100}, WindowShowState::kNormal);
      EXPECT_EQ(window->pos(), QPoint(40, 50));
    }
    ui_.SetWindowVisible("later", true);
    ui_.PlaceWindow("later", {60, 50, 200, 100}, WindowShowState::kNormal);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(ui_.IsWindowVisible("later"));
  }
}

// An unknown window name makes no menu, reads as hidden with width 0, and SetTopMost returns 0.
// The screen area falls back to the primary screen's available geometry.
TEST_F(QtUiTest, UnknownWindowsAreIgnored) {
  ui_.PopupMenu("nowhere", {Item("mA", "A")}, 0, 0, MenuAlign::kLeft);
  EXPECT_EQ(ShownMenu(), nullptr);
  EXPECT_FALSE(ui_.IsWindowVisible("nowhere"));
  EXPECT_EQ(ui_.WindowRect("nowhere").width, 0);
  EXPECT_EQ(ui_.SetTopMost("nowhere", true), 0);
  const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(ui_.ScreenArea("nowhere").width, primary.width());
  EXPECT_EQ(ui_.ScreenArea("nowhere").height, primary.height());
}

TEST_F(QtUiTest, ChooseFontStartsFromTheCurrentChoiceAndAsksForAColour) {
  // A family that has a bold face, or the dialog would hand back the regular one.
  QString family;
  // The first installed family with a "Bold" style is used, and the test fails if no family has
  // one.
  for (const QString& candidate : QFontDatabase::families()) {
    if (QFontDatabase::styles(candidate).contains("Bold")) {
      family = candidate;
      break;
    }
  }
  ASSERT_FALSE(family.isEmpty()) << "no font with a bold face is installed";
  AnswerDialog<QFontDialog>([](QFontDialog* dialog) { dialog->accept(); });
  AnswerDialog<QColorDialog>([](QColorDialog* dialog) {
    dialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
    dialog->accept();
  });
  // The font dialog is accepted unchanged, so name, size, bold and underline come back as given.
  // Italic was never set, and the colour comes from the colour dialog.
  const FontChoice current{.name = family.toStdString(),
                           .size_points = 14,
                           .bold = true,
                           .underline = true,
                           .color_rgb = 0xff0000};
  const std::optional<FontChoice> chosen = ui_.ChooseFont(current);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, current.name);
  EXPECT_EQ(chosen->size_points, 14);
  EXPECT_TRUE(chosen->bold);
  EXPECT_TRUE(chosen->underline);
  EXPECT_FALSE(chosen->italic);
  // The colour is packed as 0xRRGGBB, so 0x12, 0x34 and 0x56 give 0x123456.
  EXPECT_EQ(chosen->color_rgb, 0x123456u);
}

TEST_F(QtUiTest, ChooseFontCancelled) {
  // Only the font dialog is answered, so a cancelled font dialog has to end ChooseFont with
  // nullopt without asking for a colour.
  AnswerDialog<QFontDialog>([](QFontDialog* dialog) { dialog->reject(); });
  EXPECT_EQ(ui_.ChooseFont({.name = "Sans", .color_rgb = 0xff0000}), std::nullopt);
}

}  // namespace
}  // namespace tocotte
