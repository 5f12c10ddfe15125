// What a frame of hers costs: read from its file when a gesture begins, and the area found
// that changed from the frame before.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "platform/changed_area.h"
#include "platform/read_image.h"

namespace {

const QString kFrame = QStringLiteral(TOCOTTE_ASSETS_DIR "/mabataki1.bmp");
const QString kNextFrame = QStringLiteral(TOCOTTE_ASSETS_DIR "/mabataki2.bmp");

// The frame was read before and released since: it is unpacked from the copy kept of it.
void BM_ReadFrameReleasedBefore(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tocotte::ReadImage(kFrame));
}
BENCHMARK(BM_ReadFrameReleasedBefore);

// Its file changed since: read and decoded again, and packed anew when released.
void BM_ReadFrame(benchmark::State& state) {
  QTemporaryDir dir;
  const QString copy = dir.filePath(QStringLiteral("frame.bmp"));
  QFile::copy(kFrame, copy);
  const std::filesystem::path file = copy.toStdString();
  auto modified = std::filesystem::last_write_time(file);
  for (auto _ : state) {
    state.PauseTiming();
    modified += std::chrono::seconds(1);
    std::filesystem::last_write_time(file, modified);
    state.ResumeTiming();
    benchmark::DoNotOptimize(tocotte::ReadImage(copy));
  }
}
BENCHMARK(BM_ReadFrame);

void BM_ReadFrameByQtAlone(benchmark::State& state) {
  for (auto _ : state) {
    QImageReader reader(kFrame, "bmp");
    reader.setAutoDetectImageFormat(false);
    benchmark::DoNotOptimize(reader.read().convertToFormat(QImage::Format_RGB32));
  }
}
BENCHMARK(BM_ReadFrameByQtAlone);

void BM_ChangedAreaBetweenFrames(benchmark::State& state) {
  const QImage before = tocotte::ReadImage(kFrame);
  const QImage after = tocotte::ReadImage(kNextFrame);
  for (auto _ : state) benchmark::DoNotOptimize(tocotte::ChangedArea(before, after));
}
BENCHMARK(BM_ChangedAreaBetweenFrames);

}  // namespace
