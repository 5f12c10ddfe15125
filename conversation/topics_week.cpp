// How the week went, answered by the goal the user set on Sunday; and the puzzled answers
// that dodge her questions.
#include "conversation/topics_tables.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

// Same helper as in topics_raised.cpp; each copy lives in its own anonymous namespace, so they
// don't clash. The head comes first, then the user's name.
constexpr Line NameAfter(std::string_view head) { return {head, true, {}}; }

// "そういえば、" + goal + after_goal, and the address when the line has one.
constexpr WeekCell Quoting(std::string_view before, std::string_view after, bool addressed, Expression expression) {
  // Only before goes into the line head. The goal is spliced in later by whatever renders
  // WeekCell, because quotes_goal is set and after is kept beside the cell. The voice stays kNone
  // and the code 0.
  return {{{before, addressed, {}}, expression}, true, after};
}

// Wraps a fixed line: quotes_goal stays false and after_goal empty, so the cell's own line is all
// that is said.
constexpr WeekCell Own(Cell cell) { return {cell}; }

// The three lines that ask how the goal went, as the first three replies say them.
constexpr WeekCell kAsksGoal0 =
    Quoting("そういえば、", "一週間にするって言ってましたけど、うまくいきました？　", true, E::kNikottosuru2);
// Trace with the goal "楽しい": she says "あ、そういえば、楽しい一週間にはなりました？". No name follows, because addressed
// is false.
constexpr WeekCell kAsksGoal1 = Quoting("あ、そういえば、", "一週間にはなりました？", false, E::kNikottosuru);
// Used in slot 5 of each other_goal table except kWasuretaOtherGoal, which has its own wording.
constexpr WeekCell kAsksGoal5 = Quoting("そういえば、", "一週間にするという話はどうでした？", false, E::kNikottosuru);

// ---- "楽しい週" ----

constexpr Cell kTanosiiNoGoal[] = {
    {NameAfter("楽しい週でしたか！よかったですね　"), E::kNikottosuru2},
    {Plain("予定がなくても楽しいなんて、いい一週間でしたね"), E::kNikottosuru},
    {Plain("およ？特に予定はなかったのに、楽しかったんですね"), E::kNikottosuru},
    {Plain("楽しい事って、思いがけずやってくるものですね"), E::kNikottosuru},
    {Plain("来週もきっと楽しい週になりますよ！"), E::kNikottosuru2},
    {Plain("ぺみるもなんだかうれしくなっちゃいます"), E::kNikottosuru},
};

// Reached through kTanosiiGoals when the Sunday goal was "楽しい". No row sets a voice, so each stays
// kNone.
constexpr Cell kTanosiiAsPlanned[] = {
    {NameAfter("わー、以前言ってた通りになりましたねー　"), E::kNikottosuru2},
    {Plain("楽しい週にするって言ってましたもんね！目標達成です！"), E::kNikottosuru},
    {Plain("有言実行ですね　えらいです！"), E::kNikottosuru},
    {Plain("楽しい週にするって目標、ちゃんと覚えてましたよ"), E::kNikottosuru},
    {Plain("来週も楽しい週にしちゃいましょう！"), E::kNikottosuru2},
    {Plain("ふふっ、ぺみるもその楽しさ、分けてもらいたいな"), E::kNikottosuru},
};

// The only known goal for this reply. Any other goal is answered from kTanosiiOtherGoal, as
// WeekReply lays them out.
constexpr GoalSet kTanosiiGoals[] = {{"楽しい", kTanosiiAsPlanned}};

// Six slots, as SixEach requires. Slots 0, 1 and 5 quote the goal through the shared kAsksGoal
// cells; slots 2 to 4 are fixed lines.
constexpr WeekCell kTanosiiOtherGoal[] = {
    kAsksGoal0,
    kAsksGoal1,
    Own({Plain("楽しかったなら、それが一番ですね"), E::kNikottosuru}),
    Own({Plain("目標とはちょっと違っても、楽しければいいですよね"), E::kNikottosuru}),
    Own({Plain("来週も楽しい週になるといいですね"), E::kNikottosuru2}),
    kAsksGoal5,
};

// ---- "まあ、こんなものかな" ----

constexpr Cell kKonnamonoNoGoal[] = {
    {NameAfter("まあまあの一週間でしたか　"), E::kNikottosuru2},
    {Plain("こんなものかな、ですか　ちょうどいい感じですね"), E::kNikottosuru},
    {Plain("およ？そういえば今週は特に予定無かったんじゃ・・・？"), E::kNikottosuru},
    {Plain("何事もなく過ごせたなら、それで十分ですよ"), E::kNikottosuru},
    {Plain("来週は何か目標を決めてみましょうか？"), E::kNikottosuru2},
    {Plain("ふふっ、ぺみるの一週間もそんな感じでした"), E::kNikottosuru},
};

