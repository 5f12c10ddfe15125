// The memo book: lending and the offer at start-up, the memo menu, the heading window, giving
// the memo back, and the seven page files (their format, that untouched pages keep their
// bytes, that edits survive every way of leaving a page, and damaged files).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "character/toolbar.h"
#include "chat/keyword_responder.h"
#include "core/cp932.h"
#include "core/file_io.h"
#include "core/record_format.h"
#include "program/life_cycle.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

namespace fs = std::filesystem;

// The seven page files in page order: Memo07B.tcx is page 2, stored as MemoNowPage 1.
const std::vector<std::string> kPageFiles = {"Memo07A.tcx", "Memo07B.tcx", "Memo07C.tcx",
                                             "Memo07D.tcx", "Memo07E.tcx", "Memo07F.tcx",
                                             "Memo07G.tcx"};

std::string Bytes(const Harness& h, const std::string& name) {
  // A missing file gives "<missing>", so missing and empty files compare differently.
  return ReadFileBytes(h.FolderPath(name)).value_or("<missing>");
}

void PutBytes(const Harness& h, const std::string& name, const std::string& bytes) {
  // Binary mode writes the bytes exactly, including CR LF and bytes that are not CP932.
  std::ofstream(h.FolderPath(name), std::ios::binary) << bytes;
}

// The settings and the page files as the next run finds them.
void CarryFiles(const Harness& from, Harness& to) {
  std::vector<std::string> names = kPageFiles;
  names.push_back("User07.tcx");
  for (const std::string& name : names) {
    // The target is removed first, because copy_file by default fails if the target exists. This
    // also keeps pages that are absent in from absent in to.
    fs::remove(to.FolderPath(name));
    if (fs::exists(from.FolderPath(name))) fs::copy_file(from.FolderPath(name), to.FolderPath(name));
  }
}

bool Logged(const Harness& h, const std::string& ending) {
  // The check matches the end of a monitor line, so it holds whatever text precedes the speaker
  // tag.
  return std::any_of(h.MonitorLines().begin(), h.MonitorLines().end(),
                     [&](const std::string& line) { return line.ends_with(ending); });
}

int Notices(const Harness& h, const std::string& about) {
  return static_cast<int>(std::count_if(
      h.MonitorLines().begin(), h.MonitorLines().end(), [&](const std::string& line) {
        // A notice is a monitor line that starts with ■information: and mentions about. A search
        // for Memo07B.tcx also counts lines that name Memo07B.tcx.bak.
        return line.starts_with("■information:") && line.find(about) != std::string::npos;
      }));
}

// Searches depth first through each entry's children and returns the first entry with that name,
// or nullptr if none matches.
const MenuEntry* FindEntry(const std::vector<MenuEntry>& entries, const std::string& name) {
  for (const MenuEntry& entry : entries) {
    if (entry.name == name) return &entry;
    if (const MenuEntry* found = FindEntry(entry.children, name)) return found;
  }
  return nullptr;
}

// A started program, her idle gestures off, with the memo worked as the user works it.
struct Memo {
  // Holds a reference, so a Memo must not outlive its harness.
  Harness& h;
  Program& p() { return h.program(); }
  // A full click of the toolbar's bar button. The tests rely on it opening the memo when hidden
  // and hiding it when shown.
  void PressButton() {
    OnToolbarPress(p(), ToolbarButton::kBar, MouseButton::kLeft);
    OnToolbarRelease(p(), ToolbarButton::kBar, MouseButton::kLeft);
  }
  void Choose(const std::string& item) {
    // A double click at (20, 30) pops the memo menu, and the item is chosen from that popup, so
    // Choose needs the memo window to be shown.
    h.DoubleClickControl(kMemoWindow, "Text1", 20, 30);
    h.ChooseMenuItem(item);
  }
  // Typed lines end with LF alone; the text box gives them back with CR LF.
  void Type(const std::string& text) { h.TypeInto(kMemoWindow, "Text1", text); }
  std::string Text() { return h.Control(kMemoWindow, "Text1").text; }
  std::string Caption() { return p().memo.form.caption; }
  bool Shown() { return h.FormShown(kMemoWindow); }
  // In these tests the face is 4 while the memo is out and 2 after it is closed or put away.
  int Face() { return p().toolbar.Face(ToolbarButton::kBar); }
};

