// FormWindow on real widgets (offscreen platform): what the user does arrives as form events
// naming the control, what the program puts in the form shows after Sync, and nothing the
// program sets comes back as an event.
#include "platform/form_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "core/line_breaking.h"

namespace tocotte {
namespace {

ControlDescription Described(ControlKind kind, std::string name, TwipsRect rect,
                             std::string caption = {}, int index = -1, std::string container = {}) {
  ControlDescription control;
  control.kind = kind;
  control.name = std::move(name);
  control.index = index;
  control.caption = std::move(caption);
  control.rect = rect;
  control.container = std::move(container);
  return control;
}

FormDescription Panel() {
  FormDescription form;
  form.name = "Panel";
  form.caption = "Panel";
  form.width_twips = 4800;
  form.height_twips = 3600;
  form.controls = {
      Described(ControlKind::kButton, "Plus", {150, 150, 900, 375}, "+"),
      Described(ControlKind::kTextBox, "Input", {150, 600, 2400, 300}),
      Described(ControlKind::kListBox, "Log", {150, 1050, 2400, 1200}),
      Described(ControlKind::kCheckBox, "Sound", {2700, 150, 1800, 300}, "Sound"),
      // Described before the frame that holds them, which must not matter.
      Described(ControlKind::kOptionButton, "Pick", {150, 300, 1500, 300}, "One", 0, "Mode"),
      Described(ControlKind::kOptionButton, "Pick", {150, 750, 1500, 300}, "Two", 1, "Mode"),
      Described(ControlKind::kFrame, "Mode", {2700, 600, 1800, 1800}, "Mode"),
      Described(ControlKind::kLabel, "Status", {150, 1200, 1500, 300}, "Ready", -1, "Mode"),
      Described(ControlKind::kComboBox, "Size", {150, 2400, 1500, 315}),
      Described(ControlKind::kTextBox, "Shown", {150, 2800, 2400, 300}, "only shown"),
  };
  form.controls[9].read_only = true;
  form.controls[2].rows = {"a", "b", "c"};
  form.controls[8].rows = {"small", "large"};
  return form;
}

std::vector<FormEventKind> KindsOf(const std::vector<FormEvent>& events) {
  std::vector<FormEventKind> kinds;
  for (const FormEvent& event : events) kinds.push_back(event.kind);
  return kinds;
}

void SendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, QPoint at) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonPress, button, at);
  SendMouse(widget, QEvent::MouseButtonRelease, button, at);
}

// Where a check box or option button takes a click: its indicator, not its middle.
QPoint Indicator(QWidget* widget) { return QPoint(6, widget->height() / 2); }

