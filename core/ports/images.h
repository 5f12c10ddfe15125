#pragma once
// The image port: pictures loaded on first use and released when no longer shown.
//
// Called by: core (frame sets of the animation engine, the call-up picture, launcher icons).
// Implemented by: platform (QImage, QFileIconProvider) and tests (a recorder).
// Paths are UTF-8 and absolute; the program resolves asset names before it asks.

#include <string>

namespace tocotte {

struct ImageSize {
  int width = 0, height = 0;  // pixels; 0 × 0 when the file could not be read
};

class Images {
 public:
  virtual ~Images() = default;
  // The picture is wanted from now until Release. It may be read from its file only when it
  // is first drawn or measured: a set of frames is loaded whole, but a gesture shows a few.
  virtual void Load(const std::string& path) = 0;
  virtual void Release(const std::string& path) = 0;
  virtual bool IsLoaded(const std::string& path) const = 0;
  virtual ImageSize SizeOf(const std::string& path) const = 0;
  // Draws the icon the desktop associates with a file into a 32 × 32 BMP at bmp_path.
  virtual bool SaveAssociatedIcon(const std::string& file_path, const std::string& bmp_path) = 0;
};

}  // namespace tocotte