// The settings as a user has them who last had page B open (MemoNowPage 1).
void LeavePageBOpen(Harness& h) {
  // Changes the first ",0,0," in User07.tcx to ",0,1,". The tests rely on that being the page
  // field, since page 2 then opens.
  std::string settings = h.ReadFile("User07.tcx").value_or("");
  const std::size_t page = settings.find(",0,0,");
  ASSERT_NE(page, std::string::npos);
  settings.replace(page, 5, ",0,1,");
  h.WriteFile("User07.tcx", settings);
}

struct MemoTest : ::testing::Test {
  Harness h{"2026-12-12 10:00:00"};
  Memo memo{h};
  void SetUp() override {
    // The settings are edited before the start so that start-up reads them.
    LeavePageBOpen(h);
    h.StartQuietly();
    // Saturday's weekday topic would otherwise speak into the scenario 14 s after start.
    h.program().SetTimerEnabled("Donnasyuudattaka", false);
  }
};

TEST_F(MemoTest, APageRoundTripsByteForByteAsOneRecordSpanningItsLines) {
  memo.PressButton();
  ASSERT_TRUE(memo.Shown());
  EXPECT_EQ(memo.Caption(), "２．");  // the page left open last
  // The text box gives its lines back with LF alone.
  memo.Type("一行目\n二行目");
  memo.Choose("memUwagaki");
  EXPECT_EQ(h.Message(), "＜メモを上書き保存しました＞");
  EXPECT_TRUE(Logged(h, "＜あなた＞上書き保存"));
  const std::string file = Bytes(h, "Memo07B.tcx");
  // The file is in CP932 and holds one record with two quoted fields. The CR LF sits inside the
  // text field's quotes, and the record ends with CR LF.
  EXPECT_EQ(file, Utf8ToCp932("\"一行目\r\n二行目\",\"２．\"\r\n"));

  // A fresh harness with the carried files stands for the next run of the program.
  Harness next;
  CarryFiles(h, next);
  next.StartQuietly();
  Memo again{next};
  again.PressButton();
  EXPECT_EQ(again.Text(), "一行目\r\n二行目");
  EXPECT_EQ(again.Caption(), "２．");
  again.Choose("memMemosyuuryou");
  UnloadMainWindow(next.program());
  // Leaving an unchanged page writes nothing: the bytes are the same and no .bak appears.
  EXPECT_EQ(Bytes(next, "Memo07B.tcx"), file);
  EXPECT_FALSE(fs::exists(next.FolderPath("Memo07B.tcx.bak")));
}

TEST(MemoFirstRun, TheShippedSettingsOpenTheFirstPage) {
  Harness h{"2026-12-12 10:00:00"};
  h.StartQuietly();
  Memo m{h};
  m.PressButton();
  EXPECT_EQ(m.Caption(), "１．ここが見出しです");
}

TEST_F(MemoTest, ItOpensBesideHerWindowOnTheSideWithMoreScreen) {
  constexpr int kMemoWidth = 375;  // the frame pictures' width, before the toolkit frames it
  // Her window in the left half of the 1280-pixel screen, then in the right half.
  for (auto [main_left, memo_left] : {std::pair{100, 100 + 190}, {900, 900 - kMemoWidth}}) {
    SCOPED_TRACE(main_left);
    h.ui.window_rects[kMainWindow] = {main_left, 200, 190, 200};
    // With no other window of hers open (placing among others is tried elsewhere).
    h.ui.visible_windows = {kMainWindow};
    memo.PressButton();
    const PixelRect placed = h.ui.WindowRect(kMemoWindow);
    EXPECT_EQ(placed.left, memo_left);
    EXPECT_EQ(placed.top, 200);
    EXPECT_EQ(placed.width, kMemoWidth);
    // Closing before the next case lets PressButton open the memo again.
    h.CloseForm(kMemoWindow);
  }
}

