/*
 * Runs two windows: the log window, which picks a conversation log through a drive, folder and
 * file chooser and appends its last lines to the chat monitor, and the library window, which
 * appends the entries of a chosen file to Dic.tcx. InstallLogAndLibrary registers the show timer,
 * the menu item and every form handler. The handlers share state through
 * program.conversation_files. The chosen-file labels (Label2 for the log, Label1 for the library)
 * carry the selection from a list click to the OK or add button. Each reply she gives is followed
 * by a logged turn and Popupnosyurui reset to 0.
 */
#include "chat/log_and_library.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <string_view>

#include "character/system_menu.h"
#include "chat/chatbot.h"
#include "chat/dcx_import.h"
#include "core/chat_log.h"
#include "core/chat_monitor.h"
#include "core/cp932.h"
#include "core/file_io.h"
#include "core/file_problems.h"
#include "core/program.h"
#include "core/record_format.h"
#include "core/window_placement.h"
#include "speech/expression.h"
#include "speech/gates.h"
#include "speech/reactions.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

namespace fs = std::filesystem;

// One-shot show timer: its handler disables itself before showing the log window, so the window
// appears on a later tick, after LoadLogWindow has filled and placed it.
constexpr char kShowTimer[] = "KaiwalogSetFocus";
constexpr Millis kShowDelayMs = 50;
constexpr char kDictionaryFile[] = "Dic.tcx";
constexpr char kConversationDataPage[] = "home1a.htm";
const std::string kInfo = "■information:";

// The library window's size is given in twips; integer division drops any remainder of a pixel.
constexpr int kLibraryWidthPx = 4965 / kTwipsPerPixel;
constexpr int kLibraryHeightPx = 3450 / kTwipsPerPixel;

// OnLogOk draws one index r with Below(4) and uses it on this list or on kNoFileLines, so both
// lists, like kCloseLines, must keep four entries.
const Utterance kLoadedLines[] = {
    {Plain("会話ファイルを読み込みました！・・・"), Expression::kSyaberi1, Voice::kHai},
    {Plain("会話ファイルを今読み込みました・・・"), Expression::kNikottosuru2, Voice::kAhaha},
    {Plain("えっと、会話ファイルを読みこみました～・・・"), Expression::kNikottosuru2, Voice::kUn},
    {Plain("会話ファイルを読み込みましたよ～・・・"), Expression::kNikottosuru, Voice::kWakattawa},
};
const Utterance kNoFileLines[] = {
    {Plain("ごめんなさい　会話ファイルを選択してからＯＫを押して下さいね"), Expression::kSyaberi1,
     Voice::kNone},
    {Plain("済みません・・　会話ファイルをどれか選択してからお願いします"), Expression::kUreiwo,
     Voice::kNone},
    {Plain("会話ファイルを選ばないと登録できないの・・あわわーー"), Expression::kUruurusuru,
     Voice::kNone},
    {Plain("会話ファイルを選択してからＯＫを押してくださいっ！"), Expression::kNikottosuru, Voice::kAha},
};
const Utterance kCloseLines[] = {
    {Plain("了解しました　ウインドウを閉じます☆"), Expression::kSyaberi1, Voice::kHai},
    {Plain("あれ？　会話ログを開かないんですねー"), Expression::kKamiwokakiageru, Voice::kAha},
    {Plain("じゃまた会話ログを見たくなったら、おっしゃって下さいませ"), Expression::kUruurusuru,
     Voice::kGaan},
    {Plain("会話ログを開くっていったのに～～（泣）"), Expression::kUruurusuru, Voice::kGaan},
};

