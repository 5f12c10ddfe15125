#include "core/cp932.h"

#include <gtest/gtest.h>

namespace tocotte {
namespace {

TEST(Cp932, RoundTripsJapaneseAndVendorCharacters) {
  const std::string text = "とこっと・ぺみるちゃん ～①ｱ髙﨑 ■information: ABC,\"123\"";
  bool errors = true;
  const std::string encoded = Utf8ToCp932(text);
  EXPECT_EQ(Cp932ToUtf8(encoded, &errors), text);
  EXPECT_FALSE(errors);
  EXPECT_EQ(encoded.substr(0, 2), "\x82\xC6");  // と
}

TEST(Cp932, MapsLookAlikesBeforeEncoding) {
  struct Case {
    const char* utf8;
    const char* cp932;
    const char* decoded;
  };
  const Case cases[] = {
      {"\u301C", "\x81\x60", "\uFF5E"},  // wave dash → full-width tilde
      {"\u2016", "\x81\x61", "\u2225"},
      {"\u2212", "\x81\x7C", "\uFF0D"},
      {"\u00A2", "\x81\x91", "\uFFE0"},
      {"\u00A3", "\x81\x92", "\uFFE1"},
      {"\u00AC", "\x81\xCA", "\uFFE2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(Cp932ToUtf8(c.cp932), c.decoded) << c.utf8;
  }
}

// A path stored in a data file must come back as the same path.
TEST(Cp932, TellsWhichTextsComeBackUnchanged) {
  const struct {
    const char* text;
    bool held;
  } cases[] = {
      {"/home/ユーザー/ドキュメント/メモ ①.txt", true},
      {"/tmp/what?.txt", true},
      {"/home/u/\u301Cwave.txt", false},  // would come back as the full-width tilde
      {"/home/u/smile😀.txt", false},
      {"/home/u/caf\u00E9.txt", false},
      {"/home/u/bad\xFF.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp932CanHold(c.text), c.held) << c.text;
}

TEST(Cp932, UnencodableCharactersBecomeOneQuestionMarkAndKeepTheRest) {
  EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932("\"好き😀です\",12")), "\"好き?です\",12");
  EXPECT_EQ(Utf8ToCp932("a\xE3\x81"), "a?");         // cut short at the end
  EXPECT_EQ(Utf8ToCp932("a\xFF" "b"), "a?b");        // not UTF-8 at all
  // A sequence broken off keeps the record's shape: what follows its first byte stays.
  EXPECT_EQ(Utf8ToCp932("\"\xE3\",\r\n"), "\"?\",\r\n");
  EXPECT_EQ(Utf8ToCp932("한국어"), "???");
}

TEST(Cp932, BadBytesAreReportedAndReplacedWithoutLosingTheRest) {
  bool errors = false;
  EXPECT_EQ(Cp932ToUtf8("ok\x85\x40" "end", &errors), "ok\uFFFD@end");
  EXPECT_TRUE(errors);
  errors = false;
  EXPECT_EQ(Cp932ToUtf8("\x82", &errors), "\uFFFD");  // a lead byte with nothing after it
  EXPECT_TRUE(errors);
}

}  // namespace
}  // namespace tocotte
