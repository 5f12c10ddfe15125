#pragma once
// Where two pictures of the same size differ, so that only that part is redrawn: from one frame
// of hers to the next, mostly her eyes, mouth or a lock of hair.

#include <QImage>
#include <QRect>

namespace tocotte {

// The smallest rectangle holding every pixel that differs; empty when none does, the whole
// picture when the sizes or formats differ.
QRect ChangedArea(const QImage& before, const QImage& after);

}  // namespace tocotte
