// Teaching her: the question about a sentence she could not answer, the teach window, and the
// entry it appends to Dic.tcx and DicUser.dcx, answered at the very next sentence.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "chat/keyword_responder.h"
#include "chat/teaching.h"
#include "core/dictionary.h"
#include "core/record_format.h"
#include "core/teach_window.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

// Builds one dictionary record of exactly 18 lines: [Dic], input, five outputs, five empty lists
// and six empty trailing keys, each ended by "\n".
std::string Block(const std::string& input, std::vector<std::string> outputs) {
  // Pads the outputs to five with empty strings, or drops any beyond the fifth.
  outputs.resize(5);
  std::string text = "[Dic]\ninput=" + input + "\n";
  for (int i = 0; i < 5; ++i) text += "output" + std::to_string(i + 1) + "=" + outputs[i] + "\n";
  for (int i = 1; i <= 5; ++i) text += "list" + std::to_string(i) + "=\n";
  return text + "anime=\nvoice=\ncategory=\ntime=\noption=\nmemory=\n";
}

std::vector<std::string> Lines(const std::optional<std::string>& text) {
  return text ? SplitLines(*text) : std::vector<std::string>{};
}

// No file may grow while it lives: every append fails as on a full disk.
class NoRoom {
 public:
  // SIGXFSZ is ignored so that writing past the limit returns an error instead of ending the
  // process. Only the soft limit is set to 0, keeping the hard limit, so the destructor can raise
  // it back.
  NoRoom() {
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &before_);
    rlimit none = before_;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoRoom() { ::setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  // The limits in force at construction, restored by the destructor.
  rlimit before_{};
};

// Dic.tcx gets two records: 天気 with a reply and 宿題 with none. DicTemp.tcx has three lines; the
// teach window lists only the last two and reports a count of 2.
struct TeachTest : ::testing::Test {
  Harness h{"2026-12-12 09:05:00"};
  void SetUp() override {
    h.WriteFile("Dic.tcx", Block("天気", {"いいお天気ですね"}) + Block("宿題", {}));
    h.WriteFile("DicTemp.tcx", "予習用データ\nアニメ\n話題\n");
    h.StartQuietly();
  }
  // Waits out any running gesture and clears DousaFrag, so the next click or sentence is not
  // ignored as arriving while she is busy.
  void Free() {
    h.Advance(3000);  // whatever she did before is over
    h.program().talk.DousaFrag = 0;
  }
  // Queues the draws before the sentence is typed, then calls KeywordResponder directly and
  // returns her reply.
  std::string Answer(const std::string& sentence, std::initializer_list<int> draws = {}) {
    Free();
    for (int draw : draws) h.random.Push(draw);
    h.program().chat_monitor.TextInput() = sentence;
    KeywordResponder(h.program());
    return h.Message();
  }
  const std::string& Field(const std::string& control, int index = -1) {
    return h.Control(kTeachWindow, control, index).text;
  }
  // The reply goes straight into the second txtHenzi control instead of being typed.
  void Fill(const std::string& input, const std::string& reply, const std::string& link = "") {
    h.TypeInto(kTeachWindow, "cmbNyuuryoku", input);
    h.program().teach.form.Control("txtHenzi", 1).text = reply;
    h.TypeInto(kTeachWindow, "txtLink", link);
  }
};

TEST_F(TeachTest, AKnownWordWithoutReplyLeadsThroughEitherFollowUpToTheWindow) {
  struct Case {
    // Worked cases: a draw of 0 asks at once with code 155; a draw of 3 waits for a click with
    // code 156.
    int ask_draw;         // the Gakusyuu tick's draw over 4: 0, 1 ask; 2, 3 wait for a click
    int code;
    const char* item;
  };
  for (const Case& c : {Case{0, 155, "mOsieru"}, Case{3, 156, "mZyaaOsieteageru"}}) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(Answer("宿題が終わらない"), "一度は聞いたことがある言葉なんですが、良く分かりません・・・");
    EXPECT_EQ(h.program().chatbot.LearnWord, "宿題が終わらない");
    EXPECT_TRUE(h.program().TimerRunning("Gakusyuukaisi"));
    // Gakusyuukaisi is held off while Free waits its 3 seconds, then re-enabled, so it fires
    // inside the Advance below and not during the wait.
    h.program().SetTimerEnabled("Gakusyuukaisi", false);
    h.program().SetTimerEnabled("KKaiwawosuru", false);  // no talking gestures in the way
    Free();  // her teary face is over
    h.program().SetTimerEnabled("Gakusyuukaisi", true);
    // Three copies of the draw, so any other draw made during the Advance still sees the same
    // value.
    for (int i = 0; i < 3; ++i) h.random.Push(c.ask_draw);  // and whatever else draws meanwhile
    h.Advance(3000);  // Gakusyuukaisi after 2 s, then Gakusyuu's first tick
    EXPECT_EQ(h.program().tocotte.Popupnosyurui, c.code);
    EXPECT_FALSE(h.program().TimerRunning("Gakusyuu"));
    EXPECT_FALSE(h.program().TimerRunning("Gakusyuukaisi"));
    if (c.code == 155) {
      EXPECT_EQ(h.Message(), "あの～宿題が終わらない・・・という言葉について教えて頂けませんか？・・・");
    }
    h.program().SetTimerEnabled("KKaiwawosuru", false);
    h.Advance(2000);
    h.program().tocotte.Message.clear();
    h.Click();
    h.ChooseMenuItem(c.item);
    ASSERT_TRUE(h.FormShown(kTeachWindow));
    EXPECT_EQ(Field("cmbNyuuryoku"), "宿題が終わらない");
    EXPECT_EQ(h.program().tocotte.Popupnosyurui, 0);
    // The list offers the preparation words without the file's first line.
    EXPECT_EQ(h.Control(kTeachWindow, "cmbNyuuryoku").rows(), (std::vector<std::string>{"アニメ", "話題"}));
    EXPECT_EQ(Field("Label6"), "予習中データ　2");
    EXPECT_EQ(Field("cmbDousa"), "普通にしゃべる");
    EXPECT_EQ(Field("cmbKoe"), "ＷＡＶファイルの設定無し");
    Free();
    // Closing the window when nothing has been taught gives the disappointed line.
    h.ClickControl(kTeachWindow, "cdToziru");  // nothing taught: a disappointed line
    EXPECT_FALSE(h.FormShown(kTeachWindow));
    EXPECT_EQ(h.Message(), "じゃあまた今度、教えて下さいね・・・☆");
  }
}

