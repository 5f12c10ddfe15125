/*
 * Defines the three six-line tables declared in the header. Each entry is an Utterance built
 * either with Plain or with a three-part initializer whose middle value is true. Some entries also
 * give an expression and a voice, and the others keep the defaults.
 */
#include "character/idle_lines.h"

namespace tocotte {

// The std::array size of 6 must match the header's declaration, so adding a line changes both
// files.
const std::array<Utterance, 6> kCoffeeLines = {{
    {Plain("どーも　お疲れ様です　たまには一休みしませんか？")},
    {Plain("はい　・・・コーヒーはいかがですか？　気分転換になりますよ"), Expression::kNone, Voice::kHai},
    {Plain("どうですか進み具合は？順調ですか？")},
    {Plain("コーヒーでも飲んで気分転換しません？　おいしいですよ")},
    {Plain("あ・・・コーヒーです　そろそろ飲みたいんじゃないかなーと思って"), Expression::kNone,
     Voice::kNee},
    {{"はい　ぺみるちゃん特製コーヒーです  ", true, "！"}, Expression::kNone, Voice::kHai},
}};

const std::array<Utterance, 6> kBookOfferLines = {{
    {{"あ・・そうそう　この本読んでみませんか？　なかなか面白いんですよ　", true, ""},
     Expression::kNone, Voice::kNee},
    {Plain("そういえば、この本読みたいって言ってませんでした？　今度感想聞きたいなーー")},
    {Plain("あ　これこれ　この本前に読みたいって言ってたでしょ　はいどうぞ！")},
    {Plain("ごめんなさい　これ前に借りてた本です　忘れてました")},
    {Plain("あ？この本ってあなたのですよね　この前掃除してたら出てきました"), Expression::kNone,
     Voice::kNee},
    {Plain("ごそごそ・・・えーとえーと、前にこの本探してませんでした？")},
}};

const std::array<Utterance, 6> kBookReturnLines = {{
    {Plain("あ・・・はい　この本をしまっておけばいいんですね　じゃあここに戻しておきます"),
     Expression::kNone, Voice::kWakattawa},
    {{"うれしいな　この本を貸してくれるんですか　", true,
      "？　じゃあ後で読もうかしら　ここにおいて・・・と"}},
    {Plain("あ・・・はいはい、この本を元に戻せばいいんですね　また必要な時は言って下さいね"),
     Expression::kNone, Voice::kUn},
    {Plain("えーと　どうしようかな　この本貸してくれるのはいいんだけど・・・とりあえずここにおいときましょ")},
    {Plain("えっと、戻すんですねこの本　分かりました")},
    {Plain("ぺみるにこの本を貸してくれるんですか？　うれしいなー　でも難しかったりして"),
     Expression::kNone, Voice::kAha},
}};

}  // namespace tocotte
