#include "secretary/memo.h"

#include <string>
#include <string_view>
#include <vector>

#include "chat/keyword_responder.h"
#include "core/chat_log.h"
#include "core/program.h"
#include "core/user_settings.h"
#include "core/window_placement.h"
#include "secretary/give_back.h"
#include "secretary/memo_file.h"
#include "speech/gates.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

constexpr std::string_view kFullWidthDigits[kMemoPages] = {"１", "２", "３", "４",
                                                         "５", "６", "７"};

// The menu item of page 0 … 6.
std::string PageItem(int page) { return "memHiraku" + std::to_string(page + 1); }

// MemoNowPage as a page; a value out of range (a hand-edited User07.tcx) opens the first.
int CurrentPage(const Program& program) {
  const int page = program.main.MemoNowPage;
  return page >= 0 && page < kMemoPages ? page : 0;
}

ControlState& MemoText(Program& program) { return program.memo.form.Control("Text1"); }

// The memo toolbar button: face 4 while the memo is out, face 2 while it is put away.
void SetMemoButtonOpen(Program& program, bool open) {
  program.toolbar.Face(ToolbarButton::kBar) = open ? 4 : 2;
}

// The page on show differs from what its file holds: the user has written in it.
bool PageEdited(Program& program) {
  const MemoBook& memo = program.memo;
  const int page = CurrentPage(program);
  return StoredMemoText(MemoText(program).text) != memo.MemoNaiyou[page] ||
         StoredMemoText(memo.form.caption) != memo.MemoCap[page];
}

enum class SaveWhen {
  kEdited,  // only when the page differs from its file, so an untouched file keeps its bytes
  kAsked,   // the user asked: also a page whose file is missing or was damaged
};

// The text and the window caption become page MemoNowPage's text and heading, and its file.
void SaveMemoPage(Program& program, SaveWhen when) {
  MemoBook& memo = program.memo;
  if (!memo.loaded) return;
  const int page = CurrentPage(program);
  const bool clean_copy = memo.files[page] == MemoFileState::kRead;
  if (!PageEdited(program) && (when == SaveWhen::kEdited || clean_copy)) return;
  WriteMemoFile(program, page, MemoText(program).text, memo.form.caption);
}

// Reads page 0 … 6 into the text box and the window caption.
MemoPageText ShowPage(Program& program, int page) {
  MemoPageText read = ReadMemoFile(program, page);
  MemoText(program).text = read.text;
  program.memo.form.caption = read.heading;
  return read;
}

void TickStartUpItems(Program& program) {
  const bool open_at_start = program.main.MemoKidouFrag.ToNumber() != 0;
  program.menus.SetChecked("memOsirasesuru", open_at_start);
  program.menus.SetChecked("memOsirasesimasen", !open_at_start);
}

// What each loading of the window does. The page and the start-up switch come from memory:
// reading User07.tcx again here would throw away experience and mood gained since it was
// last written.
void LoadMemoWindow(Program& program) {
  MemoBook& memo = program.memo;
  Form& form = memo.form;
  MemoText(program).text.clear();
  form.Control("memWaku").picture = FindAsset(program.folders, "memWaku.bmp").string();
  form.Control("memWakul", 0).picture = FindAsset(program.folders, "memWakul.bmp").string();
  form.Control("memWakul", 1).picture = FindAsset(program.folders, "memWakul.bmp").string();
  form.Control("memWakud").picture = FindAsset(program.folders, "memWakud.bmp").string();
  const FormDescription& design = form.description();
  PlaceBesideMainWindow(program, kMemoWindow, design.width_twips / kTwipsPerPixel,
                        design.height_twips / kTwipsPerPixel);
  const int current = CurrentPage(program);
  const MemoPageText shown = ShowPage(program, current);
  for (int page = 0; page < kMemoPages; ++page) {
    const std::string heading =
        page == current ? shown.first_heading : ReadMemoFile(program, page).first_heading;
    program.menus.SetCaption(PageItem(page), heading);
  }
  TickStartUpItems(program);
  memo.loaded = true;
}

