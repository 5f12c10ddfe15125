/*
 * Tells her anecdotes in parts: a reply menu item looks up a line for the current StoryState, says
 * it, then writes the cell's code into Popupnosyurui and its story into StoryState.
 * InstallAnecdotes adds one menu item per ReplyItem and records in follow_up_menus which reply
 * menu belongs to each code 53 and 60 to 73, the numbers the cells in this file and in the main
 * menu tables store. Two kinds of entry are computed instead of read: state 11 in kTenten scores a
 * charm, and states 16 to 18 in kUnc draw a song line from kSong.
 */
#include "conversation/anecdotes.h"

#include <span>
#include <string>

#include "speech/gates.h"
#include "core/chat_log.h"
#include "conversation/turn.h"
#include "core/program.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

// kNone says the cell as written; kCharmScore and kSong build their cell and text at run time, so
// their stored cell is empty.
enum class Special { kNone, kCharmScore, kSong };

// A state of -1 matches any StoryState; the cell's code and story are applied only after its line
// is said.
struct StateLine {
  int state;
  Cell cell;
  Special special = Special::kNone;
};

// count and off_count are written to KaiwaCount and KaiwaOffCount before Dousa decides whether she
// acts; lines are searched in order.
struct ReplyItem {
  const char* name;
  const char* caption;
  Int16 count, off_count;
  Expression before;  // started before the state is looked at
  std::span<const StateLine> lines;
};

// Used as a story value, K leaves StoryState unchanged.
constexpr int K = kKeepStory;

