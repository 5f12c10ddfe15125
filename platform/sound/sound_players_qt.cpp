#include "platform/sound/sound_players_qt.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace tocotte {
namespace {

namespace fs = std::filesystem;

enum class ClipKind { kNone, kWave, kMidi };

// Files are named by users and older data; the extension is not to be trusted, the first
// bytes are.
ClipKind SniffClipKind(const std::string& path) {
  std::ifstream in(fs::path(path), std::ios::binary);
  std::array<char, 12> head{};
  if (!in || !in.read(head.data(), head.size())) return ClipKind::kNone;
  if (std::memcmp(head.data(), "RIFF", 4) == 0 && std::memcmp(head.data() + 8, "WAVE", 4) == 0) {
    return ClipKind::kWave;
  }
  if (std::memcmp(head.data(), "MThd", 4) == 0) return ClipKind::kMidi;
  return ClipKind::kNone;
}

// Which file, as it was on disk, a player has open: opening the same unchanged file again
// keeps what is loaded (a MIDI song is not rendered twice), a rewritten file is reloaded.
struct FileStamp {
  std::string path;
  fs::file_time_type modified;
  std::uintmax_t size = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

std::optional<FileStamp> StampOf(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::error_code error;
  FileStamp stamp{path, fs::last_write_time(fs::path(path), error), 0};
  if (error) return std::nullopt;
  stamp.size = fs::file_size(fs::path(path), error);
  if (error) return std::nullopt;
  return stamp;
}

QAudioFormat MidiFormat() {
  QAudioFormat format;
  format.setSampleRate(kMidiSampleRate);
  format.setChannelCount(kMidiChannels);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

}  // namespace

// WAV clips go through QSoundEffect rather than QMediaPlayer: it decodes the file itself into
// memory and plays it on a QAudioSink, so no media back end (GStreamer, FFmpeg) is involved —
// those crash when plugins are missing or with an attached QAudioOutput — and a short voice
// clip starts with little latency. Its play() always starts from the beginning, which is all
// the voices and the chime ask for.
//
// MID songs are rendered to PCM off the UI thread and played from memory on a QAudioSink.
// Members are declared so that the sink goes before the buffer it reads, and the buffer before
// the samples it wraps.
struct QtSoundPlayers::Player {
  std::string path;
  std::optional<FileStamp> opened;
  ClipKind kind = ClipKind::kNone;

  std::unique_ptr<QSoundEffect> wave;

  std::unique_ptr<BackgroundMidiRender> render;
  std::uint64_t render_id = 0;
  bool play_when_rendered = false;
  std::shared_ptr<const MidiPcm> pcm;
  std::unique_ptr<QBuffer> buffer;
  std::unique_ptr<QAudioSink> sink;

  void Release() {
    if (sink) sink->stop();
    sink.reset();
    buffer.reset();
    pcm.reset();
    render.reset();
    play_when_rendered = false;
    wave.reset();
    kind = ClipKind::kNone;
    opened.reset();
  }
};

QtSoundPlayers::QtSoundPlayers() = default;

bool QtSoundPlayers::HasOutput() {
  if (!has_output_) {
    has_output_ = !QMediaDevices::audioOutputs().isEmpty();
    if (*has_output_) {
      std::string soundfont = FindGeneralMidiSoundFont(TOCOTTE_SOUNDFONT_DIR);
      if (!soundfont.empty()) midi_renderer_.emplace(std::move(soundfont));
    }
  }
  return *has_output_;
}

QtSoundPlayers::~QtSoundPlayers() {
  // Cancel and join every render before render_receiver_ goes away.
  players_.clear();
}

void QtSoundPlayers::SetFileName(PlayerId id, const std::string& path) {
  auto& slot = players_[id];
  if (!slot) slot = std::make_unique<Player>();
  slot->path = path;
}

void QtSoundPlayers::Command(PlayerId id, SoundCommand command) {
  auto& slot = players_[id];
  if (!slot) slot = std::make_unique<Player>();
  Player& player = *slot;
  switch (command) {
    case SoundCommand::kOpen:
      Open(id, player);
      break;
    case SoundCommand::kPrev:
      Rewind(player);
      break;
    case SoundCommand::kPlay:
      Play(player);
      break;
    case SoundCommand::kStop:
      Stop(player);
      break;
    case SoundCommand::kClose:
      player.Release();
      break;
  }
}

void QtSoundPlayers::Open(PlayerId id, Player& player) {
  std::optional<FileStamp> stamp = StampOf(player.path);
  if (stamp && stamp == player.opened) return;
  player.Release();
  if (!stamp) return;
  player.kind = SniffClipKind(player.path);
  switch (player.kind) {
    case ClipKind::kNone:
      return;
    case ClipKind::kWave:
      break;  // the effect is made at the first play
    case ClipKind::kMidi: {
      if (!HasOutput() || !midi_renderer_) break;
      const std::uint64_t render = ++last_render_;
      player.render_id = render;
      player.render = std::make_unique<BackgroundMidiRender>(
          *midi_renderer_, player.path, &render_receiver_,
          [this, id, render](std::shared_ptr<const MidiPcm> pcm) {
            OnRendered(id, render, std::move(pcm));
          });
      break;
    }
  }
  player.opened = std::move(stamp);
}

void QtSoundPlayers::Rewind(Player& player) {
  if (player.wave) player.wave->stop();
  player.play_when_rendered = false;
  if (player.sink) player.sink->stop();
  if (player.buffer) player.buffer->seek(0);
}

void QtSoundPlayers::Play(Player& player) {
  if (player.kind == ClipKind::kWave && !player.wave && player.opened && HasOutput()) {
    player.wave = std::make_unique<QSoundEffect>();
    player.wave->setSource(QUrl::fromLocalFile(QString::fromStdString(player.path)));
  }
  if (player.wave) player.wave->play();
  if (player.kind != ClipKind::kMidi) return;
  if (player.buffer) {
    StartMidiOutput(player);
  } else if (player.render) {
    player.play_when_rendered = true;
  }
}

void QtSoundPlayers::Stop(Player& player) {
  if (player.wave) player.wave->stop();
  player.play_when_rendered = false;
  // The buffer keeps its position, so a later play goes on from about where this stopped.
  if (player.sink) player.sink->stop();
}

void QtSoundPlayers::OnRendered(PlayerId id, std::uint64_t render,
                                std::shared_ptr<const MidiPcm> pcm) {
  const auto found = players_.find(id);
  if (found == players_.end() || found->second->render_id != render) return;
  Player& player = *found->second;
  player.render.reset();
  if (!pcm || pcm->empty()) return;
  player.pcm = std::move(pcm);
  player.buffer = std::make_unique<QBuffer>();
  // The samples are shared, not copied: a song is tens of megabytes.
  player.buffer->setData(QByteArray::fromRawData(
      reinterpret_cast<const char*>(player.pcm->data()),
      static_cast<qsizetype>(player.pcm->size() * sizeof(std::int16_t))));
  player.buffer->open(QIODevice::ReadOnly);
  if (std::exchange(player.play_when_rendered, false)) StartMidiOutput(player);
}

void QtSoundPlayers::StartMidiOutput(Player& player) {
  if (!player.sink) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = MidiFormat();
    if (device.isNull() || !device.isFormatSupported(format)) return;
    player.sink = std::make_unique<QAudioSink>(device, format);
  }
  if (player.sink->state() == QAudio::ActiveState) return;
  player.sink->start(player.buffer.get());
}

}  // namespace tocotte
