// The lines of her answer menus. Three-line items give every line its own face; the six-line
// sets keep one rhythm (a big smile for the first two, a smile, a blank stare, plain talk and
// a smile to close) unless a line asks for a different face.

#include <algorithm>

#include "conversation/talk_answers.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

// A line that ends with the user's name and honorific, or begins with it.
constexpr Line Ending(std::string_view head) { return {head, true, {}}; }
// The head is empty and the name flag is set, so the user's name comes first and the tail follows
// it; the last line of kMizudake is built this way.
constexpr Line Opening(std::string_view tail) { return {{}, true, tail}; }

// ---- Talk7: why she is still up ----

constexpr Cell kBenkyoutyuu[] = {
    {Plain("・・・・ﾊﾟｿｺﾝやりながら勉強？"), E::kMetenninaru},
    {{"こんな時間まで勉強ですか・・・えらいですね　", true, "！"}, E::kNikottosuru},
    {Plain("夜食でも作ってあげたいな・・・がんばって下さいね"), E::kNikottosuru2},
};

// The middle line is the only one here that gives a voice (kOtukare). The last line places the
// name between its head and its tail, with the kUreiwo face.
constexpr Cell kZangyoutyuu[] = {
    {Plain("ファイトーーーー！！"), E::kNikottosuru2},
    {Plain("お疲れ様！"), E::kNikottosuru, V::kOtukare},
    {{"こんな遅くまでお仕事なんて・・・", true, "、無理しすぎないで下さいね"}, E::kUreiwo},
};

// Leads to the sheep counting.
constexpr Cell kFuminsyou[] = {
    {Plain("そうですか・・・じゃあ、ひつじさん数えてあげるね・・・"), E::kNikottosuru, V::kNone, 119},
    {Plain("ふふふ・・・じゃあひつじさんを数えましょうか"), E::kNikottosuru2, V::kNone, 119},
    {Plain("じゃあ、眠れるおまじない　かけてあげましょう・・・"), E::kSyaberi1, V::kNone, 119},
};

// Only the third line carries the name, set between its head and its tail, and it has the
// blank-stare face.
constexpr Cell kNetakunai[] = {
    {Plain("くすくす・・・子供みたいなこと言ってますね"), E::kNikottosuru},
    {Plain("夜更かしは体に毒ですよーー　明日起きられなくても知りませんからね"), E::kSyaberi1},
    {{"えーーっ、", true, "ったら・・・わがままなんだから（＾＾；"}, E::kMetenninaru},
};

// The questions get the blank stare, the joke gets the big smile and the worry gets kUreiwo. No
// line here uses the name or gives a voice.
constexpr Cell kMaazyan[] = {
    {Plain("麻雀ですか？　ﾊﾟｿｺﾝで？　それとも誰かとやってるんですか？"), E::kMetenninaru},
    {Plain("ロン！・・・なーんて、ぺみるは役も分からないんですけどね（＾＾；"), E::kNikottosuru2},
    {Plain("徹夜で麻雀なんて・・・明日が心配です・・・"), E::kUreiwo},
};

// The good-night line that closes the table is the only one here with a voice, kOyasumi.
constexpr Cell kDokusyotyuu[] = {
    {Plain("どんな本を読んでるんですか？　ぺみるも本、大好きなんです"), E::kNikottosuru2},
    {Plain("面白い本だと、やめられなくなっちゃいますよね・・・"), E::kSyaberi1},
    {Plain("じゃあ・・・お休みなさい・・・"), E::kNikottosuru, V::kOyasumi},
};

// ---- Talk8: the day's plans ----

constexpr Cell kGakkou[] = {
    {Plain("いってらっしゃーーい"), E::kNikottosuru2},
    {Plain("忘れ物はないですか？　教科書とかお弁当とか・・・"), E::kSyaberi1},
    {Ending("授業中に居眠りしちゃだめですよ　"), E::kNikottosuru},
};

// These are plain lines only, so the name never appears. The commuting line takes the kUreiwo
// face.
constexpr Cell kKaisya[] = {
    {Plain("上司に怒られてもめげないでね・・・"), E::kSyaberi1},
    {Plain("お仕事がんばって下さいね！　ぺみるはここで待ってますから"), E::kNikottosuru2},
    {Plain("満員電車ですか？・・・大変ですね・・・"), E::kUreiwo},
};

// The plea in the middle line is the only place in these tables for Talk8 that uses the
// kUruurusuru face.
constexpr Cell kRyokou[] = {
    {Plain("海ですか？山ですか？温泉ですか？キャンプですか？"), E::kMetenninaru},
    {Plain("いいなーー　ぺみるも連れてって下さいよーー"), E::kUruurusuru},
    {Plain("おみやげ、楽しみにしてますね（＾＾"), E::kNikottosuru2},
};

// Three plain lines, each with its own face, and none of them names a voice.
constexpr Cell kKaimono[] = {
    {Plain("何を買うんですか？　ぺみるにも何か買ってきて下さい（＾＾"), E::kNikottosuru2},
    {Plain("衝動買いには気を付けて下さいね・・・"), E::kSyaberi1},
    {Plain("お買い物って、見てるだけでも楽しいですよね"), E::kNikottosuru},
};

// The shock face kGaantosuru comes first, then a sulking kUreiwo line that ends on the name, then
// a smile. Answer gives a single draw over these lines, so only one of them is said.
constexpr Cell kDeeto[] = {
    {Plain("えっ・・・デートですか！？"), E::kGaantosuru},
    {{"ふーーん・・・よかったですね　", true, "・・・"}, E::kUreiwo},
    {Plain("くすくす、楽しんできて下さいね　あとでお話聞かせて下さいね！"), E::kNikottosuru},
};

