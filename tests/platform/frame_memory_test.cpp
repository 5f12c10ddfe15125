// Frames read from plain bitmaps keep their memory, and what it held, after they are released.
#include "platform/frame_memory.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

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

TEST_F(FrameMemoryTest, GivesBackWhatWasNotAskedForAgainInTime) {
  const auto now = std::chrono::steady_clock::now();
  GiveBackFramesReleasedBefore(now + kKeptFor + std::chrono::seconds(1));
  ASSERT_EQ(KeptFrameBytes(), 0u);
  const QString path = Path("frame.bmp");
  ASSERT_TRUE(Write(path, Qt::red));
  ASSERT_FALSE(ReadImage(path).isNull());
  EXPECT_GT(KeptFrameBytes(), 0u);
  GiveBackFramesReleasedBefore(now + kKeptFor - std::chrono::seconds(1));
  EXPECT_GT(KeptFrameBytes(), 0u) << "given back too early";
  GiveBackFramesReleasedBefore(now + kKeptFor + std::chrono::seconds(1));
  EXPECT_EQ(KeptFrameBytes(), 0u);
}

TEST_F(FrameMemoryTest, KeepsNoMoreThanItsCap) {
  // 160 × 160 frames of 100 KB: forty released together are more than the cap.
  std::vector<QImage> frames;
  for (int i = 0; i < 40; ++i) {
    const QString path = Path(QStringLiteral("frame%1.bmp").arg(i));
    ASSERT_TRUE(Write(path, QColor(i, i, i), 160));
    frames.push_back(ReadImage(path));
    ASSERT_FALSE(frames.back().isNull());
  }
  frames.clear();
  EXPECT_LE(KeptFrameBytes(), kKeptFrameBytes);
  EXPECT_GT(KeptFrameBytes(), kKeptFrameBytes / 2);
  // The most recently released are the ones kept.
  const auto modified = std::filesystem::last_write_time(Path("frame39.bmp").toStdString());
  ASSERT_TRUE(Write(Path("frame39.bmp"), Qt::white, 160));
  std::filesystem::last_write_time(Path("frame39.bmp").toStdString(), modified);
  EXPECT_EQ(ReadImage(Path("frame39.bmp")).pixelColor(0, 0), QColor(39, 39, 39));

  // A picture larger than the cap is not kept, and what was kept stays.
  const std::size_t before = KeptFrameBytes();
  ASSERT_TRUE(Write(Path("large.bmp"), Qt::blue, 800));
  EXPECT_EQ(ReadImage(Path("large.bmp")).pixelColor(400, 400), QColor(Qt::blue));
  EXPECT_EQ(KeptFrameBytes(), before);
}

}  // namespace
}  // namespace tocotte
