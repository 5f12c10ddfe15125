#include "platform/frame_memory.h"

#include <lz4.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace tocotte {
namespace {

// A frame's memory: what it holds, then the pixels on a cache line of their own.
struct alignas(64) Block {
  std::size_t pixel_bytes = 0;
  int width = 0, height = 0;
  std::string path;
  FileStamp stamp;
};
unsigned char* Pixels(Block* block) { return reinterpret_cast<unsigned char*>(block + 1); }

void Free(Block* block) {
  block->~Block();
  std::free(block);
}

// A released frame, packed.
struct Copy {
  std::string path;
  FileStamp stamp;
  int width = 0, height = 0;
  std::unique_ptr<char[]> bytes;
  int size = 0;
};

// The memory of the frames released last is kept, pixels and all, for the next frames: fresh
// pages for every frame would each be faulted in and cleared, and memory given back to the
// system costs every processor a flush of its address cache. A gesture's frames follow one
// another through these blocks, and a frame asked for again while its block is spare comes
// back as it is, not even unpacked. A larger picture's memory goes back at once.
// Eight: twelve would hold all eleven frames her book keeps in use at once, but measured no
// lighter and cost half a megabyte more of her own memory.
constexpr std::size_t kSpareBlocks = 8;
constexpr std::size_t kSpareBlockBytes = 256 << 10;

struct Kept {
  std::mutex mutex;
  std::vector<Copy> copies;  // the one used longest ago first
  std::size_t bytes = 0;
  std::vector<Block*> spare;  // released last first, each still holding its frame
  std::vector<Block*> given_out;  // frames in use

  std::vector<Copy>::iterator Find(const std::string& path) {
    return std::find_if(copies.begin(), copies.end(),
                        [&](const Copy& copy) { return copy.path == path; });
  }
  void Drop(std::vector<Copy>::iterator it) {
    bytes -= static_cast<std::size_t>(it->size);
    copies.erase(it);
  }
  void Add(Copy copy) {
    if (auto old = Find(copy.path); old != copies.end()) Drop(old);
    bytes += static_cast<std::size_t>(copy.size);
    copies.push_back(std::move(copy));
    while (bytes > kKeptFrameBytes) Drop(copies.begin());
  }
  // The spare block still holding that file's frame at that version, taken out of the spares.
  Block* TakeSpareFrame(const std::string& path, const FileStamp& stamp) {
    const auto same = std::find_if(spare.begin(), spare.end(), [&](const Block* block) {
      return block->stamp == stamp && block->path == path;
    });
    if (same == spare.end()) return nullptr;
    Block* block = *same;
    spare.erase(same);
    return block;
  }
  // Memory for a frame of that many pixel bytes: the spare block of that size released
  // longest ago, or new.
  Block* TakeBlock(std::size_t pixel_bytes) {
    const auto same = std::find_if(spare.rbegin(), spare.rend(), [&](Block* block) {
      return block->pixel_bytes == pixel_bytes;
    });
    if (same != spare.rend()) {
      Block* block = *same;
      spare.erase(std::next(same).base());
      return block;
    }
    const std::size_t size = (sizeof(Block) + pixel_bytes + alignof(Block) - 1) /
                             alignof(Block) * alignof(Block);
    void* memory = std::aligned_alloc(alignof(Block), size);
    if (memory == nullptr) return nullptr;
    Block* block = new (memory) Block;
    block->pixel_bytes = pixel_bytes;
    return block;
  }
  // Keeps the block's memory as a spare, or hands back the one it replaces to be freed.
  Block* Spare(Block* block) {
    if (block->pixel_bytes > kSpareBlockBytes) return block;
    spare.insert(spare.begin(), block);
    if (spare.size() <= kSpareBlocks) return nullptr;
    Block* oldest = spare.back();
    spare.pop_back();
    return oldest;
  }
};
// Never destroyed: a frame may outlive static destruction.
Kept& KeptCopies() {
  static Kept* kept = new Kept;
  return *kept;
}

Copy Pack(Block* block) {
  Copy copy{block->path, block->stamp, block->width, block->height, nullptr, 0};
  if (block->pixel_bytes > INT_MAX) return copy;
  const int pixel_bytes = static_cast<int>(block->pixel_bytes);
  const int bound = LZ4_compressBound(pixel_bytes);
  // Kept from one frame to the next: a frame's worth of fresh pages for every packing would
  // be mapped, faulted in and given back each time. A larger picture packs through its own.
  thread_local std::vector<char> kept_scratch;
  std::vector<char> own_scratch;
  std::vector<char>& scratch = block->pixel_bytes <= kSpareBlockBytes ? kept_scratch : own_scratch;
  if (scratch.size() < static_cast<std::size_t>(bound)) scratch.resize(bound);
  const int size = LZ4_compress_default(reinterpret_cast<const char*>(Pixels(block)),
                                        scratch.data(), pixel_bytes, bound);
  if (size <= 0 || static_cast<std::size_t>(size) > kKeptFrameBytes) return copy;
  copy.bytes = std::make_unique<char[]>(size);
  std::memcpy(copy.bytes.get(), scratch.data(), size);
  copy.size = size;
  return copy;
}

// QImage's cleanup: the frame is no longer shown anywhere.
void GiveBack(void* info) {
  auto* block = static_cast<Block*>(info);
  Kept& kept = KeptCopies();
  bool pack = block->stamp.size >= 0;
  if (pack) {
    std::lock_guard lock(kept.mutex);
    const auto found = kept.Find(block->path);
    pack = found == kept.copies.end() || found->stamp != block->stamp;
  }
  Copy copy;
  if (pack) copy = Pack(block);  // outside the lock: a frame takes a while to pack
  Block* dropped = nullptr;
  {
    std::lock_guard lock(kept.mutex);
    if (copy.bytes) kept.Add(std::move(copy));
    std::erase(kept.given_out, block);
    dropped = kept.Spare(block);
  }
  if (dropped != nullptr) Free(dropped);
}

// Called with the lock held.
QImage Wrap(Kept& kept, Block* block) {
  kept.given_out.push_back(block);
  return QImage(static_cast<const uchar*>(Pixels(block)), block->width, block->height,
                qsizetype(block->width) * 4, QImage::Format_RGB32, GiveBack, block);
}

}  // namespace

