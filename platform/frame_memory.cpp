#include "platform/frame_memory.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <limits>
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
  std::chrono::steady_clock::time_point released;
};
unsigned char* Pixels(Block* block) { return reinterpret_cast<unsigned char*>(block + 1); }

std::size_t PixelBytes(int width, int height) {
  return static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height);
}

void Free(Block* block) {
  block->~Block();
  std::free(block);
}

struct Kept {
  std::mutex mutex;
  std::vector<Block*> blocks;  // the longest released first
  std::size_t bytes = 0;
  // When the longest released block was released; read without the lock at every wake of
  // the program, which then has nothing to give back nearly always.
  std::atomic<std::chrono::steady_clock::rep> oldest_release{kNoneKept};
  static constexpr auto kNoneKept = std::numeric_limits<std::chrono::steady_clock::rep>::max();

  Block* Take(std::vector<Block*>::iterator it) {
    Block* block = *it;
    blocks.erase(it);
    bytes -= block->pixel_bytes;
    NoteOldest();
    return block;
  }
  void Add(Block* block) {
    blocks.push_back(block);
    bytes += block->pixel_bytes;
    NoteOldest();
  }
  void NoteOldest() {
    oldest_release =
        blocks.empty() ? kNoneKept : blocks.front()->released.time_since_epoch().count();
  }
};
// Never destroyed: a frame may outlive static destruction.
Kept& KeptBlocks() {
  static Kept* kept = new Kept;
  return *kept;
}

void GiveBack(void* info) {
  auto* block = static_cast<Block*>(info);
  block->released = std::chrono::steady_clock::now();
  std::vector<Block*> dropped;
  {
    Kept& kept = KeptBlocks();
    std::lock_guard lock(kept.mutex);
    if (block->pixel_bytes > kKeptFrameBytes) {
      dropped.push_back(block);
    } else {
      while (kept.bytes + block->pixel_bytes > kKeptFrameBytes) {
        dropped.push_back(kept.Take(kept.blocks.begin()));
      }
      kept.Add(block);
    }
  }
  for (Block* old : dropped) Free(old);
}

// Memory for a frame of that size: the longest released one of the same size, or new.
Block* BlockFor(int width, int height) {
  const std::size_t pixel_bytes = PixelBytes(width, height);
  {
    Kept& kept = KeptBlocks();
    std::lock_guard lock(kept.mutex);
    const auto same = std::find_if(kept.blocks.begin(), kept.blocks.end(), [&](Block* block) {
      return block->pixel_bytes == pixel_bytes;
    });
    if (same != kept.blocks.end()) return kept.Take(same);
  }
  const std::size_t size = (sizeof(Block) + pixel_bytes + alignof(Block) - 1) / alignof(Block) *
                           alignof(Block);
  void* memory = std::aligned_alloc(alignof(Block), size);
  if (memory == nullptr) return nullptr;
  Block* block = new (memory) Block;
  block->pixel_bytes = pixel_bytes;
  return block;
}

QImage Wrap(Block* block) {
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
  Block* block = nullptr;
  {
    Kept& kept = KeptBlocks();
    std::lock_guard lock(kept.mutex);
    const auto found = std::find_if(kept.blocks.begin(), kept.blocks.end(), [&](Block* b) {
      return b->path == local_path && b->stamp == stamp;
    });
    if (found == kept.blocks.end()) return {};
    block = kept.Take(found);
  }
  return Wrap(block);
}

QImage NewFrame(int width, int height, const std::string& local_path, const FileStamp& stamp,
                const FillRows& fill) {
  if (width <= 0 || height <= 0) return {};
  Block* block = BlockFor(width, height);
  if (block == nullptr) return {};
  block->width = width;
  block->height = height;
  block->path = local_path;
  block->stamp = stamp;
  fill(Pixels(block), std::ptrdiff_t(width) * 4);
  return Wrap(block);
}

void GiveBackFramesReleasedBefore(std::chrono::steady_clock::time_point now) {
  Kept& kept = KeptBlocks();
  const auto oldest = kept.oldest_release.load(std::memory_order_relaxed);
  if (oldest == Kept::kNoneKept || now.time_since_epoch().count() - oldest <=
                                       std::chrono::steady_clock::duration(kKeptFor).count()) {
    return;
  }
  std::vector<Block*> dropped;
  {
    std::lock_guard lock(kept.mutex);
    while (!kept.blocks.empty() && now - kept.blocks.front()->released > kKeptFor) {
      dropped.push_back(kept.Take(kept.blocks.begin()));
    }
  }
  for (Block* old : dropped) Free(old);
}

std::size_t KeptFrameBytes() {
  Kept& kept = KeptBlocks();
  std::lock_guard lock(kept.mutex);
  return kept.bytes;
}

}  // namespace tocotte
