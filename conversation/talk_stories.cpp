/*
 * Registers the story menus. They cover captions whose reply is drawn at random from a table, a
 * condition report indexed by PemirunoTyousi, two-step anecdotes driven by MesRes, and a sheep
 * count kept in talk.Zzz. Each turn first calls Granted and stops if the gate stays shut.
 * Otherwise Speak shows the text, face and voice, stores the line's code in Popupnosyurui and sets
 * MesRes unless the line keeps it, and then Finish logs the chosen caption and resets DousaFrag.
 * The codes used here are the keys that this file and talk_answers.cpp file in follow_up_menus.
 */
#include "conversation/talk_stories.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/chat_log.h"
#include "core/program.h"
#include "speech/expression.h"
#include "speech/gates.h"
#include "speech/speech.h"
#include "speech/utterance.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

// This is the mes_res value meaning "leave MesRes alone". Any other value, 0 included, overwrites
// MesRes.
constexpr int kKeepMesRes = -1;
// The lowest value that Laughed lets PemirunoKigen fall to.
constexpr Int16 kMoodFloor = -1000;
// The count at which OnSheep says the closing line and restarts from 0.
constexpr int kLastSheep = 150;

// One line of these menus: what she says and shows, the code it offers, and where the
// anecdote goes on.
struct StoryLine {
  Line line;
  Expression expression = E::kNone;
  Voice voice = V::kNone;
  // Speak copies this into Popupnosyurui on every line. Here 105, 106, 111 and 119 name menus in
  // kMenus below, and 0 names none of them.
  int code = 0;
  int mes_res = kKeepMesRes;
};

// ---- Talk1 ----

constexpr StoryLine kKamigata[] = {
    {Plain("えへへ・・・ありがとう！　今日はちょっと頑張ってみたんです"), E::kNikottosuru2},
    {Plain("ポニーテールって好きなんですか？通ですね"), E::kNikottosuru2},
    {Plain("ほんとですか？　鏡の前で３０分も悩んだかいがありました（＾＾；"), E::kNikottosuru},
    {Plain("え？・・・・髪型の事なんて、気付いてくれたんですか？"), E::kMetenninaru},
    {Plain("この髪型、きれいに結ぶのって結構コツがいるんですよ"), E::kSyaberi1},
    {Plain("ぺみるちゃんの機嫌が１ポイント上昇しました  なーんてね！！"), E::kWarai},
};

// Every line offers 111, so whichever of the ten is drawn, the next choice is Talk11's mWahaha or
// mUsodayo.
constexpr StoryLine kAho[] = {
    {Plain("ぐさっ　ダメージ３ポイント！！"), E::kGaantosuru, V::kNone, 111},
    {Plain("が・・・がーーん・・・そんな事はっきり言わなくても・・・"), E::kGaantosuru, V::kNone, 111},
    {Plain("がーーーん・・・アホって言われちゃった・・・"), E::kGaantosuru, V::kGaan, 111},
    {Plain("う・・・ひょっとして、さっきの事まだ覚えてるんですか？"), E::kGaantosuru, V::kNone, 111},
    {Plain("ひ、ひどーい・・・これでも毎日お勉強してるんですよ"), E::kGaantosuru, V::kNone, 111},
    {Plain("ががーーーん・・・もう立ち直れないかも・・・"), E::kGaantosuru, V::kGaan, 111},
    {Plain("・・・むむ・・・アホですって？？"), E::kMetenninaru, V::kNone, 111},
    {Plain("もう！　アホって言う人がアホなんですよーだ"), E::kPunpunsuru, V::kNone, 111},
    {Plain("・・・・・・え？　今なんて言いました？"), E::kMetenninaru, V::kNone, 111},
    {Plain("ぷんぷん！　そんな事言う人とは、もうお話してあげません！"), E::kPunpunsuru, V::kNone, 111},
};

// By her condition of the day, best first.
constexpr StoryLine kTyousi[] = {
    {Plain("今日は・・・もーーう、絶好調ーーーっ！"), E::kNikottosuru2},
    {Plain("今日は・・・そうね・・・結構好調かしらね"), E::kNikottosuru2},
    {Plain("今日は・・・ううーーーん、まあまあですよ！"), E::kNikottosuru},
    {Plain("今日は・・・・・・・・・普通かな？"), E::kSyaberi1},
    {{"今日は・・・あんまり良くないの････", true, ""}, E::kUruurusuru},
    {Plain("今日は・・・最悪かな･･･ちょっと風邪引いてるみたい・・・"), E::kUreiwo},
};

// ---- Talk11 ----

