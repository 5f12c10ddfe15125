// The user's answers to her topics, and what she keeps of each. What she keeps is the text the
// settings file has always held for that answer, which is not always the caption.
#include <algorithm>

#include "conversation/topics_tables.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;
using R = Remembered;

// Builds a Line from a head with its second field set and an empty tail, so nothing follows what
// is placed after the head. Being constexpr, it can fill the constexpr tables below.
constexpr Line NameAfter(std::string_view head) { return {head, true, {}}; }
// Same as NameAfter but with a tail, so head and tail wrap the inserted text, as "さすが" and "！" do
// in kNotteruyo.
constexpr Line Named(std::string_view head, std::string_view tail) { return {head, true, tail}; }

// ---- Talk32: this week's goal ----

constexpr Cell kTanosiiSyuunisuru[] = {
    {Named("楽しい週ですか！いいですね　", "！"), E::kNikottosuru2},
    {Plain("楽しい事、いっぱいあるといいですね☆"), E::kNikottosuru},
    {Plain("ぺみるも楽しい週にしようっと！"), E::kNikottosuru},
    {Plain("ドライブしてカラオケ行ってデートして美味しいもの食べて寝るとか？"), E::kMetenninaru},
    {Plain("楽しい週・・・どんな楽しい事をするのか、週末に教えて下さいね"), E::kSyaberi1},
    {Plain("あはっ、なんだかこっちまでワクワクしてきますね"), E::kNikottosuru, V::kAha},
};

// Follows the expression order every goal table here uses: kNikottosuru2, kNikottosuru twice,
// kMetenninaru, kSyaberi1, kNikottosuru. Only its first cell takes an insertion, followed by a
// long tail.
constexpr Cell kGanbaru[] = {
    {Named("がんばって下さいね　", "！ぺみる、応援してます！"), E::kNikottosuru2},
    {Plain("おおーっ！やる気満々ですね！"), E::kNikottosuru},
    {Plain("がんばる週ですか・・・ぺみるも負けないようにがんばります！"), E::kNikottosuru},
    {Plain("ふっふっふっ、三日坊主にならないよ～にね～"), E::kMetenninaru},
    {Plain("でも、無理はしないで下さいね　たまには休憩も大事ですよ"), E::kSyaberi1},
    {Plain("ファイトーーっ！いっぱーーつ！・・・なんちゃって（＾＾；"), E::kNikottosuru},
};

// This table is reached through mSetuyakusuru; the kept text is "節約する", the caption without its
// star.
constexpr Cell kSetuyaku[] = {
    {NameAfter("節約ですか・・・えらいですね　"), E::kNikottosuru2},
    {Plain("ちりも積もれば山となる、ですね！"), E::kNikottosuru},
    {Plain("じゃあ、ぺみるもコーヒーの豆、節約しなきゃ（＾＾；"), E::kNikottosuru},
    {Plain("ふっふっふっ、三日坊主にならないよ～にね～"), E::kMetenninaru},
    {Plain("節約して、何か欲しいものでも買うんですか？"), E::kSyaberi1},
    {Plain("お財布の紐は、きゅっと締めておきましょう！"), E::kNikottosuru},
};

// This answer keeps "", so choosing it forgets the week goal; Remember saves only if a goal had
// been stored.
constexpr Cell kHutuuniSugosu[] = {
    {NameAfter("普通が一番ですよね　"), E::kNikottosuru2},
    {Plain("いつも通りの一週間ですね　それもいいと思いますよ"), E::kNikottosuru},
    {Plain("普通に過ごせるって、実は幸せな事なんですよね"), E::kNikottosuru},
    {Plain("・・・普通、ですか　うーん、ちょっと地味かも（＾＾；"), E::kMetenninaru},
    {Plain("平和な一週間になるといいですね"), E::kSyaberi1},
    {Plain("ふふっ、のんびりいきましょうね"), E::kNikottosuru},
};

// The kept text is "寝てすごす" in kana, not the caption's "寝て過ごす". Only the last cell carries a voice.
constexpr Cell kNeteSugosu[] = {
    {NameAfter("えーっ！寝て過ごすんですか？　"), E::kNikottosuru2},
    {Plain("寝る子は育つ、って言いますもんね（笑）"), E::kNikottosuru},
    {Plain("よっぽど疲れてるんですね・・・ゆっくり休んで下さい"), E::kNikottosuru},
    {Plain("・・・一週間ずっとですか？"), E::kMetenninaru},
    {Plain("じゃあ　一週間後に起こします"), E::kSyaberi1},
    {Plain("くすくす、ぺみるも一緒にお昼寝しちゃおうかな"), E::kNikottosuru, V::kKusukusu},
};

