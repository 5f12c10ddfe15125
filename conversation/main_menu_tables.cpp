/*
 * Holds the constant reply tables for the main talk menu and hands them out as one span of
 * MenuItemTurn. Each item names its menu entry and caption, gives two numbers, a types and a
 * variants size whose product is the table's length, and a flat table of cells; the static_assert
 * at the end enforces that length. A cell holds a line, a face, a voice, a code and a story value,
 * and codes 60 to 73 are the numbers InstallAnecdotes registers for its reply menus, so such a
 * cell leads the talk into an anecdote thread.
 */
#include "conversation/main_menu_tables.h"

#include <algorithm>

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

// A cell with no line of its own: its content is the band line kMealQuestion, with no voice, code
// 0 and the story thread left as it is.
constexpr Cell Meal(Expression expression) {
  return {{}, expression, Voice::kNone, 0, kKeepStory, BandLine::kMealQuestion};
}

// Same shape as Meal, but naming the band line kPlansQuestion.
constexpr Cell Plans(Expression expression) {
  return {{}, expression, Voice::kNone, 0, kKeepStory, BandLine::kPlansQuestion};
}

// ---- mOhanasi: greetings ----

constexpr Cell kYaa[] = {
    {Plain("あ・・・いつも使ってくれてありがとうございます"), E::kNikottosuru, V::kArigatou, 101},
    {Plain("あ・・・いつも使ってくれてありがとうございます"), E::kKamiwokakiageru, V::kNone, 101},
    {Plain("えーと、いつもお世話になってます  今日の天気はどうでしたか？"), E::kSyaberi1, V::kNone, 54},

    {Plain("こんにちは！今日の調子はどうですか？"), E::kNikottosuru, V::kKonnichiwa, 55},
    {Plain("こんにちは！今日の天気はどうでした？"), E::kKamiwokakiageru, V::kKonnichiwa, 54},
    {Plain("はーい　わからない事があったらヘルプを見て下さいね 　"), E::kSyaberi1, V::kHai, 104},

    {Plain("くすくす・・・また会いましたね  今日はどんな出来事がありました？"), E::kNikottosuru, V::kAha, 56},
    {{"くすくす・・・また会いましたね　今日の調子はどうですか？", true, ""}, E::kKamiwokakiageru,
     V::kKusukusu, 55},
    {{"こんにちは　", true, "　今日はどんなことがありました？"}, E::kSyaberi1, V::kKonnichiwa, 56},

    {Plain("・・・どうも  そういえば　今日は何かテレビとか観ました？"), E::kNikottosuru, V::kNee, 52},
    {Plain("・・・どうも  今日は何か面白いの見ました？"), E::kKamiwokakiageru, V::kNone, 52},
    {Plain("とこっと・ぺみるちゃんをいつも使ってくれてありがとうございます"), E::kSyaberi1, V::kArigatou, 51},

    {Plain("はいはいはいはーーーーーいっ！"), E::kNikottosuru, V::kNone, 104},
    {Plain("あっ・・はい　なんでしょうか？"), E::kKamiwokakiageru, V::kHai, 104},
    {{"今日もひととき　一緒にいましょ！今日の調子はどうでした　", true, "？"}, E::kSyaberi1, V::kNone, 55},

    {{"はーい！ ", true, "今日の天気はどうでしたか？"}, E::kNikottosuru, V::kHai, 54},
    {{"はーい！こんにちは  今日はどんな出来事がありました", true, "？"}, E::kKamiwokakiageru, V::kHai, 56},
    {Plain("あれ？　さっきも挨拶しませんでした？・・・"), E::kSyaberi1, V::kNone, kKeepCode},

    {{" はい！", true, "どうしたんですか？"}, E::kNikottosuru, V::kHai, 104},
    {{" えっと・・・どうしたの？", true, ""}, E::kKamiwokakiageru, V::kHai, 104},
    {{" えっと・・・どうしたの？", true, ""}, E::kSyaberi1, V::kHai, 104},

    {{"あの・・・ですね・・ ", true, "そういえば、私ってどんな女の子に見えます？"}, E::kNikottosuru, V::kNee, 110},
    {{"あの・・・その・・ ", true, "私って、どんな女の子に見えます？"}, E::kKamiwokakiageru, V::kNee, 110},
    {{"ねえ・・・ ", true, "私って、どんな女の子に見えるか教えてくれませんか？"}, E::kSyaberi1, V::kNee, 110},

    {{"はいよっ！ ", true, "ここん所の調子はいいんですか？"}, E::kNikottosuru, V::kHai, 112},
    {{" そういえば最近、勉強やお仕事の方の進み具合はいいんですか？", true, ""}, E::kKamiwokakiageru,
     V::kHai, 112},
    {{" 最近、勉強やお仕事の方の進み具合は順調？", true, ""}, E::kSyaberi1, V::kHai, 112},

    {{"くすくす、今日の体調はいいですか？ ", true, ""}, E::kNikottosuru, V::kAha, 114},
    {{"くすっ、今日も元気にがんばってますか？", true, ""}, E::kKamiwokakiageru, V::kAha, 114},
    {{"やっほーーー", true, "・・・・生きてますかーーー？"}, E::kSyaberi1, V::kAha, 114},

    Meal(E::kNikottosuru), Meal(E::kKamiwokakiageru), Meal(E::kSyaberi1),
    Plans(E::kNikottosuru), Plans(E::kKamiwokakiageru), Plans(E::kSyaberi1),
};

