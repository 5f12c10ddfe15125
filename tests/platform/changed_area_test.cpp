// From one frame of hers to the next only the part that changed is redrawn.
#include <QImage>
#include <gtest/gtest.h>

#include "platform/changed_area.h"

namespace tocotte {
namespace {

QImage Frame() {
  QImage image(151, 171, QImage::Format_RGB32);
  image.fill(0xff336699);
  return image;
}

TEST(ChangedArea, IsTheSmallestRectangleAroundTheDifferingPixels) {
  struct Case {
    std::vector<QPoint> changed;
    QRect expected;
  };
  const Case cases[] = {
      {{}, QRect()},
      {{{0, 0}}, QRect(0, 0, 1, 1)},
      {{{150, 170}}, QRect(150, 170, 1, 1)},
      // Eyes on one row and the mouth further down on another.
      {{{60, 40}, {90, 41}, {75, 70}}, QRect(QPoint(60, 40), QPoint(90, 70))},
      // The leftmost change is on a later row than the rightmost.
      {{{100, 10}, {5, 120}}, QRect(QPoint(5, 10), QPoint(100, 120))},
  };
  for (const Case& c : cases) {
    QImage after = Frame();
    for (const QPoint& p : c.changed) after.setPixel(p, 0xffffffff);
    EXPECT_EQ(ChangedArea(Frame(), after), c.expected);
  }
}

TEST(ChangedArea, IsTheWholePictureAfterNoneOrOneOfAnotherSize) {
  EXPECT_EQ(ChangedArea(QImage(), Frame()), QRect(0, 0, 151, 171));
  EXPECT_EQ(ChangedArea(QImage(10, 10, QImage::Format_RGB32), Frame()), QRect(0, 0, 151, 171));
}

}  // namespace
}  // namespace tocotte
