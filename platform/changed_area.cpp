/*
 * Compares two same-sized 32-bit pictures row by row and returns the bounding rectangle of the
 * differing pixels, with inclusive corners.
 */
#include "platform/changed_area.h"

#include <algorithm>
#include <cstring>

namespace tocotte {

QRect ChangedArea(const QImage& before, const QImage& after) {
  if (before.size() != after.size() || before.format() != after.format() ||
      before.depth() != 32) {
    return after.rect();
  }
  const int width = after.width();
  int left = width;
  int right = -1;
  int top = -1;
  int bottom = -1;
  for (int y = 0; y < after.height(); ++y) {
    const auto* a = reinterpret_cast<const quint32*>(before.constScanLine(y));
    const auto* b = reinterpret_cast<const quint32*>(after.constScanLine(y));
    if (std::memcmp(a, b, width * sizeof(quint32)) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int first = 0;
    while (a[first] == b[first]) ++first;
    int last = width - 1;
    while (a[last] == b[last]) --last;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (top < 0) return {};
  // Pixels differing at x 3 to 5 in rows 2 and 4 give a QRect from (3,2) to (5,4).
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace tocotte
