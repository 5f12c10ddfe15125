/*
 * Builds the right-click system menu Talk47 and the help submenu, and carries out their items.
 * These open the manual, the author's page or a mail to the author through the shell, and answer
 * help and version questions. Each action sets the conversation countdowns, then asks Dousa
 * whether she may act; only when DousaFrag is 1 does she say a random line from a six-entry table
 * and start an expression. Shell results of 32 or less count as failures, and the matching error
 * line is shown instead. ReadAuthorFile fills the author page and mail address that these handlers
 * read.
 */
#include "character/system_menu.h"

#include <cctype>

#include "speech/gates.h"
#include "core/chat_log.h"
#include "core/file_problems.h"
#include "core/program.h"
#include "core/program_version.h"
#include "core/record_format.h"
#include "core/shell_error_text.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

// Used when Author.tcx yields no text, or when its first field is empty.
constexpr char kDefaultHomePage[] = "http://pemiru.example.com/";
constexpr char kDefaultMail[] = "pemiru@example.com";

// Said by OpenUrl on success. The tables below are passed to OpenDocument by a reference to a
// six-element array, so the compiler rejects any table of a different size.
const Utterance kUrlLines[] = {
    {Plain("ブラウザーを起動し、インターネットにアクセスしまーす"), Expression::kNone, Voice::kWakattawa},
    {Plain("あ・・はい・・・指定ＵＲＬへアクセスしますね☆"), Expression::kNone, Voice::kHai},
    {Plain("ちょっと待って下さいね・・・指定ＵＲＬへジャンプします"), Expression::kNone, Voice::kOmatase},
    {Plain("ブラウザーを起動して、インターネットへアクセスします！"), Expression::kNone, Voice::kOmatase},
    {Plain("インターネット経由で指定されたサイトへアクセスします！　楽しみですね"), Expression::kNone,
     Voice::kAha},
    {Plain("お気に入りのサイトは更新しているのでしょうか（＾＾"), Expression::kNone, Voice::kUn},
};
const Utterance kMailLines[] = {
    {Plain("ＯＫ！　登録したアドレスにメールを送信します"), Expression::kNone, Voice::kWakattawa},
    {Plain("あ・・はーーい・・・メールするんですね☆"), Expression::kNone, Voice::kHai},
    {Plain("ちょっと待って下さいね・・・どんなメールを書くんですか？？"), Expression::kNone, Voice::kOmatase},
    {Plain("メーラーを起動して、指定アドレスへメールします！"), Expression::kNone, Voice::kOmatase},
    {Plain("メールするんですか？　どんな返事が来るか、楽しみですね"), Expression::kNone, Voice::kAha},
    {Plain("うん、メールの送信準備ＯＫでーーーすっ！！（＾＾"), Expression::kNone, Voice::kUn},
};
const Utterance kManualLines[] = {
    {Plain("とこっと・ぺみるちゃんの説明書を表示します～"), Expression::kNone, Voice::kHai},
    {Plain("分からない事が有りましたら、こちらをごらん下さいね"), Expression::kNone, Voice::kOmatase},
    {Plain("くすくす　ソフトの説明書を表示しますので一度見てくださいね☆"), Expression::kNone, Voice::kAha},
    {Plain("はーい、説明書です　困った時はここを見てね"), Expression::kNone, Voice::kUn},
    {Plain("説明書を開きますね・・・ぺみるの使い方、全部書いてありますよ"), Expression::kNone, Voice::kWakattawa},
    {Plain("ＯＫ！　説明書を表示します　じっくり読んで下さいね"), Expression::kNone, Voice::kHai},
};
const Utterance kHomePageLines[] = {
    {Plain("ブラウザーを起動し、ぺみるちゃんの休日にアクセスしまーす"), Expression::kNone, Voice::kArigatou},
    {Plain("ぺみるちゃんの休日は更新しているのでしょうか（＾＾"), Expression::kNone, Voice::kUn},
    {Plain("作者さんのホームページを開きますね☆"), Expression::kNone, Voice::kHai},
    {Plain("ぺみるの新しい情報があるかもしれませんよ～"), Expression::kNone, Voice::kAha},
    {Plain("ちょっと待って下さいね・・・作者さんのページへジャンプします"), Expression::kNone, Voice::kOmatase},
    {Plain("ホームページにアクセスします！　どんな更新があるかな？"), Expression::kNone, Voice::kWakattawa},
};
const Utterance kAuthorMailLines[] = {
    {Plain("とこっと・ぺみるちゃんへの御意見・ご要望をお待ちしていまーす！"), Expression::kNone,
     Voice::kArigatou},
    {Plain("バグ、その他お気軽に御連絡下さいね"), Expression::kNone, Voice::kHai},
    {Plain("うん、メーラーを起動しますね　お気軽にどうぞ～"), Expression::kNone, Voice::kUn},
    {Plain("作者さんへのメールですね　感想を書いてくれたらうれしいな"), Expression::kNone, Voice::kAha},
    {Plain("はーい、メールの準備をします・・・何を書くんですか？"), Expression::kNone, Voice::kOmatase},
    {Plain("ＯＫ！　作者さんにメールしましょう☆"), Expression::kNone, Voice::kWakattawa},
};

