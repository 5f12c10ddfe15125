// Sound adapters: MIDI rendered for real with the installed soundfont, and the players driven
// through whole command sequences (on a machine without an audio device they must stay quiet
// and harmless; with one they play for real).
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/midi_renderer.h"
#include "platform/sound/sound_players_qt.h"

namespace tocotte {
namespace {

using namespace std::chrono_literals;

// --- Fixtures written by the tests themselves -------------------------------------------------

constexpr int kTicksPerQuarter = 96;  // at the default 120 bpm a quarter note lasts 0.5 s

// Writes the low `bytes` bytes of `value` most significant first, as the MIDI header fields need;
// for example, 96 in two bytes gives 0x00 0x60.
void AppendBigEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    out.push_back(static_cast<char>((value >> shift) & 0xFF));
  }
}

// Writes a MIDI variable-length number: seven bits per byte, the highest group first, and the top
// bit set on every byte but the last. For example, 96 fits in one byte, 0x60, while 200 becomes
// 0x81 0x48.
void AppendVariableLength(std::string& out, std::uint32_t value) {
  // The lowest group is built first and has no continuation bit, and each higher group is inserted
  // in front of it.
  std::string groups(1, static_cast<char>(value & 0x7F));
  while ((value >>= 7) != 0) {
    groups.insert(groups.begin(), static_cast<char>(0x80 | (value & 0x7F)));
  }
  out += groups;
}

// Wraps the given track events in a format-0 file: a header chunk of length 6 saying one track
// with kTicksPerQuarter ticks per quarter, then one MTrk chunk.
std::string MidiFile(const std::string& track_events) {
  std::string file = "MThd";
  AppendBigEndian(file, 6, 4);
  AppendBigEndian(file, 0, 2);  // format 0
  AppendBigEndian(file, 1, 2);  // one track
  AppendBigEndian(file, kTicksPerQuarter, 2);
  file += "MTrk";
  // The end-of-track meta event (delta 0, FF 2F 00) is appended before the length is taken, so the
  // chunk length counts it. The explicit length 4 keeps the leading NUL byte.
  const std::string events = track_events + std::string("\x00\xFF\x2F\x00", 4);
  AppendBigEndian(file, static_cast<std::uint32_t>(events.size()), 4);
  return file + events;
}

// One quarter note after another on an acoustic grand piano.
std::string PianoSong(const std::vector<int>& keys) {
  // Delta 0, then a program change on channel 0 to program 0; the length 3 keeps the NUL bytes in
  // the string.
  std::string events("\x00\xC0\x00", 3);
  for (int key : keys) {
    // Note-on on channel 0 at velocity 0x64, then a note-off after kTicksPerQuarter ticks. Each
    // key therefore lasts 0.5 s, so three keys make the 1.5 s song the renderer test expects.
    events += std::string("\x00\x90", 2) + static_cast<char>(key) + '\x64';
    AppendVariableLength(events, kTicksPerQuarter);
    events += std::string("\x80", 1) + static_cast<char>(key) + '\x40';
  }
  return MidiFile(events);
}