// Kept as "休養する", the same text as its caption.
constexpr Cell kKyuuyou[] = {
    {NameAfter("たまにはゆっくり休んで下さいね　"), E::kNikottosuru2},
    {Plain("休養も大事なお仕事ですよ"), E::kNikottosuru},
    {Plain("疲れがたまってたんですね・・・のんびりして下さい"), E::kNikottosuru},
    {Plain("・・・そんなに疲れてたんですか？大丈夫？"), E::kMetenninaru},
    {Plain("温泉にでも行けたらいいですねーー"), E::kSyaberi1},
    {Plain("ぺみるがおいしいコーヒー入れてあげますね☆"), E::kNikottosuru},
};

// Like 普通に過ごす, this answer keeps "" and so clears the goal. Its first cell wraps the insertion
// with a tail.
constexpr Cell kTokuniNasi[] = {
    {Named("特になし、ですか・・・　", "らしいですね（笑）"), E::kNikottosuru2},
    {Plain("目標がないのも、自由でいいかもしれませんね"), E::kNikottosuru},
    {Plain("じゃあ、ぺみるが目標を考えてあげましょうか？"), E::kNikottosuru},
    {Plain("・・・えーーっ、何かひとつくらい決めましょうよーー"), E::kMetenninaru},
    {Plain("なりゆきまかせの一週間ですね"), E::kSyaberi1},
    {Plain("ふふっ、なにか楽しい事が起こるといいですね"), E::kNikottosuru},
};

// ---- Talk33: in the mood? ----

constexpr Cell kIei[] = {
    {Named("いえ～～い！のってますね　", "！"), E::kNikottosuru2, V::kAha},
    {Plain("あはっ、ノリノリですね！"), E::kNikottosuru},
    {Plain("その調子で一週間がんばりましょー！"), E::kNikottosuru},
    {Plain("・・・す、すごいテンション（＾＾；"), E::kMetenninaru},
    {Plain("ぺみるもつられてのってきちゃいました！いえ～い！"), E::kSyaberi1},
    {Plain("元気いっぱいですねーー"), E::kNikottosuru},
};

// The kept text "のってるよ～！" uses a wave dash where the caption has a long-vowel mark.
constexpr Cell kNotteruyo[] = {
    {Named("さすが", "！"), E::kNikottosuru2},
    {Plain("のってますねーー　いい感じです！"), E::kNikottosuru},
    {Plain("その勢いでお仕事も勉強もばっちりですね"), E::kNikottosuru},
    {Plain("・・・ほんとですか？なんだか眠そうに見えますけど（笑）"), E::kMetenninaru},
    {Plain("月曜日からのってるなんて、えらいです！"), E::kSyaberi1},
    {Plain("くすくす、ぺみるものってきちゃった"), E::kNikottosuru, V::kKusukusu},
};

// Kept text and caption are both "ぐーぐー", and no cell here carries a voice.
constexpr Cell kGuuguu[] = {
    {NameAfter("あらら・・・寝ちゃってます？　"), E::kNikottosuru2},
    {Plain("月曜日は眠いですよね・・・"), E::kNikottosuru},
    {Plain("起きて下さーーい！朝ですよーー！"), E::kNikottosuru},
    {Plain("・・・・・・ほんとに寝てる？"), E::kMetenninaru},
    {Plain("くすくす、寝言でお返事ですか？"), E::kSyaberi1},
    {Plain("しーーっ・・・静かにしてあげなきゃ"), E::kNikottosuru},
};

// Whatever she says, the next click offers the exit menu.
constexpr Cell kNoriSayounara[] = {
    {NameAfter("えっ、もう帰っちゃうんですか？　"), E::kNikottosuru2, V::kNone, 2},
    {Plain("ちょっと待ってください、なんで終了しちゃうんですか？"), E::kNikottosuru, V::kNone, 2},
    {Plain("のってないから終了なんて・・・ひどいです"), E::kUruurusuru, V::kNone, 2},
    {Plain("・・・さ、さようなら？"), E::kMetenninaru, V::kNone, 2},
    {Plain("本当に終わっちゃうんですか？"), E::kSyaberi1, V::kNone, 2},
    {Plain("うう・・・また後で呼んで下さいね"), E::kNikottosuru, V::kNone, 2},
};

