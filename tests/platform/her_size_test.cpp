// Her own size, 1.5 and 2 times her pictures' size on a screen of ordinary density: the whole
// window grows, drawn from the pictures made at twice the size; clicks land on the parts they
// land on at her own size; grown near the screen's corner she stays wholly on the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <string>

#include "character/toolbar.h"
#include "core/program.h"
#include "platform/character_window.h"
#include "tests/platform/on_fakes.h"

namespace tocotte {
namespace {

using testing::OnFakes;

const QString kAssets = QStringLiteral(TOCOTTE_TEST_DATA_DIR "/assets");
constexpr QSize kOwnSize(193, 204);
constexpr QRect kPicture(35, 4, 151, 171);
constexpr QRect kFace(35, 4, 151, 60);  // her picture above the speech area

class HerSize : public OnFakes {
 protected:
  HerSize() : window_(program_, images_, [] {}) {}

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    window_.show();
    for (int i = 0; i < 100 && !window_.windowHandle()->isExposed(); ++i) {
      QCoreApplication::processEvents();
    }
    ASSERT_TRUE(window_.windowHandle()->isExposed());
    QCoreApplication::processEvents();
  }

  void SetSize(int percent) {
    program_.preferences.her_size_percent = percent;
    window_.Sync();
    QCoreApplication::processEvents();
  }

  void ShowFrame(const std::string& path) {
    images_.Load(path);
    program_.tocotte.AnimeFrame = path;
    window_.Sync();
  }

  // What the window has put on the screen, read from its backing store without letting any
  // event run first.
  QImage Screen() const {
    QPaintDevice* device = window_.backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
  }

  static QImage Shipped(const char* name) {
    return QImage(kAssets + QLatin1Char('/') + QLatin1String(name))
        .convertToFormat(QImage::Format_RGB32);
  }

  CharacterWindow window_;
};

// A frame whose copy at twice the size is of another colour: what she shows tells which of
// the two was drawn.
TEST_F(HerSize, TheWholeWindowGrowsAndIsDrawnFromThePicturesAtTwiceTheSize) {
  const QString plain = dir_.filePath(QStringLiteral("two.bmp"));
  QImage own(kPicture.size(), QImage::Format_RGB32), twice(kPicture.size() * 2, QImage::Format_RGB32);
  own.fill(QColor(200, 30, 40));
  twice.fill(QColor(20, 60, 220));
  ASSERT_TRUE(own.save(plain));
  ASSERT_TRUE(twice.save(dir_.filePath(QStringLiteral("two@2x.png"))));
  ShowFrame(plain.toStdString());

  struct Case {
    int percent;
    QSize window;
    QColor picture;
  };
  for (const Case c : {Case{150, {290, 306}, QColor(20, 60, 220)},
                       Case{200, {386, 408}, QColor(20, 60, 220)},
                       Case{100, kOwnSize, QColor(200, 30, 40)}}) {
    SCOPED_TRACE(c.percent);
    SetSize(c.percent);
    EXPECT_EQ(window_.size(), c.window);
    const QImage shot = Screen();
    ASSERT_EQ(shot.size(), c.window);
    const qreal size = c.percent / 100.0;
    EXPECT_EQ(shot.pixelColor((QPointF(60, 100) * size).toPoint()), c.picture);
    EXPECT_EQ(shot.pixelColor((QPointF(180, 170) * size).toPoint()), c.picture);
  }

  // At twice her size her picture, borders and toolbar are those drawn at twice the size,
  // pixel for pixel.
  SetSize(200);
  ShowFrame((kAssets + QStringLiteral("/mabataki0.bmp")).toStdString());
  const QImage shot = Screen();
  const QImage sharp = Shipped("mabataki0@2x.png");
  EXPECT_EQ(shot.copy(QRect(kFace.topLeft() * 2, kFace.size() * 2)),
            sharp.copy(QRect(QPoint(0, 0), kFace.size() * 2)));
  const QImage tray = Shipped("bar1_0@2x.png");
  EXPECT_EQ(shot.copy(QRect(QPoint(8, 8), tray.size())), tray);
  const QImage top = Shipped("wakuT@2x.png");
  const QRect top_alone(0, 0, 2 * 180, top.height());  // the right border is drawn over its end
  EXPECT_EQ(shot.copy(top_alone), top.copy(top_alone));
}

// A press at a point of the grown window works the part under it at her own size: the points
// here lie beyond her toolbar at her own size. (Only the press: the release opens the
// button's window, which has no program behind it here.)
TEST_F(HerSize, AClickOnTheGrownWindowHitsThePartItHitsAtHerOwnSize) {
  struct Case {
    int percent;
    QPointF at;
    ToolbarButton button;
  };
  for (const Case c : {Case{200, {38, 52}, ToolbarButton::kBar},
                       Case{200, {40, 250}, ToolbarButton::kBar5},
                       Case{150, {52, 240}, ToolbarButton::kBar6},
                       Case{100, {19, 26}, ToolbarButton::kBar}}) {
    SCOPED_TRACE(::testing::Message() << c.percent << "% at " << c.at.x() << "," << c.at.y());
    SetSize(c.percent);
    program_.toolbar.face.fill(0);
    QMouseEvent press(QEvent::MouseButtonPress, c.at, window_.mapToGlobal(c.at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window_, &press);
    for (const ToolbarButton b : {ToolbarButton::kBar1, ToolbarButton::kBar, ToolbarButton::kBar2,
                                  ToolbarButton::kBar3, ToolbarButton::kBar5, ToolbarButton::kBar6}) {
      EXPECT_EQ(program_.toolbar.Face(b), b == c.button ? 3 : 0) << static_cast<int>(b);
    }
  }
}

// Grown from near the screen's bottom right corner she moves just enough to stay wholly on
// the screen; shrunk again she stays where she is.
TEST_F(HerSize, GrownNearTheScreensCornerSheStaysWhollyOnIt) {
  const QRect area = window_.screen()->availableGeometry();
  window_.move(area.right() + 1 - kOwnSize.width() - 10, area.bottom() + 1 - kOwnSize.height() - 5);
  QCoreApplication::processEvents();
  SetSize(200);
  EXPECT_EQ(window_.frameGeometry(),
            QRect(area.right() + 1 - 386, area.bottom() + 1 - 408, 386, 408));
  const QPoint grown_at = window_.pos();
  SetSize(150);
  EXPECT_EQ(window_.pos(), grown_at);
  EXPECT_TRUE(area.contains(window_.frameGeometry()));
}

}  // namespace
}  // namespace tocotte
