// The launcher entry dialog Launchicon: choosing a folder, a file, a mail or a web address,
// registering it into the slot in hand (both launcher files and the slot's icon), and what it
// refuses so that the files always read back as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/launcher_window.h"
#include "core/record_format.h"
#include "launcher/launcher_files.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

namespace fs = std::filesystem;

// The dialog's form name, passed to every harness call that works it.
constexpr char kDialog[] = "Launchicon";

std::string RawBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file gives an empty string, because the unopened stream yields no characters.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Lines(const std::optional<std::string>& text) {
  // A missing file gives no lines, so the callers' .at() throws instead of reading past the end.
  return text ? SplitLines(*text) : std::vector<std::string>{};
}

int RowOf(const ControlState& list, const std::string& row) {
  const auto found = std::find(list.rows().begin(), list.rows().end(), row);
  // Returns the index of the first matching row, or -1 when there is none. Callers assert on the
  // -1 or pass it to SelectRow, which then fails.
  return found == list.rows().end() ? -1 : static_cast<int>(found - list.rows().begin());
}

// Whether two frames share any pixel.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  // The edges are half-open: a frame at left 0 with width 10 and another at left 10 only touch, so
  // they do not overlap.
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

struct LaunchEntryTest : ::testing::Test {
  Harness h;
  fs::path folder;  // the program folder as the folder list names it

  void SetUp() override {
    h.StartQuietly();
    // canonical resolves links in the temporary path, so comparisons match the absolute path the
    // dialog shows.
    folder = fs::canonical(h.FolderPath(""));
  }
  Program& p() { return h.program(); }

  // The bar shown as her toolbar shows it, paged to the slot, and the slot's empty button
  // clicked.
  void OpenFor(int slot) {
    if (!h.FormShown(kLauncherWindow)) p().launcher_button(true);
    ASSERT_TRUE(h.FormShown(kLauncherWindow));
    // Ten slots per page: slot 12 gives page 11/10+1 = 2 and button index 11%10 = 1. kLaunchPages
    // bounds the paging clicks in case the page never matches.
    for (int turns = 0; turns < kLaunchPages && p().launcher.LaunchPage != (slot - 1) / kSlotsPerPage + 1;
         ++turns) {
      h.ClickControl(kLauncherWindow, "Command2");
    }
    h.ClickControl(kLauncherWindow, "Command1", (slot - 1) % kSlotsPerPage);
    // The slot's button must open the dialog for exactly this slot before the test goes on.
    ASSERT_EQ(p().launcher.LaunchNo, slot);
    ASSERT_TRUE(h.FormShown(kDialog));
  }
  const ControlState& Control(const std::string& name) { return h.Control(kDialog, name); }
  void ClickFile(const std::string& name) {
    const int row = RowOf(Control("File1"), name);
    ASSERT_GE(row, 0) << name;
    h.SelectRow(kDialog, "File1", row);
  }
  // These are the icon file's raw bytes. The fake icon writer leaves readable text such as "icon
  // of " plus the path, or the icon's file name at the end.
  std::string Icon(int slot) { return RawBytes(h.FolderPath("Launch" + std::to_string(slot) + ".bmp")); }
  // Slots count from 1 and file lines from 0, so slot 12 is line index 11.
  std::string LauncherLine(int slot) { return Lines(h.ReadFile("Launcher.tcx")).at(slot - 1); }
  std::string TitleLine(int slot) { return Lines(h.ReadFile("LcName.tcx")).at(slot - 1); }
};