// Matches any state and opens the sleepless-night thread with story 1 and code 61, which
// follow_up_menus ties to mHe; kHe's state-1 line follows, and the thread runs through state 2 to
// story 10.
const StateLine kUn[] = {
    {-1, {Plain("心配事ね・・・・・ぺみるも以前ね、なぜか全然眠れなくなっちゃった時があったの・・・"), E::kSyaberi1,
          V::kNone, 61, 1}},
};
// Matches any state, keeps the thread and sets code 0, a number no reply menu is registered under.
const StateLine kIyanaiyo[] = {
    {-1, {Plain("そうですか・・・それならいいんですけど・・・"), E::kSyaberi1, V::kNone, 0, K}},
};
// Holds the club-senior thread (states 3 and 4) and later parts of the video (6) and stars (7)
// threads; state 12 hands on with code 73 to the two-item mSonnakoto menu.
const StateLine kFun[] = {
    {3, {Plain("それでね、ある日勇気を出してその先輩になんでそんなに私ばかり注意するんですか？って聞いたの"), E::kUreiwo,
         V::kNone, 61, K}},
    {4, {Plain("注意する気にならない娘よりはマシでしょ・・って　それから注意するのにはね勇気も要るしエネルギーも要るんだから！って言われたの"),
         E::kNikottosuru, V::kNone, 62, K}},
    {6, {Plain("だけど、５６話だけ録画に失敗しちゃって全話揃ってなかったの・・・・よくある話だけど・・・"), E::kSyaberi1,
         V::kNone, 65, 6}},
    {7, {Plain("それで・・・勝手に星座を考えたりするの・・・・・アイスクリーム座、ジュース座、メロン座・・・とか"),
         E::kNikottosuru, V::kNone, 68, 7}},
    {12, {Plain("なんか優柔不断なのかしら？"), E::kSyaberi1, V::kNone, 73, K}},
};
const StateLine kHe[] = {
    {1, {Plain("なんか自分でも私、変な病気にかかったんじゃないかって心配になって・・・"), E::kNone, V::kNone, 63, K}},
    {2, {Plain("そしたらとうとう朝になっちゃったけど、次の日はもう眠くて眠くてしょうがなかったわ"), E::kNone, V::kNone, 68,
         K}},
    {3, {Plain("そしたら・・あなたはまだ注意する気になる娘なんだから・・・だって"), E::kNone, V::kNone, 60, 4}},
    {7, {Plain("ちっちゃい頃はね・・・お父さんとよく近くの野原行って、そこで寝転がって星を見たの"), E::kNone, V::kNone, 64,
         7}},
};
// State 6 closes the video thread with story 10; no StateLine in this file has state 10, so only
// kUn and kIyanaiyo still answer there.
const StateLine kNaruhodo[] = {
    {4, {Plain("そう考えると、その先輩も私のために勇気とエネルギーを使ってくれてるんだなーと思って・・・"), E::kSyaberi1,
         V::kNone, 65, K}},
    {6, {Plain("んふふふ・・・"), E::kNikottosuru, V::kNone, 0, 10}},
};
// Code 63 maps to mUnb, whose only item is this one, so most threads started from the main menu
// enter here. Example: state 15 says the charm offer and sets code 70, leading on to kArigatou,
// then kTenten, where state 11 scores.
const StateLine kUnc[] = {
    {1, {Plain("その時はこの事、誰にも話せなかったんだけど・・・でも今は全然平気だし"), E::kSyaberi1, V::kNone, 67, K}},
    {2, {Plain("眠れない日が続いたある日、いっそのこと開き直ってもう眠らなくてもいいわっ！と思って夜中ずっと本を読んでいたの・・・"),
         E::kSyaberi1, V::kNone, 61, K}},
    {3, {Plain("色々よく注意されたりしてなんか嫌だなって思う時があったわ・・・"), E::kSyaberi1, V::kNone, 60, K}},
    {5, {Plain("この前なんかひどかったのよ　学校へ行く途中急に強い風が吹いてきて・・・"), E::kSyaberi1, V::kNone, 69, K}},
    {6, {Plain("あのね・・・前に全７４話のアニメがあって、ずーーっと録画していたの"), E::kSyaberi1, V::kNee, 60, 6}},
    {7, {Plain("あのね・・・晴れた日には今でも時々寝る前に星空を見るの・・・"), E::kSyaberi1, V::kNee, 61, 7}},
    {8, {Plain("そうそう・・曇った日で、とても暑苦しい日って有りますよね"), E::kSyaberi1, V::kNone, 65, 8}},
    {9, {Plain("・・・・・・えーーーと　先っぽの方かしら・・・・・・先っぽというのはですね・・・どこでしょう？"),
         E::kSyaberi1, V::kNone, 69, 9}},
    {12, {Plain("・・・でも　いつも思うんだけど、平凡な日ばかりでいいのかなって考える時がありますね"), E::kSyaberi1,
          V::kNone, 65, K}},
    {15, {Plain("そうですか・・・　それじゃあ、ぺみるが運気を上げるおまじないをしてあげる！"), E::kSyaberi1, V::kNone, 70,
          15}},
    {16, {}, Special::kSong},
    {17, {}, Special::kSong},
    {18, {}, Special::kSong},
};
const StateLine kSorede[] = {
    {5, {Plain("スカートの後ろの方はバッ、とめくれちゃったの　慌てて周りを見渡したけど誰もいなくて・・・"), E::kSyaberi1,
         V::kNone, 67, K}},
    {7, {Plain("うん・・・ずっとみているとだんだん暗い星まで見えてきてね・・・"), E::kSyaberi1, V::kUn, 60, 7}},
    {8, {Plain("・・・それでその日はね・・上半身何も付けずに寝ちゃったの（アホねー）"), E::kUruurusuru, V::kNone, 71, K}},
};
const StateLine kSoudane[] = {
    {4, {Plain("・・・"), E::kNikottosuru, V::kNone, 0, 10}},
    {6, {Plain("・・・・で、この前再放送でついに５６話が録画出来てとっても嬉しかったの！・・・"), E::kNikottosuru, V::kNone,
         62, 6}},
    {8, {Plain("クーラーが故障した日があってその日はね、とても暑かったの"), E::kSyaberi1, V::kNone, 64, K}},
    {12, {Plain("いつも同じ事やっているとか、いつも変わろうとしないとか、このままでいいのかなー・・・って"), E::kUreiwo,
          V::kNone, 69, K}},
    {13, {Plain("全く・・・いつになったら政治改革するのかしら・・・？"), E::kNikottosuru, V::kNone, 0, 10}},
};
// State 1 moves the sleepless-night thread on to story 2 with code 63, back to kUnc.
const StateLine kYokatta[] = {
    {1, {Plain("ありがと　・・・それでね　直るきっかけは何だったかっていうと・・・"), E::kNone, V::kArigatou, 63, 2}},
    {5, {Plain("たすかったーーって思ったんだけど　・・・何かすっごく恥ずかしかったわ"), E::kNone, V::kNone, 0, 10}},
};
// State 1 uses kKeepCode, so Popupnosyurui keeps whatever code it had before this reply.
const StateLine kHaha[] = {
    {1, {Plain("なんか自分でも私、変な病気にかかったんじゃないかって心配になって・・・"), E::kWarai, V::kNone, kKeepCode, K}},
    {2, {Plain("くすくす　なんかおかしいんだけど、その後はもうぐっすり眠れるようになったわ"), E::kWarai, V::kKusukusu, 0,
         10}},
    {6, {Plain("私もね・・・この前最高に気分がよかった事があるの　聞きたい？"), E::kSyaberi1, V::kNone, 63, 6}},
    {7, {Plain("ふふふ・・・今じゃそんなふうに思い付かないな・・・"), E::kSyaberi1, V::kNone, 0, 10}},
    {14, {Plain("うるうる・・・・・・"), E::kUruurusuru, V::kNone, 0, 10}},
};
// State 15 says the wish and moves to story 11 with code 69, the menu holding this same reply, so
// choosing it again scores the charm.
const StateLine kTenten[] = {
    {5, {Plain("あっ！いけない、スカートがめくれちゃう・・・って前を押さえたの　そしたら前はめくれずに済んだんだけど・・・"),
         E::kNone, V::kNone, 64, K}},
    {9, {Plain("正解は・・・・足の小指でーーす"), E::kNone, V::kNone, 72, 9}},
    {15, {Plain("あなたの運気が上がりますように・・・"), E::kNone, V::kNone, 69, 11}},
    {11, {}, Special::kCharmScore},
    {12, {Plain("私も将来、どんなことするかまだ決めていないし・・・"), E::kNone, V::kNone, 60, K}},
};
// Code 69 leads on to kTenten, still in state 15.
const StateLine kArigatou[] = {
    {15, {Plain("むにゃむにゃむにゃ・・・ぴょこぴょこぴょこ・・・"), E::kNikottosuru, V::kNone, 69, 15}},
};
// State 8 moves to 9 and keeps code 71 on this menu; state 9 then returns to kUnc with code 63.
const StateLine kEttu[] = {
    {8, {Plain("・・・でもね　夜中に蚊に刺されて起きちゃった！・・・でも・・どこを刺されたかは内緒です"), E::kNikottosuru,
         V::kNone, 71, 9}},
    {9, {Plain("くすくす・・・なんか知りたそうですね"), E::kWarai, V::kKusukusu, 63, 9}},
};
// State 9 closes the mosquito thread with story 10.
const StateLine kAnone[] = {
    {5, {Plain("あっ！いけない、スカートがめくれちゃう・・・って前を押さえたの　そしたら前はめくれずに済んだんだけど・・・"),
         E::kSyaberi1, V::kNone, 64, K}},
    {9, {Plain("にゃははは・・・えっち！胸の先っぽを刺されたと思いました？でも足の小指っていうのもかゆいんですよーー"),
         E::kNikottosuru, V::kAhaha, 0, 10}},
};
const StateLine kSonnakoto[] = {
    {12, {Plain("・・・うん、そうね　いつか本当にやりたい事が分かると思う"), E::kNikottosuru, V::kUn, 0, K}},
};
const StateLine kUnd[] = {
    {12, {Plain("・・・そうかなーーー（泣き）"), E::kUruurusuru, V::kNone, 0, K}},
};

