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

// The picture as a screen of that pixel density (above 1) shows it: the program's pictures
// come with a copy drawn at twice the size, "<stem>@2x.png" beside the file, which is read
// instead and scaled smoothly to the density when that is not 2; the result carries the
// density, so a painter draws it at the picture's own size. A picture without such a copy
// (one the user put in the program folder) is read as it is, enlarged smoothly when the
// density is not a whole number. A null image when neither can be read.
QImage ReadImageForRatio(const QString& path, qreal device_pixel_ratio);
QString DoubleSizePath(const QString& path);

}  // namespace tocotte
