/*
 * Downloads a web page into the learning notebook and files its words into the preparation list,
 * driven by three timers. Each address published on fetch_into_notebook is fetched; the progress
 * callback shows one line per transfer state, and the response-received report enables Zisyoka.
 * Zisyoka's tick starts Zisyokasuru, which walks ZisyokaStep through announce, extract and file,
 * one step per tick, and finally switches both timers off. A visit to the author's home page also
 * arms tmrAcsessUp for a one-shot thank-you. Every handler captures the Program by reference, so
 * the Program must outlive what InstallWebCollection registers.
 */
#include "chat/web_collection.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "chat/chatbot.h"
#include "chat/notebook.h"
#include "chat/page_text.h"
#include "character/system_menu.h"
#include "core/chat_log.h"
#include "core/chat_monitor.h"
#include "core/program.h"
#include "core/window_placement.h"
#include "speech/expression.h"
#include "speech/gates.h"
#include "speech/reactions.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

// These names are the keys used with program.menus and program.timers; the same string must be
// used to register, enable and find each one.
constexpr char kCollectItem[] = "mInetSyuusyuu";
constexpr char kAnalyseTimer[] = "Zisyoka";
constexpr char kFilingTimer[] = "Zisyokasuru";
constexpr char kCounterTimer[] = "tmrAcsessUp";
// Intervals in milliseconds. The filing timer is installed at 1000 ms; step 0 sets it to 3000 ms,
// steps 1 and 2 to 5000 ms, and nothing in this file sets it back to 1000 ms.
constexpr int kAnalyseIntervalMs = 5000;
constexpr int kFilingFirstIntervalMs = 1000;
constexpr int kFilingAfterAnalyseMs = 3000;
constexpr int kFilingAfterExtractMs = 5000;
// The thank-you after a home-page visit comes 20 seconds after the response report enables
// tmrAcsessUp.
constexpr int kCounterDelayMs = 20000;

// Her other suggestions besides her own home page: news, a TV station and sports news.
constexpr const char* kOtherSites[] = {
    "https://www3.nhk.or.jp/news/",
    "https://www.tv-asahi.co.jp/",
    "https://www.nikkansports.com/",
};

// TransferStateLine puts this head in front of every progress line for the home page.
constexpr char kHomePageHead[] = "＜ぺみるちゃんの休日＞";
constexpr char kUnreadablePageLine[] =
    "＜このページの文字は読み取れなかったので、会話データは収集しませんでした・・・＞";

// Indexed by transfer state 0 to 12, the only range TransferStateLine accepts; its home-page
// wording replaces entries 1, 2 and 4.
constexpr const char* kStateLines[] = {
    "状態についての報告はありません",
    "指定されたホスト コンピュータの IP アドレスを調べています",
    "指定されたホスト コンピュータの IP アドレスを見つけました",
    "ホスト コンピュータとの接続処理を行っています",
    "指定したＷＷＷサーバーと正常に接続しました",
    "ホスト コンピュータに要求を送信しています",
    "要求を正常に送信しました",
    "ＷＷＷサーバーからデータをダウンロードしています～",
    "ＷＷＷサーバーからデータを正常にダウンロードしました☆",
    "ホスト コンピュータとの接続を解除しています",
    "ホスト コンピュータとの接続を正常に解除しました",
    "コンピュータとの通信中にエラーが発生しました",
    "要求処理が完了し、すべてのデータが受信されました",
};

