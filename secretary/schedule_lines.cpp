// What she says about the schedule book: handing it over and taking it back, the question
// at start-up with today's and tomorrow's counts, the next plan of today, and the listing of
// both days into the chat monitor.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/calendar.h"
#include "core/chat_log.h"
#include "core/chat_monitor.h"
#include "core/program.h"
#include "secretary/give_back.h"
#include "secretary/schedule.h"
#include "speech/gates.h"
#include "speech/reactions.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

using E = Expression;
using V = Voice;

// She hands the book over; the talk form's items have lines of their own.
const std::array<Utterance, 6> kHandOverLines = {{
    {Plain("ＯＫＯＫ！ｽｹｼﾞｭｰﾙ帳を見たいんですね。はーい　どうぞ"), E::kNone, V::kUn},
    {Plain("はい！分かりました　どんなことを書き込むんですか？"), E::kNone, V::kHai},
    {Plain("あ・・・はいはい、ｽｹｼﾞｭｰﾙ帳を今取り出しますね　また必要な時は言って下さいね"), E::kNone,
     V::kOmatase},
    {Plain("えーと　ｽｹｼﾞｭｰﾙ帳ですね。ちゃーんと書き込んだｽｹｼﾞｭｰﾙは守ってますか？"), E::kNone,
     V::kOmatase},
    {Plain("えっと、　分かりました　こちらに書き込んで下さいね。起動時に開きたい時は設定しておいて下さいね。"),
     E::kNone, V::kUn},
    {{"ええっ！・・・", true, "まじめにｽｹｼﾞｭｰﾙ帳活用してるんですね・・・って冗談でーーす"}},
}};

// Used by the "スケジュール帳をとって" and "見たい" items; OneOf draws each of the six with the same chance.
const std::array<Utterance, 6> kTalkHandOverLines = {{
    {Plain("うん！　了解しました　ごそごそ・・・どうぞーーっ"), E::kNone, V::kUn},
    {Plain("ＯＫ！じゃあ、ちょっとお待ち下さいね　はい、どうぞ！！"), E::kNone, V::kHai},
    {Plain("あ・・・えーーと、お待たせしました～　また必要な時は言って下さいね"), E::kNone, V::kOmatase},
    {Plain("あ、はーーい！　お待たせしました　ちゃーんと書き込んだｽｹｼﾞｭｰﾙは守ってますか？"), E::kNone,
     V::kOmatase},
    {Plain("えっと、こちらに書き込んで下さいね　起動時に開きたい時は設定しておいて下さいね"), E::kNone,
     V::kUn},
    {{"ええっ！・・・", true, "まじめにｽｹｼﾞｭｰﾙ帳活用してるんですね　・・・って冗談でーーす"}},
}};

// "今はいいよ" and "やめておく".
const std::array<Utterance, 6> kNotNowLines = {{
    {Plain("あら？ 見ないんですね～☆"), E::kGaantosuru, V::kGaan},
    {Plain("はーい！　了解しましたっ"), E::kNikottosuru, V::kHai},
    {Plain("ＯＫ！　分かったわ"), E::kKamiwokakiageru, V::kWakattawa},
    {Plain("じゃあ、また必要なときは言って下さいね・・・・"), E::kNikottosuru2},
    {Plain("それではまた必要な時におっしゃって下さい～"), E::kMetenninaru},
    {Plain("はい・・了解です！"), E::kSyaberi1, V::kHai},
}};

// Handed to GiveBackTurn as the lines she may say when the "返却する" button takes the book back.
const std::array<Utterance, 6> kTakeBackLines = {{
    {Plain("あ・・・ｽｹｼﾞｭｰﾙ帳をしまえばいいんですね　分かりました！")},
    {Plain("はい！分かりました　予定はちゃーんと書き込めました？"), E::kNone, V::kUn},
    {Plain("それじゃあしまっておきますから・・・また必要な時は言って下さいね")},
    {Plain("くすくす　ちゃーーんとスケジュールは守って下さいね☆"), E::kNone, V::kKusukusu},
    {{"えーーと、じゃあここにしまっておきますね", true, ""}},
    {{"もう・・・人使いが荒いんだから・・・なんてね", true, ""}},
}};

