// Start-up: the load sequence writes its report into the chat monitor in order, greets the
// user by the hour, saves the new start values and restores the chat window.
#include <gtest/gtest.h>

#include "core/user_settings.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

// Separator line of 82 dashes; it frames the report's title line and closes the report before the
// blank line and the greeting.
const std::string kDashes(82, '-');

// The whole monitor is compared, so any added, dropped or reordered report line fails. With no
// saved settings file, the report shows 0 runs, 0 experience and the default name あなた, and the
// title shows 22:03:08 as 10:03:08 PM.
TEST(StartUp, ReportsEveryStepInOrderAndEndsWithTheGreeting) {
  // Draws: her condition, the greeting variant, the reaction, the evening voice.
  Harness h("2026-12-12 22:03:08", {3, 12, 0, 1});
  h.Start();

  // The preparation count is read from the program rather than fixed, so this test does not depend
  // on the size of the loaded preparation data.
  const std::vector<std::string> expected = {
      kDashes,
      "■Roridov Orarezera version1.1  2026/12/12 10:03:08 PM 令和8年12月12日(土曜日)",
      kDashes,
      "■information:チャットモニター（青い画面）右クリックで会話入力支援メニューがオープンします☆",
      "■information:パラメーターを初期化中です・・・",
      "■information:ユーザーデータを正常にロードしました・・・",
      "■information:インターネットから自動収集した予習用会話データを正常にロードしました・・・",
      "■information:予習用会話データ数　" + std::to_string(h.program().chatbot.PrepCount),
      "■information:現在までの起動回数　0",
      "■information:ぺみるちゃんの総経験値　0",
      "■information:とこっと・ぺみるちゃん登録ユーザー名　あなた",
      "■information:あなたのステイタス　初対面",
      "■information:画像データを正常にロードしました・・・",
      "■information:音楽の演奏データと音声ファイルを正常にロードしました・・・",
      "■information:メイン画面の位置と大きさを設定します・・・",
      "■information:画面の位置と大きさを設定しました・・・",
      "■information:フォントサイズ、フォントカラーを設定しました・・・",
      "■information:メイン画面の位置と大きさを設定完了しました・・・",
      "■information:アニメーションを設定しました・・・",
      "■information:パラメーターを更新しました・・・",
      "■information:とこっと・ぺみるちゃんは正常に起動しました・・・☆",
      kDashes,
      "",
      "22:03:08  ＜ぺみる＞どーーーもーーっ　あなた　変な事しないで下さいよ（笑）",
  };
  EXPECT_EQ(h.MonitorLines(), expected);
  // The dictionary is read on a thread of its own while she starts, and reported by then,
  // with the list brought to its end.
  const auto scrolls = h.Control(kChatWindow, "Henzi").scroll_requests();
  h.Advance(1000);
  EXPECT_GT(h.Control(kChatWindow, "Henzi").scroll_requests(), scrolls);
  // The dictionary report comes after the greeting, so it is checked as the last two monitor lines
  // rather than in `expected`.
  EXPECT_EQ(std::vector<std::string>(h.MonitorLines().end() - 2, h.MonitorLines().end()),
            (std::vector<std::string>{
                "■information:とこっと・ぺみるちゃんの辞書ライブラリを正常にロードしました・・・",
                "■information:教育済み会話データ数　587"}));
  EXPECT_EQ(h.program().tocotte.Messageft, h.Message());
  // The first draw, 3, becomes her condition of the day.
  EXPECT_EQ(h.program().tocotte.PemirunoTyousi, 3);
  EXPECT_EQ(h.program().main.SouKeikenti, 1);  // her logged greeting
  EXPECT_EQ(h.ui.tray_tip, "とこっと・ぺみるちゃん");
  EXPECT_EQ(h.ui.window_rects["Tocotte"].left, 800);  // 12000 twips
  // At the 15 twips per pixel shown by left (12000 twips to 800 pixels), a top of 200 pixels
  // corresponds to 3000 twips.
  EXPECT_EQ(h.ui.window_rects["Tocotte"].top, 200);
  EXPECT_EQ(h.ui.window_rects["Tocotte"].width, 193);
  EXPECT_EQ(h.ui.window_rects["Tocotte"].height, 204);
}

