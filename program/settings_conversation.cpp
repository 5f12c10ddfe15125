/*
 * Runs the settings conversation behind the system menu: the time signal, always-on-top, the font,
 * the autostart entry, and the user's name and honorific. Each menu handler loads KaiwaCount and
 * KaiwaOffCount and calls Dousa. Only when DousaFrag comes back 1 does she answer, apply the
 * change and log the turn, with the menu caption as the user's side. Popupnosyurui 57, 58 and 59
 * pick the follow-up menu through follow_up_menus, which chains the steps: settings list, then
 * name window, then honorific, then Yes or No. Colours are converted between the stored 0x00BBGGRR
 * form and RGB.
 */
#include "program/settings_conversation.h"

#include <cmath>
#include <functional>

#include "speech/gates.h"
#include "core/chat_log.h"
#include "core/program.h"
#include "core/window_placement.h"
#include "program/autostart.h"
#include "program/desktop_settings.h"
#include "program/settings_lines.h"
#include "core/user_settings.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

// Size in twips; ShowNameWindow divides each by kTwipsPerPixel to get the pixel size it passes to
// PlaceBesideMainWindow.
constexpr int kNameWindowWidthTwips = 2220;
constexpr int kNameWindowHeightTwips = 690;

// What a settings item does once she has agreed; runs before the turn is logged.
using Effect = std::function<void(Program&)>;

// name is both the menu id and the key for its caption in the log; the two counts are loaded
// before Dousa; reply and effect run only if she agreed; a null effect does nothing.
struct SettingsItem {
  const char* name;
  const char* caption;
  Int16 kaiwa_count, kaiwa_off_count;
  Utterance reply;
  Effect effect;
};

// Exactly one of the two menu items ends up ticked, and unlike always-on-top this writes the user
// data at once.
void SetTimeSignal(Program& program, bool on) {
  program.SetTimerEnabled("Osirase", on);
  program.main.ZihouFrag = on ? 1 : 0;
  program.menus.SetChecked("mNarasu", on);
  program.menus.SetChecked("mNarasanaia", !on);
  WriteUserData(program);
}

// Saved with the next settings write, not at once.
void SetAlwaysOnTop(Program& program, bool on) {
  program.tocotte.TunenitemaeFrag = on ? 1 : 0;
  program.tocotte.Tmp = static_cast<Int16>(program.ports.ui.SetTopMost(kMainWindow, on));
  program.menus.SetChecked("mTunenitemae", on);
  program.menus.SetChecked("mTunenitemaeKaizyo", !on);
}

void ShowNameWindow(Program& program) {
  Ui& ui = program.ports.ui;
  PlaceBesideMainWindow(program, kNameWindow, kNameWindowWidthTwips / kTwipsPerPixel,
                        kNameWindowHeightTwips / kTwipsPerPixel);
  Form& form = program.input_user_data.form;
  // Cleared on every showing, including the retry after "Ｎｏ", so a name is always typed from
  // scratch.
  form.Control("Text1").text.clear();
  form.SetFocus("Text1");
  ui.SetWindowVisible(kNameWindow, true);
}

// Bold and italic are stored as text; anything but exactly "True" reads as off.
FontChoice CurrentFont(const Tocotte& t) {
  FontChoice font;
  font.name = t.FName;
  font.size_points = t.FSize;
  font.bold = t.FStyleBold == "True";
  font.italic = t.FStyleItalic == "True";
  font.color_rgb = StoredColorToRgb(t.FColor);
  return font;
}

void ChooseFont(Program& program) {
  const auto chosen = program.ports.ui.ChooseFont(CurrentFont(program.tocotte));
  // The dialog also returns when the program ended while it was open: that end saved already.
  if (!chosen || program.ending) return;
  Tocotte& t = program.tocotte;
  // An empty name or a size of zero or less keeps the stored value. A size of 10.5 is rounded by
  // llround to 11, then passed through Clamp16.
  if (!chosen->name.empty()) t.FName = chosen->name;
  if (chosen->size_points > 0) t.FSize = Clamp16(std::llround(chosen->size_points));
  t.FColor = RgbToStoredColor(chosen->color_rgb);
  t.FStyleBold = chosen->bold ? "True" : "False";
  t.FStyleItalic = chosen->italic ? "True" : "False";
  WriteUserData(program);
}

