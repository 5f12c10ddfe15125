// Her window on screens of different pixel density. The screens are fixed before the
// application object exists: two offscreen screens side by side, the second of twice the
// first's density (two_screens.json).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TOCOTTE_TWO_SCREENS);
  qputenv("QT_SCREEN_SCALE_FACTORS", "plain=1;dense=2");
  qunsetenv("QT_SCALE_FACTOR");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
