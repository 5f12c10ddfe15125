/*
 * Lets her start a program the user registered in one of the application slots, register one
 * through a file-choosing dialog, and remove one. The slots live in parallel arrays in
 * program.applications and are stored in kAppreFile. Every handler re-reads that file before using
 * a slot, and WriteAppre saves only text that differs from what was last read or written.
 * InstallApplications adds the menu items and dialog handlers. A menu turn sets the talk counts,
 * passes the Dousa gate, speaks a line and logs the turn, and codes 140 and 141 lead on to the
 * start and removal menus. OnAppre sets AppreSlot, which the dialog and Register then use.
 */
#include "launcher/applications.h"

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/chat_log.h"
#include "core/chat_monitor.h"
#include "core/cp932.h"
#include "core/list_file.h"
#include "core/program.h"
#include "core/record_format.h"
#include "core/shell_error_text.h"
#include "core/window_placement.h"
#include "launcher/launcher_files.h"
#include "speech/expression.h"
#include "speech/gates.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

namespace fs = std::filesystem;

// Prefix of the lines written to the chat monitor.
const std::string kInfo = "■information:";

// The dialog's size, converted from twips with kTwipsPerPixel.
constexpr int kDialogWidthPx = 4722 / kTwipsPerPixel;
constexpr int kDialogHeightPx = 3140 / kTwipsPerPixel;

// Indexed by slot number, so DefaultAppreName(3) gives "アプリケーション３".
constexpr std::array<std::string_view, kApplicationSlots + 1> kFullWidthDigits = {
    "０", "１", "２", "３", "４", "５"};

// --- What she says ---

const Utterance kAppliLines[] = {
    {Plain("了解しました　どのアプリケーションを起動するのでしょうか？"), Expression::kSyaberi1,
     Voice::kWakattawa},
    {Plain("アプリケーションを起動しますので選んで下さい"), Expression::kKamiwokakiageru, Voice::kHai},
    {Plain("はいはいはーいっ！起動したいアプリケーションを選んでね"), Expression::kNikottosuru, Voice::kUn},
    {Plain("うん！　起動したいアプリをメニューから選んで☆"), Expression::kNikottosuru, Voice::kUn},
    {Plain("分かったわ　アプリケーションを起動しますよーーー！"), Expression::kNikottosuru2,
     Voice::kWakattawa},
    {Plain("はーーい　アプリケーションを起動します☆"), Expression::kNikottosuru2, Voice::kHai},
};

// Said when the chosen slot has no path yet, just before the dialog opens.
const Utterance kNotRegisteredLines[] = {
    {Plain("起動したいアプリケーションとその名称を登録して下さいね"), Expression::kSyaberi1},
    {Plain("そうそう、まずはアプリケーションを登録して下さい☆☆"), Expression::kKamiwokakiageru},
    {Plain("えっとですね～アプリケーションを登録して下さい（＾＾"), Expression::kNikottosuru},
    {Plain("えーと、登録ウインドウでお好みのアプリを設定してください"), Expression::kNikottosuru},
};

// Text to append after the application's shown name, with the expression to start and, where set,
// a voice.
struct Ending {
  std::string_view text;
  Expression expression = Expression::kNone;
  Voice voice = Voice::kNone;
};

// Drawn with Below(6) in StartAppre; its voice is played.
const Ending kStartedEndings[] = {
    {"を起動しました", Expression::kSyaberi1, Voice::kWakattawa},
    {"を起動します☆", Expression::kSyaberi1, Voice::kHai},
    {"・・・・起動しました！", Expression::kSyaberi1, Voice::kUn},
    {"を起動しました！！", Expression::kSyaberi1, Voice::kHai},
    {"を起動しました！！！", Expression::kSyaberi1, Voice::kWakattawa},
    {"を起動しました（＾＾", Expression::kSyaberi1, Voice::kUn},
};

// Said when OK is pressed before any file was picked.
const Utterance kNoFileLines[] = {
    {Plain("ごめんなさい　ファイルを選択してからＯＫを押して下さいね"), Expression::kSyaberi1},
    {Plain("済みません・・　アプリをどれか選択してからお願いします"), Expression::kUreiwo},
    {Plain("アプリケーションを選ばないと登録できないの・・うるうる"), Expression::kUruurusuru},
    {Plain("アプリケーションを選択してからＯＫを押してください"), Expression::kNikottosuru},
};

