// Pictures are read as Qt would read them, whichever way they are read.
#include "platform/read_image.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

namespace tocotte {
namespace {

QImage ReadByQt(const QString& path) {
  QImageReader reader(path);
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

TEST(ReadImage, ReadsEveryShippedBitmapAsQtDoes) {
  const QDir assets(TOCOTTE_TEST_DATA_DIR "/assets");
  const QStringList bitmaps = assets.entryList({"*.bmp"}, QDir::Files);
  ASSERT_GT(bitmaps.size(), 90);
  for (const QString& name : bitmaps) {
    SCOPED_TRACE(name.toStdString());
    const QImage ours = ReadImage(assets.filePath(name));
    ASSERT_FALSE(ours.isNull());
    EXPECT_EQ(ours.convertToFormat(QImage::Format_RGB32), ReadByQt(assets.filePath(name)));
  }
}

QByteArray Le(std::uint32_t value, int bytes) {
  QByteArray out;
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xff));
  return out;
}

// A 2 × 2 24-bit bitmap; a negative height stores the top row first.
QByteArray TinyBitmap(int height) {
  QByteArray pixels;
  // Each row: two pixels (blue, green, red) and two bytes of padding.
  pixels += QByteArray("\x00\x00\xff" "\x00\xff\x00" "\x00\x00", 8);  // red, green
  pixels += QByteArray("\xff\x00\x00" "\xff\xff\xff" "\x00\x00", 8);  // blue, white
  QByteArray file = "BM" + Le(54 + pixels.size(), 4) + Le(0, 4) + Le(54, 4);
  file += Le(40, 4) + Le(2, 4) + Le(static_cast<std::uint32_t>(height), 4) + Le(1, 2) +
          Le(24, 2) + Le(0, 4) + Le(pixels.size(), 4) + Le(2835, 4) + Le(2835, 4) + Le(0, 4) +
          Le(0, 4);
  return file + pixels;
}

TEST(ReadImage, OddFilesAreReadLikeQtOrNotAtAll) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto write = [&](const QString& name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return dir.filePath(name);
  };
  QImage picture(3, 2, QImage::Format_ARGB32);
  picture.fill(QColor(10, 20, 30, 255));
  picture.setPixelColor(2, 1, QColor(200, 100, 50));
  picture.save(dir.filePath("png-inside.bmp"), "PNG");
  picture.save(dir.filePath("deep.bmp"), "BMP");  // 32 bits a pixel

  const QString cases[] = {
      write("bottom-up.bmp", TinyBitmap(2)),
      write("top-down.bmp", TinyBitmap(-2)),
      dir.filePath("png-inside.bmp"),
      dir.filePath("deep.bmp"),
  };
  for (const QString& path : cases) {
    SCOPED_TRACE(path.toStdString());
    const QImage expected = ReadByQt(path);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(ReadImage(path).convertToFormat(QImage::Format_RGB32), expected);
  }
  EXPECT_EQ(ReadImage(dir.filePath("top-down.bmp")).pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(ReadImage(dir.filePath("bottom-up.bmp")).pixel(0, 0), qRgb(0, 0, 255));

  // A damaged file is left to Qt, which keeps what it could read.
  EXPECT_EQ(ReadImage(write("truncated.bmp", TinyBitmap(2).left(60))).size(), QSize(2, 2));
  EXPECT_TRUE(ReadImage(write("empty.bmp", QByteArray())).isNull());
}

}  // namespace
}  // namespace tocotte
