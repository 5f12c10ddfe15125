/*
 * The teach window and the talk around it, through which she learns dictionary entries. Opening
 * the window fills its action and voice lists from the name-to-code tables and its input list from
 * the notebook's preparation words. TeachEntry turns the form into a DicEntry, writes it to the
 * dictionary and then to DicUser.dcx, and speaks only after that. The Gakusyuukaisi timer enables
 * Gakusyuu, whose handler may ask about LearnWord and set Popupnosyurui to 155 or 156;
 * InstallTeaching maps those codes to the Talk55 and Talk56 menus, whose handlers answer, reopen
 * the window or drop the word. TaughtFlag carries whether anything was taught from TeachEntry to
 * the closing line.
 */
#include "chat/teaching.h"

#include <array>
#include <string>
#include <string_view>

#include "chat/chatbot.h"
#include "chat/log_and_library.h"
#include "chat/notebook.h"
#include "core/chat_log.h"
#include "core/dictionary.h"
#include "core/program.h"
#include "core/record_format.h"
#include "core/teach_window.h"
#include "core/window_placement.h"
#include "speech/gates.h"
#include "speech/reactions.h"
#include "speech/speech.h"
#include "speech/utterance.h"

namespace tocotte {
namespace {

// A row shown in a combo box (name) and the code stored in the entry for it; an empty code stores
// nothing.
struct Named {
  std::string_view name;
  std::string_view code;
};

// Row order is the order of the cmbDousa list; "何もしない" maps to an empty action code.
constexpr Named kActions[] = {
    {"何もしない", ""},
    {"コーヒーを出す", "actCoffee"},
    {"ショックを受ける", "actGaan"},
    {"本をとり出す", "actHondasu"},
    {"髪をかき上げる", "actKamikakiageru"},
    {"機嫌が低下する", "actKigenteika"},
    {"きゃー１", "actKya1"},
    {"きゃー２", "actKya2"},
    {"まばたきする", "actMabataki"},
    {"メモを取り出す", "actMemoHiraku"},
    {"目が点になる", "actMeten"},
    {"にこっとする１", "actNiko1"},
    {"にこっとする２", "actNiko2"},
    {"ぷんぷん怒る", "actPunpun"},
    {"ランダム", "actSyaberikei"},
    {"普通にしゃべる", "actSyaberu"},
    {"悲しそう", "actUrei"},
    {"うるうるする", "actUruuru"},
    {"大笑いする", "actWarau"},
};
// Must match a name in kActions exactly, or the entry would get an empty action code.
constexpr std::string_view kDefaultAction = "普通にしゃべる";

constexpr Named kVoices[] = {
    {"おはよう", "voiceOhayou"},       {"こんにちは", "voiceKonnichiwa"},
    {"こんばんは", "voiceKonbanwa"},   {"おかえりなさい", "voiceOkaeri"},
    {"おやすみなさい", "voiceOyasumi"}, {"おつかれさま", "voiceOtukare"},
    {"はい", "voiceHai"},              {"うん", "voiceUn"},
    {"分かったわ", "voiceWakattawa"},  {"ねえ", "voiceNee"},
    {"ありがとう", "voiceArigatou"},   {"いやーん", "voiceIyan"},
    {"さようなら", "voiceSayounara"},  {"お待たせしました", "voiceOmatase"},
    {"だめ", "voiceDame"},             {"きゃーっ", "voiceKya"},
    {"くすくす", "voiceKusukusu"},     {"がーーん", "voiceGaan"},
    {"もーーっ", "voiceMou"},          {"知りません", "voiceSirimasen"},
    {"忘れないでね", "voiceWasurenai"}, {"時間です", "voiceZikandesu"},
    {"あはっ", "voiceAha"},            {"あははは", "voiceAhaha"},
};
// Not a row of kVoices, so CodeOf gives an empty voice code for it and the entry is saved without
// a voice.
constexpr std::string_view kNoVoice = "ＷＡＶファイルの設定無し";

// Linear search on the exact displayed name; text the user typed that matches no row gives an
// empty view. The result points into the static table, so it outlives the form text.
template <std::size_t N>
std::string_view CodeOf(const Named (&table)[N], const std::string& name) {
  for (const Named& row : table) {
    if (row.name == name) return row.code;
  }
  return {};
}

// The five replies fill txtHenzi 1 to 5 in order; an empty reply empties that box.
struct Example {
  std::string_view input;
  std::array<std::string_view, 5> replies;
  std::string_view action, voice, link;
};

// Examples 1 to 3 show how a link chains one question to the next.
constexpr Example kExamples[] = {
    {"ぺみるちゃん、こんにちは！",
     {"いつも使ってくれて有り難うございます　ユーザー様！",
      "くすくす、元気いいですね　いいことでもありました？", "こんにちは～☆！",
      "あ、もしかして学習帳（スクリプトエディター）使ってくれてます？",
      "わたし、ニホンゴ、わっかりませーーーーん（＾0＾"},
     "普通にしゃべる", kNoVoice, ""},
    {"好きな食べ物は何？",
     {"いちごのショートケーキです☆", "甘いものなら何でも好きですよ～（＾＾", "", "", ""},
     "にこっとする１", "うん", "じゃあ、今度ケーキを買ってきてあげるね"},
    {"今日は疲れたよ",
     {"お疲れさまでした・・・ゆっくり休んでくださいね", "無理しないでくださいね・・・☆", "", "", ""},
     "悲しそう", "おつかれさま", "ありがとう、少し元気が出たよ"},
    {"好きな人っているの？", {"くすくす、私の経験値が10000を超えたら教えます☆", "", "", "", ""},
     "にこっとする２", "くすくす", "そ、そんな～☆　ヒントでいいから教えてよ！"},
};

// The teach form owned by program.teach; every field helper below goes through it.
Form& Window(Program& program) { return program.teach.form; }
// Returns a reference, so callers assign or clear the control's text in place; the default index
// -1 is used for the single controls, and 1 to 5 for the reply boxes.
std::string& Text(Program& program, std::string_view control, int index = -1) {
  return Window(program).Control(control, index).text;
}

// Leaves the input, action and voice combos as they are.
void ClearFields(Program& program) {
  for (int i = 1; i <= 5; ++i) Text(program, "txtHenzi", i).clear();
  Text(program, "txtLink").clear();
}

// The load of the window: a fresh page each time it opens.
void LoadTeachWindow(Program& program) {
  // Runs only when ShowTeachWindow finds the window hidden, so a visible window keeps what was
  // typed.
  Form& form = Window(program);
  program.teach.TaughtFlag = 0;
  ClearFields(program);
  Text(program, "cmbNyuuryoku").clear();
  // The form size is in twips and divided by 15 to get pixels (6000 twips gives 400).
  PlaceBesideMainWindow(program, kTeachWindow, form.description().width_twips / 15,
                        form.description().height_twips / 15);
  std::vector<std::string> actions, voices;
  for (const Named& row : kActions) actions.emplace_back(row.name);
  for (const Named& row : kVoices) voices.emplace_back(row.name);
  form.Control("cmbDousa").SetRows(std::move(actions));
  form.Control("cmbKoe").SetRows(std::move(voices));
  Text(program, "cmbDousa") = kDefaultAction;
  Text(program, "cmbKoe") = kNoVoice;
  Text(program, "cmbNyuuryoku") = program.chatbot.LearnWord;
  // The notebook is reloaded before PrepCount and PrepList are read below.
  LoadNotebook(program);
  const ChatbotState& chat = program.chatbot;
  form.Control("Label6").text = "予習中データ　" + std::to_string(chat.PrepCount);
  std::vector<std::string> words;
  // PrepList is read from index 1, and the loop stops at PrepCount or at the list's end, whichever
  // comes first: with PrepCount 5 and a list of size 4, indices 1 to 3 are used.
  for (int i = 1; i <= chat.PrepCount && i < static_cast<int>(chat.PrepList.size()); ++i) {
    words.push_back(chat.PrepList[i]);
  }
  form.Control("cmbNyuuryoku").SetRows(std::move(words));
}

// Hides the window rather than destroying it; clearing TaughtFlag keeps the next closing from
// thinking something was taught.
void UnloadTeachWindow(Program& program) {
  program.ports.ui.SetWindowVisible(kTeachWindow, false);
  program.teach.TaughtFlag = 0;
}

void FillExample(Program& program) {
  // Below(4) picks one of the four examples; only examples 1 to 3 fill txtLink.
  const Example& example = kExamples[program.ports.random.Below(4)];
  Text(program, "cmbNyuuryoku") = example.input;
  for (int i = 0; i < 5; ++i) Text(program, "txtHenzi", i + 1) = example.replies[i];
  Text(program, "cmbDousa") = example.action;
  Text(program, "cmbKoe") = example.voice;
  Text(program, "txtLink") = example.link;
}

// LogTurn records the caption set as the pending utterance.
void Log(Program& program, std::string caption) {
  program.chat_monitor.PendingUtterance = std::move(caption);
  LogTurn(program);
}

// Writes first and speaks after: she never claims an entry the files did not take.
void TeachEntry(Program& program) {
  DicEntry entry;
  entry.input = Text(program, "cmbNyuuryoku");
  for (int i = 0; i < 5; ++i) entry.outputs[i] = Text(program, "txtHenzi", i + 1);
  entry.links[0] = Text(program, "txtLink");
  // A name typed into the combo that is in no table gives an empty code.
  entry.action = CodeOf(kActions, Text(program, "cmbDousa"));
  entry.voice = CodeOf(kVoices, Text(program, "cmbKoe"));
  // The input and the first reply are required; replies 2 to 5, the link, action and voice may be
  // empty.
  if (entry.input.empty() || entry.outputs[0].empty()) {
    program.chat_monitor.PendingUtterance = "教育する☆";
    PerformReply(program, "actNiko1", "入力する言葉とわたしの返事を記入してくださいね・・・", "");
    LogPemiruLine(program);
    return;
  }
  // If she is reading and may be interrupted, she closes the book instead, and the entry is not
  // written at all.
  HonyomuDousa(program);
  if (program.talk.HonyomuDousaFrag == 1 && IsReadingInterruptible(program)) {
    StartExpression(program, Expression::kHonwotoziru);
    program.tocotte.Popupnosyurui = 0;
    program.talk.HonyomuDousaFrag = 0;
    program.chat_monitor.PendingUtterance = "教育する☆";
    LogUserLine(program);
    ShowLine(program, "＜（ユーザー）　おかしいな～　聞いていないぞ・・・？＞");
    LogPemiruLine(program);
    return;
  }
  // Cleared on this path too, so the next HonyomuDousa starts from 0.
  program.talk.HonyomuDousaFrag = 0;
  DicLookup(program, "");  // takes over the start-up read before the entry joins it
  Dictionary& dictionary = *program.chatbot.dictionary;
  // On a failed write nothing is claimed, TaughtFlag stays as it was, and the form keeps its text
  // for another try.
  if (!dictionary.Append(entry)) {
    ShowLine(program, "＜辞書に書き込めませんでした＞");
    LogPemiruLine(program);
    return;
  }
  // Keeps DicCount in step with the dictionary after the append.
  program.chatbot.DicCount = dictionary.EntryCount();
  // The user's own copy is a convenience for sharing; the entry is learned either way.
  const bool copied = AppendTextFile(program.FilePath("DicUser.dcx"), DicBlock(entry));
  // The link becomes the next input, chaining questions; this must happen before ClearFields
  // empties txtLink.
  Text(program, "cmbNyuuryoku") = Text(program, "txtLink");
  ClearFields(program);
  // When she cannot react, a bracketed caption reports the learning instead of a spoken line.
  if (ReadyToReact(program)) {
    PerformReply(program, "actNiko1", LearnedLine(program), "voiceWakattawa");
  } else {
    ShowLine(program, "＜ぺみるちゃんは一つ賢くなりました！・・・＞");
  }
  // Read by CloseTeachWindow to choose a kClosingTaught line.
  program.teach.TaughtFlag = 1;
  LogPemiruLine(program);
  // Reported after her line is logged, and only in the monitor; the entry is already in the
  // dictionary.
  if (!copied) {
    MonitorPrint(program.chat_monitor, "■information:DicUser.dcx に書き込めませんでした");
  }
}

struct Reply {
  std::string_view action, line, voice;
};

// Indexed by the same r as kClosingUntaught, from Below(3), so both tables need three rows.
constexpr Reply kClosingTaught[] = {
    {"actNiko1", "よーーーし、何か賢くなったような気がするわ！！", "voiceAha"},
    {"actSyaberu", "はい、こんど勉強の成果を見せますよ～☆", "voiceHai"},
    {"actSyaberikei", "よーーく分かりました、今日は調子いいみたいです（＾＾・・・", "voiceWakattawa"},
};
constexpr Reply kClosingUntaught[] = {
    {"actGaan", "あら・・・☆", "voiceGaan"},
    {"actUruuru", "いいんだもーーん～・・・☆", ""},
    {"actSyaberikei", "じゃあまた今度、教えて下さいね・・・☆", ""},
};

void Perform(Program& program, const Reply& reply) {
  PerformReply(program, reply.action, std::string(reply.line), reply.voice);
}

// If she cannot react, the window just unloads, with no line and Popupnosyurui unchanged.
void CloseTeachWindow(Program& program) {
  const int r = program.ports.random.Below(3);
  if (!ReadyToReact(program)) {
    UnloadTeachWindow(program);
    return;
  }
  Perform(program, program.teach.TaughtFlag == 1 ? kClosingTaught[r] : kClosingUntaught[r]);
  Log(program, "閉じる");
  program.tocotte.Popupnosyurui = 0;
  UnloadTeachWindow(program);
}

// Fires from the Gakusyuu timer. When she is quiet (OtonasiiFrag 1) only Gakusyuukaisi is stopped.
// For a of 2 or 3 she says nothing, stops both timers and sets 156, whose menu is Talk56. For a of
// 0 or 1 she asks about LearnWord and sets 155, whose menu is Talk55.
void AskAboutLearnWord(Program& program) {
  const int a = program.ports.random.Below(4);
  if (program.main.OtonasiiFrag == 1) {
    program.SetTimerEnabled("Gakusyuukaisi", false);
    return;
  }
  if (a >= 2) {
    program.tocotte.Popupnosyurui = 156;
    program.SetTimerEnabled("Gakusyuukaisi", false);
    program.SetTimerEnabled("Gakusyuu", false);
    return;
  }
  ReadyToReact(program);
  // When she is not ready it returns with both timers still enabled, so Gakusyuu fires again a
  // second later.
  if (!ReadyToReact(program)) return;
  RandomReaction(program);
  const std::string& word = program.chatbot.LearnWord;
  ShowLine(program, "あの～" + word + "・・・という言葉について教えて頂けませんか？・・・");
  Text(program, "cmbNyuuryoku") = word;
  LogPemiruLine(program);
  program.SetTimerEnabled("Gakusyuu", false);
  program.SetTimerEnabled("Gakusyuukaisi", false);
  program.tocotte.Popupnosyurui = 155;
}

void OnOsieru(Program& program) {
  if (!ReadyToReact(program)) return;
  PerformReply(program, "actSyaberikei", "ありがとうございます！　・・・勉強してみます☆", "voiceArigatou");
  ShowTeachWindow(program);
  // Set after ShowTeachWindow because that reloads the form only when it is hidden; this way the
  // word is in place even when the window is already open.
  Text(program, "cmbNyuuryoku") = program.chatbot.LearnWord;
  Log(program, program.menus.Caption("mOsieru"));
  program.tocotte.Popupnosyurui = 0;
}

constexpr Reply kGladToLearn[] = {
    {"actSyaberikei", "あ、・・・本当ですか？　嬉しいな～！", "voiceHai"},
    {"actSyaberikei", "え？　本当？（＾＾", ""},
    {"actNiko1", "わーーい、本当ですか・・・？？", "voiceHai"},
};

// The reply row is drawn before the readiness check; when she is not ready nothing happens.
void OnZyaaOsieteageru(Program& program) {
  const int r = program.ports.random.Below(3);
  if (!ReadyToReact(program)) return;
  program.tocotte.Popupnosyurui = 0;
  ShowTeachWindow(program);
  Perform(program, kGladToLearn[r]);
  Log(program, program.menus.Caption("mZyaaOsieteageru"));
  Text(program, "cmbNyuuryoku") = program.chatbot.LearnWord;
}

// The other items of the two menus: a line drawn first, said only when she is free.
struct Choice {
  // Value given to Popupnosyurui: 155 and 156 lead to Talk55 and Talk56 through follow_up_menus,
  // and 0 is not mapped there.
  Reply reply;
  int code;
};

// count must equal the table's length, since it bounds the random index.
void SayChoice(Program& program, std::string_view item, const Choice* choices, int count,
               bool clear_word) {
  const Choice& choice = choices[program.ports.random.Below(count)];
  if (!ReadyToReact(program)) return;
  Perform(program, choice.reply);
  program.tocotte.Popupnosyurui = static_cast<Int16>(choice.code);
  Log(program, program.menus.Caption(item));
  // Only mKottimo passes true.
  if (clear_word) program.chatbot.LearnWord.clear();
}

constexpr Choice kDousiyou[] = {
    {{"actSyaberikei", "わたし・・・、とってもその言葉に興味があるんです・・・", ""}, 155},
    {{"actMeten", "あ、ごめんなさい～・・・　やっぱりいいです", ""}, 0},
    {{"actNiko1", "え～、まあまあ、そんなことおっしゃらずに・・・", ""}, 155},
    {{"actNiko2", "あ、やっぱりいいです　あはははは～", ""}, 0},
};
constexpr Choice kEeto[] = {
    {{"actSyaberikei", "いえ・・・あの～　分からなければいいんです・・・", ""}, 155},
    {{"actMeten", "あ、何か考えてますね・・・・", ""}, 156},
    {{"actNiko1", "さーー、あなたの回答は・・・？？", ""}, 155},
    {{"actNiko2", "さーー、あなたのお返事は・・・わくわく！！", ""}, 156},
};
constexpr Choice kYameyou[] = {
    {{"actGaan", "あら・・・☆", "voiceGaan"}, 0},
    {{"actUruuru", "いいんだもーーん～・・・☆", ""}, 0},
    {{"actSyaberikei", "じゃあまた今度、教えて下さいね・・・☆", ""}, 0},
};
constexpr Choice kKottimo[] = {
    {{"actSyaberikei", "あの～　ごめんなさい　分からなければいいんです・・・", ""}, 0},
    {{"actMeten", "それじゃあ、今度調べてみましょうか・・・・", ""}, 0},
    {{"actNiko1", "あはははは、私も同じ～☆", ""}, 0},
};

// The word and the form are reset even when SayChoice returned early because she was busy.
void OnYameyou(Program& program) {
  SayChoice(program, "mYametto", kYameyou, 3, false);
  program.chatbot.LearnWord.clear();
  Text(program, "cmbNyuuryoku").clear();
  ClearFields(program);
  Text(program, "cmbDousa") = kDefaultAction;
  Text(program, "cmbKoe") = kNoVoice;
}

// Rows 1 and 2 carry no face or voice; OnMunekyun supplies those through RandomReaction.
constexpr Utterance kStudyLines[] = {
    {Plain("あ、勉強の時間でしょうか・・・？"), Expression::kNikottosuru2, Voice::kAha},
    {Plain("了解しました　どんなことを教えていただけますか？"), Expression::kNone, Voice::kNone},
    {Plain("はーーい、いろいろ勉強しなきゃ・・・"), Expression::kNone, Voice::kNone},
    {Plain("はい、色々教えてくださいね・・・"), Expression::kNikottosuru, Voice::kHai},
    {Plain("うん、もちろん勉強は（結構）好きですよ　まかせなさい～！・・・"), Expression::kNikottosuru2,
     Voice::kUn},
    {Plain("自動学習機能ＯＮ！！　ハードディスク容量の限界まで勉強データを記憶しますね（笑）"),
     Expression::kNikottosuru, Voice::kHai},
};

// The two talk counters are set before Dousa, whatever it decides.
void OnMunekyun(Program& program) {
  program.tocotte.KaiwaCount = 8;
  program.tocotte.KaiwaOffCount = 9;
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    const int r = program.ports.random.Below(6);
    Say(program, kStudyLines[r]);
    // Lines 1 and 2 take their face and voice from a reaction of her own.
    if (r == 1 || r == 2) RandomReaction(program);
    program.tocotte.Popupnosyurui = 0;
    Log(program, program.menus.Caption("mMunekyun"));
    program.talk.DousaFrag = 0;
  } else {
    ShowLine(program, "＜ハードディスク容量の限界まで勉強データを記憶します（笑）＞");
    LogPemiruLine(program);
  }
  // The window opens on both paths.
  ShowTeachWindow(program);
}

}  // namespace