// ---- Talk34: the room ----

constexpr Cell kPikkapika[] = {
    {NameAfter("わあ、きれい好きなんですね　"), E::kNikottosuru2},
    {Plain("すごーい！ぺみるも見習わなきゃ"), E::kNikottosuru},
    {Plain("ううっ！まぶし～"), E::kNikottosuru},
    {Plain("・・・ほんとに？ちょっと見に行っちゃおうかな（笑）"), E::kMetenninaru},
    {Plain("きれいなお部屋だと、気持ちいいですよね"), E::kSyaberi1},
    {Plain("ぴかぴかのお部屋に常駐したいな～"), E::kNikottosuru},
};

// The caption writes 奇麗 in kanji, while the kept text "まあまあきれい" is in kana.
constexpr Cell kMaamaaKirei[] = {
    {NameAfter("まあまあなら合格ですよ　"), E::kNikottosuru2},
    {Plain("まあまあ、ですか　ちょうどいい感じですね"), E::kNikottosuru},
    {Plain("あんまりきれいすぎても落ち着かないですもんね"), E::kNikottosuru},
    {Plain("・・・まあまあ、って便利な言葉ですね（笑）"), E::kMetenninaru},
    {Plain("今度の休みに、もう少しお掃除しちゃいましょう！"), E::kSyaberi1},
    {Plain("ふふっ、ぺみるのお部屋もまあまあです"), E::kNikottosuru},
};

// The kept text is the caption unchanged, "荒れ放題"; the fourth cell keeps kMetenninaru as the other
// room tables do.
constexpr Cell kAreHoudai[] = {
    {NameAfter("あらら・・・お掃除、手伝いましょうか？　"), E::kNikottosuru2},
    {Plain("荒れ放題ですか・・・足の踏み場はありますか？"), E::kNikottosuru},
    {Plain("まずはゴミ出しから始めましょう！"), E::kNikottosuru},
    {Plain("ふ、不潔・・・"), E::kMetenninaru},
    {Plain("忙しいと、お掃除まで手が回りませんよね"), E::kSyaberi1},
    {Plain("なくしものが見つからなくなっちゃいますよ？"), E::kNikottosuru},
};

// The second cell swaps in kWarai with V::kAhaha and the third adds V::kKusukusu. The answer keeps
// "", so choosing it forgets the room answer.
constexpr Cell kAhahaha[] = {
    {Named("笑ってごまかしてもだめですよ　", "（笑）"), E::kNikottosuru2},
    {Plain("あははは・・・って、やっぱり散らかってるんですね"), E::kWarai, V::kAhaha},
    {Plain("くすくす、図星でしたか？"), E::kNikottosuru, V::kKusukusu},
    {Plain("・・・その笑いは、あやしいです"), E::kMetenninaru},
    {Plain("今日こそ、お片付けしましょうね"), E::kSyaberi1},
    {Plain("まあ、少しくらい散らかってる方が落ち着きますよね"), E::kNikottosuru},
};

// Keeps "", like あははは and うっ, so only three of the six room answers are stored as text.
constexpr Cell kKorekara[] = {
    {NameAfter("これからですか？がんばって下さいね　"), E::kNikottosuru2},
    {Plain("えらいえらい！お掃除がんばって下さい"), E::kNikottosuru},
    {Plain("終わったら、きれいになったお部屋を見せて下さいね"), E::kNikottosuru},
    {Plain("・・・ほんとにこれから、ですか？（笑）"), E::kMetenninaru},
    {Plain("お掃除の後のコーヒーはおいしいですよ"), E::kSyaberi1},
    {Plain("出来ればきれいな部屋に常駐したいな～"), E::kNikottosuru},
};

// Also keeps ""; its second cell is the only one here with a voice.
constexpr Cell kUtto[] = {
    {NameAfter("あら・・・図星でした？　"), E::kNikottosuru2},
    {Plain("くすくす、言葉につまってますね"), E::kNikottosuru, V::kKusukusu},
    {Plain("お掃除は少しずつやればいいんですよ"), E::kNikottosuru},
    {Plain("・・・そんなにひどいんですか？"), E::kMetenninaru},
    {Plain("ぺみるは何も見なかった事にします"), E::kSyaberi1},
    {Plain("今度の休みには、ちゃんと片付けましょうね"), E::kNikottosuru},
};

// ---- Talk35: shouting; some lines ask for another shout ----

