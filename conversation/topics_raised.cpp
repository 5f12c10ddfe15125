// The topics she raises herself: eleven random ones that Wadai2 picks, and one per weekday.
#include <algorithm>

#include "conversation/topics_tables.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

// The line, then the user's name.
constexpr Line NameAfter(std::string_view head) { return {head, true, {}}; }
// The user's name, then the line.
constexpr Line NameBefore(std::string_view tail) { return {{}, true, tail}; }

// ---- random topics ----

constexpr Cell kTenki[] = {
    {NameAfter("そういえば、今日のお天気はどうでした？　"), E::kNikottosuru2, V::kKusukusu, 54},
    {Plain("ねえねえ、今日はいいお天気でした？"), E::kNikottosuru, V::kAha, 54},
    {Plain("今日の天気は晴れ？曇り？雨？"), E::kNikottosuru, V::kNee, 54},
    {Plain("あれ？・・・そういえば、今日って雨降りましたっけ？"), E::kMetenninaru, V::kNee, 54},
    {NameAfter("お外の天気、どんな感じでした？　"), E::kNikottosuru2, V::kAhaha, 54},
    {Plain("今日のお天気、ぺみるにも教えて下さいな☆"), E::kNikottosuru, V::kAha, 54},
};

// Each row is one variant: the line, then the expression, the voice and the code that SayDrawnCell
// leaves in Popupnosyurui after saying it. Since these topics use one type, a drawn variant of 2
// reads row 2 directly.
constexpr Cell kTyousi[] = {
    {NameAfter("今日の調子は？どうでした？　"), E::kNikottosuru2, V::kNee, 55},
    {Plain("あはっ　今日の調子はどうですか？"), E::kNikottosuru, V::kAha, 55},
    {Plain("なんだか疲れた顔してません？・・・今日の調子、大丈夫ですか？"), E::kUruurusuru, V::kNone, 55},
    {Plain("・・・あれれ？今日はなんだか元気ないみたい・・・調子はどうです？"), E::kMetenninaru, V::kNone, 55},
    {NameAfter("くすくす、今日も絶好調ですか？　"), E::kNikottosuru2, V::kKusukusu, 55},
    {Plain("ねえ、今日の調子はいい感じですか？"), E::kNikottosuru, V::kNee, 55},
};

// A row that wraps still has the same four fields. None of these rows sets story, so it stays
// kKeepStory and saying any of them leaves StoryState as it was.
constexpr Cell kTerebi[] = {
    {NameAfter("今日は何か面白い番組見ました？　"), E::kNikottosuru2, V::kAha, 52},
    {Plain("ねえ・・・最近、何かいいテレビやってます？"), E::kKamiwokakiageru, V::kNee, 52},
    {Plain("うう・・・ぺみる、見たい番組をまた見逃しちゃいました・・・何か見ました？"), E::kUruurusuru, V::kNone,
     52},
    {Plain("・・・あれ？今日ってどんな番組やってたんでしたっけ？"), E::kMetenninaru, V::kNone, 52},
    {NameAfter("あはっ、テレビのお話しましょ！今日は何か見ました？　"), E::kNikottosuru2, V::kAha, 52},
    {Plain("んーーーと、今日は、何かテレビ見ました？"), E::kNikottosuru, V::kNone, 52},
};

// All six rows carry code 110, so Popupnosyurui ends up with the same value whichever line was
// drawn.
constexpr Cell kDonna[] = {
    {NameAfter("ねえ・・・私ってどんな女の子に見えます？　"), E::kNikottosuru2, V::kNee, 110},
    {Plain("あの・・・ちょっと聞いてもいいですか？ぺみるって、どんな風に見えます？"), E::kNikottosuru, V::kNee,
     110},
    {Plain("ぺみるって・・・ひょっとして変な子だと思われてませんか・・・？"), E::kUruurusuru, V::kNone, 110},
    {Plain("う～　私の第一印象ってどんな風ですか・・・？"), E::kMetenninaru, V::kNone, 110},
    {NameAfter("正直に答えて下さいね・・・私ってどんな女の子に見えます？　"), E::kNikottosuru2, V::kNee, 110},
    {Plain("あはっ、ぺみるのこと、どう思ってるのか聞きたいな☆"), E::kNikottosuru, V::kAha, 110},
};

