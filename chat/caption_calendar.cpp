/*
 * Sets the captions of the menu items that change with the day. InstallCaptionCalendar adds those
 * items with their design captions and connects caption_calendar to CaptionCalendar. Mode 0 sets
 * the day's captions from kDayCaptions and remembers what each greeting item then shows. Any later
 * change is a dictionary phrase set by mode 1. AnswerDictionaryCaption spots such a phrase by
 * comparing the caption against that memo, and lets the chatbot answer it.
 */
#include "chat/caption_calendar.h"

#include <array>
#include <string>

#include "chat/caption_days.h"
#include "core/chat_log.h"
#include "chat/chatbot.h"
#include "chat/notebook.h"
#include "speech/reactions.h"
#include "core/program.h"

namespace tocotte {
namespace {

// The items whose captions change with the day, in the order of DayCaptions::items.
constexpr std::array<std::string_view, 13> kDayItems = {
    "mAnosaa",         "mPemiru",        "mAppli",      "mTanomub",      "mKyounohiduke",
    "mImahananzi",     "mSayounara",     "mToziru",     "mToiawaseru",   "mSkdltottemorau",
    "mBetuniiiyo",     "mSyuuryousuru",  "mYappari"};
// Their captions before the first call.
constexpr std::array<std::string_view, 13> kDesignCaptions = {
    "あのさあ・・・", "ぺみるちゃーん！", "アプリケーション", "頼む",   "今日の日付は？",
    "今は何時？",     "さようなら",       "閉じる",           "聞く",   "スケジュール帳をとって",
    "今はいいよ",     "終了する",         "やっぱり終了しない"};

// memo holds the caption the day mode gave the item; answered is set when the chatbot answered its
// phrase, so the next phrase follows from LastMatch.
struct Greeting {
  std::string_view item;
  std::string CaptionMemos::*memo;
  Int16 CaptionMemos::*answered;
};
constexpr Greeting kGreetings[] = {
    {"mYaa", &CaptionMemos::YaaCaptionMemo, &CaptionMemos::YaaDicFrag},
    {"mAnosaa", &CaptionMemos::AnosaaCaptionMemo, &CaptionMemos::AnosaaDicFrag},
    {"mPemiru", &CaptionMemos::PemiruCaptionMemo, &CaptionMemos::PemiruDicFrag},
};

// A caption that cannot be had leaves the item's caption as it was.
void SetIfAny(Program& program, std::string_view item, std::string caption) {
  if (!caption.empty()) program.menus.SetCaption(item, std::move(caption));
}

}  // namespace

bool AnswerDictionaryCaption(Program& program, std::string_view item) {
  const Greeting* greeting = nullptr;
  for (const Greeting& g : kGreetings) {
    // Loop without break: the last matching entry wins, and the three items are distinct.
    if (g.item == item) greeting = &g;
  }
  const std::string caption = program.menus.Caption(item);
  // Not a greeting, or still showing its day caption: the caller handles the item as usual.
  if (!greeting || caption == program.captions.*greeting->memo) return false;
  const int j = DicLookup(program, caption);
  // j is 0 for a word not in the dictionary; k is 1-based, 0 meaning no reply, hence outputs[k -
  // 1].
  const int k = j != 0 ? PickReply(program, j) : 0;
  if (k != 0) {
    const DicEntry& entry = program.chatbot.dictionary->Entry(j);
    PerformDictionaryReply(program, entry.action, entry.outputs[k - 1], entry.voice);
    program.captions.*greeting->answered = 1;
  } else {
    // A known word without a reply gets the fixed line, an unknown one NeverSeenLine. Both start
    // learning the caption through Gakusyuukaisi, and only the unknown one sets Popupnosyurui 155.
    NotUnderstood(program, j != 0 ? "一度は聞いたことがある言葉なんですが、良く分かりません・・・"
                                  : NeverSeenLine(program));
    program.chatbot.LearnWord = caption;
    program.SetTimerEnabled("Gakusyuukaisi", true);
    if (j == 0) program.tocotte.Popupnosyurui = 155;
  }
  program.chat_monitor.PendingUtterance = caption;
  LogTurn(program);
  program.talk.DousaFrag = 0;
  return true;
}


void InstallCaptionCalendar(Program& program) {
  for (std::size_t i = 0; i < kDayItems.size(); ++i) {
    program.menus.AddItem(std::string(kDayItems[i]), std::string(kDesignCaptions[i]));
  }
  program.caption_calendar.Connect([&program](int mode) { CaptionCalendar(program, mode); });
}

void CaptionCalendar(Program& program, int mode) {
  LoadNotebook(program);
  program.menus.SetCaption("mMunekyun",
                           "■学習■　(予習中データ　" + std::to_string(program.chatbot.PrepCount) + ")");
  int m = 0;
  if (mode == 1) {
    // Below(7) gives 0 … 6 and 0 becomes 1, so m is 1 … 6 and never 0: mode 1 always sets phrases,
    // and any other mode sets the day's captions.
    m = program.ports.random.Below(7);
    if (m == 0) m = 1;
  } else {
    program.main.CaptionMode = 1;
  }
  CaptionMemos& memos = program.captions;
  if (m != 0) {
    for (const Greeting& greeting : kGreetings) {
      SetIfAny(program, greeting.item,
               memos.*greeting.answered == 1 ? NextFromLinks(program, program.chatbot.LastMatch)
                                             : RandomStarter(program));
    }
    // Reset after every caption is chosen, so each answer steers only the next round.
    for (const Greeting& greeting : kGreetings) memos.*greeting.answered = 0;
    return;
  }
  const LocalDateTime now = program.ports.clock.Now();
  // Days 1 … 31 index 0 … 30.
  const DayCaptions& day = kDayCaptions[now.day - 1];
  const int h = now.hour;
  // Hour 14 takes yaa_afternoon; hour 2 falls to yaa_evening.
  program.menus.SetCaption("mYaa", std::string(h >= 4 && h <= 11    ? day.yaa_morning
                                               : h >= 12 && h <= 17 ? day.yaa_afternoon
                                                                    : day.yaa_evening));
  for (std::size_t i = 0; i < kDayItems.size(); ++i) {
    program.menus.SetCaption(kDayItems[i], std::string(day.items[i]));
  }
  // Weekdays 1 … 3 pick kyuuzitu[0 … 2]; on other days mKyuuzitu keeps its caption.
  if (now.weekday >= 1 && now.weekday <= 3) {
    program.menus.SetCaption("mKyuuzitu", std::string(day.kyuuzitu[now.weekday - 1]));
  }
  for (const Greeting& greeting : kGreetings) {
    // Read back after setting, so the memos hold exactly what the items now show.
    memos.*greeting.memo = program.menus.Caption(greeting.item);
  }
}

}  // namespace tocotte
