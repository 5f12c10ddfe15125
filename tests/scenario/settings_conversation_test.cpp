// The settings conversation: from the system menu through the settings menu to the name,
// the honorific, the font and the switches, each saved where it belongs.
#include <gtest/gtest.h>

#include "program/settings_conversation.h"
#include "core/user_settings.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

void OpenSettingsMenu(Harness& h) {
  h.Advance(2000);  // whatever gesture the last turn started ends
  h.program().talk.DousaFrag = 0;
  h.Click(MouseButton::kRight);
  h.ChooseMenuItem("mSetteia");
  ASSERT_EQ(h.Message(), "とこっと・ぺみるちゃんの各設定を変更します　どんな項目を設定しましょうか？");
  ASSERT_EQ(h.program().tocotte.Popupnosyurui, 57);
  h.Advance(1500);  // her smile ends before the next turn
  h.Click();
}

// The name window as a shortcut puts it up (wherever the conversation stands), then the
// name is typed and "OK" clicked.
void EnterName(Harness& h, const std::string& name) {
  if (!h.FormShown(kNameWindow)) h.ui.SetWindowVisible(kNameWindow, true);
  h.TypeInto(kNameWindow, "Text1", name);
  h.ClickControl(kNameWindow, "Command1");
}

TEST(Settings, NameAndHonorificAreAskedSavedAndConfirmed) {
  Harness h("2026-12-12 10:00:00");
  h.Start();
  h.Settle();
  OpenSettingsMenu(h);
  h.ChooseMenuItem("mUser");
  EXPECT_EQ(h.Message(), "あなたのお名前を教えて下さいね");
  ASSERT_TRUE(h.ui.IsWindowVisible("InputUserData"));
  // Beside her, clear of her and of every window of hers on show.
  const PixelRect name = h.ui.window_rects["InputUserData"];
  for (const std::string& other : h.ui.VisibleWindows()) {
    if (other == kNameWindow) continue;
    const PixelRect o = h.ui.WindowRect(other);
    EXPECT_FALSE(name.left < o.left + o.width && o.left < name.left + name.width &&
                 name.top < o.top + o.height && o.top < name.top + name.height)
        << other;
  }

  h.random.Push(4);
  h.TypeInto(kNameWindow, "Text1", "たろう");
  h.PressEnter(kNameWindow, "Text1");
  EXPECT_FALSE(h.ui.IsWindowVisible("InputUserData"));
  EXPECT_EQ(h.Message(), "了解！・・・じゃあ名前の後は何とお呼びすればいいですか？");
  EXPECT_EQ(h.MonitorLines().end()[-2], "10:00:05  ＜たろう＞たろう");
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 58);

  h.Advance(1500);
  h.Click();
  h.ChooseMenuItem("mSenpai");
  EXPECT_EQ(h.Message(), "それでは、たろう先輩 とお呼びすればいいんですね？");
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 59);
  h.Advance(1500);
  h.Click();
  h.ChooseMenuItem("mHenziYes");
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 0);

  const auto saved = h.ReadSavedSettings();
  EXPECT_EQ(saved.tocotte.UserName, Value("たろう"));
  EXPECT_EQ(saved.tocotte.UserAfterName, "先輩");
}

TEST(Settings, NoHonorificIsStoredEmptyAndLoggedAsNasi) {
  Harness h("2026-12-12 10:00:00");
  h.Start();
  h.Settle();
  h.program().talk.DousaFrag = 0;
  EnterName(h, "");
  h.Advance(1500);
  h.Click();
  h.ChooseMenuItem("mNasi");
  EXPECT_EQ(h.program().tocotte.UserAfterName, "");
  EXPECT_EQ(h.Message(), "それでは、 と呼び捨てにしちゃってもいいんですね？");
  EXPECT_EQ(h.MonitorLines().end()[-2], "10:00:03  ＜＞なし");
  // "Ｎｏ" asks again and leaves the question open.
  h.Advance(1500);
  h.Click();
  h.ChooseMenuItem("mHenziNo");
  EXPECT_TRUE(h.ui.IsWindowVisible("InputUserData"));
  EXPECT_EQ(h.Control(kNameWindow, "Text1").text, "");  // empty again for the new name
  EXPECT_EQ(h.program().tocotte.Popupnosyurui, 59);
}

