#pragma once
// The image port on QImage: pictures kept by path from Load until Release, each read from
// its file when it is first drawn or measured.

#include <QImage>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>

#include "core/ports/images.h"

namespace tocotte {

class QtImages : public Images {
 public:
  void Load(const std::string& path) override;
  void Release(const std::string& path) override;
  bool IsLoaded(const std::string& path) const override;
  ImageSize SizeOf(const std::string& path) const override;
  bool SaveAssociatedIcon(const std::string& file_path, const std::string& bmp_path) override;

  // For the views that draw the pictures; null when the path is not loaded or is not a
  // picture. The pointer is good until that path is released or asked for at another ratio.
  // Above a device pixel ratio of 1 the picture is the one drawn for that density (see
  // ReadImageForRatio); one density is kept per path, so a window moved to a screen of
  // another density has its pictures read again rather than kept twice.
  const QImage* Find(const std::string& path, qreal device_pixel_ratio = 1) const;

 private:
  struct Wanted {
    QImage image;       // null until read, and when the file is not a picture
    bool read = false;  // read once per load: a broken file is not tried at every frame
    qreal ratio = 1;    // the density it was read for
  };
  // Reading on first use changes no picture the port shows, so Find stays a look-up.
  mutable std::unordered_map<std::string, Wanted> images_;

  // The pictures released last, as they were drawn, other than frames (frame memory keeps
  // those itself). Her idle gestures load and release the same few pictures every few
  // seconds: taken from here they are neither read nor unpacked again. Kept while their file
  // is unchanged, and only a few hundred kilobytes of them.
  struct Released {
    std::string path;
    QImage image;
    qreal ratio = 1;
    std::int64_t modified_ns = 0, size = -1;
  };
  mutable std::deque<Released> released_;
  mutable std::size_t released_bytes_ = 0;
  // Moves the picture released last under that path into wanted, when its file is unchanged.
  bool TakeReleased(const std::string& path, Wanted& wanted) const;
};

}  // namespace tocotte