// Row 4 uses NameBefore, so the user's name is said first and this tail follows it. The other rows
// either put the name after the head or are Plain.
constexpr Cell kSigoto[] = {
    {NameAfter("あ、仕事や勉強の進行は＜すむーず＞にいってます？　"), E::kNikottosuru2, V::kAhaha, 112},
    {Plain("ねえ、最近お仕事や勉強の調子はどうですか？"), E::kNikottosuru, V::kNee, 112},
    {Plain("締め切りに追われてたりしませんか・・・？ぺみる、ちょっと心配です"), E::kUruurusuru, V::kAha, 112},
    {Plain("・・・あれ？今日はお仕事、お休みでしたっけ？"), E::kMetenninaru, V::kNone, 112},
    {NameBefore("、お仕事や勉強ははかどってますか？くすくす"), E::kNikottosuru2, V::kKusukusu, 112},
    {Plain("がんばってますねーー　お仕事も勉強も、順調ですか？"), E::kNikottosuru, V::kNee, 112},
};

// The table holds only what is said. Counts, interval and gate handling come from the TopicTimer
// entry that points at it.
constexpr Cell kByouki[] = {
    {NameAfter("あはっ、今日も元気ですか？　"), E::kNikottosuru2, V::kAha, 114},
    {Plain("ちゃんとご飯食べて、ちゃんと寝てますか？体調はどうです？"), E::kNikottosuru, V::kAhaha, 114},
    {Plain("最近寒くなってきましたけど・・・風邪ひいてませんか？"), E::kUruurusuru, V::kNone, 114},
    {Plain("・・・なんだか顔色が悪いような・・・体調、大丈夫ですか？"), E::kMetenninaru, V::kNone, 114},
    {NameAfter("風邪、腹痛、頭痛、体調は大丈夫ですか？"), E::kNikottosuru2, V::kNee, 114},
    {Plain("体が資本ですからねっ　今日の体調はどうですか？"), E::kNikottosuru, V::kAha, 114},
};

// Code 116 is also the plans_code that kBandLines in turn_engine.cpp gives the afternoon and
// evening bands, so both leave the same value in Popupnosyurui.
constexpr Cell kDonnakoto[] = {
    {NameAfter("今日はどんな事がありました？　"), E::kNikottosuru2, V::kAha, 116},
    {Plain("いいこと、らっきー☆なこと　今日有った出来事は何です？"), E::kNikottosuru, V::kAhaha, 116},
    {Plain("今日はいやな事、ありませんでしたか・・・？"), E::kUruurusuru, V::kNone, 116},
    {Plain("・・・そういえば、今日はどんな一日だったんですか？"), E::kMetenninaru, V::kNone, 116},
    {NameAfter("くすくす、何か楽しい事ありました？　"), E::kNikottosuru2, V::kKusukusu, 116},
    {Plain("ねえ、今日の出来事、ぺみるに聞かせて下さい！"), E::kNikottosuru, V::kNee, 116},
};

// Code 118 matches the evening meal_code in kBandLines, so this topic and the evening meal
// question leave the same value.
constexpr Cell kTabetamono[] = {
    {NameAfter("ねえ、今日は何を食べました？　"), E::kNikottosuru2, V::kNee, 118},
    {Plain("あはっ、今日のごはんは美味しかったですか？何食べたんです？"), E::kNikottosuru, V::kAha, 118},
    {Plain("ぺみる、なんだかお腹すいてきちゃいました・・・今日は何を食べました？"), E::kUruurusuru, V::kNone, 118},
    {Plain("・・・あれ？ちゃんとごはん食べてます？"), E::kMetenninaru, V::kNone, 118},
    {NameAfter("あははっ、今日の晩ごはんは何でした？　"), E::kNikottosuru2, V::kAhaha, 118},
    {Plain("あのね、食べ物チェックでーーーす☆　今日食べたのはなんでしょ？？"), E::kNikottosuru, V::kKusukusu, 118},
};

// Code 137 is shared with kSaturday and with the "は？？？" lines that ask about the week again, so
// all of them leave one value in Popupnosyurui.
constexpr Cell kDonnasyuu[] = {
    {NameAfter("ねえ、今週はどんな一週間でした？　"), E::kNikottosuru2, V::kNee, 137},
    {Plain("今週はいい週になってますか？"), E::kNikottosuru, V::kNee, 137},
    {Plain("今週もいろいろ大変だったんじゃないですか・・・？"), E::kUruurusuru, V::kNone, 137},
    {Plain("・・・あれ？もう一週間たっちゃいました？早いなーー　どうでした？"), E::kMetenninaru, V::kNone, 137},
    {NameAfter("くすくす、今週の感想を一言どうぞ！　"), E::kNikottosuru2, V::kKusukusu, 137},
    {Plain("ハロ～☆いい一週間過ごせてます？感想を聞かせてくださいねーー"), E::kNikottosuru, V::kKusukusu, 137},
};

