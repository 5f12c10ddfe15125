// The data registration window and its choosers: voices, call-up pictures and theme songs
// registered, tried out, unregistered and saved; and what a missing, damaged or unwritable
// list file does to it and to the call-up window and theme songs that read the lists.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "core/file_io.h"
#include "core/media_lists.h"
#include "core/media_windows.h"
#include "core/record_format.h"
#include "speech/sounds.h"
#include "tests/scenario/full_disk.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

namespace fs = std::filesystem;

// The text a chooser's Label1 shows while no file is selected; pressing OK in that state leaves
// the chooser open with this text unchanged.
constexpr char kNoFile[] = "ﾌｧｲﾙが選択されていません";

// Whether two frames share any pixel.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  // Edges are half-open on both axes, so rectangles that only touch do not overlap. For example,
  // a.left 0 with width 10 against b.left 10 gives 10 < 10, which is false, so the result is
  // false.
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Each test gets its own harness, started before the body runs. The helpers below drive the
// registration window and its choosers through the harness with the same clicks a user makes.
struct MediaTest : ::testing::Test {
  // The harness is built with a fixed timestamp string, so every test starts from the same moment.
  Harness h{"2026-12-12 10:00:00"};
  void SetUp() override { h.StartQuietly(); }

  // Every test opens the registration window this way before pressing any of its buttons: a right
  // click on her, then the menu item.
  void Open() {
    h.Click(MouseButton::kRight);
    h.ChooseMenuItem("mDataTouroku");
  }
  void Press(const std::string& button) { h.ClickControl(kMediaWindow, button); }
  // Returns a reference into the harness's control state. Read it right after the action whose
  // result it checks.
  const std::string& Box(const std::string& name) { return h.Control(kMediaWindow, name).text; }

  // An empty file in the folder "media" of the program folder; its full path.
  std::string Put(const std::string& name) {
    // The folder is created first, because an ofstream cannot create directories.
    // create_directories does nothing if the folder already exists.
    fs::create_directories(h.FolderPath("media"));
    const fs::path path = h.FolderPath("media") / name;
    // The temporary stream writes one byte and closes at the end of the statement, so the file
    // exists before a chooser lists the folder.
    std::ofstream(path) << "x";
    return path.string();
  }
  // Returns the index of the first row equal to name, or -1 if no row matches. For example, rows
  // {"a", "media"} with name "media" give 1.
  int RowOf(const std::string& window, const std::string& list, const std::string& name) {
    const auto& rows = h.Control(window, list).rows();
    const auto at = std::find(rows.begin(), rows.end(), name);
    return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
  }
  // The chooser opens in the program folder; the test's files lie in its folder "media".
  void GoToMedia(const std::string& window) {
    // Selecting the row and then double-clicking Dir1 enters the folder. That is how File1 comes
    // to list the files made by Put.
    h.SelectRow(window, "Dir1", RowOf(window, "Dir1", "media"));
    h.DoubleClickControl(window, "Dir1");
  }
  void ChooseFile(const std::string& window, const std::string& name) {
    // ASSERT_GE inside a void helper only returns from the helper, so the calling test keeps
    // running after a failed lookup. Selecting a row fills Label1 with the full path.
    const int row = RowOf(window, "File1", name);
    ASSERT_GE(row, 0) << name << " is not listed";
    h.SelectRow(window, "File1", row);
  }
  // Browses from the registration window to a file of "media" and confirms it.
  void Register(const std::string& browse, const std::string& window, const std::string& name) {
    // The file goes into whichever slot was pressed last, so callers press a slot button first,
    // for example Command28 before Register.
    Press(browse);
    GoToMedia(window);
    ChooseFile(window, name);
    h.ClickControl(window, "cmdOK");
  }
  // A missing file reads as empty text and so gives no lines.
  std::vector<std::string> Lines(const std::string& file) { return SplitLines(h.ReadFile(file).value_or("")); }
  // Used for Koe07.tcx, whose records are checked by index rather than by line.
  std::vector<RecordField> Fields(const std::string& file) {
    return SplitRecordFields(h.ReadFile(file).value_or(""));
  }
};

