#pragma once
// A line she says, as the dialogue tables write it: a head, optionally the user's name and
// honorific, and a tail; with the expression she makes and the voice she plays.

#include <string>
#include <string_view>

#include "speech/expression.h"
#include "speech/voice.h"

namespace tocotte {

struct Tocotte;

struct Line {
  std::string_view head;
  bool addressed = false;  // head + UserName + UserAfterName + tail
  std::string_view tail;
};

// A line without the user's name.
constexpr Line Plain(std::string_view text) { return {text, false, {}}; }

struct Utterance {
  Line line;
  Expression expression = Expression::kNone;
  Voice voice = Voice::kNone;
};

// head + UserName + UserAfterName + tail.
std::string WithUserName(const Tocotte& tocotte, std::string_view head, std::string_view tail);
// The text of a line for the current user.
std::string LineText(const Tocotte& tocotte, const Line& line);

}  // namespace tocotte
