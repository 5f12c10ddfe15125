/*
 * Fills the fixed line tables that the exit handlers pick from at random; each entry is the line's
 * text, her expression and a voice. Callers index them with the random generator's Below over the
 * array sizes, using Below(2) for the group, so a row's count and a table's length are what bound
 * the choice.
 */
#include "program/exit_lines.h"

namespace tocotte {

namespace {

// Short aliases for the faces, so each row's groups read at a glance; in every two-group table,
// each group-0 line uses kSmile.
constexpr Expression kSmile = Expression::kNikottosuru;
constexpr Expression kBigSmile = Expression::kNikottosuru2;
constexpr Expression kTeary = Expression::kUruurusuru;
constexpr Expression kSpeaking = Expression::kSyaberi1;

}  // namespace

const std::array<std::array<Utterance, 2>, 6> kSayounaraReplies = {{
    {{{Plain("あっ？もう　さよならですね"), kSmile, Voice::kSayounara},
      {Plain("そうですか？もう　さよならですか・・・"), kTeary, Voice::kSayounara}}},
    {{{{"あ・・　また今度ですね", true, ""}, kSmile, Voice::kOtukare},
      {Plain("・・・・・ぐっすん・・お休みなさい"), kTeary, Voice::kOyasumi}}},
    {{{Plain("さよーならーーーっ"), kSmile, Voice::kSayounara},
      {Plain("うるうる・・・うるうる・・・"), kTeary, Voice::kSayounara}}},
    {{{Plain("それじゃあ・・・おつかれ様でした"), kSmile, Voice::kOtukare},
      {Plain("それじゃあ・・・またですね"), kTeary, Voice::kHai}}},
    {{{Plain("分かりました　終了して下さいませ"), kSmile, Voice::kUn},
      {Plain("分かりました　終了して下さいませ"), kTeary, Voice::kUn}}},
    {{{Plain("はい・・・・・・さようなら"), kSmile, Voice::kSayounara},
      {Plain("・・・・・・さようならっ！"), kTeary, Voice::kSayounara}}},
}};

// Group 1 uses kSpeaking; several lines carry Voice::kNone.
const std::array<std::array<Utterance, 2>, 6> kYappariReplies = {{
    {{{Plain("あら　そうですか　何かあったら言って下さいね"), kSmile, Voice::kNone},
      {Plain("くすっ　さっき終了するって言ってたのに"), kSpeaking, Voice::kKusukusu}}},
    {{{Plain("じゃあ　もう少し一緒にいましょ！"), kSmile, Voice::kHai},
      {Plain("えっ？　終了はナシですか？（＾＾；"), kSpeaking, Voice::kNone}}},
    {{{Plain("よかったー　まだお話できますね（＾＾"), kSmile, Voice::kAha},
      {Plain("もーーっ、びっくりさせないで下さいよー"), kSpeaking, Voice::kMou}}},
    {{{Plain("はーい、じゃあもうちょっとだけ続けましょうね"), kSmile, Voice::kUn},
      {Plain("あれれ？　気が変わっちゃいました？"), kSpeaking, Voice::kNone}}},
    {{{Plain("うれしいな☆　まだ一緒にいられるんですね"), kSmile, Voice::kArigatou},
      {Plain("ほっ・・・ぺみる、ちょっとさみしくなってたんですよ"), kSpeaking, Voice::kNone}}},
    {{{Plain("分かりました　じゃあ引き続きよろしくね"), kSmile, Voice::kWakattawa},
      {Plain("はいはい、終了はまた後でですね"), kSpeaking, Voice::kHai}}},
}};

// No expression is set here: after saying one of these lines, SayounaraTalk starts the
// book-closing expression itself.
const std::array<Utterance, 6> kSayounaraTalkReading = {{
    {Plain("あ、もうこんな時間ですね・・・ "), Expression::kNone, Voice::kZikandesu},
    {Plain("あ　すいません　そろそろソフトを終了します！"), Expression::kNone, Voice::kOtukare},
    {{"あ、もうそろそろソフトを終了しますけど・・・いいですか？", true, ""}, Expression::kNone, Voice::kNee},
    {Plain("本に夢中になっちゃいました・・・もう終わりの時間ですね"), Expression::kNone, Voice::kNone},
    {Plain("あっ、いけない！　続きはまた明日読むことにしますね"), Expression::kNone, Voice::kZikandesu},
    {Plain("いいところだったんですけど・・・今日はここまでにします"), Expression::kNone, Voice::kOyasumi},
}};

// Group 1 uses kBigSmile; SayounaraTalk picks the line with Below(6) and the group with Below(2),
// matching this table's shape.
const std::array<std::array<Utterance, 2>, 6> kSayounaraTalkLines = {{
    {{{Plain("それじゃあ、そろそろソフトを終了しますよー！"), kSmile, Voice::kOtukare},
      {{"今日も一日お疲れ様でした　", true, ""}, kBigSmile, Voice::kOtukare}}},
    {{{{"そろそろ終わりの時間ですよ　", true, ""}, kSmile, Voice::kZikandesu},
      {Plain("さよーならーーーっ！　もう寝ます（＾＾　Ｇｏｏｄ　Ｎｉｇｈｔ！"), kBigSmile, Voice::kSayounara}}},
    {{{{"今日はここまでにしましょうね　お休みなさい　", true, ""}, kSmile, Voice::kOyasumi},
      {Plain("ソフトの終了時間が来ました　お休みなさい・・・また明日もがんばろーー！！"), kBigSmile,
       Voice::kOyasumi}}},
    {{{Plain("時間になったので終了しますね　今日も楽しかったです（＾＾"), kSmile, Voice::kArigatou},
      {{"また明日も会いに来て下さいね　", true, ""}, kBigSmile, Voice::kNee}}},
    {{{{"ぺみるもそろそろ寝ますね　お休みなさーい　", true, ""}, kSmile, Voice::kOyasumi},
      {Plain("終了の時間でーす！　今日も一日おつかれさまでした☆"), kBigSmile, Voice::kZikandesu}}},
    {{{Plain("それじゃあ、また明日！　忘れ物しないでね"), kSmile, Voice::kWasurenai},
      {{"今日もありがとうございました　", true, ""}, kBigSmile, Voice::kArigatou}}},
}};

// SayOneOf indexes this table with Below(3), a value taken from the table's own length.
const std::array<Utterance, 3> kGoodNightReplies = {{
    {{"お休みなさーーい　", true, ""}, Expression::kNone, Voice::kOyasumi},
    {Plain("明日の準備、忘れないでね・・・"), Expression::kNone, Voice::kWasurenai},
    {Plain("それじゃあ、Ｇｏｏｄ　Ｎｉｇｈｔ！！"), kSmile, Voice::kSayounara},
}};

// OnNotYet chooses from this table the same way, and it stops the automatic exit whether or not
// one of these lines is said.
const std::array<Utterance, 3> kNotYetReplies = {{
    {{"くすくす、分かったわ　　", true, ""}, Expression::kNone, Voice::kKusukusu},
    {Plain("くすくす　いいですよ！　こうなったら、私も頑張って付き合います"), Expression::kWarai,
     Voice::kKusukusu},
    {Plain("しょうがないわねー（笑）　ちょっとだけですよ"), kBigSmile, Voice::kWakattawa},
}};

}  // namespace tocotte