constexpr StoryLine kWahaha[] = {
    {Plain("ががーーん　ｼｮｯｸ！！"), E::kGaantosuru, V::kGaan},
    {Plain("・・・ふーーんだ  もう・・・知りません"), E::kPunpunsuru, V::kSirimasen},
    {Plain("笑いごとじゃないですよーー・・・しくしく"), E::kUruurusuru},
    {Plain("・・・・・・（じとーーっ）"), E::kMetenninaru},
    {Plain("もう！　本気で怒っちゃいますよ！"), E::kPunpunsuru},
    {Plain("うるうる・・・ぺみる、傷ついちゃいました・・・"), E::kUruurusuru},
};

// Every line keeps the default code and mes_res, so this reply offers no follow-up menu.
constexpr StoryLine kUsodayo[] = {
    {Plain("んーーまあ、今回は大目に見てあげるわね"), E::kNikottosuru},
    {Plain("もう、・・・・知りませーーん！ププンのプン！"), E::kPunpunsuru},
    {Plain("ほんとに嘘？・・・じゃあ、許してあげます（＾＾"), E::kNikottosuru2},
    {Plain("・・・・・・本当にそう思ってます？"), E::kMetenninaru},
    {Plain("よかったーー・・・ちょっと本気にしちゃいました（＾＾；"), E::kNikottosuru2},
    {Plain("もう、びっくりさせないでくださいよーー"), E::kSyaberi1},
};

// ---- Talk4: her day and her plans, each opening an anecdote of Talk5 ----

constexpr StoryLine kKyounoDekigoto[] = {
    {Plain("くすくす　それがね・・・朝起きてｶｰﾃﾝを開けたら、すずめがﾍﾞﾗﾝﾀﾞに止まってたの"), E::kNikottosuru2,
     V::kKusukusu, 105, 17},
    {Plain("そういえば、卵焼きを作ったんですけどこれが上手く出来たんです・・・"), E::kSyaberi1, V::kNone, 105, 18},
    {Plain("本を読んでいたら、なかなか良い事が書いてあったんです"), E::kNikottosuru, V::kNone, 106},
    {Plain("そういえば、今日の目覚し時計、ちゃんとｾｯﾄしておいたんだけど知らない間に止めていたわ"), E::kWarai,
     V::kNone, 105, 24},
    {{"あ・・・そういえば今日、駅前のたこやき屋さんでたこ焼き買ってきたんです", true, ""}, E::kNikottosuru,
     V::kNone, 105, 25},
    {Plain("本を読んでいたら、なかなか良い事が書いてあったんです"), E::kNikottosuru, V::kNone, 106},
};

// Each plan offers 105 together with its own mes_res from 26 to 31. Each of those values is the
// key of exactly one closing step in kAnecdoteSteps.
constexpr StoryLine kKorekara[] = {
    {Plain("ふふふ・・・　これから、注目度ＮＯ１のﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ"), E::kNikottosuru,
     V::kNone, 105, 26},
    {Plain("ひっひっひっ・・・　これから、秘密のﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ"), E::kNikottosuru,
     V::kNone, 105, 27},
    {Plain("えーっとね・・・　これから、超人気のﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ"), E::kNikottosuru,
     V::kNone, 105, 28},
    {Plain("うふふふ・・・　これから、あやしいﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ"), E::kNikottosuru,
     V::kNone, 105, 29},
    {Plain("じゃーーん！　これから、とっておきのﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ"), E::kNikottosuru,
     V::kNone, 105, 30},
    {Plain("くすくす・・・　これから、連続４時間のﾋﾞﾃﾞｵでも見ようかなーと思っているんですよ"), E::kNikottosuru,
     V::kNone, 105, 31},
};

// ---- Talk5: the anecdote goes on one line per reply ----

struct AnecdoteStep {
  // MesRes must equal this value for the step to be said.
  int mes_res;
  StoryLine line;
};

