#pragma once
// The image port on QImage: pictures kept by path from Load until Release.

#include <QImage>
#include <string>
#include <unordered_map>

#include "core/ports/images.h"

namespace tocotte {

class QtImages : public Images {
 public:
  bool Load(const std::string& path) override;
  void Release(const std::string& path) override;
  bool IsLoaded(const std::string& path) const override;
  ImageSize SizeOf(const std::string& path) const override;
  bool SaveAssociatedIcon(const std::string& file_path, const std::string& bmp_path) override;

  // For the views that draw the pictures; null when the path is not loaded. The pointer is
  // good until that path is released.
  const QImage* Find(const std::string& path) const;

 private:
  std::unordered_map<std::string, QImage> images_;
};

}  // namespace tocotte