TEST_F(MediaTest, OpensBesideHerWithHerLineAndClosesWithTheOther) {
  Open();
  EXPECT_EQ(h.Message(), "＜データの登録を開きます＞");
  const auto& log = h.MonitorLines();
  // Opening adds two monitor lines: the second-to-last names the window, and the last is her line.
  ASSERT_GE(log.size(), 2u);
  EXPECT_NE(log[log.size() - 2].find("データの登録（音声、画像、テーマ曲）"), std::string::npos);
  EXPECT_NE(log.back().find("＜ぺみる＞＜データの登録を開きます＞"), std::string::npos);
  ASSERT_TRUE(h.FormShown(kMediaWindow));
  const PixelRect rect = h.ui.window_rects[kMediaWindow];
  EXPECT_EQ(rect.width, 498);
  EXPECT_EQ(rect.height, 406);
  EXPECT_FALSE(Overlap(rect, h.ui.WindowRect(kMainWindow)));
  EXPECT_EQ(Box("Text3"), "ファイル名：");

  // Command5 chooses the voice used when the program ends; Text1 then describes that use.
  Press("Command5");
  EXPECT_EQ(Box("Text1"), "説明：　＜おやすみなさい＞・・・とこっと・終了時に使います");

  // Closing with a chooser open closes it too, and the choice is forgotten.
  Press("Command25");
  ASSERT_TRUE(h.FormShown(kVoiceChooser));
  // KoeCancel closes the registration window, and the open voice chooser closes with it. KoeCount
  // going back to 0 shows that the slot chosen by Command5 is forgotten.
  Press("KoeCancel");
  EXPECT_EQ(h.Message(), "＜データの登録を閉じます＞");
  EXPECT_NE(h.MonitorLines().back().find("＜ぺみる＞＜データの登録を閉じます＞"), std::string::npos);
  EXPECT_EQ(h.program().tocotte.KaiwaCount, 3);
  EXPECT_FALSE(h.FormShown(kMediaWindow));
  EXPECT_FALSE(h.FormShown(kVoiceChooser));
  EXPECT_EQ(h.program().media_registration.KoeCount, 0);

  Open();
  Press("Command5");
  // Closing through the window's close box also clears the chosen voice slot.
  h.CloseForm(kMediaWindow);
  EXPECT_FALSE(h.FormShown(kMediaWindow));
  EXPECT_EQ(h.program().media_registration.KoeCount, 0);
}

TEST_F(MediaTest, EachGroupAsksForAChoiceFirstAndOpensNothing) {
  struct Case {
    const char* button;
    const char* box;
    const char* text;
  };
  const Case cases[] = {
      {"Command25", "Text1", "説明：　登録したい声を選択して下さい"},
      {"KoeKaizyo", "Text1", "説明：　解除したい声を選択して下さい"},
      {"Command34", "Text3", "ファイル名：　登録したい時間帯を選択して下さい"},
      {"Command35", "Text3", "ファイル名：　解除したい時間帯を選択して下さい"},
      {"Command36", "Text4", "ファイル名：　登録したいテーマ曲を選択して下さい"},
      {"Command37", "Text4", "ファイル名：　解除したいテーマ曲を選択して下さい"},
  };
  Open();
  // The three lists are copied before the presses, so the comparisons at the end prove that no
  // press wrote any of them.
  const auto koe = ReadFileBytes(h.FolderPath("Koe07.tcx"));
  const auto gazou = ReadFileBytes(h.FolderPath("Gazou07.tcx"));
  const auto music = ReadFileBytes(h.FolderPath("Music07.tcx"));
  // The buttons are pressed one after another in the same window. Each box is checked right after
  // its press, because a later press in the same group replaces the prompt.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Press(c.button);
    EXPECT_EQ(Box(c.box), c.text);
  }
  EXPECT_FALSE(h.FormShown(kVoiceChooser));
  EXPECT_FALSE(h.FormShown(kPictureChooser));
  EXPECT_FALSE(h.FormShown(kSongChooser));
  EXPECT_EQ(ReadFileBytes(h.FolderPath("Koe07.tcx")), koe);
  EXPECT_EQ(ReadFileBytes(h.FolderPath("Gazou07.tcx")), gazou);
  EXPECT_EQ(ReadFileBytes(h.FolderPath("Music07.tcx")), music);
}