// Code 136 is shared with kThursday, so the random and the Thursday late-night-snack topics leave
// the same value.
constexpr Cell kYasyoku[] = {
    {NameAfter("くすくす、夜食を作ってあげるとしたら何がいいですか？　"), E::kNikottosuru2, V::kKusukusu, 136},
    {Plain("あははっ、夜食調査でーす！何が食べたいですか？"), E::kNikottosuru, V::kAhaha, 136},
    {Plain("夜遅くまでがんばってると、お腹すきますよね・・・夜食、何がいいです？"), E::kUruurusuru, V::kNone, 136},
    {Plain("・・・夜食って、何が一番おいしいんでしょう？"), E::kMetenninaru, V::kNone, 136},
    {NameAfter("ねえ、夜食に何か持っていきましょうか？　"), E::kNikottosuru2, V::kNee, 136},
    {Plain("ハアーーイ！元気？今度夜食を作って持っていくとしたら何がいい？"), E::kNikottosuru, V::kAha, 136},
};

// Code 135 is shared with kWednesday. Row 5 is the only row in these tables that uses the
// kZikandesu voice.
constexpr Cell kSutoresu[] = {
    {NameAfter("くすくす、ストレスたまってません？一緒に叫んじゃいましょう！　"), E::kNikottosuru2, V::kKusukusu,
     135},
    {Plain("あはっ、叫びの時間でーす！何か大声で叫んでみません？"), E::kNikottosuru, V::kAha, 135},
    {Plain("最近、ストレスたまってるんじゃないですか・・・？思いっきり叫ぶとすっきりしますよ"), E::kUruurusuru,
     V::kNone, 135},
    {Plain("・・・たまには大きな声で叫んでみたくなりませんか？"), E::kMetenninaru, V::kNone, 135},
    {NameAfter("あははっ、ストレス発散！叫んでみましょーー！　"), E::kNikottosuru2, V::kAhaha, 135},
    {Plain("わおおおおーーっ！今日も叫びの時間がやってきました　きゃうきゃう＠＠"), E::kNikottosuru, V::kZikandesu,
     135},
};

// Each timer name is repeated as the item name. RunTimerTurn disables whichever timer name it is
// handed, and SayDrawnCell tests item names only for "mCoff". All eleven entries use a 1000 ms
// interval, counts 7 and 9, one type, six variants and an empty caption. Neither RunTimerTurn nor
// SayDrawnCell reads the caption.
constexpr TopicTimer kRandomTopics[] = {
    {"wadaiTenki", 1000, {"wadaiTenki", "", 7, 9, 1, 6, kTenki}},
    {"wadaiTyousi", 1000, {"wadaiTyousi", "", 7, 9, 1, 6, kTyousi}},
    {"wadaiTerebi", 1000, {"wadaiTerebi", "", 7, 9, 1, 6, kTerebi}},
    {"wadaiDonna", 1000, {"wadaiDonna", "", 7, 9, 1, 6, kDonna}},
    {"wadaiSigoto", 1000, {"wadaiSigoto", "", 7, 9, 1, 6, kSigoto}},
    {"wadaiByouki", 1000, {"wadaiByouki", "", 7, 9, 1, 6, kByouki}},
    {"wadaiDonnakoto", 1000, {"wadaiDonnakoto", "", 7, 9, 1, 6, kDonnakoto}},
    {"wadaiTabetamono", 1000, {"wadaiTabetamono", "", 7, 9, 1, 6, kTabetamono}},
    {"wadaiDonnasyuu", 1000, {"wadaiDonnasyuu", "", 7, 9, 1, 6, kDonnasyuu}},
    {"wadaiYasyoku", 1000, {"wadaiYasyoku", "", 7, 9, 1, 6, kYasyoku}},
    {"wadaiSutoresu", 1000, {"wadaiSutoresu", "", 7, 9, 1, 6, kSutoresu}},
};

// ---- weekday topics ----