// Cells come in pairs, a kNikottosuru one then a kKamiwokakiageru one, 12 pairs in all. The charm
// offer sets code 63 and story 15: kUnc offers the charm, kArigatou and kTenten follow at state
// 15, and kTenten at state 11 scores it, going back to 15 only on a score of 0.
constexpr Cell kAnosaa[] = {
    {Plain("どうしたんですか？"), E::kNikottosuru, V::kNone, 51},
    {Plain("あら・・そういえば今日の調子はどうでした？  "), E::kKamiwokakiageru, V::kNone, 55},

    {{"え？なんですか？頼みごとでもあるんですか　", true, "？何でも言って下さいね！"}, E::kNikottosuru,
     V::kNone, 3},
    {Plain("あ・・・そういえば今日は、テレビとかビデオ見ました？"), E::kKamiwokakiageru, V::kNone, 52},

    {Plain("はいよっ！今日の調子はどうですか？"), E::kNikottosuru, V::kNone, 55},
    {Plain("もしかしてもしかすると、運気を上げるオマジナイしてほしいんですか？"), E::kKamiwokakiageru,
     V::kNone, 63, 15},

    {Plain("あ・・・・？　そういえば今日面白い番組何か見ました？"), E::kNikottosuru, V::kNone, 52},
    {{"　・・・・心配事でもあるんですか", true, "？"}, E::kKamiwokakiageru, V::kNone, 53},

    {Plain("なんでしょうか？"), E::kNikottosuru, V::kNone, 101},
    {Plain("あっ　何か言いたそう・・・"), E::kKamiwokakiageru, V::kNone, 101},

    {Plain("はい？あっ　そういえば今日の天気はどうでした？"), E::kNikottosuru, V::kNone, 54},
    {Plain("はい？何か頼みごとでもあるんですか？"), E::kKamiwokakiageru, V::kNone, 3},

    {{" えっと・・・どうしたの？", true, ""}, E::kNikottosuru, V::kHai, 104},
    {{" えっと・・・どうしたの？", true, ""}, E::kKamiwokakiageru, V::kHai, 101},

    {{"あの・・・その・・ ", true, "私って、どんな女の子に見えます？"}, E::kNikottosuru, V::kNee, 110},
    {{" ", true, "・・・私って、どんな女の子に見えます？"}, E::kKamiwokakiageru, V::kNee, 110},

    {{"勉強、お仕事は、はかどってます？", true, ""}, E::kNikottosuru, V::kNone, 112},
    {{"勉強、お仕事は、はかどってます？", true, ""}, E::kKamiwokakiageru, V::kNone, 112},

    {{"ふふふ・・・今日の体調はﾍﾞｽﾄｺﾝﾃﾞｨｼｮﾝですか？", true, ""}, E::kNikottosuru, V::kAha, 114},
    {{"ふふふ・・・今日の体調はﾍﾞｽﾄｺﾝﾃﾞｨｼｮﾝですか？", true, ""}, E::kKamiwokakiageru, V::kAha, 114},

    Meal(E::kNikottosuru), Meal(E::kKamiwokakiageru),
    Plans(E::kNikottosuru), Plans(E::kKamiwokakiageru),
};

// One cell per variant, all with the kNikottosuru face; the last four are band questions, so four
// of the ten draws ask about meals or plans instead of greeting.
constexpr Cell kPemiru[] = {
    {Plain("あ・・はい　はい・・・そういえば今日の調子はどうでした？"), E::kNikottosuru, V::kNone, 55},
    {Plain("・・・こんにちは！今日は面白い番組やってました？"), E::kNikottosuru, V::kKonnichiwa, 52},
    {{"あら　どうしたんですか？", true, ""}, E::kNikottosuru, V::kNone, 51},
    {Plain("はーーーーい  今日の天気はどうでした？"), E::kNikottosuru, V::kHai, 54},
    {Plain("どうも！今日はどんな出来事がありました？"), E::kNikottosuru, V::kNone, 56},
    {{"そういえば、今日の体調はどうですか？", true, ""}, E::kNikottosuru, V::kNone, 114},
    Plans(E::kNikottosuru),
    Meal(E::kNikottosuru),
    Meal(E::kNikottosuru),
    Plans(E::kNikottosuru),
};

// ---- mOhanasi and mTanomu: requests ----

constexpr Cell kTanomub[] = {
    {Plain("はい　今日は大サービスデーです　どんな頼みでしょうか？"), E::kNikottosuru, V::kHai, 3},
    {Plain("ＯＫ！ＯＫ！"), E::kKamiwokakiageru, V::kWakattawa, 3},
    {Plain("はーい　ぺみるに何をしてほしいんですか？"), E::kSyaberi1, V::kHai, 3},

    {{"はいはい　", true, "の頼みなら何でも聞いちゃいますよ（＾＾"}, E::kNikottosuru, V::kNone, 3},
    {Plain("頼みごとですか？　ぺみるにできることならいいんですけど・・・"), E::kKamiwokakiageru, V::kNone, 3},
    {Plain("あ　あの、ちょ・・ちょっと待ってもらえます？"), E::kSyaberi1, V::kNone, 0},

    {{"あっ　ごめんなさい　", true, "今、手が離せなくて・・・"}, E::kNikottosuru, V::kNone, 0},
    {Plain("分かりました！　どーんと任せて下さい☆"), E::kKamiwokakiageru, V::kWakattawa, 3},
    {Plain("えーと、どんな事でしょうか？"), E::kSyaberi1, V::kNone, 3},

    {Plain("うん　いいですよ　なんでしょう？"), E::kNikottosuru, V::kUn, 3},
    {Plain("ふふっ　今日は何を頼まれちゃうのかな？"), E::kKamiwokakiageru, V::kNone, 3},
    {{"はい　", true, "　ご用件をどうぞ！"}, E::kSyaberi1, V::kHai, 3},

    {Plain("頼まれちゃいました（笑）　さあ、なんでもどうぞーー"), E::kNikottosuru, V::kNone, 3},
    {Plain("あ・・・はい　なんだかちょっと緊張しますね・・・"), E::kKamiwokakiageru, V::kNone, 3},
    {Plain("お任せ下さい！・・・ぺみるにできる事でしたら（＾＾；"), E::kSyaberi1, V::kNone, 3},

    {{"はいっ！　", true, "のお願いなら、ちゃんと聞きますよ☆"}, E::kNikottosuru, V::kUn, 3},
    {Plain("はーい　今日はどんなお手伝いをしましょうか？"), E::kKamiwokakiageru, V::kHai, 3},
    {Plain("うーん・・・難しい事じゃないといいなーー"), E::kSyaberi1, V::kNone, 3},
};