// The first line pairs the big smile with the kAha voice. The other two are plain and give no
// voice.
constexpr Cell kIeniiru[] = {
    {Plain("くすくす、じゃあ、いっしょにいましょーよ"), E::kNikottosuru2, V::kAha},
    {Plain("たまには家でのんびりするのもいいですよね"), E::kNikottosuru},
    {Plain("お部屋の掃除でもしたらどうですか？（＾＾；"), E::kSyaberi1},
};

// The surprised question gets the blank stare, the offer to keep talking gets the big smile, and
// the closing thought gets plain talk.
constexpr Cell kNannimonasi[] = {
    {Plain("何にも無し・・・ですか？　もったいないなーー"), E::kMetenninaru},
    {Plain("じゃあ、ぺみるとずーーっとお話ししましょうか！"), E::kNikottosuru2},
    {Plain("予定がない日って、なんだかわくわくしませんか？"), E::kSyaberi1},
};

// Only the good-night line uses the name: its head ends with a comma, and the wish for good dreams
// is its tail.
constexpr Cell kKorekaraneru[] = {
    {Plain("えっ？　今から寝るんですか？"), E::kMetenninaru},
    {Plain("夜のお仕事明けですか？・・・お疲れ様でした"), E::kUreiwo},
    {{"おやすみなさい、", true, "・・・いい夢見て下さいね"}, E::kNikottosuru},
};

// ---- Talk9: breakfast ----

constexpr Cell kPantoGyuunyuu[] = {
    {Plain("野菜も食べてます？"), E::kSyaberi1},
    {Plain("パンと牛乳・・・洋風ですね　ぺみるはトーストにジャムが好きです"), E::kNikottosuru},
    {Plain("牛乳を飲むと背が伸びる・・・かな？（＾＾"), E::kNikottosuru2},
};

// All three lines are plain, and their faces run big smile, smile, plain talk.
constexpr Cell kGohantoMisosiru[] = {
    {Plain("やっぱり朝は和食ですよねーー"), E::kNikottosuru2},
    {Plain("みそ汁の具は何でした？　ぺみるはお豆腐とわかめが好き！"), E::kNikottosuru},
    {Plain("しっかり食べて、今日も一日がんばって下さいね"), E::kSyaberi1},
};

// The table ends on an Opening line, so the name leads the closing question.
constexpr Cell kMizudake[] = {
    {Plain("えっ？　水だけ・・・ですか？"), E::kMetenninaru},
    {Plain("それじゃあ、お昼までもちませんよ・・・"), E::kUreiwo},
    {Opening("・・・ダイエット中なんですか？"), E::kSyaberi1},
};

// The outburst in the middle line gets the shock face kGaantosuru. The lines before and after it
// are worry and plain advice.
constexpr Cell kTyousyokunuki[] = {
    {Plain("いけませんよ　朝食はちゃんととらなきゃ・・・"), E::kUreiwo},
    {Plain("あーーっ、朝ごはん抜くと頭が働かないんですよ！"), E::kGaantosuru},
    {Plain("明日はちょっと早起きして、ちゃんと食べて下さいね"), E::kSyaberi1},
};

// Three plain lines with no voice: the stare for the surprise, a smile for the admission, and
// plain talk for the warning.
constexpr Cell kOkasi[] = {
    {Plain("お、おかし？　朝から？"), E::kMetenninaru},
    {Plain("くすくす・・・ぺみるもたまにやっちゃいます（＾＾；"), E::kNikottosuru},
    {Plain("虫歯になっても知りませんよーー"), E::kSyaberi1},
};

// She guesses, and stares at her own guesses.
constexpr Cell kAsaSonota[] = {
    {Plain("ふふふ・・・・分かったわ・・・朝からラーメンでしょ・・・"), E::kMetenninaru},
    {Plain("その他って・・・・なんだかあやしいですね"), E::kMetenninaru},
    {Plain("えーっ　何だろう・・・朝からカレーとか？"), E::kMetenninaru},
};

// ---- Talk10: how she looks ----

constexpr Cell kBizin[] = {
    {Plain("くすくす・・・本当ですか？　うれしいな"), E::kNikottosuru2, V::kKusukusu},
    {Plain("あなたは・・・・お目が高い！"), E::kNikottosuru2},
    {Plain("えへへ・・・そんな事言われたの初めてです"), E::kNikottosuru},
    {Plain("えっ・・・び、美人？　ぺみるがですか？"), E::kMetenninaru},
    {{"お世辞でもうれしいです　", true, "、ありがとう"}, E::kSyaberi1},
    {Plain("あははは　照れちゃいますよーー"), E::kNikottosuru, V::kAhaha},
};

// The table follows the six-line rhythm, with the kKusukusu voice on the first line and kAhaha on
// the last. The third line is an Opening one, so the name starts it.
constexpr Cell kKawaiiKo[] = {
    {Plain("くすくす　ありがとうございます！"), E::kNikottosuru2, V::kKusukusu},
    {Plain("可愛いって言われると、なんだか元気が出ちゃいます"), E::kNikottosuru2},
    {Opening("にそう言ってもらえるのが一番うれしいです"), E::kNikottosuru},
    {Plain("か・・・可愛い？　・・・ぽっ"), E::kMetenninaru},
    {Plain("毎日鏡の前で練習してるかいがありました（＾＾"), E::kSyaberi1},
    {Plain("あははは　もっと言って下さーーい"), E::kNikottosuru, V::kAhaha},
};