TEST_F(TeachTest, GivingUpClearsTheWordAndTheWindow) {
  ShowTeachWindow(h.program());
  Fill("宿題", "がんばって", "次");
  h.program().chatbot.LearnWord = "宿題";
  Free();
  h.program().tocotte.Popupnosyurui = 155;
  h.Click();
  // With draw 1, giving up says this line and clears the word and all three fields.
  h.random.Push(1);
  h.ChooseMenuItem("mYametto");
  EXPECT_EQ(h.Message(), "いいんだもーーん～・・・☆");
  EXPECT_TRUE(h.program().chatbot.LearnWord.empty());
  EXPECT_TRUE(Field("cmbNyuuryoku").empty());
  EXPECT_TRUE(Field("txtHenzi", 1).empty());
  EXPECT_TRUE(Field("txtLink").empty());
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 0);
  // "えーーと・・・" keeps the offer open, on the second menu for odd draws.
  Free();
  h.program().tocotte.Popupnosyurui = 155;
  h.Click();
  h.random.Push(1);
  // "Odd draws" below: draw 1 moves the offer to code 156 instead of ending it.
  h.ChooseMenuItem("mEeto");
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 156);
}

TEST_F(TeachTest, AStoredEntryIsEighteenLinesInBothFilesAndAnswersAtOnce) {
  const std::size_t before = Lines(h.ReadFile("Dic.tcx")).size();
  ShowTeachWindow(h.program());
  // The reply's \r\n is stored as two spaces in output1. Action にこっとする２ becomes anime=actNiko2,
  // voice くすくす becomes voice=voiceKusukusu, and the link goes into list1.
  Fill("宇宙人", "ワレワレハ\r\nウチュウジンダ", "どこから来たの？");
  h.TypeInto(kTeachWindow, "cmbDousa", "にこっとする２");
  h.TypeInto(kTeachWindow, "cmbKoe", "くすくす");
  Free();
  h.ClickControl(kTeachWindow, "cdGakusyuu");

  const std::vector<std::string> block = {
      "[Dic]",         "input=宇宙人", "output1=ワレワレハ  ウチュウジンダ", "output2=", "output3=",
      "output4=",      "output5=",     "list1=どこから来たの？", "list2=", "list3=", "list4=",
      "list5=",        "anime=actNiko2", "voice=voiceKusukusu", "category=", "time=", "option=",
      "memory="};
  const auto dic = Lines(h.ReadFile("Dic.tcx"));
  ASSERT_EQ(dic.size(), before + 18);
  EXPECT_EQ(std::vector<std::string>(dic.end() - 18, dic.end()), block);
  EXPECT_EQ(Lines(h.ReadFile("DicUser.dcx")), block);
  // Written first, then said; the window is ready for the linked phrase.
  EXPECT_FALSE(h.Message().empty());
  EXPECT_EQ(h.program().teach.TaughtFlag, 1);
  EXPECT_EQ(Field("cmbNyuuryoku"), "どこから来たの？");
  EXPECT_TRUE(Field("txtHenzi", 1).empty());
  EXPECT_TRUE(Field("txtLink").empty());

  EXPECT_EQ(Answer("宇宙人に会った"), "ワレワレハ  ウチュウジンダ");
  // Two fixture records plus the one just taught.
  EXPECT_EQ(h.program().chatbot.DicCount, 3);

  // A second entry with the same input wins over the first; DicUser.dcx keeps both.
  Fill("宇宙人", "また来たの？");
  Free();
  h.ClickControl(kTeachWindow, "cdGakusyuu");
  EXPECT_EQ(Answer("宇宙人だ"), "また来たの？");
  // Two appends of 18 lines each.
  EXPECT_EQ(Lines(h.ReadFile("DicUser.dcx")).size(), 36u);

  Free();
  h.random.Push(1);
  // With draw 1, closing after something was taught gives this line.
  h.ClickControl(kTeachWindow, "cdToziru");
  EXPECT_EQ(h.Message(), "はい、こんど勉強の成果を見せますよ～☆");
}