// Drawn with Below(4) after a registration was saved; none of these sets a voice.
const Ending kRegisteredEndings[] = {
    {"を登録完了しました！", Expression::kSyaberi1},
    {"を登録しました！", Expression::kNikottosuru2},
    {"を登録できて嬉しいです・・・うるうる", Expression::kUruurusuru},
    {"を登録完了です☆", Expression::kNikottosuru},
};

const Utterance kCloseLines[] = {
    {Plain("登録したいときは、またメニューからアプリケーションを選んで下さい・・・"), Expression::kSyaberi1},
    {Plain("あ・・・、登録しないんですか？"), Expression::kKamiwokakiageru},
    {Plain("登録したいときは、またおっしゃって下さいませ"), Expression::kUruurusuru},
    {Plain("と、と、登録するっていったのに～～（泣）"), Expression::kUruurusuru},
};

// Said when the removal menu is opened; code 141 then brings up Talk41.
const Utterance kRemoveMenuLines[] = {
    {Plain("登録を解除したいアプリケーションを選んで下さい"), Expression::kSyaberi1},
    {Plain("了解です　登録を解除したいアプリを選んで下さい"), Expression::kKamiwokakiageru},
    {Plain("えっと～、アプリケーションの登録を解除するんですね"), Expression::kNikottosuru},
    {Plain("アプリケーションを登録から解除しまーす"), Expression::kNikottosuru},
};

// One is drawn with Below(4) after a slot was removed and saved.
constexpr Expression kRemovedExpressions[] = {Expression::kSyaberi1, Expression::kKamiwokakiageru,
                                              Expression::kNikottosuru, Expression::kNikottosuru};

const Utterance kKeepLines[] = {
    {Plain("あらー、解除しないんですか？"), Expression::kGaantosuru, Voice::kGaan},
    {Plain("えっ？　・・・解除するって言ったのに・・・"), Expression::kGaantosuru, Voice::kGaan},
    {Plain("ずるーー＠＠＠！"), Expression::kGaantosuru, Voice::kGaan},
    {Plain("気が変わったのね～・・・・"), Expression::kNikottosuru},
    {Plain("それではまた気が変わったら言ってください"), Expression::kMetenninaru},
    {Plain("はーーい　登録解除はやめるのですね！"), Expression::kNikottosuru},
};

// --- Slots ---

struct Slot {
  // One slot's entries from the four parallel arrays, held together so a failed save can put the
  // old slot back.
  Int16 number = 0;
  std::string name, dir, path;
};

Slot SlotOf(const Applications& a, int n) {
  return {a.AppreNo[n], a.AppreName[n], a.AppreDir[n], a.ApprePath[n]};
}

void PutSlot(Applications& a, int n, Slot slot) {
  a.AppreNo[n] = slot.number;
  a.AppreName[n] = std::move(slot.name);
  a.AppreDir[n] = std::move(slot.dir);
  a.ApprePath[n] = std::move(slot.path);
}

void ClearSlots(Applications& a) {
  // Slot 0 is cleared as well, though the file holds only slots from 1 up.
  for (int n = 0; n <= kApplicationSlots; ++n) PutSlot(a, n, {});
}

bool Registered(const Applications& a, int n) {
  // A name alone is enough to count as registered for removal, while OnAppre starts a program only
  // when the path is set.
  return !a.AppreName[n].empty() || !a.ApprePath[n].empty();
}

// The name as the menus show it.
std::string ShownName(const Applications& a, int n) {
  return a.AppreName[n].empty() ? DefaultAppreName(n) : a.AppreName[n];
}

// The name as Appre.tcx can hold it and give it back unchanged: a comma would split the
// record for other readers and a quote would end the text, so they become full-width; a
// character CP932 lacks becomes what the file will really hold.
std::string StorableName(std::string_view typed, int slot) {
  // A round trip through CP932 swaps each character the file cannot hold for what reading it back
  // will give. An empty or all-space result, such as "  " typed for slot 2, becomes "アプリケーション２".
  std::string name = Cp932ToUtf8(Utf8ToCp932(StorableTitle(typed)));
  if (name.find_first_not_of(' ') == std::string::npos) return DefaultAppreName(slot);
  return name;
}

void ShowCaptions(Program& program, std::string_view prefix) {
  // The file is read first, so the captions show what it holds now.
  ReadAppre(program);
  for (int n = 1; n <= kApplicationSlots; ++n) {
    program.menus.SetCaption(std::string(prefix) + std::to_string(n), ShownName(program.applications, n));
  }
}