// The action and voice are names handed to PerformReply as strings. With before "はい、", count 12
// and that after, ReplyLine gives "はい、12個のライブラリーデータを読み込みました・・・".
struct Reply {
  const char* action;
  const char* before;  // the line is before + count + after, or before alone
  const char* after;
  const char* voice;
};
// Picked with Below(3), so this list and kHowToGetReplies must keep three entries.
const Reply kImportedReplies[] = {
    {"actSyaberikei", "えーーと、", "個のライブラリーデータを読み込みましたよ・・・☆", "voiceAha"},
    {"actNiko1", "はい、", "個のライブラリーデータを読み込みました・・・", "voiceHai"},
    {"actSyaberikei", "ＯＫ！　", "個のライブラリーデータを読み込みました・・・", "voiceWakattawa"},
};
// Every after here is empty, so ReplyLine returns before alone and ignores the count.
const Reply kHowToGetReplies[] = {
    {"actGaan", "うん、会話データの入手について調査しますね・・・☆", "", "voiceUn"},
    {"actUruuru", "ＯＫ～会話データの入手についてご説明いたします・・・☆", "", "voiceHai"},
    {"actSyaberikei",
     "分かりました　会話データの入手方法について作者サイトを調査します・・・☆", "", "voiceWakattawa"},
};

ConversationFileWindows& Windows(Program& program) { return program.conversation_files; }

fs::path ProgramFolderPath(const Program& program) { return fs::path(program.ProgramFolder()); }

void CloseWindow(Program& program, const char* window) {
  program.ports.ui.SetWindowVisible(window, false);
}

// --- The log window ---

void CentreOnScreen(Program& program) {
  // The form's size is stored in twips and divided down to pixels for PlaceBesideMainWindow.
  const FormDescription& description = Windows(program).log_form.description();
  PlaceBesideMainWindow(program, kLogWindow, description.width_twips / kTwipsPerPixel,
                        description.height_twips / kTwipsPerPixel);
}

void ShowChooserFolder(Program& program) {
  ConversationFileWindows& w = Windows(program);
  // Any change of folder clears the choice: pressing OK after browsing counts as no file until a
  // file row is clicked again, and Label2 then shows the folder, not a file.
  w.LogFileChosen = 0;
  w.log_form.Control("Label2").text = w.log_chooser.folder().string();
}

void LoadLogWindow(Program& program) {
  ConversationFileWindows& w = Windows(program);
  w.log_chooser.Open(w.log_form, ProgramFolderPath(program), MachineDrives());
  ShowChooserFolder(program);
  CentreOnScreen(program);
}

void OnLogDriveChosen(Program& program, const FormEvent& event) {
  ConversationFileWindows& w = Windows(program);
  w.LogFileChosen = 0;
  // The choice is already cleared even when the drive cannot be opened; in that case the label
  // keeps its old folder and only the monitor says so.
  if (w.log_chooser.ChooseDrive(w.log_form, event.row)) {
    ShowChooserFolder(program);
  } else {
    MonitorPrint(program.chat_monitor, kInfo + "そのドライブは開けませんでした・・・");
  }
}

void OnLogFolderOpened(Program& program) {
  ConversationFileWindows& w = Windows(program);
  // A folder row opens only on a double-click, at Dir1's current list index.
  if (w.log_chooser.OpenFolderRow(w.log_form, w.log_form.Control("Dir1").list_index)) {
    ShowChooserFolder(program);
  }
}

void OnLogFileClicked(Program& program, const FormEvent& event) {
  ConversationFileWindows& w = Windows(program);
  const std::optional<fs::path> path = w.log_chooser.FileAt(w.log_form, event.row);
  // A row that gives no file leaves both the flag and Label2 as they were.
  if (!path) return;
  w.LogFileChosen = 1;
  w.log_form.Control("Label2").text = path->string();
}