// Handlers keep references into this array, so its entries must stay in place; mUn and mUnc share
// the caption "うん・・・" but read different tables.
const ReplyItem kReplies[] = {
    {"mUn", "うん・・・", 5, 8, E::kNone, kUn},
    {"mIyanaiyo", "いや・・・ないよ", 3, 5, E::kNone, kIyanaiyo},
    {"mFuna", "ふーん・・・", 8, 9, E::kNone, kFun},
    {"mHea", "へえ・・・", 8, 9, E::kSyaberi1, kHe},
    {"mNaruhodoa", "なるほど", 7, 8, E::kNone, kNaruhodo},
    {"mUnc", "うん・・・", 5, 7, E::kNone, kUnc},
    {"mSoredea", "それで？", 5, 8, E::kNone, kSorede},
    {"mSoudanea", "そうだね", 5, 8, E::kNone, kSoudane},
    {"mYokattanea", "良かったね", 8, 9, E::kNikottosuru, kYokatta},
    {"mHahaa", "あははっ", 8, 9, E::kNone, kHaha},
    {"mTentena", "・・・・", 5, 8, E::kSyaberi1, kTenten},
    {"mArigatoua", "ありがとう", 8, 9, E::kNone, kArigatou},
    {"mEttua", "えーーっ！", 8, 9, E::kNone, kEttu},
    {"mAnoneea", "あのねー（笑）", 3, 5, E::kNone, kAnone},
    {"mSonnakotoa", "そんなことないよ", 5, 8, E::kNone, kSonnakoto},
    {"mUnd", "うん", 5, 8, E::kNone, kUnd},
};