// --- Turns ---

// Counts, the gate, a line drawn from the table, the follow-up code and the logged turn with
// the item's caption. False when the gate refused and nothing happened.
bool MenuTurn(Program& program, std::string_view item, int count, int off_count,
              std::span<const Utterance> lines, int code) {
  Tocotte& t = program.tocotte;
  // The counts are set before Dousa, which decides from them whether she takes the turn.
  t.KaiwaCount = static_cast<Int16>(count);
  t.KaiwaOffCount = static_cast<Int16>(off_count);
  Dousa(program);
  if (program.talk.DousaFrag != 1) return false;
  // The line is drawn uniformly from the whole table.
  Say(program, lines[program.ports.random.Below(static_cast<int>(lines.size()))]);
  // Codes 140 and 141 are mapped at install to the Talk40 and Talk41 menus.
  t.Popupnosyurui = static_cast<Int16>(code);
  // The menu item's caption is logged as what the user said.
  program.chat_monitor.PendingUtterance = program.menus.Caption(item);
  LogTurn(program);
  program.talk.DousaFrag = 0;
  return true;
}

// Her line in a turn of the dialog, which logs only her words.
void EndDialogTurn(Program& program) {
  // Only her line is logged here; the menu turns also log the user's side.
  LogPemiruLine(program);
  program.tocotte.Popupnosyurui = 0;
  program.talk.DousaFrag = 0;
}

void SetCounts(Program& program, int count, int off_count) {
  program.tocotte.KaiwaCount = static_cast<Int16>(count);
  program.tocotte.KaiwaOffCount = static_cast<Int16>(off_count);
}

void OnAppli(Program& program) {
  // The captions are refreshed only when she took the turn.
  if (!MenuTurn(program, "mAppli", 8, 9, kAppliLines, 140)) return;
  ShowCaptions(program, "mAppre");
}

void OnAppre(Program& program, int n) {
  Applications& a = program.applications;
  // AppreSlot is set before anything else, because StartAppre, ShowApprecation and Register all
  // read the slot from it.
  a.AppreSlot = static_cast<Int16>(n);
  ReadAppre(program);
  // A registered path is started at once, with no menu turn. Otherwise she asks, and the dialog
  // opens for this slot.
  if (!a.ApprePath[n].empty()) {
    StartAppre(program);
    return;
  }
  if (!MenuTurn(program, "mAppre" + std::to_string(n), 12, 15, kNotRegisteredLines, 0)) return;
  ShowApprecation(program);
}

void OnRemoveMenu(Program& program) {
  if (!MenuTurn(program, "mTourokukaizyo", 8, 9, kRemoveMenuLines, 141)) return;
  ShowCaptions(program, "mdelAppre");
}

void OnRemove(Program& program, int n) {
  Tocotte& t = program.tocotte;
  Applications& a = program.applications;
  const std::string item = "mdelAppre" + std::to_string(n);
  SetCounts(program, 8, 9);
  Dousa(program);
  // When she is busy nothing is read or removed.
  if (program.talk.DousaFrag != 1) return;
  a.AppreSlot = static_cast<Int16>(n);
  ReadAppre(program);
  if (!Registered(a, n)) {
    SetMessageText(t, "＜登録されていません＞");
  } else {
    // The file first: she says it is gone only once it is.
    const std::string name = ShownName(a, n);
    const Slot before = SlotOf(a, n);
    // The slot keeps its number and loses name, folder and path, so the file still holds one
    // record per slot.
    PutSlot(a, n, {static_cast<Int16>(n), "", "", ""});
    if (WriteAppre(program)) {
      SayLine(program, name + "を登録から解除しました");
      StartExpression(program, kRemovedExpressions[program.ports.random.Below(4)]);
    } else {
      // The old slot is put back, so memory still matches the file after a failed save.
      PutSlot(a, n, before);
      SayLine(program, "ごめんなさい・・・" + name + "の登録を解除できませんでした（" + kAppreFile +
                           " に保存できませんでした）");
      StartExpression(program, Expression::kUruurusuru);
    }
  }
  t.Popupnosyurui = 0;
  program.chat_monitor.PendingUtterance = program.menus.Caption(item);
  LogTurn(program);
  program.talk.DousaFrag = 0;
}

// Only a spoken turn; no slot changes.
void OnKeep(Program& program) { MenuTurn(program, "mKaizyoyameru", 8, 9, kKeepLines, 0); }