TEST_F(MemoTest, AnUntouchedPageKeepsItsFileThroughEveryWayOfLeavingIt) {
  h.WriteFile("Memo07B.tcx", "\"買い物\r\n牛乳\",\"２．用事\"");
  // Page times are set a year back, so any rewrite, even one with the same bytes, shows up as a
  // new write time.
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  std::vector<std::string> before;
  for (const std::string& name : kPageFiles) {
    fs::last_write_time(h.FolderPath(name), long_ago);
    before.push_back(Bytes(h, name));
  }

  memo.PressButton();
  EXPECT_EQ(memo.Text(), "買い物\r\n牛乳");
  memo.Type("買い物\n牛乳");  // the window shows the same lines with its own line ends
  memo.Choose("memHiraku3");
  memo.Choose("memHiraku2");
  memo.Choose("memUwagaki");  // nothing to save: the file already holds the page
  h.CloseForm(kMemoWindow);
  memo.PressButton();
  memo.PressButton();  // hidden by the toolbar
  memo.PressButton();
  memo.Choose("memMemosyuuryou");
  memo.PressButton();
  UnloadMainWindow(h.program());

  // The check covers every page, including the ones never opened, and each must have no .bak.
  for (std::size_t i = 0; i < kPageFiles.size(); ++i) {
    SCOPED_TRACE(kPageFiles[i]);
    EXPECT_EQ(Bytes(h, kPageFiles[i]), before[i]);
    EXPECT_EQ(fs::last_write_time(h.FolderPath(kPageFiles[i])), long_ago);
    EXPECT_FALSE(fs::exists(h.FolderPath(kPageFiles[i] + ".bak")));
  }
}

TEST_F(MemoTest, APageOpenedThroughTheMenuIsTheOneTheNextRunOpens) {
  h.WriteFile("Memo07C.tcx", "\"三ページ目\",\"３．買い物\"");
  memo.PressButton();
  memo.Choose("memHiraku3");
  EXPECT_EQ(h.Message(), "＜メモの３ページ目を開きます＞");
  EXPECT_TRUE(Logged(h, "＜あなた＞メモを開く---３．買い物"));
  EXPECT_EQ(memo.Text(), "三ページ目");
  EXPECT_EQ(memo.Caption(), "３．買い物");
  // The choice is saved to the settings at once, with pages counted from 0: page 3 is stored as 2.
  EXPECT_EQ(h.ReadSavedSettings().main.MemoNowPage, 2);

  Harness next;
  CarryFiles(h, next);
  next.StartQuietly();
  Memo again{next};
  again.PressButton();
  EXPECT_EQ(again.Text(), "三ページ目");
  EXPECT_EQ(again.Caption(), "３．買い物");
}

TEST_F(MemoTest, ANewHeadingNamesThePageInTheMenuAndTheWindowAtOnce) {
  memo.PressButton();
  memo.Choose("memHiraku5");
  memo.Type("行き先");
  memo.Choose("memMidasiHenkou");
  EXPECT_EQ(h.Message(), "＜メモの見出しを変更します＞");
  ASSERT_TRUE(h.FormShown(kMemoCaptionWindow));
  // The heading window starts with the page's current caption.
  EXPECT_EQ(h.Control(kMemoCaptionWindow, "Text1").text, "５．");
  h.TypeInto(kMemoCaptionWindow, "Text1", "５．旅行の計画");
  h.ClickControl(kMemoCaptionWindow, "Ok");

  EXPECT_FALSE(h.FormShown(kMemoCaptionWindow));
  EXPECT_EQ(h.Message(), "＜メモの見出しを保存しました＞");
  EXPECT_TRUE(Logged(h, "＜あなた＞５．旅行の計画"));
  EXPECT_EQ(memo.Caption(), "５．旅行の計画");
  EXPECT_EQ(h.program().menus.Caption("memHiraku5"), "５．旅行の計画");
  // The text typed before the heading change is saved in the same write as the new heading.
  EXPECT_EQ(h.ReadFile("Memo07E.tcx"), "\"行き先\",\"５．旅行の計画\"\r\n");
  // A new popup shows the new caption, so the menu built for the next double click is the one
  // updated.
  h.DoubleClickControl(kMemoWindow, "Text1");
  EXPECT_EQ(FindEntry(h.ui.popups.back().items, "memHiraku5")->caption, "５．旅行の計画");
}

