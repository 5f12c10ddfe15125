#include "chat/chatbot.h"

#include <algorithm>
#include <iterator>

#include "chat/keyword_responder.h"
#include "chat/notebook.h"
#include "core/chat_monitor.h"
#include "core/file_problems.h"
#include "speech/reactions.h"
#include "core/program.h"
#include "core/cp932.h"
#include "core/record_format.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

constexpr char kDictionaryFile[] = "Dic.tcx";
constexpr char kPrepFile[] = "DicTemp.tcx";
// The start-up read is reported by then even when nothing asked for the entries. Late enough
// that a large file has been read and taking it over does not wait; the same delay every
// run, so that what the chat monitor shows does not depend on how fast the read was.
constexpr char kReportTimer[] = "ZisyoYomikomi";
constexpr Millis kReportDelayMs = 1000;
const std::string kInfo = "■information:";
constexpr std::string_view kMoodFallsAction = "actKigenteika";
// A list with more words than this is trimmed to the seeds and its newest lines.
constexpr int kPrepTrimAbove = 1000;
constexpr std::size_t kPrepKeptAtTrim = 101;
constexpr const char* kSeeds[] = {
    "インターネットで会話データを収集する", "予習データを新たに収集",
    "ＷＷＷサーバーのドキュメントデータをダウンロードする", "予習用データは？",
    "予習用のデータ数が小さくなったけどなぜ？？"};

constexpr const char* kNeverSeen[] = {
    "ごめんなさい～　良く分かりません・・・",
    "む、むずかしい言葉ですねーー",
    "ああ、理解不能な言葉です・・・オロオロ・・・",
    "どうしましょーーー、わたしの辞書にはない言葉です・・・☆",
    "うーーん、聞いたことあるような、ないような言葉ですね・・・",
    "こ、この言葉はかなり難易度の高い言葉ですね・・・・はわわっ T▽T",
    "ふええええ～ん　また分からない言葉が登場しました　T▽T",
    "ええと・・・良く分かりません～　勉強不足ですね☆",
    "うーーーん、どうやらボキャブラリーにない言葉です・・・弱りました・・・",
    "えーーと、うーーーーんと、良く意味が分からない・・・・ふにゅ！",
    "理解不能、詳細不明な言葉です、ああ、勉強できる子がうらやまし～☆",
};
constexpr const char* kLearned[] = {
    "ふんふんふーーーん♪　簡単ですよ～・・・",
    "お、覚えてしまいましたぁぁっーー！",
    "ふふふ、これで私の辞書には、分からない言葉は無いわね・・・・（＾＾；・・・",
    "完璧に記憶しました・・・☆",
    "学習しましたよ～　これで大丈夫・・・",
    "この言葉を覚えたかったんです　T▽T",
    "私・・・一つおりこうさんになりました　^▽^",
    "ええと・・・記憶しました　まだハードディスクには空きがあるようですね（爆）",
    "ふむふむ・・・ふむふむ・・・完璧にセーブしました！！",
    "ＯＫ！　ちゃんと覚えました　さあ、まだまだ勉強しますよ～",
    "バッチリです～☆",
};

// What the chat monitor says about the start-up read: "loaded" only for a file read whole.
std::vector<std::string> ReportLines(const DictionaryRead& read) {
  std::vector<std::string> lines;
  if (read.problem != ReadProblem::kNone) {
    lines.push_back(kInfo + "辞書ライブラリ（" + kDictionaryFile + "）" +
                    ReadProblemText(read.problem) + "。教育済みの会話データなしで起動します・・・");
  } else if (read.skipped_lines > 0) {
    lines.push_back(kInfo + "辞書ライブラリ（" + kDictionaryFile +
                    "）に壊れた部分がありました。会話データ" + std::to_string(read.entries) +
                    "件を読み込み、読めなかった" +
                    std::to_string(read.skipped_lines) + "行を読み飛ばしました・・・");
  } else {
    lines.push_back(kInfo + "とこっと・ぺみるちゃんの辞書ライブラリを正常にロードしました・・・");
  }
  lines.push_back(kInfo + "教育済み会話データ数　" + std::to_string(read.entries));
  return lines;
}

// Every use of the entries comes through here, so the first one takes over the start-up read
// (waiting for it when it is still running) and reports it.
Dictionary& TheDictionary(Program& program) {
  ChatbotState& chat = program.chatbot;
  if (!chat.dictionary) {
    chat.dictionary = std::make_unique<Dictionary>(program.FilePath(kDictionaryFile));
  }
  if (chat.dictionary_report_due) {
    chat.dictionary_report_due = false;
    program.SetTimerEnabled(kReportTimer, false);
    const DictionaryRead& read = chat.dictionary->LastRead();
    chat.DicCount = read.entries;
    for (const std::string& line : ReportLines(read)) MonitorPrint(program.chat_monitor, line);
    // Said after her greeting: the list shows them as it shows every new line.
    program.chat_monitor.HenziList().ScrollToEnd();
  }
  return *chat.dictionary;
}

// 1 … n where a drawn 0 counts as 1.
int DrawFavouringFirst(Program& program, int n) {
  const int r = program.ports.random.Below(n + 1);
  return r == 0 ? 1 : r;
}

}  // namespace

void StartDictionaryLoad(Program& program) {
  ChatbotState& chat = program.chatbot;
  chat.dictionary = std::make_unique<Dictionary>(program.FilePath(kDictionaryFile));
  chat.dictionary->StartLoad();
  chat.dictionary_report_due = true;
  program.timers.Add(kReportTimer, kReportDelayMs, [&program] { TheDictionary(program); })
      .Enable();
}

