/*
 * Maps a shell open result to a bracketed message line and a plain sentence by a linear search of
 * a fixed table. Any result not listed gets the general cannot-open pair.
 */
#include "core/shell_error_text.h"

namespace tocotte {

namespace {

struct ShellError {
  int result;
  std::string_view line;
  std::string_view sentence;
};

constexpr ShellError kShellErrors[] = {
    {0, "＜メモリまたはリソースが足りません＞", "メモリまたはリソースが足りません。"},
    {2, "＜ファイルが見つかりません＞", "ファイルが見つかりません。"},
    {3, "＜パスが見つかりません＞", "パスが見つかりません。"},
    {5, "＜アクセスは拒否されました＞", "アクセスは拒否されました。"},
    {11, "＜不正な形式の実行ファイルです＞", "不正な形式の実行ファイルです。"},
    {27, "＜関連付けが不完全です＞", "関連付けが不完全です。"},
    {31, "＜関連付けが指定されていません＞", "関連付けが指定されていません。"},
};
constexpr ShellError kOtherError = {-1, "＜ファイルを開けません＞", "ファイルを開けません。"};

// Returns a reference into static tables, so the returned views stay valid for the program's life.
const ShellError& Find(int result) {
  for (const auto& error : kShellErrors) {
    if (error.result == result) return error;
  }
  return kOtherError;
}

}  // namespace

std::string_view ShellErrorLine(int result) { return Find(result).line; }
std::string_view ShellErrorSentence(int result) { return Find(result).sentence; }

}  // namespace tocotte
