#pragma once
// Reading pictures without waking every image plugin.
//
// Qt's image reader, left to guess a file's format, loads each image plugin it has (GIF, JPEG,
// SVG, ICO and the libraries behind them) to ask it, and keeps them loaded for the rest of the
// run. The program's own pictures are BMP and PNG, which Qt reads by itself, so a file named so
// is first read as what its name says; only when that fails (a user's file may be misnamed) is
// the format guessed.

#include <QImage>
#include <QSize>
#include <QString>

namespace tocotte {

// The picture, or a null image when it cannot be read.
QImage ReadImage(const QString& path);
// Its size from the header alone; invalid when it cannot be read.
QSize ReadImageSize(const QString& path);

}  // namespace tocotte