// The file holds a mood of -500, but start-up sets its own start values, mood 1000 among them.
// KidouKaisuu still keeps the 12 that was read from the file.
TEST(StartUp, StartValuesReplaceWhatTheLastRunSavedAndAreWrittenAtOnce) {
  Harness h;
  h.WriteFile("User07.tcx",
              "\"ゆう\",\"君\",0,1,0,-500,1,100,200,12,\"255\",\"True\",\"False\",\"IPAGothic\","
              "\"早起き\",,,,,,,,,,0,,\"\",0,41,12");
  h.Start();
  const Program& p = h.program();
  EXPECT_EQ(p.tocotte.PemirunoKigen, 1000);
  EXPECT_EQ(p.tocotte.KaiwaCount, 5);
  EXPECT_EQ(p.tocotte.Bar6234Frag, 1);
  EXPECT_EQ(p.talk.Zzz, 1);
  EXPECT_EQ(p.tocotte.StoryState, 10);
  EXPECT_EQ(p.main.KidouKaisuu, 12);
  EXPECT_EQ(h.ui.top_most["Tocotte"], true);
  EXPECT_TRUE(h.program().menus.Checked("mNarasanaia"));
  EXPECT_FALSE(h.program().menus.Checked("mNarasu"));

  const auto& lines = h.MonitorLines();
  // Checks membership only, so these lines may appear anywhere in the report and in any order.
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  // The name and its suffix are joined without a space: ゆう + 君.
  EXPECT_TRUE(has("■information:とこっと・ぺみるちゃん登録ユーザー名　ゆう君"));
  EXPECT_TRUE(has("■information:あなたのステイタス　このパスワードを作者にメールすると、"
                  "初心者ユーザーに認定されます！　Password:はじめましてよろしく"));
  // The saved goal 早起き is reported with 週にする appended.
  EXPECT_TRUE(has("■information:今週の目標　早起き週にする"));
  // The new mood is saved at start, before anything else could change it.
  const auto saved = h.ReadFile("User07.tcx");
  ASSERT_TRUE(saved);
  // The new mood 1000 stands where the file had -500, followed by the same 1,100,200. This shows
  // that the file was rewritten during start-up with only the start values changed.
  EXPECT_NE(saved->find(",1000,1,100,200,"), std::string::npos) << *saved;
}

// One band of the hour: the clock time, the greeting expected at that time, and the number of the
// voice that must play.
struct GreetingCase {
  const char* time;
  const char* line;
  int voice;
};

// Each band is tested at its first and last minute: 04:00–11:59 morning, 12:00–18:59 day,
// 19:00–23:59 evening, and midnight to 03:59 late night. All draws are 0, so each band gives its
// first variant.
TEST(StartUp, GreetsByTheBandOfTheHour) {
  const GreetingCase cases[] = {
      {"2026-12-12 03:59:00", "夜遅くまで大変ですね　あなた　無理しちゃ体に良くないですよ", 6},
      {"2026-12-12 04:00:00", "おはようございまーす　　あなた　今日はどんな日になるのかしら？", 1},
      {"2026-12-12 11:59:00", "おはようございまーす　　あなた　今日はどんな日になるのかしら？", 1},
      {"2026-12-12 12:00:00", "今日もよろしくね　あなた　今日は何かいいことありました？", 2},
      {"2026-12-12 18:59:00", "今日もよろしくね　あなた　今日は何かいいことありました？", 2},
      {"2026-12-12 19:00:00", "こんばんは！　あなた　今日はどんなことがありました、聞きたいな", 3},
      {"2026-12-12 23:59:00", "こんばんは！　あなた　今日はどんなことがありました、聞きたいな", 3},
      {"2026-12-13 00:00:00", "夜遅くまで大変ですね　あなた　無理しちゃ体に良くないですよ", 6},
  };
  for (const GreetingCase& c : cases) {
    SCOPED_TRACE(c.time);
    Harness h(c.time, {0, 0, 0, 0});
    // Every voice registered, so the one she plays shows in the sound log.
    std::string voices;
    // Writes 24 quoted paths, each followed by a comma; the empty quoted field written next ends
    // the record.
    for (int n = 1; n <= 24; ++n) voices += "\"/voices/" + std::to_string(n) + ".wav\",";
    h.WriteFile("Koe07.tcx", voices + "\"\"");
    h.Start();
    EXPECT_EQ(h.Message(), c.line);
    const std::string voice = "voice " + std::to_string(c.voice);
    const auto& log = h.sound.log;
    EXPECT_NE(std::find(log.begin(), log.end(), voice + " play"), log.end());
    // Exactly one play entry, so the greeting plays a single voice and nothing else sounds during
    // start-up.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& e) { return e.ends_with(" play"); }),
              1);
  }
}