// One help topic: its menu item name, its caption, the KaiwaCount and KaiwaOffCount values it
// sets, and the line she says.
struct HelpItem {
  const char* name;
  const char* caption;
  Int16 count, off_count;
  const char* line;
};
// Each entry becomes a menu item, a handler and an entry of mHelpAll, in this order. Only mHelpEnd
// clears Popupnosyurui; every other item sets it to 7.
const HelpItem kHelpItems[] = {
    {"mHelpHisyo", "秘書機能", 8, 9, "ﾒﾓ､ｽｹｼﾞｭｰﾙを起動時に開いたり、時刻のお知らせをします"},
    {"mHelpToroku", "登録機能", 5, 7, "私の声のWAVﾃﾞｰﾀや、あなたのお名前を＜とこっと＞に登録します"},
    {"mHelpTokei", "時計機能", 5, 7,
     "毎時刻ごとにお知らせをします　また、私に聞いて下されば日にち、曜日、時刻をお答えします"},
    {"mHelpCall", "コール機能", 8, 9,
     "あなたの指定した時刻にお呼びします　時計のボタンをクリックした後、私に頼んでみてください"},
    {"mHelpTimer", "タイマー機能", 5, 7,
     "あなたの指定した分数の経過後、お呼びします　タイマーのボタンをクリックした後、私に頼んでみてください"},
    {"mHelpKaiwa", "会話機能", 5, 7,
     "画面上部にマウスの矢印を持ってきて左クリックして下さい　左クリックを続ける事により会話が進みます"},
    {"mHelpSewa", "世話機能", 5, 7,
     "お話メニューから＜頼む＞・・・を選択すると色々お世話します　また、時々勝手にお世話する事があります（笑）"},
    {"mHelpLeft", "左クリック", 8, 9, "左クリックは私と会話する時や、ﾂｰﾙﾎﾞﾀﾝを押す時に使います"},
    {"mHelpRight", "右クリック", 5, 7,
     "画面上で右クリックするとシステムメニューを表示します　メモ帳でカット＆ペーストする事も出来ます"},
    {"mHelpDouble", "ﾀﾞﾌﾞﾙｸﾘｯｸ", 5, 7, "ﾒﾓの画面内でﾀﾞﾌﾞﾙｸﾘｯｸするとﾒﾆｭｰが開きます"},
    {"mHelpEnd", "ヘルプの終了", 5, 8, "また何か分からない事があったら聞いて下さいね"},
};

void SetCounts(Program& program, Int16 count, Int16 off_count) {
  program.tocotte.KaiwaCount = count;
  program.tocotte.KaiwaOffCount = off_count;
}

// Puts the chosen item's caption in PendingUtterance so that LogTurn records it.
void LogTurnOf(Program& program, std::string_view item) {
  program.chat_monitor.PendingUtterance = program.menus.Caption(item);
  LogTurn(program);
}

// Below(2) returning 0 picks the speaking expression; any other value picks the smile.
Expression SpeakOrSmile(Program& program) {
  return program.ports.random.Below(2) == 0 ? Expression::kSyaberi1 : Expression::kNikottosuru;
}