// 16-bit mono PCM: a quarter of a second of A4.
std::string SineWave() {
  // 22050 / 4 truncates to 5512 frames, so the data chunk holds 11024 bytes.
  constexpr std::uint32_t kRate = 22050;
  constexpr std::uint32_t kFrames = kRate / 4;
  std::string data;
  for (std::uint32_t i = 0; i < kFrames; ++i) {
    const double value = 8000 * std::sin(2 * std::numbers::pi * 440 * i / kRate);
    // Going through int16_t keeps the two's-complement bits, so a negative sample such as -1
    // splits into the bytes 0xFF 0xFF.
    const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    data.push_back(static_cast<char>(sample & 0xFF));
    data.push_back(static_cast<char>(sample >> 8));
  }
  auto little = [](std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  std::string file = "RIFF";
  // The RIFF size is 36 plus the data: "WAVE" (4), the fmt chunk (8 + 16) and the data chunk
  // header (8) after the size field.
  little(file, 36 + static_cast<std::uint32_t>(data.size()), 4);
  file += "WAVEfmt ";
  little(file, 16, 4);
  little(file, 1, 2);  // PCM
  little(file, 1, 2);  // mono
  little(file, kRate, 4);
  // Byte rate = sample rate × 2 bytes per mono 16-bit frame, which is 44100; the block align and
  // bits per sample follow.
  little(file, kRate * 2, 4);
  little(file, 2, 2);
  little(file, 16, 2);
  file += "data";
  little(file, static_cast<std::uint32_t>(data.size()), 4);
  return file + data;
}

// Each instance owns its own QTemporaryDir, so the files it writes last only as long as the
// object.
class TempFiles {
 public:
  // A failed open is reported through EXPECT, and the test goes on with whatever was written.
  std::string Write(const std::string& name, const std::string& bytes) {
    const QString path = dir_.filePath(QString::fromStdString(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
  }
  // Only builds the path and creates nothing. It is used for files that must be missing and, with
  // an empty name, for the folder given to FindGeneralMidiSoundFont.
  std::string PathOf(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }

 private:
  QTemporaryDir dir_;
};

std::string InstalledSoundFont() { return FindGeneralMidiSoundFont("/usr/share/sounds/sf2"); }

// The sample is widened to int before abs, so -32768 gives 32768 without overflowing int16.
int Peak(const MidiPcm& pcm) {
  int peak = 0;
  for (std::int16_t sample : pcm) peak = std::max(peak, std::abs(int{sample}));
  return peak;
}

// Interleaved samples divided by the channel count give frames, and frames divided by the rate
// give seconds.
double Seconds(const MidiPcm& pcm) {
  return static_cast<double>(pcm.size()) / kMidiChannels / kMidiSampleRate;
}

// Runs the event loop until `done` holds or the guard against a hang runs out.
template <typename Predicate>
void ProcessEventsUntil(Predicate done, std::chrono::milliseconds guard) {
  // The deadline is fixed once, so `guard` bounds the whole wait however often the loop runs.
  const auto deadline = std::chrono::steady_clock::now() + guard;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The short sleep keeps the loop from spinning while background work runs.
    std::this_thread::sleep_for(5ms);
  }
}

// --- Finding the soundfont ----------------------------------------------------------------------

TEST(MidiSoundFontTest, PrefersGeneralMidiNamesThenTheFirstSoundFontByName) {
  struct Case {
    std::vector<std::string> files;
    std::string expected;
  };
  // The cases fix the order: default-GM.sf2 before TimGM6mb.sf2, and either before other names;
  // otherwise the first .sf2 by name, even when it was written later. A file named just "sf2" or
  // without the extension is ignored, and an empty folder gives "".
  const std::vector<Case> cases = {
      {{"z.sf2", "TimGM6mb.sf2", "default-GM.sf2"}, "default-GM.sf2"},
      {{"a.sf2", "TimGM6mb.sf2"}, "TimGM6mb.sf2"},
      {{"notes.txt", "b.sf2", "a.sf2"}, "a.sf2"},
      {{"notes.txt", "sf2"}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    // A fresh folder for each case keeps earlier files from changing the choice.
    TempFiles dir;
    for (const std::string& name : c.files) dir.Write(name, "x");
    const std::string expected = c.expected.empty() ? "" : dir.PathOf(c.expected);
    EXPECT_EQ(FindGeneralMidiSoundFont(dir.PathOf("")), expected) << c.expected;
  }
  // A folder that does not exist also gives an empty string.
  EXPECT_EQ(FindGeneralMidiSoundFont("/nonexistent/tocotte-sf2"), "");
}

// --- Rendering ----------------------------------------------------------------------------------

class MidiRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    soundfont_ = InstalledSoundFont();
    // Failing here stops every test of the fixture when no soundfont is installed.
    ASSERT_FALSE(soundfont_.empty())
        << "a General MIDI soundfont is needed in /usr/share/sounds/sf2";
  }
  std::string soundfont_;
  TempFiles files_;
  // Never set, so these renders run to their end unless a test passes its own flag.
  std::atomic<bool> no_cancel_{false};
};

TEST_F(MidiRendererTest, PianoNotesBecomeAudibleStereoOfTheSongsLength) {
  const std::string song = files_.Write("song.mid", PianoSong({60, 64, 67}));  // 1.5 s

  const MidiPcm pcm = MidiRenderer(soundfont_).Render(song, no_cancel_);

  ASSERT_EQ(pcm.size() % kMidiChannels, 0u);
  EXPECT_GT(Peak(pcm), 2000);
  // The song itself, then at most the few seconds of release and reverb.
  EXPECT_GE(Seconds(pcm), 1.5);
  EXPECT_LE(Seconds(pcm), 5.0);
  // The last note sounds where the file puts it: the player follows the rendered samples.
  const auto last_note = static_cast<std::size_t>(1.1 * kMidiSampleRate) * kMidiChannels;
  // Makes sure the slice taken next lies inside the samples.
  ASSERT_GT(pcm.size(), last_note + 4410);
  EXPECT_GT(Peak(MidiPcm(pcm.begin() + last_note, pcm.begin() + last_note + 4410)), 500);
}

TEST_F(MidiRendererTest, UnusableFilesRenderNothing) {
  const std::string song = PianoSong({60, 64, 67});
  struct Case {
    const char* name;
    std::string bytes;
  };
  // "header only" is the 14-byte MThd chunk with no track. 30 bytes end 8 bytes into the events
  // after the 8-byte MTrk header. "only rests" is valid but has only a program change and, 480
  // ticks later (0x83 0x60), a volume controller, with no note.
  const std::vector<Case> cases = {
      {"empty", ""},
      {"header only", song.substr(0, 14)},
      {"cut inside the track", song.substr(0, 30)},
      {"garbage after the header", song.substr(0, 14) + std::string(200, '\xFF')},
      {"wave", SineWave()},
      {"text", "This is not a song at all, only some words."},
      {"only rests", MidiFile(std::string("\x00\xC0\x00\x83\x60\xB0\x07\x64", 8))},
  };
  const MidiRenderer renderer(soundfont_);
  for (const Case& c : cases) {
    const std::string path = files_.Write("bad.mid", c.bytes);
    EXPECT_TRUE(renderer.Render(path, no_cancel_).empty()) << c.name;
  }
  EXPECT_TRUE(renderer.Render(files_.PathOf("missing.mid"), no_cancel_).empty());
  // An empty name gives the folder's path rather than a file.
  EXPECT_TRUE(renderer.Render(files_.PathOf(""), no_cancel_).empty());
}

TEST_F(MidiRendererTest, MissingOrBrokenSoundFontRendersNothing) {
  const std::string song = files_.Write("song.mid", PianoSong({60}));
  // Begins like a soundfont but is not one.
  const std::string broken = files_.Write("broken.sf2", "RIFF....sfbkLIST broken");

  EXPECT_TRUE(MidiRenderer("").Render(song, no_cancel_).empty());
  EXPECT_TRUE(MidiRenderer(files_.PathOf("none.sf2")).Render(song, no_cancel_).empty());
  EXPECT_TRUE(MidiRenderer(broken).Render(song, no_cancel_).empty());
}

TEST_F(MidiRendererTest, LongSongIsCutAtTheLimit) {
  // A minute of notes, rendered with a two-second limit.
  const std::string song = files_.Write("long.mid", PianoSong(std::vector<int>(120, 60)));

  // 120 quarters are 60 s, and the 2.0 s limit must give exactly two seconds of frames, with no
  // release tail past it.
  const MidiPcm pcm = MidiRenderer(soundfont_, 2.0).Render(song, no_cancel_);

  EXPECT_EQ(pcm.size(), static_cast<std::size_t>(2 * kMidiSampleRate * kMidiChannels));
}

TEST_F(MidiRendererTest, CancelledRenderGivesNothing) {
  // Ten minutes of notes take far longer to render than the moment before the cancellation.
  std::vector<int> keys(1200, 60);
  const std::string song = files_.Write("long.mid", PianoSong(keys));
  std::atomic<bool> cancel{false};
  std::thread canceller([&cancel] {
    std::this_thread::sleep_for(100ms);
    cancel = true;
  });

  const MidiPcm pcm = MidiRenderer(soundfont_).Render(song, cancel);
  // Joined before the check so the thread has finished whichever way the render ended.
  canceller.join();

  EXPECT_TRUE(pcm.empty());
}

// --- Rendering in the background ----------------------------------------------------------------

TEST_F(MidiRendererTest, BackgroundRenderHandsTheSongToTheReceiversThread) {
  const std::string song = files_.Write("song.mid", PianoSong({60, 64}));
  QObject receiver;
  std::shared_ptr<const MidiPcm> result;
  QThread* delivered_on = nullptr;

  BackgroundMidiRender render(MidiRenderer(soundfont_), song, &receiver,
                              [&](std::shared_ptr<const MidiPcm> pcm) {
                                result = std::move(pcm);
                                delivered_on = QThread::currentThread();
                              });
  // The callback must come through the event loop, so it is served here; 710 checks that it ran on
  // this thread.
  ProcessEventsUntil([&] { return result != nullptr; }, 30s);

  ASSERT_NE(result, nullptr);
  EXPECT_GT(Peak(*result), 2000);
  EXPECT_EQ(delivered_on, QThread::currentThread());
}

TEST_F(MidiRendererTest, NothingArrivesOnceTheBackgroundRenderIsDestroyed) {
  const std::string short_song = files_.Write("short.mid", PianoSong({60}));
  const std::string long_song = files_.Write("long.mid", PianoSong(std::vector<int>(1000, 60)));
  struct Case {
    const char* name;
    std::string song;
    // Not running the event loop means a posted result stays queued until after destruction.
    std::chrono::milliseconds before_destruction;  // spent without running the event loop
  };
  // Destroyed mid-render, and destroyed after the result has most likely been posted already.
  const std::vector<Case> cases = {{"mid-render", long_song, 0ms},
                                   {"after posting", short_song, 1000ms}};
  for (const Case& c : cases) {
    QObject receiver;
    bool delivered = false;
    const auto start = std::chrono::steady_clock::now();
    {
      BackgroundMidiRender render(MidiRenderer(soundfont_), c.song, &receiver,
                                  [&](std::shared_ptr<const MidiPcm>) { delivered = true; });
      std::this_thread::sleep_for(c.before_destruction);
    }
    // Guards against a destructor that waits for the whole song instead of cancelling it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s) << c.name;
    // Runs the loop after destruction so anything still queued would be delivered and caught
    // below.
    ProcessEventsUntil([] { return false; }, 200ms);
    EXPECT_FALSE(delivered) << c.name;
  }
}

// --- The players --------------------------------------------------------------------------------

void PlayClip(SoundPlayers& players, PlayerId id, const std::string& path) {
  // The sequence a clip plays through: set the name, then open, prev, play.
  players.SetFileName(id, path);
  for (SoundCommand command : {SoundCommand::kOpen, SoundCommand::kPrev, SoundCommand::kPlay}) {
    players.Command(id, command);
  }
}

TEST(QtSoundPlayersTest, CommandSequencesReturnPromptlyWhateverTheFile) {
  TempFiles files;
  struct Clip {
    const char* name;
    std::string path;
  };
  const std::vector<Clip> clips = {
      {"wave", files.Write("voice.wav", SineWave())},
      {"midi", files.Write("theme.mid", PianoSong({60, 64, 67}))},
      {"midi named .wav", files.Write("odd.wav", PianoSong({72}))},
      {"damaged midi", files.Write("bad.mid", "MThd, and then nothing a song needs")},
      {"text", files.Write("text.wav", "no sound here")},
      {"missing", files.PathOf("missing.wav")},
      {"empty name", ""},
  };
  // Mixes banks and indexes, a negative index among them, so every sequence reaches each of them.
  const std::vector<PlayerId> ids = {{PlayerBank::kChime, 0},     {PlayerBank::kVoice, 0},
                                     {PlayerBank::kVoice, 24},    {PlayerBank::kThemeSong, 3},
                                     {PlayerBank::kThemeSong, 7}, {PlayerBank::kVoice, -1}};
  // Timing is the only check: the commands and the destructor must not wait for rendering or
  // playback.
  const auto start = std::chrono::steady_clock::now();
  {
    QtSoundPlayers players;
    for (const Clip& clip : clips) {
      for (PlayerId id : ids) {
        SCOPED_TRACE(clip.name);
        PlayClip(players, id, clip.path);
        players.Command(id, SoundCommand::kStop);
        // Replay the open clip, then restart it with the whole sequence.
        players.Command(id, SoundCommand::kPrev);
        players.Command(id, SoundCommand::kPlay);
        PlayClip(players, id, clip.path);
        QCoreApplication::processEvents();
        players.Command(id, SoundCommand::kStop);
        players.Command(id, SoundCommand::kClose);
        // Commands to a closed player, and a play with nothing opened.
        players.Command(id, SoundCommand::kPlay);
        players.Command(id, SoundCommand::kClose);
      }
    }
    // Left playing (or rendering) while the object goes away.
    for (const Clip& clip : clips) PlayClip(players, {PlayerBank::kThemeSong, 1}, clip.path);
    PlayClip(players, {PlayerBank::kThemeSong, 2}, clips[1].path);
    ProcessEventsUntil([] { return false; }, 100ms);
  }
  // Serves events after destruction so anything posted to the players gone is handled.
  ProcessEventsUntil([] { return false; }, 100ms);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
}

TEST(QtSoundPlayersTest, SwitchingFilesOnOnePlayerWhileSongsRender) {
  TempFiles files;
  // 200 quarters are 100 s of song, so its render is most likely still running when the next file
  // replaces it.
  const std::string song = files.Write("a.mid", PianoSong(std::vector<int>(200, 60)));
  const std::string other = files.Write("b.mid", PianoSong({64, 67}));
  const std::string voice = files.Write("c.wav", SineWave());
  const PlayerId id{PlayerBank::kThemeSong, 1};
  const auto start = std::chrono::steady_clock::now();
  {
    QtSoundPlayers players;
    for (int round = 0; round < 3; ++round) {
      // Alternates MIDI and wave files and ends on the long song each round.
      for (const std::string& path : {song, other, voice, song}) {
        PlayClip(players, id, path);
        QCoreApplication::processEvents();
      }
    }
    ProcessEventsUntil([] { return false; }, 500ms);
    players.Command(id, SoundCommand::kClose);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
}

}  // namespace
}  // namespace tocotte