void OnLogOk(Program& program) {
  Tocotte& t = program.tocotte;
  ConversationFileWindows& w = Windows(program);
  const bool chosen = w.LogFileChosen == 1;
  // Both counters are set before the gate checks, so they change even when she gives no reply.
  t.KaiwaCount = 7;
  t.KaiwaOffCount = 8;
  HonyomuDousa(program);
  // She counts as reading only while the flag is set and the Khonwoyomu timer is running.
  const bool reading = program.talk.HonyomuDousaFrag == 1 && program.TimerRunning("Khonwoyomu");
  if (reading) {
    // The book closes first; the user presses "OK" again.
    if (!IsReadingInterruptible(program)) return;
    Say(program, {Plain(chosen ? "何か御用ですか？" : "あ、、ちょっとお待ち下さい・・・"),
                  Expression::kNone, Voice::kOmatase});
    t.Messageft = t.Message;
    LogPemiruLine(program);
    StartExpression(program, Expression::kHonwotoziru);
    t.Popupnosyurui = 0;
    // Clearing the flag sends the next OK press down the Dousa path.
    program.talk.HonyomuDousaFrag = 0;
    return;
  }
  Dousa(program);
  // When Dousa does not set DousaFrag, OK neither replies nor loads anything.
  if (program.talk.DousaFrag != 1) return;
  const int r = program.ports.random.Below(4);
  Say(program, chosen ? kLoadedLines[r] : kNoFileLines[r]);
  t.Messageft = t.Message;
  LogPemiruLine(program);
  t.Popupnosyurui = 0;
  program.talk.DousaFrag = 0;
  // Without a chosen file the window stays open so a file can still be picked.
  if (!chosen) return;
  // The path is Label2's text, which OnLogFileClicked set to the chosen file.
  OpenLogInMonitor(program, fs::path(w.log_form.Control("Label2").text));
  CloseWindow(program, kLogWindow);
}

void OnLogClose(Program& program) {
  Tocotte& t = program.tocotte;
  t.KaiwaCount = 7;
  t.KaiwaOffCount = 8;
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    Say(program, kCloseLines[program.ports.random.Below(4)]);
  } else {
    // When she cannot react, a bracketed narration line stands in for her reply, but the window
    // still closes.
    t.Message = "＜ウインドウを閉じます＞";
  }
  t.Messageft = t.Message;
  LogPemiruLine(program);
  t.Popupnosyurui = 0;
  program.talk.DousaFrag = 0;
  CloseWindow(program, kLogWindow);
}

// --- The library window ---

std::string ReplyLine(const Reply& reply, int count) {
  // Checks only the first character of after, so an empty after means before alone.
  return *reply.after ? reply.before + std::to_string(count) + reply.after : reply.before;
}

void FinishLibraryTurn(Program& program, const char* button) {
  // The button's label becomes the user's side of the logged turn.
  program.chat_monitor.PendingUtterance = button;
  LogTurn(program);
  program.tocotte.Popupnosyurui = 0;
}

// What the chosen file's field says before a file is chosen, so that it is not an empty band.
constexpr char kLibraryHint[] = "一覧から辞書ファイルを選んでください";

void OnLibraryFileClicked(Program& program, const FormEvent& event) {
  ConversationFileWindows& w = Windows(program);
  const std::optional<fs::path> path = w.library_chooser.FileAt(w.library_form, event.row);
  // The library window keeps no chosen flag: Label1's text is the selection, and OnLibraryAdd
  // tells it from the hint.
  if (path) w.library_form.Control("Label1").text = path->string();
}

// Reads the chosen file and appends its whole entries to Dic.tcx; what she says about it is
// the number appended, or what went wrong.
void ImportLibraryFile(Program& program, const std::string& chosen) {
  const fs::path path(chosen);
  const std::string name = path.filename().string();
  // Any read problem, whether missing, too large or unreadable, gives a monitor note naming the
  // file and an apology, and nothing is appended.
  const FileRead read = ReadFileChecked(path, kLargeFileLimit);
  if (read.problem != ReadProblem::kNone) {
    MonitorPrint(program.chat_monitor, kInfo + "ライブラリーファイル（" + name + "）" +
                                           ReadProblemText(read.problem) + "。");
    PerformReply(program, "actUruuru", "ごめんなさい、そのファイルは読み込めませんでした・・・",
                 "voiceGaan");
    return;
  }
  // SoundBlocks counts the whole entries it found and the broken lines it skipped.
  const DcxBlocks blocks = SoundBlocks(*read.bytes);
  if (blocks.entries == 0) {
    PerformReply(program, "actUruuru",
                 "あれ？　このファイルには追加できるライブラリーデータがありませんでした・・・",
                 "voiceGaan");
    return;
  }
  // A too-large dictionary gives a note and an apology; a failed write goes to ReportSaveFailure
  // with no spoken reply.
  switch (AppendToDictionary(program.FilePath(kDictionaryFile), blocks)) {
    case AppendOutcome::kAppended:
      break;
    case AppendOutcome::kTooLarge:
      MonitorPrint(program.chat_monitor,
                   kInfo + "辞書ファイル（" + kDictionaryFile + "）が大きくなりすぎるため、追加しませんでした。");
      PerformReply(program, "actUruuru", "ごめんなさい、もう辞書に入りきらないみたいです・・・",
                   "voiceGaan");
      return;
    case AppendOutcome::kFailed:
      ReportSaveFailure(program, kDictionaryFile);
      return;
  }
  // Skipped lines are reported only once the append has succeeded.
  if (blocks.skipped_lines > 0) {
    MonitorPrint(program.chat_monitor, kInfo + "ライブラリーファイル（" + name + "）の壊れた部分" +
                                           std::to_string(blocks.skipped_lines) +
                                           "行は追加しませんでした。");
  }
  const Reply& reply = kImportedReplies[program.ports.random.Below(3)];
  PerformReply(program, reply.action, ReplyLine(reply, blocks.entries), reply.voice);
}