FileStamp StampOf(const std::string& local_path) {
  struct stat info {};
  if (::stat(local_path.c_str(), &info) != 0) return {};
  return {std::int64_t(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
          std::int64_t(info.st_size)};
}

QImage KeptFrame(const std::string& local_path, const FileStamp& stamp) {
  if (stamp.size < 0) return {};
  Kept& kept = KeptCopies();
  std::lock_guard lock(kept.mutex);
  if (Block* block = kept.TakeSpareFrame(local_path, stamp)) return Wrap(kept, block);
  auto found = kept.Find(local_path);
  if (found == kept.copies.end()) return {};
  if (found->stamp != stamp) {  // the file was changed since
    kept.Drop(found);
    return {};
  }
  // Used now: it is the last to go.
  std::rotate(found, found + 1, kept.copies.end());
  Copy& copy = kept.copies.back();
  const std::size_t pixel_bytes = std::size_t(copy.width) * 4 * std::size_t(copy.height);
  Block* block = kept.TakeBlock(pixel_bytes);
  if (block == nullptr) return {};
  if (LZ4_decompress_safe(copy.bytes.get(), reinterpret_cast<char*>(Pixels(block)), copy.size,
                          static_cast<int>(pixel_bytes)) != static_cast<int>(pixel_bytes)) {
    kept.Drop(kept.copies.end() - 1);
    block->stamp = {};  // what it holds now is no frame
    if (Block* dropped = kept.Spare(block)) Free(dropped);
    return {};
  }
  block->width = copy.width;
  block->height = copy.height;
  block->path = local_path;
  block->stamp = stamp;
  return Wrap(kept, block);
}

QImage NewFrame(int width, int height, const std::string& local_path, const FileStamp& stamp,
                const FillRows& fill) {
  if (width <= 0 || height <= 0) return {};
  Block* block = nullptr;
  {
    Kept& kept = KeptCopies();
    std::lock_guard lock(kept.mutex);
    block = kept.TakeBlock(std::size_t(width) * 4 * std::size_t(height));
  }
  if (block == nullptr) return {};
  block->width = width;
  block->height = height;
  block->path = local_path;
  block->stamp = stamp;
  fill(Pixels(block), std::ptrdiff_t(width) * 4);
  Kept& kept = KeptCopies();
  std::lock_guard lock(kept.mutex);
  return Wrap(kept, block);
}

bool InFrameMemory(const QImage& image) {
  if (image.isNull()) return false;
  const uchar* bits = image.constBits();
  Kept& kept = KeptCopies();
  std::lock_guard lock(kept.mutex);
  return std::any_of(kept.given_out.begin(), kept.given_out.end(),
                     [&](Block* block) { return Pixels(block) == bits; });
}

std::size_t KeptFrameBytes() {
  Kept& kept = KeptCopies();
  std::lock_guard lock(kept.mutex);
  return kept.bytes;
}

}  // namespace tocotte
