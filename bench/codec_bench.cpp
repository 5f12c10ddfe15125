// How fast the data files convert and parse: the dictionary and the logs are the large
// ones, so the numbers that matter are per kilobyte of Japanese text.
#include <benchmark/benchmark.h>

#include <string>

#include "core/cp932.h"
#include "core/record_format.h"

namespace {

std::string JapaneseText(std::size_t lines) {
  std::string text;
  for (std::size_t i = 0; i < lines; ++i) {
    text += "■information: とこっと・ぺみるちゃんが辞書を読み込みました ～ " + std::to_string(i) +
            "\r\n";
  }
  return text;
}

std::string Records(std::size_t count) {
  tocotte::RecordWriter writer;
  for (std::size_t i = 0; i < count; ++i) {
    writer.Text("C:\\ぺみる\\起動するプログラム.exe").Number(static_cast<long long>(i))
        .ValueField(tocotte::Value()).Text("ランチャー項目").EndRecord();
  }
  return writer.Result();
}

void BM_EncodeCp932(benchmark::State& state) {
  const std::string text = JapaneseText(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(tocotte::Utf8ToCp932(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_EncodeCp932)->Arg(10)->Arg(1000);

void BM_DecodeCp932(benchmark::State& state) {
  const std::string bytes = tocotte::Utf8ToCp932(JapaneseText(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(tocotte::Cp932ToUtf8(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeCp932)->Arg(10)->Arg(1000);

void BM_ReadRecords(benchmark::State& state) {
  const std::string text = Records(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    tocotte::RecordReader reader(text);
    while (reader.Remaining() > 0) benchmark::DoNotOptimize(reader.ValueField());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadRecords)->Arg(50)->Arg(5000);

void BM_WriteRecords(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Records(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(BM_WriteRecords)->Arg(50);

}  // namespace