// Row 2 is the only row in this table that sets a voice, kOtukare.
constexpr Cell kKonnamonoGanbatta[] = {
    {NameAfter("がんばるって言ってましたけど、まあまあでしたか　"), E::kNikottosuru2},
    {Plain("がんばった分、ちゃんと結果は出てますよ"), E::kNikottosuru},
    {Plain("がんばる一週間にするって言ってましたもんね　お疲れ様でした"), E::kNikottosuru, V::kOtukare},
    {Plain("まあまあでも、がんばったんだからえらいです！"), E::kNikottosuru},
    {Plain("来週はもっとがんばっちゃいましょう！"), E::kNikottosuru2},
    {Plain("がんばった自分を、ちょっとほめてあげて下さいね"), E::kNikottosuru},
};

// "がんばる" is also a known goal of kTukaretaGoals, with different lines. Each WeekReply holds its
// own GoalSet span, so the same goal gets lines that fit the reply chosen.
constexpr GoalSet kKonnamonoGoals[] = {{"がんばる", kKonnamonoGanbatta}};

// Same slot layout as kTanosiiOtherGoal, with this reply's own fixed lines in slots 2 to 4.
constexpr WeekCell kKonnamonoOtherGoal[] = {
    kAsksGoal0,
    kAsksGoal1,
    Own({Plain("こんなものかな、って思えるなら上出来ですよ"), E::kNikottosuru}),
    Own({Plain("まあまあの一週間も、悪くないですよね"), E::kNikottosuru}),
    Own({Plain("来週はもう少しいい週になるといいですね"), E::kNikottosuru2}),
    kAsksGoal5,
};

// ---- "つ、疲れた・・・" ----

constexpr Cell kTukaretaNoGoal[] = {
    {NameAfter("お疲れ様でした　"), E::kNikottosuru2, V::kOtukare},
    {Plain("予定もなかったのに、そんなに疲れちゃったんですか？"), E::kNikottosuru},
    {Plain("ゆっくり休んで下さいね"), E::kNikottosuru},
    {Plain("疲れた時は、あったかいお風呂に入って早く寝るのが一番です"), E::kNikottosuru},
    {Plain("週末はのんびりして下さいね"), E::kNikottosuru2},
    {Plain("ぺみるがコーヒー入れてあげますね"), E::kNikottosuru},
};

// Row 0 plays kOtukare, as row 0 of kTukaretaNoGoal does.
constexpr Cell kTukaretaGanbatta[] = {
    {NameAfter("がんばった証拠ですね　お疲れ様でした　"), E::kNikottosuru2, V::kOtukare},
    {Plain("がんばるって言ってましたもんね・・・本当にがんばったんですね"), E::kNikottosuru},
    {Plain("がんばりすぎて疲れちゃったんですね"), E::kNikottosuru},
    {Plain("よくがんばりました！週末はゆっくり休んで下さい"), E::kNikottosuru},
    {Plain("がんばった一週間のごほうびに、何かおいしいものでも食べましょう！"), E::kNikottosuru2},
    {Plain("疲れるほどがんばれるなんて、すごいです"), E::kNikottosuru},
};

// Lines for the goal "休養する", which no other reply lists among its known goals.
constexpr Cell kTukaretaKyuuyou[] = {
    {NameAfter("ありゃ、今週は休養するとか言っていたのに・・　"), E::kNikottosuru2},
    {Plain("休養する一週間のはずが・・・なかなかうまくいきませんね"), E::kNikottosuru},
    {Plain("休むつもりが、逆に疲れちゃったんですか？"), E::kNikottosuru},
    {Plain("休養はまた来週に持ち越しですね"), E::kNikottosuru},
    {Plain("今度こそ、ちゃんと休んで下さいね"), E::kNikottosuru2},
    {Plain("お休みの日くらい、ゆっくりして下さい"), E::kNikottosuru},
};

// This is the only reply with two known goals. Each set must still hold six rows for SixEach to
// pass.
constexpr GoalSet kTukaretaGoals[] = {{"がんばる", kTukaretaGanbatta}, {"休養する", kTukaretaKyuuyou}};

// The shared quoting cells fill slots 0, 1 and 5, as in the other replies except "忘れた".
constexpr WeekCell kTukaretaOtherGoal[] = {
    kAsksGoal0,
    kAsksGoal1,
    Own({Plain("疲れた時は、無理しないで休んで下さいね"), E::kNikottosuru}),
    Own({Plain("お疲れ様でした・・・週末はのんびりしましょう"), E::kNikottosuru}),
    Own({Plain("がんばった自分にごほうびをあげて下さいね"), E::kNikottosuru2}),
    kAsksGoal5,
};