TEST_F(TeachTest, NothingIsStoredWithoutAnInputAndAReply) {
  const auto before = h.ReadFile("Dic.tcx");
  ShowTeachWindow(h.program());
  // An empty input and an empty reply are each refused with the same request.
  for (auto [input, reply] : {std::pair{"", "返事"}, {"言葉", ""}}) {
    Fill(input, reply);
    Free();
    h.ClickControl(kTeachWindow, "cdGakusyuu");
    EXPECT_EQ(h.Message(), "入力する言葉とわたしの返事を記入してくださいね・・・");
  }
  EXPECT_EQ(h.ReadFile("Dic.tcx"), before);
  EXPECT_FALSE(h.ReadFile("DicUser.dcx"));
  EXPECT_EQ(h.program().teach.TaughtFlag, 0);
}

TEST_F(TeachTest, AFailedAppendIsSaidAndKeepsTheFields) {
  const auto before = h.ReadFile("Dic.tcx");
  ShowTeachWindow(h.program());
  Fill("宇宙人", "ワレワレハ", "どこから来たの？");
  Free();
  {
    // NoRoom lives only in this block, so the limit is lifted again before the files are read.
    NoRoom full;
    h.ClickControl(kTeachWindow, "cdGakusyuu");
  }
  EXPECT_EQ(h.Message(), "＜辞書に書き込めませんでした＞");
  EXPECT_EQ(h.ReadFile("Dic.tcx"), before);
  EXPECT_FALSE(h.ReadFile("DicUser.dcx"));
  EXPECT_EQ(Field("cmbNyuuryoku"), "宇宙人");
  EXPECT_EQ(Field("txtHenzi", 1), "ワレワレハ");
  EXPECT_EQ(Field("txtLink"), "どこから来たの？");
  EXPECT_EQ(h.program().teach.TaughtFlag, 0);
  // The kept dictionary did not take it either.
  EXPECT_EQ(Answer("宇宙人に会った"), "ごめんなさい・・良くわかりません　どんな意味なんでしょう？");
}