// It keeps the same rhythm and the same kKusukusu and kAhaha voices as its neighbours, and no line
// uses the name.
constexpr Cell kHutuuKana[] = {
    {Plain("くすくす・・・普通ですか　まあ、そうかもしれませんね"), E::kNikottosuru2, V::kKusukusu},
    {Plain("普通が一番ってよく言いますもんね！"), E::kNikottosuru2},
    {Plain("普通の女の子・・・それもいいかも"), E::kNikottosuru},
    {Plain("ふ、普通・・・ですか？"), E::kMetenninaru},
    {Plain("うーん・・・もうちょっと個性を出した方がいいのかな"), E::kSyaberi1},
    {Plain("あははは　ぺみるは普通の女の子ですよーー"), E::kNikottosuru, V::kAhaha},
};

// The rhythm and the voices match kKawaiiKo. The fifth line, in the plain-talk slot, opens with
// the name.
constexpr Cell kOtonasii[] = {
    {Plain("くすくす・・・そう見えます？　本当はおしゃべりなんですよ"), E::kNikottosuru2, V::kKusukusu},
    {Plain("おとなしい・・・おしとやかってことですよね？"), E::kNikottosuru2},
    {Plain("えへへ・・・猫かぶってるの、ばれてないみたい"), E::kNikottosuru},
    {Plain("え？　ぺみる、そんなにおとなしいですか？"), E::kMetenninaru},
    {Opening("の前だと、ちょっと緊張しちゃうんです"), E::kSyaberi1},
    {Plain("あははは　いつまでおとなしくしていられるかなー"), E::kNikottosuru, V::kAhaha},
};

// This table breaks the rhythm twice. The first line takes the shock face with kGaan, and the
// fourth sulks with kPunpunsuru and kMou where the blank stare would be.
constexpr Cell kHen[] = {
    {Plain("があん！"), E::kGaantosuru, V::kGaan},
    {Plain("変って・・・どこがですかーー？"), E::kNikottosuru2},
    {Plain("ふふ・・・よく言われるんです・・・なーんてね"), E::kNikottosuru},
    {Plain("・・・どーせ　変ですよーだ"), E::kPunpunsuru, V::kMou},
    {Plain("うーん・・・自分じゃよく分からないんですけど"), E::kSyaberi1},
    {Plain("あははは　変わってるって事は個性的って事ですよね！"), E::kNikottosuru, V::kAhaha},
};

// It opens with the same shock face and kGaan voice as kHen. The fifth line starts with the name,
// and the last keeps kAhaha.
constexpr Cell kDonkusai[] = {
    {Plain("があん！"), E::kGaantosuru, V::kGaan},
    {Plain("うう・・・たしかに、よく何もないところで転んじゃいます"), E::kNikottosuru2},
    {Plain("どんくさくても、一生懸命がんばってるんですよ"), E::kNikottosuru},
    {Plain("ど、どんくさい・・・？"), E::kMetenninaru},
    {Opening("ったら、ひどーーい"), E::kSyaberi1},
    {Plain("あははは　ばれちゃいました？"), E::kNikottosuru, V::kAhaha},
};

// The fifth line adds the kSirimasen voice to plain talk. The other slots keep the rhythm and the
// first and last voices.
constexpr Cell kYokuWakaranai[] = {
    {Plain("くすくす・・・ぺみるって謎の多い女の子なんです"), E::kNikottosuru2, V::kKusukusu},
    {Plain("じゃあ、これからも＜とこっと＞を使ってみてくださいね！"), E::kNikottosuru2},
    {Plain("もっとお話ししたら、きっと分かってもらえますよ"), E::kNikottosuru},
    {Plain("えっ　分からない・・・ですか？"), E::kMetenninaru},
    {Plain("その件について、お答えできませーーん"), E::kSyaberi1, V::kSirimasen},
    {Plain("あははは　ぺみるにもよく分かりません"), E::kNikottosuru, V::kAhaha},
};

// ---- Talk12: how study and work are going ----

constexpr Cell kZekkoutyou[] = {
    {Plain("くすくす　絶好調ですか！　いいですねー"), E::kNikottosuru2, V::kKusukusu},
    {Plain("天があなたに味方してるわ！・・・なんちゃって"), E::kNikottosuru2},
    {{"その調子でがんばって下さいね　", true, "！"}, E::kNikottosuru},
    {Plain("えっ、絶好調？　うらやましいなー"), E::kMetenninaru},
    {Plain("調子がいい時こそ、油断は禁物ですよ"), E::kSyaberi1},
    {Plain("あははは　ぺみるも負けてられませんね"), E::kNikottosuru, V::kAhaha},
};

// No line here uses the name, and voices appear only on the first and last lines.
constexpr Cell kMazumazu[] = {
    {Plain("くすくす　まずまずなら上出来ですよ"), E::kNikottosuru2, V::kKusukusu},
    {Plain("このままコツコツいきましょう！"), E::kNikottosuru2},
    {Plain("まずまず・・・いい感じですね"), E::kNikottosuru},
    {Plain("まずまず・・・？　本当は結構いいんでしょ？"), E::kMetenninaru},
    {Plain("焦らずに、一歩ずつですよね"), E::kSyaberi1},
    {Plain("あははは　ぺみるもまずまずってところかな"), E::kNikottosuru, V::kAhaha},
};