TEST_F(MediaTest, APictureIsRegisteredSavedShownAndUnregisteredBackToTheDefault) {
  // The extensions are in mixed case. The chooser at 163 lists .Jpg, .bmp and .GIF but not
  // song.mid, so picture files are matched whatever the case of the extension.
  const std::string night = Put("night.Jpg");
  const std::string morning = Put("morning.bmp");
  Put("other.GIF");
  Put("song.mid");
  Open();
  // The registration window is moved to a fixed rectangle, so the overlap check at 161 tests where
  // the chooser is placed against known numbers.
  h.ui.window_rects[kMediaWindow] = {200, 150, 498, 406};

  // With nothing registered, this slot shows the default picture epuron.bmp.
  Press("Command33");  // 21–24時
  EXPECT_EQ(Box("Text3"), "ファイル名：　epuron.bmp　エプロン姿（初期設定）");
  Press("Command34");
  ASSERT_TRUE(h.FormShown(kPictureChooser));
  // Its own size, clear of the registration window it serves.
  const PixelRect at = h.ui.window_rects[kPictureChooser];
  // The chooser has its own size of 434 by 200, not the registration window's 498 by 406.
  EXPECT_EQ(std::tie(at.width, at.height), std::make_tuple(434, 200));
  EXPECT_FALSE(Overlap(at, h.ui.window_rects[kMediaWindow]));
  GoToMedia(kPictureChooser);
  EXPECT_EQ(h.Control(kPictureChooser, "File1").rows(),
            (std::vector<std::string>{"morning.bmp", "night.Jpg", "other.GIF"}));
  ChooseFile(kPictureChooser, "night.Jpg");
  // Selecting a file shows its full path in Label1 and loads it into Image1 before OK is pressed.
  EXPECT_EQ(h.Control(kPictureChooser, "Label1").text, night);
  EXPECT_EQ(h.Control(kPictureChooser, "Image1").picture, night);
  h.ClickControl(kPictureChooser, "cmdOK");
  EXPECT_FALSE(h.FormShown(kPictureChooser));
  EXPECT_EQ(Box("Text3"), "ファイル名：　" + night);

  Press("Command28");  // 6–9時
  Register("Command34", kPictureChooser, "morning.bmp");
  std::vector<std::string> expected(8, "\"\"");
  expected[2] = "\"" + morning + "\"";
  expected[7] = "\"" + night + "\"";
  EXPECT_EQ(Lines("Gazou07.tcx"), expected);
  // OK updates the list in memory as well as the file.
  EXPECT_EQ(h.program().media.GazouList[8], night);

  // Unregistering slot 3 leaves its line empty; the others stay.
  Press("Command35");
  // Unregistering shows this notice in place of a file name.
  EXPECT_EQ(Box("Text3"), "ファイル名：　登録を解除しました　");
  expected[2] = "\"\"";
  EXPECT_EQ(Lines("Gazou07.tcx"), expected);

  // The 21–24 slot still holds night.Jpg after slot 6–9 was unregistered.
  Press("Command33");
  EXPECT_EQ(Box("Text3"), "ファイル名：　" + night);
  // With slot 21–24 unregistered as well, the slot shows the default picture again and all eight
  // lines are empty.
  Press("Command35");
  Press("Command33");
  EXPECT_EQ(Box("Text3"), "ファイル名：　epuron.bmp　エプロン姿（初期設定）");
  EXPECT_EQ(Lines("Gazou07.tcx"), std::vector<std::string>(8, "\"\""));
}

