/*
 * Runs the data registration window, where voice, time-band picture and theme-song slots each get
 * a file. A slot button stores its slot in KoeCount, gazouCount or MusicCount and shows the file
 * now registered there. The browse button then opens the chooser form of that kind; its "OK"
 * writes the picked path into that slot's list, saves the list and reads it back. Each chooser
 * keeps its pick in a MediaRegistration field reached through Parts, so all three kinds share one
 * set of handlers. Opening or closing the window zeroes the three slot numbers and closes any open
 * chooser, so a slot button must be pressed before browsing.
 */
#include "launcher/media_registration.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "core/chat_log.h"
#include "core/chat_monitor.h"
#include "core/media_lists.h"
#include "core/media_windows.h"
#include "core/program.h"
#include "core/user_settings.h"
#include "launcher/launcher_files.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

namespace fs = std::filesystem;

// Prefix of every file line in Text2, Text3 and Text4, and of the save-failure text.
constexpr char kHead[] = "ファイル名：　";
// Shown in a chooser's Label1 when "OK" or preview finds no file picked.
constexpr char kNoFileChosen[] = "ﾌｧｲﾙが選択されていません";
// Shown in Label1 when StorableLaunchText rejects the picked path.
constexpr char kUnstorablePath[] =
    "このファイルは登録できません（ファイル名かフォルダ名に保存できない文字があります）";
// Named only in the voice save-failure text. Pictures and songs name kPictureListFile and
// kSongListFile.
constexpr char kVoiceFile[] = "Koe07.tcx";

// Indexed by n - 1 for voice button n and shown in Text1.
constexpr const char* kVoiceDescriptions[kVoiceCount] = {
    "説明：　＜おはよう＞・・・朝の挨拶の時に使います",
    "説明：　＜こんにちは＞・・・昼の挨拶の時に使います",
    "説明：　＜こんばんは＞・・・夜の挨拶の時に使います",
    "説明：　＜おかえりなさい＞・・・夜遅くの挨拶の時に使います",
    "説明：　＜おやすみなさい＞・・・とこっと・終了時に使います",
    "説明：　＜おつかれさま＞・・・とこっと・終了時に使います",
    "説明：　＜知りません＞・・・機嫌が悪い時に使います",
    "説明：　＜さようなら＞・・・とこっと・終了時に使います",
    "説明：　＜お待たせしました＞・・・コーヒーを出す時などに使います",
    "説明：　＜はい＞・・・ＯＫ・了解の時に使います",
    "説明：　＜うん＞・・・ＯＫ・了解の時に使います",
    "説明：　＜分かったわ＞・・・ＯＫ・了解の時に使います",
    "説明：　＜ありがとう＞・・・感謝した時に使います",
    "説明：　＜いやーん＞・・・Ｈな事をされた時に使います",
    "説明：　＜だめ＞・・・Ｈな事をされた時に使います",
    "説明：　＜きゃーっ＞・・・Ｈな事をされた時に使います",
    "説明：　＜もーーっ＞・・・おこった時に使います",
    "説明：　＜時間です＞・・・ｺｰﾙ･ﾀｲﾏｰ呼び出し時に使います",
    "説明：　＜忘れないでね＞・・・ｺｰﾙ･ﾀｲﾏｰ呼び出し時に使います",
    "説明：　＜ねえ＞・・・話かける時に使います",
    "説明：　＜あはっ＞・・・ちょっと笑った時に使います",
    "説明：　＜くすくす＞・・・笑った時に使います",
    "説明：　＜あははは＞・・・おもいっきり笑った時に使います",
    "説明：　＜がーーん＞・・・ｼｮｯｸを受けた時に使います",
};

// The theme buttons by theme: 1 start-up, 2 call-up, 3 ending.
constexpr const char* kThemeButtons[kSongSlots + 1] = {"", "Command39", "Command38", "Command40"};


// The window's state: its form, the three chooser forms, the picks and the three slot numbers.
MediaRegistration& Media(Program& program) { return program.media_registration; }

