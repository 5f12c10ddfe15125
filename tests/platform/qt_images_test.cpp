// QtImages on pictures written by the test itself.
#include "platform/qt_images.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "platform/frame_memory.h"

namespace tocotte {
namespace {

class QtImagesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string Path(const QString& name) const { return dir_.filePath(name).toStdString(); }

  QTemporaryDir dir_;
  QtImages images_;
};

TEST_F(QtImagesTest, LoadsKeepsAndReleasesPictures) {
  for (const char* name : {"顔.png", "frame.bmp"}) {
    SCOPED_TRACE(name);
    const std::string path = Path(QString::fromUtf8(name));
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(QColor(0x20, 0x40, 0x60));
    ASSERT_TRUE(picture.save(QString::fromStdString(path)));

    // The size is known from the file before the picture is kept.
    EXPECT_EQ(images_.SizeOf(path).width, 7);
    EXPECT_FALSE(images_.IsLoaded(path));

    images_.Load(path);
    EXPECT_TRUE(images_.IsLoaded(path));
    ASSERT_NE(images_.Find(path), nullptr);
    EXPECT_EQ(images_.Find(path)->pixelColor(3, 2), QColor(0x20, 0x40, 0x60));
    EXPECT_EQ(images_.SizeOf(path).width, 7);
    EXPECT_EQ(images_.SizeOf(path).height, 5);

    images_.Release(path);
    EXPECT_FALSE(images_.IsLoaded(path));
    EXPECT_EQ(images_.Find(path), nullptr);
  }
}

// A set of frames is loaded whole while a gesture shows only a few of them: the others are
// never read, so they cost neither the reading nor memory.
TEST_F(QtImagesTest, APictureIsReadWhenFirstDrawn) {
  const std::string shown = Path("shown.bmp"), unseen = Path("unseen.bmp");
  QImage picture(7, 5, QImage::Format_RGB32);
  picture.fill(Qt::red);
  ASSERT_TRUE(picture.save(QString::fromStdString(shown)));
  ASSERT_TRUE(picture.save(QString::fromStdString(unseen)));
  images_.Load(shown);
  images_.Load(unseen);

  picture.fill(Qt::blue);  // replaced after the load, before it is drawn
  ASSERT_TRUE(picture.save(QString::fromStdString(shown)));
  ASSERT_NE(images_.Find(shown), nullptr);
  EXPECT_EQ(images_.Find(shown)->pixelColor(3, 2), QColor(Qt::blue));

  images_.Release(shown);
  images_.Release(unseen);
  EXPECT_TRUE(KeptFrame(unseen, StampOf(unseen)).isNull()) << "read though never drawn";

  // A picture released lately comes back as it was while its file is unchanged, and from the
  // file once it changed.
  images_.Load(shown);
  ASSERT_NE(images_.Find(shown), nullptr);
  EXPECT_EQ(images_.Find(shown)->pixelColor(3, 2), QColor(Qt::blue));
  images_.Release(shown);
  picture.fill(Qt::green);
  picture = picture.scaled(8, 5);  // another size: the file's stamp differs whatever the clock
  ASSERT_TRUE(picture.save(QString::fromStdString(shown)));
  images_.Load(shown);
  ASSERT_NE(images_.Find(shown), nullptr);
  EXPECT_EQ(images_.Find(shown)->pixelColor(3, 2), QColor(Qt::green));
}

TEST_F(QtImagesTest, WhatIsNotAPictureShowsNothing) {
  QFile text(QString::fromStdString(Path("notes.png")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("not a picture at all");
  text.close();
  for (const std::string& path : {Path("notes.png"), Path("missing.bmp")}) {
    SCOPED_TRACE(path);
    images_.Load(path);
    EXPECT_EQ(images_.Find(path), nullptr);
    EXPECT_EQ(images_.SizeOf(path).width, 0);
    EXPECT_EQ(images_.SizeOf(path).height, 0);
  }
}

TEST_F(QtImagesTest, SavesTheAssociatedIconAsA32PixelBitmap) {
  QFile document(QString::fromStdString(Path("メモ.txt")));
  ASSERT_TRUE(document.open(QIODevice::WriteOnly));
  document.close();
  ASSERT_TRUE(QDir(dir_.path()).mkdir("folder"));

  for (const std::string& file : {Path("メモ.txt"), Path("folder"), Path("missing.xyz")}) {
    SCOPED_TRACE(file);
    const std::string bmp = Path("icon.bmp");
    ASSERT_TRUE(images_.SaveAssociatedIcon(file, bmp));
    QImageReader reader(QString::fromStdString(bmp));
    EXPECT_EQ(reader.format(), "bmp");
    const QImage icon = reader.read();
    ASSERT_EQ(icon.size(), QSize(32, 32));
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(Qt::white));
    bool drawn = false;
    for (int y = 0; y < 32 && !drawn; ++y) {
      for (int x = 0; x < 32 && !drawn; ++x) drawn = icon.pixelColor(x, y) != QColor(Qt::white);
    }
    EXPECT_TRUE(drawn) << "nothing but background";
    QFile::remove(QString::fromStdString(bmp));
  }
  EXPECT_FALSE(images_.SaveAssociatedIcon(Path("メモ.txt"), Path("no-such-folder/icon.bmp")));
}

}  // namespace
}  // namespace tocotte
