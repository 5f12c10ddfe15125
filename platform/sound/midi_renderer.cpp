#include "platform/sound/midi_renderer.h"

#include <fluidsynth.h>

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>

#include "platform/shared_library.h"

namespace tocotte {
namespace {

namespace fs = std::filesystem;

// Real songs are a few kilobytes; anything far larger is not a song worth reading into memory.
constexpr std::uintmax_t kMaxMidiFileBytes = 16u << 20;
// Frames per fluid_synth_write_s16 call: small enough that a cancellation is seen at once.
constexpr int kBlockFrames = 1024;
// After the last event, notes are still releasing and the reverb is ringing; keep rendering
// until that dies away, but never longer than this.
constexpr double kMaxTailSeconds = 3.0;
// fluid_synth_write_s16 dithers, so even silence has ±1-2 in it. Blocks below this count as
// silent: the tail ends at one, and the trailing ones are cut off (the player itself lingers
// a few inaudible seconds after the last event, which would only hold the output device).
// A song that never rises above kAudiblePeak has nothing to play.
constexpr int kSilencePeak = 16;
constexpr int kAudiblePeak = 64;

// libfluidsynth and the many audio libraries it brings are loaded for the first song only.
struct FluidSynthLibrary {
  decltype(&::fluid_set_log_function) fluid_set_log_function = nullptr;
  decltype(&::delete_fluid_settings) delete_fluid_settings = nullptr;
  decltype(&::delete_fluid_synth) delete_fluid_synth = nullptr;
  decltype(&::delete_fluid_player) delete_fluid_player = nullptr;
  decltype(&::new_fluid_settings) new_fluid_settings = nullptr;
  decltype(&::fluid_settings_setnum) fluid_settings_setnum = nullptr;
  decltype(&::fluid_settings_setstr) fluid_settings_setstr = nullptr;
  decltype(&::new_fluid_synth) new_fluid_synth = nullptr;
  decltype(&::fluid_synth_sfload) fluid_synth_sfload = nullptr;
  decltype(&::new_fluid_player) new_fluid_player = nullptr;
  decltype(&::fluid_player_add_mem) fluid_player_add_mem = nullptr;
  decltype(&::fluid_player_play) fluid_player_play = nullptr;
  decltype(&::fluid_player_get_status) fluid_player_get_status = nullptr;
  decltype(&::fluid_synth_write_s16) fluid_synth_write_s16 = nullptr;
};

const FluidSynthLibrary* FluidSynth() {
  static const FluidSynthLibrary* const library = []() -> const FluidSynthLibrary* {
    // FluidSynth 2.2 and later (Debian 12 and 13) is .so.3; 2.1 (Debian 11) is .so.2, with the
    // same calls as far as this renderer goes.
    static const SharedLibrary shared({"libfluidsynth.so.3", "libfluidsynth.so.2"},
                                      "テーマ曲（MIDI）の演奏");
    static FluidSynthLibrary functions;
    const bool all =
        shared.Resolve("fluid_set_log_function", functions.fluid_set_log_function) &&
        shared.Resolve("delete_fluid_settings", functions.delete_fluid_settings) &&
        shared.Resolve("delete_fluid_synth", functions.delete_fluid_synth) &&
        shared.Resolve("delete_fluid_player", functions.delete_fluid_player) &&
        shared.Resolve("new_fluid_settings", functions.new_fluid_settings) &&
        shared.Resolve("fluid_settings_setnum", functions.fluid_settings_setnum) &&
        shared.Resolve("fluid_settings_setstr", functions.fluid_settings_setstr) &&
        shared.Resolve("new_fluid_synth", functions.new_fluid_synth) &&
        shared.Resolve("fluid_synth_sfload", functions.fluid_synth_sfload) &&
        shared.Resolve("new_fluid_player", functions.new_fluid_player) &&
        shared.Resolve("fluid_player_add_mem", functions.fluid_player_add_mem) &&
        shared.Resolve("fluid_player_play", functions.fluid_player_play) &&
        shared.Resolve("fluid_player_get_status", functions.fluid_player_get_status) &&
        shared.Resolve("fluid_synth_write_s16", functions.fluid_synth_write_s16);
    return all ? &functions : nullptr;
  }();
  return library;
}

// The program has no console for fluidsynth's diagnostics; a song that cannot be played is
// simply not heard.
void SilenceFluidSynthLog() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
      FluidSynth()->fluid_set_log_function(level, nullptr, nullptr);
    }
  });
}

std::string ReadMidiFile(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(fs::path(path), error);
  if (error || size < 14 || size > kMaxMidiFileBytes) return {};
  std::ifstream in(fs::path(path), std::ios::binary);
  if (!in) return {};
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
  if (bytes.compare(0, 4, "MThd") != 0) return {};
  return bytes;
}

struct FluidDeleter {
  void operator()(fluid_settings_t* settings) const { FluidSynth()->delete_fluid_settings(settings); }
  void operator()(fluid_synth_t* synth) const { FluidSynth()->delete_fluid_synth(synth); }
  void operator()(fluid_player_t* player) const { FluidSynth()->delete_fluid_player(player); }
};
template <typename T>
using FluidPtr = std::unique_ptr<T, FluidDeleter>;

int BlockPeak(const std::int16_t* samples, std::size_t count) {
  int peak = 0;
  for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
  return peak;
}