void OnLibraryAdd(Program& program) {
  // Nothing happens unless she is ready to react; the turn is then logged on every path.
  if (!ReadyToReact(program)) return;
  const std::string chosen = Windows(program).library_form.Control("Label1").text;
  // An empty label or the untouched hint means no file was chosen, and only a narration line is
  // given.
  if (chosen.empty() || chosen == kLibraryHint) {
    PerformReply(program, "actSyaberikei", "＜ファイルを選択してから追加ボタンを押してください＞", "");
    program.chat_monitor.PendingUtterance = "追加する";
    LogTurn(program);
    return;
  }
  ImportLibraryFile(program, chosen);
  // This runs after any outcome of the import, failed or not, so the button press is always
  // logged.
  FinishLibraryTurn(program, "追加する");
  // Takes in the new entries and counts them.
  DicLookup(program, "");
}

// The author's page about conversation data lies beside the home page.
std::string ConversationDataPage(const std::string& home_page) {
  const std::size_t slash = home_page.rfind('/');
  const bool has_folder = slash != std::string::npos && slash > home_page.find("//") + 1;
  return (has_folder ? home_page.substr(0, slash + 1) : home_page + "/") + kConversationDataPage;
}

void OnLibraryHowToGet(Program& program) {
  const Reply& reply = kHowToGetReplies[program.ports.random.Below(3)];
  if (!ReadyToReact(program)) return;
  PerformReply(program, reply.action, ReplyLine(reply, 0), reply.voice);
  FinishLibraryTurn(program, "入手方法");
  std::string home = program.conversation.author_home_page;
  if (home.empty()) {
    // The home page is read from the author file only the first time it is needed.
    ReadAuthorFile(program);
    home = program.conversation.author_home_page;
  }
  OpenUrl(program, ConversationDataPage(home));
}

}  // namespace

void OpenLogWindow(Program& program) {
  LoadLogWindow(program);
  // The window itself becomes visible only when this timer fires.
  program.SetTimerEnabled(kShowTimer, true);
}