// Every cell sets code 147; only face, voice and wording differ between draws.
constexpr Cell kToiawaseru[] = {
    {Plain("あ、はーいっ！　どんな事でしょうか？"), E::kNikottosuru2, V::kAha, 147},
    {Plain("くすくす、どんな事を聞きたいんですか？　変なことを聞かないで下さいね"), E::kWarai, V::kKusukusu,
     147},
    {Plain("え？え？どんな事を聞きたいのですか？"), E::kNone, V::kNone, 147},
    {Plain("いいわよ～・・・・どんな事？"), E::kNikottosuru, V::kHai, 147},
    {Plain("わたしに分かる事でしたら、何でもいいですよ・・・！"), E::kNikottosuru2, V::kUn, 147},
    {Plain("どうぞ聞いて下さいーーー（＾0＾"), E::kNikottosuru, V::kWakattawa, 147},
};

// Every cell sets code 139 and the kNone face; the voice varies between kOtukare, kHai, kUn and
// kOmatase.
constexpr Cell kCoff[] = {
    {{"はい！どーも　お疲れ様です　がんばってますね　", true, "！"}, E::kNone, V::kOtukare, 139},
    {Plain("あ・・はい・・・どうぞ！きっと気分転換になりますよ"), E::kNone, V::kHai, 139},
    {Plain("ちょっと待って下さいね・・・どうですか進み具合は？順調ですか？"), E::kNone, V::kUn, 139},
    {Plain("え・・っと・・・おいしいですよ・・・たぶん・・・いえきっと（笑）"), E::kNone, V::kOtukare, 139},
    {Plain("そろそろ飲みたいんじゃないかなーと思って・・・ました はい・・・どうぞ！"), E::kNone, V::kOmatase,
     139},
    {Plain("はい　ぺみるちゃん特製コーヒーです！・・・味はどうですか？"), E::kNone, V::kHai, 139},
};

// Three of the six draws set code 63 and story 16, where kUnc draws from kSong. Example: in state
// 16 draws 0, 4 and 5 move to 17, in 17 draws 0, 3, 4 and 5 move to 18, and every row-18 draw
// sings and ends with story 10.
constexpr Cell kUta[] = {
    {Plain("えーーーっ！　う・・う・・歌！！？？・・・ごめんなさい遠慮しまーーす"), E::kGaantosuru, V::kNone, 0},
    {Plain("歌ですか？・・・ちょっと・・・・はずかしいな・・・うーーーん・・・聞きたいですか？"),
     E::kNikottosuru, V::kNone, 63, 16},
    {Plain("あははは・・・ははは・・・は・・（しーーん）"), E::kWarai, V::kAhaha, 0},
    {Plain("ど・・・どうしようかな・・・・や・・やっぱり出来ないわ・・・ごめんなさい"), E::kSyaberi1, V::kNone,
     0},
    {{"こ・・・困ったなーー、ぺみるの歌が聞きたいんですか　", true, "？"}, E::kGaantosuru, V::kGaan, 63, 16},
    {Plain("あ・・・あの・・・ぺみるの歌って聞きたいですか？"), E::kNikottosuru, V::kNone, 63, 16},
};

// Each cell gives only a line; face, voice, code and story take the Cell defaults.
constexpr Cell kNanimo[] = {
    {Plain("あれ？・・・何も頼まないんですか？")},
    {Plain("そうですか・・・じゃあ、またいつでも呼んで下さいね")},
    {Plain("はーい　何かあったら遠慮なく言って下さいね☆")},
    {Plain("え？・・・呼んでみただけ、ですか？（笑）")},
    {{"あれ・・・用があったんじゃないんですか？", true, "？"}},
    {Plain("ふーん・・・ぺみるはいつでもここにいますからね（＾＾")},
};

// ---- mTenki ----