TEST_F(LaunchEntryTest, RegistersAFileInSlot12FromPage2WithItsIconTitleAndAutoStart) {
  h.WriteFile("memo.txt", "x\n");
  OpenFor(12);
  EXPECT_EQ(Control("Frame1").text, " Menu 2 no.12 にフォルダを登録する");
  // The dialog opens on the program folder as a folder entry, with the folder's name as its title.
  EXPECT_EQ(Control("Label2").text, folder.string());
  EXPECT_EQ(Control("Text1").text, folder.filename().string());
  EXPECT_EQ(Control("Option1").value, 1);
  EXPECT_FALSE(Control("Text2").enabled);
  EXPECT_EQ(Control("Picture1").picture, h.FolderPath("Launch12.bmp").string());
  EXPECT_TRUE(Icon(12).ends_with("EXPLORER.ICO")) << Icon(12);

  ClickFile("memo.txt");
  const std::string file = (folder / "memo.txt").string();
  EXPECT_EQ(Control("Label2").text, file);
  EXPECT_EQ(Control("Text1").text, "memo.txt");
  EXPECT_EQ(Control("Label1").text, "ファイルにタイトルをつける");
  EXPECT_EQ(Control("Frame1").text, " Menu 2 no.12 にファイルを登録する");
  // Clicking a file switches the entry, the prompt, the frame caption and the slot's icon to that
  // file at once.
  EXPECT_EQ(Icon(12), "icon of " + file);

  h.TypeInto(kDialog, "Text1", "メモ, \"大事\"");
  h.ClickControl(kDialog, "Check1");
  h.ClickControl(kDialog, "Command1");

  EXPECT_FALSE(h.FormShown(kDialog));
  EXPECT_EQ(p().launcher.form.caption, "ファイルを登録しました");
  // The fields are the kind (2 for a file), the folder, the target and the start-up tick, which is
  // set from Check1.
  EXPECT_EQ(LauncherLine(12), "2,\"" + folder.string() + "\",\"" + file + "\",1");
  EXPECT_EQ(LauncherLine(11), "0,\"\",\"\",0");
  EXPECT_EQ(LauncherLine(13), "0,\"\",\"\",0");
  // The comma and the quotes of the typed title are stored as full-width characters, so the title
  // cannot break the comma-separated file.
  EXPECT_EQ(TitleLine(12), "メモ， ＂大事＂");
  EXPECT_EQ(Icon(12), "icon of " + file);
  const ControlState& button = h.Control(kLauncherWindow, "Command1", 1);
  EXPECT_EQ(button.picture, h.FolderPath("Launch12.bmp").string());
  // The bar's button index 1 on page 2 is slot 12, and it now shows the icon with no text.
  EXPECT_EQ(button.text, "");

  // The files read back give the same fifty entries, the comma and quotes included.
  const LaunchEntries stored = p().launcher.entries;
  // Reading the files again overwrites entries from disk, so equal values show the files
  // round-trip.
  ReadLauncherFiles(p());
  EXPECT_EQ(p().launcher.entries.LaunchTitle, stored.LaunchTitle);
  EXPECT_EQ(p().launcher.entries.LaunchTarget, stored.LaunchTarget);
  EXPECT_EQ(p().launcher.entries.LaunchAuto[12], 1);
  EXPECT_EQ(p().launcher.entries.LaunchKind[12], kLaunchFile);

  // Her title waits 8 s on the bar.
  h.Advance(8000);
  EXPECT_EQ(p().launcher.form.caption, kLauncherTitle);
}

// Each case takes the next slot, 1 to 4, so no case lands on a filled one. The folder kind is the
// dialog's default, so its case clicks nothing and takes the folder's name as its title. The
// upper-case HTTPS case shows the scheme is accepted in either case.
TEST_F(LaunchEntryTest, EachKindIsStoredWithItsTargetTitleAndIcon) {
  struct Case {
    const char* option;
    const char* address;  // typed into Text2; nullptr for a folder
    Int16 kind;
    const char* prompt;
    const char* title;
    const char* bar_title;
    const char* icon;
  };
  const Case cases[] = {
      {"Option1", nullptr, kLaunchFolder, "フォルダにタイトルをつける", nullptr, "フォルダを登録しました",
       "EXPLORER.ICO"},
      {"Option2", "Taro.Yamada+news@example.com", kLaunchMail, "メールアドレスにタイトルをつける",
       "○○○さんへメール", "メールアドレスを登録しました", "Books02.ICO"},
      {"Option3", "HTTPS://www.example.com/a?b=1", kLaunchWeb, "ＵＲＬにタイトルをつける",
       "○○○へリンク", "ＵＲＬを登録しました", "Nethood.ICO"},
      {"Option3", "http://www.example.com/", kLaunchWeb, "ＵＲＬにタイトルをつける", "○○○へリンク",
       "ＵＲＬを登録しました", "Nethood.ICO"},
  };
  int slot = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    OpenFor(slot);
    if (c.address) {
      // Picking an address kind enables the address box and disables the file list.
      h.ClickControl(kDialog, c.option);
      EXPECT_TRUE(Control("Text2").enabled);
      EXPECT_FALSE(Control("File1").enabled);
      // The address box turns white and the path label grey, swapping which one looks editable.
      EXPECT_EQ(Control("Text2").back_color, 0xFFFFFFu);
      EXPECT_EQ(Control("Label2").back_color, 0xE0E0E0u);
      EXPECT_EQ(Control("Text1").text, c.title);
      h.TypeInto(kDialog, "Text2", c.address);
    }
    EXPECT_EQ(Control("Label1").text, c.prompt);
    EXPECT_TRUE(Icon(slot).ends_with(c.icon)) << Icon(slot);
    h.ClickControl(kDialog, "Command1");
    EXPECT_FALSE(h.FormShown(kDialog));
    EXPECT_EQ(p().launcher.form.caption, c.bar_title);
    const std::string target = c.address ? c.address : folder.string();
    EXPECT_EQ(LauncherLine(slot), std::to_string(c.kind) + ",\"" + folder.string() + "\",\"" + target +
                                      "\",0");
    EXPECT_EQ(TitleLine(slot), c.title ? c.title : folder.filename().string());
    ++slot;
  }
}