// The third line, in the smile slot, begins with the name. Everything else keeps the rhythm and
// the first and last voices.
constexpr Cell kSigotoHutuu[] = {
    {Plain("くすくす　普通が一番ですよ"), E::kNikottosuru2, V::kKusukusu},
    {Plain("普通に進んでるなら、それで十分ですよね"), E::kNikottosuru2},
    {Opening("ならきっと大丈夫ですよ"), E::kNikottosuru},
    {Plain("普通・・・ですか？　何だか元気がないような・・・"), E::kMetenninaru},
    {Plain("たまには気分転換もして下さいね"), E::kSyaberi1},
    {Plain("あははは　普通、普通・・・平和が一番です"), E::kNikottosuru, V::kAhaha},
};

// The fifth line begins with the name, in the plain-talk slot. The first and last voices are
// kKusukusu and kAhaha as usual.
constexpr Cell kHutyou[] = {
    {Plain("くすくす・・・そういう時もありますよ　気にしない気にしない"), E::kNikottosuru2, V::kKusukusu},
    {Plain("元気出して下さい！　ぺみるが応援してますから！"), E::kNikottosuru2},
    {Plain("少し休憩してみたらどうですか？　コーヒーでも入れましょうか？"), E::kNikottosuru},
    {Plain("えっ・・・不調なんですか？"), E::kMetenninaru},
    {Opening("、無理しちゃだめですよ・・・"), E::kSyaberi1},
    {Plain("あははは　不調の後には好調が来るんですよ、きっと！"), E::kNikottosuru, V::kAhaha},
};

// It keeps the rhythm exactly, and no line uses the name. The long second line still takes only
// the big smile and no voice.
constexpr Cell kZetuhutyou[] = {
    {Plain("くすくす・・・だいじょうぶ、明日はきっといい日ですよ"), E::kNikottosuru2, V::kKusukusu},
    {Plain("もう、落ち込んでちゃだめ！絶不調退散の魔法！　るんるららーーー＠＠＠"), E::kNikottosuru2},
    {Plain("そういう時は、おいしい物を食べて早く寝るのが一番です"), E::kNikottosuru},
    {Plain("ぜ、絶不調・・・ですか！？"), E::kMetenninaru},
    {Plain("うーん・・・何か悪い事が重なっちゃったんですか？"), E::kSyaberi1},
    {Plain("あははは　笑っていれば絶不調も逃げていきますよ！"), E::kNikottosuru, V::kAhaha},
};

// Unlike its neighbours, this table also gives the second line a voice (kAha). The fifth line
// starts with the name.
constexpr Cell kZasetutyuu[] = {
    {Plain("くすくす・・・挫折は成長のチャンスって言いますよ"), E::kNikottosuru2, V::kKusukusu},
    {Plain("挫折をふっ飛ばす魔法！　どどんがどーーーん！＠＠＠"), E::kNikottosuru2, V::kAha},
    {Plain("一度くらいの挫折で、あきらめちゃだめですよ"), E::kNikottosuru},
    {Plain("挫折中・・・ですか？　何があったんです？"), E::kMetenninaru},
    {Opening("、ぺみるはいつでも味方ですからね"), E::kSyaberi1},
    {Plain("あははは　ぺみるなんて毎日挫折してますよ（＾＾；"), E::kNikottosuru, V::kAhaha},
};

// The rhythm and the first and last voices are unchanged, and no line uses the name.
constexpr Cell kNemuiyo[] = {
    {Plain("くすくす　大きなあくびしてますね"), E::kNikottosuru2, V::kKusukusu},
    {Plain("コーヒーでも飲んで、目を覚まして下さい！"), E::kNikottosuru2},
    {Plain("ちょっとだけお昼寝したらどうですか？"), E::kNikottosuru},
    {Plain("えっ？　もう眠いんですか？"), E::kMetenninaru},
    {Plain("ちゃんと夜は寝てます？　寝不足はいけませんよ"), E::kSyaberi1},
    {Plain("あははは　ぺみるもなんだか眠くなってきちゃいました・・・ふあーー"), E::kNikottosuru, V::kAhaha},
};

// ---- Talk13: lunch ----

constexpr Cell kTeisyoku[] = {
    {Plain("定食ですか　何定食だったんです？"), E::kSyaberi1},
    {Plain("ぺみるはサバの味噌煮定食が好きです！"), E::kNikottosuru2},
    {Plain("定食ってバランスがいいから、体にいいですよね"), E::kNikottosuru},
};

// The guessing question gets the blank stare, the claim that she makes a lunchbox every day gets
// the big smile, and the follow-up question gets plain talk.
constexpr Cell kObentou[] = {
    {Plain("おにぎり弁当？　それとも、愛妻弁当？"), E::kMetenninaru},
    {Plain("お弁当っていいですよね　ぺみるも毎日作ってるんです"), E::kNikottosuru2},
    {Plain("お弁当のおかずは何でした？　卵焼き入ってました？"), E::kSyaberi1},
};

// The worry about an unbalanced diet in the middle line carries kUreiwo. The other two lines are
// plain talk and a smile.
constexpr Cell kKonbini[] = {
    {Plain("ｺﾝﾋﾞﾆですか・・・便利ですよね"), E::kSyaberi1},
    {Plain("ｺﾝﾋﾞﾆばっかりだと栄養が偏っちゃいますよ・・・"), E::kUreiwo},
    {Plain("ｺﾝﾋﾞﾆの新商品って、ついつい買っちゃいますよね（＾＾"), E::kNikottosuru},
};