constexpr Cell kYahhoo[] = {
    {Named("やっほーーー！いい声ですね　", "！もう一回いきます？"), E::kNikottosuru2, V::kNone, 135},
    {Plain("・・・やっほーー・・・って、こだまが返ってきそう（笑）"), E::kNikottosuru},
    {Plain("あはっ、気持ちいいですね！もう一回どうぞ！"), E::kNikottosuru, V::kAha, 135},
    {Plain("・・・山の上にいるみたいですね　もっと大きな声でどうぞ？"), E::kMetenninaru, V::kNone, 135},
    {Plain("すっきりしました？"), E::kSyaberi1},
    {Plain("ぺみるも、やっほーーー！"), E::kNikottosuru},
};

// 135 is the code InstallAnswerMenus files Talk35 under. Only the cells that carry it offer the
// shout menu again, here the third and sixth.
constexpr Cell kKyaa[] = {
    {Named("きゃーーーっ！・・・びっくりした　", "ったら"), E::kNikottosuru2},
    {Plain("な、なにかあったんですか？（＾＾；"), E::kNikottosuru},
    {Plain("くすくす、女の子みたいな叫び声ですね　もう一回やります？"), E::kNikottosuru, V::kKusukusu, 135},
    {Plain("・・・耳がキーンってしました"), E::kMetenninaru},
    {Plain("声の大きさが８０デシベルを超えました！"), E::kSyaberi1},
    {Plain("いい叫びっぷりです！ほかの叫びもどうぞ！"), E::kNikottosuru, V::kNone, 135},
};

// The second and third cells carry 135. The last cell uses kKyattosurua instead of kNikottosuru.
constexpr Cell kKanekaese[] = {
    {NameAfter("だ、誰かにお金貸してるんですか？　"), E::kNikottosuru2},
    {Plain("気持ちはわかります！もっと大きな声で！"), E::kNikottosuru, V::kNone, 135},
    {Plain("ちゃんと返してもらえるまで叫びましょー！もう一回どうぞ！"), E::kNikottosuru, V::kNone, 135},
    {Plain("・・・ぺみる、借りてませんよね？"), E::kMetenninaru},
    {Plain("お金の貸し借りは、気を付けないといけませんね"), E::kSyaberi1},
    {Plain("きゃーっ！・・・ぺみるに言われても困りますーー"), E::kKyattosurua},
};

// The second and fifth cells carry 135, and the last uses kKyattosuru.
constexpr Cell kKussoo[] = {
    {NameAfter("何か悔しい事があったんですか？　"), E::kNikottosuru2},
    {Plain("その悔しさ、全部叫んじゃいましょう！もう一回！"), E::kNikottosuru, V::kNone, 135},
    {Plain("悔しい気持ちは、明日のエネルギーになりますよ"), E::kNikottosuru},
    {Plain("・・・ちょっと言葉が乱暴ですよ（＾＾；"), E::kMetenninaru},
    {Plain("まだまだ叫び足りないんじゃないですか？どうぞ！"), E::kSyaberi1, V::kNone, 135},
    {Plain("きゃっ！・・・び、びっくりしたーー"), E::kKyattosuru},
};

// The first and sixth cells carry 135, and the first wraps the insertion with a request to say it
// again.
constexpr Cell kSukidaa[] = {
    {Named("きゃー、誰の事ですか　", "？もう一回言って下さい！"), E::kNikottosuru2, V::kNone, 135},
    {Plain("え？え？・・・それって、ぺみるの事ですか？（＾＾；"), E::kNikottosuru},
    {Plain("くすくす、届くといいですね"), E::kNikottosuru, V::kKusukusu},
    {Plain("・・・な、なんだかドキドキしちゃいました"), E::kMetenninaru},
    {Plain("告白の練習ですか？"), E::kSyaberi1},
    {Plain("あはっ、いい叫びですね！もう一回どうぞ！"), E::kNikottosuru, V::kAha, 135},
};

// Three cells carry 135: the first, fifth and sixth. Its caption "ぼそぼそ・・・" is kept unchanged,
// while every other shout keeps longer dashes than its caption.
constexpr Cell kBosoboso[] = {
    {Named("聞こえませんよーー　", "　もっと大きな声で！"), E::kNikottosuru2, V::kNone, 135},
    {Plain("・・・え？なんて言ったんですか？"), E::kNikottosuru},
    {Plain("もしかして、恥ずかしがり屋さんなんですか？"), E::kNikottosuru},
    {Plain("・・・ぼそぼそ・・・（ぺみるも小声で）"), E::kMetenninaru},
    {Plain("くすくす、もう一回やります？"), E::kSyaberi1, V::kKusukusu, 135},
    {Plain("それじゃ叫びになってませんよ（笑）　もう一回どうぞ！"), E::kNikottosuru, V::kNone, 135},
};

