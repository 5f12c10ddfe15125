// Her answer menus: the code her question leaves offers the menu, the chosen answer draws one
// of its lines with its face, voice and follow-up, and the gag thread leads from "what
// happened today" to "which gag" and back to the top menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "conversation/talk_answers.h"
#include "core/cp932.h"
#include "tests/scenario/harness.h"

namespace tocotte::testing {
namespace {

// A quiet program with every voice registered, talking to 太郎さん.
void StartForAnswers(Harness& h) {
  h.WriteFile("Koe07.tcx", AllVoices());
  h.StartQuietly();
  h.program().tocotte.UserName = "太郎";
  h.program().tocotte.UserAfterName = "さん";
  h.TakeSoundLog();
}

// Her question is on screen with its code, and the user clicks her: the menu of the code.
void AskedWith(Harness& h, int code) {
  Program& p = h.program();
  h.Advance(3000);  // whatever she did last has ended
  SetMessageText(p.tocotte, "質問");
  p.tocotte.KaiwaCount = 8;
  p.tocotte.Popupnosyurui = static_cast<Int16>(code);
  h.Click();
}

struct AnswerCase {
  int asked;  // the code her question left
  const char* item;
  int draw;
  const char* line;
  const char* expression;
  int voice;  // 0 for none
  int code;
};

TEST(TalkAnswers, TheAnswerChosenFromHerQuestionsMenuSaysItsDrawnLine) {
  const AnswerCase cases[] = {
      {107, "mZangyoutyuu", 0, "ファイトーーーー！！", "Nikottosuru2", 0, 0},
      {107, "mZangyoutyuu", 1, "お疲れ様！", "Nikottosuru", 6, 0},
      {107, "mZangyoutyuu", 2, "こんな遅くまでお仕事なんて・・・太郎さん、無理しすぎないで下さいね", "Ureiwo", 0, 0},
      {107, "mFuminsyou", 1, "ふふふ・・・じゃあひつじさんを数えましょうか", "Nikottosuru2", 0, 119},
      {107, "mDokusyotyuu", 2, "じゃあ・・・お休みなさい・・・", "Nikottosuru", 5, 0},
      {108, "mIeniiru", 0, "くすくす、じゃあ、いっしょにいましょーよ", "Nikottosuru2", 21, 0},
      {108, "mGakkou", 2, "授業中に居眠りしちゃだめですよ　太郎さん", "Nikottosuru", 0, 0},
      {109, "mTyousyokunuki", 0, "いけませんよ　朝食はちゃんととらなきゃ・・・", "Ureiwo", 0, 0},
      {109, "mAsaSonota", 0, "ふふふ・・・・分かったわ・・・朝からラーメンでしょ・・・", "Metenninaru", 0, 0},
      {110, "mBizin", 0, "くすくす・・・本当ですか？　うれしいな", "Nikottosuru2", 22, 0},
      {110, "mHen", 0, "があん！", "Gaantosuru", 24, 0},
      {110, "mHen", 3, "・・・どーせ　変ですよーだ", "Punpunsuru", 17, 0},
      {110, "mDonkusai", 5, "あははは　ばれちゃいました？", "Nikottosuru", 23, 0},
      {110, "mYokuWakaranai", 4, "その件について、お答えできませーーん", "Syaberi1", 7, 0},
      {112, "mZasetutyuu", 1, "挫折をふっ飛ばす魔法！　どどんがどーーーん！＠＠＠", "Nikottosuru2", 21, 0},
      {112, "mNemuiyo", 3, "えっ？　もう眠いんですか？", "Metenninaru", 0, 0},
      {113, "mKaree", 0, "カレーーって私作るの得意なんです！", "Nikottosuru2", 0, 0},
      {114, "mMaaMaa", 5, "太郎さん、体は大事にして下さいね", "Nikottosuru", 0, 0},
      {114, "mSinisou", 4, "本当に死んじゃだめですよーーー！！", "Uruurusuru", 0, 0},
      {116, "mOkorareta", 0, "成功は失敗の元・・・・じゃなかった、失敗は成功の元・・・ですよ（笑）", "Nikottosuru", 21, 0},
      {118, "mDanzikityuu", 0, "えーーーーー？　あなたは何者？", "Gaantosuru", 0, 0},
  };
  Harness h("2026-12-12 10:00:00");
  StartForAnswers(h);
  Program& p = h.program();
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.item + std::string(" ") + std::to_string(c.draw));
    AskedWith(h, c.asked);
    h.TakeSoundLog();
    h.random.Push(c.draw);
    h.ChooseMenuItem(c.item);
    EXPECT_EQ(h.Message(), c.line);
    EXPECT_TRUE(p.TimerRunning(c.expression));
    const auto sounds = h.TakeSoundLog();
    if (c.voice) {
      EXPECT_NE(std::find(sounds.begin(), sounds.end(), "voice " + std::to_string(c.voice) + " play"),
                sounds.end());
    } else {
      EXPECT_TRUE(sounds.empty()) << sounds.front();
    }
    EXPECT_EQ(p.tocotte.Popupnosyurui, c.code);
    EXPECT_EQ(p.tocotte.KaiwaCount, 4);
    EXPECT_EQ(p.tocotte.KaiwaOffCount, 7);
    EXPECT_EQ(p.talk.DousaFrag, 0);
  }
  // The turn is logged with the answer's caption as what the user said.
  const auto& lines = h.MonitorLines();
  EXPECT_TRUE(lines.end()[-2].ends_with("  ＜太郎＞断食中")) << lines.end()[-2];
  EXPECT_TRUE(lines.end()[-1].ends_with("  ＜ぺみる＞えーーーーー？　あなたは何者？")) << lines.end()[-1];
}

