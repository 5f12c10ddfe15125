/*
 * Holds the fixed lines and menu captions for the time call, the countdown, the call-up window and
 * the date and time questions. It also builds the hour-menu names, captions and lines from an
 * afternoon flag and an index k. The tables are constexpr and file-local, and callers reach them
 * only through span accessors that they index. TimeTemplates picks one of seven hour bands, and
 * FillField puts a formatted date or time into the template's field.
 */
#include "secretary/time_call_lines.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

// Minutes run from 0 to 50 in steps of 10; after_hour follows the chosen hour number in her reply.
constexpr MinuteItem kMinuteItems[] = {
    {"m0funB", "０分", 0, "時・・・ちょうどにお呼びしますね　"},
    {"m10punB", "１０分", 10, "時・・・１０分にお呼びしますね　"},
    {"m20punB", "２０分", 20, "時・・・２０分にお呼びしますね　"},
    {"m30punB", "３０分", 30, "時・・・３０分にお呼びしますね　"},
    {"m40punB", "４０分", 40, "時・・・４０分にお呼びしますね　"},
    {"m50punB", "５０分", 50, "時・・・５０分にお呼びしますね　"},
};

// One item pairs V::kNone with its speaking voice, so that answer plays no voice while she speaks.
constexpr CountdownItem kCountdownItems[] = {
    {"m1pun", "１分", 1, "それでは、１分したらお知らせしますね　タイマースタート！",
     "＜１分したらお知らせします＞", V::kUn, V::kHai},
    {"m3pun", "３分", 3, "それでは、３分したらお知らせしますね　ひょっとしてラーメン作るんですか？",
     "＜３分したらお知らせします＞", V::kUn, V::kHai},
    {"m5fun", "５分", 5, "それでは、５分したらお知らせしますね　忘れないで下さいね",
     "＜５分したらお知らせします＞", V::kWakattawa, V::kHai},
    {"m10pun", "１０分", 10, "それでは、１０分したらお知らせしますね　１０分ですよーーー！！",
     "＜１０分したらお知らせします＞", V::kUn, V::kHai},
    {"m15fun", "１５分", 15, "はーい　それでは、１５分したらお知らせしますね",
     "＜１５分したらお知らせします＞", V::kUn, V::kHai},
    {"m20pun", "２０分", 20, "それでは、２０分したらお知らせします　じゃあ、後で呼びますからね",
     "＜２０分したらお知らせします＞", V::kUn, V::kHai},
    {"m25fun", "２５分", 25, "分かりました　それでは２５分したらお知らせしますね",
     "＜２５分したらお知らせします＞", V::kWakattawa, V::kNone},
    {"m30pun", "３０分", 30, "ＯＫ！　それでは、３０分したらお知らせしますね　",
     "＜３０分したらお知らせします＞", V::kWakattawa, V::kHai},
};

constexpr std::array<std::string_view, 3> kMorningQuestions = {
    "えーと、午前中のいつ頃でしょう・・・？",
    "午前中の・・・・いつ頃お呼びしましょう？",
    "午前中ですね？　・・・いつ頃でしょうか？",
};
constexpr std::array<std::string_view, 3> kAfternoonQuestions = {
    "えーと、午後のいつ頃ですか・・・？",
    "午後の・・・・いつ頃お呼びすればいいのでしょうか？",
    "午後ですね？　・・・いつ頃でしょうか？",
};

constexpr std::array<Utterance, 3> kNoCallLines = {{
    {Plain("あ・・あれっ？！設定しないでおくんですね～"), E::kGaantosuru, V::kGaan},
    {Plain("それでは、特にコールの設定をしなくてもいいんですね？"), E::kMetenninaru},
    {Plain("それでは、特に呼ばなくてもいいんですね？"), E::kSyaberi1, V::kWakattawa},
}};

// Her smile follows the line; the voice goes with it.
constexpr std::array<Utterance, 6> kThanksLines = {{
    {Plain("お役に立てたかしら？")},
    {Plain("くすくす　用事・・・忘れずに！"), E::kNone, V::kWasurenai},
    {Plain("まったくーー　人使い荒いんだから・・・（笑）")},
    {Plain("用事を忘れちゃだめですよ"), E::kNone, V::kWasurenai},
    {Plain("ふーーっ　何とか忘れずにお知らせできました")},
    {Plain("・・・という事ですのでよろしくね！"), E::kNone, V::kAha},
}};

// Each template holds kDateField once, which FillField replaces.
constexpr std::array<std::string_view, 6> kDateTemplates = {
    "・・・ええっと・・・・・m月d日aaaaです",  "今日の日付は・・・m月d日aaaaです",
    "今日ですか？m月d日aaaaです",              "カレンダーを見ると・・m月d日aaaaです",
    "待って下さい　・・・m月d日aaaaです",      "日付はですね・・・m月d日aaaaです",
};