// --- The dialog ---

void ShowChooserFolder(Program& program) {
  Applications& a = program.applications;
  // A new folder drops any file picked before, so OK then says no file was chosen.
  a.AppreFileFrag = 0;
  a.form.Control("Label2").text = a.chooser.folder().string();
}

void OnDriveChosen(Program& program, const FormEvent& event) {
  Applications& a = program.applications;
  if (a.chooser.ChooseDrive(a.form, event.row)) {
    ShowChooserFolder(program);
  } else {
    // Label2 and the picked-file flag are left as they were.
    MonitorPrint(program.chat_monitor, kInfo + "そのドライブは開けませんでした・・・");
  }
}

void OnFolderOpened(Program& program) {
  Applications& a = program.applications;
  if (a.chooser.OpenFolderRow(a.form, a.form.Control("Dir1").list_index)) ShowChooserFolder(program);
}

bool PickFile(Program& program, int row) {
  Applications& a = program.applications;
  const std::optional<fs::path> path = a.chooser.FileAt(a.form, row);
  // A row with no file leaves the flag and Label2 untouched.
  if (!path) return false;
  a.AppreFileFrag = 1;
  a.form.Control("Label2").text = path->string();
  return true;
}

// A path the record form and CP932 hold exactly, or she refuses it: a path that came back
// changed would start something else, or nothing.
bool RefuseUnstorablePath(Program& program, const std::string& path) {
  // A path that can be stored comes back false, and registration goes on.
  if (StorableLaunchText(path)) return false;
  MonitorPrint(program.chat_monitor,
               kInfo + "選んだファイルの場所には " + kAppreFile +
                   " に記録できない文字（\"、改行、Shift_JIS にない文字）が含まれるため、登録しませんでした。");
  SayLine(program, "ごめんなさい・・・このアプリケーションの場所は記録できない文字を含んでいるので、登録できません");
  StartExpression(program, Expression::kUruurusuru);
  return true;
}

void Register(Program& program) {
  Applications& a = program.applications;
  const int n = a.AppreSlot;
  // The path is the one PickFile put into Label2.
  const std::string path = a.form.Control("Label2").text;
  if (RefuseUnstorablePath(program, path)) {
    EndDialogTurn(program);
    return;
  }
  // Read again: the other slots are written back as the file holds them now.
  ReadAppre(program);
  // Taken after the re-read, so a failed save restores the slot as the file holds it.
  const Slot before = SlotOf(a, n);
  const std::string name = StorableName(a.form.Control("Text1").text, n);
  // The working folder saved is the chooser's current folder, not the file's own folder read from
  // the path.
  PutSlot(a, n, {static_cast<Int16>(n), name, a.chooser.folder().string(), path});
  if (!WriteAppre(program)) {
    PutSlot(a, n, before);
    SayLine(program, "ごめんなさい・・・" + name + "を登録できませんでした（" + kAppreFile +
                         " に保存できませんでした）");
    StartExpression(program, Expression::kUruurusuru);
    EndDialogTurn(program);
    return;
  }
  // Her closing line is drawn only after the save succeeded.
  const Ending& ending = kRegisteredEndings[program.ports.random.Below(4)];
  SayLine(program, name + std::string(ending.text));
  StartExpression(program, ending.expression);
  EndDialogTurn(program);
  // The dialog closes only on success. After a refused path or a failed save it stays open for
  // another try.
  CloseApprecation(program);
}

void OnOk(Program& program) {
  Applications& a = program.applications;
  SetCounts(program, 7, 8);
  // The flag is 1 only after PickFile found a file at the chosen row.
  if (a.AppreFileFrag != 1) {
    Dousa(program);
    if (program.talk.DousaFrag != 1) return;
    Say(program, kNoFileLines[program.ports.random.Below(4)]);
    EndDialogTurn(program);
    return;
  }
  HonyomuDousa(program);
  if (IsReadingInterruptible(program)) {
    // She closes her book first; nothing is registered until the user presses "OK" again.
    Say(program, {Plain("何か御用ですか？"), Expression::kNone, Voice::kOmatase});
    LogPemiruLine(program);
    StartExpression(program, Expression::kHonwotoziru);
    program.tocotte.Popupnosyurui = 0;
    program.talk.HonyomuDousaFrag = 0;
    return;
  }
  // The reading flag is cleared before the ordinary gate is tried.
  program.talk.HonyomuDousaFrag = 0;
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  Register(program);
}