MidiPcm RenderOrThrow(const std::string& soundfont_path, double max_seconds,
                      const std::string& midi_path, const std::atomic<bool>& cancel) {
  if (soundfont_path.empty()) return {};
  const std::string song = ReadMidiFile(midi_path);
  if (song.empty()) return {};

  if (!FluidSynth()) return {};
  SilenceFluidSynthLog();
  // Declared in creation order so that they are deleted player first, settings last.
  FluidPtr<fluid_settings_t> settings(FluidSynth()->new_fluid_settings());
  if (!settings) return {};
  FluidSynth()->fluid_settings_setnum(settings.get(), "synth.sample-rate", kMidiSampleRate);
  FluidSynth()->fluid_settings_setnum(settings.get(), "synth.gain", 0.8);
  // The player must follow the samples written, not the wall clock: rendering runs far faster
  // than real time.
  FluidSynth()->fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  FluidPtr<fluid_synth_t> synth(FluidSynth()->new_fluid_synth(settings.get()));
  if (!synth) return {};
  if (FluidSynth()->fluid_synth_sfload(synth.get(), soundfont_path.c_str(), 1) == FLUID_FAILED) return {};
  if (cancel) return {};
  FluidPtr<fluid_player_t> player(FluidSynth()->new_fluid_player(synth.get()));
  if (!player) return {};
  if (FluidSynth()->fluid_player_add_mem(player.get(), song.data(), song.size()) != FLUID_OK) return {};
  if (FluidSynth()->fluid_player_play(player.get()) != FLUID_OK) return {};

  const auto max_frames = static_cast<std::size_t>(max_seconds * kMidiSampleRate);
  const auto max_tail_frames = static_cast<std::size_t>(kMaxTailSeconds * kMidiSampleRate);
  MidiPcm pcm;
  std::size_t frames = 0;
  std::size_t tail_frames = 0;
  std::size_t audible_end = 0;  // in samples
  int peak = 0;
  std::array<std::int16_t, kBlockFrames * kMidiChannels> block{};
  while (frames < max_frames) {
    if (cancel) return {};
    const bool song_playing = FluidSynth()->fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING;
    if (!song_playing && tail_frames >= max_tail_frames) break;
    const int count = static_cast<int>(std::min<std::size_t>(kBlockFrames, max_frames - frames));
    if (FluidSynth()->fluid_synth_write_s16(synth.get(), count, block.data(), 0, 2, block.data(), 1, 2) !=
        FLUID_OK) {
      return {};
    }
    const std::size_t samples = static_cast<std::size_t>(count) * kMidiChannels;
    const int block_peak = BlockPeak(block.data(), samples);
    if (!song_playing) {
      if (block_peak < kSilencePeak) break;
      tail_frames += static_cast<std::size_t>(count);
    }
    peak = std::max(peak, block_peak);
    pcm.insert(pcm.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(samples));
    if (block_peak >= kSilencePeak) audible_end = pcm.size();
    frames += static_cast<std::size_t>(count);
  }
  if (peak < kAudiblePeak) return {};
  pcm.resize(audible_end);
  return pcm;
}

}  // namespace

std::string FindGeneralMidiSoundFont(const std::string& dir) {
  std::error_code error;
  for (const char* preferred : {"default-GM.sf2", "TimGM6mb.sf2"}) {
    const fs::path candidate = fs::path(dir) / preferred;
    if (fs::is_regular_file(candidate, error)) return candidate.string();
  }
  std::vector<fs::path> others;
  fs::directory_iterator it(fs::path(dir), error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code kind_error;
    if (it->path().extension() == ".sf2" && it->is_regular_file(kind_error)) {
      others.push_back(it->path());
    }
  }
  if (others.empty()) return {};
  return std::min_element(others.begin(), others.end())->string();
}

MidiRenderer::MidiRenderer(std::string soundfont_path, double max_seconds)
    : soundfont_path_(std::move(soundfont_path)), max_seconds_(max_seconds) {}

MidiPcm MidiRenderer::Render(const std::string& midi_path,
                             const std::atomic<bool>& cancel) const {
  try {
    return RenderOrThrow(soundfont_path_, max_seconds_, midi_path, cancel);
  } catch (...) {
    // Out of memory for a long song: the song is not played, the program goes on.
    return {};
  }
}

BackgroundMidiRender::BackgroundMidiRender(MidiRenderer renderer, std::string midi_path,
                                           QObject* receiver, Done done)
    : cancel_(std::make_shared<std::atomic<bool>>(false)) {
  try {
    thread_ = std::thread([cancel = cancel_, renderer = std::move(renderer),
                           midi_path = std::move(midi_path), receiver,
                           done = std::move(done)]() mutable {
      try {
        auto pcm = std::make_shared<const MidiPcm>(renderer.Render(midi_path, *cancel));
        if (*cancel) return;
        // The owner waits for this thread before it lets `receiver` go, so posting is safe;
        // the flag is checked again on arrival because the owner may have given up meanwhile.
        QMetaObject::invokeMethod(
            receiver,
            [cancel, done = std::move(done), pcm = std::move(pcm)] {
              if (!*cancel) done(pcm);
            },
            Qt::QueuedConnection);
      } catch (...) {
        // Out of memory while handing the song over: it stays silent.
      }
    });
  } catch (...) {
    // No thread to be had: the song stays silent.
  }
}

BackgroundMidiRender::~BackgroundMidiRender() {
  *cancel_ = true;
  if (thread_.joinable()) thread_.join();
}

}  // namespace tocotte