TEST_F(LaunchEntryTest, RefusedEntriesSayWhyKeepTheDialogAndStoreNothing) {
  h.WriteFile("say \"hi\".txt", "x\n");
  h.WriteFile("café.txt", "x\n");
  struct Case {
    const char* option;
    const char* address;  // typed; nullptr to click the file instead
    const char* file;
    const char* line;
    const char* address_left;  // Text2 afterwards
  };
  const Case cases[] = {
      {"Option2", "", nullptr, "＜メールアドレスを記入してください・・＞", ""},
      {"Option2", "　 ", nullptr, "＜メールアドレスを記入してください・・＞", "　 "},
      {"Option2", "a\"b@example.com", nullptr, "＜このメールアドレスは登録できません（「\"」は使えません）＞",
       "a\"b@example.com"},
      {"Option3", "www.example.com", nullptr, "＜http://を先頭に記入してください・・＞", ""},
      {"Option3", "ftp://example.com/", nullptr, "＜http://を先頭に記入してください・・＞", ""},
      {"Option3", "http://example.com/\xF0\x9F\x98\x80", nullptr,
       "＜このＵＲＬは登録できません（「\xF0\x9F\x98\x80」は使えません）＞", "http://example.com/\xF0\x9F\x98\x80"},
      {"Option1", nullptr, "say \"hi\".txt", "＜このファイル名は登録できません（「\"」は使えません）＞", ""},
      {"Option1", nullptr, "café.txt", "＜このファイル名は登録できません（「é」は使えません）＞", ""},
  };
  OpenFor(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    h.ClickControl(kDialog, c.option);
    if (c.address) h.TypeInto(kDialog, "Text2", c.address);
    if (c.file) ClickFile(c.file);
    h.ClickControl(kDialog, "Command1");
    EXPECT_EQ(h.Message(), c.line);
    // The refusal is also written to the last chat monitor line, not only to the message area.
    EXPECT_NE(h.MonitorLines().back().find(c.line), std::string::npos) << h.MonitorLines().back();
    EXPECT_EQ(Control("Text2").text, c.address_left);
    EXPECT_TRUE(h.FormShown(kDialog));
    EXPECT_TRUE(p().launcher.entries.LaunchTarget[7].empty());
    // Neither launcher file exists before the first registration, so their absence shows nothing
    // was written.
    EXPECT_FALSE(h.ReadFile("Launcher.tcx"));
    EXPECT_FALSE(h.ReadFile("LcName.tcx"));
  }
}