TEST_F(MemoTest, DoubleQuotesAreKeptAsFullWidthSoThePageReadsBackWhole) {
  memo.PressButton();
  // ASCII double quotes in the text and heading become full-width ＂, so the quoted fields still
  // read back as one record with no notice.
  memo.Type("彼は\"はい\"と言った\n次の行");
  memo.Choose("memMidasiHenkou");
  h.TypeInto(kMemoCaptionWindow, "Text1", "２．\"大事\"");
  h.ClickControl(kMemoCaptionWindow, "Ok");
  EXPECT_EQ(memo.Caption(), "２．＂大事＂");

  Harness next;
  CarryFiles(h, next);
  next.StartQuietly();
  Memo again{next};
  again.PressButton();
  EXPECT_EQ(again.Text(), "彼は＂はい＂と言った\r\n次の行");
  EXPECT_EQ(again.Caption(), "２．＂大事＂");
  EXPECT_EQ(Notices(next, "Memo07B.tcx"), 0);
}

TEST_F(MemoTest, DoubleClickPopsTheMemoMenuAtThePointerWithTheStartUpChoiceTicked) {
  memo.PressButton();
  // The popup opens at the pointer's position, left-aligned, with six top items. memHiraku has one
  // child per page.
  h.DoubleClickControl(kMemoWindow, "Text1", 40, 60);
  const RecordingUi::Popup& popup = h.ui.popups.back();
  EXPECT_EQ(popup.window, kMemoWindow);
  EXPECT_EQ(popup.x, 40);
  EXPECT_EQ(popup.y, 60);
  EXPECT_EQ(popup.align, MenuAlign::kLeft);
  std::vector<std::string> items;
  for (const MenuEntry& entry : popup.items) items.push_back(entry.caption);
  EXPECT_EQ(items, (std::vector<std::string>{"メモを開く", "上書き保存", "見出しの変更", "設定",
                                             "メモを返す", "終了"}));
  EXPECT_EQ(FindEntry(popup.items, "memHiraku")->children.size(), 7u);
  EXPECT_EQ(FindEntry(popup.items, "memHiraku1")->caption, "１．ここが見出しです");
  // The shipped settings tick not opening the memo at start-up.
  EXPECT_TRUE(FindEntry(popup.items, "memOsirasesimasen")->checked);
  EXPECT_FALSE(FindEntry(popup.items, "memOsirasesuru")->checked);

  // Choosing the other option saves MemoKidouFrag 1 at once and moves the tick.
  h.ChooseMenuItem("memOsirasesuru");
  EXPECT_EQ(h.Message(), "＜起動時にメモを開くように設定しました＞");
  EXPECT_TRUE(Logged(h, "＜あなた＞設定---起動時にメモを開きます"));
  EXPECT_EQ(h.ReadSavedSettings().main.MemoKidouFrag, Value(1));
  h.DoubleClickControl(kMemoWindow, "Text1");
  EXPECT_TRUE(FindEntry(h.ui.popups.back().items, "memOsirasesuru")->checked);
  EXPECT_FALSE(FindEntry(h.ui.popups.back().items, "memOsirasesimasen")->checked);

  h.ChooseMenuItem("memMemosyuuryou");
  EXPECT_EQ(h.Message(), "＜メモを閉じました＞");
  EXPECT_FALSE(memo.Shown());
  EXPECT_EQ(memo.Face(), 2);
}