// ---- "忘れた" ----

constexpr Cell kWasuretaNoGoal[] = {
    {Plain("今週は予定は無しでしたよっ（＾＾"), E::kNikottosuru},
    {Plain("忘れちゃうくらい、いろいろあったんですか？"), E::kNikottosuru},
    {Plain("くすくす、忘れっぽいですね"), E::kNikottosuru, V::kKusukusu},
    {Plain("何もなかったなら、平和な一週間だったって事ですね"), E::kNikottosuru},
    {Plain("来週は、ちゃんと覚えておいて下さいね"), E::kNikottosuru2},
    {Plain("そういえば、今週の目標は決めてませんでしたね"), E::kNikottosuru},
};

// Lines for the goal "楽しい" when the user says they forgot. Rows 0 and 4 use kNikottosuru2, as in
// the other tables of this file.
constexpr Cell kWasuretaTanosii[] = {
    {NameAfter("楽しい一週間にするって言ってましたよ！　"), E::kNikottosuru2},
    {Plain("えーっ、楽しい週にするって言ってたのに、忘れちゃったんですか？"), E::kNikottosuru},
    {Plain("楽しい事がありすぎて、忘れちゃったとか？"), E::kNikottosuru},
    {Plain("楽しかった事、思い出してみて下さいね"), E::kNikottosuru},
    {Plain("来週こそ、楽しい週にしましょうね"), E::kNikottosuru2},
    {Plain("忘れちゃうなんて・・・楽しくなかったのかな？"), E::kNikottosuru},
};

// "節約する" appears only in this reply's known goals, so the other replies answer it from their
// other_goal tables.
constexpr Cell kWasuretaSetuyaku[] = {
    {NameAfter("節約するって言ってましたよ！　"), E::kNikottosuru2},
    {Plain("節約する週にするって言ってたのに・・・お財布は大丈夫ですか？"), E::kNikottosuru},
    {Plain("忘れちゃったって事は・・・もしかして使いすぎちゃいました？"), E::kNikottosuru},
    {Plain("節約の目標、来週まで持ち越しですね"), E::kNikottosuru},
    {Plain("来週こそ、節約がんばりましょう！"), E::kNikottosuru2},
    {Plain("レシートを見たら思い出すかもしれませんよ（笑）"), E::kNikottosuru},
};

// Two known goals. "楽しい" is shared with kTanosiiGoals but answered with different lines here.
constexpr GoalSet kWasuretaGoals[] = {{"楽しい", kWasuretaTanosii}, {"節約する", kWasuretaSetuyaku}};

constexpr WeekCell kWasuretaOtherGoal[] = {
    Quoting("そういえば、", "一週間にするって言ってましたよ！　", true, E::kNikottosuru2),
    Quoting("あ、そういえば、", "一週間にしたいって言ってましたよ・・・", false, E::kNikottosuru),
    Own({Plain("忘れちゃうなんて、忙しかったんですね"), E::kNikottosuru}),
    Own({Plain("来週の目標は、忘れないように書いておきましょうね"), E::kNikottosuru}),
    Own({Plain("ふふっ、ぺみるはちゃんと覚えてますからね"), E::kNikottosuru2}),
    Quoting("そういえば、", "一週間にするという話をしていたような気がするんですけど・・・？", false,
            E::kNikottosuru),
};

// Four replies, each giving its item name, its caption and its three tables. SixEach below is
// asserted on each index by hand.
constexpr WeekReply kWeekReplies[] = {
    {"mTanosiiSyuu", "楽しい週", kTanosiiNoGoal, kTanosiiGoals, kTanosiiOtherGoal},
    {"mKonnamono", "まあ、こんなものかな", kKonnamonoNoGoal, kKonnamonoGoals, kKonnamonoOtherGoal},
    {"mTukareta", "つ、疲れた・・・", kTukaretaNoGoal, kTukaretaGoals, kTukaretaOtherGoal},
    {"mWasureta", "忘れた", kWasuretaNoGoal, kWasuretaGoals, kWasuretaOtherGoal},
};

// ---- puzzled answers ----