// Drawn with Below(6) in OnCollectItem; entries 1 and 2 carry kNone face and voice and get a
// random reaction instead.
const Utterance kCollectLines[] = {
    {Plain("それじゃあ、インターネットの色々なホームページから会話データを収集しますね！"),
     Expression::kNikottosuru2, Voice::kAha},
    {Plain("ＷＷＷサーバーから会話データを自動収集し　人工無能の辞書ファイルに変換します～"),
     Expression::kNone, Voice::kNone},
    {Plain("はーーい、ネットサーフィンに出発します！　いろいろ勉強しなきゃ・・・"), Expression::kNone,
     Voice::kNone},
    {Plain("インターネットへ行きませんか？　わたしも色々、勉強することがあるんです・・・"),
     Expression::kNikottosuru, Voice::kAha},
    {Plain("ＯＫ！　お好みのホームページから会話データを収集することが可能です"),
     Expression::kNikottosuru2, Voice::kAha},
    {Plain("インターネットへのアクセスーーーーターーイム！！　自動予習機能ＯＮ！！"),
     Expression::kNikottosuru, Voice::kAha},
};
// Lines 1 and 2 take their face and voice from a random reaction.
bool ReactsAtRandom(int line) { return line == 1 || line == 2; }

Form& HttpWindow(Program& program) { return program.web.form; }

// A negative PrepCount is shown as 0.
std::string PrepCountCaption(const Program& program) {
  return "現在予習中の会話データ数　" + std::to_string(std::max(program.chatbot.PrepCount, 0));
}

void SetCounts(Program& program, Int16 count, Int16 off_count) {
  program.tocotte.KaiwaCount = count;
  program.tocotte.KaiwaOffCount = off_count;
}

// Her line for one progress report of a transfer, shown and logged. The response itself
// starts the filing; a page of her own home page also earns her thanks a little later.
void ReportState(Program& program, int state, bool home_page) {
  // States outside 0 to 12 give an empty line, which is not shown, but LogPemiruLine still runs
  // for every report.
  const std::string line = TransferStateLine(state, home_page);
  if (!line.empty()) ShowLine(program, line);
  LogPemiruLine(program);
  // Only the response-received report, and only when it has a line, arms filing. Example: a
  // home-page response enables both Zisyoka and tmrAcsessUp; any other site's response enables
  // Zisyoka alone.
  if (state != kHttpStateResponseReceived || line.empty()) return;
  program.SetTimerEnabled(kAnalyseTimer, true);
  if (home_page) program.SetTimerEnabled(kCounterTimer, true);
}

// A page whose bytes are no text she can read: said once, and nothing of it is filed.
void TellUnreadablePage(Program& program) {
  // The response report may already have enabled Zisyoka; turning it off here keeps the filing
  // steps from starting for this page.
  program.SetTimerEnabled(kAnalyseTimer, false);
  ShowLine(program, kUnreadablePageLine);
  LogPemiruLine(program);
}

// The page lands in the notebook only when the whole of it arrived and could be read; a
// failure keeps the notebook as it was.
void FetchIntoNotebook(Program& program, const std::string& address) {
  // An exact string match, so a different letter case or an added slash makes the address count as
  // another site.
  const bool home_page = address == program.conversation.author_home_page;
  program.conversation.HomePageFrag = home_page ? 1 : 0;
  program.ports.http.Get(
      address,
      [&program, home_page](int state) { ReportState(program, state, home_page); },
      [&program](std::optional<HttpPage> page) {
        // A failed transfer leaves GakusyuText and page_unfiled as they were.
        if (!page) return;
        std::optional<std::string> text = DecodePageText(page->body, page->content_type);
        if (!text) {
          TellUnreadablePage(program);
          return;
        }
        program.conversation.GakusyuText = std::move(*text);
        // page_unfiled marks text that filing step 1 has yet to save and extract; that step clears
        // it.
        program.conversation.page_unfiled = true;
      });
}

void OnAnalyseTick(Program& program) {
  // Wadai2 is paused while filing runs; Zisyoka itself stays enabled until one of the filing steps
  // turns it off.
  program.SetTimerEnabled("Wadai2", false);
  program.SetTimerEnabled(kFilingTimer, true);
}

void SayFilingLine(Program& program, std::string line) {
  program.tocotte.Message = std::move(line);
  program.tocotte.Messageft = program.tocotte.Message;
}

