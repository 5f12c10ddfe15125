/*
 * Checks that each listed result code maps to its own message, in a bracketed form for a line and
 * as a sentence ending in a full stop, and that codes without a message of their own, here 8 and
 * 32, share the generic cannot-open text.
 */
#include "core/shell_error_text.h"

#include <gtest/gtest.h>

namespace tocotte {
namespace {

TEST(ShellErrorText, NamesEachKnownFailureAndFallsBackForTheRest) {
  struct Case {
    int result;
    const char* line;
    const char* sentence;
  };
  const Case cases[] = {
      {0, "＜メモリまたはリソースが足りません＞", "メモリまたはリソースが足りません。"},
      {2, "＜ファイルが見つかりません＞", "ファイルが見つかりません。"},
      {3, "＜パスが見つかりません＞", "パスが見つかりません。"},
      {5, "＜アクセスは拒否されました＞", "アクセスは拒否されました。"},
      {11, "＜不正な形式の実行ファイルです＞", "不正な形式の実行ファイルです。"},
      {27, "＜関連付けが不完全です＞", "関連付けが不完全です。"},
      {31, "＜関連付けが指定されていません＞", "関連付けが指定されていません。"},
      {8, "＜ファイルを開けません＞", "ファイルを開けません。"},
      {32, "＜ファイルを開けません＞", "ファイルを開けません。"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShellErrorLine(c.result), c.line) << c.result;
    EXPECT_EQ(ShellErrorSentence(c.result), c.sentence) << c.result;
  }
}

}  // namespace
}  // namespace tocotte