constexpr Cell kIitenki[] = {
    {Plain("いい天気だと、夜もきっときれいでしょうね・・・ぺみる、晴れた日の夜が好きなんです"),
     E::kNikottosuru, V::kNone, 63, 7},
    {Plain("スカーン　と晴れた日だったんですね"), E::kNikottosuru, V::kNone, 63, 7},
    {{"よかったですね　", true, "　お洗濯物もよく乾いたでしょ？"}, E::kNikottosuru, V::kNone, 0, 10},
    {Plain("晴れた日って、空を見上げたくなりませんか？・・・昼でも夜でも"), E::kNikottosuru, V::kNone, 63, 7},
    {Plain("いい天気の日は、お散歩したくなっちゃいますね☆"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("子供の頃は雨の日も結構好きでしたけど・・・"), E::kNikottosuru, V::kNone, 0, 10},
};

// The 63/8 cells start the muggy-day thread at kUnc state 8; it passes through kSoudane, kSorede,
// kEttu, kUnc again at state 9 and kTenten, and kAnone ends it with story 10 after eight replies.
constexpr Cell kKumori[] = {
    {Plain("曇りの日って、なんだかムシムシしませんか？"), E::kSyaberi1, V::kNone, 63, 8},
    {Plain("曇りですか・・・なんだかすっきりしないお天気ですね"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("お日様、どこに隠れちゃったんでしょうね（＾＾"), E::kSyaberi1, V::kNone, 0, 10},
    {{"今日は傘を持っていきました　", true, "？"}, E::kSyaberi1, V::kNone, 63, 8},
    {Plain("曇りの日ってね・・・ぺみる、ちょっと困った思い出があるんです"), E::kSyaberi1, V::kNone, 63, 8},
    {Plain("あれ？今日、雨が降るって言ってませんでした？"), E::kSyaberi1, V::kNone, 0, 10},
};

// Each cell gives only a line and the kSyaberi1 face, so no rain reply opens a follow-up menu of
// its own or changes the story.
constexpr Cell kAme[] = {
    {Plain("雨ですか・・・お出かけするのがちょっと大変でしたね"), E::kSyaberi1},
    {{"", true, "、濡れませんでした？　風邪ひかないように気を付けて下さいね"}, E::kSyaberi1},
    {Plain("大雨ですか？小雨ですか？"), E::kSyaberi1},
    {Plain("雨の音を聞いてると、なんだか落ち着きますよね・・・"), E::kSyaberi1},
    {Plain("雨の日は、お部屋でのんびり過ごすのもいいですよ"), E::kSyaberi1},
    {{"明日の天気は晴れるといいですねーっ　", true, "！"}, E::kSyaberi1},
};

// ---- mTyousi ----

constexpr Cell kSaikou[] = {
    {{"くすくす！良かったですね　", true, "  このまま持続していかなきゃ　うんうん"}, E::kWarai, V::kAhaha, 68, 6},
    {Plain("最高ですか！　ぺみるもなんだか嬉しくなっちゃいます"), E::kNikottosuru},
    {Plain("わーい！　最高の日って、なんだか世界が輝いて見えますよね"), E::kNikottosuru2, V::kNone, 68, 6},

    {Plain("あはっ　いい顔してますもんね（＾＾"), E::kWarai, V::kAha},
    {{"よかったですね　", true, "！　その調子でがんばって下さいね☆"}, E::kNikottosuru},
    {Plain("最高！　いい響きですねーー"), E::kNikottosuru2},

    {Plain("あははっ　最高ですか！　ぺみるもそういう日、ありましたよ"), E::kWarai, V::kNone, 68, 6},
    {Plain("いいないいな　ぺみるにもその元気、分けて下さいね"), E::kNikottosuru, V::kNone, 68, 6},
    {Plain("でも・・・こういう時は、気を付けなきゃ落とし穴にはまる時があるんですよ・・・"), E::kNikottosuru2},

    {Plain("くすくす　今日はきっといい夢が見られますね"), E::kWarai},
    {Plain("ふふっ　何かいい事あったんですか？"), E::kNikottosuru},
    {{"最高ですかーっ！　", true, "、今日は絶好調ですね！"}, E::kNikottosuru2},

    {Plain("あははは　絶好調ですね！"), E::kWarai, V::kAhaha},
    {Plain("そういう日は、何をやってもうまくいきそう☆"), E::kNikottosuru},
    {Plain("よーし！　ぺみるも負けないようにがんばっちゃおっと"), E::kNikottosuru2},

    {Plain("くすっ　顔がにやけてますよ（笑）"), E::kWarai},
    {Plain("うんうん、元気が一番ですよね"), E::kNikottosuru, V::kUn},
    {Plain("最高の日には、最高のコーヒーを入れてあげなきゃ（＾＾"), E::kNikottosuru2},
};

// Pairs of kSyaberi1 and kNikottosuru cells; only the second cell of the second pair sets 68/6,
// which leads through kHaha, kUnc, kFun and kSoudane at state 6 to kNaruhodo's closing story 10.
constexpr Cell kMaamaa[] = {
    {Plain("そう、それじゃあ今度は食事でもおごってもらおうかなーー"), E::kSyaberi1},
    {Plain("まあまあですか　ぼちぼちって感じですね"), E::kNikottosuru},

    {Plain("まあまあって、実は一番いい時なのかもしれませんね"), E::kSyaberi1},
    {Plain("あーーーっ！いいないいな"), E::kNikottosuru, V::kNone, 68, 6},

    {{"よかったですね　", true, "　本当に"}, E::kSyaberi1},
    {Plain("ふふっ　まあまあなら上出来ですよ"), E::kNikottosuru},

    {Plain("なるほど・・・可もなく不可もなく、ですね"), E::kSyaberi1},
    {Plain("まあまあ、いい感じってことですね☆"), E::kNikottosuru},

    {Plain("明日は最高！って言えるといいですね"), E::kSyaberi1},
    {{"うん　", true, "らしいですね（＾＾"}, E::kNikottosuru},

    {Plain("まあまあ・・・ぺみるも今日はそんな感じかな"), E::kSyaberi1},
    {Plain("普通が一番、ってよく言いますもんね"), E::kNikottosuru},
};

// Rows of three: the kUreiwo cell always sets code 63, with story 5 or 15; the kSyaberi1 cell does
// in four of six rows; the kMetenninaru cell never does. Story 5 is the windy-day thread, which
// ends at kYokatta with story 10.
constexpr Cell kImaiti[] = {
    {{"・・・そういう時もありますって　", true, "！"}, E::kUreiwo, V::kNone, 63, 5},
    {Plain("いまいちですか・・・何だか元気がないみたいですね"), E::kSyaberi1, V::kNone, 63, 15},
    {Plain("え？　いまいち・・・ですか？"), E::kMetenninaru},

    {Plain("いまいち・・・ですか　なんだか運が悪い日だったんですか？"), E::kUreiwo, V::kNone, 63, 15},
    {Plain("うーん・・・調子が出ない日ってありますよね　ひょっとして、ついてないんですか？"), E::kSyaberi1,
     V::kNone, 63, 15},
    {Plain("あらら・・・どうしちゃったんですか？"), E::kMetenninaru},

    {Plain("そうですか・・・最近、あんまりついてないんですか？"), E::kUreiwo, V::kNone, 63, 15},
    {Plain("いまいちな日が続いてるんですか？"), E::kSyaberi1, V::kNone, 63, 15},
    {Plain("・・・・・・えっと・・・"), E::kMetenninaru},

    {Plain("ついてない日ってありますよね・・・ぺみるにもありましたよ"), E::kUreiwo, V::kNone, 63, 5},
    {Plain("まあ、そういう日もありますよ　気にしない気にしない"), E::kSyaberi1},
    {Plain("いまいちですかーー　うーん・・・"), E::kMetenninaru},

    {{"", true, "、元気出して下さいね・・・何か悪い事でもあったんですか？"}, E::kUreiwo, V::kNone, 63, 15},
    {Plain("何だか落ち込んでますね・・・運気が下がってるのかな？"), E::kSyaberi1, V::kNone, 63, 15},
    {Plain("あれれ・・・今日はいまいちの日でしたか"), E::kMetenninaru},

    {Plain("いまいちな日って、本当についてない事が重なるんですよね・・・"), E::kUreiwo, V::kNone, 63, 5},
    {Plain("明日はきっといい日になりますよ！"), E::kSyaberi1},
    {{"うーーん　こういう時は早く寝るに限ります・・・", true, "？"}, E::kMetenninaru},
};

// Type 0 is the sad draw, type 1 the shocked one.
constexpr Cell kZenzen[] = {
    {Plain("全然ですか・・・それは運気が下がってるのかもしれませんね"), E::kUreiwo, V::kNone, 63, 15},
    {Plain("あちゃーー！！　そうなの・・・"), E::kGaantosuru},

    {Plain("そんな・・・何かいやな事でもあったんですか？"), E::kUreiwo, V::kNone, 63, 15},
    {Plain("げげ・・・"), E::kGaantosuru},

    {Plain("全然だめな日ってありますよね・・・ぺみるもこの前ひどかったんです"), E::kUreiwo, V::kNone, 63, 5},
    {Plain("うわっ　全然・・ですか！　ひどいですね！"), E::kGaantosuru},

    {{"", true, "・・・元気がないですね　ついてないんですか？"}, E::kUreiwo, V::kNone, 63, 15},
    {Plain("あらら！むごい・・・"), E::kGaantosuru},

    {{"・・・ついてないわね　", true, ""}, E::kUreiwo, V::kNone, 63, 5},
    {Plain("うわっちゃー"), E::kGaantosuru},

    {Plain("全然・・・ですか　最近ずっとそんな調子なんですか？"), E::kUreiwo, V::kNone, 63, 15},
    {Plain("ｽﾞﾙ･･"), E::kGaantosuru},
};

// ---- mDekigoto ----

constexpr Cell kTottemoyoi[] = {
    {Plain("わあ！　どんな事があったんですか？　ぺみるにも教えて下さいね"), E::kNikottosuru},
    {{"とっても良い事ですか！　よかったですね　", true, "！"}, E::kNikottosuru, V::kHai},
    {Plain("くすくす　うれしそうな顔してますね"), E::kWarai, V::kKusukusu},
    {Plain("いいなーー　ぺみるにもその幸せ、ちょっと分けて下さい（＾＾"), E::kSyaberi1},
    {Plain("ちゃららちゃらららーーーん！（ハッピーな効果音）　よかったですね本当に！"), E::kNikottosuru},
    {Plain("良い事があった日は、ぐっすり眠れそうですね☆"), E::kNikottosuru},
    {Plain("あははっ　今日はお祝いですね！"), E::kWarai, V::kAha},
    {Plain("よかったですね！今度何かおごってもらおうかしら"), E::kWarai, V::kAhaha},
    {Plain("そういう日がずーっと続くといいですね"), E::kSyaberi1},
};

// The 63/12 cells lead through kUnc, kSoudane, kTenten and kFun at state 12 to the two-item
// mSonnakoto menu; every step keeps story 12, and both final replies set code 0.
constexpr Cell kTokuninai[] = {
    {Plain("平凡な日だったんですね　でも、いいじゃないですか"), E::kNikottosuru, V::kNone, 63, 12},
    {Plain("特にない・・・ですか　まあ、そういう日もありますよね"), E::kSyaberi1},
    {Plain("何もない日って、ほっとしますよね・・・"), E::kSyaberi1, V::kNone, 63, 12},
    {Plain("じゃあ、ぺみるとお話しして何かいい事を作りましょ☆"), E::kNikottosuru2},
    {Plain("いつもと同じ一日、ですか・・・"), E::kUreiwo, V::kNone, 63, 12},
    {Plain("平和が一番ですよ（＾＾"), E::kNikottosuru},
    {Plain("えーっ　何かひとつくらいありませんでした？"), E::kNikottosuru2},
    {Plain("そうですか・・・ちょっと残念"), E::kUreiwo},
    {Plain("贅沢言っちゃーいけません"), E::kNikottosuru2},
};

// The first two cells are identical, so the club-senior thread (63/3) has twice the chance of one
// cell. It runs kUnc, kFun, kHe (which moves it to 4), kFun, kNaruhodo and ends in kSoudane with
// story 10; the 63/15 cells start the charm.
constexpr Cell kTyottoiya[] = {
    {Plain("いやな事といえば、・・・あんまり好きじゃないクラブの先輩が以前いたの"), E::kSyaberi1, V::kNone, 63, 3},
    {Plain("いやな事といえば、・・・あんまり好きじゃないクラブの先輩が以前いたの"), E::kSyaberi1, V::kNone, 63, 3},
    {Plain("あら・・・それは大変でしたね"), E::kSyaberi1},
    {Plain("いやな事ですか・・・それって運気が下がってるのかも"), E::kSyaberi1, V::kNone, 63, 15},
    {{"", true, "、あんまり気にしないほうがいいですよ"}, E::kSyaberi1},
    {Plain("元気出して下さい・・・何だかついてないんですか？"), E::kSyaberi1, V::kNone, 63, 15},
    {Plain("いやな事は、早く忘れちゃうのが一番ですよ"), E::kSyaberi1},
    {Plain("そういう日もありますよ・・・ぺみるでよかったらお話聞きますからね"), E::kSyaberi1},
    {Plain("どんなことがあったんです？話してくれませんか？"), E::kSyaberi1},
};

// ---- mHomeru ----

constexpr Cell kKawaii[] = {
    {Plain("くすくす　そんな事言っても何も出ませんよ（笑）"), E::kWarai, V::kKusukusu},
    {Plain("えっ？　本当ですか？　もっと言って下さい（＾＾"), E::kNikottosuru, V::kNone, 51},

    {Plain("あはっ　ありがとうございます！"), E::kWarai, V::kArigatou},
    {Plain("うれしいな・・・ちょっと照れちゃいます"), E::kNikottosuru},

    {Plain("あははっ　今日はどこが可愛いですか？"), E::kWarai, V::kAha, 51},
    {{"", true, "も素敵ですよ☆"}, E::kNikottosuru},

    {Plain("くすっ　お世辞でもうれしいです"), E::kWarai},
    {{"にゃはは　本当ですか　", true, "？"}, E::kNikottosuru, V::kNone, 51},

    {Plain("あはっ　可愛いっていわれちゃった 日記に書いちゃおうかしら"), E::kWarai, V::kAha, 51},
    {Plain("ふふっ　毎日言ってくれたら、毎日可愛くなっちゃうかも"), E::kNikottosuru},

    {Plain("あははは　もう、からかわないで下さいよーー"), E::kWarai, V::kAhaha},
    {Plain("ありがとうございます・・・ぺみる、がんばっておしゃれしちゃいます"), E::kNikottosuru, V::kArigatou},
};

// Rows of three by face, kNikottosuru, kKamiwokakiageru and kSyaberi1; the cells with code 51 set
// no story value.
constexpr Cell kKireinakami[] = {
    {Plain("えへへっ！きれいでしょ"), E::kNikottosuru, V::kAhaha, 51},
    {Plain("ありがとうございます　毎日ちゃんとブラッシングしてるんですよ"), E::kKamiwokakiageru, V::kArigatou},
    {Plain("髪の毛ですか？　ふふっ、自慢なんです"), E::kSyaberi1},

    {Plain("ほんとですか？　うれしいな"), E::kNikottosuru},
    {Plain("さらさら～っ・・・なんちゃって（＾＾"), E::kKamiwokakiageru},
    {Plain("髪は女の命、って言いますもんね"), E::kSyaberi1},

    {Plain("シャンプー変えたの、気付いてくれました？"), E::kNikottosuru},
    {Plain("ほら、触ってみます？・・・なんて冗談ですよ（笑）"), E::kKamiwokakiageru, V::kNone, 51},
    {Plain("長い髪って、お手入れが結構大変なんですよ"), E::kSyaberi1},

    {Plain("そう言ってもらえると、伸ばしてきたかいがあります"), E::kNikottosuru},
    {Plain("ふふっ　ほかに気付いた事はありませんか？"), E::kKamiwokakiageru, V::kNone, 51},
    {Plain("今度、髪型変えてみようかな・・・どう思います？"), E::kSyaberi1},

    {Plain("えへへ・・・ちょっと照れちゃいますね"), E::kNikottosuru},
    {Plain("今日は風が強くて、ちょっとぼさぼさなんです・・・"), E::kKamiwokakiageru},
    {Plain("ポニーテールは好きですか？"), E::kSyaberi1},

    {Plain("きれいな髪・・・ですか？　もう一回言って下さい（＾＾"), E::kNikottosuru, V::kNone, 51},
    {Plain("あ・・・ありがとうございます"), E::kKamiwokakiageru, V::kArigatou},
    {Plain("髪の毛をほめられるのって、なんだかうれしいですね"), E::kSyaberi1},
};

// Pairs of kNikottosuru and kSyaberi1 cells; two of them set code 51.
constexpr Cell kItumocoff[] = {
    {Plain("どういたしまして！　喜んでもらえてうれしいです"), E::kNikottosuru},
    {Plain("いえいえ　ぺみるも好きで入れてるんですよ"), E::kSyaberi1},

    {Plain("うーーーん　"), E::kNikottosuru, V::kNone, 51},
    {Plain("コーヒーの飲みすぎには気を付けて下さいね"), E::kSyaberi1},

    {Plain("ふふっ　ぺみる特製ですからね☆"), E::kNikottosuru},
    {Plain("今度は紅茶も入れてみようかな・・・"), E::kSyaberi1},

    {{"", true, "に飲んでもらえるのが一番うれしいです"}, E::kNikottosuru},
    {Plain("豆を挽くところから、ちゃんとやってるんですよ"), E::kSyaberi1},

    {Plain("そういえば　お砂糖は入れてるんですか？"), E::kNikottosuru, V::kNone, 51},
    {Plain("おいしかったですか？"), E::kSyaberi1},

    {Plain("また飲みたくなったら、いつでも言って下さいね"), E::kNikottosuru, V::kHai},
    {Plain("あ・・・・そういえばミルクは入れてるんですか？"), E::kSyaberi1},
};

// ---- mMiru ----

constexpr Cell kNews[] = {
    {Plain("ニュースですか　何か大きな事件でもありました？"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("今日はaaaaでしたよね・・・国会の中継とかやってました？"), E::kSyaberi1, V::kNone, 65, 13},
    {Plain("さっき、政治家の汚職事件やってましたけど・・・いやですねーーー"), E::kSyaberi1, V::kNone, 65, 13},
    {Plain("ニュースって、毎日見てると結構面白いですよね"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("ぺみるも天気予報だけは毎日チェックしてます！"), E::kNikottosuru, V::kNone, 0, 10},
    {{"ちゃんとニュースを見るなんて、", true, "はえらいですね"}, E::kNikottosuru, V::kNone, 0, 10},
    {Plain("今日はaaaaですね　明日はどんなニュースがあるのかな"), E::kNikottosuru},
    {Plain("aaaaのニュースって、なんだかいつもより長く感じません？"), E::kSyaberi1},
    {Plain("最近、明るいニュースが少ないですよね・・・"), E::kSyaberi1},
    {Plain("そーだ、ニュースって何で午後７時からやってるのかしら？・・・・って悩むような話じゃないですね"),
     E::kSyaberi1},
    {Plain("ニュースキャスターって、ちょっと憧れちゃいます（＾＾"), E::kNikottosuru},
};

// Cells 0 and 5 set 68/14, answered by kHaha at state 14 with story 10; the last cell gives only a
// line and a face, and the rest set 0/10.
constexpr Cell kSuports[] = {
    {Plain("あっ！・・・今日見たい番組があったのに見逃しちゃったわ・・・うるるっ"), E::kUruurusuru, V::kNone, 68,
     14},
    {Plain("今日はaaaaでしたね　何の試合をやってたんですか？"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("aaaaにスポーツ観戦なんて、いいですねーー"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("応援してるチームは勝ちました？"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("スポーツって、見てるとこっちまで熱くなっちゃいますよね"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("スポーツ中継って延長しますよね・・・そのせいで、ぺみるの見たい番組がずれちゃって・・・うるるっ"),
     E::kUruurusuru, V::kNone, 68, 14},
    {Plain("そういえば今日はaaaaでしたっけ・・・あの中継、ありましたよね"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("aaaaは、ぺみるも何か体を動かそうかな・・・"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("衛星放送って、いろんな国のスポーツが見られていいですね"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("見てるだけじゃなくて、たまには体も動かして下さいね（＾＾"), E::kNikottosuru, V::kNone, 0, 10},
    {{"", true, "はどんなスポーツが好きなんですか？"}, E::kSyaberi1},
};

// Cells 0, 5 and 10 set 68/14 like kSuports; every other cell sets code 0 and story 10.
constexpr Cell kAnime[] = {
    {Plain("あーーっ！　そのアニメ、ぺみる見逃しちゃったんです・・・うるるっ"), E::kUruurusuru, V::kNone, 68, 14},
    {Plain("今日はaaaaでしたね　あのアニメ、面白かったですか？"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("aaaaのアニメって、どれも面白いですよねー"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("どんなお話だったんですか？"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("アニメの主題歌って、つい口ずさんじゃいますよね"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("リアルタイムで見られるなんていいなーー　ぺみるはいつも時間を間違えて見逃しちゃうんです・・・"),
     E::kUruurusuru, V::kNone, 68, 14},
    {Plain("そうそう、今日はaaaaでしたっけ・・・むむむ、確か、あのアニメの日だわっ！"), E::kSyaberi1, V::kNone, 0,
     10},
    {Plain("aaaaは見たいアニメが多くて困っちゃいますね（＾＾"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("好きなキャラクターとかいるんですか？"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("続きが気になって、来週まで待てませんよねーー"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("ぺみるも見たかったのに・・・その時間、ちょうどお風呂に入ってたんです・・・うるる"), E::kUruurusuru,
     V::kNone, 68, 14},
};

// Same layout as kAnime: the 68/14 cells sit at 0, 5 and 10, the rest set 0/10.
constexpr Cell kMovie[] = {
    {Plain("あ！　その映画、ぺみるも見ようと思ってたのに・・・うっかり寝ちゃいました・・・うるるっ"),
     E::kUruurusuru, V::kNone, 68, 14},
    {Plain("今日はaaaaでしたね　どんな映画だったんですか？"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("aaaaの夜に映画なんて、いいですねーー"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("面白かったですか？　ぺみるにもあらすじ教えて下さい"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("やっぱ映画といえば恋愛物ですよねー、ですよねー、ですよねー、ねっ？ "), E::kNikottosuru, V::kNone, 0,
     10},
    {Plain("テレビの映画って、いいところでＣＭになるんですよね・・・ぺみる、そのまま見るの忘れちゃった事があります・・・"),
     E::kUruurusuru, V::kNone, 68, 14},
    {Plain("そういえば今日はaaaaでしたっけ　あの映画劇場の日ですね"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("aaaaは映画を見てのんびり、ですか　いいなーー"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("映画を見た後って、ちょっとその気分になっちゃいますよね"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("ポップコーンは用意しました？（＾＾"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("うう・・・その映画、録画しようと思ってたのに忘れちゃってました・・・"), E::kUruurusuru, V::kNone, 68,
     14},
};

// Shared by the television and the video item.
constexpr Cell kEtc[] = {
    {Plain("ついつい、次から次へと見ちゃいますよね"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("今日はaaaaでしたっけ　何か面白いのありました？"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("今日はaaaaでしたね・・・ひょっとしてあの番組を見たんじゃないですか？"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("色々ですか・・・いっぱい見ちゃいましたね（笑）"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("面白いのがあったら、ぺみるにも教えて下さいね"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("見すぎには気を付けて下さいね　目が疲れちゃいますよ"), E::kSyaberi1, V::kNone, 0, 10},
};

// Same layout as kAnime, with 68/14 at cells 0, 5 and 10.
constexpr Cell kRecordedAnime[] = {
    {Plain("録画ですか・・・ぺみるも録画してたのに、テープが途中で終わっちゃってたんです・・・うるるっ"),
     E::kUruurusuru, V::kNone, 68, 14},
    {Plain("今日はaaaaでしたね　録画しておいたのはどのアニメですか？"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("aaaaにまとめて見るのって、いいですよねー"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("録画なら、好きなところを何回でも見られますね"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("ＣＭ飛ばしながら見ちゃうんですか？（笑）"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("ぺみるなんて、予約の時間を間違えて違う番組が録れてたんです・・・うるる"), E::kUruurusuru, V::kNone, 68,
     14},
    {Plain("そういえば今日はaaaaでしたっけ　録画の予約、忘れないで下さいね"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("えーと、今日はaaaaでしたっけ・・・ﾋﾞﾃﾞｵﾃﾞｯｷが２台あればなー　見たいのが両方見られるのに･･･"),
     E::kSyaberi1, V::kNone, 0, 10},
    {Plain("面白いアニメは、何回見ても面白いですよね"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("録りためたアニメって、どんどんたまっちゃいません？"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("今度ぺみるにも、そのアニメ見せて下さいね☆"), E::kNikottosuru, V::kNone, 0, 10},
};

// Same layout as kAnime, with 68/14 at cells 0, 5 and 10.
constexpr Cell kDvdMovie[] = {
    {Plain("ＤＶＤいいですねー　ぺみるも借りてきたのに、見ないうちに返却日になっちゃって・・・うるるっ"),
     E::kUruurusuru, V::kNone, 68, 14},
    {Plain("今日はaaaaでしたね　どんな映画を見たんですか？"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("aaaaの夜にＤＶＤ鑑賞なんて、ぜいたくですねーー"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("ＤＶＤだと、特典映像も見られるのがいいですよね"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("感動しました？　それとも笑っちゃいました？"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("ぺみるが見たかった映画、レンタル屋さんでずーっと貸し出し中なんです・・・うるる"), E::kUruurusuru,
     V::kNone, 68, 14},
    {Plain("そういえば今日はaaaaでしたっけ　新作が並ぶ日ですね"), E::kSyaberi1, V::kNone, 0, 10},
    {Plain("aaaaは映画三昧ですか？　いいなーー"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("いい映画を見た後って、ホント美味しいものをいっぱい食べたような満足感があるのよねーー！"),
     E::kNikottosuru, V::kNone, 0, 10},
    {Plain("部屋を暗くして見ると、映画館みたいになりますよね"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("うう・・・ぺみるなんて、見てる途中でディスクが止まっちゃって、結末が分からないんです・・・"),
     E::kUruurusuru, V::kNone, 68, 14},
};

// Every cell sets code 0 and story 10, so this item never opens an anecdote thread.
constexpr Cell kAdult[] = {
    {Plain("・・・・・・え？"), E::kMetenninaru, V::kNone, 0, 10},
    {Plain("今日はaaaaなのに・・・そういうのを見てたんですか？"), E::kUreiwo, V::kNone, 0, 10},
    {Plain("aaaaからそんな・・・もう、知りません！"), E::kGaantosuru, V::kSirimasen, 0, 10},
    {Plain("あ・・・あの・・・ぺみるは何も聞かなかった事にします"), E::kUruurusuru, V::kNone, 0, 10},
    {Plain("きゃー　そういう事は言わなくていいですっ！"), E::kGaantosuru, V::kNone, 0, 10},
    {Plain("・・・・？　！！％＠＜＜　・・・って文字化けじゃないですよ"), E::kMetenninaru, V::kNone, 0, 10},
    {Plain("そういえば今日はaaaaでしたね・・・話をそらしてるわけじゃないですよ？"), E::kNone, V::kNone, 0, 10},
    {Plain("aaaaの夜は長いですからね・・・って何言わせるんですかー"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("もう・・・しょうがないですねーー（笑）"), E::kNikottosuru, V::kNone, 0, 10},
    {Plain("・・・・・・ノーコメントです"), E::kNone, V::kNone, 0, 10},
    {Plain("うるうる・・・ぺみる、どんな顔したらいいんですか・・・"), E::kUruurusuru, V::kNone, 0, 10},
};

// Names the true flag given to the mDekigoto and mMiru items; mNanimo passes false in the same
// position, and the other items leave it out.
constexpr bool kBeforeLine = true;

// The span MainMenuTurns returns keeps this order. The first three items are TurnKind::kGreeting;
// the others give kMenu or leave the kind out. mEtc and mmEtc share kEtc, so a change to that
// table shows under both.
constexpr MenuItemTurn kItems[] = {
    {"mYaa", "やあ！", 8, 9, 3, 12, kYaa, TurnKind::kGreeting},
    {"mAnosaa", "あのさあ・・・", 8, 9, 2, 12, kAnosaa, TurnKind::kGreeting},
    {"mPemiru", "ぺみるちゃーん！", 8, 9, 1, 10, kPemiru, TurnKind::kGreeting},
    {"mTanomub", "頼む", 8, 9, 3, 6, kTanomub},
    {"mToiawaseru", "聞く", 8, 9, 1, 6, kToiawaseru},
    {"mCoff", "コーヒー入れて", 8, 9, 1, 6, kCoff},
    {"mUta", "歌を歌ってくれる？", 5, 8, 1, 6, kUta},
    {"mNanimo", "何も頼まない", 8, 9, 1, 6, kNanimo, TurnKind::kMenu, false, 0},

    {"mIitenki", "いい天気！", 8, 9, 1, 6, kIitenki},
    {"mkumori", "曇りかな", 8, 9, 1, 6, kKumori},
    {"mAme", "雨だよ", 6, 8, 1, 6, kAme},

    {"mSaikou", "最高！", 5, 10, 3, 6, kSaikou},
    {"mMaamaa", "まあまあ", 8, 10, 2, 6, kMaamaa},
    {"mImaiti", "いまいち", 8, 9, 3, 6, kImaiti},
    {"mZenzen", "全然・・・", 8, 9, 2, 6, kZenzen},

    {"mTottemoyoi", "とっても良い事があったよ", 8, 9, 1, 9, kTottemoyoi, TurnKind::kMenu, kBeforeLine},
    {"mTokuninai", "特にこれといってないな", 5, 8, 1, 9, kTokuninai, TurnKind::kMenu, kBeforeLine},
    {"mTyottoiya", "ちょっといやな事がねー", 5, 8, 1, 9, kTyottoiya, TurnKind::kMenu, kBeforeLine},

    {"mKawaii", "今日も可愛いね", 8, 9, 2, 6, kKawaii},
    {"mKireinakami", "きれいな髪だね", 8, 9, 3, 6, kKireinakami},
    {"mItumocoff", "いつもコーヒー有り難う", 8, 9, 2, 6, kItumocoff},

    {"mNews", "ＴＶでニュースを見た", 7, 8, 1, 11, kNews, TurnKind::kMenu, kBeforeLine},
    {"mSuports", "ＢＳでスポーツを見た", 5, 8, 1, 11, kSuports, TurnKind::kMenu, kBeforeLine},
    {"mAnime", "リアルタイムでアニメを見た", 6, 8, 1, 11, kAnime, TurnKind::kMenu, kBeforeLine},
    {"mMovie", "ＴＶで映画を見た", 8, 9, 1, 11, kMovie, TurnKind::kMenu, kBeforeLine},
    {"mEtc", "ＴＶで何か色々見た", 8, 9, 1, 6, kEtc, TurnKind::kMenu, kBeforeLine},
    {"mmAnime", "録画でアニメを見た", 8, 9, 1, 11, kRecordedAnime, TurnKind::kMenu, kBeforeLine},
    {"mmMovie", "ＤＶＤで映画を見た", 3, 5, 1, 11, kDvdMovie, TurnKind::kMenu, kBeforeLine},
    {"mAdult", "アダルトなのを見た", 3, 5, 1, 11, kAdult, TurnKind::kMenu, kBeforeLine},
    {"mmEtc", "ビデオで何か色々見た", 8, 9, 1, 6, kEtc, TurnKind::kMenu, kBeforeLine},
};

// Checked at compile time: adding or removing a cell without changing the item's types or variants
// fails the build. Example: kYaa has 36 cells, 3 × 12, and kAnosaa 24, 2 × 12.
static_assert(std::ranges::all_of(kItems, [](const MenuItemTurn& item) {
  return item.cells.size() == static_cast<std::size_t>(item.types * item.variants);
}));

}  // namespace

// The span views the static kItems array, so it stays valid for the whole run.
std::span<const MenuItemTurn> MainMenuTurns() { return kItems; }

}  // namespace tocotte