TEST_F(MediaTest, AVoiceIsPreviewedRegisteredInKoe07AndPlayedOnItsOwnPlayer) {
  const std::string hello = Put("HELLO.WAV");
  Open();
  Press("Command5");
  EXPECT_EQ(Box("Text1"), "説明：　＜おやすみなさい＞・・・とこっと・終了時に使います");
  // A voice slot with nothing registered shows no default, unlike picture slots.
  EXPECT_EQ(Box("Text2"), "ファイル名：　登録されていません");
  Press("Command25");
  GoToMedia(kVoiceChooser);
  // The log is taken here only to empty it, so the next take holds just what selecting the file
  // plays.
  h.TakeSoundLog();
  ChooseFile(kVoiceChooser, "HELLO.WAV");
  EXPECT_EQ(h.Control(kVoiceChooser, "Label1").text, hello);
  // The preview goes to player 0: it is closed, given the file, opened, sent prev and played.
  EXPECT_EQ(h.TakeSoundLog(), (std::vector<std::string>{"voice 0 close", "voice 0 file " + hello,
                                                         "voice 0 open", "voice 0 prev", "voice 0 play"}));
  // cmdSityou plays the preview again on player 0.
  h.ClickControl(kVoiceChooser, "cmdSityou");
  EXPECT_EQ(h.TakeSoundLog().back(), "voice 0 play");
  h.ClickControl(kVoiceChooser, "cmdOK");
  EXPECT_FALSE(h.FormShown(kVoiceChooser));
  EXPECT_EQ(Box("Text2"), "ファイル名：　" + hello);
  // Confirming closes each of the players 1 through 24.
  const auto closed = h.TakeSoundLog();
  for (int n = 1; n <= 24; ++n) {
    EXPECT_NE(std::find(closed.begin(), closed.end(), "voice " + std::to_string(n) + " close"), closed.end());
  }

  // Koe07.tcx holds 25 records. Command5's slot is record 4, and tocotte.W is indexed one higher,
  // so record 4 pairs with W[5].
  const std::vector<RecordField> fields = Fields("Koe07.tcx");
  ASSERT_EQ(fields.size(), 25u);
  EXPECT_EQ(fields[4], (RecordField{hello, true}));
  EXPECT_EQ(h.program().tocotte.W[5].ToText(), hello);

  Press("Command5");
  // Pressing a registered slot plays its voice on that slot's own player 5, without closing it
  // first.
  EXPECT_EQ(h.TakeSoundLog(), (std::vector<std::string>{"voice 5 file " + hello, "voice 5 open",
                                                         "voice 5 prev", "voice 5 play"}));
  // Unregistering keeps record 4 but empties it, and it also empties W[5] in memory.
  Press("KoeKaizyo");
  EXPECT_EQ(Box("Text1"), "説明：　登録を解除しました　");
  EXPECT_EQ(Box("Text2"), "ファイル名：　");
  EXPECT_EQ(Fields("Koe07.tcx")[4], (RecordField{"", true}));
  EXPECT_TRUE(h.program().tocotte.W[5].ToText().empty());
}