constexpr Cell kSunday[] = {
    {NameAfter("今週はどんな週にするんですか？　"), E::kNikottosuru2, V::kAha, 132},
    {Plain("ねえ、今週の目標って決めました？"), E::kNikottosuru, V::kNee, 132},
    {Plain("あははっ、新しい一週間の始まりですね！今週はどんな週にします？"), E::kNikottosuru, V::kAhaha, 132},
    {Plain("・・・もう日曜日ですね　今週はどんな一週間にするつもりですか？"), E::kMetenninaru, V::kNone, 132},
    {NameAfter("今週の目標を一言！"), E::kNikottosuru2, V::kNee, 132},
    {Plain("お疲れ様です　今週はどんな週にしたいですか？"), E::kNikottosuru, V::kOtukare, 132},
};

constexpr Cell kMonday[] = {
    {NameAfter("月曜日ですよーっ！のってますかーー？　"), E::kNikottosuru2, V::kAha, 133},
    {Plain("ねえねえ、今日はのってます？"), E::kNikottosuru, V::kNee, 133},
    {Plain("くすくす、週の始まりですね　のりのりでいきましょー！のってますかーー？"), E::kNikottosuru,
     V::kKusukusu, 133},
    {Plain("・・・月曜日ってなんだか体が重くないですか？のってます？"), E::kMetenninaru, V::kNone, 133},
    {NameAfter("あはっ、今日のノリはどうですか？　"), E::kNikottosuru2, V::kAha, 133},
    {Plain("今日ものりのり、のってますかーーーっ？（笑）"), E::kNikottosuru, V::kNee, 133},
};

// Row 0 opens with the user's name, because NameBefore leaves the head empty and the tail, which
// begins with a full-width space, follows it.
constexpr Cell kTuesday[] = {
    {NameBefore("　部屋はちゃーーんとかたずいてますか？"), E::kNikottosuru2, V::kAha, 134},
    {Plain("くすくす、お部屋のお掃除してます？"), E::kNikottosuru, V::kKusukusu, 134},
    {Plain("あははっ、火曜日はお部屋チェックの日でーす！きれいにしてますか？"), E::kNikottosuru, V::kAhaha, 134},
    {Plain("・・・ひょっとして、お部屋、散らかってません？"), E::kMetenninaru, V::kKusukusu, 134},
    {NameAfter("お部屋の中、今どんな感じですか？　"), E::kNikottosuru2, V::kNone, 134},
    {Plain("ねえ、お部屋はきれいに片付いてます？"), E::kNikottosuru, V::kNee, 134},
};

// Each row picks its expression and voice separately; row 3 pairs kMetenninaru with kAhaha. Code
// 135 is the same as kSutoresu's.
constexpr Cell kWednesday[] = {
    {NameAfter("今日は水曜日！ストレス発散叫んでみましょーーー！"), E::kNikottosuru2, V::kKusukusu, 135},
    {Plain("くすくす、週の真ん中、叫びの時間でーす！"), E::kNikottosuru, V::kKusukusu, 135},
    {Plain("あはっ、ストレスたまってません？思いっきり叫んじゃいましょう！"), E::kNikottosuru, V::kAha, 135},
    {Plain("・・・水曜日って、なんだか疲れがたまってきますよね　叫んですっきりしません？"), E::kMetenninaru,
     V::kAhaha, 135},
    {NameAfter("うるうる・・・ぺみるもストレスたまってるんです　一緒に叫びましょう？　"), E::kUruurusuru,
     V::kNone, 135},
    {Plain("ねえ、大きな声で叫んでみません？すっきりしますよ！"), E::kNikottosuru, V::kNee, 135},
};

// Row 4 is the only row here with the kUruurusuru expression, and it plays no voice.
constexpr Cell kThursday[] = {
    {NameAfter("くすくす、夜食は何がいいですか？　"), E::kNikottosuru2, V::kKusukusu, 136},
    {Plain("あはっ、今日は夜食のリクエストを受け付けまーす！"), E::kNikottosuru, V::kAha, 136},
    {Plain("あははっ、夜食タイムですよー　何が食べたいです？"), E::kNikottosuru, V::kAhaha, 136},
    {Plain("夜食調査です　あのですね、夜食は何がいいです？"), E::kMetenninaru, V::kNee, 136},
    {NameAfter("うう・・・ぺみる、お腹すいちゃいました　夜食、何にしましょう？　"), E::kUruurusuru, V::kNone,
     136},
    {Plain("ねえ、夜食に何か作ってあげましょうか？"), E::kNikottosuru, V::kNee, 136},
};

