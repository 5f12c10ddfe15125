#pragma once
// What she says when the user interrupts her reading; each caller adds its own voices.

#include <array>

#include "speech/utterance.h"

namespace tocotte {

inline const std::array<Line, 6> kReadingInterruptionLines = {
    Plain("あらっ　なんですか？ "),
    Plain("・・・ちょっと待って下さいね"),
    Line{"あ　ごめんなさい　呼びました？", true, " "},
    Plain("はーーい　本しまいますのでちょっと待って下さいね"),
    Plain("あ　すいません　おまたせしましたっ！"),
    Line{"何か御用ですか？", true, ""},
};

}  // namespace tocotte