TEST(MemoGiveBack, DependsOnHerMood) {
  struct Case {
    Int16 mood;
    int draw;
    std::string line;
    bool stays_open;
  };
  // Only these two moods are tried: at 79 she refuses and at 80 she takes the memo back. draw is
  // queued for the choice of her line.
  const Case cases[] = {
      {79, 2, "知らないもん・・・", true},
      {80, 0, "あ・・・メモをしまえばいいんですね　分かりました！", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mood);
    Harness run{"2026-12-12 10:00:00"};
    LeavePageBOpen(run);
    run.StartQuietly();
    Memo m{run};
    m.PressButton();
    m.Type("返す前のメモ");
    const std::string before = Bytes(run, "Memo07B.tcx");
    // The mood is set after start-up and just before the request, so nothing resets it in between.
    run.program().tocotte.PemirunoKigen = c.mood;
    run.random.Push(c.draw);
    m.Choose("memKaesu");
    EXPECT_EQ(run.Message(), c.line);
    EXPECT_TRUE(Logged(run, "＜あなた＞メモを返す"));
    EXPECT_EQ(m.Shown(), c.stays_open);
    EXPECT_EQ(m.Face(), c.stays_open ? 4 : 2);
    // Refusing starts Punpunsuru and leaves the page file untouched. Agreeing starts Honwomodosu
    // and saves the typed text.
    EXPECT_EQ(run.program().TimerRunning("Honwomodosu"), !c.stays_open);
    EXPECT_EQ(run.program().TimerRunning("Punpunsuru"), c.stays_open);
    if (c.stays_open) {
      EXPECT_EQ(Bytes(run, "Memo07B.tcx"), before);
    } else {
      EXPECT_EQ(run.ReadFile("Memo07B.tcx"), "\"返す前のメモ\",\"２．\"\r\n");
    }
  }
}

TEST_F(MemoTest, LentFromTheRequestMenuTheMemoOpensOnceTheBookIsOut) {
  Program& p = h.program();
  p.tocotte.Popupnosyurui = 3;
  h.Click();
  const Int32 experience = p.main.SouKeikenti;
  h.random.Push(1);
  h.ChooseMenuItem("mHonwokasite");
  EXPECT_EQ(h.Message(), "そういえば以前、何か色々書き込んでましたね　確かこれでしょ！");
  EXPECT_TRUE(Logged(h, "＜あなた＞メモを貸して"));
  EXPECT_EQ(p.main.SouKeikenti - experience, 2 + 2);  // the request, and the two logged lines
  EXPECT_TRUE(p.TimerRunning("Honwodasu"));
  // Honwodasu fires between 1 s and 6 s, so the memo is not yet shown at 1 s and is shown by 6 s.
  h.Advance(1000);
  EXPECT_FALSE(memo.Shown());  // still taking it out
  h.Advance(5000);
  EXPECT_TRUE(memo.Shown());
  EXPECT_EQ(memo.Face(), 4);
  // Lending through the request menu leaves no start-up offer timer running.
  EXPECT_FALSE(p.TimerRunning("MemoOsirasegoHiraku"));
}

TEST(MemoStartUp, SheOffersTheMemoByHerselfWhenAskedTo) {
  Harness h{"2026-12-12 10:00:00"};
  // These settings ask for the memo at start-up. A full Start, not StartQuietly, is used so the
  // MemoOsirase timer runs.
  h.WriteFile("User07.tcx",
              "\"あなた\",\"\",1,1,0,1000,0,12000,3000,9,\"65535\",\"False\",\"False\","
              "\"IPAPGothic\",,,,,,,,,,,0,,\"\",1,0,0");
  h.Start();
  EXPECT_TRUE(h.program().TimerRunning("MemoOsirase"));
  h.Advance(20000);
  // Her line, wrapped by the chat monitor after its 40th character.
  EXPECT_TRUE(Logged(h, "＜ぺみる＞・・・・っと、そういえばメモを見せるよう言ってましたっけ？確か・・・これでしょ！"));
  EXPECT_TRUE(h.FormShown(kMemoWindow));
  EXPECT_EQ(h.program().toolbar.Face(ToolbarButton::kBar), 4);
  // The offer runs once: its timer is stopped after the memo opens.
  EXPECT_FALSE(h.program().TimerRunning("MemoOsirase"));
}