// Said before ListBothDays lists today and tomorrow into the chat monitor.
const std::array<Utterance, 3> kListingLines = {{
    {Plain("えーと、今日と明日の予定一覧をチャットモニターに表示します・・・")},
    {Plain("ＯＫ！　今日と明日の予定一覧をチャットモニターに表示します☆")},
    {Plain("はーーい！　今日と明日の予定一覧をチャットモニターに表示しますね～"), E::kNone, V::kOmatase},
}};

// One is drawn by Below(3) to open TellNextEntry's line, whether or not an entry is still to come.
constexpr std::array<std::string_view, 3> kNextPrefixes = {"えーーーと・・・", "・・・そうですね・・・",
                                                           "うーーんと・・・"};
// By today's weekday, Sunday first.
constexpr std::array<std::string_view, 7> kNextEndings = {
    "分からスケジュールが入っていますが確認してみます？",
    "分からスケジュールが入っていますが見てみます～？",
    "分からスケジュールが入っていますけど、見ます？",
    "分からスケジュールが入っていますが確認してみますか・・・？",
    "分からスケジュールが入っています　見てみます？",
    "分からスケジュールが入っていますけど・・・見てみます？？",
    "分からスケジュールが入っていますよ～☆　確認しちゃいますか？",
};

// How she tells today's (t) and tomorrow's (m) counts: none, a few ("つ"), ten or more.
std::string CountLine(int t, int m) {
  // Counts are whole numbers from CountSkdlEntries, so they are written without padding.
  const std::string ts = std::to_string(t), ms = std::to_string(m);
  const int row = t == 0 ? 0 : t <= 9 ? 1 : 2;
  const int column = m == 0 ? 0 : m <= 9 ? 1 : 2;
  // Each count picks a band: 0 for none, 1 for one to nine (told with "つ"), 2 for ten or more. For
  // example, t = 3 and m = 12 give row 1 and column 2, so case 5: "今日は予定が3つ、明日は12の予定". The default
  // is case 8, both ten or more.
  switch (row * 3 + column) {
    case 0: return "えーーと、今日、明日とも予定が入っていないのですが・・・　スケジュールを記入しますか？";
    case 1: return "あの・・、今日は予定が入っていません　明日は予定が" + ms + "つ入っていますけど、スケジュールがどうか確認します？";
    case 2: return "えーーと、今日は予定が入っていません　明日は" + ms + "の予定が入っていますけど、スケジュールを見てみますか？";
    case 3: return "そうそう、今日は予定が" + ts + "つ入っています　明日は予定が入っていません　スケジュールを見てみますか？";
    case 4: return "・・っと、今日は予定が" + ts + "つ、明日は予定が" + ms + "つ入っていますが確認しますか？";
    case 5: return "・・・と、今日は予定が" + ts + "つ、明日は" + ms + "の予定が入っていますが見てみます？";
    case 6: return "あ、そうそう、今日は" + ts + "の予定が入っています　明日は予定が入っていませんね　スケジュールを確認しますか？";
    case 7: return "はーーい、確認しましたが、今日は" + ts + "の予定、明日は予定が" + ms + "つ入っています　チェックしますか？";
    default: return "えーー、今日は" + ts + "の予定、明日は" + ms + "の予定が入っていますがスケジュールがどうか確認します？";
  }
}

// A menu turn begins: her line's counts, then the gate. True when she may answer.
bool Granted(Program& program, int kaiwa_count, int kaiwa_off_count) {
  // The counts are written before Dousa is called. Only a DousaFrag of 1 afterwards grants the
  // turn.
  program.tocotte.KaiwaCount = static_cast<Int16>(kaiwa_count);
  program.tocotte.KaiwaOffCount = static_cast<Int16>(kaiwa_off_count);
  Dousa(program);
  return program.talk.DousaFrag == 1;
}