// Menu order follows this array, except that the autostart item and the desktop settings are
// inserted just before "mSetteisinai". The font item has no effect because RunSettingsItem opens
// the dialog itself.
const SettingsItem kSettingsItems[] = {
    {"mNarasu", "時報あり", 5, 8,
     {{"それじゃあ、時刻のお知らせをするように設定します　", true, ""}, Expression::kSyaberi1, Voice::kHai},
     [](Program& p) { SetTimeSignal(p, true); }},
    {"mNarasanaia", "時報なし", 8, 9,
     {Plain("それじゃあ、時刻のお知らせをしないように設定します"), Expression::kSyaberi1, Voice::kUn},
     [](Program& p) { SetTimeSignal(p, false); }},
    {"mTunenitemae", "画面は常に手前にする", 5, 8,
     {{"じゃあ、画面を常に手前に表示、に設定します　", true, ""}, Expression::kSyaberi1, Voice::kHai},
     [](Program& p) { SetAlwaysOnTop(p, true); }},
    {"mTunenitemaeKaizyo", "画面は常に手前を解除", 5, 8,
     {{"画面を常に手前に表示、を解除します ", true, "\""}, Expression::kSyaberi1, Voice::kUn},
     [](Program& p) { SetAlwaysOnTop(p, false); }},
    {"mUser", "ユーザー名を登録する", 5, 8,
     {Plain("あなたのお名前を教えて下さいね"), Expression::kNikottosuru, Voice::kNone},
     [](Program& p) { ShowNameWindow(p); }},
    {"mMoziFont", "文字フォントを登録する", 5, 7,
     {{"文字フォントの設定はこんな感じですけど、どうですか　", true, "？"}, Expression::kSyaberi1,
      Voice::kNone},
     nullptr},
    {"mSetteisinai", "設定を終了する", 5, 8,
     {{"それでは、特に設定は変更しなくてもいいんですね　", true, "？"}, Expression::kNikottosuru,
      Voice::kNone},
     nullptr},
};

void RunSettingsItem(Program& program, const SettingsItem& item) {
  program.tocotte.KaiwaCount = item.kaiwa_count;
  program.tocotte.KaiwaOffCount = item.kaiwa_off_count;
  // The font dialog opens before Dousa, so a chosen font is saved even when she then declines to
  // talk.
  if (std::string_view(item.name) == "mMoziFont") ChooseFont(program);
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  Say(program, item.reply);
  // The effect runs after her reply and before LogTurn. Popupnosyurui 0 has no entry among the
  // follow-up menus this file registers.
  if (item.effect) item.effect(program);
  program.tocotte.Popupnosyurui = 0;
  program.chat_monitor.PendingUtterance = program.menus.Caption(item.name);
  LogTurn(program);
}

constexpr char kAutostartItem[] = "mAutostart";

const Utterance kAutostartSet = {
    {"ログインしたら、わたしも一緒に起動するように設定しました　", true, "、これからも毎日よろしくね！"},
    Expression::kNikottosuru, Voice::kHai};
const Utterance kAutostartCleared = {
    Plain("ログインしても、わたしは自動では起動しないように設定しました"), Expression::kSyaberi1,
    Voice::kUn};

// The tick shows whether the session will start her, which the user can change behind her
// back by deleting the file, so it is looked at again each time the menu opens.
void RefreshAutostartItem(Program& program) {
  // Greyed out when AutostartKnown is false; the tick always reflects AutostartOn at this moment.
  program.menus.SetEnabled(kAutostartItem, AutostartKnown(program.folders));
  program.menus.SetChecked(kAutostartItem, AutostartOn(program.folders));
}

void OnAutostartItem(Program& program) {
  program.tocotte.KaiwaCount = 5;
  program.tocotte.KaiwaOffCount = 8;
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  // What the file is now decides, not the tick drawn when the menu opened.
  const bool was_on = AutostartOn(program.folders);
  std::string problem;
  const bool done = was_on ? RemoveAutostartEntry(program.folders, &problem)
                           : WriteAutostartEntry(program.folders, &problem);
  // Refreshed whether or not the write or removal worked, so the tick matches the file. On
  // failure, the reason from problem is shown in parentheses in her apology.
  RefreshAutostartItem(program);
  if (done) {
    Say(program, was_on ? kAutostartCleared : kAutostartSet);
  } else {
    StartExpression(program, Expression::kUreiwo);
    SayLine(program, std::string(was_on ? "ごめんなさい・・・自動起動の設定ファイルを消せませんでした（"
                                        : "ごめんなさい・・・自動起動の設定ファイルを書き込めませんでした（") +
                         problem + "）");
  }
  program.tocotte.Popupnosyurui = 0;
  program.chat_monitor.PendingUtterance = program.menus.Caption(kAutostartItem);
  LogTurn(program);
}

