#pragma once
// Turns a Standard MIDI File into PCM with libfluidsynth, ahead of playback.
//
// Songs are rendered whole into memory rather than streamed: Qt then plays them like any other
// buffer, and the synthesizer never has to keep up with a real-time audio callback.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QObject;

namespace tocotte {

inline constexpr int kMidiSampleRate = 44100;
inline constexpr int kMidiChannels = 2;

// Interleaved 16-bit stereo samples at kMidiSampleRate.
using MidiPcm = std::vector<std::int16_t>;

// The General MIDI soundfont in `dir`: default-GM.sf2, else TimGM6mb.sf2, else the first *.sf2
// by name; empty when there is none.
std::string FindGeneralMidiSoundFont(const std::string& dir);

class MidiRenderer {
 public:
  // Ten minutes covers any song the program plays and keeps a runaway file's memory in bounds.
  static constexpr double kDefaultMaxSeconds = 600.0;

  explicit MidiRenderer(std::string soundfont_path, double max_seconds = kDefaultMaxSeconds);

  // The whole song, with the notes' release and reverb tail. Empty when the soundfont or the
  // file cannot be used, when nothing audible comes out, or when `cancel` becomes true.
  // Safe to call from several threads at once: each call builds its own synthesizer.
  MidiPcm Render(const std::string& midi_path, const std::atomic<bool>& cancel) const;

 private:
  std::string soundfont_path_;
  double max_seconds_;
};

// One render on a thread of its own. The result is handed to `done` on the thread of
// `receiver`, through its event loop. `receiver` must outlive this object, which is to be
// created and destroyed on the receiver's thread; once it is destroyed, `done` is never called.
class BackgroundMidiRender {
 public:
  using Done = std::function<void(std::shared_ptr<const MidiPcm>)>;

  BackgroundMidiRender(MidiRenderer renderer, std::string midi_path, QObject* receiver,
                       Done done);
  // Cancels and waits, so that nothing outlives the owner; the synthesizer notices the
  // cancellation within one block of audio.
  ~BackgroundMidiRender();

  BackgroundMidiRender(const BackgroundMidiRender&) = delete;
  BackgroundMidiRender& operator=(const BackgroundMidiRender&) = delete;

 private:
  std::shared_ptr<std::atomic<bool>> cancel_;
  std::thread thread_;
};

}  // namespace tocotte
