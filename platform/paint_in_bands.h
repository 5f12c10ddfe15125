#pragma once
// Painting in bands of rows.
//
// Qt's raster engine hands every fill or picture taller than about 96 rows to its thread pool
// and waits for it, so a repaint of her or of a scroll bar would wake two more threads many
// times over. Painted in bands low enough, the work stays on the calling thread; the areas
// here are small, one core paints them at once.

#include <QPainter>
#include <QRect>

namespace tocotte {

template <typename Paint>
void PaintInBands(QPainter& painter, const QRect& area, Paint paint) {
  constexpr int kBandRows = 64;
  for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
    const QRect band = area & QRect(area.left(), top, area.width(), kBandRows);
    painter.setClipRect(band);
    paint(band);
  }
}

}  // namespace tocotte