void OnSettingsMenu(Program& program) {
  program.tocotte.KaiwaCount = 8;
  program.tocotte.KaiwaOffCount = 9;
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  Say(program, {Plain("とこっと・ぺみるちゃんの各設定を変更します　どんな項目を設定しましょうか？"),
                Expression::kNikottosuru, Voice::kHai});
  // follow_up_menus[57] is "mSettei", so the settings list follows her question.
  program.tocotte.Popupnosyurui = 57;
  program.chat_monitor.PendingUtterance = program.menus.Caption("mSetteia");
  LogTurn(program);
}

struct Honorific {
  const char* name;
  const char* caption;
  const char* stored;
};
// "mNasi" stores an empty honorific; OnHonorific tests the first character to switch to the
// calling-by-name-alone question.
constexpr Honorific kHonorifics[] = {
    {"mSan", "さん", "さん"}, {"mKun", "君", "君"},   {"mSenpai", "先輩", "先輩"},
    {"mSama", "様", "様"},   {"mDono", "殿", "殿"}, {"mNasi", "なし", ""},
};

void OnHonorific(Program& program, const Honorific& honorific) {
  program.tocotte.KaiwaCount = 5;
  program.tocotte.KaiwaOffCount = 8;
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  StartExpression(program, Expression::kSyaberi1);
  // Saved before the user answers Yes or No, so the choice stays stored even after "Ｎｏ".
  program.tocotte.UserAfterName = honorific.stored;
  WriteUserData(program);
  const std::string name = program.tocotte.UserName.ToText();
  SayLine(program, *honorific.stored ? WithUserName(program.tocotte, "それでは、", " とお呼びすればいいんですね？")
                                     : "それでは、" + name + " と呼び捨てにしちゃってもいいんですね？");
  program.chat_monitor.PendingUtterance = program.menus.Caption(honorific.name);
  LogTurn(program);
  // Set after LogTurn; 59 maps to the "omHenzi" Yes/No menu.
  program.tocotte.Popupnosyurui = 59;
}

void OnHonorificAnswer(Program& program, bool yes) {
  program.tocotte.KaiwaCount = 5;
  program.tocotte.KaiwaOffCount = 8;
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  const auto& replies = yes ? kHonorificYesReplies : kHonorificNoReplies;
  // Below(6) indexes the six-entry reply sets. "Ｎｏ" reopens the name window so the whole name step
  // starts again.
  Say(program, replies[program.ports.random.Below(6)]);
  if (yes) {
    program.tocotte.Popupnosyurui = 0;
  } else {
    ShowNameWindow(program);
  }
  program.chat_monitor.PendingUtterance = program.menus.Caption(yes ? "mHenziYes" : "mHenziNo");
  LogTurn(program);
}

// Stops at the first running timer; an empty list gives false.
bool AnyRuns(const Program& program, std::initializer_list<std::string_view> timers) {
  for (std::string_view name : timers) {
    if (program.TimerRunning(name)) return true;
  }
  return false;
}

// The sequences during which she cannot turn to the user to ask for the honorific.
bool BusyWithGesture(const Program& program) {
  return AnyRuns(program, {"Kyattosuru", "Kyattosurua", "Mabatakisuru", "Kamiwokakiageru",
                           "Honwotoru", "Coffireru", "Honwodasu", "Honwodasua", "Honwomodosu",
                           "Honwomodosua", "Mekuru", "Honmabataki", "Honwotoziru", "Modosu"});
}

void AskForHonorific(Program& program, const Line& line, const std::string& name) {
  // The question goes straight to the message text, not through Say; 58 then brings up the
  // honorific menu.
  SetMessageText(program.tocotte, LineText(program.tocotte, line));
  program.chat_monitor.PendingUtterance = name;
  LogTurn(program);
  program.tocotte.Popupnosyurui = 58;
}

