#pragma once
// The splash Start: the program's picture, centred, borderless; a click closes it.

#include <QImage>
#include <QWidget>

namespace tocotte {

class SplashWindow : public QWidget {
 public:
  // picture_path: the splash picture; a painted title stands in when it cannot be read.
  explicit SplashWindow(const QString& picture_path);
  void ShowCentred();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace tocotte