// Writes into a control on the registration form. Text1 holds the voice description, and Text2 to
// Text4 hold the voice, picture and song file lines.
void SetBox(Program& program, const char* box, std::string text) {
  Media(program).form.Control(box).text = std::move(text);
}

std::string SaveFailedText(const char* file) { return std::string(kHead) + file + " に保存できませんでした"; }

// --- Players ---

void Play(Program& program, PlayerId player, const std::string& file) {
  // Every slot play and preview goes through this order: set the name, open, kPrev, then play.
  SoundPlayers& sound = program.ports.sound;
  sound.SetFileName(player, file);
  sound.Command(player, SoundCommand::kOpen);
  sound.Command(player, SoundCommand::kPrev);
  sound.Command(player, SoundCommand::kPlay);
}

void ToThemePlayers(Program& program, SoundCommand command) {
  // Reaches theme players 1 to kSongSlots. The song chooser previews on player 1, so this stops or
  // closes its preview too.
  for (int t = 1; t <= kSongSlots; ++t) program.ports.sound.Command({PlayerBank::kThemeSong, t}, command);
}

// The chooser's own preview player 0 with the 24 voice players: a preview left playing would
// go on with no window to stop it.
void CloseVoicePlayers(Program& program) {
  // Starts at 0 so the chooser's preview player closes along with the slot players 1 to
  // kVoiceCount.
  for (int n = 0; n <= kVoiceCount; ++n) {
    program.ports.sound.Command({PlayerBank::kVoice, n}, SoundCommand::kClose);
  }
}

// --- Windows ---

int Pixels(int twips) { return twips / kTwipsPerPixel; }

// The three choosers differ in their form, list, preview and what "OK" registers.
enum class Kind { kVoice, kPicture, kSong };

// Holds references into MediaRegistration, so a value from Parts writes straight into the
// program's state.
struct ChooserParts {
  const char* window;
  Form& form;
  FileChooser& chooser;
  std::string& chosen;
  int outer_width_twips;
};

// kSong breaks out of the switch to the return after it, so it gets the song chooser's parts
// there.
ChooserParts Parts(Program& program, Kind kind) {
  MediaRegistration& m = Media(program);
  switch (kind) {
    case Kind::kVoice:
      return {kVoiceChooser, m.voice_form, m.voice_chooser, m.NowKoeWav, kNarrowChooserWidthTwips};
    case Kind::kPicture:
      return {kPictureChooser, m.picture_form, m.picture_chooser, m.NowYobidasiBmp,
              kPictureChooserWidthTwips};
    case Kind::kSong:
      break;
  }
  return {kSongChooser, m.song_form, m.song_chooser, m.MusicPath, kNarrowChooserWidthTwips};
}

// An empty path leaves the picture control without a picture.
void ShowPicture(Program& program, const std::string& path) {
  ControlState& image = Media(program).picture_form.Control("Image1");
  image.picture = path;
  // The same name again may be another picture by now: it is read afresh.
  ++image.picture_version;
}

void OpenChooser(Program& program, Kind kind) {
  ChooserParts parts = Parts(program, kind);
  // The old pick and its label are cleared, so an "OK" before a new click finds nothing chosen
  // rather than the previous file.
  parts.chosen.clear();
  parts.form.Control("Label1").text.clear();
  if (kind == Kind::kPicture) ShowPicture(program, {});
  // The chooser starts in the program folder with the machine's drives listed.
  parts.chooser.Open(parts.form, fs::path(program.ProgramFolder()), MachineDrives());
  Ui& ui = program.ports.ui;
  PlaceBesideMainWindow(program, parts.window, Pixels(parts.outer_width_twips),
                        Pixels(kChooserHeightTwips));
  ui.SetWindowVisible(parts.window, true);
  ui.BringToFront(parts.window);
}

