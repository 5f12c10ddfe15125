#pragma once
// A scroll bar painted in bands (platform/paint_in_bands.h): the chat list's bars are repainted
// whenever a line is added, and the vertical one is as tall as the list.

#include <QScrollBar>

namespace tocotte {

class BandedScrollBar : public QScrollBar {
 public:
  explicit BandedScrollBar(Qt::Orientation orientation) : QScrollBar(orientation) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tocotte
