#include "platform/qt_images.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "platform/frame_memory.h"
#include "platform/read_image.h"

namespace tocotte {
namespace {

// About four of her frames at the usual density.
constexpr std::size_t kReleasedBytes = 448 << 10;

std::size_t BytesOf(const QImage& image) { return static_cast<std::size_t>(image.sizeInBytes()); }

}  // namespace

void QtImages::Load(const std::string& path) { images_.try_emplace(path); }

void QtImages::Release(const std::string& path) {
  const auto it = images_.find(path);
  if (it == images_.end()) return;
  Wanted& wanted = it->second;
  const std::size_t bytes = BytesOf(wanted.image);
  // A frame's memory keeps it as drawn by itself, for as long as it can spare it, without a
  // look at its file now.
  if (wanted.read && !wanted.image.isNull() && bytes <= kReleasedBytes &&
      !InFrameMemory(wanted.image)) {
    const FileStamp stamp = StampOf(path);
    if (stamp.size >= 0) {
      released_.push_back({path, std::move(wanted.image), wanted.ratio, stamp.modified_ns, stamp.size});
      released_bytes_ += bytes;
      while (released_bytes_ > kReleasedBytes) {
        released_bytes_ -= BytesOf(released_.front().image);
        released_.pop_front();
      }
    }
  }
  images_.erase(it);
}

bool QtImages::TakeReleased(const std::string& path, Wanted& wanted) const {
  const auto it = std::find_if(released_.begin(), released_.end(), [&](const Released& r) {
    return r.path == path && r.ratio == wanted.ratio;
  });
  if (it == released_.end()) return false;
  const FileStamp stamp = StampOf(path);
  const bool unchanged = stamp.modified_ns == it->modified_ns && stamp.size == it->size;
  released_bytes_ -= BytesOf(it->image);
  if (unchanged) wanted.image = std::move(it->image);
  released_.erase(it);
  return unchanged;
}

bool QtImages::IsLoaded(const std::string& path) const { return images_.contains(path); }

ImageSize QtImages::SizeOf(const std::string& path) const {
  if (const QImage* image = Find(path)) return {image->width(), image->height()};
  // Reading only the header answers without keeping the picture in memory.
  const QSize size = ReadImageSize(QString::fromStdString(path));
  if (!size.isValid()) return {};
  return {size.width(), size.height()};
}

const QImage* QtImages::Find(const std::string& path, qreal device_pixel_ratio) const {
  const auto it = images_.find(path);
  if (it == images_.end()) return nullptr;
  Wanted& wanted = it->second;
  if (!wanted.read || wanted.ratio != device_pixel_ratio) {
    wanted.read = true;
    wanted.ratio = device_pixel_ratio;
    wanted.image = QImage();  // the other density's memory goes back first
    if (TakeReleased(path, wanted)) return &wanted.image;  // already in the screen's format
    const QString file = QString::fromStdString(path);
    const QImage image =
        device_pixel_ratio > 1 ? ReadImageForRatio(file, device_pixel_ratio) : ReadImage(file);
    // In the screen's own format a picture is drawn as it is, not converted at every frame.
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (!image.isNull()) wanted.image = image.convertToFormat(format);
  }
  return wanted.image.isNull() ? nullptr : &wanted.image;
}

bool QtImages::SaveAssociatedIcon(const std::string& file_path, const std::string& bmp_path) {
  constexpr int kSide = 32;
  QFileIconProvider provider;
  const QFileInfo file(QString::fromStdString(file_path));
  // An icon file is its own icon.
  QIcon icon = file.suffix().compare("ico", Qt::CaseInsensitive) == 0 ? QIcon(file.filePath())
                                                                       : provider.icon(file);
  // Without an icon theme (a bare window manager) there may be nothing for the file's type.
  if (icon.pixmap(kSide).isNull()) icon = provider.icon(QAbstractFileIconProvider::File);
  if (icon.pixmap(kSide).isNull()) {
    icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
  }
  if (icon.pixmap(kSide).isNull()) return false;

  // BMP has no transparency: the icon sits on white, as launcher buttons show it.
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, kSide, kSide));
  }
  return image.save(QString::fromStdString(bmp_path), "BMP");
}

}  // namespace tocotte