using Band = std::array<TimeTemplate, 6>;
// There are seven bands, one for each entry of kBandEnds, and the two arrays must stay the same
// length and order.
constexpr Band kTimeTemplates[] = {
    // 0–3
    {{{"・・・ええっと・・・・・h時n分です　眠くないですか？"},
      {"今の時刻は・・・h時n分です　真夜中って、なんだか落ち着きます"},
      {"時刻ですか？h時n分です　もうそろそろ寝なきゃ・・・"},
      {"h時n分です　眠いよーー"},
      {"待って下さい・・・ええとh時n分です　がんばってますね！"},
      {"時刻は・・・h時n分です　今日はｵｰﾙﾅｲﾄですか？"}}},
    // 4–7
    {{{"・・・ええっと・・・・・h時n分です　おはようございます", V::kOhayou},
      {"今の時刻は・・・h時n分です　朝早くからパソコン三昧ですか？"},
      {"時刻？・・・h時n分です　もう顔は洗いました？"},
      {"はーい　えっと、h時n分です　朝食は何ですか？"},
      {"待って下さい・・・h時n分です　今日も元気！元気！"},
      {"・・・h時n分です　ちょっと眠いですね・・・"}}},
    // 8–10
    {{{"・・・ええっと・・・・・h時n分です　今日の計画はもう決まりました？"},
      {"・・・h時n分です　おはようございます", V::kOhayou},
      {"えーーっと　h時n分です"},
      {"はい・・・・h時n分です　朝食はちゃーんと食べました？"},
      {"・・・ええとh時n分です　くすくす、学校や会社に行かなくてもいいんですか？"},
      {"時刻は・・・h時n分です　画面表示と合ってます？"}}},
    // 11–13
    {{{"・・・ええっと・・・・・h時n分です"},
      {"今の時刻は・・・h時n分です　もうお昼ですねー"},
      {"時刻ですか？h時n分です　時間の経つのって早いですねー"},
      {"はい・・・・h時n分です　昼御飯が待ちどーしいな"},
      {"待って下さい・・・ええとh時n分です"},
      {"時刻はですね・・・h時n分です　ちょっと一休み"}}},
    // 14–17
    {{{"・・・・・・・・h時n分です"},
      {"今の時刻は・・・h時n分です　なんか時間の経つのが遅い気がしません？"},
      {"時刻ですか？h時n分です　おやつ食べました？"},
      {"はい・・・・h時n分です　勉強・お仕事は順調ですか？"},
      {"待って下さい・・・ええとh時n分です"},
      {"時刻はですね・・・h時n分です　ふえーーーっ"}}},
    // 18–20
    {{{"・・・と・・・・・h時n分です　おなかすいたなー"},
      {"こんばんは　今の時刻は・・・h時n分です", V::kKonbanwa},
      {"ただ今の時刻は･･･h時n分でーーす"},
      {"はい　h時n分です　もう家に帰れるの？"},
      {"待って下さい・・・ええとh時n分です　もうこんな時間です"},
      {"時刻はですね・・・h時n分です　外は暗くなってきました？"}}},
    // 21–23
    {{{"・・・ええっと・・・・・h時n分です　もう１日もおしまい！"},
      {"時刻ですか？h時n分です　もうｲﾝﾀｰﾈｯﾄ始めました？"},
      {"時刻ですか？h時n分です　もうオールナイト活動始めました？（笑）"},
      {"はい・・・・h時n分です　夜更かししちゃ、だめですよ"},
      {"んーーと・・・ええとh時n分です　ふいーーー"},
      {"あのですね・・・h時n分です　もうすぐ明日の始まりーーっ"}}},
};

// The last hour of each band of the time question.
constexpr int kBandEnds[] = {3, 7, 10, 13, 17, 20, 23};

}  // namespace

// Converts character by character: 12 gives "１２". A minus sign is not a digit and passes through,
// so -5 gives "-５".
std::string FullWidthNumber(int number) {
  static constexpr std::string_view kDigits[] = {"０", "１", "２", "３", "４",
                                                 "５", "６", "７", "８", "９"};
  std::string text;
  for (char c : std::to_string(number)) {
    if (c >= '0' && c <= '9') {
      text += kDigits[c - '0'];
    } else {
      text += c;
    }
  }
  return text;
}

std::string HourItemName(bool afternoon, int k) {
  // HourItemName(true, 3) gives "mPM3".
  return (afternoon ? "mPM" : "mAM") + std::to_string(k);
}

std::string HourItemCaption(bool afternoon, int k) {
  // Night hours are marked apart from the day's.
  const char* mark = afternoon ? (k < 6 ? "☆" : "●") : (k < 6 ? "★" : "○");
  return std::string(mark) + (afternoon ? "午後" : "午前") + FullWidthNumber(k) + "時";
}

std::string HourItemLine(bool afternoon, int k) {
  return std::string("それでは、") + (afternoon ? "午後" : "午前") + FullWidthNumber(k) +
         "時・・・何分にお呼びしましょうか？";
}

std::span<const MinuteItem> MinuteItems() { return kMinuteItems; }
std::span<const CountdownItem> CountdownItems() { return kCountdownItems; }

std::span<const std::string_view, 3> DayHalfQuestions(bool afternoon) {
  // Both tables are static, so the returned span stays valid after the call.
  return afternoon ? kAfternoonQuestions : kMorningQuestions;
}

std::span<const Utterance, 3> NoCallLines() { return kNoCallLines; }
std::span<const Utterance, 6> ThanksLines() { return kThanksLines; }
std::span<const std::string_view, 6> DateTemplates() { return kDateTemplates; }

std::span<const TimeTemplate, 6> TimeTemplates(int hour) {
  int band = 0;
  while (band < 6 && hour > kBandEnds[band]) ++band;
  return kTimeTemplates[band];
}

std::string FillField(std::string_view text, std::string_view field, const std::string& value) {
  std::string out(text);
  // Only the first occurrence is replaced. A text without the field comes back unchanged.
  if (const std::size_t at = out.find(field); at != std::string::npos) {
    out.replace(at, field.size(), value);
  }
  return out;
}

}  // namespace tocotte
