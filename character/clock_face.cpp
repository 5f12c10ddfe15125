#include "character/clock_face.h"

#include <cfenv>
#include <cmath>

#include "core/program.h"

namespace tocotte {
namespace {

constexpr double kPi = 3.141592653;

// Halves go to the even neighbour.
int Nearest(double v) {
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v);
  std::fesetround(saved);
  return static_cast<int>(r);
}

void OnTokeinoHari(Program& program) {
  Tocotte& t = program.tocotte;
  const LocalDateTime now = program.ports.clock.Now();
  if (now.minute != t.clock_last_minute || now.hour != t.clock_last_hour ||
      t.NowTocotteWindowState == 10) {
    t.clock_last_minute = static_cast<Int16>(now.minute);
    t.clock_last_hour = static_cast<Int16>(now.hour);
    t.clock_second_hand_x = 999;
    t.clock_second_hand_y = 999;
    const ClockPoint hour = HourHandEnd(now.hour, now.minute);
    const ClockPoint minute = MinuteHandEnd(now.minute);
    t.clock_hour_hand_x = static_cast<Int16>(hour.x);
    t.clock_hour_hand_y = static_cast<Int16>(hour.y);
    t.clock_minute_hand_x = static_cast<Int16>(minute.x);
    t.clock_minute_hand_y = static_cast<Int16>(minute.y);
    t.NowTocotteWindowState = 0;
  }
  t.clock_last_second = static_cast<Int16>(now.second);
  const ClockPoint second = SecondHandEnd(now.second);
  t.clock_second_hand_x = static_cast<Int16>(second.x);
  t.clock_second_hand_y = static_cast<Int16>(second.y);
}

}  // namespace

ClockPoint HourHandEnd(int hour, int minute) {
  const double a = kPi * (hour + minute / 60.0) / 6;
  return {Nearest(7 * std::sin(a)) - 1, Nearest(7 * std::cos(a))};
}

ClockPoint MinuteHandEnd(int minute) {
  const double b = kPi * minute / 30;
  return {Nearest(11 * std::sin(b)) - 1, Nearest(11 * std::cos(b))};
}

ClockPoint SecondHandEnd(int second) {
  const double c = kPi * second / 30;
  return {static_cast<int>(std::floor(10 * std::sin(c))) - 1,
          static_cast<int>(std::floor(10 * std::cos(c)))};
}

void InstallClockFace(Program& program) {
  Timer timer = program.timers.Add("TokeinoHari", 200, [&program] { OnTokeinoHari(program); });
  // The hands move only when the second shown is no longer the current one (or the window
  // asked for a redraw); until the next whole second a tick changes nothing.
  // The hint is asked several times at every wake; the local time is read once per second
  // shown, and in between the next whole second is kept on the monotonic clock.
  struct NextSecond {
    Millis at = 0;
    Int16 second = -1, minute = -1, hour = -1;
  };
  timer.SetQuietUntil([&program, next = NextSecond{}](Millis now) mutable -> std::optional<Millis> {
    const Tocotte& t = program.tocotte;
    if (t.NowTocotteWindowState == 10) return now;
    if (now < next.at && next.second == t.clock_last_second &&
        next.minute == t.clock_last_minute && next.hour == t.clock_last_hour) {
      return next.at;
    }
    const LocalDateTime wall = program.ports.clock.Now();
    if (wall.second != t.clock_last_second || wall.minute != t.clock_last_minute ||
        wall.hour != t.clock_last_hour) {
      return now;
    }
    // Both clocks read together: now may be from before a long tick of another timer.
    next = {program.ports.clock.MonotonicMs() + (1000 - wall.millisecond), t.clock_last_second,
            t.clock_last_minute, t.clock_last_hour};
    return next.at;
  });
}

std::string ClockToolTip(const Program& program) {
  if (!program.TimerRunning("PemiruCallsuru")) return "ぺみるちゃんコール設定　なし";
  return "ぺみるちゃんコール設定 " + std::to_string(program.tocotte.SetNowHour) + "時" +
         std::to_string(program.tocotte.SetNowMin) + "分";
}

}  // namespace tocotte
