#include "program/life_cycle.h"

#include <algorithm>
#include <string>

#include "character/animation.h"
#include "chat/caption_calendar.h"
#include "chat/chatbot.h"
#include "chat/notebook.h"
#include "chat/web_collection.h"
#include "speech/gates.h"
#include "character/system_menu.h"
#include "character/pointer.h"
#include "character/toolbar.h"
#include "chat/chat_file.h"
#include "core/chat_log.h"
#include "core/day_log.h"
#include "chat/chat_window.h"
#include "core/calendar.h"
#include "launcher/launcher_bar.h"
#include "launcher/launcher_files.h"
#include "program/exit_lines.h"
#include "program/greeting.h"
#include "secretary/memo.h"
#include "secretary/schedule.h"
#include "core/preferences.h"
#include "core/program.h"
#include "core/user_settings.h"
#include "core/window_placement.h"
#include "core/media_lists.h"
#include "speech/sounds.h"
#include "speech/speech.h"
#include "speech/status_text.h"

namespace tocotte {
namespace {

constexpr char kChimeFile[] = "2216S010.WAV";
constexpr char kTrayTip[] = "とこっと・ぺみるちゃん";
const std::string kInfo = "■information:";
const std::string kDashLine(82, '-');

// The weekday topic raised once after every start, by weekday 1 = Sunday … 7 = Saturday.
constexpr const char* kWeekdayTopics[] = {"Donnasyuuka",    "Norihadouka",    "Heyahadouka",
                                          "Sakebihadouka",  "Yasyokuhadouka", "Byoukihadouka",
                                          "Donnasyuudattaka"};

void Print(Program& program, const std::string& text) { MonitorPrint(program.chat_monitor, text); }

void SetStartValues(Program& program) {
  Tocotte& t = program.tocotte;
  program.main.KoukaonFrag = 1;
  t.clock_second_hand_x = 999;
  t.clock_second_hand_y = 999;
  t.PemirunoKigen = kMoodMax;
  t.PemirunoKigenMainasu = 250;
  t.PemirunoKigenMin = -1000;
  t.Bar6234Frag = 1;
  t.Yobidasukaisuu = 2;
  t.Yobidasukaisuua = 2;
  t.Yobidasukaisuub = 2;
  t.KaiwaCount = 5;
  t.KaiwaOffCount = 10;
  t.StoryState = kNothingPending;
  t.talk_menu_variants.fill(kNothingPending);
  ResetSequenceStarts(program);
  program.talk.Zzz = 1;
}

// The timers that run for the whole life of the program.
void StartBackgroundTimers(Program& program) {
  program.tocotte.NowTocotteWindowState = 10;  // the clock draws its hands at once
  for (const char* name : {"Kmabatakisuru", "KaiwanoCount", "KaiwaModeOff", "TokeinoHari"}) {
    program.SetTimerEnabled(name, true);
  }
}

void RememberWindowPosition(Program& program) {
  // Where her window's place cannot be known, the saved one stays as it was.
  if (!program.ports.ui.KnowsWindowPositions()) return;
  const PixelRect rect = program.ports.ui.WindowRect(kMainWindow);
  program.tocotte.GamenLeft = Clamp16(static_cast<long long>(rect.left) * kTwipsPerPixel);
  program.tocotte.GamenHeight = Clamp16(static_cast<long long>(rect.top) * kTwipsPerPixel);
}

void CountRunAndSave(Program& program) {
  Add16(program.main.KidouKaisuu, 1);
  WriteUserData(program);
}

void CloseChatWindowAtExit(Program& program) {
  program.chat_monitor.file.ChatOpenFlag = program.ports.ui.IsWindowVisible(kChatWindow) ? 1 : 0;
  UnloadChatWindow(program);
}

// What the user was writing in the memo or the schedule book is kept on every way out.
void SaveSecretaryBooks(Program& program) {
  SaveMemoAtExit(program);
  SaveScheduleAtExit(program);
}

// "終了する": the same ending as every other way out, so the user never loses what the
// closing of her window would have kept (the notebook, the launcher and its place).
void ExitByMenu(Program& program) { UnloadMainWindow(program); }

void CloseAllPlayers(Program& program) {
  SoundPlayers& sound = program.ports.sound;
  sound.Command({PlayerBank::kChime, 0}, SoundCommand::kClose);
  for (int n = 1; n <= 3; ++n) sound.Command({PlayerBank::kThemeSong, n}, SoundCommand::kClose);
  for (int n = 1; n <= kVoiceCount; ++n) {
    sound.Command({PlayerBank::kVoice, n}, SoundCommand::kClose);
  }
}

void OpenAllPlayers(Program& program) {
  SoundPlayers& sound = program.ports.sound;
  const PlayerId chime{PlayerBank::kChime, 0};
  sound.SetFileName(chime, FindAsset(program.folders, kChimeFile).string());
  sound.Command(chime, SoundCommand::kOpen);
  for (int n = 1; n <= kVoiceCount; ++n) {
    const PlayerId voice{PlayerBank::kVoice, n};
    sound.SetFileName(voice, program.tocotte.W[n].ToText());
    sound.Command(voice, SoundCommand::kOpen);
  }
}

void OnSokuSyuuryou(Program& program) {
  Add16(program.talk.SokuSyuuryouCount, 1);
  if (program.talk.SokuSyuuryouCount < 2) return;
  program.talk.SokuSyuuryouCount = 0;
  program.SetTimerEnabled("ZidouSyuuryou", false);
  program.ports.ui.RemoveTrayIcon();
  program.SetTimerEnabled("SokuSyuuryou", false);
  UnloadMainWindow(program);
}

void OnZidouSyuuryou(Program& program) {
  Add16(program.talk.ZidouSyuuryouCount, 1);
  switch (program.talk.ZidouSyuuryouCount) {
    case 1:
      PlayThemeSong(program, 3);
      break;
    case 3:
    case 5:
    case 7:
      SayounaraTalk(program);
      break;
    case 9:
      program.talk.ZidouSyuuryouCount = 0;
      program.SetTimerEnabled("ZidouSyuuryou", false);
      program.SetTimerEnabled("SokuSyuuryou", true);
      break;
    default:
      break;
  }
}

void StopAutomaticExit(Program& program) {
  program.talk.ZidouSyuuryouCount = 0;
  program.SetTimerEnabled("ZidouSyuuryou", false);
}

// One menu turn: counts, the gate, one line of a [line][group] table, the follow-up code.
template <std::size_t Lines>
bool SayFromGroups(Program& program, const std::array<std::array<Utterance, 2>, Lines>& table) {
  Dousa(program);
  if (program.talk.DousaFrag != 1) return false;
  const int line = program.ports.random.Below(static_cast<int>(Lines));
  const int group = program.ports.random.Below(2);
  Say(program, table[line][group]);
  return true;
}

void LogTurnOf(Program& program, std::string_view item) {
  program.chat_monitor.PendingUtterance = program.menus.Caption(item);
  LogTurn(program);
}

void OnSayounara(Program& program) {
  program.tocotte.KaiwaCount = 5;
  program.tocotte.KaiwaOffCount = 8;
  if (!SayFromGroups(program, kSayounaraReplies)) return;
  program.tocotte.Popupnosyurui = 2;
  LogTurnOf(program, "mSayounara");
}

void OnYappari(Program& program) {
  program.tocotte.KaiwaCount = 8;
  program.tocotte.KaiwaOffCount = 9;
  if (SayFromGroups(program, kYappariReplies)) {
    program.tocotte.Popupnosyurui = 0;
    program.tocotte.StoryState = kNothingPending;
    LogTurnOf(program, "mYappari");
  }
  StopAutomaticExit(program);
}

template <std::size_t Lines>
bool SayOneOf(Program& program, const std::array<Utterance, Lines>& lines) {
  Dousa(program);
  if (program.talk.DousaFrag != 1) return false;
  Say(program, lines[program.ports.random.Below(static_cast<int>(Lines))]);
  return true;
}

void OnGoodNight(Program& program) {
  program.tocotte.KaiwaCount = 5;
  program.tocotte.KaiwaOffCount = 8;
  if (SayOneOf(program, kGoodNightReplies)) {
    program.tocotte.Popupnosyurui = 0;
    LogTurnOf(program, "mOyasuminasai");
  }
  program.SetTimerEnabled("SokuSyuuryou", true);
}

// Stopping the automatic exit does not wait for her: a user who asked to keep the program
// running must not see it end because she was busy with a gesture.
void OnNotYet(Program& program) {
  program.tocotte.KaiwaCount = 5;
  program.tocotte.KaiwaOffCount = 8;
  if (SayOneOf(program, kNotYetReplies)) {
    program.tocotte.Popupnosyurui = 0;
    LogTurnOf(program, "mMadaNenaide");
  }
  StopAutomaticExit(program);
}

void PlaceMainWindow(Program& program) {
  program.ports.ui.PlaceWindow(kMainWindow, HerSavedFrame(program), WindowShowState::kNormal);
}

// The watch runs from start-up while the signal is on.
void MarkTimeSignal(Program& program) {
  const bool on = program.main.ZihouFrag == 1;
  program.menus.SetChecked("mNarasu", on);
  program.menus.SetChecked("mNarasanaia", !on);
  program.SetTimerEnabled("Osirase", on);
}

}  // namespace

void InstallLifeCycle(Program& program) {
  program.timers.Add("SokuSyuuryou", 2500, [&program] { OnSokuSyuuryou(program); });
  program.timers.Add("ZidouSyuuryou", 15000, [&program] { OnZidouSyuuryou(program); });

  MenuBook& menus = program.menus;
  menus.AddItem("mSayounara", "さようなら");
  program.AddMenuHandler("mSayounara", [&program] { OnSayounara(program); });

  menus.AddItem("mSyuuryousuru", "終了する");
  menus.AddItem("mYappari", "やっぱり終了しない");
  menus.DefineMenu("mSyuuryou", {"mSyuuryousuru", "mYappari"});
  program.follow_up_menus[2] = "mSyuuryou";
  program.AddMenuHandler("mSyuuryousuru", [&program] { ExitByMenu(program); });
  program.AddMenuHandler("mYappari", [&program] { OnYappari(program); });

  menus.AddItem("mOyasuminasai", "おやすみ！！");
  menus.AddItem("mMadaNenaide", "まだ寝ないでよー（＾＾；");
  menus.DefineMenu("Talk21", {"mOyasuminasai", "mMadaNenaide"});
  program.follow_up_menus[121] = "Talk21";
  program.AddMenuHandler("mOyasuminasai", [&program] { OnGoodNight(program); });
  program.AddMenuHandler("mMadaNenaide", [&program] { OnNotYet(program); });
}

void LoadMainWindow(Program& program) {
  // An end asked for before she loaded (a logout during autostart) saves nothing and loads
  // nothing: every save needs its file read first.
  if (program.ending) return;
  Tocotte& t = program.tocotte;
  TocotteMain& m = program.main;

  // Her size first: the windows that open now find their places beside her at that size.
  ReadPreferences(program);
  const SettingsFileStatus user_status = ReadUserData(program);
  ReadAuthorFile(program);
  ReadGazouList(program);
  ReadMusicList(program);
  const SettingsFileStatus voice_status = ReadKoeData(program);
  ReadChatFile(program);
  RestoreChatWindow(program);

  Print(program, kDashLine);
  Print(program, "■Roridov Orarezera version1.1  " + BannerDateTime(program.ports.clock.Now()));
  Print(program, kDashLine);

  LoadPrepList(program);
  UpdatePrepList(program, {});

  if (program.folder_not_writable) {
    Print(program, kInfo + "フォルダ " + program.ProgramFolder() +
                       " に書き込めないため、今回の設定や会話は保存できません・・・");
  }
  Print(program, kInfo + "チャットモニター（青い画面）右クリックで会話入力支援メニューがオープンします☆");
  Print(program, kInfo + "パラメーターを初期化中です・・・");
  if (user_status == SettingsFileStatus::kRead && voice_status == SettingsFileStatus::kRead) {
    Print(program, kInfo + "ユーザーデータを正常にロードしました・・・");
  }
  // A settings file that could not be read is not reported as loaded.
  for (const auto& [name, status] : {std::pair{"User07.tcx", user_status},
                                     std::pair{"Koe07.tcx", voice_status}}) {
    if (status != SettingsFileStatus::kRead) Print(program, SettingsFileNotice(name, status));
  }

  // A large dictionary is read while she starts; what was read is reported once it is in.
  StartDictionaryLoad(program);
  LoadNotebook(program);
  Print(program, PrepListReport(program));
  Print(program, kInfo + "予習用会話データ数　" + std::to_string(std::max(program.chatbot.PrepCount, 0)));

  Print(program, kInfo + "現在までの起動回数　" + std::to_string(m.KidouKaisuu));
  Print(program, kInfo + "ぺみるちゃんの総経験値　" + std::to_string(m.SouKeikenti));
  Print(program, kInfo + "とこっと・ぺみるちゃん登録ユーザー名　" + t.UserName.ToText() + t.UserAfterName);
  Print(program, kInfo + "あなたのステイタス　" + StatusText(m.KidouKaisuu));
  if (!m.SyuunoMokuhyou.ToText().empty()) {
    Print(program, kInfo + "今週の目標　" + m.SyuunoMokuhyou.ToText() + "週にする");
  }
  Print(program, kInfo + "画像データを正常にロードしました・・・");
  Print(program, kInfo + "音楽の演奏データと音声ファイルを正常にロードしました・・・");

  program.main.CaptionMode = 0;
  CaptionCalendar(program, 0);

  // Also where no tray is there yet: a panel that starts after her gets the icon.
  program.ports.ui.ShowTrayIcon(kTrayTip);

  SetStartValues(program);
  const int greeting_hour = program.ports.clock.Now().hour;
  LoadPermanentFrames(program);

  Print(program, kInfo + "メイン画面の位置と大きさを設定します・・・");
  t.TipX = kTwipsPerPixel;
  t.Tipy = kTwipsPerPixel;
  t.PemirunoTyousi = static_cast<Int16>(program.ports.random.Below(6));
  PlaceMainWindow(program);
  Print(program, kInfo + "画面の位置と大きさを設定しました・・・");
  Print(program, kInfo + "フォントサイズ、フォントカラーを設定しました・・・");

  program.menus.SetChecked("mTunenitemae", t.TunenitemaeFrag == 1);
  program.menus.SetChecked("mTunenitemaeKaizyo", t.TunenitemaeFrag != 1);

  Print(program, kInfo + "メイン画面の位置と大きさを設定完了しました・・・");
  Print(program, kInfo + "アニメーションを設定しました・・・");
  StartBackgroundTimers(program);

  OpenAllPlayers(program);
  WriteUserData(program);
  Print(program, kInfo + "パラメーターを更新しました・・・");
  if (t.PemirunoKigen > 79) {
    if (program.main.MemoKidouFrag.ToNumber() == 1) program.SetTimerEnabled("MemoOsirase", true);
    if (program.main.SkdlKakuninFrag == 1) program.SetTimerEnabled("SkdlKakuninSuruka", true);
  }

  Print(program, kInfo + "とこっと・ぺみるちゃんは正常に起動しました・・・☆");
  Print(program, kDashLine);
  Print(program, "");
  program.chat_monitor.HenziList().ScrollToEnd();

  Greet(program, greeting_hour);

  t.Tmp = static_cast<Int16>(program.ports.ui.SetTopMost(kMainWindow, t.TunenitemaeFrag == 1));
  ReadLauncherFiles(program);
  t.TunenitemaeHyouziFrag = 1;
  MarkTimeSignal(program);
  ReadMusicList(program);
  if (!program.media.MusicList[1].empty()) program.SetTimerEnabled("MusicKidousuru", true);
  ReadAllSkdlData(program);

  const int weekday = program.ports.clock.Now().weekday;
  if (weekday >= 1 && weekday <= 7) program.SetTimerEnabled(kWeekdayTopics[weekday - 1], true);
  program.SetTimerEnabled("StartKidou", true);
  if (weekday == 1 || weekday == 4 || m.KidouKaisuu == 0) ShowWebCollectionWindow(program);
  // Started by the session and asked to wait in the tray: every window goes there at once.
  if (program.started_at_login && program.preferences.start_in_tray_at_login) {
    TrayModeEnter(program);
  }
}

void UnloadMainWindow(Program& program) {
  if (program.ending) return;
  program.ending = true;
  // A save that fails now is told once when she has gone, not in a window nobody sees.
  program.saving_at_end = true;
  Ui& ui = program.ports.ui;
  SaveLauncherAtExit(program);
  RememberMovedWindows(program);
  if (ui.ShowState(kMainWindow) == WindowShowState::kNormal) RememberWindowPosition(program);
  SaveSecretaryBooks(program);
  CountRunAndSave(program);
  SaveNotebook(program);
  CloseAllPlayers(program);
  ui.RemoveTrayIcon();
  CloseChatWindowAtExit(program);
  // Lines said since the last write of the day's log, also when the chat window was closed.
  FlushDayLog(program);
  program.saving_at_end = false;
  ui.Quit();
}

std::string UnsavedAtEndText(const Program& program) {
  if (program.unsaved_at_end.empty()) return {};
  std::string names;
  for (const std::string& name : program.unsaved_at_end) {
    names += (names.empty() ? "" : ", ") + name;
  }
  return "could not save " + names + " in " + program.ProgramFolder() +
         " (is the disk full or the folder read-only?)";
}

void SayounaraTalk(Program& program) {
  program.tocotte.KaiwaCount = 5;
  program.tocotte.KaiwaOffCount = 8;
  HonyomuDousa(program);
  if (IsReadingInterruptible(program)) {
    Say(program, kSayounaraTalkReading[program.ports.random.Below(6)]);
    StartExpression(program, Expression::kHonwotoziru);
    program.tocotte.Popupnosyurui = 121;
    program.talk.HonyomuDousaFrag = 0;
  }
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    const int line = program.ports.random.Below(6);
    const int group = program.ports.random.Below(2);
    Say(program, kSayounaraTalkLines[line][group]);
    if (group == 1) LogPemiruLine(program);
  }
  program.tocotte.Popupnosyurui = 121;
  program.talk.DousaFrag = 0;
}

}  // namespace tocotte