// The fourth draw picks the evening voice: 0 gives voice 3, as in the band test, and 1 gives voice
// 4.
TEST(StartUp, AnEveningGreetingPlaysOneOfTwoVoices) {
  Harness h("2026-12-12 20:00:00", {0, 0, 0, 1});
  std::string voices;
  for (int n = 1; n <= 24; ++n) voices += "\"/v" + std::to_string(n) + ".wav\",";
  h.WriteFile("Koe07.tcx", voices + "\"\"");
  h.Start();
  const auto& log = h.sound.log;
  EXPECT_NE(std::find(log.begin(), log.end(), "voice 4 play"), log.end());  // おかえりなさい
}

// The file stops after four fields. It is reported as damaged, it is kept as a .bak copy, and the
// default left position of 12000 twips is used.
TEST(StartUp, ADamagedSettingsFileIsReportedAndNotCalledLoaded) {
  Harness h;
  h.WriteFile("User07.tcx", "\"たろう\",\"さん\",0,1");
  h.Start();
  const auto& lines = h.MonitorLines();
  auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_FALSE(has("■information:ユーザーデータを正常にロードしました・・・"));
  EXPECT_TRUE(has(SettingsFileNotice("User07.tcx", SettingsFileStatus::kDamaged)));
  EXPECT_TRUE(std::filesystem::exists(h.FolderPath("User07.tcx.bak")));
  // She still greets and the program runs with the defaults.
  EXPECT_FALSE(h.Message().empty());
  EXPECT_EQ(h.program().tocotte.GamenLeft, 12000);
}

TEST(StartUp, RestoresTheChatWindowOnlyWhenItWasOpen) {
  {
    Harness h;
    // Coordinates are in twips at 15 per pixel: "1500,3000" gives top 100 and left 200, and
    // "4000,8000" gives height 266 and width 533. 4000/15 and 8000/15 are truncated, not rounded.
    h.WriteFile("chat.tcx", "2\r\n1500,3000\r\n4000,8000\r\n1");
    h.Start();
    EXPECT_TRUE(h.ui.IsWindowVisible("ChatMonitor"));
    EXPECT_EQ(h.ui.show_states["ChatMonitor"], WindowShowState::kMaximized);
    const PixelRect rect = h.ui.window_rects["ChatMonitor"];
    EXPECT_EQ((std::vector<int>{rect.left, rect.top, rect.width, rect.height}),
              (std::vector<int>{200, 100, 533, 266}));
  }
  {
    Harness h;
    h.WriteFile("chat.tcx", "0\r\n1500,3000\r\n4000,8000\r\n0");
    h.Start();
    EXPECT_FALSE(h.ui.IsWindowVisible("ChatMonitor"));
  }
  {
    Harness h;  // a damaged file: whatever could be read is used
    // The coordinates are not numbers, but the first value, 0, was still read, so the window stays
    // hidden.
    h.WriteFile("chat.tcx", "0\r\nx,y\r\n");
    h.Start();
    EXPECT_FALSE(h.ui.IsWindowVisible("ChatMonitor"));
  }
}

}  // namespace
}  // namespace tocotte::testing