// The shell opens a document; on failure she says why, on success one of her lines.
void OpenDocument(Program& program, const std::string& target, std::string_view item,
                  const Utterance (&lines)[6]) {
  SetCounts(program, 8, 9);
  const int result = program.ports.shell.Execute(ShellVerb::kOpen, target, program.ProgramFolder());
  // On failure ShellErrorLine gives her explanation, and Dousa is not asked.
  if (result <= 32) {
    ShowLine(program, std::string(ShellErrorLine(result)));
  } else {
    Dousa(program);
    if (program.talk.DousaFrag == 1) {
      Say(program, lines[program.ports.random.Below(6)]);
      StartExpression(program, Expression::kSyaberi1);
      program.tocotte.Popupnosyurui = 0;
    }
  }
  // Logged on every path, including a shell failure and a refusal from Dousa.
  LogTurnOf(program, item);
}

void OnHelp(Program& program) {
  SetCounts(program, 8, 9);
  Dousa(program);
  // When Dousa declines, nothing is said, Popupnosyurui keeps its value and no turn is logged.
  if (program.talk.DousaFrag != 1) return;
  StartExpression(program, SpeakOrSmile(program));
  SayLine(program, "えーと・・・　どんな事を知りたいのですか？");
  // follow_up_menus maps 7 to mHelpAll, so the next left click pops the help list.
  program.tocotte.Popupnosyurui = 7;
  LogTurnOf(program, "mHelp");
}

void OnHelpItem(Program& program, const HelpItem& item) {
  SetCounts(program, item.count, item.off_count);
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  StartExpression(program, SpeakOrSmile(program));
  SayLine(program, item.line);
  // mHelpEnd ends the help round; any other topic keeps 7, so help stays open for the next click.
  program.tocotte.Popupnosyurui = std::string_view(item.name) == "mHelpEnd" ? 0 : 7;
  LogTurnOf(program, item.name);
}

void OnVersion(Program& program) {
  // The splash window is shown even when she then declines to speak.
  program.ports.ui.SetWindowVisible(kSplashWindow, true);
  SetCounts(program, 8, 9);
  Dousa(program);
  if (program.talk.DousaFrag != 1) return;
  StartExpression(program, SpeakOrSmile(program));
  // The two numbers are joined with a dot. std::to_string adds no padding, so a minor of 5 shows
  // as 5.
  const std::string version =
      std::to_string(kProgramVersionMajor) + "." + std::to_string(kProgramVersionMinor);
  SayLine(program, WithUserName(program.tocotte,
                                "本ソフトはとこっと・ぺみるちゃんＶｅｒ" + version + "です　よろしくね  ", "！"));
  program.tocotte.Popupnosyurui = 0;
  LogTurnOf(program, "mVersion");
}

void OnHomePage(Program& program) {
  const std::string address = program.conversation.author_home_page;
  program.fetch_into_notebook(address);
  // Set here every time, whereas OpenUrl sets it only for an exact match with the author page.
  program.conversation.HomePageFrag = 1;
  OpenDocument(program, address, "mKyuuzitu", kHomePageLines);
}

}  // namespace

void ReadAuthorFile(Program& program) {
  ConversationState& c = program.conversation;
  c.author_home_page = kDefaultHomePage;
  c.author_mail = kDefaultMail;
  // When no text comes back, the defaults set above stay in place.
  const auto text = ReadDataText(program, "Author.tcx", kSmallFileLimit);
  if (!text) return;
  const std::vector<RecordField> fields = SplitRecordFields(*text);
  // An empty field keeps its default. A file whose first field is empty and whose second field has
  // text therefore changes only the mail address.
  if (fields.size() > 0 && !fields[0].text.empty()) c.author_home_page = fields[0].text;
  if (fields.size() > 1 && !fields[1].text.empty()) c.author_mail = fields[1].text;
}

void OpenUrl(Program& program, const std::string& address) {
  SetCounts(program, 8, 9);
  // 1 only for an exact string match with the author page; any other address sets 0.
  program.conversation.HomePageFrag = address == program.conversation.author_home_page ? 1 : 0;
  const int result = program.ports.shell.Execute(ShellVerb::kOpen, address, program.ProgramFolder());
  if (result <= 32) {
    ShowLine(program, std::string(ShellErrorLine(result)));
    // On failure Messageft mirrors the error line before LogTurn. On success LogPemiruLine is used
    // instead.
    program.tocotte.Messageft = program.tocotte.Message;
    LogTurn(program);
  } else {
    Dousa(program);
    if (program.talk.DousaFrag == 1) {
      Say(program, kUrlLines[program.ports.random.Below(6)]);
      StartExpression(program, Expression::kSyaberi1);
      program.tocotte.Popupnosyurui = 0;
      program.talk.DousaFrag = 0;
      LogPemiruLine(program);
    } else {
      // When she declines, the monitor still notes the access and no turn is logged.
      MonitorPrint(program.chat_monitor, "＜指定サイトへアクセスします＞");
    }
  }
  // The notebook fetch runs on every path, even after a shell failure.
  program.fetch_into_notebook(address);
}