void CloseChooser(Program& program, Kind kind) {
  // The window is hidden first, then that kind's preview stops: the voice players close, the
  // picture empties, or the theme players close.
  program.ports.ui.SetWindowVisible(Parts(program, kind).window, false);
  switch (kind) {
    case Kind::kVoice:
      CloseVoicePlayers(program);
      break;
    case Kind::kPicture:
      ShowPicture(program, {});
      break;
    case Kind::kSong:
      ToThemePlayers(program, SoundCommand::kClose);
      break;
  }
}

// A chooser left open would register into a slot no longer chosen.
void ForgetChoices(Program& program) {
  MediaRegistration& m = Media(program);
  // A zero slot number makes OnChooserOk register nothing and makes browse ask for a slot again.
  m.KoeCount = 0;
  m.gazouCount = 0;
  m.MusicCount = 0;
  for (Kind kind : {Kind::kVoice, Kind::kPicture, Kind::kSong}) {
    if (program.ports.ui.IsWindowVisible(Parts(program, kind).window)) CloseChooser(program, kind);
  }
}

void OpenMediaWindow(Program& program) {
  ForgetChoices(program);
  // Each box goes back to its bare heading.
  SetBox(program, "Text1", "説明：");
  SetBox(program, "Text2", "ファイル名：");
  SetBox(program, "Text3", "ファイル名：");
  SetBox(program, "Text4", "ファイル名：");
  Ui& ui = program.ports.ui;
  PlaceBesideMainWindow(program, kMediaWindow, Pixels(kMediaWindowWidthTwips),
                        Pixels(kMediaWindowHeightTwips));
  ui.SetWindowVisible(kMediaWindow, true);
  ui.BringToFront(kMediaWindow);
}

void OnDataTouroku(Program& program) {
  // Both conversation counters are set before she speaks. The menu caption then becomes the
  // pending utterance that LogTurn records, and only after that does the window open.
  program.tocotte.KaiwaCount = 8;
  program.tocotte.KaiwaOffCount = 9;
  SayLine(program, "＜データの登録を開きます＞");
  program.chat_monitor.PendingUtterance = program.menus.Caption("mDataTouroku");
  LogTurn(program);
  OpenMediaWindow(program);
}

// Plays or shows the chosen file; a file that cannot be played or shown simply is not.
void Preview(Program& program, Kind kind) {
  const std::string& chosen = Parts(program, kind).chosen;
  switch (kind) {
    case Kind::kVoice: {
      // Player 0 is used so a preview never takes over a slot's own player 1 to kVoiceCount.
      const PlayerId player{PlayerBank::kVoice, 0};
      // The player is closed before playing, so a second preview restarts and an empty pick leaves
      // silence.
      program.ports.sound.Command(player, SoundCommand::kClose);
      if (!chosen.empty()) Play(program, player, chosen);
      break;
    }
    case Kind::kPicture:
      ShowPicture(program, chosen);
      break;
    case Kind::kSong: {
      const PlayerId player{PlayerBank::kThemeSong, 1};
      program.ports.sound.Command(player, SoundCommand::kClose);
      if (!chosen.empty()) Play(program, player, chosen);
      break;
    }
  }
}

void OnDriveChosen(Program& program, Kind kind, int row) {
  ChooserParts parts = Parts(program, kind);
  // When the drive cannot be opened, the chooser is left as ChooseDrive leaves it and the failure
  // goes to the chat monitor.
  if (!parts.chooser.ChooseDrive(parts.form, row)) {
    MonitorPrint(program.chat_monitor, "■information:そのドライブは開けませんでした・・・");
  }
}

void OnFolderOpened(Program& program, Kind kind) {
  ChooserParts parts = Parts(program, kind);
  // Opens the folder row selected in Dir1, read from the control rather than from the event.
  parts.chooser.OpenFolderRow(parts.form, parts.form.Control("Dir1").list_index);
}