void Type(QWidget* widget, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

std::vector<std::string> Shown(QListWidget* list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
  return rows;
}

// Plays the program's part: the user's change goes into the form, the program may answer
// (the `program` hook), and the window catches up from inside the sink.
class FormWindowTest : public ::testing::Test {
 protected:
  FormWindowTest()
      : form_(Panel()), window_(form_, [this](const FormEvent& event) {
          events_.push_back(event);
          TakeUserChange(form_, event);
          if (program_) program_(event);
          window_.Sync();
        }) {}

  void SetUp() override {
    window_.show();
    QCoreApplication::processEvents();
    events_.clear();
  }

  template <typename W>
  W* Widget(const std::string& key) {
    W* widget = window_.findChild<W*>(QString::fromStdString(key));
    EXPECT_NE(widget, nullptr) << key;
    return widget;
  }

  Form form_;
  std::vector<FormEvent> events_;
  std::function<void(const FormEvent&)> program_;
  FormWindow window_;
};

TEST_F(FormWindowTest, ClickArrivesAsDownUpClickWithThePointInTheForm) {
  struct Case {
    std::string key;
    std::string name;
    int index;
    QPoint form_origin;  // the control's corner inside the form, from its twips
  };
  const Case cases[] = {
      {"Plus", "Plus", -1, {10, 10}},
      {"Pick(1)", "Pick", 1, {180 + 10, 40 + 50}},  // inside the frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    events_.clear();
    QWidget* widget = Widget<QAbstractButton>(c.key);
    const QPoint at = c.key == "Plus" ? QPoint(7, 5) : Indicator(widget);
    Click(widget, at);
    ASSERT_EQ(KindsOf(events_), (std::vector{FormEventKind::kMouseDown, FormEventKind::kMouseUp,
                                             FormEventKind::kClick}));
    for (const FormEvent& event : events_) {
      EXPECT_EQ(event.form, "Panel");
      EXPECT_EQ(event.control, c.name);
      EXPECT_EQ(event.index, c.index);
    }
    EXPECT_EQ(events_[0].button, MouseButton::kLeft);
    EXPECT_EQ(QPoint(events_[0].x_px, events_[0].y_px), c.form_origin + at);
  }

  // A label takes clicks as well, and does not pass them on to the frame holding it.
  events_.clear();
  Click(Widget<QLabel>("Status"), QPoint(3, 3));
  EXPECT_EQ(KindsOf(events_), (std::vector{FormEventKind::kMouseDown, FormEventKind::kMouseUp,
                                           FormEventKind::kClick}));
  for (const FormEvent& event : events_) EXPECT_EQ(event.control, "Status");

  // A disabled control hears nothing.
  form_.Control("Plus").enabled = false;
  window_.Sync();
  events_.clear();
  Click(Widget<QPushButton>("Plus"), QPoint(7, 5));
  EXPECT_TRUE(events_.empty());
}

TEST_F(FormWindowTest, HeldButtonReportsUpOnlyWhenReleased) {
  auto* plus = Widget<QPushButton>("Plus");
  SendMouse(plus, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(5, 5));
  EXPECT_EQ(KindsOf(events_), std::vector{FormEventKind::kMouseDown});

  QElapsedTimer held;
  held.start();
  while (held.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  EXPECT_EQ(KindsOf(events_), std::vector{FormEventKind::kMouseDown});

  SendMouse(plus, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(5, 5));
  EXPECT_EQ(KindsOf(events_), (std::vector{FormEventKind::kMouseDown, FormEventKind::kMouseUp,
                                           FormEventKind::kClick}));
}

TEST_F(FormWindowTest, DoubleClickArrivesAfterItsPressWithThePoint) {
  auto* status = Widget<QLabel>("Status");
  Click(status, QPoint(3, 3));
  SendMouse(status, QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(4, 5));
  SendMouse(status, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(4, 5));
  EXPECT_EQ(KindsOf(events_),
            (std::vector{FormEventKind::kMouseDown, FormEventKind::kMouseUp, FormEventKind::kClick,
                         FormEventKind::kMouseDown, FormEventKind::kDoubleClick,
                         FormEventKind::kMouseUp, FormEventKind::kClick}));
  EXPECT_EQ(events_[4].control, "Status");
  EXPECT_EQ(events_[4].x_px, events_[3].x_px);
}

// A row's tab lines its second part up at the list's tab stop, whatever the first part holds.
TEST_F(FormWindowTest, ListTabStopLinesUpTheRowsSecondParts) {
  form_.Control("Log").SetRows({"01. 7時30分\t予定：a", "11. __時__分\t終了：b", "plain"});
  form_.Control("Log").tab_stop_px = 120;
  window_.Sync();
  auto* list = Widget<QListWidget>("Log");
  const QStyleOptionViewItem option;
  QAbstractItemDelegate* delegate = list->itemDelegate();
  const QModelIndex first = list->model()->index(0, 0);
  const QFontMetrics metrics(list->font());
  EXPECT_GE(delegate->sizeHint(option, first).width(),
            120 + metrics.horizontalAdvance("予定：a"));
  QImage shot(list->viewport()->size(), QImage::Format_ARGB32);
  list->viewport()->render(&shot);  // paints through the delegate without failing
  form_.Control("Log").tab_stop_px = 0;
  window_.Sync();
  EXPECT_NE(list->itemDelegate(), delegate);
}

// A combo box takes typed text as a text box does; its text from the program shows as typed.
TEST_F(FormWindowTest, ComboBoxTakesTypedTextAndShowsTheProgramsText) {
  auto* size = Widget<QComboBox>("Size");
  ASSERT_TRUE(size->isEditable());
  Type(size->lineEdit(), Qt::Key_M, "m");
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back().kind, FormEventKind::kTextChanged);
  EXPECT_EQ(events_.back().text, "m");
  EXPECT_EQ(form_.Control("Size").text, "m");
  events_.clear();
  form_.Control("Size").text = "https://example.com/";
  window_.Sync();
  EXPECT_EQ(size->currentText(), "https://example.com/");
  EXPECT_TRUE(events_.empty());
}

TEST_F(FormWindowTest, TypingIsReportedAndTheProgramsTextShowsWithoutEcho) {
  auto* input = Widget<QLineEdit>("Input");
  // The program empties the box once the line is entered.
  program_ = [this](const FormEvent& event) {
    if (event.kind == FormEventKind::kEnter) form_.Control("Input").text.clear();
  };

  Type(input, Qt::Key_H, "h");
  Type(input, Qt::Key_I, "i");
  ASSERT_EQ(KindsOf(events_), (std::vector{FormEventKind::kKeyPress, FormEventKind::kTextChanged,
                                           FormEventKind::kKeyPress, FormEventKind::kTextChanged}));
  EXPECT_EQ(events_[0].key, 'h');
  EXPECT_EQ(events_[3].text, "hi");
  EXPECT_EQ(form_.Control("Input").text, "hi");

  // Typing in the middle: the catch-up after the event must leave the cursor where it is.
  input->setCursorPosition(1);
  Type(input, Qt::Key_X, "x");
  EXPECT_EQ(input->text(), "hxi");
  EXPECT_EQ(input->cursorPosition(), 2);

  events_.clear();
  Type(input, Qt::Key_Return, "\r");
  ASSERT_EQ(KindsOf(events_), (std::vector{FormEventKind::kKeyPress, FormEventKind::kEnter}));
  EXPECT_EQ(events_[0].key, 13);
  EXPECT_EQ(events_[1].text, "hxi");
  EXPECT_EQ(input->text(), "");

  events_.clear();
  form_.Control("Input").text = "set by the program";
  window_.Sync();
  EXPECT_EQ(input->text(), "set by the program");
  EXPECT_TRUE(events_.empty());
}

TEST_F(FormWindowTest, ListShowsTheRowsHoweverTheyChanged) {
  auto* list = Widget<QListWidget>("Log");
  ControlState& log = form_.Control("Log");
  EXPECT_EQ(Shown(list), log.rows());

  struct Case {
    const char* what;
    std::function<void()> change;
    bool keeps_rows;  // rows still shown are the same items, not rebuilt
  };
  const Case cases[] = {
      {"append", [&] { log.AddRow("d"); }, true},
      {"trim and append",
       [&] {
         log.RemoveRow(0);
         log.AddRow("e");
         log.AddRow("f");
       },
       true},
      {"repeated rows",
       [&] {
         log.SetRows({"x", "x", "y", "x"});
       },
       false},
      {"trim repeated",
       [&] {
         log.RemoveRow(0);
         log.AddRow("x");
       },
       true},
      {"change in place", [&] { log.SetRow(1, "changed"); }, false},
      {"remove in the middle", [&] { log.RemoveRow(1); }, false},
      {"clear", [&] { log.ClearRows(); }, false},
      {"fill again",
       [&] {
         log.SetRows({"p", "q"});
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QListWidgetItem* last = list->count() > 0 ? list->item(list->count() - 1) : nullptr;
    c.change();
    window_.Sync();
    EXPECT_EQ(Shown(list), log.rows());
    if (c.keeps_rows) {
      bool kept = false;
      for (int i = 0; i < list->count(); ++i) kept = kept || list->item(i) == last;
      EXPECT_TRUE(kept);
    }
  }
  EXPECT_TRUE(events_.empty());
}

TEST_F(FormWindowTest, ListSelectionComesFromTheUserAndGoesBackWithoutEcho) {
  auto* list = Widget<QListWidget>("Log");
  ControlState& log = form_.Control("Log");

  Click(list->viewport(), list->visualItemRect(list->item(1)).center());
  EXPECT_EQ(KindsOf(events_), (std::vector{FormEventKind::kMouseDown, FormEventKind::kListSelect,
                                           FormEventKind::kMouseUp}));
  EXPECT_EQ(events_[1].row, 1);
  EXPECT_EQ(log.list_index, 1);

  // A right click is reported but does not select.
  events_.clear();
  Click(list->viewport(), list->visualItemRect(list->item(2)).center(), Qt::RightButton);
  EXPECT_EQ(KindsOf(events_), (std::vector{FormEventKind::kMouseDown, FormEventKind::kMouseUp}));
  EXPECT_EQ(events_[0].button, MouseButton::kRight);
  EXPECT_EQ(list->currentRow(), 1);

  events_.clear();
  log.list_index = 2;
  window_.Sync();
  EXPECT_EQ(list->currentRow(), 2);
  log.list_index = -1;
  window_.Sync();
  EXPECT_TRUE(list->selectedItems().isEmpty());
  EXPECT_TRUE(events_.empty());

  for (int i = 0; i < 200; ++i) log.AddRow("row " + std::to_string(i));
  log.ScrollToEnd();
  window_.Sync();
  QScrollBar* bar = list->verticalScrollBar();
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());

  // The log moving on under a selected row leaves the user reading where they were.
  log.list_index = 1;
  window_.Sync();
  bar->setValue(100);
  log.RemoveRow(0);
  log.AddRow("newest");
  window_.Sync();
  EXPECT_GE(bar->value(), 99);
  EXPECT_EQ(log.list_index, 0);  // the same row, one place up
  EXPECT_EQ(list->currentRow(), 0);

  // A combo box chooses the same way, and takes the text of the row chosen.
  auto* size = Widget<QComboBox>("Size");
  events_.clear();
  Type(size, Qt::Key_Down, "");
  ASSERT_EQ(KindsOf(events_), std::vector{FormEventKind::kListSelect});
  EXPECT_EQ(events_[0].row, 0);
  EXPECT_EQ(form_.Control("Size").text, "small");
  events_.clear();
  form_.Control("Size").list_index = -1;
  form_.Control("Size").text = "large";
  window_.Sync();
  EXPECT_EQ(size->currentIndex(), 1);
  EXPECT_TRUE(events_.empty());
}

TEST_F(FormWindowTest, CheckAndOptionClicksCarryTheValueAndTheFormHasTheLastWord) {
  auto* sound = Widget<QCheckBox>("Sound");
  auto* one = Widget<QRadioButton>("Pick(0)");
  auto* two = Widget<QRadioButton>("Pick(1)");

  Click(sound, Indicator(sound));
  EXPECT_EQ(events_.back().kind, FormEventKind::kClick);
  EXPECT_EQ(events_.back().value, 1);
  Click(sound, Indicator(sound));
  EXPECT_EQ(events_.back().value, 0);

  Click(one, Indicator(one));
  Click(two, Indicator(two));
  EXPECT_EQ(events_.back().value, 1);
  EXPECT_EQ(events_.back().index, 1);
  EXPECT_FALSE(one->isChecked());
  EXPECT_TRUE(two->isChecked());
  // Clicking the chosen one again leaves it chosen.
  Click(two, Indicator(two));
  EXPECT_TRUE(two->isChecked());

  // A program that refuses the tick puts the box back.
  program_ = [this](const FormEvent& event) {
    if (event.control == "Sound") form_.Control("Sound").value = 0;
  };
  Click(sound, Indicator(sound));
  EXPECT_FALSE(sound->isChecked());

  // The program may clear every option, which Qt's own exclusive groups would not allow.
  events_.clear();
  form_.Control("Pick", 1).value = 0;
  window_.Sync();
  EXPECT_FALSE(one->isChecked());
  EXPECT_FALSE(two->isChecked());
  form_.Control("Sound").value = 2;
  window_.Sync();
  EXPECT_EQ(sound->checkState(), Qt::PartiallyChecked);
  EXPECT_TRUE(events_.empty());
}

TEST_F(FormWindowTest, ModelChangesShowAfterSync) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<bool()> shown;
  };
  const Case cases[] = {
      {"hidden", [&] { form_.Control("Plus").visible = false; },
       [&] { return Widget<QWidget>("Plus")->isHidden(); }},
      {"shown again", [&] { form_.Control("Plus").visible = true; },
       [&] { return Widget<QWidget>("Plus")->isVisible(); }},
      {"disabled", [&] { form_.Control("Input").enabled = false; },
       [&] { return !Widget<QWidget>("Input")->isEnabled(); }},
      {"button caption", [&] { form_.Control("Plus").text = "More"; },
       [&] { return Widget<QPushButton>("Plus")->text() == "More"; }},
      {"label caption", [&] { form_.Control("Status").text = "Busy"; },
       [&] { return Widget<QLabel>("Status")->text() == "Busy"; }},
      {"frame caption", [&] { form_.Control("Mode").text = "Manner"; },
       [&] { return Widget<QGroupBox>("Mode")->title() == "Manner"; }},
      {"form caption", [&] { form_.caption = "Renamed"; },
       [&] { return window_.windowTitle() == "Renamed"; }},
      {"moved and sized",
       [&] {
         form_.Control("Plus").rect = {300, 450, 1500, 600};
       },
       [&] { return Widget<QWidget>("Plus")->geometry() == QRect(20, 30, 100, 40); }},
      {"moved inside its frame",
       [&] {
         form_.Control("Pick", 0).rect = {150, 150, 1500, 300};
       },
       [&] { return Widget<QWidget>("Pick(0)")->pos() == QPoint(10, 10); }},
      {"tool tip", [&] { form_.Control("Plus").tool_tip = "Louder"; },
       [&] { return Widget<QWidget>("Plus")->toolTip() == "Louder"; }},
      {"colours",
       [&] {
         form_.Control("Log").back_color = 0x0000ff;
         form_.Control("Log").fore_color = 0xffffff;
       },
       [&] {
         const QPalette palette = Widget<QWidget>("Log")->palette();
         return palette.color(QPalette::Base) == QColor(0, 0, 255) &&
                palette.color(QPalette::Text) == QColor(255, 255, 255);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    window_.Sync();
    EXPECT_TRUE(c.shown());
  }
  EXPECT_TRUE(events_.empty());
}

// A launcher button shows its entry's icon and names the entry while the pointer rests on it.
TEST_F(FormWindowTest, ButtonsShowPicturesAndTellWhereThePointerRests) {
  QTemporaryDir dir;
  const QString path = dir.filePath("icon.png");
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(path));
  auto* plus = Widget<QPushButton>("Plus");

  form_.Control("Plus").picture = path.toStdString();
  window_.Sync();
  ASSERT_FALSE(plus->icon().isNull());
  EXPECT_LE(plus->iconSize().height(), plus->height() - 4);  // scaled into the small button
  const qint64 red = plus->icon().cacheKey();

  // The same file name with a new picture in it shows the new picture once told.
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(path));
  ++form_.Control("Plus").picture_version;
  window_.Sync();
  EXPECT_NE(plus->icon().cacheKey(), red);

  form_.Control("Plus").picture.clear();
  window_.Sync();
  EXPECT_TRUE(plus->icon().isNull());

  SendMouse(plus, QEvent::MouseMove, Qt::NoButton, QPoint(5, 6));
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back().kind, FormEventKind::kMouseMove);
  EXPECT_EQ(events_.back().control, "Plus");
  EXPECT_EQ(events_.back().x_px, plus->x() + 5);

  // A text box that only shows takes no typing.
  EXPECT_TRUE(Widget<QLineEdit>("Shown")->isReadOnly());
  EXPECT_FALSE(Widget<QLineEdit>("Input")->isReadOnly());
}