constexpr Cell kEAsksAgain[] = {
    {Plain("あのー？今週はどんな週にするつもりです？？"), E::kNikottosuru2, V::kNone, 132},
    {Plain("えっと、今週の目標があったら教えてくださいね！"), E::kNikottosuru, V::kNone, 132},
    {Plain("今週の目標ですよー　もう一回聞きますね"), E::kNikottosuru, V::kNone, 132},
    {Plain("・・・あれ？聞こえませんでした？今週の目標です！"), E::kMetenninaru, V::kNone, 132},
    {NameAfter("だからー、今週はどんな週にするんですか？　"), E::kNikottosuru2, V::kNone, 132},
    {Plain("くすくす、今週の目標を一言でどうぞ！"), E::kNikottosuru, V::kKusukusu, 132},
};

// Also what "ほえ？" gets once it has been said too often.
constexpr Cell kEAnnoyed[] = {
    {Plain("もしもしー？"), E::kMetenninaru},
    {Plain("もう！"), E::kPunpunsuru, V::kMou},
    {NameAfter("もーう、からかわないでください・・・"), E::kUruurusuru},
    {Plain("むむむ（；；"), E::kMetenninaru},
    {Plain("ひくひく・・・"), E::kUruurusuru},
    {Plain("あのー・・・聞いてくださーーーい"), E::kNikottosuru},
};

// Code 137 is the same as kSaturday's code for the "how was your week" question.
constexpr Cell kHaAsksAgain[] = {
    {Plain("あのー？今週はどんな週でした？？"), E::kNikottosuru2, V::kNone, 137},
    {Plain("何か今週はいい事有りました？"), E::kNikottosuru, V::kNone, 137},
    {Plain("今週の感想ですよー　もう一回聞きますね"), E::kNikottosuru, V::kNone, 137},
    {Plain("・・・あれ？聞こえませんでした？今週はどうでした？"), E::kMetenninaru, V::kNone, 137},
    {NameAfter("えっと、この一週間どうでした？　"), E::kNikottosuru2, V::kNone, 137},
    {Plain("くすくす、今週を振り返ってみて下さい"), E::kNikottosuru, V::kKusukusu, 137},
};

// Row 5 is the only row here with a voice, kMou.
constexpr Cell kHaAnnoyed[] = {
    {Plain("もしもしー？もしもしー？"), E::kMetenninaru},
    {Plain("うーん"), E::kNikottosuru},
    {Plain("むむむーーー、からかってません？"), E::kPunpunsuru},
    {Plain("あう・・・"), E::kUruurusuru},
    {Plain("あのー・・・もしもし？"), E::kSyaberi1},
    {NameAfter("もう！ちゃんと答えて下さいよー　"), E::kPunpunsuru, V::kMou},
};

// Unlike the other two asks-again tables, these rows set no code, so it stays 0. Only rows 2 and 3
// address the user.
constexpr Cell kHoeAsksAgain[] = {
    {Plain("のってるかーーい？"), E::kNikottosuru2},
    {Plain("えっと、のってるかーーい？（小声）"), E::kNikottosuru},
    {NameAfter("あのー？"), E::kNikottosuru},
    {NameAfter("うーーん、なんか、のりがいまいちですね"), E::kMetenninaru},
    {Plain("ほえ？"), E::kSyaberi1},
    {Plain("ほえほえ？"), E::kNikottosuru},
};

// mHoe takes kEAnnoyed rather than a table of its own, so changing kEAnnoyed changes both the "え？"
// and the "ほえ？" replies.
constexpr PuzzledItem kPuzzled[] = {
    {"mE", "え？", Puzzle::kE, kEAsksAgain, kEAnnoyed},
    {"mHa", "は？？？", Puzzle::kHa, kHaAsksAgain, kHaAnnoyed},
    {"mHoe", "ほえ？", Puzzle::kHoe, kHoeAsksAgain, kEAnnoyed},
};

// Compile-time count of every table in one reply: no_goal, other_goal and each known GoalSet must
// hold six rows. The PuzzledItems tables are not checked by anything here.
constexpr bool SixEach(const WeekReply& reply) {
  if (reply.no_goal.size() != 6 || reply.other_goal.size() != 6) return false;
  // A reply with no known goals passes, since the loop then checks nothing.
  for (const GoalSet& set : reply.known_goals) {
    if (set.cells.size() != 6) return false;
  }
  return true;
}
// Each index is listed by hand. A reply appended to kWeekReplies goes unchecked until a term is
// added here. Removing one makes an index go out of range in a constant expression, which fails
// the build.
static_assert(SixEach(kWeekReplies[0]) && SixEach(kWeekReplies[1]) && SixEach(kWeekReplies[2]) &&
              SixEach(kWeekReplies[3]));

}  // namespace

// Views over this file's static tables, valid for the whole run.
std::span<const WeekReply> WeekReplies() { return kWeekReplies; }
std::span<const PuzzledItem> PuzzledItems() { return kPuzzled; }

}  // namespace tocotte