int DicLookup(Program& program, std::string_view text) {
  Dictionary& dictionary = TheDictionary(program);
  const int found = dictionary.Lookup(text);
  program.chatbot.DicCount = dictionary.EntryCount();
  if (found != 0) program.chatbot.LastMatch = static_cast<Int16>(found);
  return found;
}

int PickReply(Program& program, int j) {
  const DicEntry entry = TheDictionary(program).Entry(j);
  int n = 0;
  while (n < 5 && !entry.outputs[n].empty()) ++n;
  if (n == 0) return 0;
  return DrawFavouringFirst(program, n);
}

void PerformDictionaryReply(Program& program, std::string_view action, const std::string& reply,
                            std::string_view voice) {
  if (!PerformReply(program, action, reply, voice) || action != "actMemoHiraku") return;
  // The taught reply is her line; without one she says one of her own.
  if (reply.empty()) {
    OfferMemoBook(program);
  } else {
    TakeOutMemoBook(program);
  }
}

void NotUnderstood(Program& program, const std::string& text) {
  if (!ReadyToReact(program)) return;
  StartExpression(program, Expression::kUruurusuru);
  if (!text.empty()) program.tocotte.Message = text;
}

std::string NextFromLinks(Program& program, int j) {
  Dictionary& dictionary = TheDictionary(program);
  if (j < 0 || j > dictionary.EntryCount()) return RandomStarter(program);
  const DicEntry entry = dictionary.Entry(j);
  int m = 0;
  while (m < 5 && !entry.links[m].empty()) ++m;
  if (m == 0) return RandomStarter(program);
  return entry.links[DrawFavouringFirst(program, m) - 1];
}

// An empty dictionary offers no phrase: the caller keeps the caption it has. Neither does an
// entry that answers an insult (its reply lowers her mood): she never suggests that the user
// call her names.
std::string RandomStarter(Program& program) {
  const int r = program.ports.random.Below(8);
  if (r <= 5) {
    Dictionary& dictionary = TheDictionary(program);
    const int count = std::min(program.chatbot.DicCount, dictionary.EntryCount());
    if (count <= 0) return {};
    const DicEntry entry = dictionary.Entry(DrawFavouringFirst(program, count));
    if (entry.action == kMoodFallsAction) return {};
    return entry.input;
  }
  if (program.chatbot.PrepCount <= 0) return {};
  const int b = program.ports.random.Below(program.chatbot.PrepCount + 1);
  return program.chatbot.PrepList[b];
}

// A missing file is an empty list.
void LoadPrepList(Program& program) {
  const FileRead read = ReadFileChecked(program.FilePath(kPrepFile), kLargeFileLimit);
  ChatbotState& chat = program.chatbot;
  chat.prep_problem = read.problem == ReadProblem::kMissing ? ReadProblem::kNone : read.problem;
  chat.PrepList = read.bytes ? SplitLines(Cp932ToUtf8(*read.bytes)) : std::vector<std::string>{};
  chat.PrepCount = static_cast<int>(chat.PrepList.size()) - 1;
}

std::string PrepListReport(const Program& program) {
  const ReadProblem problem = program.chatbot.prep_problem;
  if (problem == ReadProblem::kNone) {
    return kInfo + "インターネットから自動収集した予習用会話データを正常にロードしました・・・";
  }
  return kInfo + "予習用会話データ（" + kPrepFile + "）" + ReadProblemText(problem) +
         "。予習用会話データなしで起動します・・・";
}

namespace {

// The list in memory follows the file, so a list trimmed once is not trimmed again in the
// same run, and the next words go after the kept ones.
void TrimPrepList(Program& program) {
  ChatbotState& chat = program.chatbot;
  MonitorPrint(program.chat_monitor, "■information:予習用辞書のデータが増えたので最適化します・・・");
  SaveNotebook(program);
  std::vector<std::string> kept(std::begin(kSeeds), std::end(kSeeds));
  const std::size_t newest = std::min<std::size_t>(chat.PrepList.size(), kPrepKeptAtTrim);
  kept.insert(kept.end(), chat.PrepList.end() - static_cast<std::ptrdiff_t>(newest),
              chat.PrepList.end());
  // Replaced whole and atomically: a failed write leaves the list as it was.
  if (!WriteTextFile(program.FilePath(kPrepFile), JoinLines(kept))) {
    ReportSaveFailure(program, kPrepFile);
    return;
  }
  chat.PrepList = std::move(kept);
  chat.PrepCount = static_cast<int>(chat.PrepList.size()) - 1;
}

}  // namespace

int UpdatePrepList(Program& program, const std::vector<std::string>& words) {
  ChatbotState& chat = program.chatbot;
  // A DicTemp.tcx that is no readable file (a folder, a FIFO) is never appended to or trimmed.
  if (chat.prep_problem != ReadProblem::kNone) return 0;
  if (chat.PrepCount > kPrepTrimAbove) TrimPrepList(program);
  if (words.empty()) return 0;
  if (!AppendTextFile(program.FilePath(kPrepFile), JoinLines(words))) {
    ReportSaveFailure(program, kPrepFile);
    return 0;
  }
  chat.PrepList.insert(chat.PrepList.end(), words.begin(), words.end());
  chat.PrepCount = static_cast<int>(chat.PrepList.size()) - 1;
  return static_cast<int>(words.size());
}

std::string NeverSeenLine(Program& program) { return kNeverSeen[program.ports.random.Below(11)]; }

std::string LearnedLine(Program& program) { return kLearned[program.ports.random.Below(11)]; }

}  // namespace tocotte
