#pragma once
// Memory for the pixels of her frames, kept a while after they are released.
//
// A gesture's frames are read as it shows them and freed when it ends, and the same few
// gestures come back all day: while she reads, every page turn and every blink over the book
// shows its frames anew. Reading the files again (from the disk when the system has dropped
// them from its cache) and taking fresh pages for every frame cost far more than the drawing.
// So a released frame's memory is kept for a while, with the file and version it was read
// from. A frame asked for again while its file is unchanged comes back from it; a new frame
// reuses the memory of the frame released longest ago. Beyond the cap, and once a frame has
// not been asked for again for kKeptFor, its memory goes back to the system.

#include <QImage>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tocotte {

// About a dozen of her frames: a page turn and a blink over the book, and a gesture besides.
inline constexpr std::size_t kKeptFrameBytes = 1280 << 10;
inline constexpr std::chrono::seconds kKeptFor{20};

// Which version of a file pixels were read from.
struct FileStamp {
  std::int64_t modified_ns = 0, size = -1;  // size −1: the file could not be looked at
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::string& local_path);

// The frame read from that file at that version, when it was released since and is still
// kept; a null image otherwise.
QImage KeptFrame(const std::string& local_path, const FileStamp& stamp);

// A new 32-bit RGB frame, read-only once fill has written its rows (width × 4 bytes each,
// bytes_per_line apart); kept as read from local_path at stamp once released. A null image
// when there is no memory for it.
using FillRows = std::function<void(unsigned char* pixels, std::ptrdiff_t bytes_per_line)>;
QImage NewFrame(int width, int height, const std::string& local_path, const FileStamp& stamp,
                const FillRows& fill);

// Gives back the memory of frames released more than kKeptFor before now.
void GiveBackFramesReleasedBefore(std::chrono::steady_clock::time_point now);
// Bytes of released frames kept.
std::size_t KeptFrameBytes();

}  // namespace tocotte