void OnFilingTick(Program& program) {
  Tocotte& t = program.tocotte;
  if (!t.Message.empty()) return;  // she finishes her current line first
  // If the book-reading motion is flagged and its timer Khonwoyomu still runs, she closes the book
  // before any filing line.
  HonyomuDousa(program);
  if (program.talk.HonyomuDousaFrag == 1 && program.TimerRunning("Khonwoyomu")) {
    StartExpression(program, Expression::kHonwotoziru);
    program.talk.HonyomuDousaFrag = 0;
  }
  Dousa(program);
  SetCounts(program, 5, 7);
  // Without DousaFrag 1 the tick says nothing and leaves ZisyokaStep where it is, so the same step
  // is tried on the next tick.
  if (program.talk.DousaFrag != 1) return;

  Timer filing = program.timers.Find(kFilingTimer);
  Int16& step = program.web.ZisyokaStep;
  // One step per tick: 0 announces, 1 saves and extracts, 2 files and resets to 0. On a first run
  // the three ticks come 1000, 3000 and 5000 ms apart, later if a line of hers was still showing.
  switch (step) {
    case 0:
      SayFilingLine(program, "ＷＷＷサーバーからダウンロードしたドキュメントを解析します・・・・");
      StartExpression(program, Expression::kSyaberi1);
      LogPemiruLine(program);
      filing.SetInterval(kFilingAfterAnalyseMs);
      step = 1;
      program.SetTimerEnabled(kAnalyseTimer, false);
      break;
    case 1: {
      // The words come from the page as it is held, not from the file it was saved to: a
      // save that failed must not bring back an older notebook in its place.
      const std::string text = program.conversation.GakusyuText;
      SaveNotebook(program);
      program.conversation.page_unfiled = false;
      // The number spoken is UpdatePrepList's result; 12 added entries gives
      // "インターネットから12の会話データを自動収集しました・・・".
      const int added = UpdatePrepList(program, ExtractWords(text));
      SayFilingLine(program, "インターネットから" + std::to_string(added) +
                                 "の会話データを自動収集しました・・・");
      RandomReaction(program);
      LogPemiruLine(program);
      filing.SetInterval(kFilingAfterExtractMs);
      step = 2;
      program.SetTimerEnabled(kAnalyseTimer, false);
      break;
    }
    case 2:
      SayFilingLine(program, "さきほど収集したデータを忘れずに辞書ファイルに記入しておきますね・・・");
      RandomReaction(program);
      t.Popupnosyurui = 0;
      LogPemiruLine(program);
      filing.SetInterval(kFilingAfterExtractMs);
      step = 0;
      // LoadPrepList reloads the list that step 1 updated; disabling Zisyokasuru then ends the
      // run.
      LoadPrepList(program);
      program.SetTimerEnabled(kFilingTimer, false);
      program.SetTimerEnabled(kAnalyseTimer, false);
      break;
    default:
      break;
  }
  // Reached by every tick that passed the Dousa check, including one with an unknown step value.
  program.talk.DousaFrag = 0;
}

// A visit to her home page earns her thanks a little later; no counter or other third party
// is asked anything.
void OnCounterTick(Program& program) {
  // One-shot: after the line the timer disables itself and HomePageFrag goes back to 0.
  ShowLine(program, "＜ぺみるちゃんはご機嫌です・・・（＾＾＞");
  LogPemiruLine(program);
  program.conversation.HomePageFrag = 0;
  program.SetTimerEnabled(kCounterTimer, false);
}

void OnAccess(Program& program) {
  ControlState& combo = HttpWindow(program).Control("Combo1");
  // A rejected address restores the home page as text and selection and keeps the window open; an
  // accepted one hides it after OpenUrl.
  if (!IsWebAddress(combo.text)) {
    ShowLine(program, "＜http://を先頭に記入してください・・＞");
    combo.text = program.conversation.author_home_page;
    combo.list_index = 0;
    LogPemiruLine(program);
    return;
  }
  const std::string address = combo.text;
  OpenUrl(program, address);
  program.ports.ui.SetWindowVisible(kWebCollectionWindow, false);
}

