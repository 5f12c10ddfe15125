// The learning notebook in temporary.tcx, and her questions about the words to prepare while
// she reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "chat/chatbot.h"
#include "chat/notebook.h"
#include "core/cp932.h"
#include "core/file_io.h"
#include "core/record_format.h"
#include "program/life_cycle.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

namespace fs = std::filesystem;

constexpr char kNotebook[] = "temporary.tcx";

int CountShown(const Harness& h, const std::string& line) {
  const auto& lines = h.MonitorLines();
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

std::optional<std::string> Bytes(const Harness& h, const std::string& name) {
  return ReadFileBytes(h.FolderPath(name), kLargeFileLimit);
}

TEST(Notebook, IsReadAtStartLineByLineAndAnUntouchedOneIsNotRewrittenAtExit) {
  Harness h;
  h.WriteFile(kNotebook, "東京の天気\n明日は晴れ\nアニメの話題");
  const auto before = Bytes(h, kNotebook);
  h.Start();
  EXPECT_EQ(h.program().conversation.GakusyuText, "東京の天気\r\n明日は晴れ\r\nアニメの話題");
  UnloadMainWindow(h.program());
  EXPECT_EQ(Bytes(h, kNotebook), before);
}

// Each reload keeps the lines apart, so a word ending one line and a word starting the next
// never merge, however often she reads the notebook; the file keeps its CR LF lines.
TEST(Notebook, AChangedTextIsSavedInCrLfLinesAndComesBackWithItsLinesApart) {
  Harness h;
  h.Start();  // no notebook yet: an empty one
  Program& p = h.program();
  EXPECT_EQ(p.conversation.GakusyuText, "");
  p.conversation.GakusyuText = "今日のニュース\nスポーツ\r\n天気予報";
  SaveNotebook(p);
  const std::string file = Utf8ToCp932("今日のニュース\r\nスポーツ\r\n天気予報\r\n");
  EXPECT_EQ(Bytes(h, kNotebook), file);
  h.Settle();
  for (int click = 0; click < 3; ++click) {
    h.Click();  // the caption calendar reads the notebook again
    h.Advance(8000);
  }
  EXPECT_EQ(p.conversation.GakusyuText, "今日のニュース\r\nスポーツ\r\n天気予報");
  EXPECT_EQ(ExtractWords(p.conversation.GakusyuText),
            (std::vector<std::string>{"今日", "ニュース", "スポーツ", "天気予報"}));
  EXPECT_EQ(Bytes(h, kNotebook), file);

  // A click on her reads the notebook again, as another window may have changed it.
  h.WriteFile(kNotebook, "株価\n為替");
  h.Click();
  EXPECT_EQ(p.conversation.GakusyuText, "株価\r\n為替");

  p.conversation.GakusyuText = "映画の感想";
  UnloadMainWindow(p);
  EXPECT_EQ(Bytes(h, kNotebook), Utf8ToCp932("映画の感想") + "\r\n");
}

TEST(Notebook, OneThatCannotBeReadIsToldOnceAndNeverOverwritten) {
  Harness h;
  fs::create_directory(h.FolderPath(kNotebook));
  h.Start();
  Program& p = h.program();
  const std::string told = std::string("■information:") + kNotebook +
                           ReadProblemText(ReadProblem::kNotAFile) +
                           "。学習帳のデータは読み込まず、上書きもしません・・・";
  h.Settle();
  h.Click();  // read again, not told again
  EXPECT_EQ(CountShown(h, told), 1);
  p.conversation.GakusyuText = "新しい記事";
  SaveNotebook(p);
  EXPECT_TRUE(fs::is_directory(h.FolderPath(kNotebook)));

  // Read once, then no longer readable: still left alone at exit.
  fs::remove(h.FolderPath(kNotebook));
  h.WriteFile(kNotebook, "古い記事");
  LoadNotebook(p);
  EXPECT_EQ(p.conversation.GakusyuText, "古い記事");
  fs::remove(h.FolderPath(kNotebook));
  fs::create_directory(h.FolderPath(kNotebook));
  p.conversation.GakusyuText = "新しい記事";
  UnloadMainWindow(p);
  EXPECT_TRUE(fs::is_directory(h.FolderPath(kNotebook)));
}

TEST(Notebook, ADamagedOneIsKeptAsBackupBeforeItIsReplaced) {
  Harness h;
  const std::string damaged = Utf8ToCp932("東京") + "\x85\x40" + Utf8ToCp932("大阪") + "\r\n";
  ASSERT_TRUE(WriteFileAtomic(h.FolderPath(kNotebook), damaged));
  h.Start();
  Program& p = h.program();
  EXPECT_EQ(Bytes(h, std::string(kNotebook) + ".bak"), damaged);
  EXPECT_EQ(CountShown(h, std::string("■information:") + kNotebook + " に読めない文字がありました（元のファイルは " +
                              kNotebook + ".bak に保存しました）・・・"),
            1);
  EXPECT_EQ(ExtractWords(p.conversation.GakusyuText), (std::vector<std::string>{"東京", "大阪"}));
  SaveNotebook(p);  // untouched: left as it is
  EXPECT_EQ(Bytes(h, kNotebook), damaged);
  p.conversation.GakusyuText = "名古屋";
  UnloadMainWindow(p);
  EXPECT_EQ(Bytes(h, kNotebook), Utf8ToCp932("名古屋") + "\r\n");
  EXPECT_EQ(Bytes(h, std::string(kNotebook) + ".bak"), damaged);
}

TEST(Notebook, TrimmingThePreparationListSavesTheNotebook) {
  Harness h;
  h.StartQuietly();
  Program& p = h.program();
  std::string list;
  for (int i = 0; i < 1002; ++i) list += "語" + std::to_string(i) + "\n";
  h.WriteFile("DicTemp.tcx", list);
  LoadPrepList(p);
  p.conversation.GakusyuText = "集めたページ";
  EXPECT_EQ(UpdatePrepList(p, {"新語"}), 1);
  EXPECT_EQ(h.ReadFile(kNotebook), "集めたページ\r\n");
  EXPECT_EQ(p.conversation.GakusyuText, "集めたページ");
  EXPECT_EQ(SplitLines(*h.ReadFile("DicTemp.tcx")).size(), 107u);
}

// A started program, idle and silent, with a preparation list of these lines.
struct PreparationTest : ::testing::Test {
  Harness h{"2026-12-12 09:20:00"};
  Program& p = h.program();
  void StartWith(const std::string& list) {
    h.WriteFile("DicTemp.tcx", list);
    h.StartQuietly();
    // Saturday's weekday topic would otherwise speak into the scenario 14 s after start.
    h.program().SetTimerEnabled("Donnasyuudattaka", false);
    h.Advance(10000);  // her greeting has left the speech area
    ASSERT_EQ(h.Message(), "");
  }
};

TEST_F(PreparationTest, WithNoWordBeyondTheFirstLineSheAsksNothingAndStops) {
  StartWith("");
  for (const char* list : {"", "予習用データは？"}) {
    SCOPED_TRACE(list);
    h.WriteFile("DicTemp.tcx", list);
    LoadPrepList(p);
    for (const char* timer : {"Yosyuu", "YosyuuData"}) {
      p.SetTimerEnabled(timer, true);
      h.random.Push(2);
      h.Advance(3000);
      EXPECT_FALSE(p.TimerRunning(timer)) << timer;
    }
    EXPECT_EQ(h.Message(), "");
    EXPECT_EQ(p.chatbot.LearnWord, "");
  }
}

TEST_F(PreparationTest, OneTickInFiveWhenSheIsFreePicksAWordToPrepare) {
  StartWith("予習用データは？\nアニメ\n天気予報\n株価\n");
  // Her other timers draw too: the draws are scripted just before each tick of the timer.
  const auto tick = [&](int a, int b) {
    h.Advance(999);
    h.random.Push(a);
    h.random.Push(b);
    h.Advance(1);
  };
  p.SetTimerEnabled("Yosyuu", true);
  tick(1, 1);  // any draw but 2 passes the tick
  EXPECT_TRUE(p.TimerRunning("Yosyuu"));
  EXPECT_EQ(h.Message(), "");

  // Something in the speech area holds her back.
  h.Advance(999);
  p.tocotte.Message = "・・・";
  p.tocotte.KaiwaCount = 8;  // and stays there a while
  h.random.Push(2);
  h.random.Push(1);
  h.Advance(1);
  EXPECT_EQ(h.Message(), "・・・");
}

TEST_F(PreparationTest, SheSaysTheWordSheWillPrepareAndTakesHerBook) {
  StartWith("予習用データは？\nアニメ\n天気予報\n株価\n");
  p.SetTimerEnabled("Yosyuu", true);
  h.Advance(999);
  h.random.Push(2);
  h.random.Push(2);  // the word at index 2
  h.Advance(1);
  EXPECT_EQ(h.Message(), "え～と、天気予報・・・という言葉の意味について予習してみようかしら・・・");
  EXPECT_EQ(p.chatbot.LearnWord, "天気予報");
  EXPECT_NE(h.MonitorLines().back().find("予習してみようかしら"), std::string::npos);
  EXPECT_FALSE(p.TimerRunning("Yosyuu"));
  EXPECT_TRUE(p.TimerRunning("YosyuuData"));
  EXPECT_TRUE(p.TimerRunning("Honwotoru"));
}

TEST_F(PreparationTest, InQuietModeSheNeverPrepares) {
  StartWith("予習用データは？\nアニメ\n天気予報\n");
  p.main.OtonasiiFrag = 1;
  p.SetTimerEnabled("Yosyuu", true);
  for (int i = 0; i < 5; ++i) {
    h.Advance(999);
    h.random.Push(2);
    h.random.Push(1);
    h.Advance(1);
  }
  EXPECT_EQ(h.Message(), "");
  EXPECT_TRUE(p.TimerRunning("Yosyuu"));
}

TEST_F(PreparationTest, SheAsksAboutAWordOnceSheIsFreeAndTheNextClickOffersToTeach) {
  StartWith("予習用データは？\nアニメ\n天気予報\n株価\n");
  p.SetTimerEnabled("Khonwoyomu", true);  // busy reading: asked again at the next tick
  p.SetTimerEnabled("YosyuuData", true);
  h.Advance(6000);
  EXPECT_EQ(h.Message(), "");
  EXPECT_TRUE(p.TimerRunning("YosyuuData"));
  p.SetTimerEnabled("Khonwoyomu", false);
  h.random.Push(2);
  h.Advance(3000);
  EXPECT_EQ(h.Message(), "そうそう、天気予報・・・という言葉について教えて頂けませんか？・・・");
  EXPECT_EQ(p.chatbot.LearnWord, "天気予報");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 155);
  EXPECT_FALSE(p.TimerRunning("YosyuuData"));
  EXPECT_TRUE(p.TimerRunning("Nikottosuru2"));
}

}  // namespace
}  // namespace tocotte::testing