TEST(LaunchEntryWrite, AFailedWriteLeavesTheSlotEmptyAndSaysItWasNotRegistered) {
  // Cases: Launcher.tcx cannot be written at all; LcName.tcx fails after Launcher.tcx was
  // written, which must then go back to what it held.
  for (const char* blocked : {"Launcher.tcx", "LcName.tcx"}) {
    SCOPED_TRACE(blocked);
    Harness h2;
    // A directory in the file's place makes writing it fail.
    fs::create_directory(h2.FolderPath(blocked));
    h2.StartQuietly();
    LauncherState& l = h2.program().launcher;
    h2.program().launcher_button(true);
    // Button index 2 on the first page is slot 3.
    h2.ClickControl(kLauncherWindow, "Command1", 2);
    h2.ClickControl(kDialog, "Command1");

    EXPECT_TRUE(l.entries.LaunchTarget[3].empty());
    EXPECT_EQ(l.entries.LaunchKind[3], kLaunchEmpty);
    EXPECT_TRUE(l.entries.LaunchTitle[3].empty());
    EXPECT_EQ(l.form.caption, "登録できませんでした");
    EXPECT_EQ(h2.Message(), "＜ファイルに保存できなかったので、登録できませんでした・・＞");
    EXPECT_TRUE(h2.FormShown(kDialog));
    const std::optional<std::string> launcher = h2.ReadFile("Launcher.tcx");
    if (std::string(blocked) == "LcName.tcx") {
      ASSERT_TRUE(launcher);
      EXPECT_EQ(Lines(launcher).at(2), "0,\"\",\"\",0");
    } else {
      EXPECT_FALSE(launcher);
    }
    // The blocking directory is still there afterwards, so the failed save does not remove what
    // stood in its way.
    EXPECT_TRUE(fs::is_directory(h2.FolderPath(blocked)));
  }
}

TEST_F(LaunchEntryTest, DoubleClickingAFileRegistersItAtOnce) {
  h.WriteFile("b.txt", "x\n");
  OpenFor(5);
  // A single click selects the file first; the double click then registers the selected file and
  // closes the dialog.
  ClickFile("b.txt");
  h.DoubleClickControl(kDialog, "File1");
  EXPECT_FALSE(h.FormShown(kDialog));
  EXPECT_EQ(p().launcher.form.caption, "登録しました");
  // Kind 2 with the folder and the file's full path, and no start-up tick.
  EXPECT_EQ(LauncherLine(5), "2,\"" + folder.string() + "\",\"" + (folder / "b.txt").string() + "\",0");
  EXPECT_EQ(TitleLine(5), "b.txt");
}

TEST_F(LaunchEntryTest, MovingThroughFoldersAndFilesResetsTheChoiceAsItShould) {
  fs::create_directory(h.FolderPath("sub"));
  h.WriteFile("sub/a.txt", "x\n");
  h.WriteFile("sub/b.txt", "x\n");
  OpenFor(1);
  // Double clicking the selected folder enters it, and the folder becomes the entry and its title.
  h.SelectRow(kDialog, "Dir1", RowOf(Control("Dir1"), "sub"));
  h.DoubleClickControl(kDialog, "Dir1");
  EXPECT_EQ(Control("Label2").text, (folder / "sub").string());
  EXPECT_EQ(Control("Text1").text, "sub");
  EXPECT_EQ(Control("File1").rows(), (std::vector<std::string>{"a.txt", "b.txt"}));

  // The start-up tick belongs to the file it was given for.
  ClickFile("a.txt");
  h.ClickControl(kDialog, "Check1");
  ClickFile("a.txt");
  // Clicking the same file again keeps its tick, while another file starts unticked.
  EXPECT_EQ(Control("Check1").value, 1);
  ClickFile("b.txt");
  EXPECT_EQ(Control("Check1").value, 0);

  // Back to the folder kind: the entry is the folder again, not the file last clicked.
  h.ClickControl(kDialog, "Check1");
  h.ClickControl(kDialog, "Option1");
  EXPECT_EQ(Control("Label2").text, (folder / "sub").string());
  h.ClickControl(kDialog, "Command1");
  // A folder entry stores the folder both as the folder field and as the target, and the tick
  // given again makes the flag 1.
  EXPECT_EQ(LauncherLine(1), "1,\"" + (folder / "sub").string() + "\",\"" + (folder / "sub").string() +
                                 "\",1");
  EXPECT_EQ(TitleLine(1), "sub");
}