void OnCollectItem(Program& program) {
  SetCounts(program, 8, 9);
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    // Below(6) yields 0 to 5, one index per entry of kCollectLines.
    const int r = program.ports.random.Below(6);
    Say(program, kCollectLines[r]);
    if (ReactsAtRandom(r)) RandomReaction(program);
    program.tocotte.Popupnosyurui = 0;
    // The menu caption is logged as the user's side of the turn.
    program.chat_monitor.PendingUtterance = program.menus.Caption(kCollectItem);
    LogTurn(program);
    program.talk.DousaFrag = 0;
  } else {
    ShowLine(program, "ＷＷＷサーバーから会話データを自動収集し　人工無能の辞書ファイルに変換します");
    LogPemiruLine(program);
  }
  ShowWebCollectionWindow(program);
}

}  // namespace

// Out-of-range states give "". For the home page, states 1, 2 and 4 get their own wording after
// kHomePageHead, and any other state, such as 7, gets kHomePageHead followed by kStateLines[7].
std::string TransferStateLine(int state, bool home_page) {
  if (state < 0 || state > 12) return "";
  if (!home_page) return kStateLines[state];
  switch (state) {
    case 1: return std::string(kHomePageHead) + "ホスト コンピュータの IP アドレスを調べています";
    case 2: return std::string(kHomePageHead) + " IP アドレスを見つけました";
    case 4: return std::string(kHomePageHead) + "ＷＷＷサーバーと正常に接続しました";
    default: return std::string(kHomePageHead) + kStateLines[state];
  }
}

bool IsWebAddress(std::string_view address) {
  const auto starts = [&](std::string_view scheme) {
    if (address.size() < scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i) {
      char c = address[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != scheme[i]) return false;
    }
    return address.size() > scheme.size();
  };
  return starts("http://") || starts("https://");
}

void ShowWebCollectionWindow(Program& program) {
  // The inside size is given in twips and converted to pixels by integer division.
  PlaceBesideMainWindow(program, kWebCollectionWindow,
                        kWebCollectionInsideWidthTwips / kTwipsPerPixel,
                        kWebCollectionInsideHeightTwips / kTwipsPerPixel);
  LoadNotebook(program);
  Form& form = HttpWindow(program);
  form.Control("Label3").text = PrepCountCaption(program);
  const std::string& home = program.conversation.author_home_page;
  // The author's home page is always row 0 and the preselected text, followed by the entries of
  // kOtherSites in order.
  std::vector<std::string> sites{home};
  for (const char* site : kOtherSites) sites.emplace_back(site);
  ControlState& combo = form.Control("Combo1");
  combo.SetRows(std::move(sites));
  combo.text = home;
  combo.list_index = 0;
  program.ports.ui.SetWindowVisible(kWebCollectionWindow, true);
}

void InstallWebCollection(Program& program) {
  program.fetch_into_notebook.Connect(
      [&program](const std::string& address) { FetchIntoNotebook(program, address); });

  program.timers.Add(kAnalyseTimer, kAnalyseIntervalMs, [&program] { OnAnalyseTick(program); });
  program.timers.Add(kFilingTimer, kFilingFirstIntervalMs, [&program] { OnFilingTick(program); });
  program.timers.Add(kCounterTimer, kCounterDelayMs, [&program] { OnCounterTick(program); });

  program.menus.AddItem(kCollectItem, "インターネットから会話データを自動収集する");
  program.AddMenuHandler(kCollectItem, [&program] { OnCollectItem(program); });

  const auto on = [&program](std::string_view control, FormEventKind kind,
                             Program::FormHandler handler) {
    program.AddFormHandler(kWebCollectionWindow, control, kind, std::move(handler));
  };
  // Command1 validates and opens the address; Command2 and the window's close request both only
  // hide the window rather than close it.
  on("Command1", FormEventKind::kClick, [&program](const FormEvent&) { OnAccess(program); });
  on("Command2", FormEventKind::kClick, [&program](const FormEvent&) {
    program.ports.ui.SetWindowVisible(kWebCollectionWindow, false);
  });
  on("", FormEventKind::kCloseRequest, [&program](const FormEvent&) {
    program.ports.ui.SetWindowVisible(kWebCollectionWindow, false);
  });
}

}  // namespace tocotte
