#pragma once
// Memory for the pixels of her frames, and packed copies of them kept after they are released.
//
// A gesture's frames are read as it shows them and freed when it ends, and the same few
// gestures come back all day: while she reads, every page turn and every blink over the book
// shows its frames anew. Reading the files again (from the disk when the system has dropped
// them from its cache) costs far more than the drawing, and keeping her frames as they are
// drawn would cost several megabytes. So a released frame is kept packed (LZ4: her frames
// pack to about a third and unpack in a few hundredths of a millisecond), with the file and
// version it was read from. A frame asked for again while its file is unchanged is unpacked
// from that copy. Beyond the cap, the copies used longest ago go. The memory of the last few
// released frames is kept as it is, and a frame asked for while still there is not even
// unpacked.

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace tocotte {

// Packed bytes kept: about three dozen of her frames, those of the page turns, her blinks over
// the book and her usual gestures. More would keep memory for gestures seen once in a while.
inline constexpr std::size_t kKeptFrameBytes = 1024 << 10;

// Which version of a file pixels were read from.
struct FileStamp {
  std::int64_t modified_ns = 0, size = -1;  // size −1: the file could not be looked at
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::string& local_path);

// The frame read from that file at that version, when it was released since and its memory or
// its copy is still kept; a null image otherwise.
QImage KeptFrame(const std::string& local_path, const FileStamp& stamp);

// A new 32-bit RGB frame, read-only once fill has written its rows (width × 4 bytes each,
// bytes_per_line apart); kept as read from local_path at stamp once released. A null image
// when there is no memory for it.
using FillRows = std::function<void(unsigned char* pixels, std::ptrdiff_t bytes_per_line)>;
QImage NewFrame(int width, int height, const std::string& local_path, const FileStamp& stamp,
                const FillRows& fill);

// Whether the picture is a frame from this memory, which keeps it once it is released.
bool InFrameMemory(const QImage& image);

// Bytes of packed copies kept.
std::size_t KeptFrameBytes();

}  // namespace tocotte
