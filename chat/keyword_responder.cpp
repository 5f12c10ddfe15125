/*
 * Answers what the user typed in the chat window. KeywordResponder takes the input box text and
 * refuses while her mood is below 80. Otherwise it looks up the whole sentence in a word index
 * built once from the two keyword group tables: a matching group supplies the expression, line,
 * voice and an action, and any other sentence goes to the dictionary, which replies or asks to be
 * taught. Both paths end by copying Message to Messageft, logging her line and clearing
 * Popupnosyurui, except the tray and exit actions, which return early.
 */
#include "chat/keyword_responder.h"

#include <string>
#include <unordered_map>

#include "speech/gates.h"
#include "character/toolbar.h"
#include "core/chat_log.h"
#include "chat/chatbot.h"
#include "chat/teaching.h"
#include "speech/reactions.h"
#include "core/calendar.h"
#include "core/program.h"
#include "core/shell_error_text.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

// Lines for fetching the memo book, drawn with equal chances by SayOneOf.
const Utterance kMemoLines[] = {
    {{"あ、メモを見たいんですね　", true, "？　何かいいｱｲﾃﾞｱでも浮かんだんですか？"}},
    {Plain("そういえば以前、何か色々書き込んでましたね　確かこれでしょ！")},
    {Plain("あ　これこれ　はいどうぞ！なかなか見つけるの早いでしょ"), Expression::kNone, Voice::kHai},
    {Plain("えーと、これですか？はーい　おまたせっ！"), Expression::kNone, Voice::kOmatase},
    {Plain("あ？・・・・えっと、えーーーと、はい　どうぞ！")},
    {Plain("ごそごそ・・・あっ、これこれ！このメモですね！"), Expression::kNone, Voice::kWakattawa},
};
// Lines said when the schedule book is brought out, one drawn with equal chances.
const Utterance kScheduleLines[] = {
    {Plain("ＯＫＯＫ！ｽｹｼﾞｭｰﾙ帳を見たいんですね。はーい　どうぞ"), Expression::kNone, Voice::kUn},
    {Plain("はい！分かりました　どんなことを書き込むんですか？"), Expression::kNone, Voice::kHai},
    {Plain("あ・・・はいはい、ｽｹｼﾞｭｰﾙ帳を今取り出しますね　また必要な時は言って下さいね"), Expression::kNone,
     Voice::kOmatase},
    {Plain("えーと　ｽｹｼﾞｭｰﾙ帳ですね　ちゃーんと書き込んだｽｹｼﾞｭｰﾙは守ってますか？"), Expression::kNone,
     Voice::kOmatase},
    {Plain("えっと、　分かりました　こちらに書き込んで下さいね。起動時に開きたい時は設定しておいて下さいね。"),
     Expression::kNone, Voice::kUn},
    {{"ええっ！・・・", true, "まじめにｽｹｼﾞｭｰﾙ帳活用してるんですね・・・って冗談でーーす"}},
};
// Said only after the manual opened through the shell and Dousa allowed her to speak.
const Utterance kHelpLines[] = {
    {Plain("とこっと・ぺみるちゃんの説明書を表示します～"), Expression::kNone, Voice::kHai},
    {Plain("分かりました・・・本ソフトの説明書を表示いたします♪"), Expression::kNone, Voice::kWakattawa},
    {Plain("うん・・・ソフトの説明書を表示します～"), Expression::kNone, Voice::kUn},
    {Plain("分からない事が有りましたら、こちらをごらん下さいね"), Expression::kNone, Voice::kOmatase},
    {Plain("くすくす　ソフトの説明書を表示しますので一度見てくださいね☆"), Expression::kNone, Voice::kAha},
    {Plain("じゃあ、ソフトの説明書を表示しますーー"), Expression::kNone, Voice::kUn},
};
// Said only after the mailto: target opened and Dousa allowed her to speak.
const Utterance kMailLines[] = {
    {Plain("作者（ぬいかさん）にメールを出しますね～"), Expression::kNone, Voice::kHai},
    {Plain("分かりました・・・作者にメールしますので感想下さいねーー♪"), Expression::kNone, Voice::kWakattawa},
    {Plain("うん・・・作者のぬいかさんにメールを出します～"), Expression::kNone, Voice::kUn},
    {Plain("はい、お待たせしました　作者のぬいかさん宛にメールしますね"), Expression::kNone, Voice::kOmatase},
    {Plain("くすくす　作者のぬいかさんにメールしますね　ご要望お待ちしています☆"), Expression::kNone, Voice::kAha},
    {Plain("じゃあ、作者のぬいかさん宛でメールしますーー"), Expression::kNone, Voice::kUn},
};