TEST(TalkAnswers, AGagThatWentDownWellLeadsToWhichGagAndItsScore) {
  Harness h("2026-12-12 19:00:00");
  StartForAnswers(h);
  Program& p = h.program();
  for (int draw = 0; draw < 3; ++draw) {
    SCOPED_TRACE(draw);
    AskedWith(h, 116);
    h.random.Push(draw);
    h.ChooseMenuItem("mGyaguUketa");
    EXPECT_EQ(p.tocotte.Popupnosyurui, 117);
  }
  EXPECT_EQ(h.Message(), "えーっ　ぺみるにも聞かせて下さいよーー　どんなｷﾞｬｸﾞ？");
  // Her question stays on screen, so the next click offers the gags.
  h.Advance(2500);
  h.Click();
  h.random.Push(0);
  h.ChooseMenuItem("mDazyare");
  EXPECT_EQ(h.Message(), "８０点をあげましょう！");
  EXPECT_EQ(p.tocotte.Popupnosyurui, 0);
  h.Advance(2500);
  h.Click();
  ASSERT_FALSE(h.ui.popups.back().items.empty());
  EXPECT_EQ(h.ui.popups.back().items.front().name, "mYaa");
}

TEST(TalkAnswers, ASetMealKeepsItsLineLongerThanTheOtherLunches) {
  Harness h("2026-12-12 13:00:00");
  StartForAnswers(h);
  Program& p = h.program();
  AskedWith(h, 113);
  h.ChooseMenuItem("mTeisyoku");
  EXPECT_EQ(p.tocotte.KaiwaCount, 5);
  EXPECT_EQ(p.tocotte.KaiwaOffCount, 8);
  const std::string set_meal = h.Message();
  // The display clock ticks each second: the five ticks of five seconds clear a count of 4
  // and only bring a count of 5 down to 0.
  h.Advance(5000);
  EXPECT_EQ(h.Message(), set_meal);

  AskedWith(h, 113);
  h.ChooseMenuItem("mObentou");
  EXPECT_EQ(p.tocotte.KaiwaCount, 4);
  EXPECT_EQ(p.tocotte.KaiwaOffCount, 7);
  h.Advance(5000);
  EXPECT_EQ(h.Message(), "");
}

// Every menu is offered by its code with its items in order, and every line of every item
// is said as written: nothing empty, nothing the day's log could not keep, nothing taken
// over by another feature's item of the same name.
TEST(TalkAnswers, EveryLineOfEveryAnswerCanBeSaidAndKept) {
  Harness h("2026-12-12 10:00:00");
  StartForAnswers(h);
  Program& p = h.program();
  for (const AnswerMenu& menu : TalkAnswerMenus()) {
    SCOPED_TRACE(menu.menu);
    const std::size_t menus_shown = h.ui.popups.size();
    AskedWith(h, menu.code);
    ASSERT_EQ(h.ui.popups.size(), menus_shown + 1);
    const auto& shown = h.ui.popups.back().items;
    ASSERT_EQ(shown.size(), menu.items.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].name, menu.items[i].name);
      EXPECT_EQ(shown[i].caption, menu.items[i].caption);
      EXPECT_TRUE(Cp932CanHold(shown[i].caption)) << shown[i].caption;
    }
    for (const MenuItemTurn& item : menu.items) {
      for (int v = 0; v < item.variants; ++v) {
        SCOPED_TRACE(std::string(item.name) + " " + std::to_string(v));
        h.Advance(3000);
        h.random.Push(v);
        p.OnMenuItemChosen(std::string(item.name));
        const std::string said = h.Message();
        EXPECT_EQ(said, LineText(p.tocotte, item.cells[v].line));
        EXPECT_FALSE(said.empty());
        EXPECT_TRUE(Cp932CanHold(said)) << said;
        EXPECT_NE(item.cells[v].expression, Expression::kNone);
        const auto& lines = h.MonitorLines();
        EXPECT_TRUE(std::any_of(lines.end() - 3, lines.end(), [&](const std::string& line) {
          return line.ends_with("  ＜太郎＞" + std::string(item.caption));
        })) << item.caption;
      }
    }
  }
}

}  // namespace
}  // namespace tocotte::testing