// No random topic uses code 138, so only the Friday topic leaves this value.
constexpr Cell kFriday[] = {
    {NameAfter("ねえ、一週間の疲れがたまってませんか？　"), E::kNikottosuru2, V::kNee, 138},
    {Plain("あはっ、金曜日は体調ちぇっくの日でーす！どこか悪いところありませんか？"), E::kNikottosuru, V::kAha,
     138},
    {Plain("金曜日はぺみるちゃんの体調ちぇーーっく！肩こり、目の疲れは有りませんかーー？"), E::kNikottosuru,
     V::kAhaha, 138},
    {Plain("・・・なんだか疲れた顔してますね　どこか具合の悪いところはありませんか？"), E::kMetenninaru, V::kNone,
     138},
    {NameAfter("うるうる・・・無理してませんか？体の調子はどうです？　"), E::kUruurusuru, V::kNone, 138},
    {Plain("ねえ、体のどこか疲れてるところはないですか？"), E::kNikottosuru, V::kNee, 138},
};

// Code 137 matches kDonnasyuu and kHaAsksAgain in topics_week.cpp. Rows 2 and 3 wrap only for
// width.
constexpr Cell kSaturday[] = {
    {NameAfter("今週はどんな一週間でした？　"), E::kNikottosuru2, V::kAha, 137},
    {Plain("ねえ、今週はいい週でした？"), E::kNikottosuru, V::kNee, 137},
    {Plain("あははっ、もう週末ですね！今週はどうでした？"), E::kNikottosuru, V::kAhaha, 137},
    {Plain("・・・一週間って、あっという間ですね　今週はどんな週でした？"), E::kMetenninaru, V::kNone, 137},
    {NameAfter("くすくす、今週の感想を聞かせて下さい！　"), E::kNikottosuru2, V::kKusukusu, 137},
    {Plain("お疲れ様でーーす　どうでした？この一週間は・・"), E::kNikottosuru, V::kOtukare, 137},
};

// There are seven entries, Sunday first as the WeekdayTopics declaration states, so reordering
// them shifts every day. Intervals differ per day, from 14000 to 22000 ms. Tuesday to Friday use
// counts 8 and 10, while the other days use 7 and 9. The timer names differ from the random
// topics' names, so disarming one after it speaks leaves the random timers armed.
constexpr TopicTimer kWeekdayTopics[] = {
    {"Donnasyuuka", 21000, {"Donnasyuuka", "", 7, 9, 1, 6, kSunday}},
    {"Norihadouka", 22000, {"Norihadouka", "", 7, 9, 1, 6, kMonday}},
    {"Heyahadouka", 17000, {"Heyahadouka", "", 8, 10, 1, 6, kTuesday}},
    {"Sakebihadouka", 20000, {"Sakebihadouka", "", 8, 10, 1, 6, kWednesday}},
    {"Yasyokuhadouka", 18000, {"Yasyokuhadouka", "", 8, 10, 1, 6, kThursday}},
    {"Byoukihadouka", 15000, {"Byoukihadouka", "", 8, 10, 1, 6, kFriday}},
    {"Donnasyuudattaka", 14000, {"Donnasyuudattaka", "", 7, 9, 1, 6, kSaturday}},
};

// Compile-time check that each topic draws only a variant (types 1) and has exactly one cell per
// variant. SayDrawnCell indexes cells[variant * types + type] with no bounds check, so this check
// is what keeps every draw inside its table. Despite the name, a table of any length passes as
// long as variants matches it.
constexpr bool SixLinesEach(std::span<const TopicTimer> topics) {
  return std::ranges::all_of(topics, [](const TopicTimer& topic) {
    // The cast is there because size() is std::size_t and variants is int. A negative variants
    // count converts to a huge size, so it fails the check.
    return topic.turn.types == 1 && topic.turn.cells.size() == static_cast<std::size_t>(topic.turn.variants);
  });
}
// Both tables are checked at compile time, so a mismatched row count stops the build rather than
// reading past a table at run time.
static_assert(SixLinesEach(kRandomTopics) && SixLinesEach(kWeekdayTopics));

}  // namespace

// Returns a view of this file's static table: nothing is copied, and the view stays valid for the
// whole run.
std::span<const TopicTimer> RandomTopics() { return kRandomTopics; }
// Same for the weekday table, so every call sees the same seven entries in the same order.
std::span<const TopicTimer> WeekdayTopics() { return kWeekdayTopics; }

}  // namespace tocotte
