// Her window on a screen of high pixel density, and the pictures made for it.
//
// The program runs on two offscreen screens side by side (main.cpp): "plain" at a device
// pixel ratio of 1 and "dense" at 2. Each test puts her window on the screen it needs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QWindow>
#include <string>

#include "character/frame_sets.h"
#include "core/program.h"
#include "core/shipped_assets.h"
#include "platform/character_window.h"
#include "platform/qt_images.h"
#include "platform/read_image.h"
#include "tests/platform/on_fakes.h"

namespace tocotte {
namespace {

using testing::OnFakes;

const QString kAssets = QStringLiteral(TOCOTTE_TEST_DATA_DIR "/assets");
constexpr QRect kPicture(35, 4, 151, 171);
constexpr QRect kSpeech(35 + 8, 4 + 63, 140, 105);
constexpr QRect kClock(4, 71, 32, 31);
constexpr QRect kFace(35, 4, 151, 60);  // her picture above the speech area

QString Asset(const QString& name) { return kAssets + QLatin1Char('/') + name; }

QRect Doubled(const QRect& area) {
  return QRect(area.topLeft() * 2, area.size() * 2);
}

// 2 × 2 blocks of screen pixels, on the even grid a picture doubled from one pixel per block
// lies on, whose four pixels are not all alike. Such a picture has none.
int MixedBlocks(const QImage& shot, const QRect& area) {
  int mixed = 0;
  for (int y = area.top(); y + 1 <= area.bottom(); y += 2) {
    for (int x = area.left(); x + 1 <= area.right(); x += 2) {
      const QRgb p = shot.pixel(x, y);
      if (shot.pixel(x + 1, y) != p || shot.pixel(x, y + 1) != p || shot.pixel(x + 1, y + 1) != p) {
        ++mixed;
      }
    }
  }
  return mixed;
}

class DensityTest : public OnFakes {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (QScreen* screen : QGuiApplication::screens()) {
      if (screen->name() == QStringLiteral("plain")) plain_ = screen;
      if (screen->name() == QStringLiteral("dense")) dense_ = screen;
    }
    ASSERT_NE(plain_, nullptr);
    ASSERT_NE(dense_, nullptr);
    window_ = std::make_unique<CharacterWindow>(program_, images_, [] {});
    window_->show();
    for (int i = 0; i < 100 && !window_->windowHandle()->isExposed(); ++i) {
      QCoreApplication::processEvents();
    }
    ASSERT_TRUE(window_->windowHandle()->isExposed());
    QCoreApplication::processEvents();
  }

  void MoveTo(QScreen* screen) {
    window_->move(screen->geometry().topLeft() + QPoint(10, 10));
    for (int i = 0; i < 100 && window_->screen() != screen; ++i) {
      QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(window_->screen(), screen);
  }

  void ShowFrame(const std::string& path) {
    images_.Load(path);
    program_.tocotte.AnimeFrame = path;
    window_->Sync();
  }
  void ShowShippedFrame(const QString& name) { ShowFrame(Asset(name).toStdString()); }
  void ShowPlainFrame(const QColor& colour) {
    const QString path = dir_.filePath(colour.name().mid(1) + QStringLiteral(".bmp"));
    QImage frame(151, 171, QImage::Format_RGB32);
    frame.fill(colour);
    ASSERT_TRUE(frame.save(path));
    ShowFrame(path.toStdString());
  }

  // What the window has put on the screen, in the screen's pixels, without letting any event
  // run first. Read from the window's backing store: the offscreen screen's grab of a window
  // gives its picture at the size of the window's own pixels.
  QImage Screen() const {
    QPaintDevice* device = window_->backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
  }

  std::unique_ptr<CharacterWindow> window_;
  QScreen* plain_ = nullptr;
  QScreen* dense_ = nullptr;
};

class HighDensity : public DensityTest {
 protected:
  void SetUp() override {
    DensityTest::SetUp();
    MoveTo(dense_);
    ASSERT_EQ(window_->devicePixelRatio(), 2.0);
  }
};

TEST_F(HighDensity, HerPictureComesFromTheFramesDrawnAtTwiceTheSize) {
  ShowShippedFrame(QStringLiteral("mabataki0.bmp"));
  const QImage shot = Screen();
  ASSERT_EQ(shot.size(), QSize(193 * 2, 204 * 2));
  const QImage sharp = QImage(Asset(QStringLiteral("mabataki0@2x.png")))
                           .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shot.copy(Doubled(kFace)), sharp.copy(QRect(QPoint(0, 0), kFace.size() * 2)));
  EXPECT_GT(MixedBlocks(shot, Doubled(kPicture)), 1000);