void ShowMemoWindow(Program& program) {
  if (!program.memo.loaded) LoadMemoWindow(program);
  program.ports.ui.SetWindowVisible(kMemoWindow, true);
}

// The heading window works on the memo on show and goes with it.
void HideMemoWindow(Program& program) {
  program.ports.ui.SetWindowVisible(kMemoCaptionWindow, false);
  program.ports.ui.SetWindowVisible(kMemoWindow, false);
}

void OnMemoButton(Program& program, bool show) {
  if (show) {
    ShowMemoWindow(program);
    return;
  }
  SaveMemoPage(program, SaveWhen::kEdited);
  HideMemoWindow(program);
}

// Her line, then the turn logged with what the user chose.
void LogMemoTurn(Program& program, std::string message, std::string utterance) {
  program.tocotte.Message = std::move(message);
  program.chat_monitor.PendingUtterance = std::move(utterance);
  LogTurn(program);
}

void SetCounts(Program& program, Int16 kaiwa_count, Int16 kaiwa_off_count) {
  program.tocotte.KaiwaCount = kaiwa_count;
  program.tocotte.KaiwaOffCount = kaiwa_off_count;
}

// --- Lending and the offer at start-up. ---

void OnLendMemo(Program& program) {
  Add32(program.main.SouKeikenti, 2);
  SetCounts(program, 8, 9);
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  OfferMemoBook(program);
  program.tocotte.Popupnosyurui = 0;
  program.chat_monitor.PendingUtterance = program.menus.Caption("mHonwokasite");
  LogTurn(program);
}

const Line kOfferLines[] = {
    Plain("あ・・・そうそう・・・メモを見たいって言ってましたよね　はーい　どうぞ"),
    Plain("えーーと　これこれ・・・このメモ見たいんでしたよね？どうぞっ！！"),
    Plain("・・・・っと、そういえばメモを見せるよう言ってましたっけ？確か・・・これでしょ！！"),
    {"最初にメモを見せるよういってましたよね？", true, "　はい　これでーす！"},
    Plain("あ・・・思い出した！メモを見たいって言ってましたね　はい　これです！！"),
    Plain("えーーと、そうそうメモを最初に開いておかなきゃいけないんでした　忘れるところだったわ！"),
};

// She offers the memo by herself; while she is busy she tries again at the next tick.
void OnMemoOsirase(Program& program) {
  SetCounts(program, 3, 5);
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  SayLine(program, LineText(program.tocotte, kOfferLines[program.ports.random.Below(6)]));
  LogPemiruLine(program);
  program.SetTimerEnabled("Honwodasu", true);
  program.SetTimerEnabled("MemoOsirasegoHiraku", true);
  program.tocotte.Popupnosyurui = 0;
  program.SetTimerEnabled("MemoOsirase", false);
  program.talk.DousaFrag = 0;
}

// The memo opens once she has taken the book out.
void OnMemoOsirasegoHiraku(Program& program) {
  if (program.TimerRunning("Honwodasu") || program.TimerRunning("Honwodasua")) return;
  SetMemoButtonOpen(program, true);
  ShowMemoWindow(program);
  program.SetTimerEnabled("MemoOsirasegoHiraku", false);
}

// --- The memo menu. ---

void OnOpenPage(Program& program, int page) {
  // The page being left keeps what was written in it.
  SaveMemoPage(program, SaveWhen::kEdited);
  MemoText(program).text.clear();
  SetCounts(program, 3, 5);
  LogMemoTurn(program, "＜メモの" + std::string(kFullWidthDigits[page]) + "ページ目を開きます＞",
              program.menus.Caption("memHiraku") + "---" + program.menus.Caption(PageItem(page)));
  ShowPage(program, page);
  program.main.MemoNowPage = static_cast<Int16>(page);
  WriteUserData(program);
}

void OnSaveItem(Program& program) {
  SetCounts(program, 8, 9);
  LogMemoTurn(program, "＜メモを上書き保存しました＞", program.menus.Caption("memUwagaki"));
  SaveMemoPage(program, SaveWhen::kAsked);
}