// For example, "a b?x@y" becomes "mailto:a%20b%3Fx@y". The space and the question mark are
// escaped, while the letters and @ are kept.
std::string MailtoAddress(std::string_view address) {
  // Only the address itself: "?", "&" or "#" typed into it cannot add a subject, a body or an
  // attachment to the message the mail program prepares.
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "mailto:";
  for (const char c : address) {
    const auto byte = static_cast<unsigned char>(c);
    // isalnum receives an unsigned char value. Bytes of 0x80 and above are escaped whatever the
    // locale says, so each byte of a multibyte character becomes its own %XX.
    if (std::isalnum(byte) != 0 && byte < 0x80) {
      url += c;
    } else if (std::string_view("@-._~+").find(c) != std::string_view::npos) {
      url += c;
    } else {
      url += '%';
      // High nibble first, then low nibble: 0xE3 gives %E3.
      url += kHex[byte >> 4];
      url += kHex[byte & 0x0F];
    }
  }
  return url;
}

void OpenMail(Program& program, const std::string& address) {
  SetCounts(program, 8, 9);
  const int result =
      program.ports.shell.Execute(ShellVerb::kOpen, MailtoAddress(address), program.ProgramFolder());
  // On failure the line is logged without copying Message into Messageft, and the notebook is not
  // fed.
  if (result <= 32) {
    ShowLine(program, std::string(ShellErrorLine(result)));
    LogTurn(program);
    return;
  }
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    Say(program, kMailLines[program.ports.random.Below(6)]);
    StartExpression(program, Expression::kSyaberi1);
    program.tocotte.Popupnosyurui = 0;
    LogTurn(program);
  } else {
    // When she declines, only the monitor records the send, and no turn is logged.
    MonitorPrint(program.chat_monitor, "＜指定アドレスへメールを送信します＞");
  }
}

void InstallSystemMenu(Program& program) {
  MenuBook& menus = program.menus;
  menus.AddItem("mDataTouroku", "データの登録（音声、画像、テーマ曲）");
  menus.AddItem("mManual", "説明書を表示して（Ｒｅａｄｍｅ１１０．ｈｔｍ）");
  menus.AddItem("mHelp", "ぺみるちゃんヘルプ");
  menus.AddItem("mKyuuzitu", "作者ホームページ");
  menus.AddItem("mMail", "作者へメールする");
  menus.AddItem("mVersion", "バージョン情報");
  // Right presses on her picture pop this menu.
  menus.DefineMenu("Talk47", {"mTaskTray", "mZinkouMunou", "mDataTouroku", "mSetteia", "-", "mManual", "mHelp",
                              "mKyuuzitu", "mMail", "mVersion", "-", "mMenuClose"});
  // Code 148 pops the same system menu from a left click on her picture.
  program.follow_up_menus[148] = "Talk47";

  program.AddMenuHandler("mManual", [&program] {
    OpenDocument(program, FindAsset(program.folders, "ReadMe110.htm").string(), "mManual",
                 kManualLines);
  });
  program.AddMenuHandler("mHelp", [&program] { OnHelp(program); });
  program.AddMenuHandler("mKyuuzitu", [&program] { OnHomePage(program); });
  program.AddMenuHandler("mMail", [&program] {
    // The author's mail goes through OpenDocument, so its error handling and logging follow
    // OpenDocument rather than OpenMail.
    OpenDocument(program, "mailto:" + program.conversation.author_mail, "mMail", kAuthorMailLines);
  });
  program.AddMenuHandler("mVersion", [&program] { OnVersion(program); });

  std::vector<std::string> help;
  for (const HelpItem& item : kHelpItems) {
    menus.AddItem(item.name, item.caption);
    help.emplace_back(item.name);
    // item refers to an element of the static kHelpItems array, which outlives every handler.
    program.AddMenuHandler(item.name, [&program, &item] { OnHelpItem(program, item); });
  }
  // The help list follows kHelpItems order and ends with mHelpEnd.
  menus.DefineMenu("mHelpAll", help);
  program.follow_up_menus[7] = "mHelpAll";
}

}  // namespace tocotte