void OpenLogInMonitor(Program& program, const fs::path& path) {
  const std::string name = path.filename().string();
  const FileRead read = ReadFileChecked(path, kLargeFileLimit);
  if (read.problem != ReadProblem::kNone) {
    MonitorPrint(program.chat_monitor,
                 kInfo + "会話ログ（" + name + "）" + ReadProblemText(read.problem) + "。");
    return;
  }
  // Only the kept lines are decoded: a line end is never part of a CP932 character, so the
  // lines can be found in the raw bytes.
  const std::string_view bytes = *read.bytes;
  // Holds the start offsets of the last kLogLoadMaxLines lines at most, while total counts every
  // line. CR LF ends a line as one unit, and CR or LF alone also ends one: "a\r\nb\nc" gives
  // starts 0, 3 and 5 and a total of 3. A final line end opens no extra line, so "a\n" has a total
  // of 1.
  std::deque<std::size_t> kept_starts;
  std::size_t total = 0;
  for (std::size_t pos = 0; pos < bytes.size(); ++total) {
    kept_starts.push_back(pos);
    if (kept_starts.size() > kLogLoadMaxLines) kept_starts.pop_front();
    pos = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
    if (pos < bytes.size()) pos += bytes.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
  }
  // An empty file keeps no start, so from is the end and an empty string is decoded.
  const std::size_t from = kept_starts.empty() ? bytes.size() : kept_starts.front();
  for (const std::string& line : SplitLines(Cp932ToUtf8(bytes.substr(from)))) {
    MonitorPrint(program.chat_monitor, line);
  }
  // The cut is reported only when the file had more lines than were kept.
  if (total > kLogLoadMaxLines) {
    MonitorPrint(program.chat_monitor,
                 kInfo + "会話ログ（" + name + "）は長いため、全" + std::to_string(total) + "行のうち最後の" +
                     std::to_string(kLogLoadMaxLines) + "行だけを読み込みました。");
  }
  program.chat_monitor.HenziList().ScrollToEnd();
}

void ShowLibraryWindow(Program& program) {
  ConversationFileWindows& w = Windows(program);
  w.library_form.Control("Label1").text = kLibraryHint;
  // Unlike the log chooser, which gets MachineDrives(), this chooser is opened with no drive list.
  w.library_chooser.Open(w.library_form, ProgramFolderPath(program), {});
  PlaceBesideMainWindow(program, kLibraryWindow, kLibraryWidthPx, kLibraryHeightPx);
  program.ports.ui.SetWindowVisible(kLibraryWindow, true);
}

void InstallLogAndLibrary(Program& program) {
  program.timers.Add(kShowTimer, kShowDelayMs, [&program] {
    program.SetTimerEnabled(kShowTimer, false);
    program.ports.ui.SetWindowVisible(kLogWindow, true);
  });
  program.menus.AddItem("cmKaiwaroguitiran", "会話ログ一覧");
  program.AddMenuHandler("cmKaiwaroguitiran", [&program] { OpenLogWindow(program); });

  // Binds the window name, so each registration below gives only the control, the event kind and
  // the handler.
  auto log = [&program](std::string_view control, FormEventKind kind, Program::FormHandler handler) {
    program.AddFormHandler(kLogWindow, control, kind, std::move(handler));
  };
  log("Drive1", FormEventKind::kListSelect,
      [&program](const FormEvent& event) { OnLogDriveChosen(program, event); });
  log("Dir1", FormEventKind::kDoubleClick, [&program](const FormEvent&) { OnLogFolderOpened(program); });
  log("File1", FormEventKind::kListSelect,
      [&program](const FormEvent& event) { OnLogFileClicked(program, event); });
  log("LaunchOk", FormEventKind::kClick, [&program](const FormEvent&) { OnLogOk(program); });
  log("LaunchClose", FormEventKind::kClick, [&program](const FormEvent&) { OnLogClose(program); });
  // The empty control name with kCloseRequest is the window's own close request; it only hides the
  // window, with none of OnLogClose's reply.
  log("", FormEventKind::kCloseRequest,
      [&program](const FormEvent&) { CloseWindow(program, kLogWindow); });

  auto library = [&program](std::string_view control, FormEventKind kind,
                            Program::FormHandler handler) {
    program.AddFormHandler(kLibraryWindow, control, kind, std::move(handler));
  };
  library("File1", FormEventKind::kListSelect,
          [&program](const FormEvent& event) { OnLibraryFileClicked(program, event); });
  library("cmdTuika", FormEventKind::kClick, [&program](const FormEvent&) { OnLibraryAdd(program); });
  library("cmdNyuusyu", FormEventKind::kClick,
          [&program](const FormEvent&) { OnLibraryHowToGet(program); });
  library("cmdToziru", FormEventKind::kClick,
          [&program](const FormEvent&) { CloseWindow(program, kLibraryWindow); });
  library("", FormEventKind::kCloseRequest,
          [&program](const FormEvent&) { CloseWindow(program, kLibraryWindow); });
}

}  // namespace tocotte
