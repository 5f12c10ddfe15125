// Her window on the offscreen platform, read back from the screen: a change of her frame or of
// the second hand is there as soon as the window syncs, without waiting for a paint event, and
// a window shown again shows what changed while it was hidden.
#include "platform/character_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <string>

#include "core/program.h"
#include "platform/qt_images.h"
#include "tests/platform/on_fakes.h"

namespace tocotte {
namespace {

using testing::OnFakes;

constexpr QPoint kInPicture(35 + 40, 4 + 150);  // below her speech area
// Between the clock's centre and the 12, clear of the other hands at 10 o'clock.
constexpr QRect kUpperClock(17, 73, 5, 10);

class CharacterWindowTest : public OnFakes {
 protected:
  CharacterWindowTest() : window_(program_, images_, [] {}) {}

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ShowAndWait();
  }

  void ShowAndWait() {
    window_.show();
    for (int i = 0; i < 100 && !window_.windowHandle()->isExposed(); ++i) {
      QCoreApplication::processEvents();
    }
    ASSERT_TRUE(window_.windowHandle()->isExposed());
    QCoreApplication::processEvents();
  }

  // A frame of one colour, loaded and made the one she shows.
  void ShowFrame(const QColor& colour) {
    const std::string path =
        dir_.filePath(colour.name().mid(1) + QStringLiteral(".bmp")).toStdString();
    QImage frame(151, 171, QImage::Format_RGB32);
    frame.fill(colour);
    ASSERT_TRUE(frame.save(QString::fromStdString(path)));
    images_.Load(path);
    program_.tocotte.AnimeFrame = path;
    window_.Sync();
  }

  void PointSecondHand(std::int16_t x, std::int16_t y) {
    program_.tocotte.clock_second_hand_x = x;
    program_.tocotte.clock_second_hand_y = y;
    window_.Sync();
  }

  // What the screen shows of the window now, without letting any event run first.
  QImage Screen() const { return window_.screen()->grabWindow(window_.winId()).toImage(); }
  QColor OnScreen(const QPoint& at) const { return Screen().pixelColor(at); }
  bool SecondHandIn(const QRect& area) const {
    const QImage shot = Screen();
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        if (shot.pixelColor(x, y) == QColor(255, 0, 0)) return true;
      }
    }
    return false;
  }

  CharacterWindow window_;
};

TEST_F(CharacterWindowTest, AChangeIsOnTheScreenAsSoonAsTheWindowSyncs) {
  ShowFrame(QColor(200, 30, 40));
  EXPECT_EQ(OnScreen(kInPicture), QColor(200, 30, 40));
  ShowFrame(QColor(20, 60, 220));
  EXPECT_EQ(OnScreen(kInPicture), QColor(20, 60, 220));

  PointSecondHand(0, 15);
  EXPECT_TRUE(SecondHandIn(kUpperClock));
  PointSecondHand(0, -15);
  EXPECT_FALSE(SecondHandIn(kUpperClock)) << "the old second hand stayed";
}

TEST_F(CharacterWindowTest, HerLineIsDrawnOverTheFrameAndGoesWithIt) {
  const QColor frame(200, 200, 200);
  ShowFrame(frame);
  const QRect speech(35 + 8, 4 + 63, 140, 105);
  auto frame_only = [&] {
    const QImage shot = Screen().copy(speech);
    for (int y = 0; y < shot.height(); ++y) {
      for (int x = 0; x < shot.width(); ++x) {
        if (shot.pixelColor(x, y) != frame) return false;
      }
    }
    return true;
  };
  EXPECT_TRUE(frame_only());
  program_.tocotte.Message = program_.tocotte.Messageft = "Good morning";
  window_.Sync();
  EXPECT_FALSE(frame_only());
  program_.tocotte.Message.clear();
  program_.tocotte.Messageft.clear();
  window_.Sync();
  EXPECT_TRUE(frame_only()) << "the line stayed";
}

// Hidden, as in the tray, she goes on; shown again, the window shows where she is now.
TEST_F(CharacterWindowTest, AWindowShownAgainShowsWhatChangedWhileItWasHidden) {
  ShowFrame(QColor(10, 150, 90));
  window_.hide();
  QCoreApplication::processEvents();
  ShowFrame(QColor(90, 10, 150));
  PointSecondHand(0, 15);
  ShowAndWait();
  EXPECT_EQ(OnScreen(kInPicture), QColor(90, 10, 150));
  EXPECT_TRUE(SecondHandIn(kUpperClock));
}

