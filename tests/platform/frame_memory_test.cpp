// Frames read from plain bitmaps are kept packed after they are released.
#include "platform/frame_memory.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/read_image.h"

namespace tocotte {
namespace {

class FrameMemoryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // A one-colour 24-bit bitmap.
  static bool Write(const QString& path, const QColor& colour, int side = 8) {
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.save(path, "BMP");
  }
  // A bitmap of noise, which does not pack.
  static bool WriteNoise(const QString& path, int seed, int side) {
    QImage picture(side, side, QImage::Format_RGB32);
    std::uint32_t state = 2654435761u * std::uint32_t(seed + 1);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        state = state * 1664525u + 1013904223u;
        picture.setPixel(x, y, 0xff000000u | (state >> 8));
      }
    }
    return picture.save(path, "BMP");
  }
  static bool IsKept(const QString& path) {
    const std::string local = path.toStdString();
    return !KeptFrame(local, StampOf(local)).isNull();
  }

  QTemporaryDir dir_;
};

// The test tells a kept frame from one read again by writing another picture of the same size
// and putting the old modification time back.
TEST_F(FrameMemoryTest, AReleasedFrameComesBackOnlyWhileItsFileIsUnchanged) {
  const QString path = Path("frame.bmp");
  const std::filesystem::path file = path.toStdString();
  const QColor first(0x10, 0x20, 0x30), second(0x70, 0x80, 0x90);
  ASSERT_TRUE(Write(path, first));
  EXPECT_EQ(ReadImage(path).pixelColor(4, 4), first);  // released at once

  const auto modified = std::filesystem::last_write_time(file);
  ASSERT_TRUE(Write(path, second));
  std::filesystem::last_write_time(file, modified);
  EXPECT_EQ(ReadImage(path).pixelColor(4, 4), first) << "read again";

  std::filesystem::last_write_time(file, modified + std::chrono::seconds(5));
  EXPECT_EQ(ReadImage(path).pixelColor(4, 4), second) << "replaced, but the old one came back";

  ASSERT_TRUE(std::filesystem::remove(file));
  EXPECT_TRUE(ReadImage(path).isNull());
}

TEST_F(FrameMemoryTest, AKeptFrameCannotBeChangedThroughAPictureGivenOut) {
  const QString path = Path("frame.bmp");
  ASSERT_TRUE(Write(path, Qt::red));
  {
    QImage frame = ReadImage(path);
    frame.setPixelColor(0, 0, Qt::green);
    EXPECT_EQ(frame.pixelColor(0, 0), QColor(Qt::green));
  }
  const QImage again = ReadImage(path);
  EXPECT_EQ(again.pixelColor(0, 0), QColor(Qt::red));
}

// A frame released lately is still in its memory: asked for again it comes back from there,
// as it was, and the memory of frames released long ago goes to new frames.
TEST_F(FrameMemoryTest, AFrameReleasedLatelyComesBackInItsOwnMemory) {
  const QString path = Path("blink.bmp");
  ASSERT_TRUE(Write(path, Qt::blue, 32));
  const uchar* memory = nullptr;
  {
    const QImage frame = ReadImage(path);
    EXPECT_TRUE(InFrameMemory(frame));
    EXPECT_FALSE(InFrameMemory(frame.copy())) << "a copy is the caller's own";
    memory = frame.constBits();
  }
  const QImage again = ReadImage(path);
  EXPECT_EQ(again.constBits(), memory);
  EXPECT_EQ(again.pixelColor(5, 5), QColor(Qt::blue));

  // Frames of the same size shown one after another while that one is still shown take the
  // memory of the others in turn, never its.
  for (int i = 0; i < 20; ++i) {
    const QString other = Path(QStringLiteral("other%1.bmp").arg(i));
    ASSERT_TRUE(Write(other, QColor(i, 2 * i, 3 * i), 32));
    const QImage shown = ReadImage(other);
    EXPECT_NE(shown.constBits(), memory);
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(i, 2 * i, 3 * i));
  }
  EXPECT_EQ(again.pixelColor(5, 5), QColor(Qt::blue));
}

// Her frames are drawn pictures with large even areas: kept packed, they cost a fraction of
// their drawn size, and come back exactly. (Before the cap is reached below: a frame the cap
// lets go would make the growth of the kept bytes meaningless.)
TEST_F(FrameMemoryTest, AFramePacksSmallAndComesBackExactly) {
  const QString path = Path("drawn.bmp");
  QImage picture(151, 171, QImage::Format_RGB32);
  picture.fill(QColor(0xf4, 0xe8, 0xf0));
  for (int y = 40; y < 150; ++y) {
    for (int x = 30; x < 120; ++x) picture.setPixel(x, y, qRgb(x * 2, y, (x * y) & 0xff));
  }
  ASSERT_TRUE(picture.save(path, "BMP"));
  const std::size_t before = KeptFrameBytes();
  EXPECT_EQ(ReadImage(path), picture);
  const std::size_t packed = KeptFrameBytes() - before;
  EXPECT_GT(packed, 0u);
  EXPECT_LT(packed, picture.sizeInBytes() / 2);
  EXPECT_TRUE(IsKept(path));
  EXPECT_EQ(ReadImage(path), picture);
}

TEST_F(FrameMemoryTest, KeepsNoMoreThanItsCapAndLetsTheLeastUsedGo) {
  // 160 × 160 frames of noise, 100 KB that do not pack: forty of them are more than the cap.
  const QString often = Path("often.bmp");
  ASSERT_TRUE(WriteNoise(often, 100, 160));
  ASSERT_FALSE(ReadImage(often).isNull());
  for (int i = 0; i < 40; ++i) {
    const QString path = Path(QStringLiteral("frame%1.bmp").arg(i));
    ASSERT_TRUE(WriteNoise(path, i, 160));
    ASSERT_FALSE(ReadImage(path).isNull());
    // Shown again and again between the others, like her blink.
    EXPECT_TRUE(IsKept(often)) << "after frame " << i;
  }
  EXPECT_LE(KeptFrameBytes(), kKeptFrameBytes);
  EXPECT_GT(KeptFrameBytes(), kKeptFrameBytes / 2);
  EXPECT_TRUE(IsKept(Path("frame39.bmp")));
  EXPECT_FALSE(IsKept(Path("frame0.bmp")));

  // A picture that packs to more than the cap is not kept, and what was kept stays.
  const std::size_t before = KeptFrameBytes();
  ASSERT_TRUE(WriteNoise(Path("large.bmp"), 7, 800));
  EXPECT_FALSE(ReadImage(Path("large.bmp")).isNull());
  EXPECT_EQ(KeptFrameBytes(), before);
  EXPECT_TRUE(IsKept(often));
}


}  // namespace
}  // namespace tocotte
