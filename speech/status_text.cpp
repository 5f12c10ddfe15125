/*
 * Maps a count of completed runs to the phrase of the table range holding it.
 */
#include "speech/status_text.h"

#include <limits>
#include <string_view>

namespace tocotte {

namespace {

// Both bounds count. The ranges run without gap or overlap from the lowest int to the highest, so
// exactly one matches.
struct StatusRange {
  int low;
  int high;
  std::string_view text;
};

// The pass phrases are what the author checks in the mail, so they stay fixed from version
// to version.
constexpr StatusRange kStatusRanges[] = {
    {std::numeric_limits<int>::min(), 0, "初対面"},
    {1, 9, "お名前は覚えたようです"},
    {10, 19, "このパスワードを作者にメールすると、初心者ユーザーに認定されます！　Password:はじめましてよろしく"},
    {20, 29, "よく分からないけど初心者ユーザー"},
    {30, 39, "ちょっと慣れてきたかな～"},
    {40, 49, "ついにお知り合い！！（＾＾"},
    {50, 59, "このパスワードを作者にメールすると、中級者ユーザーに認定されます！　Password:なかよしさんだね"},
    {60, 69, "ついにお友達＆中級者ユーザー（＾＾"},
    {70, 79, "気になる存在かも・・・"},
    {80, 89, "このパスワードを作者にメールすると、上級者ユーザーに認定されます！　Password:ぺみるはかせになる"},
    {90, 99, "上級者ユーザー"},
    {100, 100, "祝！１００回目の起動です☆　記念のパスワードをどうぞ（＾＾　Password:いつもありがとうね"},
    {101, 199, "ぺみるちゃんとツーカーの仲になる"},
    {200, 299, "ぺみるちゃんとテレパシー交信が出来る"},
    {300, 399, "人工無能編集してほしい人"},
    {400, 499, "ぺみるちゃんヘビーユーザー"},
    {500, 599, "ぺみるちゃんスーパーユーザー"},
    {600, 699, "一目置く存在"},
    {700, 799, "ぺみるちゃん　らぶらぶ状態"},
    {800, 899, "模範ユーザー（＾＾"},
    {900, 999, "ぺみるちゃん名誉スタッフの一員"},
    {1000, std::numeric_limits<int>::max(), "ぺみるちゃん萌え萌え状態"},
};

}  // namespace

std::string StatusText(int start_count) {
  // E.g. 100 matches only {100, 100}, 150 falls in 101..199, and any count up to 0 gets the first
  // phrase.
  for (const auto& range : kStatusRanges) {
    if (start_count >= range.low && start_count <= range.high) return std::string(range.text);
  }
  // Reached for no int, since the ranges cover them all; it gives the first range's text.
  return std::string(kStatusRanges[0].text);
}

}  // namespace tocotte