void OnFileClicked(Program& program, Kind kind, int row) {
  ChooserParts parts = Parts(program, kind);
  const std::optional<fs::path> path = parts.chooser.FileAt(parts.form, row);
  std::string& label = parts.form.Control("Label1").text;
  // A row that yields no path empties the pick, so OK and preview then show the no-file text.
  parts.chosen = path ? path->string() : std::string();
  if (parts.chosen.empty()) {
    label = kNoFileChosen;
  } else {
    // A path the file cannot hold is said at once; it may still be tried out.
    label = StorableLaunchText(parts.chosen) ? parts.chosen : kUnstorablePath;
  }
  Preview(program, kind);
}

void OnPreviewButton(Program& program, Kind kind) {
  // Checks the pick first, so an empty pick shows the no-file text without touching a player.
  if (Parts(program, kind).chosen.empty()) {
    Parts(program, kind).form.Control("Label1").text = kNoFileChosen;
    return;
  }
  Preview(program, kind);
}

// Registers the chosen file in the slot the registration window chose. The file is written
// first: the window shows the new path only when it was saved, and the list is read back
// either way, so it shows what the file holds.
void OnChooserOk(Program& program, Kind kind) {
  MediaRegistration& m = Media(program);
  ChooserParts parts = Parts(program, kind);
  std::string& label = parts.form.Control("Label1").text;
  const std::string path = parts.chosen;
  if (path.empty()) {
    label = kNoFileChosen;
    return;
  }
  // The pick is checked again here because OnFileClicked only warns and still keeps an unstorable
  // path.
  if (!StorableLaunchText(path)) {
    label = kUnstorablePath;
    return;
  }
  switch (kind) {
    case Kind::kVoice:
      // The slot range check means a chooser reached with a zero slot number closes without
      // registering anything.
      if (m.KoeCount >= 1 && m.KoeCount <= kVoiceCount) {
        // Voices are held as Values in tocotte.W, indexed by the voice button number.
        program.tocotte.W[m.KoeCount] = Value(path);
        SetBox(program, "Text2", WriteKoeData(program) ? kHead + path : SaveFailedText(kVoiceFile));
        ReadKoeData(program);
      }
      break;
    case Kind::kPicture:
      if (m.gazouCount >= 1 && m.gazouCount <= kPictureSlots) {
        program.media.GazouList[m.gazouCount] = path;
        SetBox(program, "Text3",
               WriteGazouList(program) ? kHead + path : SaveFailedText(kPictureListFile));
        ReadGazouList(program);
      }
      break;
    case Kind::kSong:
      if (m.MusicCount >= 1 && m.MusicCount <= kSongSlots) {
        program.media.MusicList[m.MusicCount] = path;
        SetBox(program, "Text4", WriteMusicList(program) ? kHead + path : SaveFailedText(kSongListFile));
        ReadMusicList(program);
      }
      // The theme players stop whether or not anything was registered.
      ToThemePlayers(program, SoundCommand::kStop);
      break;
  }
  CloseChooser(program, kind);
}

// The close box uses this directly, so she says nothing; the close button speaks first.
void CloseMediaWindow(Program& program) {
  ForgetChoices(program);
  program.ports.ui.SetWindowVisible(kMediaWindow, false);
}

void OnCloseButton(Program& program) {
  // The counters are set before SayLine, as when the window opens, but with other values.
  program.tocotte.KaiwaCount = 3;
  program.tocotte.KaiwaOffCount = 7;
  SayLine(program, "＜データの登録を閉じます＞");
  LogPemiruLine(program);
  CloseMediaWindow(program);
}

// --- Voices ---

void OnVoiceButton(Program& program, int n) {
  MediaRegistration& m = Media(program);
  m.KoeCount = n;
  // Button n shows description n - 1 because the table starts at 0.
  SetBox(program, "Text1", kVoiceDescriptions[n - 1]);
  // The voice data is read afresh so W[n] shows what the file holds now.
  ReadKoeData(program);
  const std::string file = program.tocotte.W[n].ToText();
  if (file.empty()) {
    SetBox(program, "Text2", std::string(kHead) + "登録されていません");
    return;
  }
  SetBox(program, "Text2", kHead + file);
  // Each slot plays on its own voice player n.
  Play(program, {PlayerBank::kVoice, n}, file);
}

