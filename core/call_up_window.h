#pragma once
// The call-up window PemiruYobidasi1 that a time call, a countdown or the schedule opens:
// one picture filling a fixed dialog, and the window's title.

#include "core/form.h"
#include "core/int16.h"

namespace tocotte {

inline constexpr char kCallUpWindow[] = "PemiruYobidasi1";
// The picture that fills the window; its state's picture is the file shown.
inline constexpr char kCallUpPicture[] = "Picture1";
// The inside of the window: the size of the default picture.
inline constexpr int kCallUpWidthTwips = 5325;
inline constexpr int kCallUpHeightTwips = 5615;

FormDescription PemiruYobidasi1Form();

struct CallUpWindow {
  Form form{PemiruYobidasi1Form()};
  // 1 = the schedule called: a click on the window opens the book at the entry that called.
  Int16 SkdlCallOpenFrag = 0;
};

}  // namespace tocotte