TEST_F(MediaTest, ThemeSongsPlayOnTheirPlayersAndRegisteringStopsAllThree) {
  const std::string opening = Put("opening.MID");
  const std::string ending = Put("ending.mid");
  Put("voice.wav");
  Open();
  Press("Command39");  // start-up theme
  EXPECT_EQ(Box("Text4"), "ファイル名：　登録されていません");
  Press("Command36");
  GoToMedia(kSongChooser);
  // Only the two .mid files are listed, whatever the case of the extension; voice.wav is left out.
  EXPECT_EQ(h.Control(kSongChooser, "File1").rows(), (std::vector<std::string>{"ending.mid", "opening.MID"}));
  h.TakeSoundLog();
  ChooseFile(kSongChooser, "opening.MID");
  EXPECT_EQ(h.TakeSoundLog(), (std::vector<std::string>{"song 1 close", "song 1 file " + opening,
                                                         "song 1 open", "song 1 prev", "song 1 play"}));
  h.ClickControl(kSongChooser, "cmdOK");
  // Confirming stops all three song players first and only then closes all three.
  EXPECT_EQ(h.TakeSoundLog(), (std::vector<std::string>{"song 1 stop", "song 2 stop", "song 3 stop",
                                                         "song 1 close", "song 2 close", "song 3 close"}));
  EXPECT_EQ(Box("Text4"), "ファイル名：　" + opening);

  Press("Command40");  // ending theme
  Register("Command36", kSongChooser, "ending.mid");
  EXPECT_EQ(Lines("Music07.tcx"),
            (std::vector<std::string>{"\"" + opening + "\"", "\"\"", "\"" + ending + "\""}));

  // The start-up theme previews on its player; choosing another theme stops it.
  h.TakeSoundLog();
  // Choosing a theme stops all three players before previewing its own file on player 1.
  Press("Command39");
  EXPECT_EQ(h.TakeSoundLog(),
            (std::vector<std::string>{"song 1 stop", "song 2 stop", "song 3 stop", "song 1 file " + opening,
                                      "song 1 open", "song 1 prev", "song 1 play"}));
  Press("Command40");
  Press("Command37");
  EXPECT_EQ(Box("Text4"), "ファイル名：　登録を解除しました　");
  EXPECT_EQ(Lines("Music07.tcx"), (std::vector<std::string>{"\"" + opening + "\"", "\"\"", "\"\""}));
  EXPECT_EQ(h.program().media.MusicList[3], "");

  // Closing the chooser closes the three players.
  Press("Command36");
  // The log is emptied so the next take shows only what closing the chooser does.
  h.TakeSoundLog();
  // Closing without confirming closes the three players without the stop lines that OK produces.
  h.ClickControl(kSongChooser, "cmdToziru");
  EXPECT_EQ(h.TakeSoundLog(), (std::vector<std::string>{"song 1 close", "song 2 close", "song 3 close"}));
}

TEST_F(MediaTest, OkWithoutAFileOrWithAnUnstorablePathKeepsTheChooserOpen) {
  // A file name holding double quotes cannot be stored in the quoted list line, and the next
  // file's name has a character CP932 cannot encode.
  Put("say\"hi\".wav");
  Put("caf\xC3\xA9\xF0\x9F\x8E\xB5.wav");  // a note sign CP932 lacks
  Open();
  const auto koe = ReadFileBytes(h.FolderPath("Koe07.tcx"));
  struct Case {
    const char* button;
    const char* browse;
    const char* window;
  };
  // Command1, Command26 and Command38 each choose a slot in one of the three groups, so each
  // browse button opens its chooser.
  for (const Case& c : {Case{"Command1", "Command25", kVoiceChooser}, Case{"Command26", "Command34", kPictureChooser},
                        Case{"Command38", "Command36", kSongChooser}}) {
    SCOPED_TRACE(c.window);
    Press(c.button);
    Press(c.browse);
    h.ClickControl(c.window, "cmdOK");
    EXPECT_TRUE(h.FormShown(c.window));
    EXPECT_EQ(h.Control(c.window, "Label1").text, kNoFile);
    h.ClickControl(c.window, "cmdToziru");
  }
  Press("Command1");
  Press("Command25");
  GoToMedia(kVoiceChooser);
  for (const std::string name : {"say\"hi\".wav", "caf\xC3\xA9\xF0\x9F\x8E\xB5.wav"}) {
    SCOPED_TRACE(name);
    ChooseFile(kVoiceChooser, name);
    const std::string refusal = h.Control(kVoiceChooser, "Label1").text;
    EXPECT_NE(refusal.find("登録できません"), std::string::npos);
    // For a refused file, OK neither closes the chooser nor changes its refusal text.
    h.ClickControl(kVoiceChooser, "cmdOK");
    EXPECT_TRUE(h.FormShown(kVoiceChooser));
    EXPECT_EQ(h.Control(kVoiceChooser, "Label1").text, refusal);
  }
  // Neither refused file reached Koe07.tcx.
  EXPECT_EQ(ReadFileBytes(h.FolderPath("Koe07.tcx")), koe);
}