// Three plain lines: the big smile, then plain talk for the question about spice level, then a
// smile.
constexpr Cell kKaree[] = {
    {Plain("カレーーって私作るの得意なんです！"), E::kNikottosuru2},
    {Plain("カレーですか　辛口派ですか？甘口派ですか？"), E::kSyaberi1},
    {Plain("カレーのにおいって、おなかがすいてきちゃいますよね"), E::kNikottosuru},
};

// The list of soup types is a question, so it gets the blank stare. The warning gets plain talk
// and the envy gets the big smile.
constexpr Cell kRaamen[] = {
    {Plain("ラーメン！　しょうゆですか？みそですか？とんこつですか？"), E::kMetenninaru},
    {Plain("ラーメンのスープ、全部飲んじゃだめですよ（＾＾；"), E::kSyaberi1},
    {Plain("いいなーー　ぺみるもラーメン食べたくなっちゃいました"), E::kNikottosuru2},
};

// Shock, then worry, then a pleading kUruurusuru line that starts with the name.
constexpr Cell kNomazukuwazu[] = {
    {Plain("えっ！　お昼、食べてないんですか？"), E::kGaantosuru},
    {Plain("そんなに忙しかったんですか・・・体こわしちゃいますよ"), E::kUreiwo},
    {Opening("、何か少しでも食べて下さいね・・・"), E::kUruurusuru},
};

// A puzzled stare, then a big smile for the guess, then a smile for the closing remark. No line
// uses the name.
constexpr Cell kHiruSonota[] = {
    {Plain("その他・・・？　何を食べたんだろう・・・"), E::kMetenninaru},
    {Plain("ひょっとして、外でおしゃれなランチですか？"), E::kNikottosuru2},
    {Plain("お昼は好きな物を食べるのが一番ですよね"), E::kNikottosuru},
};

// ---- Talk14: health ----

constexpr Cell kGenkidayo[] = {
    {Plain("元気が一番ですよね！"), E::kNikottosuru2},
    {{"よかった！　", true, "が元気だと、ぺみるもうれしいです"}, E::kNikottosuru2},
    {Plain("その元気、ぺみるにも分けて下さいね"), E::kNikottosuru},
    {Plain("元気・・・すぎませんか？（＾＾；"), E::kMetenninaru},
    {Plain("元気なうちに、やりたい事をやっておきましょう！"), E::kSyaberi1},
    {Plain("うんうん、いい顔してますもんね"), E::kNikottosuru},
};

// Talk14's six-line sets keep the face rhythm but give no voices at all. Here the closing smile
// starts with the name.
constexpr Cell kMaaMaa[] = {
    {Plain("まあまあなら、ひと安心ですね"), E::kNikottosuru2},
    {Plain("無理しなければ大丈夫ですよ"), E::kNikottosuru2},
    {Plain("まあまあ・・・ちょっと疲れ気味なのかな？"), E::kNikottosuru},
    {Plain("まあまあ・・・？　本当に大丈夫ですか？"), E::kMetenninaru},
    {Plain("たまには早く寝て下さいね"), E::kSyaberi1},
    {Opening("、体は大事にして下さいね"), E::kNikottosuru},
};

// The first two lines break no rule even though both are remedies: the rhythm puts the big smile
// on both. The closing line starts with the name.
constexpr Cell kAtamagaitai[] = {
    {Plain("痛いの痛いの、飛んでけーーっ！"), E::kNikottosuru2},
    {Plain("頭痛薬、飲みました？　少し横になるとすっきりしますよ"), E::kNikottosuru2},
    {Plain("ﾊﾟｿｺﾝやってる場合じゃないわね・・・"), E::kNikottosuru},
    {Plain("えっ、頭が痛いんですか？"), E::kMetenninaru},
    {Plain("画面の見すぎかも・・・少し目を休めて下さいね"), E::kSyaberi1},
    {Opening("、今日は早めに休んで下さいね"), E::kNikottosuru},
};

// Same layout as kAtamagaitai: the rhythm holds, and the closing line starts with the name.
constexpr Cell kOnakagaitai[] = {
    {Plain("お腹をあっためると楽になりますよ！"), E::kNikottosuru2},
    {Plain("痛いの痛いの、お腹から飛んでけーーっ！"), E::kNikottosuru2},
    {Plain("お大事に！今日はもう閉店ですか？"), E::kNikottosuru},
    {Plain("えっ・・・何か悪い物でも食べたんですか？"), E::kMetenninaru},
    {Plain("冷たい物の食べすぎには気を付けて下さいね"), E::kSyaberi1},
    {Opening("、無理しないで横になってて下さいね"), E::kNikottosuru},
};

// The rhythm holds and there are no voices. The last line leads with the name before the advice to
// take medicine and sleep.
constexpr Cell kKazekana[] = {
    {Plain("あったかくして、しっかり寝れば治りますよ！"), E::kNikottosuru2},
    {Plain("ぺみる特製の卵酒、作ってあげましょうか？"), E::kNikottosuru2},
    {Plain("風邪はひきはじめが肝心ですよ"), E::kNikottosuru},
    {Plain("えっ、風邪ですか？　熱はないんですか？"), E::kMetenninaru},
    {Plain("うがいと手洗い、ちゃんとして下さいね"), E::kSyaberi1},
    {Opening("、お薬飲んで早く寝て下さいね"), E::kNikottosuru},
};