  // A blink is on the screen as soon as the window syncs: the changed area, found in the
  // frame's own pixels, is put on the screen whole.
  ShowShippedFrame(QStringLiteral("mabataki2.bmp"));
  const QImage closed = QImage(Asset(QStringLiteral("mabataki2@2x.png")))
                            .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Screen().copy(Doubled(kFace)), closed.copy(QRect(QPoint(0, 0), kFace.size() * 2)));
}

TEST_F(HighDensity, HerLineAndTheClockHandsAreDrawnAtTheScreensResolution) {
  ShowPlainFrame(QColor(200, 200, 200));
  const QImage blank = Screen();
  EXPECT_EQ(MixedBlocks(blank, Doubled(kSpeech)), 0);

  program_.tocotte.Message = program_.tocotte.Messageft = "おはようございます。今日もよろしくね";
  program_.tocotte.clock_hour_hand_x = -8;
  program_.tocotte.clock_hour_hand_y = 5;
  program_.tocotte.clock_minute_hand_x = 11;
  program_.tocotte.clock_minute_hand_y = 9;
  program_.tocotte.clock_second_hand_x = 5;
  program_.tocotte.clock_second_hand_y = -13;
  window_->Sync();
  const QImage shot = Screen();
  EXPECT_GT(MixedBlocks(shot, Doubled(kSpeech)), 50) << "her line is her 1x line doubled";

  // The hands over the dial: where a hand's edge crosses a block, part of it is hand and part
  // dial. Hands drawn at one pixel per block and doubled would cover every block whole.
  const QImage dial =
      QImage(Asset(QStringLiteral("tokei@2x.png"))).convertToFormat(QImage::Format_RGB32);
  const QImage clock = shot.copy(Doubled(kClock));
  ASSERT_EQ(clock.size(), dial.size());
  int hand_blocks = 0, edge_blocks = 0;
  for (int y = 0; y + 1 < clock.height(); y += 2) {
    for (int x = 0; x + 1 < clock.width(); x += 2) {
      int on_hand = 0;
      for (const QPoint at : {QPoint(x, y), QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)}) {
        on_hand += clock.pixel(at) != dial.pixel(at);
      }
      hand_blocks += on_hand > 0;
      edge_blocks += on_hand > 0 && on_hand < 4;
    }
  }
  EXPECT_GT(hand_blocks, 20) << "no hands drawn";
  EXPECT_GT(edge_blocks, 10) << "the hands are 1x hands doubled";
}

// The window's chrome: borders and toolbar faces from their copies at twice the size.
TEST_F(HighDensity, TheBordersAndToolbarAreDrawnFromTheirSharpCopies) {
  const QImage shot = Screen();
  const QImage top =
      QImage(Asset(QStringLiteral("wakuT@2x.png"))).convertToFormat(QImage::Format_RGB32);
  // The right border is drawn over the top one's last pixels.
  const QRect top_alone(0, 0, 2 * 180, top.height());
  EXPECT_EQ(shot.copy(top_alone), top.copy(top_alone));
  const QImage tray =
      QImage(Asset(QStringLiteral("bar1_0@2x.png"))).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shot.copy(QRect(QPoint(8, 8), tray.size())), tray);
}

class ScaleOne : public DensityTest {
 protected:
  void SetUp() override {
    DensityTest::SetUp();
    MoveTo(plain_);
    ASSERT_EQ(window_->devicePixelRatio(), 1.0);
  }
};

TEST_F(ScaleOne, HerPictureIsTheFrameItself) {
  ShowShippedFrame(QStringLiteral("mabataki0.bmp"));
  const QImage shot = Screen();
  ASSERT_EQ(shot.size(), QSize(193, 204));
  const QImage frame =
      QImage(Asset(QStringLiteral("mabataki0.bmp"))).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(shot.copy(kPicture), frame);
}

// Moved between the two screens, her window is drawn for the one it is on.
using BetweenScreens = DensityTest;

TEST_F(BetweenScreens, AWindowMovedToAScreenOfAnotherDensityIsDrawnForIt) {
  MoveTo(plain_);
  ShowShippedFrame(QStringLiteral("mabataki0.bmp"));
  const QImage frame =
      QImage(Asset(QStringLiteral("mabataki0.bmp"))).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Screen().copy(kPicture), frame);

  MoveTo(dense_);
  ASSERT_EQ(window_->devicePixelRatio(), 2.0);
  const QImage sharp = QImage(Asset(QStringLiteral("mabataki0@2x.png")))
                           .convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(Screen().copy(Doubled(kFace)), sharp.copy(QRect(QPoint(0, 0), kFace.size() * 2)));

  MoveTo(plain_);
  EXPECT_EQ(Screen().copy(kPicture), frame);
}