// ---- Talk36: a late-night snack ----

constexpr Cell kOnigiri[] = {
    {Plain("中身は梅干、おかか、昆布、しゃけのどれがいいですか？"), E::kNikottosuru2},
    {Plain("おにぎりですね！心を込めてにぎっちゃいます"), E::kNikottosuru},
    {Plain("３大夜食のうちの一つですね！"), E::kNikottosuru},
    {Plain("・・・ぺみるがにぎると、ちょっと形が変になっちゃうかも（＾＾；"), E::kMetenninaru},
    {NameAfter("のりはパリパリがいいですか？しっとりがいいですか？　"), E::kNikottosuru2},
    {Plain("あったかいお茶もつけますね☆"), E::kNikottosuru},
};

constexpr Cell kRaamen[] = {
    {Named("ラーメンですね　", "はしょうゆ派？みそ派？"), E::kNikottosuru2},
    {Plain("夜中のラーメンって、なんであんなにおいしいんでしょうね"), E::kNikottosuru},
    {Plain("でも、食べすぎには気を付けて下さいね"), E::kNikottosuru},
    {Plain("・・・カップラーメンでもいいですか？（＾＾；"), E::kMetenninaru},
    {Plain("チャーシューたっぷりで作っちゃいます！"), E::kSyaberi1},
    {Plain("ぺみるも一緒に食べちゃおうかな"), E::kNikottosuru},
};

// The first cell's head ends in "！" with no space before the insertion.
constexpr Cell kSandoitti[] = {
    {Named("サンドイッチですね！", "は何をはさむのが好きですか？"), E::kNikottosuru2},
    {Plain("片手で食べられるから、お仕事しながらでも大丈夫ですね"), E::kNikottosuru},
    {Plain("たまごとハムとツナ、いろいろ作っちゃいます"), E::kNikottosuru},
    {Plain("・・・ぺみる、パンの耳を切るのが苦手なんです"), E::kMetenninaru},
    {Plain("あっさりしてて、夜食にぴったりですね"), E::kSyaberi1},
    {Plain("おいしいコーヒーもいっしょにどうぞ☆"), E::kNikottosuru},
};

// Stored under R::kYasyoku as "お茶漬け", the caption itself.
constexpr Cell kOtyazuke[] = {
    {Named("お茶漬けですか　", "って渋いですね（笑）"), E::kNikottosuru2},
    {Plain("さらさらっと食べられて、いいですよね"), E::kNikottosuru},
    {Plain("梅干しとのりをのせて、できあがりです！"), E::kNikottosuru},
    {Plain("・・・お茶漬けなら、ぺみるでも失敗しないかも"), E::kMetenninaru},
    {Plain("胃にもやさしいし、夜食にぴったりです"), E::kSyaberi1},
    {Plain("あつあつのお茶をかけて持っていきますね"), E::kNikottosuru},
};

// The kept text "お菓子" equals the caption.
constexpr Cell kOkasi[] = {
    {Named("お菓子ですか　", "って甘いものが好きなんですね"), E::kNikottosuru2},
    {Plain("チョコレートとクッキー、どっちがいいですか？"), E::kNikottosuru},
    {Plain("夜中のお菓子は、太っちゃいますよーー"), E::kNikottosuru},
    {Plain("・・・ぺみるもつまみ食いしちゃいそう（＾＾；"), E::kMetenninaru},
    {Plain("疲れた時には甘いものが一番ですよね"), E::kSyaberi1},
    {Plain("じゃあ、ぺみるの手作りクッキー持っていきますね☆"), E::kNikottosuru},
};

// Declining keeps "", so it forgets the snack answer.
constexpr Cell kYasyokuYameteoku[] = {
    {NameAfter("あら、いらないんですか？　"), E::kNikottosuru2},
    {Plain("夜食を我慢するなんて、えらいですね"), E::kNikottosuru},
    {Plain("夜遅くに食べると、体に良くないですもんね"), E::kNikottosuru},
    {Plain("・・・せっかく作ろうと思ったのに（＾＾；"), E::kMetenninaru},
    {Plain("じゃあ、あったかい飲み物だけ持っていきますね"), E::kSyaberi1},
    {Plain("お腹がすいたら、いつでも言って下さいね"), E::kNikottosuru},
};

