/*
 * Holds the fixed sets of six lines that the settings conversation picks from with Below(6):
 * questions about the honorific, and replies to "Ｙｅｓ" and "Ｎｏ".
 */
#include "program/settings_lines.h"

namespace tocotte {

const std::array<Line, 6> kHonorificQuestions = {{
    Plain("ＯＫ！・・・じゃあ名前の後は何とお呼びすればいいですか？"),
    Plain("分かりました・・・じゃあ名前の後は何とお呼びすればいいですか？"),
    Plain("あ・・・えーと・・・じゃあ名前の後は何とお呼びすればいいですか？"),
    Plain("・・・えっと、それで名前の後は何とお呼びすればいいですか？"),
    Plain("了解！・・・じゃあ名前の後は何とお呼びすればいいですか？"),
    Plain("はいはい・・・じゃあ名前の後は何とお呼びすればいいですか？　"),
}};

// Chosen by OnNameEntered only while she is reading; the caller then starts the kHonwoziru
// expression.
const std::array<Line, 6> kHonorificQuestionsReading = {{
    Plain("うまく記入できました？・・・じゃあ名前の後は何とお呼びすればいいですか？"),
    Plain("ごめんなさい、本に夢中で・・・じゃあ名前の後は何とお呼びすればいいですか？"),
    Plain("あ、書けました？・・・じゃあ名前の後は何とお呼びすればいいですか？"),
    Plain("ＯＫ！記入できたようですね・・・じゃあ名前の後は何とお呼びすればいいですか？　"),
    Plain("本はちょっと置いといて、と・・・じゃあ名前の後は何とお呼びすればいいですか？"),
    Plain("入力ありがとうございます・・・じゃあ名前の後は何とお呼びすればいいですか？"),
}};

// Each reply carries its own expression and voice; after any of these, OnHonorificAnswer sets
// Popupnosyurui to 0.
const std::array<Utterance, 6> kHonorificYesReplies = {{
    {{"ＯＫ！・・・じゃあ", true, "とお呼びします　これからもよろしくね"}, Expression::kNikottosuru,
     Voice::kHai},
    {{"あ・・・えーと・・・", true, "ですね？"}, Expression::kNikottosuru, Voice::kNone},
    {{"", true, "・・・ですね！　これからもよろしくお願いしまーーす"}, Expression::kNikottosuru,
     Voice::kArigatou},
    {Plain("了解！・・・これからもよろしくね！"), Expression::kNikottosuru, Voice::kWakattawa},
    {{"はーい！　今日から", true, "ですね（＾＾　よろしくお願いします"}, Expression::kNikottosuru,
     Voice::kAha},
    {{"うん、いい呼び方ですね☆　", true, "、これからもよろしくね"}, Expression::kNikottosuru,
     Voice::kUn},
}};

// Each line asks for the name again, matching the name window that OnHonorificAnswer reopens after
// saying it.
const std::array<Utterance, 6> kHonorificNoReplies = {{
    {Plain("あれ？呼び方気に入りませんでした？じゃあ何とお呼びしましょうか？"), Expression::kNikottosuru,
     Voice::kNone},
    {Plain("うーーーーーーん、じゃあもう一度入力し直して下さいね"), Expression::kNikottosuru, Voice::kUn},
    {Plain("あらら、ごめんなさい（＾＾；　もう一度名前から教えて下さい"), Expression::kNikottosuru,
     Voice::kNone},
    {Plain("違いました？　じゃあもう一回、名前を入れ直して下さいね"), Expression::kNikottosuru, Voice::kHai},
    {Plain("ありゃ・・・じゃあ最初からやり直しましょう！　名前をどうぞ"), Expression::kNikottosuru,
     Voice::kNone},
    {Plain("ぺみる、聞き間違えちゃいました？　もう一度名前を入力して下さいね"), Expression::kNikottosuru,
     Voice::kNee},
}};

}  // namespace tocotte