void OnFileDoubleClicked(Program& program) {
  // A double click on a row that holds no file does nothing.
  if (PickFile(program, program.applications.form.Control("File1").list_index)) OnOk(program);
}

void OnClose(Program& program) {
  SetCounts(program, 7, 8);
  Dousa(program);
  // Busy, she does not answer, and the dialog stays for another try.
  if (program.talk.DousaFrag != 1) return;
  Say(program, kCloseLines[program.ports.random.Below(4)]);
  EndDialogTurn(program);
  // The dialog closes only when she answered.
  CloseApprecation(program);
}

}  // namespace

std::string DefaultAppreName(int slot) {
  // at() throws std::out_of_range for a slot beyond the table.
  return "アプリケーション" + std::string(kFullWidthDigits.at(static_cast<std::size_t>(slot)));
}

std::string FormatAppre(const Applications& a) {
  RecordWriter writer;
  for (int n = 1; n <= kApplicationSlots; ++n) {
    // One record per slot from 1 up: number, name, folder and path. Slot 0 is never written.
    writer.Number(a.AppreNo[n]).Text(a.AppreName[n]).Text(a.AppreDir[n]).Text(a.ApprePath[n]).EndRecord();
  }
  return writer.Result();
}

bool ParseAppre(std::string_view text, Applications& a) {
  ClearSlots(a);
  RecordReader reader(text);
  // A file with nothing in it holds five empty slots.
  if (reader.FieldCount() == 0) return true;
  for (int n = 1; n <= kApplicationSlots; ++n) {
    Slot slot;
    slot.number = reader.Number16();
    slot.name = reader.Text();
    slot.dir = reader.Text();
    slot.path = reader.Text();
    // The check comes after all four fields, so a record that ran short at any of them fails here.
    if (reader.Failed()) return false;
    // Only a field that lost its opening quote holds a quote; what follows it is anyone's guess.
    for (const std::string* text : {&slot.name, &slot.dir, &slot.path}) {
      if (text->find('"') != std::string::npos) return false;
    }
    PutSlot(a, n, std::move(slot));
  }
  // Fields left over after the last slot make the file damaged as well.
  return reader.Remaining() == 0;
}

void ReadAppre(Program& program) {
  Applications& a = program.applications;
  ListFileRead read = ReadListFile(program, kAppreFile);
  ClearSlots(a);
  // Text is parsed only when the file was read or found damaged; in every other state the slots
  // stay empty.
  if ((read.state == ListFileState::kRead || read.state == ListFileState::kDamaged) &&
      !ParseAppre(read.text, a)) {
    // A parse failure also marks the file damaged.
    MarkListFileDamaged(program, kAppreFile, read);
  }
  a.appre_file = read.state;
  // The formatted text becomes the snapshot that WriteAppre compares against.
  a.appre_as_read = FormatAppre(a);
}

bool WriteAppre(Program& program) {
  Applications& a = program.applications;
  const std::string text = FormatAppre(a);
  // When nothing changed no write happens. For example, removing a slot that is already empty
  // returns true without touching the file.
  if (a.appre_file != ListFileState::kNotRead && text == a.appre_as_read) return true;
  if (!WriteListFile(program, kAppreFile, a.appre_file, text)) return false;
  // After a write the state is kRead and the snapshot is the new text, so an identical save right
  // after it is skipped.
  a.appre_file = ListFileState::kRead;
  a.appre_as_read = text;
  return true;
}

void StartAppre(Program& program) {
  Tocotte& t = program.tocotte;
  Applications& a = program.applications;
  // The path is taken from the file as it is now, not from an earlier read.
  ReadAppre(program);
  const int n = a.AppreSlot;
  const std::string& path = a.ApprePath[n];
  // Only the program registered, by its full path: a relative path (or one written on another
  // system) would start whatever of that name the folder happens to hold.
  if (!fs::path(path).is_absolute()) {
    MonitorPrint(program.chat_monitor, kInfo + ShownName(a, n) + "の場所（" + path +
                                           "）はフルパスではないため、起動しませんでした。登録し直してください。");
    SetMessageText(t, std::string(ShellErrorLine(2)));
    LogPemiruLine(program);
    return;
  }
  // The registered folder is passed as the working folder.
  const int result = program.ports.shell.Execute(ShellVerb::kOpen, path, a.AppreDir[n]);
  // Results of 32 or below are treated as failure: the matching ShellErrorLine becomes her
  // message, and the gate is not consulted.
  if (result <= 32) {
    SetMessageText(t, std::string(ShellErrorLine(result)));
    LogPemiruLine(program);
    return;
  }
  // The counts and gate come after a successful start, so when she is busy the program is running
  // but she says nothing.
  SetCounts(program, 8, 9);
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  const Ending& ending = kStartedEndings[program.ports.random.Below(6)];
  SayLine(program, ShownName(a, n) + std::string(ending.text));
  PlayVoice(program, ending.voice);
  LogPemiruLine(program);
  StartExpression(program, ending.expression);
  t.Popupnosyurui = 0;
  program.talk.DousaFrag = 0;
}