const std::unordered_map<std::string_view, const KeywordGroup*>& WordIndex() {
  // Built once on first use, as a function-local static whose initialisation runs a single time.
  static const auto index = [] {
    std::unordered_map<std::string_view, const KeywordGroup*> words;
    for (auto groups : {KeywordGroupsFirst(), KeywordGroupsSecond()}) {
      for (const KeywordGroup& group : groups) {
        // try_emplace keeps the first group seen for a word, so a word found in both tables
        // answers with its group from KeywordGroupsFirst.
        for (std::string_view word : group.words) words.try_emplace(word, &group);  // first wins
      }
    }
    return words;
  }();
  return index;
}

void SayOneOf(Program& program, std::span<const Utterance> lines) {
  // Every entry has an equal chance; lines must hold at least one entry.
  Say(program, lines[program.ports.random.Below(static_cast<int>(lines.size()))]);
}

// The manual or a mail to the author, through the shell; a failure is said as its reason.
void OpenThroughShell(Program& program, const std::string& target, std::span<const Utterance> lines) {
  const int result = program.ports.shell.Execute(ShellVerb::kOpen, target, program.ProgramFolder());
  // A result of 32 or less counts as failure: its reason becomes her message, with no line,
  // reaction or Dousa check.
  if (result <= 32) {
    program.tocotte.Message = std::string(ShellErrorLine(result));
    return;
  }
  // The target is already open here; Dousa only decides whether she also speaks about it.
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  SayOneOf(program, lines);
  RandomReaction(program);
  program.tocotte.Popupnosyurui = 0;
  program.talk.DousaFrag = 0;
}

// Returns false for the commands that end without the common ending.
bool RunAction(Program& program, const KeywordGroup& group) {
  Tocotte& t = program.tocotte;
  const LocalDateTime now = program.ports.clock.Now();
  // Each case either sets Message, which the common ending then logs, or runs a command path.
  switch (group.action) {
    case KeywordAction::kNone:
      break;
    case KeywordAction::kVersion:
      t.Message = WithUserName(t, "本ソフトはとこっと・ぺみるちゃんＶｅｒ1.0です　よろしくね  ", "！");
      break;
    case KeywordAction::kTime:
      // Hours and minutes are not padded, so 9:05 reads as "9時5分".
      t.Message = "・・・ええと・・・・・" + std::to_string(now.hour) + "時" + std::to_string(now.minute) + "分です";
      break;
    case KeywordAction::kDate:
      t.Message = "今日ですか？・・・・" + std::to_string(now.month) + "月" + std::to_string(now.day) + "日" +
                  std::string(WeekdayName(now.weekday)) + "です";
      break;
    case KeywordAction::kWeekday:
      t.Message = "ちょっとお待ち下さい・・・・" + std::string(WeekdayName(now.weekday)) + "です";
      break;
    case KeywordAction::kCoffee:
      t.Message = WithUserName(t, "はい！どーも　お疲れ様です　がんばってますね　", "！");
      program.SetTimerEnabled("Coffireru", true);
      break;
    case KeywordAction::kMemo:
      OfferMemoBook(program);
      break;
    case KeywordAction::kLauncher:
      t.KaiwaCount = 8;
      t.KaiwaOffCount = 9;
      // Records whether button 5 already showed face 4 before face 4 is forced on it.
      t.Bar5234Frag = program.toolbar.Face(ToolbarButton::kBar5) == 4 ? 1 : 0;
      program.toolbar.Face(ToolbarButton::kBar5) = 4;
      SetMessageText(t, "＜ランチャーを起動します＞");
      SayOneOf(program, kLauncherLines);
      StartExpression(program, Expression::kNikottosuru2);
      program.talk.DousaFrag = 0;
      program.launcher_button(true);
      break;
    case KeywordAction::kSchedule:
      t.KaiwaCount = 8;
      t.KaiwaOffCount = 9;
      SayOneOf(program, kScheduleLines);
      program.SetTimerEnabled("Honwodasu", true);
      program.SetTimerEnabled("ScdlOsirasegoHiraku", true);
      program.talk.DousaFrag = 0;
      break;
    case KeywordAction::kHelp:
      t.KaiwaCount = 8;
      t.KaiwaOffCount = 9;
      OpenThroughShell(program, FindAsset(program.folders, "ReadMe110.htm").string(), kHelpLines);
      break;
    case KeywordAction::kMail:
      t.KaiwaCount = 8;
      t.KaiwaOffCount = 9;
      OpenThroughShell(program, "mailto:" + program.conversation.author_mail, kMailLines);
      break;
    case KeywordAction::kTray:
      t.KaiwaCount = 8;
      t.KaiwaOffCount = 9;
      GoToTray(program);
      program.talk.DousaFrag = 0;
      // Returning false makes KeywordResponder skip the common ending, so nothing is copied to
      // Messageft or logged.
      return false;
    case KeywordAction::kExit:
      t.KaiwaCount = 8;
      t.KaiwaOffCount = 9;
      // The exit is left to the timAtodeEnd timer, not done inside the responder.
      program.SetTimerEnabled("timAtodeEnd", true);
      program.talk.DousaFrag = 0;
      return false;
  }
  return true;
}