// ---- Talk38: how her user's body is doing ----

constexpr Cell kMenoTukare[] = {
    {Plain("パソコン、テレビ、ゲームのやりすぎは禁物ですよ"), E::kNikottosuru2},
    {Plain("たまには遠くの景色を見て、目を休めて下さいね"), E::kNikottosuru},
    {Plain("蒸しタオルを目に当てると、気持ちいいですよ"), E::kNikottosuru},
    {Plain("・・・もしかして、ずっと画面を見てませんか？"), E::kMetenninaru},
    {NameAfter("少し目をつぶって休んで下さい　"), E::kNikottosuru2},
    {Plain("ぺみるを見て、目の保養をして下さい（笑）"), E::kNikottosuru},
};

// Talk38 answers go to R::kByouki, which Remember keeps in the plain string ByoukinoKotae rather
// than in a Value.
constexpr Cell kKatanoKori[] = {
    {Named("肩こりですか・・・", "、お疲れなんですね"), E::kNikottosuru2},
    {Plain("ぺみるが肩をもんであげたいな・・・"), E::kNikottosuru},
    {Plain("ときどき肩をぐるぐる回すといいですよ"), E::kNikottosuru},
    {Plain("・・・ずっと同じ姿勢でいませんか？"), E::kMetenninaru},
    {Plain("お風呂でゆっくり温まって下さいね"), E::kSyaberi1},
    {Plain("とんとんとん・・・肩たたきでーす☆"), E::kNikottosuru},
};

// As in kMenoTukare, the insertion sits in the fifth cell, not the first.
constexpr Cell kNebusoku[] = {
    {Plain("寝不足は美容の大敵ですーー～"), E::kNikottosuru2},
    {Plain("今日は早めに寝て下さいね"), E::kNikottosuru},
    {Plain("夜更かしばっかりしてちゃだめですよ"), E::kNikottosuru},
    {Plain("・・・目の下にくまができてますよ？"), E::kMetenninaru},
    {NameAfter("ちゃんと寝ないと倒れちゃいますよ　"), E::kNikottosuru2},
    {Plain("ぺみるが子守唄、歌ってあげましょうか？"), E::kNikottosuru},
};

// The kept text "胃のもたれ" equals the caption.
constexpr Cell kInoMotare[] = {
    {NameAfter("食べすぎちゃいました？　"), E::kNikottosuru2},
    {Plain("胃にやさしいものを食べて下さいね"), E::kNikottosuru},
    {Plain("夜遅くに食べるのは、ほどほどにしましょう"), E::kNikottosuru},
    {Plain("・・・まさか、夜食の食べすぎじゃないですよね？"), E::kMetenninaru},
    {Plain("ストレスも胃にくるって言いますよ"), E::kSyaberi1},
    {Plain("あったかいお茶でも飲んで、ゆっくりして下さい"), E::kNikottosuru},
};

// The second cell uses kWarai with V::kAhaha, and the last adds V::kKusukusu.
constexpr Cell kAtamagaWarui[] = {
    {Named("そんな事ないですよ　", "！"), E::kNikottosuru2},
    {Plain("あははっ・・・それは体調とは違うような（＾＾；"), E::kWarai, V::kAhaha},
    {Plain("ぺみるも時々、自分はアホかなーって思います"), E::kNikottosuru},
    {Plain("・・・え？え？頭が痛いんじゃなくて、悪いんですか？"), E::kMetenninaru},
    {Plain("勉強すればきっと良くなりますよ！たぶん・・・"), E::kSyaberi1},
    {Plain("くすくす、ぺみると一緒にがんばりましょう"), E::kNikottosuru, V::kKusukusu},
};

// Kept as "ストレス", the caption unchanged.
constexpr Cell kSutoresu[] = {
    {NameAfter("ストレスたまってるんですか？　"), E::kNikottosuru2},
    {Plain("水曜日みたいに、思いっきり叫んじゃいましょう！"), E::kNikottosuru},
    {Plain("好きな事をして、気分転換して下さいね"), E::kNikottosuru},
    {Plain("・・・何かいやな事でもあったんですか？"), E::kMetenninaru},
    {Plain("ぺみるでよかったら、いつでもお話聞きますからね"), E::kSyaberi1},
    {Plain("おいしいコーヒーでも飲んで、ひと休みしましょう"), E::kNikottosuru},
};

