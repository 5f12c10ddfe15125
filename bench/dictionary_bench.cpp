// The dictionary at 1 000, 10 000 and 100 000 entries: the lookup in the kept, indexed
// dictionary against reading and scanning the whole file at every lookup; and the read of
// the file, with what the kept dictionary holds against the file's size.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/dictionary.h"
#include "core/record_format.h"

namespace {

std::string Word(std::mt19937& random) {
  static const char* const kSyllables[] = {"か", "き", "く", "さ", "し", "た", "な", "は", "ま",
                                           "や", "ら", "わ", "ん", "の", "る", "と"};
  std::string word;
  const int length = 2 + static_cast<int>(random() % 4);
  for (int i = 0; i < length; ++i) word += kSyllables[random() % 16];
  return word;
}

std::string DictionaryText(int entries) {
  std::mt19937 random(7);
  std::string text;
  for (int i = 0; i < entries; ++i) {
    text += "[Dic]\ninput=" + Word(random) + Word(random) + "\noutput1=はい\noutput2=\noutput3=\n"
            "output4=\noutput5=\nlist1=\nlist2=\nlist3=\nlist4=\nlist5=\nanime=\nvoice=\n"
            "category=\ntime=\noption=\nmemory=\n";
  }
  return text;
}

const std::string kSentence = "今日はとても良い天気なので、かきくけこさしすせそ公園へ散歩に行きました";

std::filesystem::path WriteDictionary(int entries) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("tocotte-bench-dic-" + std::to_string(entries) + ".tcx");
  tocotte::WriteTextFile(path, DictionaryText(entries));
  return path;
}

void BM_KeptIndexedLookup(benchmark::State& state) {
  const auto path = WriteDictionary(static_cast<int>(state.range(0)));
  tocotte::Dictionary dictionary(path);
  dictionary.Lookup("");  // the first lookup reads the file
  for (auto _ : state) benchmark::DoNotOptimize(dictionary.Lookup(kSentence));
}

void BM_ReadAndScanEveryLookup(benchmark::State& state) {
  const auto path = WriteDictionary(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const auto text = tocotte::ReadTextFile(path, nullptr, tocotte::kLargeFileLimit);
    benchmark::DoNotOptimize(tocotte::ScanForLastMatch(*text, kSentence));
  }
}

// The whole read, as start-up does it on its own thread. held_per_file_byte: the heap the kept
// dictionary holds (text, entry starts and index) for each byte of the file.
void BM_Load(benchmark::State& state) {
  const auto path = WriteDictionary(static_cast<int>(state.range(0)));
  const auto heap = [] {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
  };
  double held = 0;
  for (auto _ : state) {
    const double before = heap();
    tocotte::Dictionary dictionary(path);
    benchmark::DoNotOptimize(dictionary.EntryCount());
    held = heap() - before;
  }
  const double file = static_cast<double>(std::filesystem::file_size(path));
  state.counters["file_MB"] = file / 1e6;
  state.counters["held_MB"] = held / 1e6;
  state.counters["held_per_file_byte"] = held / file;
}

// Teaching: 1 000 entries appended one by one to a 100 000-entry dictionary, each followed by
// a lookup that must find it, with no read of the whole file in between.
void BM_AppendThenLookup(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const auto path = WriteDictionary(static_cast<int>(state.range(0)));
    tocotte::Dictionary dictionary(path);
    dictionary.Lookup("");
    state.ResumeTiming();
    for (int i = 0; i < 1000; ++i) {
      tocotte::DicEntry entry;
      entry.input = "教えた言葉" + std::to_string(i);
      entry.outputs[0] = "はい";
      dictionary.Append(entry);
      benchmark::DoNotOptimize(dictionary.Lookup(entry.input + "です"));
    }
  }
}

BENCHMARK(BM_AppendThenLookup)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeptIndexedLookup)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAndScanEveryLookup)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
