/*
 * Paints the scroll bar through PaintInBands: a style option is filled with every sub-control and
 * the hovered or pressed part, then the style draws the whole control for each band.
 */
#include "platform/banded_scroll_bar.h"

#include <QApplication>
#include <QPaintEvent>
#include <QStyleOptionSlider>

#include "platform/paint_in_bands.h"

namespace tocotte {

void BandedScrollBar::paintEvent(QPaintEvent* event) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  option.subControls = QStyle::SC_All;
  // The part under the pointer shows hovered, or pressed while a button is down.
  if (isSliderDown()) {
    option.activeSubControls = QStyle::SC_ScrollBarSlider;
    option.state |= QStyle::State_Sunken;
  } else if (underMouse()) {
    option.activeSubControls = style()->hitTestComplexControl(
        QStyle::CC_ScrollBar, &option, mapFromGlobal(QCursor::pos()), this);
    if (QApplication::mouseButtons() & Qt::LeftButton) option.state |= QStyle::State_Sunken;
  }
  QPainter painter(this);
  // The band's rectangle is not used; each call draws the complete control with the same option.
  PaintInBands(painter, event->rect(), [&](const QRect&) {
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
  });
}

}  // namespace tocotte