TEST_F(FormWindowTest, FormLevelEventsAndFocus) {
  // A form gives the focus to its first text box, though a button comes before it.
  EXPECT_EQ(window_.focusWidget(), Widget<QWidget>("Input"));
  form_.SetFocus("Log");
  window_.Sync();
  EXPECT_EQ(window_.focusWidget(), Widget<QWidget>("Log"));

  window_.resize(400, 300);
  QCoreApplication::processEvents();
  ASSERT_FALSE(events_.empty());
  EXPECT_EQ(events_.back().kind, FormEventKind::kResize);
  EXPECT_EQ(events_.back().control, "");
  EXPECT_EQ(events_.back().width_px, 400);
  EXPECT_EQ(events_.back().height_px, 300);

  struct Case {
    const char* what;
    bool program_hides;
  };
  for (const Case c : {Case{"kept", false}, Case{"hidden", true}}) {
    SCOPED_TRACE(c.what);
    window_.show();
    events_.clear();
    program_ = [&](const FormEvent& event) {
      if (event.kind == FormEventKind::kCloseRequest && c.program_hides) window_.hide();
    };
    window_.close();
    EXPECT_EQ(KindsOf(events_), std::vector{FormEventKind::kCloseRequest});
    EXPECT_EQ(events_[0].form, "Panel");
    EXPECT_EQ(window_.isVisible(), !c.program_hides);
  }
}

}  // namespace
}  // namespace tocotte

