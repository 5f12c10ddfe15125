#include "platform/read_image.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/frame_memory.h"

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

std::uint32_t Le32(const char* p) {
  std::uint32_t value;
  std::memcpy(&value, p, 4);
  return qFromLittleEndian(value);
}

std::uint16_t Le16(const char* p) {
  std::uint16_t value;
  std::memcpy(&value, p, 2);
  return qFromLittleEndian(value);
}

// Her frames are uncompressed 24-bit BMPs, read again each time a gesture begins. Qt's reader
// takes them a line at a time through its device layer and a pixel at a time after that; this
// reads the file at once and converts whole rows into frame memory, which gives the frame back
// unread when it was released lately and its file is unchanged. Anything else (other depths,
// palettes, compression, a damaged header) gives a null image and is left to Qt.
QImage ReadPlainBmp(const QString& path) {
  const std::string local_path = QFile::encodeName(path).toStdString();
  const FileStamp stamp = StampOf(local_path);
  if (QImage kept = KeptFrame(local_path, stamp); !kept.isNull()) return kept;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  constexpr qsizetype kHeaders = 14 + 40;
  const qsizetype file_size = file.size();
  if (file_size < kHeaders || file_size > (qsizetype(1) << 28)) return {};
  // Frames go through memory kept for the next one; a larger picture gets its own.
  constexpr qsizetype kKeptReadBytes = 256 * 1024;
  thread_local std::vector<char> frame_bytes;
  std::vector<char> own_bytes;
  std::vector<char>& bytes = file_size <= kKeptReadBytes ? frame_bytes : own_bytes;
  bytes.resize(static_cast<std::size_t>(file_size));
  if (file.read(bytes.data(), file_size) != file_size) return {};
  const char* data = bytes.data();
  if (data[0] != 'B' || data[1] != 'M') return {};
  const std::uint32_t offset = Le32(data + 10);
  const std::uint32_t info_size = Le32(data + 14);
  const auto width = static_cast<std::int32_t>(Le32(data + 18));
  const auto height = static_cast<std::int32_t>(Le32(data + 22));
  const std::uint16_t bits = Le16(data + 28);
  const std::uint32_t compression = Le32(data + 30);
  if (info_size < 40 || bits != 24 || compression != 0 || width <= 0 || width > 8192 ||
      height == 0 || height < -8192 || height > 8192) {
    return {};
  }
  const int rows = height < 0 ? -height : height;
  const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
  if (offset < kHeaders || offset > file_size || file_size - offset < stride * rows) return {};
  return NewFrame(width, rows, local_path, stamp, [&](unsigned char* pixels, std::ptrdiff_t line) {
    for (int row = 0; row < rows; ++row) {
      // Rows are stored bottom-up unless the height is negative.
      const int y = height < 0 ? row : rows - 1 - row;
      const auto* in = reinterpret_cast<const std::uint8_t*>(data + offset + row * stride);
      auto* out = reinterpret_cast<QRgb*>(pixels + y * line);
      for (int x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
    }
  });
}

// The copies at twice the size are opaque PNGs, read as often as the frames they stand for:
// they go through frame memory the same way.
QImage ReadKeptPng(const QString& path) {
  const std::string local_path = QFile::encodeName(path).toStdString();
  const FileStamp stamp = StampOf(local_path);
  if (stamp.size < 0) return {};  // not there: Qt's reader would go looking for other names
  if (QImage kept = KeptFrame(local_path, stamp); !kept.isNull()) return kept;
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  if (image.isNull() || image.hasAlphaChannel()) return image;
  const QImage rows = image.convertToFormat(QImage::Format_RGB32);
  QImage frame = NewFrame(rows.width(), rows.height(), local_path, stamp,
                          [&](unsigned char* pixels, std::ptrdiff_t line) {
                            for (int y = 0; y < rows.height(); ++y) {
                              std::memcpy(pixels + y * line, rows.constScanLine(y),
                                          std::size_t(rows.width()) * 4);
                            }
                          });
  return frame.isNull() ? rows : frame;
}

template <typename Result, typename Read>
Result ReadWith(const QString& path, Read read) {
  // Qt's readers would try other names and warn about a device not open for a missing file.
  if (!QFileInfo::exists(path)) return Result();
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
  if (BuiltInFormat(path) == "bmp") {
    if (QImage image = ReadPlainBmp(path); !image.isNull()) return image;
  }
  return ReadWith<QImage>(path, [](QImageReader& reader) { return reader.read(); });
}

QSize ReadImageSize(const QString& path) {
  return ReadWith<QSize>(path, [](QImageReader& reader) { return reader.size(); });
}

QString DoubleSizePath(const QString& path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > slash ? path.left(dot) : path;
  return stem + QStringLiteral("@2x.png");
}

QImage ReadImageForRatio(const QString& path, qreal device_pixel_ratio) {
  if (device_pixel_ratio <= 1) return ReadImage(path);
  QImage image = ReadKeptPng(DoubleSizePath(path));
  qreal scale = 2;
  if (image.isNull()) {
    image = ReadImage(path);
    scale = 1;
    if (image.isNull()) return {};
    // A whole multiple shows each pixel as a clean square; a fraction would make them uneven.
    if (device_pixel_ratio == std::floor(device_pixel_ratio)) return image;
  }
  if (device_pixel_ratio != scale) {
    const QSize size = (QSizeF(image.size()) * (device_pixel_ratio / scale)).toSize();
    image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scale = device_pixel_ratio;
  }
  image.setDevicePixelRatio(scale);
  return image;
}

}  // namespace tocotte