void ShowHeadingWindow(Program& program) {
  Ui& ui = program.ports.ui;
  Form& form = program.memo.caption_form;
  form.Control("Text1").text = std::string(kFullWidthDigits[CurrentPage(program)]) + "．";
  PixelRect frame = ui.WindowRect(kMemoCaptionWindow);
  if (frame.width <= 0 || frame.height <= 0) {
    frame.width = form.description().width_twips / kTwipsPerPixel;
    frame.height = form.description().height_twips / kTwipsPerPixel;
  }
  const PixelRect memo = ui.WindowRect(kMemoWindow);
  frame.left = memo.left + (memo.width - frame.width) / 2;
  frame.top = memo.top + (memo.height - frame.height) / 2;
  ui.PlaceWindow(kMemoCaptionWindow, frame, WindowShowState::kNormal);
  form.SetFocus("Text1");
  ui.SetWindowVisible(kMemoCaptionWindow, true);
}

void OnHeadingItem(Program& program) {
  SetCounts(program, 3, 5);
  LogMemoTurn(program, "＜メモの見出しを変更します＞", program.menus.Caption("memMidasiHenkou"));
  ShowHeadingWindow(program);
}

void OnHeadingOk(Program& program) {
  const std::string typed = program.memo.caption_form.Control("Text1").text;
  SetCounts(program, 3, 5);
  LogMemoTurn(program, "＜メモの見出しを保存しました＞", typed);
  if (program.memo.loaded) {
    // The heading shows as its file keeps it (a double quote becomes "＂").
    const std::string heading = StoredMemoText(typed);
    program.memo.form.caption = heading;
    program.menus.SetCaption(PageItem(CurrentPage(program)), heading);
    SaveMemoPage(program, SaveWhen::kAsked);
  }
  program.ports.ui.SetWindowVisible(kMemoCaptionWindow, false);
}

void OnStartUpItem(Program& program, bool open_at_start) {
  const char* item = open_at_start ? "memOsirasesuru" : "memOsirasesimasen";
  SetCounts(program, 3, 5);
  LogMemoTurn(program,
              open_at_start ? "＜起動時にメモを開くように設定しました＞"
                            : "＜起動時にメモを開かないように設定しました＞",
              program.menus.Caption("memSettei") + "---" + program.menus.Caption(item));
  program.main.MemoKidouFrag = open_at_start ? 1 : 0;
  TickStartUpItems(program);
  WriteUserData(program);
}

const Utterance kGiveBackLines[] = {
    {Plain("あ・・・メモをしまえばいいんですね　分かりました！"), Expression::kNone,
     Voice::kWakattawa},
    {Plain("はい！分かりました　何かいいｱｲﾃﾞｱは浮かびました？"), Expression::kNone, Voice::kHai},
    {Plain("それじゃあしまっておきますから・・・また必要な時は言って下さいね")},
    {Plain("くすくす　どんな事が書いてあるのかしら　今度教えて下さいね"), Expression::kNone,
     Voice::kAha},
    {{"えーーと、じゃあここにしまっておきますね", true, ""}},
    {{"もう・・・人使いが荒いんだから・・・なんてね", true, ""}},
};

// "メモを返す": she puts the memo away when she is in a good mood, and refuses otherwise.
void OnGiveBack(Program& program) {
  GiveBackTurn(program, {.words = program.menus.Caption("memKaesu"),
                         .lines = kGiveBackLines,
                         .before_line =
                             [&program] {
                               SetMemoButtonOpen(program, false);
                               HideMemoWindow(program);
                             },
                         .after_taken = [&program] { SaveMemoPage(program, SaveWhen::kEdited); }});
}

void OnCloseItem(Program& program) {
  SetCounts(program, 3, 5);
  LogMemoTurn(program, "＜メモを閉じました＞", program.menus.Caption("memMemosyuuryou"));
  SetMemoButtonOpen(program, false);
  SaveMemoPage(program, SaveWhen::kEdited);
  HideMemoWindow(program);
}