TEST_F(MediaTest, AFailedWriteShowsNoPathAndSheSaysSo) {
  Put("night.bmp");
  Open();
  Press("Command33");
  const auto before = ReadFileBytes(h.FolderPath("Gazou07.tcx"));
  Press("Command34");
  GoToMedia(kPictureChooser);
  ChooseFile(kPictureChooser, "night.bmp");
  {
    // While full exists, the save triggered by OK is expected to fail. The block ends it before
    // the checks read the file back.
    FullDisk full;
    h.ClickControl(kPictureChooser, "cmdOK");
  }
  EXPECT_EQ(Box("Text3"), "ファイル名：　Gazou07.tcx に保存できませんでした");
  EXPECT_EQ(h.Message(), "ごめんなさい・・・Gazou07.tcx を保存できませんでした。ディスクがいっぱいかもしれません");
  // The list file keeps its earlier bytes, and the slot in memory stays empty, so memory and file
  // agree after the failure.
  EXPECT_EQ(ReadFileBytes(h.FolderPath("Gazou07.tcx")), before);
  EXPECT_EQ(h.program().media.GazouList[8], "");
}

TEST(MediaLists, MissingListsAreEmptySlotsAndAreWrittenFresh) {
  Harness h("2026-12-12 10:00:00");
  // Both lists are removed before the start, so start-up finds them missing.
  fs::remove(h.FolderPath("Gazou07.tcx"));
  fs::remove(h.FolderPath("Music07.tcx"));
  // No monitor line names a 07.tcx file, so a missing list gives no notice.
  h.StartQuietly();
  EXPECT_EQ(std::count_if(h.MonitorLines().begin(), h.MonitorLines().end(),
                          [](const std::string& l) { return l.find("07.tcx") != std::string::npos; }),
            0);
  // Each theme and the call-up picture read the lists again: nothing to play, nothing told.
  h.TakeSoundLog();
  // Slot 2 is empty, so the theme plays nothing and the sound log stays empty.
  PlayThemeSong(h.program(), 2);
  EXPECT_TRUE(h.TakeSoundLog().empty());
  h.program().media.MusicList[2] = "/songs/call.mid";
  ASSERT_TRUE(WriteMusicList(h.program()));
  EXPECT_EQ(SplitLines(*h.ReadFile("Music07.tcx")),
            (std::vector<std::string>{"\"\"", "\"/songs/call.mid\"", "\"\""}));
}

TEST(MediaLists, ADamagedListIsKeptAsBakReadAsFarAsItGoesAndToldOnce) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"cut short", "\"/pics/a.bmp\"\r\n\"/pics/b.bmp\"\r\n"},
      {"not CP932", "\"/pics/a.bmp\"\r\n\"\x81\x20\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n\"\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h("2026-12-12 10:00:00");
    // The bytes are written before start-up so that start-up reads them.
    ASSERT_TRUE(WriteFileAtomic(h.FolderPath("Gazou07.tcx"), c.bytes));
    h.StartQuietly();
    // The damaged bytes are copied unchanged to Gazou07.tcx.bak.
    EXPECT_EQ(ReadFileBytes(h.FolderPath("Gazou07.tcx.bak")), c.bytes);
    EXPECT_EQ(h.program().media.GazouList[1], "/pics/a.bmp");
    // Lines before the damage are kept. When cut short, slot 2 keeps b.bmp; in the other case slot
    // 2, the damaged line, is empty.
    EXPECT_EQ(h.program().media.GazouList[2], c.what == std::string("cut short") ? "/pics/b.bmp" : "");
    // The call-up window reads it again at every call: still told only once.
    ReadGazouList(h.program());
    // Exactly one monitor line names the .bak file, however many reads follow.
    ReadGazouList(h.program());
    EXPECT_EQ(std::count_if(h.MonitorLines().begin(), h.MonitorLines().end(),
                            [](const std::string& l) { return l.find("Gazou07.tcx.bak") != std::string::npos; }),
              1);
    // The next registration writes a whole list again.
    h.program().media.GazouList[8] = "/pics/night.bmp";
    // The write after the damage produces a whole list of eight lines, and slot 8 reads back.
    ASSERT_TRUE(WriteGazouList(h.program()));
    ReadGazouList(h.program());
    EXPECT_EQ(h.program().media.GazouList[8], "/pics/night.bmp");
    EXPECT_EQ(SplitLines(*h.ReadFile("Gazou07.tcx")).size(), 8u);
  }
}

}  // namespace
}  // namespace tocotte::testing
