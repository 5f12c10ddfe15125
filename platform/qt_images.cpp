#include "platform/qt_images.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QIcon>
#include <QPainter>
#include <QStyle>

#include "platform/read_image.h"

namespace tocotte {

void QtImages::Load(const std::string& path) { images_.try_emplace(path); }

void QtImages::Release(const std::string& path) { images_.erase(path); }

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