TEST_F(TeachTest, AWordSheNeverHeardOpensTheWindowFourTimesInTen) {
  // Draw 5 leaves the window hidden and draw 6 opens it; either way the sentence is put into the
  // input field.
  for (auto [draw, shown] : {std::pair{5, false}, {6, true}}) {
    h.ui.SetWindowVisible(kTeachWindow, false);
    Answer("ぴよぴよ", {draw});
    EXPECT_EQ(h.FormShown(kTeachWindow), shown);
    EXPECT_EQ(h.program().teach.form.Control("cmbNyuuryoku").text, "ぴよぴよ");
  }
}

TEST_F(TeachTest, TheExamplesChainTheirLinks) {
  ShowTeachWindow(h.program());
  for (int r = 0; r < 4; ++r) {
    h.random.Push(r);
    h.ClickControl(kTeachWindow, "Command1");
    EXPECT_FALSE(Field("cmbNyuuryoku").empty());
    EXPECT_FALSE(Field("txtHenzi", 1).empty());
    // Only the first example has no link; each later one fills the link field.
    EXPECT_EQ(Field("txtLink").empty(), r == 0);
  }
  EXPECT_EQ(Field("cmbNyuuryoku"), "好きな人っているの？");
  EXPECT_TRUE(Field("txtHenzi", 2).empty());
  EXPECT_EQ(Field("cmbDousa"), "にこっとする２");
}

// The kept dictionary after appends answers as a fresh read of the file would, also when the
// file's last line had no line end or its last block was cut short.
TEST(DictionaryAppend, AppendsAgreeWithAFreshReadOfTheFile) {
  TempFolder folder;
  // A fixed seed, so the sequence of appended words is the same on every run.
  std::mt19937 random(3);
  const char* const words[] = {"ねこ", "いぬ", "ねこじゃらし", "とり", "うま", "しか"};
  // Three file endings. "" keeps the file whole. "memory=" replaces the last "memory=\n" (8 bytes)
  // so that the last line has no line end. The third tail replaces that same line with a record
  // cut short after its input, using \r\n.
  for (const std::string tail : {"", "memory=", "[Dic]\r\ninput=かけ"}) {
    SCOPED_TRACE(tail);
    const auto path = folder.path() / "Dic.tcx";
    std::string text;
    for (int i = 0; i < 3; ++i) text += Block(words[i], {"a"});
    ASSERT_TRUE(WriteTextFile(path, text.substr(0, text.size() - (tail.empty() ? 0 : 8)) + tail));
    Dictionary kept(path);
    // A lookup before any append, so the appends are made to a dictionary that is already in use.
    kept.Lookup("");
    for (int i = 0; i < 20; ++i) {
      DicEntry entry;
      // The six words overlap, for example ねこ inside ねこじゃらし, so matches between overlapping inputs
      // are compared too.
      entry.input = words[random() % 6];
      entry.outputs[0] = "r" + std::to_string(i);
      ASSERT_TRUE(kept.Append(entry));
      Dictionary fresh(path);
      EXPECT_EQ(kept.EntryCount(), fresh.EntryCount());
      for (const char* sentence : {"ねこじゃらしとうま", "しかといぬ", "とり", "なにも"}) {
        // Kept and fresh must choose the same entry index and give the same first output for it.
        const int j = kept.Lookup(sentence);
        ASSERT_EQ(j, fresh.Lookup(sentence)) << sentence;
        EXPECT_EQ(kept.Entry(j).outputs[0], fresh.Entry(j).outputs[0]);
      }
    }
  }
}

}  // namespace
}  // namespace tocotte::testing
