#pragma once
// The data registration window KoeSentaku ("データの登録") and its three choosers Koe, Gazou
// and Music, where the user gives her his own voices, call-up pictures and theme songs.
//
// KoeSentaku's buttons: Command1 … Command24 the voices, Command25 / KoeKaizyo browse and
// unregister a voice; Command26 … Command33 the picture bands 0–3時 … 21–24時, Command34 /
// Command35 browse and unregister a picture; Command39, Command38, Command40 the start-up,
// call-up and ending themes, Command36 / Command37 browse and unregister a theme; KoeCancel.
// Each chooser: Drive1, Dir1, File1, Label1 (the chosen path), cmdOK and cmdToziru; Koe adds
// cmdSityou (the voice preview), Gazou cmdKakunin and the picture Image1.

#include <string>

#include "core/file_chooser.h"
#include "core/form.h"

namespace tocotte {

inline constexpr char kMediaWindow[] = "KoeSentaku";
inline constexpr char kVoiceChooser[] = "Koe";
inline constexpr char kPictureChooser[] = "Gazou";
inline constexpr char kSongChooser[] = "Music";

// The outer sizes of the windows, frame included.
inline constexpr int kMediaWindowWidthTwips = 7470;
inline constexpr int kMediaWindowHeightTwips = 6090;
inline constexpr int kNarrowChooserWidthTwips = 4065;   // Koe and Music
inline constexpr int kPictureChooserWidthTwips = 6510;  // Gazou
inline constexpr int kChooserHeightTwips = 3000;

// The first band button: Command26 is 0–3時, … Command33 is 21–24時.
inline constexpr int kFirstBandButton = 26;

FormDescription KoeSentakuForm();
FormDescription KoeForm();
FormDescription GazouForm();
FormDescription MusicForm();

struct MediaRegistration {
  Form form{KoeSentakuForm()};
  Form voice_form{KoeForm()};
  Form picture_form{GazouForm()};
  Form song_form{MusicForm()};

  int KoeCount = 0;    // the voice chosen, 1 … 24; 0 = none
  int gazouCount = 0;  // the picture band chosen, 1 … 8; 0 = none
  int MusicCount = 0;  // the theme chosen, 1 … 3; 0 = none
  std::string NowKoeWav, NowYobidasiBmp, MusicPath;

  FileChooser voice_chooser{{.drive = "Drive1", .folder = "Dir1", .file = "File1"}, "*.wav"};
  FileChooser picture_chooser{{.drive = "Drive1", .folder = "Dir1", .file = "File1"},
                              "*.bmp;*.gif;*.jpg"};
  FileChooser song_chooser{{.drive = "Drive1", .folder = "Dir1", .file = "File1"}, "*.mid"};
};

}  // namespace tocotte