// No group holds the sentence: the dictionary answers, or she asks to be taught.
void AskTheDictionary(Program& program, const std::string& sentence) {
  // j is a dictionary entry number; 0 means no entry's input occurs in the sentence.
  const int j = DicLookup(program, sentence);
  if (j != 0) {
    const int k = PickReply(program, j);
    // k counts from 1, hence outputs[k - 1].
    if (k != 0) {
      const DicEntry& entry = program.chatbot.dictionary->Entry(j);
      PerformDictionaryReply(program, entry.action, entry.outputs[k - 1], entry.voice);
      return;
    }
    // For a known entry without replies she turns teary, keeps the sentence as LearnWord and
    // enables Gakusyuukaisi.
    NotUnderstood(program, "一度は聞いたことがある言葉なんですが、良く分かりません・・・");
    program.chatbot.LearnWord = sentence;
    program.SetTimerEnabled("Gakusyuukaisi", true);
    return;
  }
  StartExpression(program, Expression::kUruurusuru);
  program.tocotte.Message = "ごめんなさい・・良くわかりません　どんな意味なんでしょう？";
  program.chatbot.LearnWord = sentence;
  program.teach.form.Control("cmbNyuuryoku").text = sentence;
  // The sentence is already in the teaching input. The window itself opens only on draws 6 to 9 of
  // 0 to 9, four times in ten.
  if (program.ports.random.Below(10) > 5) ShowTeachWindow(program);
}

}  // namespace

void OfferMemoBook(Program& program) {
  SayOneOf(program, kMemoLines);
  TakeOutMemoBook(program);
}

void TakeOutMemoBook(Program& program) {
  // Resets the follow-up counts and enables the book timers; DousaFrag is cleared here for both
  // callers.
  program.tocotte.KaiwaCount = 8;
  program.tocotte.KaiwaOffCount = 9;
  program.SetTimerEnabled("Honwodasu", true);
  program.SetTimerEnabled("MemoOsirasegoHiraku", true);
  program.talk.DousaFrag = 0;
}

const KeywordGroup* FindKeywordGroup(std::string_view sentence) {
  const auto& index = WordIndex();
  // Only an exact match of the whole sentence finds a group; a keyword inside a longer sentence
  // finds none.
  auto found = index.find(sentence);
  return found == index.end() ? nullptr : found->second;
}

void KeywordResponder(Program& program) {
  Tocotte& t = program.tocotte;
  t.KaiwaCount = 8;
  t.KaiwaOffCount = 9;
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  // The text is moved out and the box cleared before the mood check, so a refusal also uses up the
  // input.
  const std::string sentence = std::move(program.chat_monitor.TextInput());
  program.chat_monitor.TextInput().clear();
  // Below mood 80 she refuses, and WadaiRuikei is reset just as a right-click on the list does at
  // that mood.
  if (t.PemirunoKigen < 80) {
    program.main.WadaiRuikei = 0;
    StartExpression(program, Expression::kPunpunsuru);
    t.Message = WithUserName(t, "・・・今は話しかけないで下さい・・・　", "");
    program.talk.DousaFrag = 0;
    t.Messageft = t.Message;
    LogPemiruLine(program);
    t.Popupnosyurui = 0;
    return;
  }
  if (const KeywordGroup* group = FindKeywordGroup(sentence)) {
    if (group->random_reaction) RandomReaction(program);
    StartExpression(program, group->expression);
    if (group->lines.size() > 0) {
      // A group with no lines leaves Message as it was before this call.
      const int r = program.ports.random.Below(static_cast<int>(group->lines.size()));
      t.Message = LineText(t, group->lines.begin()[r]);
    }
    PlayVoice(program, group->voice);
    if (group->scolds) ScoldMood(t);
    // The action runs after the group's line and voice, so the cases that set Message replace the
    // group's line.
    if (!RunAction(program, *group)) return;
  } else {
    AskTheDictionary(program, sentence);
  }
  program.talk.DousaFrag = 0;
  t.Messageft = t.Message;
  LogPemiruLine(program);
  t.Popupnosyurui = 0;
}

// Six lines for the kLauncher action, one drawn with equal chances by SayOneOf.
const std::array<Utterance, 6> kLauncherLines = {{
    {Plain("了解！とこっとランチャーを発進します"), Expression::kNone, Voice::kWakattawa},
    {Plain("はーい！ランチャーを起動します"), Expression::kNone, Voice::kHai},
    {Plain("ちょっと待って下さいね・・・はい、どうぞ☆"), Expression::kNone, Voice::kUn},
    {Plain("分かったわ、起動・・・しました・・・"), Expression::kNone, Voice::kWakattawa},
    {Plain("ランチャー起動ミュージック！あれ？無かったっけ？・・・")},
    {Plain("はい！　ぺみるちゃん特製ランチャー発進しました"), Expression::kNone, Voice::kHai},
}};

}  // namespace tocotte