const char* const kCharmTails[] = {
    "ポイント上がりました！・・・ってあれ？　おかしいな　もう一回やりましょう",
    "ポイント上がりました！ ・・・うーん　ちょっとすくなかったかな？　今度オマジナイする時はがんばりますっ！",
    "ポイント上がりました！　こんなもんでＯＫ？",
    "ポイント上がりました！ まずまずってとこかしら？　人生いつもこうだといいですけどねーー・・・",
    "ポイント上がりました！　なかなかの数値です！私って才能あるのかしら？",
    "ポイント上がりました！ 出ました！最高得点です　",
};

// [state 16, 17, 18][draw]
const Cell kSong[3][6] = {
    {{Plain("えーーと・・・やっぱり聞きたい？"), E::kNikottosuru, V::kNone, 63, 17},
     {Plain("でも・・・やっぱり気が乗らないなーーーすいません"), E::kUreiwo, V::kNone, 0, 10},
     {Plain("う・・・やっぱりはずかしーーな　また次の機会にお願いします"), E::kNone, V::kNone, 0, 10},
     {Plain("・・・ごめんなさい・・・今日は喉の調子がちょっと悪くて・・・"), E::kUreiwo, V::kNone, 0, 10},
     {Plain("困ったなーー困ったなーーそんなに聞きたいんですかーー？"), E::kUreiwo, V::kNone, 63, 17},
     {Plain("どうしようかなーー、やっぱり聞きたいんですか？"), E::kNikottosuru, V::kNone, 63, 17}},
    {{Plain("分かりました！そこまでいわれちゃーー歌うしかないですね（笑）"), E::kNikottosuru, V::kWakattawa, 63, 18},
     {Plain("でも・・・やっぱり今日は喉の調子が悪くて・・・すいません"), E::kUreiwo, V::kNone, 0, 10},
     {Plain("う・・・やっぱりはずかしーーな　また次の機会にお願いします"), E::kNikottosuru, V::kNone, 0, 10},
     {Plain("ＯＫ！　それじゃあ・・・・歌っちゃいます！！　せーの！！"), E::kNikottosuru, V::kNone, 63, 18},
     {Plain("よーーし！ここはひとつ歌っちゃいましょーー！"), E::kNikottosuru, V::kHai, 63, 18},
     {Plain("くすくす・・・ＯＫ！ＯＫ！　じゃあ、歌っちゃいましょう！"), E::kWarai, V::kKusukusu, 63, 18}},
    {{Plain("もんもんもんもん・ももんがー♪"), E::kNikottosuru, V::kNone, 0, 10},
     {Plain("どれみふぁそらしれろーー♪"), E::kNikottosuru, V::kNone, 0, 10},
     {Plain("にゅらりららーー♪（変な歌ばっかでごめんなさい）"), E::kNikottosuru, V::kNone, 0, 10},
     {Plain("ばぐばぐ・でたでた・せーぶする前なのーー♪"), E::kSyaberi1, V::kNone, 0, 10},
     {Plain("アクセス・サクセス・レスしてグー♪"), E::kNikottosuru, V::kNone, 0, 10},
     {Plain("録画がきれたー途中できれたー私もきれたー♪"), E::kNikottosuru, V::kNone, 0, 10}},
};

// The first entry whose state is -1 or equal wins; nullptr when none matches, as for kAnone in
// state 1.
const StateLine* LineFor(const ReplyItem& item, int state) {
  for (const StateLine& line : item.lines) {
    if (line.state == -1 || line.state == state) return &line;
  }
  return nullptr;
}

