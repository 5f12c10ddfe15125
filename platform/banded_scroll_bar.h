#pragma once
// A scroll bar painted in bands (platform/paint_in_bands.h): a tall one is repainted whenever a
// line is added to the list it scrolls.

#include <QScrollBar>

namespace tocotte {

class BandedScrollBar : public QScrollBar {
 public:
  explicit BandedScrollBar(Qt::Orientation orientation) : QScrollBar(orientation) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tocotte