// The user's words, then her line; the grant is closed.
void LogWords(Program& program, std::string words) {
  // Set first so that LogTurn finds the user's words waiting in the chat monitor.
  program.chat_monitor.PendingUtterance = std::move(words);
  LogTurn(program);
}

template <std::size_t N>
const Utterance& OneOf(Program& program, const std::array<Utterance, N>& lines) {
  // The index is not checked, so Below(N) must stay within 0 … N-1.
  return lines[static_cast<std::size_t>(program.ports.random.Below(static_cast<int>(N)))];
}

// She takes the book out; it opens once her gesture has ended.
void HandOver(Program& program, std::string_view item, const std::array<Utterance, 6>& lines) {
  // Nothing is said or opened unless the gate grants the turn. Her line is said before the item's
  // caption is logged.
  if (!Granted(program, 8, 9)) return;
  Say(program, OneOf(program, lines));
  LogWords(program, program.menus.Caption(item));
  // Both timers are only enabled here. Popupnosyurui is cleared between them, so this turn offers
  // no follow-up menu number.
  program.SetTimerEnabled("Honwodasu", true);
  program.tocotte.Popupnosyurui = 0;
  program.SetTimerEnabled("ScdlOsirasegoHiraku", true);
  // Clearing DousaFrag last closes the grant that Granted found open.
  program.talk.DousaFrag = 0;
}

// The same gate as HandOver, but no timers are enabled, so the book stays where it is.
void NotNow(Program& program, std::string_view item) {
  if (!Granted(program, 8, 9)) return;
  Say(program, OneOf(program, kNotNowLines));
  program.tocotte.Popupnosyurui = 0;
  LogWords(program, program.menus.Caption(item));
}

// "これからの予定はどうなっている？": the nearest entry still to come today; one at the
// current minute has come already.
void TellNextEntry(Program& program, std::string_view item) {
  Tocotte& t = program.tocotte;
  t.KaiwaCount = 8;
  t.KaiwaOffCount = 9;
  // Called before the gate: it re-reads both files and stores today's weekday in NowYoubi, which
  // the branches below index by.
  const int next = NextSkdlEntry(program);
  if (!Granted(program, 8, 9)) return;
  std::string line(kNextPrefixes[static_cast<std::size_t>(program.ports.random.Below(3))]);
  const ScheduleBook& book = program.schedule;
  const int today = book.NowYoubi;
  if (next == kSkdlNoEntry) {
    ShowLine(program, line + "今日これからスケジュールは入ってませんよ・・・" + t.UserName.ToText() +
                          t.UserAfterName);
    t.Popupnosyurui = 0;
  } else {
    // The minute is not padded: an entry at 9 and 5 reads "9時5", and the ending then adds "分から…".
    line += std::to_string(*SkdlWholeNumber(book.SkdlHour[today][next])) + "時" +
            std::to_string(*SkdlWholeNumber(book.SkdlMin[today][next]));
    // Today is 1 … 7 here, because NextSkdlEntry returns an entry only for such a weekday. Sunday
    // (1) takes the first ending.
    ShowLine(program, line + std::string(kNextEndings[static_cast<std::size_t>(today - 1)]));
    // 153 is the key under which InstallScheduleTurns files the "見たい"/"やめておく" menu.
    t.Popupnosyurui = 153;
  }
  RandomReaction(program);
  LogWords(program, program.menus.Caption(item));
}

void ListBothDays(Program& program) {
  // Always mode 3, for the clock's weekday. ListSkdlDays adds nothing when that weekday is outside
  // 1 … 7, though her line has already been said.
  if (!Granted(program, 8, 9)) return;
  Say(program, OneOf(program, kListingLines));
  program.tocotte.Popupnosyurui = 0;
  LogWords(program, program.menus.Caption("mYoteiItiran"));
  ListSkdlDays(program, program.ports.clock.Now().weekday, 3);
}