// Two anecdotes take two steps: 17 leads to 22 and 18 leads to 19, keeping code 105. All the other
// steps close with code 0 and MesRes 0, and no step matches 0. Example: the first kKyounoDekigoto
// line sets MesRes to 17; a reply then says the 17 step and sets 22; the next reply says the 22
// step and sets 0.
constexpr AnecdoteStep kAnecdoteSteps[] = {
    {17, {Plain("それでね・・・すずめがこっちを見ていて、目と目が合っちゃったの"), E::kNikottosuru, V::kNone, 105, 22}},
    {22, {Plain("そしたらね・・・すずめの目がこーーんな風になったわ"), E::kMetenninaru, V::kNone, 0, 0}},
    {18, {Plain("卵のｶﾗがちょっと入っていて口の中でﾊﾞﾘ・・・っていったわ・・・"), E::kNikottosuru2, V::kNone, 105, 19}},
    {19, {Plain("でも・・・ｶﾙｼｳﾑだと思って食べちゃったの（笑）"), E::kSyaberi1, V::kNone, 0, 0}},
    {24, {Plain("おかげで学校に行くのが遅くなっちゃったわ・・・"), E::kMetenninaru, V::kNone, 0, 0}},
    {25, {{"ふふふ・・・たこ焼き食べます？", true, ""}, E::kNikottosuru2, V::kNone, 0, 0}},
    {26, {Plain("でもねーーー　多くの謎が残されたまま終わっちゃうの・・・　だから良く分かんない"), E::kNikottosuru,
          V::kNone, 0, 0}},
    {27, {Plain("超巨大ﾛﾎﾞｯﾄとｴｲﾘｱﾝが壮絶な戦いをするという内容なの・・・・すごいでしょ"), E::kMetenninaru,
          V::kNone, 0, 0}},
    {28, {{"でも、人気があって人がたくさん入ったからといって面白い・・・とは限らないのね・・・", true, ""},
          E::kNikottosuru2, V::kNone, 0, 0}},
    {29, {Plain("変な想像したでしょ・・・冗談だってば・・・"), E::kMetenninaru, V::kNone, 0, 0}},
    {30, {{"ふふふ・・・今日前半見て、明日後半を見よっと・・・ああ贅沢よねー", true, ""}, E::kNikottosuru2,
          V::kNone, 0, 0}},
    {31, {{"今日は夜更かししちゃおっと！・・・・いっしょに見ましょうか　", true, ""}, E::kNikottosuru2,
          V::kNone, 0, 0}},
};

// ---- Talk6: the book ----

constexpr StoryLine kDonnaKoto[] = {
    {Plain("苦労が人を大きくする・・・ですって"), E::kNikottosuru2},
    {Plain("信じるものは救われる　おもいっきり信じるものは騙される"), E::kNikottosuru2},
    {Plain("・・・・あれ？　忘れちゃったわ・・・あはははは"), E::kWarai},
    {{"笑う門には福来たる・・・だから、いつも笑っていてくださいね　", true, ""}, E::kNikottosuru},
    {Plain("急がば回れ・・・・でも遅刻しそうな時は、やっぱり走っちゃいますよね（＾＾；"), E::kSyaberi1},
    {Plain("早起きは三文の得・・・・三文って、今だといくらぐらいなのかしら？"), E::kMetenninaru},
    {Plain("明日できる事は今日するな・・・・あれ？　逆だったかな？"), E::kMetenninaru},
    {{"継続は力なり・・・ですって　", true, "も何か続けている事ってあります？"}, E::kSyaberi1},
    {Plain("果報は寝て待て・・・ふふふ、ぺみるの一番好きな言葉です"), E::kNikottosuru},
};

// Only the last two lines offer 106 again, which brings the book menu back. The other lines leave
// no follow-up.
constexpr StoryLine kKyoumiNai[] = {
    {Plain("そ、そんなー・・・"), E::kGaantosuru, V::kGaan},
    {Plain("うるうるーー・・・"), E::kUruurusuru},
    {Plain("あーーそーーですか・・・"), E::kMetenninaru},
    {Plain("つまんないのー"), E::kPunpunsuru},
    {{"えーそんな事言わずに聞いてくださいよ", true, ""}, E::kSyaberi1, V::kNone, 106},
    {Plain("えっ？何か言いました？"), E::kMetenninaru, V::kNone, 106},
};

// ---- Talk19: counting sheep ----

struct SheepLine {
  int number;
  StoryLine line;
};

// These counts have a line of their own. Every other count below kLastSheep gets the generic line
// that OnSheep builds.
constexpr SheepLine kSheepLines[] = {
    {5, {Plain("・・・・ふいーーー  ひつじが５匹"), E::kMetenninaru}},
    {10, {Plain("ひつじが１０匹・・・　くすくす、本当に不眠症みたいですね"), E::kSyaberi1, V::kAha}},
    {30, {Plain("ひつじが３０匹　まだまだ・・・"), E::kMetenninaru}},
    {60, {Plain("ひつじが６０匹　まだまだ・・・"), E::kMetenninaru}},
    {61, {Plain("ひつじが６１匹　ふえーーまだ続くの？・・・"), E::kGaantosuru}},
    {80, {Plain("ひつじが８０匹　がんばりますねー・・・"), E::kNikottosuru2}},
    {100, {Plain("ひつじが１００匹　ぜーぜー・・・"), E::kMetenninaru}},
    {117, {Plain("ひつじが１１７匹　無理しないでね・・・"), E::kUreiwo}},
};