TEST(Settings, WhileSheReadsSheClosesHerBookToAskAndWhileBusySheSaysNothing) {
  Harness h;
  h.Start();
  h.Settle();
  Program& p = h.program();
  p.timers.Add("Khonwoyomu", 100000, [] {}).Enable();
  p.SetTimerEnabled("Kmabatakisuru", false);
  p.SetTimerEnabled("KKaiwawosuru", false);
  h.random.Push(1);
  EnterName(h, "はな");
  EXPECT_TRUE(h.Message().ends_with("じゃあ名前の後は何とお呼びすればいいですか？") ||
              h.Message().ends_with("じゃあ名前の後は何とお呼びすればいいですか？　"))
      << h.Message();
  EXPECT_TRUE(p.TimerRunning("Honwotoziru"));  // now she is busy closing it
  EXPECT_EQ(p.tocotte.Popupnosyurui, 58);

  p.tocotte.Message = "前の言葉";
  p.tocotte.Popupnosyurui = 0;
  EnterName(h, "はなこ");
  EXPECT_EQ(h.Message(), "前の言葉");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
  EXPECT_EQ(p.tocotte.UserName, Value("はなこ"));  // the name is kept all the same
}

TEST(Settings, FontChoiceIsAppliedAndSavedAndCancelChangesNothing) {
  Harness h;
  h.Start();
  h.Settle();
  const auto before = h.ReadFile("User07.tcx");
  OpenSettingsMenu(h);
  h.ChooseMenuItem("mMoziFont");  // cancelled
  EXPECT_EQ(h.ui.font_dialogs_shown, 1);
  EXPECT_EQ(h.ReadFile("User07.tcx"), before);
  EXPECT_EQ(h.Message(), "文字フォントの設定はこんな感じですけど、どうですか　あなた？");

  h.ui.font_answer = FontChoice{.name = "IPAMincho", .size_points = 10.6, .bold = true,
                                .italic = false, .color_rgb = 0xFF8000};
  OpenSettingsMenu(h);
  h.ChooseMenuItem("mMoziFont");
  const Tocotte& t = h.program().tocotte;
  EXPECT_EQ(t.FName, "IPAMincho");
  EXPECT_EQ(t.FSize, 11);
  EXPECT_EQ(t.FStyleBold, "True");
  EXPECT_EQ(t.FColor, "33023");  // 0x0080FF: blue, green, red from the high byte down
  const auto after = h.ReadFile("User07.tcx");
  ASSERT_TRUE(after);
  EXPECT_NE(after->find(",11,\"33023\",\"True\",\"False\",\"IPAMincho\","), std::string::npos);
  EXPECT_EQ(StoredColorToRgb(t.FColor), 0xFF8000u);
}

TEST(Settings, SwitchesForTimeSignalAndAlwaysOnTop) {
  Harness h;
  h.Start();
  h.Settle();
  Program& p = h.program();
  Timer osirase = p.timers.Add("Osirase", 15000, [] {});
  osirase.Enable();

  OpenSettingsMenu(h);
  h.ChooseMenuItem("mNarasanaia");
  EXPECT_FALSE(osirase.Enabled());
  EXPECT_EQ(p.main.ZihouFrag, 0);
  EXPECT_TRUE(p.menus.Checked("mNarasanaia"));
  EXPECT_EQ(h.ReadSavedSettings().main.ZihouFrag, 0);

  OpenSettingsMenu(h);
  const auto saved = h.ReadFile("User07.tcx");
  h.ChooseMenuItem("mTunenitemae");
  EXPECT_EQ(h.ui.top_most["Tocotte"], true);
  EXPECT_EQ(p.tocotte.TunenitemaeFrag, 1);
  EXPECT_TRUE(p.menus.Checked("mTunenitemae"));
  EXPECT_EQ(h.ReadFile("User07.tcx"), saved);  // saved with the next write, not at once

  OpenSettingsMenu(h);
  h.ChooseMenuItem("mTunenitemaeKaizyo");
  EXPECT_EQ(h.ui.top_most["Tocotte"], false);
  EXPECT_EQ(h.Message(), "画面を常に手前に表示、を解除します あなた\"");
}

TEST(Settings, NothingHappensWhenSheIsBusy) {
  Harness h;
  h.Start();
  Program& p = h.program();
  p.talk.DousaFrag = 0;
  p.timers.Add("Warai", 100000, [] {}).Enable();
  h.ui.popups.push_back({"Tocotte", p.menus.Entries("mSettei"), 0, 0});
  const std::string before = h.Message();
  h.ChooseMenuItem("mNarasanaia");
  EXPECT_EQ(h.Message(), before);
  EXPECT_EQ(p.main.ZihouFrag, 1);
}

}  // namespace
}  // namespace tocotte::testing
