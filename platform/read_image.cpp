#include "platform/read_image.h"

#include <QImageReader>

namespace tocotte {
namespace {

// The formats Qt reads without a plugin, by the file's suffix; empty for any other name.
QByteArray BuiltInFormat(const QString& path) {
  for (const char* suffix : {"bmp", "png"}) {
    if (path.endsWith(QLatin1Char('.') + QLatin1String(suffix), Qt::CaseInsensitive)) {
      return suffix;
    }
  }
  return {};
}

template <typename Result, typename Read>
Result ReadWith(const QString& path, Read read) {
  if (const QByteArray format = BuiltInFormat(path); !format.isEmpty()) {
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    if (Result result = read(reader); !result.isNull()) return result;
  }
  QImageReader reader(path);
  return read(reader);
}

}  // namespace

QImage ReadImage(const QString& path) {
  return ReadWith<QImage>(path, [](QImageReader& reader) { return reader.read(); });
}

QSize ReadImageSize(const QString& path) {
  return ReadWith<QSize>(path, [](QImageReader& reader) { return reader.size(); });
}

}  // namespace tocotte