// This line keeps the default code 0. OnSheep also sets Popupnosyurui to 0 after speaking it.
constexpr StoryLine kLastSheepLine = {
    Plain("ひつじが１５０匹　・・・・・・・・・・・・ひつじが１０００匹！・・・・おしまーーーい！"), E::kNikottosuru2};

// These lines carry no code, so choosing mZzz stops offering Talk19. Nothing in this file resets
// talk.Zzz here.
constexpr StoryLine kZzz[] = {
    {Plain("・・・・ふいーーーーっ"), E::kMetenninaru},
    {Plain("おやすみなさい・・・"), E::kNikottosuru, V::kOyasumi},
    {Plain("あ、・・・寝ちゃった・・・"), E::kNikottosuru2},
};

// ---- the turn ----

// Sets the item's counts and asks the gate; nothing more happens when she is busy.
bool Granted(Program& program, int count, int off_count) {
  program.tocotte.KaiwaCount = static_cast<Int16>(count);
  program.tocotte.KaiwaOffCount = static_cast<Int16>(off_count);
  // The counts have to be stored before Dousa runs. The turn goes on only if DousaFrag comes back
  // as 1.
  Dousa(program);
  return program.talk.DousaFrag == 1;
}

// The text is a separate argument so that OnSheep can speak a string it built while still using a
// StoryLine's face, voice and codes.
void Speak(Program& program, const StoryLine& line, std::string text) {
  SayLine(program, std::move(text));
  StartExpression(program, line.expression);
  PlayVoice(program, line.voice);
  // This always overwrites Popupnosyurui, even with 0. MesRes changes only when the line asks for
  // it.
  program.tocotte.Popupnosyurui = static_cast<Int16>(line.code);
  if (line.mes_res != kKeepMesRes) program.talk.MesRes = static_cast<Int16>(line.mes_res);
}

void Speak(Program& program, const StoryLine& line) {
  Speak(program, line, LineText(program.tocotte, line.line));
}

// The user's choice and her current line go into the log, and the gate closes.
void Finish(Program& program, std::string_view item) {
  // Caption looks up the item's name, so every name passed to Finish must already be registered
  // through AddItem in InstallTalkStories.
  program.chat_monitor.PendingUtterance = program.menus.Caption(item);
  LogTurn(program);
  program.talk.DousaFrag = 0;
}

// The index comes from random.Below with the table's size. Every table this is called on is
// non-empty.
const StoryLine& Draw(Program& program, std::span<const StoryLine> lines) {
  return lines[program.ports.random.Below(static_cast<int>(lines.size()))];
}

// An item whose line is drawn from one table; `after` runs once she has said it.
struct DrawnItem {
  const char* name;
  const char* caption;
  std::span<const StoryLine> lines;
  // An optional hook that runs after the line is spoken. Among kDrawnItems, only mWahaha sets one.
  void (*after)(Program&) = nullptr;
};

void Laughed(Program& program) {
  Tocotte& t = program.tocotte;
  // Takes 400 from her mood, then raises anything below kMoodFloor back up to it. For example, if
  // Add16 turns -800 into -1200, the max makes it -1000.
  Add16(t.PemirunoKigen, -400);
  t.PemirunoKigen = std::max(t.PemirunoKigen, kMoodFloor);
}

// These are static, so the &item captured in InstallTalkStories stays valid for the whole run.
const DrawnItem kDrawnItems[] = {
    {"mKamigata", "かわいい髪型だね", kKamigata},
    {"mAho", "ぺみるちゃんって　アホ？", kAho},
    {"mWahaha", "わははは", kWahaha, Laughed},
    {"mUsodayo", "ごめん・・嘘だよ（＾＾；", kUsodayo},
    {"mKyounoDekigoto", "今日はどんな事があった？", kKyounoDekigoto},
    {"mKorekaraNani", "これから何をするの？", kKorekara},
    {"mDonnaKoto", "どんな事？", kDonnaKoto},
    {"mKyoumiNai", "興味ないなあ", kKyoumiNai},
    {"mZzz", "ＺＺＺ", kZzz},
};

// The order matters: the gate, then the line, then the hook, then the log. If the gate refuses,
// nothing at all is said or logged.
void RunDrawnItem(Program& program, const DrawnItem& item) {
  if (!Granted(program, 4, 7)) return;
  Speak(program, Draw(program, item.lines));
  if (item.after != nullptr) item.after(program);
  Finish(program, item.name);
}

