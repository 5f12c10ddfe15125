// What a frame of hers costs: read from its file when a gesture begins, and the area found
// that changed from the frame before.
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <benchmark/benchmark.h>

#include "platform/changed_area.h"
#include "platform/read_image.h"

namespace {

const QString kFrame = QStringLiteral(TOCOTTE_ASSETS_DIR "/mabataki1.bmp");
const QString kNextFrame = QStringLiteral(TOCOTTE_ASSETS_DIR "/mabataki2.bmp");

void BM_ReadFrame(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tocotte::ReadImage(kFrame));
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