// The closing line is an Ending one, so the name comes after the advice instead of before it.
constexpr Cell kTukareteru[] = {
    {Plain("お疲れ様です！　少し休憩しましょうよ"), E::kNikottosuru2},
    {Plain("肩をもんであげたいな・・・"), E::kNikottosuru2},
    {Plain("疲れた時は、甘い物がいいんですよ"), E::kNikottosuru},
    {Plain("えっ、そんなに疲れてるんですか？"), E::kMetenninaru},
    {Plain("がんばりすぎは良くないですよ・・・"), E::kSyaberi1},
    {Ending("今日はゆっくりお風呂に入って下さいね　"), E::kNikottosuru},
};

// The fifth line swaps plain talk for kUruurusuru. The last line starts with the name.
constexpr Cell kSinisou[] = {
    {Plain("しっかりして下さーーい！"), E::kNikottosuru2},
    {Plain("ぺみるがついてますから、がんばって！"), E::kNikottosuru2},
    {Plain("そんな時は、何も考えずにぐっすり眠るのが一番です"), E::kNikottosuru},
    {Plain("し、死にそう・・・！？"), E::kMetenninaru},
    {Plain("本当に死んじゃだめですよーーー！！"), E::kUruurusuru},
    {Opening("・・・無理しないで、今日はもう休んで下さい"), E::kNikottosuru},
};

// Like kGenkidayo, this table ends on a line with no name. kGenkidayo does name the user, in its
// second line.
constexpr Cell kIzyounasi[] = {
    {Plain("異常なし！　よかったです"), E::kNikottosuru2},
    {Plain("了解しました！　今日も一日元気にいきましょう！"), E::kNikottosuru2},
    {Plain("健康が一番ですもんね"), E::kNikottosuru},
    {Plain("異常なし・・・なんだかお医者さんみたいですね（＾＾；"), E::kMetenninaru},
    {Plain("でも、油断は禁物ですよ"), E::kSyaberi1},
    {Plain("ぺみるも異常なしです！"), E::kNikottosuru},
};

// ---- Talk16: the day's events ----

constexpr Cell kHomerareta[] = {
    {Plain("わあ、すごいじゃないですか！"), E::kNikottosuru2},
    {Plain("誰に誉められたんですか？　よかったですねーー"), E::kNikottosuru},
    {Opening("ががんばってるからですよ、きっと！"), E::kSyaberi1},
};

// Only the first line gives a voice (kAha), and it does so on a smile rather than the big smile.
constexpr Cell kOkorareta[] = {
    {Plain("成功は失敗の元・・・・じゃなかった、失敗は成功の元・・・ですよ（笑）"), E::kNikottosuru, V::kAha},
    {Plain("あらら・・・元気出して下さいね"), E::kUreiwo},
    {Plain("怒られるのは、期待されてる証拠ですよ！"), E::kSyaberi1},
};

// She wants to hear which gag it was.
constexpr Cell kGyaguUketa[] = {
    {Plain("あ、それどういうｷﾞｬｸﾞです？"), E::kMetenninaru, V::kNone, 117},
    {Plain("くすくす・・・どんなｷﾞｬｸﾞだったんですか？　教えて下さい"), E::kNikottosuru, V::kNone, 117},
    {Plain("えーっ　ぺみるにも聞かせて下さいよーー　どんなｷﾞｬｸﾞ？"), E::kNikottosuru2, V::kNone, 117},
};

// Three plain lines; the one curious line takes the blank stare.
constexpr Cell kIroiroatta[] = {
    {Plain("色々ですか・・・忙しい一日だったんですね"), E::kSyaberi1},
    {Plain("お疲れ様でした　今日はゆっくり休んで下さいね"), E::kNikottosuru},
    {Plain("色々って・・・何だか気になるなーー"), E::kMetenninaru},
};

// Plain talk, a smile, then a big smile for the invitation. There is no name and no voice.
constexpr Cell kTokuninasi[] = {
    {Plain("特になし・・・ですか　平和な一日だったんですね"), E::kSyaberi1},
    {Plain("何もない日も、たまにはいいですよね"), E::kNikottosuru},
    {Plain("じゃあ、ぺみると何か楽しい事しましょう！"), E::kNikottosuru2},
};

// ---- Talk17: which gag ----

constexpr Cell kIppatuGyagu[] = {
    {Plain("一発ｷﾞｬｸﾞですか！　勢いが大事ですよね"), E::kNikottosuru2},
    {Plain("くすくす・・・今度ぺみるにもやって見せて下さいね"), E::kNikottosuru},
    {Plain("一発ｷﾞｬｸﾞって、二回目はなかなか受けないんですよね・・・"), E::kSyaberi1},
};

// Talk17 is reached only through code 117 on kGyaguUketa's lines. Some lines open with a score or
// a verdict on the gag before the comment.
constexpr Cell kHissatuGyagu[] = {
    {Plain("ぶーーー、残念、はずしました・・・・・・"), E::kMetenninaru},
    {Plain("必殺ｷﾞｬｸﾞ！？　さすがですね・・・"), E::kNikottosuru2},
    {Plain("その必殺ｷﾞｬｸﾞ、ぺみるにも伝授して下さい！"), E::kSyaberi1},
};

// A bare score line gets the blank stare. The other two lines are kind about the gag.
constexpr Cell kBetaoti[] = {
    {Plain("５０点"), E::kMetenninaru},
    {Plain("ベタでも受ければ勝ちですよね（＾＾"), E::kNikottosuru},
    {Plain("ベタなのって、意外とみんな好きなんですよね"), E::kSyaberi1},
};

