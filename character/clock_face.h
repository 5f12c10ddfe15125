#pragma once
// The little analogue clock in the toolbar column. Its face runs from −15 (left) to 15
// (right) and from 15 (top) to −15 (bottom); every hand starts at (−1, 0). The hour and
// minute hands are recomputed when the minute changes or the window was repainted; the
// second hand moves every second.

#include <string>

namespace tocotte {

class Program;

struct ClockPoint {
  int x = 0, y = 0;
  friend bool operator==(const ClockPoint&, const ClockPoint&) = default;
};

// End points of the hands, on the face's scale.
ClockPoint HourHandEnd(int hour, int minute);
ClockPoint MinuteHandEnd(int minute);
ClockPoint SecondHandEnd(int second);

void InstallClockFace(Program& program);
// The tool tip over the clock: the time call that is set, if any.
std::string ClockToolTip(const Program& program);

}  // namespace tocotte