// Unseen, she draws nothing and reads no frame: a frame she was given while hidden, or
// covered by a program that fills the screen, is read only once she can be seen again (here
// its file is changed in between, and what she shows is the file as it is then).
TEST_F(CharacterWindowTest, WhileNobodyCanSeeHerNoFrameIsReadAndNothingIsPainted) {
  struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++paints;
      return false;
    }
  } count;
  window_.installEventFilter(&count);
  for (const bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "hidden" : "covered");
    ShowFrame(QColor(10, 150, 90));
    if (hidden) {
      window_.hide();
    } else {
      window_.SetCovered(true);
    }
    QCoreApplication::processEvents();
    count.paints = 0;
    const QColor given(1, 2, 3), later(hidden ? 200 : 100, 20, 30);
    ShowFrame(given);
    PointSecondHand(0, 15);
    QCoreApplication::processEvents();
    EXPECT_EQ(count.paints, 0);
    QImage changed(151, 171, QImage::Format_RGB32);
    changed.fill(later);
    ASSERT_TRUE(changed.save(QString::fromStdString(program_.tocotte.AnimeFrame)));

    if (hidden) {
      ShowAndWait();
    } else {
      window_.SetCovered(false);
    }
    EXPECT_EQ(OnScreen(kInPicture), later) << "the frame was read while she was unseen";
    EXPECT_TRUE(SecondHandIn(kUpperClock));
    PointSecondHand(0, -15);
    images_.Release(program_.tocotte.AnimeFrame);
  }
}

// Her border frame moves the window by hand where the window system does not take the move
// over; a drag that starts on her picture is hers, and moves nothing.
TEST_F(CharacterWindowTest, DraggingHerBorderMovesTheWindow) {
  window_.move(300, 200);
  QCoreApplication::processEvents();
  const QPoint start = window_.pos();
  const auto drag = [&](QPoint from) {
    const QPoint global = window_.mapToGlobal(from);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), QPointF(global), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(40, 25)),
                     QPointF(global + QPoint(40, 25)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&window_, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(from + QPoint(40, 25)),
                        QPointF(global + QPoint(40, 25)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&window_, &release);
    QCoreApplication::processEvents();
  };
  drag(QPoint(100, 190));  // the border below her picture
  EXPECT_EQ(window_.pos(), start + QPoint(40, 25));
  const QPoint moved = window_.pos();
  drag(kInPicture);
  EXPECT_EQ(window_.pos(), moved);
}

}  // namespace
}  // namespace tocotte

namespace tocotte {
namespace {

// From the keyboard: Shift+F10 and the Menu key open the menu a left click on her opens; a
// screen reader finds her by name and reads her current line.
TEST_F(CharacterWindowTest, TheMenuKeysOpenHerMenuAndAScreenReaderHearsHerLine) {
  program_.caption_calendar.Connect([](int) {});
  program_.tocotte.PemirunoKigen = 100;
  program_.tocotte.Popupnosyurui = 0;
  program_.menus.AddItem("mHanasu", "お話しする");
  program_.menus.DefineMenu("omTop", {"mHanasu"});
  program_.follow_up_menus[0] = "omTop";
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Key k : {Key{Qt::Key_F10, Qt::ShiftModifier}, Key{Qt::Key_Menu, Qt::NoModifier}}) {
    ui_.popups.clear();
    QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers);
    QApplication::sendEvent(&window_, &press);
    ASSERT_EQ(ui_.popups.size(), 1u) << k.key;
    ASSERT_EQ(ui_.popups[0].items.size(), 1u);
    EXPECT_EQ(ui_.popups[0].items[0].name, "mHanasu");
  }
  // F10 alone is not the menu key.
  ui_.popups.clear();
  QKeyEvent plain(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
  QApplication::sendEvent(&window_, &plain);
  EXPECT_TRUE(ui_.popups.empty());

  EXPECT_EQ(window_.accessibleName(), QStringLiteral("ぺみる"));
  program_.tocotte.Message = program_.tocotte.Messageft = "こんにちは、いい天気ですね";
  window_.Sync();
  EXPECT_EQ(window_.accessibleDescription(), QStringLiteral("こんにちは、いい天気ですね"));
}

}  // namespace
}  // namespace tocotte
