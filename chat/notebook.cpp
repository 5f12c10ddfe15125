#include "chat/notebook.h"

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/chat_log.h"
#include "core/chat_monitor.h"
#include "core/cp932.h"
#include "core/file_io.h"
#include "core/file_problems.h"
#include "core/program.h"
#include "core/record_format.h"
#include "core/utf8_text.h"
#include "speech/expression.h"
#include "speech/reactions.h"
#include "speech/voice.h"

namespace tocotte {
namespace {

constexpr char kNotebookFile[] = "temporary.tcx";
constexpr char kPrepareTimer[] = "Yosyuu";
constexpr char kAskTimer[] = "YosyuuData";
constexpr Millis kPrepareIntervalMs = 1000;
constexpr Millis kAskIntervalMs = 3000;
// The follow-up whose menu offers "教える".
constexpr int kAskedCode = 155;
const std::string kInfo = "■information:";

// --- Which characters make up a word ---

// The double-byte codes of the kanji rows in the data files' code page.
constexpr unsigned kFirstKanjiCode = 0x889F;  // 亜
constexpr unsigned kLastKanjiCode = 0xEEEC;   // 黑

// The characters whose code, once written to a data file, lies in the kanji rows. Built by
// decoding every code of the rows and keeping the characters that encode back into them: a
// character the code page holds twice (the NEC and IBM extensions) counts by the code it is
// written with.
const std::vector<bool>& KanjiRowCharacters() {
  static const std::vector<bool> table = [] {
    std::vector<bool> kanji(0x10000, false);
    for (unsigned code = kFirstKanjiCode; code <= kLastKanjiCode; ++code) {
      const unsigned trail = code & 0xFF;
      if (trail < 0x40 || trail == 0x7F || trail > 0xFC) continue;
      const char bytes[2] = {static_cast<char>(code >> 8), static_cast<char>(trail)};
      bool bad = false;
      const std::string decoded = Cp932ToUtf8(std::string_view(bytes, 2), &bad);
      if (bad || decoded.size() != 3) continue;  // every kanji is three UTF-8 bytes
      const std::string back = Utf8ToCp932(decoded);
      if (back.size() != 2) continue;
      const unsigned encoded = (static_cast<unsigned char>(back[0]) << 8) |
                               static_cast<unsigned char>(back[1]);
      if (encoded < kFirstKanjiCode || encoded > kLastKanjiCode) continue;
      const char32_t c = ((decoded[0] & 0x0F) << 12) | ((decoded[1] & 0x3F) << 6) |
                         (decoded[2] & 0x3F);
      kanji[c] = true;
    }
    return kanji;
  }();
  return table;
}

constexpr char32_t kLongVowel = U'ー';
constexpr char32_t kMiddleDot = U'・';

bool IsWordCharacter(char32_t c) {
  if (c >= U'ァ' && c <= U'ン') return true;
  if (c == kLongVowel || c == kMiddleDot) return true;
  return c < 0x10000 && KanjiRowCharacters()[c];
}

// --- The notebook file ---

// A notebook with bytes the code page does not know is kept beside itself before anything
// may write over it; the backup is not rewritten while it already holds these bytes.
bool KeepDamagedNotebook(Program& program, const std::string& bytes) {
  std::filesystem::path backup = program.FilePath(kNotebookFile);
  backup += ".bak";
  const auto kept = ReadFileBytes(backup, kLargeFileLimit);
  if (kept && *kept == bytes) return true;
  if (!KeepAsBackup(program, kNotebookFile, bytes)) {
    TellOnce(program, "keep temporary.tcx",
             kInfo + kNotebookFile + " に読めない文字がありましたが、" + kNotebookFile +
                 ".bak に保存できなかったため、学習帳は保存しません・・・");
    return false;
  }
  TellOnce(program, "damaged temporary.tcx",
           kInfo + kNotebookFile + " に読めない文字がありました（元のファイルは " +
               kNotebookFile + ".bak に保存しました）・・・");
  return true;
}

void TellNotReadable(Program& program, ReadProblem problem) {
  TellOnce(program, "read temporary.tcx",
           kInfo + kNotebookFile + ReadProblemText(problem) +
               "。学習帳のデータは読み込まず、上書きもしません・・・");
}

// The notebook file as the text it gives when read; nullopt when the file is there but
// cannot be had (said once), or its damaged bytes could not be kept first. A missing file
// gives an empty optional text through *missing.
std::optional<std::string> ReadNotebookText(Program& program, bool& missing) {
  missing = false;
  FileRead read = ReadFileChecked(program.FilePath(kNotebookFile), kLargeFileLimit);
  if (read.problem == ReadProblem::kMissing) {
    missing = true;
    return std::string();
  }
  if (read.problem == ReadProblem::kTooLarge) {
    // Far larger than any notebook grows: set aside whole, and the notebook starts afresh.
    if (MoveAsideAsBackup(program, kNotebookFile)) {
      TellOnce(program, "large temporary.tcx",
               kInfo + kNotebookFile + " が大きすぎるため、" + kNotebookFile +
                   ".bak に移して新しい学習帳を始めます・・・");
      missing = true;
      return std::string();
    }
  }
  if (!read.bytes) {
    TellNotReadable(program, read.problem);
    return std::nullopt;
  }
  bool bad = false;
  std::string text = Cp932ToUtf8(*read.bytes, &bad);
  if (bad && !KeepDamagedNotebook(program, *read.bytes)) return std::nullopt;
  // The lines stay apart, so that a word ending one line and a word starting the next are
  // still two words when the notebook is read again.
  const std::vector<std::string> lines = SplitLines(text);
  std::string joined;
  joined.reserve(text.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += "\r\n";
    joined += lines[i];
  }
  return joined;
}

// The notebook as its file holds it: every line ended by CR LF, whatever line ends the text
// came with (a page may use LF alone); an empty notebook is one empty line.
std::string NotebookFileText(const std::string& text) {
  const std::vector<std::string> lines = SplitLines(text);
  return lines.empty() ? std::string("\r\n") : JoinLines(lines);
}

// --- Her questions about the words to prepare ---

// The preparation list offers words only beyond its first line; index b of 0 … count−1.
bool HasWordsToPrepare(const Program& program) { return program.chatbot.PrepCount > 0; }

void OnPrepare(Program& program) {
  ChatbotState& chat = program.chatbot;
  if (!HasWordsToPrepare(program)) {
    program.SetTimerEnabled(kPrepareTimer, false);
    return;
  }
  Random& random = program.ports.random;
  const int a = random.Below(5);
  const int b = random.Below(chat.PrepCount);
  if (a != 2 || program.main.OtonasiiFrag == 1) return;
  if (!ReadyToReact(program) || !program.tocotte.Message.empty()) return;
  program.tocotte.KaiwaCount = 8;
  program.tocotte.KaiwaOffCount = 9;
  const std::string word = chat.PrepList[b];
  ShowLine(program, "え～と、" + word + "・・・という言葉の意味について予習してみようかしら・・・");
  chat.LearnWord = word;
  LogPemiruLine(program);
  program.SetTimerEnabled("Honwotoru", true);
  program.SetTimerEnabled(kPrepareTimer, false);
  program.talk.HonyomuDousaFrag = 0;
  program.SetTimerEnabled(kAskTimer, true);
}

void PutIntoTeachInput(Program& program, const std::string& word) {
  // The teach window's input box, when the window has it.
  if (ControlState* input = program.teach.form.Find("cmbNyuuryoku")) input->text = word;
}

void OnAsk(Program& program) {
  ChatbotState& chat = program.chatbot;
  // The list may have been reloaded empty since she prepared.
  if (!HasWordsToPrepare(program)) {
    program.SetTimerEnabled(kAskTimer, false);
    return;
  }
  const int a = program.ports.random.Below(chat.PrepCount);
  ReadyToReact(program);
  if (!ReadyToReact(program)) return;
  StartExpression(program, Expression::kNikottosuru2);
  PlayVoice(program, Voice::kNee);
  const std::string word = chat.PrepList[a];
  ShowLine(program, "そうそう、" + word + "・・・という言葉について教えて頂けませんか？・・・");
  PutIntoTeachInput(program, word);
  LogPemiruLine(program);
  program.SetTimerEnabled(kAskTimer, false);
  program.tocotte.Popupnosyurui = kAskedCode;
  chat.LearnWord = word;
}

}  // namespace

void InstallNotebook(Program& program) {
  Timer prepare = program.timers.Add(kPrepareTimer, kPrepareIntervalMs,
                                     [&program] { OnPrepare(program); });
  // In quiet mode no tick can get as far as a question until the mode changes.
  prepare.SetQuietUntil([&program](Millis now) -> std::optional<Millis> {
    if (program.main.OtonasiiFrag == 1 && HasWordsToPrepare(program)) return std::nullopt;
    return now;
  });
  program.timers.Add(kAskTimer, kAskIntervalMs, [&program] { OnAsk(program); });
}

void LoadNotebook(Program& program) {
  // A page downloaded and not yet filed is newer than anything the file can hold.
  if (program.conversation.page_unfiled) return;
  bool missing = false;
  std::optional<std::string> text = ReadNotebookText(program, missing);
  if (!text) {
    // Whatever the file holds is not ours to replace.
    program.settings_read.erase(kNotebookFile);
    return;
  }
  program.settings_read.emplace(kNotebookFile);
  // A notebook gone since it was read keeps the text it had; at start-up that is none.
  if (!missing) program.conversation.GakusyuText = std::move(*text);
}

void SaveNotebook(Program& program) {
  if (!program.settings_read.contains(std::string_view(kNotebookFile))) return;
  const std::string& notebook = program.conversation.GakusyuText;
  // Looked at again: a file that has become unreadable since is left alone, and one that
  // already reads as this text is not rewritten, so an untouched notebook keeps its bytes.
  bool missing = false;
  const std::optional<std::string> current = ReadNotebookText(program, missing);
  if (!current) return;
  if (!missing && NotebookFileText(*current) == NotebookFileText(notebook)) return;
  if (!WriteTextFile(program.FilePath(kNotebookFile), NotebookFileText(notebook))) {
    ReportSaveFailure(program, kNotebookFile);
  }
}

std::vector<std::string> ExtractWords(std::string_view text) {
  std::vector<std::string> words;
  std::unordered_set<std::string> seen;
  std::string word;
  std::size_t length = 0;
  char32_t first = 0;
  const auto close = [&] {
    if (length >= 2 && first != kLongVowel && first != kMiddleDot && seen.insert(word).second) {
      words.push_back(word);
    }
    word.clear();
    length = 0;
  };
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t c = NextCharacter(text, pos);
    if (!IsWordCharacter(c)) {
      close();
      continue;
    }
    if (length == 0) first = c;
    word.append(text.substr(start, pos - start));
    ++length;
  }
  close();
  return words;
}

}  // namespace tocotte