// The lower score opens the table, again with the blank stare.
constexpr Cell kManiaGyagu[] = {
    {Plain("・・・・・・・３０点"), E::kMetenninaru},
    {Plain("ﾏﾆｱ向け・・・ぺみるには分からないかも（＾＾；"), E::kSyaberi1},
    {Plain("それが受けるなんて、周りもﾏﾆｱなんですね"), E::kNikottosuru},
};

// Here the score line takes the big smile. The guess gets the blank stare and the closing joke
// gets plain talk.
constexpr Cell kDazyare[] = {
    {Plain("８０点をあげましょう！"), E::kNikottosuru2},
    {Plain("布団がふっとんだ・・・とかですか？"), E::kMetenninaru},
    {Plain("ﾀﾞｼﾞｬﾚって、言った後に寒くなりません？（＾＾；"), E::kSyaberi1},
};

// ---- Talk18: dinner ----

constexpr Cell kYousyoku[] = {
    {Plain("洋食ですか　ハンバーグとかオムライスとか？"), E::kSyaberi1},
    {Plain("いいなーー　ぺみるもハンバーグ食べたいです！"), E::kNikottosuru2},
    {Plain("おしゃれなディナーですね（＾＾"), E::kNikottosuru},
};

// The guess comes first with the blank stare, followed by a smile and a big smile.
constexpr Cell kWasyoku[] = {
    {Plain("和食？　寿司だったりして・・・"), E::kMetenninaru},
    {Plain("和食は体にいいですよね"), E::kNikottosuru},
    {Plain("焼き魚に煮物・・・いいですねーー"), E::kNikottosuru2},
};

// A big smile for her favourite, plain talk for the question, and a smile to close.
constexpr Cell kTyuuka[] = {
    {Plain("中華ですか　ぺみるは麻婆豆腐が好きです！"), E::kNikottosuru2},
    {Plain("ギョーザですか？チャーハンですか？"), E::kSyaberi1},
    {Plain("中華って、みんなで食べるとおいしいですよね"), E::kNikottosuru},
};

// The closing line starts with the name, on a smile.
constexpr Cell kZisui[] = {
    {Plain("自炊ですか！　えらいですねーー"), E::kNikottosuru2},
    {Plain("何を作ったんですか？　今度ぺみるにも教えて下さい"), E::kSyaberi1},
    {Opening("の手料理、食べてみたいなーー"), E::kNikottosuru},
};

// The shock face opens the table, the stare follows, and kUreiwo closes on the warning.
constexpr Cell kDanzikityuu[] = {
    {Plain("えーーーーー？　あなたは何者？"), E::kGaantosuru},
    {Plain("だ、断食・・・ですか？"), E::kMetenninaru},
    {Plain("無理しちゃだめですよ・・・倒れても知りませんからね"), E::kUreiwo},
};

// A plain answer: counts 4 and 7 and one draw over its lines.
constexpr MenuItemTurn Answer(std::string_view name, std::string_view caption, std::span<const Cell> cells) {
  // Fills the name and caption, the counts 4 and 7 (the same pair talk_stories.cpp passes to
  // Granted), a 1 for the types field, and the table's length as variants. The static_assert below
  // needs types to be 1 and variants to match the table's length.
  return {name, caption, 4, 7, 1, static_cast<int>(cells.size()), cells};
}

// Item names go to DefineMenu in this order. kFuminsyou is the only item here whose lines carry a
// follow-up code: 119, under which talk_stories.cpp files Talk19.
constexpr MenuItemTurn kTalk7[] = {
    Answer("mBenkyoutyuu", "勉強中だから", kBenkyoutyuu),
    Answer("mZangyoutyuu", "残業中だから", kZangyoutyuu),
    Answer("mFuminsyou", "不眠症だから", kFuminsyou),
    Answer("mNetakunai", "寝たくないから", kNetakunai),
    Answer("mMaazyan", "麻雀してるから", kMaazyan),
    Answer("mDokusyotyuu", "読書中だから", kDokusyotyuu),
};

// Eight items, all backed by three-line tables.
constexpr MenuItemTurn kTalk8[] = {
    Answer("mGakkou", "学校に行く", kGakkou),
    Answer("mKaisya", "会社に行く", kKaisya),
    Answer("mRyokou", "旅行に行く", kRyokou),
    Answer("mKaimono", "買い物に行く", kKaimono),
    Answer("mDeeto", "デートに行く", kDeeto),
    Answer("mIeniiru", "家にいる", kIeniiru),
    Answer("mNannimonasi", "何にも無し", kNannimonasi),
    Answer("mKorekaraneru", "これから寝る", kKorekaraneru),
};

// The item name mAsaOkasi differs from its table name kOkasi. Only the item names reach AddItem,
// AddMenuHandler and DefineMenu.
constexpr MenuItemTurn kTalk9[] = {
    Answer("mPantoGyuunyuu", "パンと牛乳", kPantoGyuunyuu),
    Answer("mGohantoMisosiru", "御飯とみそ汁", kGohantoMisosiru),
    Answer("mMizudake", "水だけ", kMizudake),
    Answer("mTyousyokunuki", "朝食抜き", kTyousyokunuki),
    Answer("mAsaOkasi", "おかし", kOkasi),
    Answer("mAsaSonota", "その他", kAsaSonota),
};

// All seven items are six-line sets that follow the shared rhythm.
constexpr MenuItemTurn kTalk10[] = {
    Answer("mBizin", "とっても美人", kBizin),
    Answer("mKawaiiKo", "とっても可愛い", kKawaiiKo),
    Answer("mHutuuKana", "普通かな？", kHutuuKana),
    Answer("mOtonasii", "おとなしい", kOtonasii),
    Answer("mHen", "変", kHen),
    Answer("mDonkusai", "どんくさい", kDonkusai),
    Answer("mYokuWakaranai", "良く分からない", kYokuWakaranai),
};