void OnVoiceBrowse(Program& program) {
  if (Media(program).KoeCount == 0) {
    SetBox(program, "Text1", "説明：　登録したい声を選択して下さい");
  } else {
    OpenChooser(program, Kind::kVoice);
  }
  // The voice players close in either branch, so a slot voice still playing stops when browse is
  // pressed.
  CloseVoicePlayers(program);
}

void OnVoiceUnregister(Program& program) {
  const int n = Media(program).KoeCount;
  if (n == 0) {
    SetBox(program, "Text1", "説明：　解除したい声を選択して下さい");
  } else {
    // The slot becomes an empty text Value and is read back either way, so W follows the file.
    program.tocotte.W[n] = Value(std::string());
    if (WriteKoeData(program)) {
      SetBox(program, "Text1", "説明：　登録を解除しました　");
      SetBox(program, "Text2", kHead);
    } else {
      SetBox(program, "Text2", SaveFailedText(kVoiceFile));
    }
    ReadKoeData(program);
  }
  CloseVoicePlayers(program);
}

// --- Pictures ---

void OnBandButton(Program& program, int s) {
  Media(program).gazouCount = s;
  ReadGazouList(program);
  const std::string& file = program.media.GazouList[s];
  // An empty entry is shown as the default picture line, not as unregistered. No picture is shown
  // here.
  SetBox(program, "Text3",
         file.empty() ? std::string(kHead) + "epuron.bmp　エプロン姿（初期設定）" : kHead + file);
}

void OnPictureBrowse(Program& program) {
  if (Media(program).gazouCount == 0) {
    SetBox(program, "Text3", std::string(kHead) + "登録したい時間帯を選択して下さい");
  } else {
    OpenChooser(program, Kind::kPicture);
  }
}

void OnPictureUnregister(Program& program) {
  const int s = Media(program).gazouCount;
  if (s == 0) {
    SetBox(program, "Text3", std::string(kHead) + "解除したい時間帯を選択して下さい");
    return;
  }
  program.media.GazouList[s].clear();
  SetBox(program, "Text3",
         WriteGazouList(program) ? std::string(kHead) + "登録を解除しました　"
                                 : SaveFailedText(kPictureListFile));
  ReadGazouList(program);
}

// --- Theme songs ---

void OnThemeButton(Program& program, int t) {
  Media(program).MusicCount = t;
  // All theme players stop first, so only the newly chosen slot's song plays.
  ToThemePlayers(program, SoundCommand::kStop);
  ReadMusicList(program);
  const std::string file = program.media.MusicList[t];
  if (file.empty()) {
    SetBox(program, "Text4", std::string(kHead) + "登録されていません");
    return;
  }
  SetBox(program, "Text4", kHead + file);
  Play(program, {PlayerBank::kThemeSong, t}, file);
}

void OnThemeBrowse(Program& program) {
  // Theme players close before the chooser opens, so a slot song is not left playing under the
  // preview.
  ToThemePlayers(program, SoundCommand::kClose);
  if (Media(program).MusicCount == 0) {
    SetBox(program, "Text4", std::string(kHead) + "登録したいテーマ曲を選択して下さい");
  } else {
    OpenChooser(program, Kind::kSong);
  }
}

void OnThemeUnregister(Program& program) {
  // Stopped even when no slot is chosen.
  ToThemePlayers(program, SoundCommand::kStop);
  const int t = Media(program).MusicCount;
  if (t == 0) {
    SetBox(program, "Text4", std::string(kHead) + "解除したいテーマ曲を選択して下さい");
    return;
  }
  program.media.MusicList[t].clear();
  SetBox(program, "Text4",
         WriteMusicList(program) ? std::string(kHead) + "登録を解除しました　"
                                 : SaveFailedText(kSongListFile));
  ReadMusicList(program);
}

