#pragma once
// Her lines around the end of the program. Each row carries the expression of its group.

#include <array>

#include "speech/utterance.h"

namespace tocotte {

// "さようなら" in the talk menu: [line 0 … 5][group 0 … 1].
extern const std::array<std::array<Utterance, 2>, 6> kSayounaraReplies;
// "やっぱり終了しない": [line][group].
extern const std::array<std::array<Utterance, 2>, 6> kYappariReplies;
// The automatic exit's farewell while she reads (she then closes the book).
extern const std::array<Utterance, 6> kSayounaraTalkReading;
// The automatic exit's farewell: [line][group]; group 1 is logged.
extern const std::array<std::array<Utterance, 2>, 6> kSayounaraTalkLines;
// The replies to the farewell: "おやすみ！！" and "まだ寝ないでよー（＾＾；".
extern const std::array<Utterance, 3> kGoodNightReplies;
extern const std::array<Utterance, 3> kNotYetReplies;

}  // namespace tocotte
