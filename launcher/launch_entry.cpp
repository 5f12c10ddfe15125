#include "launcher/launch_entry.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "core/chat_log.h"
#include "core/chat_monitor.h"
#include "core/cp932.h"
#include "core/file_chooser.h"
#include "core/program.h"
#include "core/program_folder.h"
#include "core/window_placement.h"
#include "launcher/launch_opening.h"
#include "launcher/launcher_bar.h"
#include "launcher/launcher_files.h"

namespace tocotte {
namespace {

namespace fs = std::filesystem;

constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kGrey = 0xE0E0E0;

// The dialog's outer frame in pixels (4812 × 5650 twips).
constexpr int kFrameWidthPx = 4812 / kTwipsPerPixel;
constexpr int kFrameHeightPx = 5650 / kTwipsPerPixel;

constexpr char kFolderIcon[] = "EXPLORER.ICO";
constexpr char kMailIcon[] = "Books02.ICO";
constexpr char kWebIcon[] = "Nethood.ICO";

constexpr char kFolderPrompt[] = "フォルダにタイトルをつける";

LauncherState& State(Program& program) { return program.launcher; }
Form& Dialog(Program& program) { return program.launcher.entry_form; }

bool DialogShown(Program& program) { return program.ports.ui.IsWindowVisible(kLaunchEntryWindow); }

// A slot the dialog may fill: one of the fifty, and nothing registered there. The page button
// can move the slot in hand onto a filled one while the dialog is open.
bool SlotFree(const LauncherState& l, int slot) {
  return slot >= 1 && slot <= kLaunchSlots && !IsLaunchSlotFilled(l.entries, slot);
}

std::string ChooserFolder(Program& program) { return State(program).entry_chooser.folder().string(); }

const char* KindCaption(int kind) {
  switch (kind) {
    case kLaunchFolder:
      return " にフォルダを登録する";
    case kLaunchFile:
      return " にファイルを登録する";
    case kLaunchMail:
      return " にメールアドレスを登録する";
    case kLaunchWeb:
      return " にＵＲＬを登録する";
    default:
      return nullptr;
  }
}

void ShowKindCaption(Program& program) {
  const LauncherState& l = State(program);
  const char* tail = KindCaption(l.LaunchRegKind);
  if (!tail) return;
  Dialog(program).Control("Frame1").text =
      " Menu " + std::to_string(l.LaunchPage) + " no." + std::to_string(l.LaunchNo) + tail;
}

// The picture the slot's button will show, drawn into the slot's own icon file: the dialog
// works only on a free slot, whose file nothing else shows.
void DrawFileIcon(Program& program, const std::string& source) {
  LauncherState& l = State(program);
  ControlState& picture = Dialog(program).Control("Picture1");
  picture.picture.clear();
  ++picture.picture_version;
  if (!SlotFree(l, l.LaunchNo)) return;
  const fs::path icon = LaunchIconPath(program, l.LaunchNo);
  if (program.ports.images.SaveAssociatedIcon(source, icon.string())) {
    picture.picture = icon.string();
  } else {
    // Whatever a failed save left behind must not become the button's picture.
    std::error_code ignored;
    fs::remove(icon, ignored);
  }
}

std::string AssetPath(Program& program, const char* name) {
  return FindAsset(program.folders, name).string();
}

// What the icon is taken from for the kind chosen now.
std::string IconSource(Program& program) {
  switch (State(program).LaunchRegKind) {
    case kLaunchFile:
      return Dialog(program).Control("Label2").text;
    case kLaunchMail:
      return AssetPath(program, kMailIcon);
    case kLaunchWeb:
      return AssetPath(program, kWebIcon);
    default:
      return AssetPath(program, kFolderIcon);
  }
}

// The title offered for a folder: its own name, or the whole path for a drive's root.
void SuggestTitle(Program& program) {
  const fs::path& folder = State(program).entry_chooser.folder();
  const std::string name = folder.filename().string();
  Dialog(program).Control("Text1").text = name.empty() ? folder.string() : name;
}

// The address box serves mail and web entries; the path and the lists serve the others.
void EnableAddress(Program& program, bool address) {
  Form& form = Dialog(program);
  for (const char* name : {"Label3", "Text2"}) form.Control(name).enabled = address;
  form.Control("Text2").back_color = address ? kWhite : kGrey;
  for (const char* name : {"Label2", "Drive1", "Dir1", "File1"}) {
    ControlState& control = form.Control(name);
    control.enabled = !address;
    control.back_color = address ? kGrey : kWhite;
  }
}

void ChooseFolderKind(Program& program) {
  LauncherState& l = State(program);
  Form& form = Dialog(program);
  l.LaunchRegKind = kLaunchFolder;
  EnableAddress(program, false);
  // Coming back from a file, the entry is the folder again, not the file last clicked.
  form.Control("File1").list_index = -1;
  form.Control("Label2").text = ChooserFolder(program);
  ShowKindCaption(program);
  form.Control("Label1").text = kFolderPrompt;
  form.Control("Text1").text.clear();
  SuggestTitle(program);
  form.Control("Text2").text.clear();
  DrawFileIcon(program, AssetPath(program, kFolderIcon));
}

void ChooseAddressKind(Program& program, int kind) {
  const bool mail = kind == kLaunchMail;
  Form& form = Dialog(program);
  State(program).LaunchRegKind = kind;
  form.Control("File1").list_index = -1;
  EnableAddress(program, true);
  ShowKindCaption(program);
  form.Control("Label1").text = mail ? "メールアドレスにタイトルをつける" : "ＵＲＬにタイトルをつける";
  form.Control("Text1").text = mail ? "○○○さんへメール" : "○○○へリンク";
  form.Control("Text2").text.clear();
  form.SetFocus("Text2");
  DrawFileIcon(program, AssetPath(program, mail ? kMailIcon : kWebIcon));
}

// The folder list moved (a folder opened, or another drive).
void ShowNewFolder(Program& program) {
  LauncherState& l = State(program);
  Form& form = Dialog(program);
  form.Control("Check1").value = 0;
  l.LaunchRegKind = kLaunchFolder;
  form.Control("Label2").text = ChooserFolder(program);
  ShowKindCaption(program);
  form.Control("Label1").text = kFolderPrompt;
  SuggestTitle(program);
  DrawFileIcon(program, AssetPath(program, kFolderIcon));
}

void OnDriveChosen(Program& program, const FormEvent& event) {
  LauncherState& l = State(program);
  Form& form = Dialog(program);
  form.Control("Check1").value = 0;
  l.LaunchRegKind = kLaunchFolder;
  form.Control("Label1").text = kFolderPrompt;
  if (l.entry_chooser.ChooseDrive(form, event.row)) {
    ShowNewFolder(program);
  } else {
    MonitorPrint(program.chat_monitor, "■information:そのドライブは開けませんでした・・・");
  }
}

void OnFolderOpened(Program& program) {
  Form& form = Dialog(program);
  if (State(program).entry_chooser.OpenFolderRow(form, form.Control("Dir1").list_index)) {
    ShowNewFolder(program);
  }
}

// A file clicked: true when the row named a file.
bool TakeFile(Program& program, int row) {
  LauncherState& l = State(program);
  Form& form = Dialog(program);
  const std::optional<fs::path> path = l.entry_chooser.FileAt(form, row);
  if (!path) return false;
  l.LaunchRegKind = kLaunchFile;
  std::string chosen = path->string();
  form.Control("Label2").text = chosen;
  if (chosen != l.LastFile) {
    form.Control("Check1").value = 0;
    l.LastFile = std::move(chosen);
  }
  ShowKindCaption(program);
  form.Control("Label1").text = "ファイルにタイトルをつける";
  form.Control("Text1").text = path->filename().string();
  DrawFileIcon(program, form.Control("Label2").text);
  return true;
}

// The first thing in the text that the launcher files cannot hold, said for her line.
std::string WhatCannotBeStored(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view character = text.substr(at, length);
    if (character == "\r" || character == "\n") return "改行は使えません";
    if (character == "\"" || !Cp932CanHold(character)) return "「" + std::string(character) + "」は使えません";
    at += length;
  }
  return "使えない文字があります";
}

const char* WhatIsRegistered(int kind) {
  switch (kind) {
    case kLaunchFolder:
      return "フォルダ名";
    case kLaunchMail:
      return "メールアドレス";
    case kLaunchWeb:
      return "ＵＲＬ";
    default:
      return "ファイル名";
  }
}

void SayAndStay(Program& program, std::string line) {
  ShowLine(program, std::move(line));
  LogPemiruLine(program);
}

bool StartsWithWebScheme(std::string_view text) {
  for (std::string_view scheme : {"http://", "https://"}) {
    if (text.size() < scheme.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < scheme.size() && same; ++i) {
      char c = text[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      same = c == scheme[i];
    }
    if (same) return true;
  }
  return false;
}

bool Blank(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (text.starts_with("　")) {
    text.remove_prefix(std::string_view("　").size());
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  }
  return text.empty();
}

// Writes the dialog into slot LaunchNo and both launcher files. When a file cannot be
// written the slot stays as it was, in memory and in the files, and false is returned.
bool StoreLaunchEntry(Program& program) {
  LauncherState& l = State(program);
  LaunchEntries& e = l.entries;
  const Form& form = Dialog(program);
  const int k = l.LaunchNo;
  const int kind = l.LaunchRegKind >= kLaunchFolder && l.LaunchRegKind <= kLaunchWeb ? l.LaunchRegKind
                                                                                      : kLaunchEmpty;
  const bool address = kind == kLaunchMail || kind == kLaunchWeb;

  const LaunchEntries before = e;
  e.LaunchKind[k] = static_cast<Int16>(kind);
  e.LaunchAuto[k] = form.Control("Check1").value == 1 ? 1 : 0;
  e.LaunchDir[k] = ChooserFolder(program);
  // An address opens from the program folder, so a folder the file cannot hold is left out
  // rather than refusing the address.
  if (address && !StorableLaunchText(e.LaunchDir[k])) e.LaunchDir[k].clear();
  e.LaunchTarget[k] = form.Control(address ? "Text2" : "Label2").text;
  // The title as LcName.tcx will give it back.
  e.LaunchTitle[k] = Cp932ToUtf8(Utf8ToCp932(StorableTitle(form.Control("Text1").text)));

  if (WriteLauncherFiles(program)) {
    if (WriteLaunchTitles(program)) return true;
    e = before;
    WriteLauncherFiles(program);
    return false;
  }
  e = before;
  return false;
}

void Register(Program& program, std::string_view done_title) {
  LauncherState& l = State(program);
  const int kind = l.LaunchRegKind;
  const bool address = kind == kLaunchMail || kind == kLaunchWeb;
  if (!SlotFree(l, l.LaunchNo)) {
    SayAndStay(program, "＜このボタンにはもう登録されています。空いているボタンを選んでください・・＞");
    return;
  }
  const Form& form = Dialog(program);
  const std::string& target = form.Control(address ? "Text2" : "Label2").text;
  for (const std::string& text : {target, address ? target : ChooserFolder(program)}) {
    if (StorableLaunchText(text)) continue;
    SayAndStay(program, std::string("＜この") + WhatIsRegistered(kind) + "は登録できません（" +
                            WhatCannotBeStored(text) + "）＞");
    return;
  }

  // The picture goes first, so that the button finds it once the entry is there.
  DrawFileIcon(program, IconSource(program));
  if (!StoreLaunchEntry(program)) {
    ShowLauncherTitle(program, "登録できませんでした");
    SayAndStay(program, "＜ファイルに保存できなかったので、登録できませんでした・・＞");
    return;
  }
  ShowLaunchPage(program);
  // The icon file may have changed under a name the button already showed.
  if (l.LaunchNo > kSlotsPerPage * (l.LaunchPage - 1) && l.LaunchNo <= kSlotsPerPage * l.LaunchPage) {
    ++l.form.Control("Command1", (l.LaunchNo - 1) % kSlotsPerPage).picture_version;
  }
  ShowLauncherTitle(program, done_title);
  CloseLaunchEntryDialog(program);
}

void OnOk(Program& program) {
  LauncherState& l = State(program);
  Form& form = Dialog(program);
  switch (l.LaunchRegKind) {
    case kLaunchFolder:
      Register(program, "フォルダを登録しました");
      break;
    case kLaunchFile:
      Register(program, "ファイルを登録しました");
      break;
    case kLaunchMail:
      if (Blank(form.Control("Text2").text)) {
        SayAndStay(program, "＜メールアドレスを記入してください・・＞");
      } else {
        Register(program, "メールアドレスを登録しました");
      }
      break;
    case kLaunchWeb:
      if (!StartsWithWebScheme(form.Control("Text2").text)) {
        ShowLine(program, "＜http://を先頭に記入してください・・＞");
        form.Control("Text2").text.clear();
        LogPemiruLine(program);
      } else {
        Register(program, "ＵＲＬを登録しました");
      }
      break;
    default:
      break;
  }
}

void OnFileDoubleClicked(Program& program) {
  if (!TakeFile(program, Dialog(program).Control("File1").list_index)) return;
  Register(program, "登録しました");
}

void PlaceDialog(Program& program) {
  PlaceBesideMainWindow(program, kLaunchEntryWindow, kFrameWidthPx, kFrameHeightPx);
}

void OpenDialog(Program& program) {
  LauncherState& l = State(program);
  Form& form = Dialog(program);
  // Nothing is saved that was not read first.
  if (l.launcher_file == ListFileState::kNotRead) ReadLauncherFiles(program);
  form.Control("Check1").value = 0;
  form.Control("Option1").value = 1;
  form.Control("Option2").value = 0;
  form.Control("Option3").value = 0;
  l.entry_chooser.Open(form, fs::path(program.ProgramFolder()), MachineDrives());
  ChooseFolderKind(program);
  l.LastFile = form.Control("Label2").text;
  l.form.caption = kLauncherTitle;
  PlaceDialog(program);
}

}  // namespace

void InstallLaunchEntry(Program& program) {
  auto on = [&program](std::string_view control, FormEventKind kind, Program::FormHandler handler) {
    program.AddFormHandler(kLaunchEntryWindow, control, kind, std::move(handler));
  };
  on("Option1", FormEventKind::kClick, [&program](const FormEvent&) { ChooseFolderKind(program); });
  on("Option2", FormEventKind::kClick,
     [&program](const FormEvent&) { ChooseAddressKind(program, kLaunchMail); });
  on("Option3", FormEventKind::kClick,
     [&program](const FormEvent&) { ChooseAddressKind(program, kLaunchWeb); });
  on("Drive1", FormEventKind::kListSelect,
     [&program](const FormEvent& event) { OnDriveChosen(program, event); });
  on("Dir1", FormEventKind::kDoubleClick, [&program](const FormEvent&) { OnFolderOpened(program); });
  on("Dir1", FormEventKind::kKeyPress, [&program](const FormEvent& event) {
    if (event.key == 13) OnFolderOpened(program);
  });
  on("File1", FormEventKind::kListSelect,
     [&program](const FormEvent& event) { TakeFile(program, event.row); });
  on("File1", FormEventKind::kDoubleClick,
     [&program](const FormEvent&) { OnFileDoubleClicked(program); });
  on("Command1", FormEventKind::kClick, [&program](const FormEvent&) { OnOk(program); });
  on("Command2", FormEventKind::kClick,
     [&program](const FormEvent&) { CloseLaunchEntryDialog(program); });
  on("", FormEventKind::kCloseRequest,
     [&program](const FormEvent&) { CloseLaunchEntryDialog(program); });
}

void ShowLaunchEntryDialog(Program& program) {
  if (DialogShown(program)) {
    UpdateLaunchEntryCaption(program);
    program.ports.ui.BringToFront(kLaunchEntryWindow);
    return;
  }
  OpenDialog(program);
  program.ports.ui.SetWindowVisible(kLaunchEntryWindow, true);
}

void UpdateLaunchEntryCaption(Program& program) {
  if (!DialogShown(program)) return;
  ShowKindCaption(program);
  // The picture belongs to the slot in hand: another slot gets its own drawing (or none,
  // when that slot is taken).
  LauncherState& l = State(program);
  const ControlState& picture = Dialog(program).Control("Picture1");
  const bool drawn_for_slot =
      SlotFree(l, l.LaunchNo) && picture.picture == LaunchIconPath(program, l.LaunchNo).string();
  if (!drawn_for_slot) DrawFileIcon(program, IconSource(program));
}

void CloseLaunchEntryDialog(Program& program) {
  program.ports.ui.SetWindowVisible(kLaunchEntryWindow, false);
}

}  // namespace tocotte