// "返却する": she takes the book back when she is in a good mood; a book she is reading is
// closed first.
void OnTakeBack(Program& program) {
  // The caption logged is the button's current text. The three callbacks refresh the rows, show
  // the toolbar button closed, and close the window, at the points GiveBackTurn calls them.
  GiveBackTurn(program,
               {.words = program.schedule.form.Control("Command16").text,
                .lines = kTakeBackLines,
                .after_reading = [&program] { RefreshScheduleWindow(program); },
                .before_line = [&program] { ShowScheduleButtonOpen(program, false); },
                .after_taken = [&program] { CloseScheduleWindow(program); }});
}

// The question at start-up waits for her current line to end, then tells the counts.
void OnSkdlKakuningoOff(Program& program) {
  Tocotte& t = program.tocotte;
  // While her previous line still runs, the tick does nothing and the timer stays on, so the
  // question simply waits.
  if (!t.Messageft.empty()) return;
  // Unlike Granted, here Dousa is called before the counts are written.
  Dousa(program);
  t.KaiwaCount = 9;
  t.KaiwaOffCount = 10;
  if (program.talk.DousaFrag != 1) return;
  // This re-reads both files. A weekday outside 1 … 7 gives {0, 0}, and so the "no plans" line.
  const auto [today, tomorrow] = CountSkdlEntries(program);
  SayLine(program, CountLine(today, tomorrow));
  LogPemiruLine(program);
  // A draw rounded from three halves: the outer two faces come half as often as the middle.
  static constexpr Utterance kFaces[] = {
      {{}, E::kSyaberi1, V::kNee},     {{}, E::kNikottosuru, V::kNee},
      {{}, E::kNikottosuru, V::kNee},  {{}, E::kNikottosuru2, V::kAha},
      {{}, E::kNikottosuru2, V::kAha}, {{}, E::kNone, V::kNone},
  };
  const Utterance& face = kFaces[program.ports.random.Below(6)];
  StartExpression(program, face.expression);
  PlayVoice(program, face.voice);
  program.talk.DousaFrag = 0;
  // Both timers are turned off, so the start-up question is told only once.
  program.SetTimerEnabled("SkdlKakuningoOff", false);
  program.SetTimerEnabled("SkdlKakuninSuruka", false);
  // 142 is the key of the "Talk42" menu: the next plan, the book, or "今はいいよ".
  t.Popupnosyurui = 142;
}

}  // namespace

void ListSkdlDays(Program& program, int weekday, int mode) {
  if (weekday < 1 || weekday > 7) return;
  ControlState& list = program.chat_monitor.HenziList();
  // The tab stop is set before any row is added.
  list.tab_stop_px = kSkdlTabStopPx;
  const std::string dashes(82, '-');
  auto day = [&program, &dashes](const std::string& heading, int shown) {
    AddMonitorLine(program, "");
    AddMonitorLine(program, heading);
    AddMonitorLine(program, dashes);
    for (int entry = 1; entry <= kSkdlEntries; ++entry) {
      AddMonitorLine(program, SkdlRow(program.schedule, shown, entry));
    }
  };
  auto close = [&program, &dashes, &list] {
    AddMonitorLine(program, dashes);
    AddMonitorLine(program, "");
    list.ScrollToEnd();
  };
  // Wraps Saturday (7) to Sunday (1).
  const int tomorrow = weekday % 7 + 1;
  if (mode == 1 || mode == 3) {
    day("■information:今日（" + std::string(WeekdayName(weekday)) + "）の予定", weekday);
  }
  // Mode 3 closes today's block with dashes and a blank line before tomorrow's block. Modes 1 and
  // 2 show one block and close it once.
  if (mode == 3) close();
  if (mode == 2 || mode == 3) {
    day("■information:明日（" + std::string(WeekdayName(tomorrow)) + "）の予定", tomorrow);
  }
  // Each call ends scrolled to its last line.
  close();
}