// 異常無し keeps "", so it clears whatever ByoukinoKotae held.
constexpr Cell kIzyouNasi[] = {
    {Named("元気いっぱいですね　", "！"), E::kNikottosuru2},
    {Plain("健康が一番ですよね"), E::kNikottosuru},
    {Plain("その調子で、来週も元気にいきましょう！"), E::kNikottosuru},
    {Plain("・・・ほんとに？無理してませんか？"), E::kMetenninaru},
    {Plain("健康な体に、健康な心ですね"), E::kSyaberi1},
    {Plain("よかったーー　ぺみる、ちょっと安心しました"), E::kNikottosuru},
};

// ---- Talk39: her coffee ----

constexpr Cell kCoffArigatou[] = {
    {Named("どういたしまして　", "！"), E::kNikottosuru2},
    {Plain("ふふっ、熱いから気を付けて下さいね"), E::kNikottosuru},
    {Plain("お仕事の合間のコーヒーは格別ですよね"), E::kNikottosuru},
    {Plain("・・・お砂糖、入れすぎちゃったかも（＾＾；"), E::kMetenninaru},
    {Plain("リラックス、リラックス・・・！"), E::kSyaberi1},
    {Plain("おかわりもありますからね☆"), E::kNikottosuru},
};

// Talk39 answers use R::kNone, so Remember returns at once and nothing is saved for them.
constexpr Cell kOisii[] = {
    {Named("よかったーー　", "に喜んでもらえて"), E::kNikottosuru2},
    {Plain("えへへっ、今日の豆はとっておきなんです"), E::kNikottosuru},
    {Plain("ぺみる特製ブレンドですから！"), E::kNikottosuru},
    {Plain("・・・ほんとですか？お世辞じゃなくて？"), E::kMetenninaru},
    {Plain("やったーーー成功成功・・・！"), E::kSyaberi1},
    {Plain("おいしいって言ってもらえるのが、一番うれしいです"), E::kNikottosuru},
};

// The fifth cell is the only one here with kGaantosuru and V::kGaan.
constexpr Cell kUuu[] = {
    {NameAfter("あれ？お口に合いませんでした？　"), E::kNikottosuru2},
    {Plain("もしかして・・・苦すぎました？"), E::kNikottosuru},
    {Plain("ごめんなさい・・・次はもっとおいしく入れますね"), E::kNikottosuru},
    {Plain("・・・えっ？そ、そんなに変な味ですか？"), E::kMetenninaru},
    {Plain("がーーーん！　・・・なにか間違えちゃったみたいーー"), E::kGaantosuru, V::kGaan},
    {Plain("お砂糖とお塩、間違えちゃったかも・・・"), E::kNikottosuru},
};