void RunReply(Program& program, const ReplyItem& item) {
  Tocotte& t = program.tocotte;
  t.KaiwaCount = item.count;
  t.KaiwaOffCount = item.off_count;
  Dousa(program);
  // When she may not act, nothing is said or logged and DousaFrag is left as Dousa set it.
  if (program.talk.DousaFrag != 1) return;
  StartExpression(program, item.before);
  // A reply that has nothing to say in this state only logs itself and the line still shown.
  if (const StateLine* found = LineFor(item, t.StoryState)) {
    // A copy, so a drawn charm or song cell can replace it without touching the table.
    Cell cell = found->cell;
    std::string text;
    // Score 0 sends the thread back to the charm offer (code 63, story 15); any other score ends
    // it with story 10. Score 5 also passes the text through WithUserName with an extra cheer.
    if (found->special == Special::kCharmScore) {
      const int p = program.ports.random.Below(6);
      text = "あなたの運気が" + std::to_string(p) + kCharmTails[p];
      if (p == 5) text = WithUserName(t, text, "！！やったーーー！");
      cell = p == 0 ? Cell{{}, E::kNone, V::kNone, 63, 15} : Cell{{}, E::kNone, V::kNone, 0, 10};
    } else if (found->special == Special::kSong) {
      // Only kUnc has kSong entries, at states 16, 17 and 18, so the row is 0 to 2 and the column
      // a draw of 0 to 5. Example: state 16 with draw 4 gives story 17 and code 63, so the next
      // kUnc reply draws from row 1.
      cell = kSong[t.StoryState - 16][program.ports.random.Below(6)];
      text = LineText(t, cell.line);
    } else {
      text = LineText(t, cell.line);
    }
    SayLine(program, text);
    StartExpression(program, cell.expression);
    PlayVoice(program, cell.voice);
    // kKeepCode and kKeepStory leave the previous values in place.
    if (cell.code != kKeepCode) t.Popupnosyurui = static_cast<Int16>(cell.code);
    if (cell.story != kKeepStory) t.StoryState = static_cast<Int16>(cell.story);
  }
  // The reply's caption is logged as the user's words whether or not a line was found.
  program.chat_monitor.PendingUtterance = program.menus.Caption(item.name);
  LogTurn(program);
  program.talk.DousaFrag = 0;
}

// One follow-up menu: the code that selects it and the menu items it holds.
struct ReplyMenu {
  const char* menu;
  int code;
  std::vector<std::string> items;
};

// Every code appears once; mHenzi1 and mSonnakoto are the only menus with two items.
const ReplyMenu kReplyMenus[] = {
    {"mHenzi1", 53, {"mUn", "mIyanaiyo"}},  {"mFun", 60, {"mFuna"}},
    {"mHe", 61, {"mHea"}},                  {"mNaruhodo", 62, {"mNaruhodoa"}},
    {"mUnb", 63, {"mUnc"}},                 {"mSorede", 64, {"mSoredea"}},
    {"mSoudane", 65, {"mSoudanea"}},        {"mSonnakotonaiyo", 66, {"mSonnakotonaiyoa"}},
    {"mYokattane", 67, {"mYokattanea"}},    {"mHaha", 68, {"mHahaa"}},
    {"mTenten", 69, {"mTentena"}},          {"mArigatou", 70, {"mArigatoua"}},
    {"mEttu", 71, {"mEttua"}},              {"mAnone", 72, {"mAnoneea"}},
    {"mSonnakoto", 73, {"mSonnakotoa", "mUnd"}},
};

}  // namespace

void InstallAnecdotes(Program& program) {
  for (const ReplyItem& item : kReplies) {
    program.menus.AddItem(item.name, item.caption);
    // item refers into the static kReplies array, so the captured reference stays valid for the
    // program's run.
    program.AddMenuHandler(item.name, [&program, &item] { RunReply(program, item); });
  }
  // Offered by no line of hers; choosing it does nothing.
  program.menus.AddItem("mSonnakotonaiyoa", "そんなことないよ");
  program.AddMenuHandler("mSonnakotonaiyoa", [] {});
  for (const ReplyMenu& menu : kReplyMenus) {
    program.menus.DefineMenu(menu.menu, menu.items);
    // Assigning by code means a repeated code would keep only the last menu name.
    program.follow_up_menus[menu.code] = menu.menu;
  }
}

}  // namespace tocotte