// "OK" in the name window, or Enter in its box, with the name as typed.
void OnNameEntered(Program& program, const std::string& name) {
  program.tocotte.KaiwaCount = 6;
  program.tocotte.KaiwaOffCount = 8;
  // The name is stored and written before any check, so it is kept even when no question follows.
  program.tocotte.UserName = Value(name);
  WriteUserData(program);
  const bool reading = program.TimerRunning("Khonwoyomu");
  const bool talking = AnyRuns(program, {"Syaberi1", "Warai"});
  const bool idle_or_chatting = AnyRuns(program, {"Kmabatakisuru", "KKaiwawosuru"});
  // The second branch can only be reached while Khonwoyomu runs and neither Kmabatakisuru nor
  // KKaiwawosuru does. In every other busy case nothing is asked, but the window still closes.
  if (!BusyWithGesture(program) && !reading && !talking) {
    AskForHonorific(program, kHonorificQuestions[program.ports.random.Below(6)], name);
    StartExpression(program, Expression::kSyaberi1);
  } else if (!BusyWithGesture(program) && !talking && !idle_or_chatting) {
    AskForHonorific(program, kHonorificQuestionsReading[program.ports.random.Below(6)], name);
    StartExpression(program, Expression::kHonwotoziru);
  }
  program.ports.ui.SetWindowVisible(kNameWindow, false);
}

}  // namespace

std::uint32_t StoredColorToRgb(const std::string& stored) {
  double number = 0;
  // Unparsable or out-of-range text gives 0. Fractions are cut off, so "255.9" gives 255. Example:
  // "255" is BGR 0x0000FF, returned as RGB 0xFF0000.
  if (!ParseNumber(stored, number) || number < 0 || number > 0xFFFFFF) return 0;
  const auto bgr = static_cast<std::uint32_t>(number);
  return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

std::string RgbToStoredColor(std::uint32_t rgb) {
  // The same byte swap in reverse: RGB 0x123456 becomes BGR 0x563412, stored as "5649426".
  const std::uint32_t bgr = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  return std::to_string(bgr);
}

void InstallSettingsConversation(Program& program) {
  // The OK button's click and Enter in Text1 both pass Text1's text. Every handler captures
  // program by reference, so the Program must outlive them.
  auto accept = [&program](const FormEvent&) {
    OnNameEntered(program, program.input_user_data.form.Control("Text1").text);
  };
  program.AddFormHandler(kNameWindow, "Command1", FormEventKind::kClick, accept);
  program.AddFormHandler(kNameWindow, "Text1", FormEventKind::kEnter, accept);
  MenuBook& menus = program.menus;
  menus.AddItem("mSetteia", "ユーザー設定（ユーザー名、フォント等）");
  program.AddMenuHandler("mSetteia", [&program] { OnSettingsMenu(program); });

  std::vector<std::string> settings_menu;
  const std::vector<std::string> own_settings = InstallDesktopSettings(program);
  for (const SettingsItem& item : kSettingsItems) {
    // Puts the autostart id and the ids returned by InstallDesktopSettings ahead of
    // "mSetteisinai", so "設定を終了する" stays last.
    if (std::string_view(item.name) == "mSetteisinai") {
      settings_menu.emplace_back(kAutostartItem);
      settings_menu.insert(settings_menu.end(), own_settings.begin(), own_settings.end());
    }
    menus.AddItem(item.name, item.caption);
    settings_menu.emplace_back(item.name);
    // item refers to an element of the static array, so the reference held by the handler stays
    // valid.
    program.AddMenuHandler(item.name, [&program, &item] { RunSettingsItem(program, item); });
  }
  menus.AddItem(kAutostartItem, "ログイン時に起動する");
  program.AddMenuHandler(kAutostartItem, [&program] { OnAutostartItem(program); });
  menus.DefineMenu("mSettei", settings_menu);
  // Re-read each time the menu opens, because the file or desktop state can change outside the
  // program.
  menus.OnShowing("mSettei", [&program] {
    RefreshAutostartItem(program);
    RefreshDesktopSettings(program);
  });
  RefreshAutostartItem(program);
  program.follow_up_menus[57] = "mSettei";

  std::vector<std::string> honorific_menu;
  for (const Honorific& honorific : kHonorifics) {
    menus.AddItem(honorific.name, honorific.caption);
    honorific_menu.emplace_back(honorific.name);
    program.AddMenuHandler(honorific.name, [&program, &honorific] { OnHonorific(program, honorific); });
  }
  menus.DefineMenu("mUserAfterName", honorific_menu);
  program.follow_up_menus[58] = "mUserAfterName";

  menus.AddItem("mHenziYes", "Ｙｅｓ");
  menus.AddItem("mHenziNo", "Ｎｏ");
  menus.DefineMenu("omHenzi", {"mHenziYes", "mHenziNo"});
  program.follow_up_menus[59] = "omHenzi";
  program.AddMenuHandler("mHenziYes", [&program] { OnHonorificAnswer(program, true); });
  program.AddMenuHandler("mHenziNo", [&program] { OnHonorificAnswer(program, false); });
}


}  // namespace tocotte