TEST_F(MemoTest, TheTypedCommandAndTheDictionaryActionBothOpenTheMemo) {
  Program& p = h.program();
  p.chat_monitor.TextInput() = "メモ";
  // The queued draw picks her reply to the typed command.
  h.random.Push(4);
  KeywordResponder(p);
  EXPECT_EQ(h.Message(), "あ？・・・・えっと、えーーーと、はい　どうぞ！");
  h.Advance(6000);
  EXPECT_TRUE(memo.Shown());
  memo.Choose("memMemosyuuryou");

  // An entry taught with the action "メモを取り出す".
  ASSERT_TRUE(AppendTextFile(
      h.FolderPath("Dic.tcx"),
      "[Dic]\ninput=メモ帳はどこ\noutput1=ここにありますよ\noutput2=\noutput3=\noutput4=\n"
      "output5=\nlist1=\nlist2=\nlist3=\nlist4=\nlist5=\nanime=actMemoHiraku\nvoice=\n"
      "category=\ntime=\noption=\nmemory=\n"));
  // Time is advanced so the earlier opening and closing settle before the taught entry is tried.
  h.Advance(6000);
  p.talk.DousaFrag = 0;
  p.chat_monitor.TextInput() = "メモ帳はどこ";
  KeywordResponder(p);
  EXPECT_EQ(h.Message(), "ここにありますよ");  // the taught reply is her line
  // The taught action starts the same Honwodasu timer that the request menu starts.
  EXPECT_TRUE(p.TimerRunning("Honwodasu"));
  h.Advance(6000);
  EXPECT_TRUE(memo.Shown());
  EXPECT_EQ(memo.Face(), 4);
}

// Opening the memo takes the page and the start-up switch from memory: User07.tcx is not read
// again, so nothing gained since it was written is lost.
TEST_F(MemoTest, OpeningTheMemoKeepsTheSettingsInMemory) {
  // Values are set in memory only. The checks show that opening the memo uses them and that the
  // settings file does not overwrite them.
  Program& p = h.program();
  p.main.MemoNowPage = 4;
  p.main.MemoKidouFrag = 1;
  p.main.SouKeikenti = 4321;
  p.tocotte.PemirunoKigen = 555;
  memo.PressButton();
  EXPECT_EQ(memo.Caption(), "５．");
  EXPECT_EQ(p.main.SouKeikenti, 4321 + 2 + 1);  // the button press and her line
  EXPECT_EQ(p.tocotte.PemirunoKigen, 555);
  // The start-up tick comes from MemoKidouFrag in memory.
  EXPECT_TRUE(p.menus.Checked("memOsirasesuru"));
}

