/*
 * Checks that the shared state structs start with a fresh run's values, that mood changes stay
 * between floor and cap, that the 16- and 32-bit helpers clamp at their limits instead of
 * wrapping, and that setting the message writes both of its copies.
 */
#include "core/character_state.h"

#include <gtest/gtest.h>

namespace tocotte {
namespace {

TEST(SharedState, StartsWithTheValuesOfAFreshRun) {
  Tocotte tocotte;
  Talk talk;
  TocotteMain main;
  EXPECT_EQ(tocotte.PemirunoKigen, 1000);
  EXPECT_EQ(tocotte.PemirunoKigenMin, -1000);
  EXPECT_EQ(tocotte.PemirunoKigenMainasu, 250);
  EXPECT_EQ(tocotte.KaiwaCount, 5);
  EXPECT_EQ(tocotte.KaiwaOffCount, 10);
  EXPECT_EQ(tocotte.Bar6234Frag, 1);
  EXPECT_EQ(tocotte.Yobidasukaisuua, Value(2));
  EXPECT_EQ(tocotte.StoryState, 10);
  for (Int16 variant : tocotte.talk_menu_variants) EXPECT_EQ(variant, 10);
  EXPECT_EQ(tocotte.clock_second_hand_x, 999);
  EXPECT_EQ(talk.Zzz, 1);
  EXPECT_EQ(main.KoukaonFrag, 1);
}

TEST(SharedState, TheMoodNeverExceedsItsCapNorFallsBelowItsFloor) {
  Tocotte tocotte;
  // Five thousand raises of 10 would pass the cap many times over, yet the mood stays at 1000.
  for (int i = 0; i < 5000; ++i) RaiseMood(tocotte, 10);
  EXPECT_EQ(tocotte.PemirunoKigen, 1000);
  RaiseMood(tocotte, 40000);  // more than 16 bits can add
  EXPECT_EQ(tocotte.PemirunoKigen, 1000);
  // Twenty scoldings bring the mood from its cap to its floor, and further scoldings leave it
  // there.
  for (int i = 0; i < 20; ++i) ScoldMood(tocotte);
  EXPECT_EQ(tocotte.PemirunoKigen, -1000);
  ScoldMood(tocotte);
  ScoldMood(tocotte);
  EXPECT_EQ(tocotte.PemirunoKigen, -1000);
  // At the floor a raise still counts: -1000 + 10 gives -990.
  RaiseMood(tocotte, 10);
  EXPECT_EQ(tocotte.PemirunoKigen, -990);
}

TEST(SharedState, SixteenBitArithmeticSaturatesInsteadOfWrapping) {
  Int16 count = 32760;
  // 32760 + 100 would be 32860, past 32767, so the count stops at the top.
  Add16(count, 100);
  EXPECT_EQ(count, 32767);
  // 32767 - 70000 would be -37233, below -32768, so the count stops at the bottom.
  Add16(count, -70000);
  EXPECT_EQ(count, -32768);
  EXPECT_EQ(Clamp16(40000), 32767);
  Int32 experience = INT32_MAX - 1;
  // The 32-bit helper clamps the same way at INT32_MAX.
  Add32(experience, 2);
  EXPECT_EQ(experience, INT32_MAX);
}

TEST(SharedState, MessageAndItsShadowAlwaysShowTheSameLine) {
  Tocotte tocotte;
  SetMessageText(tocotte, "こんにちは");
  EXPECT_EQ(tocotte.Message, "こんにちは");
  EXPECT_EQ(tocotte.Messageft, "こんにちは");
}

}  // namespace
}  // namespace tocotte