// Pictures read for a dense screen, from a picture and its copy at twice the size written here.
TEST(ReadImageForRatio, TakesTheSharpCopyAndScalesItToTheRatio) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage plain(10, 6, QImage::Format_RGB32);
  plain.fill(Qt::blue);
  QImage sharp(20, 12, QImage::Format_RGB32);
  sharp.fill(Qt::red);
  ASSERT_TRUE(plain.save(dir.filePath(QStringLiteral("both.bmp"))));
  ASSERT_TRUE(sharp.save(dir.filePath(QStringLiteral("both@2x.png"))));
  ASSERT_TRUE(plain.save(dir.filePath(QStringLiteral("alone.bmp"))));
  EXPECT_EQ(DoubleSizePath(dir.filePath(QStringLiteral("both.bmp"))),
            dir.filePath(QStringLiteral("both@2x.png")));

  const struct {
    const char* file;
    qreal ratio;
    QSize size;
    qreal image_ratio;
    QColor colour;
  } cases[] = {
      {"both.bmp", 1, {10, 6}, 1, Qt::blue},     // a plain screen never reads the copy
      {"both.bmp", 2, {20, 12}, 2, Qt::red},
      {"both.bmp", 1.5, {15, 9}, 1.5, Qt::red},
      {"both.bmp", 3, {30, 18}, 3, Qt::red},
      {"alone.bmp", 2, {10, 6}, 1, Qt::blue},    // enlarged as it is drawn, pixel for pixel
      {"alone.bmp", 1.5, {15, 9}, 1.5, Qt::blue},
      {"missing.bmp", 2, {0, 0}, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.file << " at " << c.ratio);
    const QImage image =
        ReadImageForRatio(dir.filePath(QString::fromLatin1(c.file)), c.ratio);
    EXPECT_EQ(image.size(), c.size);
    if (image.isNull()) continue;
    EXPECT_EQ(image.devicePixelRatio(), c.image_ratio);
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), c.colour);
  }

  // One density at a time: asked for at another ratio, the picture is read for that one.
  QtImages images;
  const std::string both = dir.filePath(QStringLiteral("both.bmp")).toStdString();
  images.Load(both);
  ASSERT_NE(images.Find(both, 2), nullptr);
  EXPECT_EQ(images.Find(both, 2)->size(), QSize(20, 12));
  EXPECT_EQ(images.Find(both)->size(), QSize(10, 6));
  EXPECT_EQ(images.Find(both)->devicePixelRatio(), 1.0);
}

// Every frame and every picture of the main window has its copy at exactly twice the size;
// the desktop's icon theme has the program's icon at every size, and as a drawing that shows
// the same as the picture.
TEST(ArtAtTwiceTheSize, EveryPictureOfHerWindowHasItsCopyAndTheIconSetIsWhole) {
  QStringList sharp;
  for (const FrameSet& set : kFrameSets) {
    for (std::string_view file : set.files) sharp << QString::fromUtf8(file.data(), file.size());
  }
  const QRegularExpression chrome(QStringLiteral("^(waku(T|L|D|R1)|bar[0-9]?_[0-9]|tokei)\\.bmp$"));
  for (const ShippedAsset& asset : kShippedAssets) {
    const QString file = QString::fromUtf8(asset.file.data(), asset.file.size());
    if (chrome.match(file).hasMatch()) sharp << file;
  }
  for (const char* file : {"wakuR1.bmp", "bar_2.bmp", "bar6_4.bmp", "tokei.bmp"}) {
    EXPECT_TRUE(sharp.contains(QLatin1String(file))) << file;
  }
  sharp.removeDuplicates();
  for (const QString& file : sharp) {
    SCOPED_TRACE(file.toStdString());
    const QSize plain = ReadImageSize(Asset(file));
    ASSERT_TRUE(plain.isValid());
    EXPECT_EQ(ReadImageSize(DoubleSizePath(Asset(file))), plain * 2);
  }

  const QDir icons(QStringLiteral(TOCOTTE_TEST_ICON_DIR "/hicolor"));
  for (int size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage icon(icons.filePath(QStringLiteral("%1x%1/apps/tocotte.png").arg(size)));
    EXPECT_EQ(icon.size(), QSize(size, size));
    EXPECT_TRUE(icon.hasAlphaChannel());
  }
  const QImage png(icons.filePath(QStringLiteral("256x256/apps/tocotte.png")));
  QSvgRenderer svg(icons.filePath(QStringLiteral("scalable/apps/tocotte.svg")));
  ASSERT_TRUE(svg.isValid());
  QImage drawn(256, 256, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  {
    QPainter painter(&drawn);
    svg.render(&painter);
  }
  drawn = drawn.convertToFormat(QImage::Format_ARGB32);
  const QImage picture = png.convertToFormat(QImage::Format_ARGB32);
  long long difference = 0;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const QRgb a = drawn.pixel(x, y), b = picture.pixel(x, y);
      difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
    }
  }
  EXPECT_LT(difference / (256 * 256 * 4), 2) << "the drawing does not show as the picture";
}

}  // namespace
}  // namespace tocotte