void ShowApprecation(Program& program) {
  Applications& a = program.applications;
  // The chooser opens on the program folder and lists the machine's drives.
  a.chooser.Open(a.form, fs::path(program.ProgramFolder()), MachineDrives());
  ShowChooserFolder(program);
  // The name field starts with the slot's default name.
  a.form.Control("Text1").text = DefaultAppreName(a.AppreSlot);
  a.form.SetFocus("Text1");
  PlaceBesideMainWindow(program, kApplicationWindow, kDialogWidthPx, kDialogHeightPx);
  program.ports.ui.SetWindowVisible(kApplicationWindow, true);
}

void CloseApprecation(Program& program) { program.ports.ui.SetWindowVisible(kApplicationWindow, false); }

void InstallApplications(Program& program) {
  MenuBook& menus = program.menus;
  // The caption calendar rewrites this caption by the day; this is its design caption.
  menus.AddItem("mAppli", "アプリケーション");
  // Every handler captures program by reference, so program must outlive the handlers it stores.
  program.AddMenuHandler("mAppli", [&program] { OnAppli(program); });

  std::vector<std::string> start_menu, remove_menu;
  for (int n = 1; n <= kApplicationSlots; ++n) {
    const std::string start = "mAppre" + std::to_string(n);
    const std::string remove = "mdelAppre" + std::to_string(n);
    menus.AddItem(start, DefaultAppreName(n));
    menus.AddItem(remove, DefaultAppreName(n));
    // n is captured by value, so each item keeps its own slot number.
    program.AddMenuHandler(start, [&program, n] { OnAppre(program, n); });
    program.AddMenuHandler(remove, [&program, n] { OnRemove(program, n); });
    start_menu.push_back(start);
    remove_menu.push_back(remove);
  }
  menus.AddItem("mTourokukaizyo", "登録を解除する");
  program.AddMenuHandler("mTourokukaizyo", [&program] { OnRemoveMenu(program); });
  // A "-" entry and the removal item come after the five start items.
  start_menu.insert(start_menu.end(), {"-", "mTourokukaizyo"});
  menus.AddItem("mKaizyoyameru", "解除をやめる");
  program.AddMenuHandler("mKaizyoyameru", [&program] { OnKeep(program); });
  remove_menu.insert(remove_menu.end(), {"-", "mKaizyoyameru"});
  menus.DefineMenu("Talk40", std::move(start_menu));
  menus.DefineMenu("Talk41", std::move(remove_menu));
  // Ties the codes that MenuTurn stores in Popupnosyurui to the menus defined just above.
  program.follow_up_menus[140] = "Talk40";
  program.follow_up_menus[141] = "Talk41";

  auto on = [&program](std::string_view control, FormEventKind kind, Program::FormHandler handler) {
    program.AddFormHandler(kApplicationWindow, control, kind, std::move(handler));
  };
  on("Drive1", FormEventKind::kListSelect,
     [&program](const FormEvent& event) { OnDriveChosen(program, event); });
  on("Dir1", FormEventKind::kDoubleClick, [&program](const FormEvent&) { OnFolderOpened(program); });
  on("File1", FormEventKind::kListSelect,
     [&program](const FormEvent& event) { PickFile(program, event.row); });
  on("File1", FormEventKind::kDoubleClick, [&program](const FormEvent&) { OnFileDoubleClicked(program); });
  on("Command1", FormEventKind::kClick, [&program](const FormEvent&) { OnOk(program); });
  on("Command2", FormEventKind::kClick, [&program](const FormEvent&) { OnClose(program); });
  // Closing the window only hides it. Unlike Command2, no turn is taken.
  on("", FormEventKind::kCloseRequest, [&program](const FormEvent&) { CloseApprecation(program); });
}

}  // namespace tocotte