namespace tocotte {
namespace {

// Tab goes through the controls as they are read: by rows from the top, left to right in a
// row, whatever order the form lists them in; and each has a name a screen reader can say.
TEST(FormKeyboard, TabFollowsReadingOrderAndEveryControlHasAnAccessibleName) {
  FormDescription description;
  description.name = "Order";
  description.width_twips = 4800;
  description.height_twips = 2400;
  description.controls = {
      Described(ControlKind::kButton, "Ok", {3300, 1800, 1200, 375}, "OK"),
      Described(ControlKind::kTextBox, "Name", {150, 600, 3000, 300}),
      Described(ControlKind::kCheckBox, "Keep", {150, 1800, 2400, 300}, "保存する"),
      Described(ControlKind::kButton, "Find", {3300, 570, 1200, 375}, "参照"),
      Described(ControlKind::kComboBox, "Kind", {150, 150, 3000, 315}),
  };
  description.controls[1].tool_tip = "お名前";
  Form form(description);
  FormWindow window(form, [](const FormEvent&) {});
  window.show();
  QCoreApplication::processEvents();

  std::vector<std::string> order;
  QWidget* first = window.findChild<QWidget*>("Kind");
  QWidget* at = first;
  do {
    if (!at->objectName().isEmpty() && at->parentWidget() == &window) {
      order.push_back(at->objectName().toStdString());
    }
    at = at->nextInFocusChain();
  } while (at && at != first && order.size() < 10);
  EXPECT_EQ(order, (std::vector<std::string>{"Kind", "Name", "Find", "Keep", "Ok"}));

  auto name = [&](const char* key) {
    return window.findChild<QWidget*>(key)->accessibleName().toStdString();
  };
  EXPECT_EQ(name("Ok"), "OK");
  EXPECT_EQ(name("Keep"), "保存する");
  EXPECT_EQ(name("Name"), "お名前");  // a text box is named by its tool tip, not its text
  EXPECT_EQ(name("Kind"), "Kind");
}

// A log list of the chat monitor's width, with rows too long for it: each row is drawn in
// lines that fit the list, again when the window is resized, and nothing scrolls sideways.
TEST(WrappingList, RowsBreakAtTheListsWidthAndAgainWhenResized) {
  FormDescription description;
  description.name = "Monitor";
  description.width_twips = 488 * kTwipsPerPixel;
  description.height_twips = 240 * kTwipsPerPixel;
  ControlDescription list_control =
      Described(ControlKind::kListBox, "Henzi", {0, 0, 488 * kTwipsPerPixel, 240 * kTwipsPerPixel});
  list_control.wrap_rows = true;
  list_control.font = {.name = "IPAPGothic", .size_points = 9};  // the font she ships with
  description.controls = {list_control};
  Form form(description);
  // Her line of 40 characters, the longest the log keeps on one row.
  const std::string long_row =
      "21:05:33  ＜ぺみる＞今日はずっと雨が降っていて、窓が曇ってしまって外が全然見えないんですよね（＾＾；";
  form.Control("Henzi").SetRows({"21:05:30  ＜ぺみる＞こんにちは", long_row});
  // The list takes the window's inside, as the chat window lays itself out.
  FormWindow* shown = nullptr;
  FormWindow window(form, [&](const FormEvent& event) {
    if (event.kind != FormEventKind::kResize) return;
    form.Control("Henzi").rect = {0, 0, event.width_px * kTwipsPerPixel,
                                  event.height_px * kTwipsPerPixel};
    if (shown) shown->Sync();
  });
  shown = &window;
  window.show();
  QCoreApplication::processEvents();
  auto* list = window.findChild<QListWidget*>("Henzi");
  ASSERT_NE(list, nullptr);
  const QFontMetrics metrics(list->font());

  auto check_fits = [&](int row) {
    const QStringList lines = WrappedRowLines(*list, row);
    const int width = WrappedRowWidth(*list);
    const QString whole = list->item(row)->text();
    EXPECT_GE(list->visualItemRect(list->item(row)).height(),
              static_cast<int>(lines.size()) * metrics.lineSpacing());
    QString joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      EXPECT_LE(metrics.horizontalAdvance(lines[i]), width) << lines[i].toStdString();
      if (i > 0) EXPECT_FALSE(MayNotStartLine(lines[i].front().unicode())) << lines[i].toStdString();
      joined += lines[i];
    }
    EXPECT_EQ(joined.remove(u' '), QString(whole).remove(u' '));
    return lines.size();
  };

  EXPECT_EQ(check_fits(0), 1);
  const qsizetype wide_lines = check_fits(1);
  EXPECT_GE(wide_lines, 2);
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);

  window.resize(260, 240);
  QCoreApplication::processEvents();
  EXPECT_GT(check_fits(1), wide_lines);
  EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);

  window.resize(900, 240);
  QCoreApplication::processEvents();
  EXPECT_EQ(check_fits(1), 1);
}

}  // namespace
}  // namespace tocotte