// What was written stays written whichever way the page is left.
TEST(MemoEdits, AreSavedWhenThePageIsLeftInAnyWay) {
  // Lambdas without captures convert to this plain function pointer.
  struct Way {
    const char* name;
    void (*leave)(Memo&);
  };
  const Way ways[] = {
      {"another page", [](Memo& m) { m.Choose("memHiraku1"); }},
      {"the toolbar", [](Memo& m) { m.PressButton(); }},
      {"the close box", [](Memo& m) { m.h.CloseForm(kMemoWindow); }},
      {"the exit menu", [](Memo& m) { m.p().OnMenuItemChosen("mSyuuryousuru"); }},
      {"the main window closing", [](Memo& m) { UnloadMainWindow(m.p()); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    // Each way gets a fresh harness, so a save by one way cannot satisfy the next check.
    Harness h{"2026-12-12 10:00:00"};
    LeavePageBOpen(h);
    h.StartQuietly();
    Memo m{h};
    m.PressButton();
    m.Type("書きかけ\nの行");
    way.leave(m);
    // Every way writes the same bytes: the typed LF lines become CR LF inside one quoted record.
    EXPECT_EQ(h.ReadFile("Memo07B.tcx"), "\"書きかけ\r\nの行\",\"２．\"\r\n");
  }
}

TEST_F(MemoTest, AMissingPageStartsEmptyAndIsMadeOnlyWhenSaved) {
  fs::remove(h.FolderPath("Memo07D.tcx"));
  memo.PressButton();
  // A missing page shows its bare page number as the heading.
  EXPECT_EQ(h.program().menus.Caption("memHiraku4"), "４．");
  memo.Choose("memHiraku4");
  EXPECT_EQ(memo.Text(), "");
  EXPECT_EQ(memo.Caption(), "４．");
  h.CloseForm(kMemoWindow);
  // Opening and closing a missing page does not create its file.
  EXPECT_FALSE(fs::exists(h.FolderPath("Memo07D.tcx")));
  memo.PressButton();
  memo.Choose("memUwagaki");
  // Saving creates the file with an empty text field, and a missing file gives no notice.
  EXPECT_EQ(h.ReadFile("Memo07D.tcx"), "\"\",\"４．\"\r\n");
  EXPECT_EQ(Notices(h, "Memo07D.tcx"), 0);
}

TEST(MemoDamage, ADamagedPageIsReadAsFarAsItGoesKeptAsBakAndToldOnce) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text, heading, menu_heading;
  };
  // With two records the texts are joined with CR LF; the window takes the last heading and the
  // menu the first. With no closing quote the text runs to the end and the heading falls back to
  // ２．. A byte that is not CP932 becomes U+FFFD. Bare fields are read without quotes.
  const Case cases[] = {
      {"two records", Utf8ToCp932("\"一\",\"見出し一\"\r\n\"二\",\"見出し二\"\r\n"), "一\r\n二",
       "見出し二", "見出し一"},
      {"no closing quote", Utf8ToCp932("\"書きかけの"), "書きかけの", "２．", "２．"},
      {"bytes that are not CP932", "\"ab\xFF\",\"h\"\r\n", "ab\uFFFD", "h", "h"},
      {"bare fields", "abc,def\r\n", "abc", "def", "def"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h{"2026-12-12 10:00:00"};
    PutBytes(h, "Memo07B.tcx", c.bytes);
    LeavePageBOpen(h);
    h.StartQuietly();
    Memo m{h};
    m.PressButton();
    EXPECT_EQ(m.Text(), c.text);
    EXPECT_EQ(m.Caption(), c.heading);
    EXPECT_EQ(h.program().menus.Caption("memHiraku2"), c.menu_heading);
    // The damaged bytes are kept as .bak, and a single notice names it.
    EXPECT_EQ(Bytes(h, "Memo07B.tcx.bak"), c.bytes);
    EXPECT_EQ(Notices(h, "Memo07B.tcx.bak"), 1);
    // Looked at again, and left untouched: no second notice, and the file as it was.
    h.CloseForm(kMemoWindow);
    m.PressButton();
    // Counting Memo07B.tcx also catches the .bak notice, so a count of 1 means the second opening
    // raised no notice of either kind.
    EXPECT_EQ(Notices(h, "Memo07B.tcx"), 1);
    UnloadMainWindow(h.program());
    // Leaving without edits does not replace the damaged file with a clean one.
    EXPECT_EQ(Bytes(h, "Memo07B.tcx"), c.bytes);
  }
}

TEST(MemoDamage, AnEditedDamagedPageIsSavedAsOneCleanRecord) {
  Harness h{"2026-12-12 10:00:00"};
  PutBytes(h, "Memo07B.tcx", Utf8ToCp932("\"一\",\"見出し一\"\r\n\"二\",\"見出し二\"\r\n"));
  LeavePageBOpen(h);
  h.StartQuietly();
  Memo m{h};
  m.PressButton();
  m.Type("一\n二\n三");
  m.Choose("memUwagaki");
  // The saved record joins the typed lines with CR LF and keeps the window heading from the last
  // record, while .bak keeps the damaged original.
  EXPECT_EQ(h.ReadFile("Memo07B.tcx"), "\"一\r\n二\r\n三\",\"見出し二\"\r\n");
  EXPECT_EQ(Bytes(h, "Memo07B.tcx.bak"),
            Utf8ToCp932("\"一\",\"見出し一\"\r\n\"二\",\"見出し二\"\r\n"));
}

}  // namespace
}  // namespace tocotte::testing
