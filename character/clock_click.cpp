/*
 * Handles a click on the clock. It adds experience, resets the conversation countdowns, then picks
 * lines from four six-entry tables according to whether PemirunoKigen is above 79. If her reading
 * can be interrupted, a reading line is said and the book-closing expression starts. Then, if
 * Dousa sets DousaFrag to 1, an asking or refusing line follows. Every line said is mirrored into
 * Messageft and logged through LogPemiruLine.
 */
#include "character/clock_click.h"

#include "speech/gates.h"
#include "core/chat_log.h"
#include "core/program.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

// Said when her reading is interrupted and PemirunoKigen is above 79. Each table here is indexed
// by random.Below(6), so each one holds exactly six lines.
const Utterance kReadingCheerful[] = {
    {Plain("あらっ　なんですか？ ぺみるちゃんコールの設定ですか？")},
    {Plain("・・・ちょっと待って下さいね　ぺみるちゃんコールの設定をするんですか？"), E::kNone, V::kOmatase},
    {{"あ　ごめんなさい　呼びました？", true, " "}},
    {Plain("はーーい　本しまいますのでちょっと待って下さいね　ぺみるちゃんコールの設定をするんですか？"), E::kNone,
     V::kOmatase},
    {Plain("あ　すいません　おまたせしましたっ！　ぺみるちゃんコールの設定をするんですか？"), E::kNone,
     V::kWakattawa},
    {{"何か御用ですか？", true, "ぺみるちゃんコールの設定をするんですか？"}, E::kNone, V::kAha},
};
const Utterance kReadingSulking[] = {
    {Plain("えーーーなんですか？今、本を読んでいたのに・・・・")},
    {Plain("・・・えーーーぺみるちゃんコールの設定をするの？")},
    {{"なんだか　気が進まないなーー", true, " "}},
    {Plain("あれ　ぺみるちゃんコールの設定をするんですか？")},
    {Plain("ぺみるちゃんコールの設定をするんですか？　・・・・")},
    {{"何か御用ですか？", true, "ぺみるちゃんコールの設定をするんですか？"}},
};
const Utterance kAsking[] = {
    {Plain("えーーと、それじゃあ何時にお呼びしましょうか？"), E::kSyaberi1},
    {Plain("ぺみるちゃんコールを使うのですね　何時に呼べばいいのですか？"), E::kNikottosuru2},
    {{"はーい　ぺみるちゃんコールですね　何時に呼びましょうか　", true, ""}, E::kNikottosuru, V::kHai},
    {Plain("しょうがないなー（笑）　それじゃ何時に呼べばいいんです？"), E::kNikottosuru2, V::kAhaha},
    {{"ＯＫ！", true, "何時に呼びましょうか？"}, E::kSyaberi1, V::kUn},
    {{"くすくす　今日は機嫌がいいから言う事聞いちゃいます　", true, "・・・で何時に呼びますか？"},
     E::kNikottosuru2, V::kWakattawa},
};
const Utterance kRefusing[] = {
    {Plain("ごめんねー　今、そんな気分じゃないの・・・"), E::kMetenninaru},
    {Plain("ぷんぷん・・・"), E::kPunpunsuru},
    {{"ぺみるちゃんコールですね　今は使用できませーーん　", true, ""}, E::kPunpunsuru},
    {Plain("もう少し待ってから呼んでくれませんか？"), E::kPunpunsuru},
    {{"ぺみるちゃんコールは現在使用不可です　", true, ""}, E::kSyaberi1},
    {{"えーーーだって・・・　", true, "・・・"}, E::kPunpunsuru},
};

// Messageft receives the text of Message after Say and before LogPemiruLine runs.
void SayAndLog(Program& program, const Utterance& line) {
  Say(program, line);
  program.tocotte.Messageft = program.tocotte.Message;
  LogPemiruLine(program);
}

}  // namespace

void ClockMouseDown(Program& program) {
  Tocotte& t = program.tocotte;
  Add32(program.main.SouKeikenti, 2);
  t.KaiwaCount = 8;
  t.KaiwaOffCount = 10;
  // Read once, before HonyomuDousa and Dousa run, so both picks below use the same value. For
  // example, 80 gives the cheerful tables and 79 the sulking ones.
  const bool cheerful = t.PemirunoKigen > 79;
  HonyomuDousa(program);
  if (IsReadingInterruptible(program)) {
    SayAndLog(program, (cheerful ? kReadingCheerful : kReadingSulking)[program.ports.random.Below(6)]);
    StartExpression(program, E::kHonwotoziru);
    // Cleared once the book has started closing.
    program.talk.HonyomuDousaFrag = 0;
  }
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    SayAndLog(program, (cheerful ? kAsking : kRefusing)[program.ports.random.Below(6)]);
    // A refusal leaves no follow-up menu. The final check rereads PemirunoKigen and sets 150 only
    // if it is above 79 by then.
    if (!cheerful) t.Popupnosyurui = 0;
    program.talk.DousaFrag = 0;
  }
  // The hours are on offer even when she was too busy to ask.
  if (t.PemirunoKigen > 79) t.Popupnosyurui = 150;
}

}  // namespace tocotte