// The frame's close box: the page is kept and the window unloads, so the next opening reads
// the page anew.
void OnMemoWindowClosed(Program& program) {
  SetMemoButtonOpen(program, false);
  SaveMemoPage(program, SaveWhen::kEdited);
  HideMemoWindow(program);
  program.memo.loaded = false;
}

void OnTextDoubleClick(Program& program, const FormEvent& event) {
  if (event.button != MouseButton::kLeft) return;
  program.ports.ui.PopupMenu(kMemoWindow, program.menus.Entries("mMemoMenue"), event.x_px,
                             event.y_px, MenuAlign::kLeft);
}

void InstallMemoMenu(Program& program) {
  MenuBook& menus = program.menus;
  menus.AddItem("memHiraku", "メモを開く");
  std::vector<std::string> pages;
  for (int page = 0; page < kMemoPages; ++page) {
    menus.AddItem(PageItem(page), DefaultMemoHeading(page));
    pages.push_back(PageItem(page));
    program.AddMenuHandler(PageItem(page), [&program, page] { OnOpenPage(program, page); });
  }
  menus.DefineMenu("memHiraku", pages);
  menus.AddItem("memUwagaki", "上書き保存");
  program.AddMenuHandler("memUwagaki", [&program] { OnSaveItem(program); });
  menus.AddItem("memMidasiHenkou", "見出しの変更");
  program.AddMenuHandler("memMidasiHenkou", [&program] { OnHeadingItem(program); });
  menus.AddItem("memSettei", "設定");
  menus.AddItem("memOsirasesuru", "起動時にメモを開きます");
  program.AddMenuHandler("memOsirasesuru", [&program] { OnStartUpItem(program, true); });
  menus.AddItem("memOsirasesimasen", "起動時にメモを開きません");
  program.AddMenuHandler("memOsirasesimasen", [&program] { OnStartUpItem(program, false); });
  menus.DefineMenu("memSettei", {"memOsirasesuru", "memOsirasesimasen"});
  menus.AddItem("memKaesu", "メモを返す");
  program.AddMenuHandler("memKaesu", [&program] { OnGiveBack(program); });
  menus.AddItem("memMemosyuuryou", "終了");
  program.AddMenuHandler("memMemosyuuryou", [&program] { OnCloseItem(program); });
  menus.DefineMenu("mMemoMenue", {"memHiraku", "memUwagaki", "memMidasiHenkou", "memSettei",
                                  "memKaesu", "memMemosyuuryou"});
}

}  // namespace

void InstallMemoBook(Program& program) {
  program.memo_button.Connect([&program](bool show) { OnMemoButton(program, show); });
  program.timers.Add("MemoOsirase", 6000, [&program] { OnMemoOsirase(program); });
  program.timers.Add("MemoOsirasegoHiraku", 200, [&program] { OnMemoOsirasegoHiraku(program); });
  program.menus.AddItem("mHonwokasite", "メモを貸して");
  program.AddMenuHandler("mHonwokasite", [&program] { OnLendMemo(program); });
  InstallMemoMenu(program);

  program.AddFormHandler(kMemoWindow, "Text1", FormEventKind::kDoubleClick,
                         [&program](const FormEvent& event) { OnTextDoubleClick(program, event); });
  program.AddFormHandler(kMemoWindow, "", FormEventKind::kCloseRequest,
                         [&program](const FormEvent&) { OnMemoWindowClosed(program); });
  auto accept = [&program](const FormEvent&) { OnHeadingOk(program); };
  program.AddFormHandler(kMemoCaptionWindow, "Ok", FormEventKind::kClick, accept);
  program.AddFormHandler(kMemoCaptionWindow, "Text1", FormEventKind::kEnter, accept);
  program.AddFormHandler(kMemoCaptionWindow, "", FormEventKind::kCloseRequest,
                         [&program](const FormEvent&) {
                           program.ports.ui.SetWindowVisible(kMemoCaptionWindow, false);
                         });
}

void SaveMemoAtExit(Program& program) { SaveMemoPage(program, SaveWhen::kEdited); }

}  // namespace tocotte