void OnTyousi(Program& program) {
  if (!Granted(program, 4, 7)) return;
  const int condition = std::clamp<int>(program.tocotte.PemirunoTyousi, 0, static_cast<int>(std::size(kTyousi)) - 1);
  Speak(program, kTyousi[condition]);
  Finish(program, "mTyousiDou");
}

// "へえ・・・" and "ふーん・・・": one step of the anecdote per click. Outside an anecdote
// she has nothing to add, and the turn only logs the line still shown.
void OnAnecdoteReply(Program& program, std::string_view item) {
  if (!Granted(program, 4, 7)) return;
  const int state = program.talk.MesRes;
  // Looks up the step whose mes_res matches the stored MesRes.
  const auto* step = std::ranges::find(kAnecdoteSteps, state, &AnecdoteStep::mes_res);
  if (step != std::end(kAnecdoteSteps)) Speak(program, step->line);
  // Finish runs even when no step matched, so the reply is still logged and DousaFrag is reset.
  Finish(program, item);
}

// "・・・": she counts the next sheep; at the last one the game ends and starts over at 0.
void OnSheep(Program& program) {
  if (!Granted(program, 4, 7)) return;
  Int16& n = program.talk.Zzz;
  // A count of 150 or more ends the game on the next click.
  if (n >= kLastSheep) {
    Speak(program, kLastSheepLine);
    // Ends the offer of Talk19, so the sheep menu is no longer shown as the next choice.
    program.tocotte.Popupnosyurui = 0;
    n = 0;
  } else {
    // The count itself is the key. For example, n = 61 finds the kGaantosuru line.
    const auto* fixed = std::ranges::find(kSheepLines, static_cast<int>(n), &SheepLine::number);
    if (fixed != std::end(kSheepLines)) {
      Speak(program, fixed->line);
    } else {
      // Any count without a line of its own is spoken as generated text with plain talk; n = 42
      // gives the generic line with 42 in it.
      Speak(program, {{}, E::kSyaberi1}, "ひつじが " + std::to_string(n) + "匹・・・");
    }
    // This replaces the code 0 that Speak just stored, so Talk19 stays on offer while the count
    // continues.
    program.tocotte.Popupnosyurui = 119;
    // The count goes up only after it is spoken. A count of 149 is said as 149, and the next click
    // reaches the closing line.
    Add16(n, 1);
  }
  Finish(program, "mHituzi");
}

struct TalkMenu {
  const char* menu;
  int code;
  std::vector<std::string> items;
};

// Menus with their follow-up codes. The vectors are built at static initialisation, and their
// items must match the names that InstallTalkStories registers.
const TalkMenu kMenus[] = {
    {"Talk1", 101, {"mKamigata", "mAho", "mTyousiDou"}},
    {"Talk4", 104, {"mKyounoDekigoto", "mKorekaraNani"}},
    {"Talk5", 105, {"mHeb", "mFunb"}},
    {"Talk6", 106, {"mDonnaKoto", "mKyoumiNai"}},
    {"Talk11", 111, {"mWahaha", "mUsodayo"}},
    {"Talk19", 119, {"mHituzi", "mZzz"}},
};

}  // namespace

void InstallTalkStories(Program& program) {
  MenuBook& menus = program.menus;
  for (const DrawnItem& item : kDrawnItems) {
    menus.AddItem(item.name, item.caption);
    // The reference to item points into the static kDrawnItems, and program must outlive every
    // handler it is captured in.
    program.AddMenuHandler(item.name, [&program, &item] { RunDrawnItem(program, item); });
  }
  menus.AddItem("mTyousiDou", "今の調子はどう？");
  program.AddMenuHandler("mTyousiDou", [&program] { OnTyousi(program); });
  menus.AddItem("mHeb", "へえ・・・");
  menus.AddItem("mFunb", "ふーん・・・");
  // Each handler passes its own name, so Finish logs the caption of the reply that was actually
  // clicked.
  program.AddMenuHandler("mHeb", [&program] { OnAnecdoteReply(program, "mHeb"); });
  program.AddMenuHandler("mFunb", [&program] { OnAnecdoteReply(program, "mFunb"); });
  menus.AddItem("mHituzi", "・・・");
  program.AddMenuHandler("mHituzi", [&program] { OnSheep(program); });

  // Filing each menu under its code is what the code Speak stores in Popupnosyurui refers to, for
  // example 119 for Talk19.
  for (const TalkMenu& menu : kMenus) {
    menus.DefineMenu(menu.menu, menu.items);
    program.follow_up_menus[menu.code] = menu.menu;
  }
}

}  // namespace tocotte