// A visible window is only raised, so text already typed stays; a hidden one is reloaded fresh.
void ShowTeachWindow(Program& program) {
  if (!program.ports.ui.IsWindowVisible(kTeachWindow)) LoadTeachWindow(program);
  program.ports.ui.SetWindowVisible(kTeachWindow, true);
  program.ports.ui.BringToFront(kTeachWindow);
}

void InstallTeaching(Program& program) {
  // Gakusyuukaisi enables Gakusyuu after 2000 ms, and Gakusyuu asks after another 1000 ms;
  // AskAboutLearnWord turns them off again except when she was not ready.
  program.timers.Add("Gakusyuukaisi", 2000,
                     [&program] { program.SetTimerEnabled("Gakusyuu", true); });
  program.timers.Add("Gakusyuu", 1000, [&program] { AskAboutLearnWord(program); });

  MenuBook& menus = program.menus;
  menus.AddItem("mOsieru", "教える");
  menus.AddItem("mDousiyoukana", "どうしようかな");
  menus.AddItem("mEeto", "えーーと・・・");
  menus.AddItem("mYametto", "やめよっと");
  menus.AddItem("mZyaaOsieteageru", "じゃあ、教えてあげる（＾＾");
  menus.AddItem("mKottimo", "こっちも意味が良く分かりません（笑）");
  menus.AddItem("mMunekyun", "■学習■（予習中データ）");
  menus.DefineMenu("Talk55", {"mOsieru", "mDousiyoukana", "mEeto", "mYametto"});
  menus.DefineMenu("Talk56", {"mZyaaOsieteageru", "mKottimo"});
  // These codes are the values the handlers here set in Popupnosyurui.
  program.follow_up_menus[155] = "Talk55";
  program.follow_up_menus[156] = "Talk56";
  program.AddMenuHandler("mOsieru", [&program] { OnOsieru(program); });
  program.AddMenuHandler("mZyaaOsieteageru", [&program] { OnZyaaOsieteageru(program); });
  program.AddMenuHandler("mDousiyoukana",
                         [&program] { SayChoice(program, "mDousiyoukana", kDousiyou, 4, false); });
  program.AddMenuHandler("mEeto", [&program] { SayChoice(program, "mEeto", kEeto, 4, false); });
  program.AddMenuHandler("mYametto", [&program] { OnYameyou(program); });
  program.AddMenuHandler("mKottimo", [&program] { SayChoice(program, "mKottimo", kKottimo, 3, true); });
  program.AddMenuHandler("mMunekyun", [&program] { OnMunekyun(program); });

  // Wraps a function taking Program& as a click handler of a teach-window control; the function
  // pointer is captured by value.
  auto on_click = [&program](std::string_view control, auto handler) {
    program.AddFormHandler(kTeachWindow, control, FormEventKind::kClick,
                           [&program, handler](const FormEvent&) { handler(program); });
  };
  on_click("cdGakusyuu", TeachEntry);
  on_click("Command1", FillExample);
  on_click("cdToziru", CloseTeachWindow);
  on_click("Command2", ShowLibraryWindow);
  // Closing from the title bar only hides the window, with no closing line, unlike cdToziru.
  program.AddFormHandler(kTeachWindow, "", FormEventKind::kCloseRequest,
                         [&program](const FormEvent&) { UnloadTeachWindow(program); });
}

}  // namespace tocotte