// --- Wiring ---

void InstallChooser(Program& program, Kind kind) {
  const char* window = Parts(program, kind).window;
  // Registers a handler on this kind's chooser window; window is captured by value and program by
  // reference, so program must outlive the handlers.
  auto on = [&program, window](std::string_view control, FormEventKind event_kind,
                               Program::FormHandler handler) {
    program.AddFormHandler(window, control, event_kind, std::move(handler));
  };
  on("Drive1", FormEventKind::kListSelect,
     [&program, kind](const FormEvent& event) { OnDriveChosen(program, kind, event.row); });
  on("Dir1", FormEventKind::kDoubleClick,
     [&program, kind](const FormEvent&) { OnFolderOpened(program, kind); });
  on("File1", FormEventKind::kListSelect,
     [&program, kind](const FormEvent& event) { OnFileClicked(program, kind, event.row); });
  on("cmdOK", FormEventKind::kClick, [&program, kind](const FormEvent&) { OnChooserOk(program, kind); });
  on("cmdToziru", FormEventKind::kClick,
     [&program, kind](const FormEvent&) { CloseChooser(program, kind); });
  // The empty control name addresses the window itself: its close box does what cmdToziru does.
  on("", FormEventKind::kCloseRequest,
     [&program, kind](const FormEvent&) { CloseChooser(program, kind); });
  // Only voices and pictures get a preview button. The song preview plays on file click only.
  if (kind == Kind::kVoice) {
    on("cmdSityou", FormEventKind::kClick,
       [&program](const FormEvent&) { OnPreviewButton(program, Kind::kVoice); });
  } else if (kind == Kind::kPicture) {
    on("cmdKakunin", FormEventKind::kClick,
       [&program](const FormEvent&) { OnPreviewButton(program, Kind::kPicture); });
  }
}

}  // namespace

// The handlers capture program by reference and so rely on it outliving them.
void InstallMediaRegistration(Program& program) {
  program.AddMenuHandler("mDataTouroku", [&program] { OnDataTouroku(program); });

  auto click = [&program](const std::string& control, std::function<void()> handler) {
    program.AddFormHandler(kMediaWindow, control, FormEventKind::kClick,
                           [handler = std::move(handler)](const FormEvent&) { handler(); });
  };
  for (int n = 1; n <= kVoiceCount; ++n) {
    // Voice slot n is button "Command" + n.
    click("Command" + std::to_string(n), [&program, n] { OnVoiceButton(program, n); });
  }
  click("Command25", [&program] { OnVoiceBrowse(program); });
  click("KoeKaizyo", [&program] { OnVoiceUnregister(program); });
  for (int s = 1; s <= kPictureSlots; ++s) {
    // Picture slot s is button Command(kFirstBandButton + s - 1), so slot 1 is
    // Command<kFirstBandButton>.
    click("Command" + std::to_string(kFirstBandButton + s - 1), [&program, s] { OnBandButton(program, s); });
  }
  click("Command34", [&program] { OnPictureBrowse(program); });
  click("Command35", [&program] { OnPictureUnregister(program); });
  for (int t = 1; t <= kSongSlots; ++t) {
    click(kThemeButtons[t], [&program, t] { OnThemeButton(program, t); });
  }
  click("Command36", [&program] { OnThemeBrowse(program); });
  click("Command37", [&program] { OnThemeUnregister(program); });
  click("KoeCancel", [&program] { OnCloseButton(program); });
  // The window's close box closes it without her speaking, unlike KoeCancel.
  program.AddFormHandler(kMediaWindow, "", FormEventKind::kCloseRequest,
                         [&program](const FormEvent&) { CloseMediaWindow(program); });

  for (Kind kind : {Kind::kVoice, Kind::kPicture, Kind::kSong}) InstallChooser(program, kind);
}

}  // namespace tocotte