// Each entry holds a turn (handler name, caption, two numbers, 1 and 6, cells), the field it fills
// and the kept text. Handlers are found by name, so an entry's place in this array is not what
// orders a menu.
constexpr AnswerItem kAnswers[] = {
    {{"mTanosiiSyuunisuru", "楽しい週にする", 8, 9, 1, 6, kTanosiiSyuunisuru}, R::kWeekGoal, "楽しい"},
    {{"mGanbaru", "がんばる！", 8, 9, 1, 6, kGanbaru}, R::kWeekGoal, "がんばる"},
    {{"mSetuyakusuru", "節約する☆", 8, 9, 1, 6, kSetuyaku}, R::kWeekGoal, "節約する"},
    {{"mHutuuniSugosu", "普通に過ごす", 8, 9, 1, 6, kHutuuniSugosu}, R::kWeekGoal, ""},
    {{"mNeteSugosu", "寝て過ごす", 8, 9, 1, 6, kNeteSugosu}, R::kWeekGoal, "寝てすごす"},
    {{"mKyuuyousuru", "休養する", 8, 9, 1, 6, kKyuuyou}, R::kWeekGoal, "休養する"},
    {{"mTokuniNasi", "特になし", 8, 9, 1, 6, kTokuniNasi}, R::kWeekGoal, ""},

    {{"mIei", "いえ～いっ！", 8, 9, 1, 6, kIei}, R::kNori, "いえ～～い！"},
    {{"mNotteruyo", "のってるよー！", 8, 9, 1, 6, kNotteruyo}, R::kNori, "のってるよ～！"},
    {{"mGuuguu", "ぐーぐー", 8, 9, 1, 6, kGuuguu}, R::kNori, "ぐーぐー"},
    {{"mNoriSayounara", "さようなら～", 8, 9, 1, 6, kNoriSayounara}, R::kNori, ""},

    {{"mPikkapika", "ピッカピカ", 8, 9, 1, 6, kPikkapika}, R::kHeya, "ピッカピカ！"},
    {{"mMaamaaKirei", "まあまあ奇麗", 8, 9, 1, 6, kMaamaaKirei}, R::kHeya, "まあまあきれい"},
    {{"mAreHoudai", "荒れ放題", 8, 10, 1, 6, kAreHoudai}, R::kHeya, "荒れ放題"},
    {{"mAhahaha", "あははは（＾＾；", 8, 10, 1, 6, kAhahaha}, R::kHeya, ""},
    {{"mKorekara", "これから", 8, 9, 1, 6, kKorekara}, R::kHeya, ""},
    {{"mUtto", "うっ・・・", 8, 9, 1, 6, kUtto}, R::kHeya, ""},

    {{"mYahhoo", "やっほーー！", 8, 9, 1, 6, kYahhoo}, R::kSakebi, "やっほーーーー！"},
    {{"mKyaa", "きゃーーー！", 8, 9, 1, 6, kKyaa}, R::kSakebi, "きゃーーーーっ！"},
    {{"mKanekaese", "金返せーー！", 8, 9, 1, 6, kKanekaese}, R::kSakebi, "金返せーーーー！"},
    {{"mKussoo", "くっそーー！", 8, 9, 1, 6, kKussoo}, R::kSakebi, "くっそーーーー！"},
    {{"mSukidaa", "好きだーっ", 8, 9, 1, 6, kSukidaa}, R::kSakebi, "好きだーーー！"},
    {{"mBosoboso", "ぼそぼそ・・・", 8, 10, 1, 6, kBosoboso}, R::kSakebi, "ぼそぼそ・・・"},

    {{"mOnigiri", "おにぎり", 8, 9, 1, 6, kOnigiri}, R::kYasyoku, "おにぎり"},
    {{"mRaamen", "ラーメン", 8, 9, 1, 6, kRaamen}, R::kYasyoku, "ラーメン"},
    {{"mSandoitti", "サンドイッチ", 8, 9, 1, 6, kSandoitti}, R::kYasyoku, "サンドイッチ"},
    {{"mOtyazuke", "お茶漬け", 8, 9, 1, 6, kOtyazuke}, R::kYasyoku, "お茶漬け"},
    {{"mOkasi", "お菓子", 8, 9, 1, 6, kOkasi}, R::kYasyoku, "お菓子"},
    {{"mYasyokuYameteoku", "やめておく", 8, 9, 1, 6, kYasyokuYameteoku}, R::kYasyoku, ""},

    {{"mMenoTukare", "目の疲れ", 8, 9, 1, 6, kMenoTukare}, R::kByouki, "目の疲れ"},
    {{"mKatanoKori", "肩のコリ", 8, 9, 1, 6, kKatanoKori}, R::kByouki, "肩のコリ"},
    {{"mNebusoku", "寝不足", 8, 9, 1, 6, kNebusoku}, R::kByouki, "寝不足"},
    {{"mInoMotare", "胃のもたれ", 8, 9, 1, 6, kInoMotare}, R::kByouki, "胃のもたれ"},
    {{"mAtamagaWarui", "頭が悪い", 8, 10, 1, 6, kAtamagaWarui}, R::kByouki, "頭が悪い"},
    {{"mSutoresu", "ストレス", 8, 9, 1, 6, kSutoresu}, R::kByouki, "ストレス"},
    {{"mIzyouNasi", "異常無し", 8, 9, 1, 6, kIzyouNasi}, R::kByouki, ""},

    {{"mCoffArigatou", "ありがとう", 8, 9, 1, 6, kCoffArigatou}, R::kNone, ""},
    {{"mOisii", "おいしい～", 8, 9, 1, 6, kOisii}, R::kNone, ""},
    {{"mUuu", "ううっ・・・", 8, 9, 1, 6, kUuu}, R::kNone, ""},
};

// std::ranges::all_of is usable in constant expressions since C++20. A table with five or seven
// cells, or a turn whose types is not 1, stops the build here.
static_assert(std::ranges::all_of(kAnswers, [](const AnswerItem& item) {
  return item.turn.types == 1 && item.turn.cells.size() == static_cast<std::size_t>(item.turn.variants);
}));

}  // namespace

// Returns a span over the static array, so the references the menu handlers capture stay valid for
// the whole run.
std::span<const AnswerItem> AnswerItems() { return kAnswers; }

}  // namespace tocotte