// All seven items are six-line sets, and this menu is filed under code 112 in kMenus.
constexpr MenuItemTurn kTalk12[] = {
    Answer("mZekkoutyou", "絶好調", kZekkoutyou),
    Answer("mMazumazu", "まずまず", kMazumazu),
    Answer("mSigotoHutuu", "普通かな", kSigotoHutuu),
    Answer("mHutyou", "不調", kHutyou),
    Answer("mZetuhutyou", "絶不調", kZetuhutyou),
    Answer("mZasetutyuu", "挫折中", kZasetutyuu),
    Answer("mNemuiyo", "眠いよー", kNemuiyo),
};

// mTeisyoku is the one item built by hand, with counts 5 and 8 instead of Answer's 4 and 7. Its
// variants value of 3 must still equal kTeisyoku's length for the static_assert to pass.
constexpr MenuItemTurn kTalk13[] = {
    {"mTeisyoku", "定食", 5, 8, 1, 3, kTeisyoku},
    Answer("mObentou", "お弁当", kObentou),
    Answer("mKonbini", "ｺﾝﾋﾞﾆでｹﾞｯﾄ", kKonbini),
    Answer("mKaree", "カレー", kKaree),
    Answer("mHiruRaamen", "ラーメン", kRaamen),
    Answer("mNomazukuwazu", "飲まず食わず", kNomazukuwazu),
    Answer("mHiruSonota", "その他", kHiruSonota),
};

// Eight items, all six-line sets.
constexpr MenuItemTurn kTalk14[] = {
    Answer("mGenkidayo", "元気だよ", kGenkidayo),
    Answer("mMaaMaa", "まあまあ", kMaaMaa),
    Answer("mAtamagaitai", "頭が痛い", kAtamagaitai),
    Answer("mOnakagaitai", "お腹が痛い", kOnakagaitai),
    Answer("mKazekana", "風邪かな", kKazekana),
    Answer("mTukareteru", "疲れてる", kTukareteru),
    Answer("mSinisou", "死にそう", kSinisou),
    Answer("mIzyounasi", "異常なし", kIzyounasi),
};

// The lines of mGyaguUketa carry code 117, which is Talk17's code in kMenus, so this menu leads on
// to the menu for which gag it was.
constexpr MenuItemTurn kTalk16[] = {
    Answer("mHomerareta", "誉められた", kHomerareta),
    Answer("mOkorareta", "怒られた", kOkorareta),
    Answer("mGyaguUketa", "ｷﾞｬｸﾞが受けた", kGyaguUketa),
    Answer("mIroiroatta", "色々あった", kIroiroatta),
    Answer("mTokuninasi", "特になし", kTokuninasi),
};

// Five three-line items. None of their lines carries a follow-up code.
constexpr MenuItemTurn kTalk17[] = {
    Answer("mIppatuGyagu", "一発ｷﾞｬｸﾞ", kIppatuGyagu),
    Answer("mHissatuGyagu", "必殺ｷﾞｬｸﾞ", kHissatuGyagu),
    Answer("mBetaoti", "ベタおち", kBetaoti),
    Answer("mManiaGyagu", "ﾏﾆｱ向けｷﾞｬｸﾞ", kManiaGyagu),
    Answer("mDazyare", "ﾀﾞｼﾞｬﾚ", kDazyare),
};

// Five three-line items for dinner. None of them leads on to another menu.
constexpr MenuItemTurn kTalk18[] = {
    Answer("mYousyoku", "洋食系", kYousyoku),
    Answer("mWasyoku", "和食系", kWasyoku),
    Answer("mTyuuka", "中華系", kTyuuka),
    Answer("mZisui", "自炊", kZisui),
    Answer("mDanzikityuu", "断食中", kDanzikityuu),
};

// Each entry pairs a menu name with the follow-up code that InstallTalkAnswers writes into
// follow_up_menus. These codes do not overlap with the ones in talk_stories.cpp (101, 104 to 106,
// 111, 119), so neither install overwrites the other's entries.
constexpr AnswerMenu kMenus[] = {
    {"Talk7", 107, kTalk7},   {"Talk8", 108, kTalk8},   {"Talk9", 109, kTalk9},   {"Talk10", 110, kTalk10},
    {"Talk12", 112, kTalk12}, {"Talk13", 113, kTalk13}, {"Talk14", 114, kTalk14}, {"Talk16", 116, kTalk16},
    {"Talk17", 117, kTalk17}, {"Talk18", 118, kTalk18},
};

// Three lines or six, never a stray count.
static_assert(std::ranges::all_of(kMenus, [](const AnswerMenu& menu) {
  // This check runs at compile time over every item. It requires types to be 1, variants to equal
  // the table length, and that length to be 3 or 6, so a four-line table or a mismatched count
  // stops the build.
  return std::ranges::all_of(menu.items, [](const MenuItemTurn& item) {
    return item.types == 1 && item.cells.size() == static_cast<std::size_t>(item.variants) &&
           (item.variants == 3 || item.variants == 6);
  });
}));

}  // namespace

// This span covers the static kMenus array, which lasts for the whole run. The item references
// captured by the handlers depend on that.
std::span<const AnswerMenu> TalkAnswerMenus() { return kMenus; }

}  // namespace tocotte