TEST_F(LaunchEntryTest, ThePageButtonMovesTheDialogToAnotherSlotButNeverOntoAFilledOne) {
  h.WriteFile("c.txt", "x\n");
  std::string launcher;
  for (int slot = 1; slot <= kLaunchSlots; ++slot) {
    // Only slot 22 is filled, as a web entry. The four lines after the fifty slots complete the
    // file.
    launcher += slot == 22 ? "4,\"\",\"http://example.com/\",0\n" : "0,\"\",\"\",0\n";
  }
  h.WriteFile("Launcher.tcx", launcher + "0\n0\n1\n0\n");
  // This marker shows whether the refused entry touched slot 22's icon.
  std::ofstream(h.FolderPath("Launch22.bmp"), std::ios::binary) << "slot 22's own";
  LauncherState& l = p().launcher;

  OpenFor(12);
  ClickFile("c.txt");
  // Paging with the dialog open moves its slot from 12 on page 2 to 22 on page 3.
  h.ClickControl(kLauncherWindow, "Command2");  // page 3: the same button is slot 22
  EXPECT_EQ(Control("Frame1").text, " Menu 3 no.22 にファイルを登録する");
  // A filled slot shows no picture in the dialog and refuses the entry, leaving its target and
  // icon bytes untouched.
  EXPECT_EQ(Control("Picture1").picture, "");
  h.ClickControl(kDialog, "Command1");
  EXPECT_EQ(h.Message(), "＜このボタンにはもう登録されています。空いているボタンを選んでください・・＞");
  EXPECT_EQ(l.entries.LaunchTarget[22], "http://example.com/");
  EXPECT_EQ(Icon(22), "slot 22's own");
  EXPECT_TRUE(h.FormShown(kDialog));

  // Page 4 is free: the icon follows the slot and the entry lands there.
  h.ClickControl(kLauncherWindow, "Command2");
  EXPECT_EQ(Control("Frame1").text, " Menu 4 no.32 にファイルを登録する");
  // On the free slot 32, the icon is made again for the file already chosen.
  EXPECT_EQ(Control("Picture1").picture, h.FolderPath("Launch32.bmp").string());
  EXPECT_EQ(Icon(32), "icon of " + (folder / "c.txt").string());
  h.ClickControl(kDialog, "Command1");
  EXPECT_EQ(l.entries.LaunchKind[32], kLaunchFile);
  EXPECT_EQ(LauncherLine(32), "2,\"" + folder.string() + "\",\"" + (folder / "c.txt").string() + "\",0");
  EXPECT_EQ(LauncherLine(22), "4,\"\",\"http://example.com/\",0");
  // The bar now shows page 4, whose button index 1 is slot 32.
  EXPECT_EQ(h.Control(kLauncherWindow, "Command1", 1).picture, h.FolderPath("Launch32.bmp").string());
}

TEST_F(LaunchEntryTest, NoIconLeavesThePictureClearedAndTheEntryStillRegisters) {
  // The fake icon extractor now reports failure.
  h.images.icon_result = false;
  OpenFor(4);
  EXPECT_EQ(Control("Picture1").picture, "");
  h.ClickControl(kDialog, "Command1");
  EXPECT_EQ(p().launcher.entries.LaunchKind[4], kLaunchFolder);
  // No bmp is written, yet the folder entry still registers.
  EXPECT_FALSE(fs::exists(h.FolderPath("Launch4.bmp")));
}

TEST_F(LaunchEntryTest, TheDialogOpensWhollyOnScreenClearOfHerAndTheLauncherBar) {
  struct Case {
    PixelRect bar;
  };
  // The launcher bar is placed near the top-left and near the bottom-right of the screen. Each
  // time, the dialog must fit the screen and miss both the bar and the main window.
  for (const Case c : {Case{{100, 100, 290, 46}}, Case{{1100, 700, 290, 46}}}) {
    p().launcher_button(true);
    h.ui.window_rects[kLauncherWindow] = c.bar;
    OpenFor(1);
    const PixelRect r = h.ui.window_rects[kDialog];
    EXPECT_GE(r.left, 0);
    EXPECT_GE(r.top, 0);
    EXPECT_LE(r.left + r.width, h.ui.screen.width);
    EXPECT_LE(r.top + r.height, h.ui.screen.height);
    EXPECT_FALSE(Overlap(r, c.bar));
    EXPECT_FALSE(Overlap(r, h.ui.WindowRect(kMainWindow)));
    // Command2 closes the dialog, so the next case opens it afresh.
    h.ClickControl(kDialog, "Command2");
    EXPECT_FALSE(h.FormShown(kDialog));
  }
}

}  // namespace
}  // namespace tocotte::testing