void InstallScheduleTurns(Program& program) {
  MenuBook& menus = program.menus;
  menus.AddItem("mKyounoYotei", "これからの予定はどうなっている？");
  menus.AddItem("mSkdltottemorau", "スケジュール帳をとって");
  menus.AddItem("mBetuniiiyo", "今はいいよ");
  menus.DefineMenu("Talk42", {"mKyounoYotei", "mSkdltottemorau", "mBetuniiiyo"});
  // The key matches the Popupnosyurui that OnSkdlKakuningoOff leaves set.
  program.follow_up_menus[142] = "Talk42";
  menus.AddItem("mMitai", "見たい");
  menus.AddItem("mYameteoku", "やめておく");
  menus.DefineMenu("Talk53", {"mMitai", "mYameteoku"});
  program.follow_up_menus[153] = "Talk53";
  menus.AddItem("mHonmodosu", "ｽｹｼﾞｭｰﾙ帳を貸して");
  // Same caption as "mKyounoYotei". This item belongs to the "Talk2.Talk47" questions menu, and
  // both items lead to TellNextEntry.
  menus.AddItem("mKorekarano", "これからの予定はどうなっている？");
  menus.AddItem("mYoteiItiran", "今日、明日の予定を一覧で見たいんだけど・・・");

  program.AddMenuHandler("mHonmodosu", [&program] {
    // Added before the gate, so the points are counted even when she refuses the turn.
    Add32(program.main.SouKeikenti, 2);
    HandOver(program, "mHonmodosu", kHandOverLines);
  });
  program.AddMenuHandler("mSkdltottemorau",
                         [&program] { HandOver(program, "mSkdltottemorau", kTalkHandOverLines); });
  program.AddMenuHandler("mMitai", [&program] { HandOver(program, "mMitai", kTalkHandOverLines); });
  program.AddMenuHandler("mBetuniiiyo", [&program] { NotNow(program, "mBetuniiiyo"); });
  program.AddMenuHandler("mYameteoku", [&program] { NotNow(program, "mYameteoku"); });
  program.AddMenuHandler("mKyounoYotei", [&program] { TellNextEntry(program, "mKyounoYotei"); });
  program.AddMenuHandler("mKorekarano", [&program] { TellNextEntry(program, "mKorekarano"); });
  program.AddMenuHandler("mYoteiItiran", [&program] { ListBothDays(program); });
  program.AddFormHandler(kScheduleWindow, "Command16", FormEventKind::kClick,
                         [&program](const FormEvent&) {
                           // A click on the button acts only once the book's window is loaded.
                           if (program.schedule.loaded) OnTakeBack(program);
                         });

  // Every 5000 ms this timer only switches on the 1000 ms timer, which does the telling.
  Timer ask = program.timers.Add("SkdlKakuninSuruka", 5000, [&program] {
    program.SetTimerEnabled("SkdlKakuningoOff", true);
  });
  // Once the question is on its way, only it has anything to do.
  ask.SetQuietUntil([&program](Millis now) -> std::optional<Millis> {
    // While the telling timer runs, there is no time to wake for. Otherwise this returns the
    // current time, as the schedule watch does when it has work due.
    if (program.TimerRunning("SkdlKakuningoOff")) return std::nullopt;
    return now;
  });
  Timer tell = program.timers.Add("SkdlKakuningoOff", 1000, [&program] { OnSkdlKakuningoOff(program); });
  // Her current line ends on a tick of its own.
  tell.SetQuietUntil([&program](Millis now) -> std::optional<Millis> {
    // This mirrors the early return in OnSkdlKakuningoOff: no tick is wanted while her line is
    // still on show.
    if (!program.tocotte.Messageft.empty()) return std::nullopt;
    return now;
  });
}

}  // namespace tocotte
