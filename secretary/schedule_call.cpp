// The schedule call: when the clock reaches a time of today's entries she calls the user and
// the call-up window opens; the eleventh entry of the day also starts the automatic exit.
//
// The watch looks at each minute once, at its first tick from second 1 on, so a tick that
// comes late (a busy or sleeping machine) still calls, and a minute is never acted on twice.
// Between those moments it sleeps: an idle program does not wake for it.

#include <optional>

#include "core/calendar.h"
#include "core/chat_log.h"
#include "core/program.h"
#include "secretary/call_notices.h"
#include "secretary/schedule.h"
#include "secretary/time_calls.h"
#include "speech/expression.h"
#include "speech/gates.h"
#include "speech/sounds.h"
#include "speech/speech.h"

namespace tocotte {
namespace {

long long MinuteStamp(const LocalDateTime& time) {
  return DaysFromCivil(time.year, time.month, time.day) * 1440 + time.hour * 60 + time.minute;
}

void OnSkdlCall(Program& program) {
  ScheduleBook& book = program.schedule;
  const LocalDateTime now = program.ports.clock.Now();
  const long long minute = MinuteStamp(now);
  if (now.second < 1 || minute == book.call_minute_handled) return;
  book.call_minute_handled = minute;
  if (now.weekday < 1 || now.weekday > 7) return;
  for (int entry = 1; entry <= kSkdlEntries; ++entry) {
    const auto at = SkdlMinuteOfDay(book.SkdlHour[now.weekday][entry], book.SkdlMin[now.weekday][entry]);
    if (at != now.hour * 60 + now.minute) continue;
    book.SkdlCallHour = now.hour;
    book.SkdlCallMin = now.minute;
    book.SkdlCallNo = static_cast<Int16>(entry);
    book.SkdlCallYoubi = static_cast<Int16>(now.weekday);
    program.call_up.SkdlCallOpenFrag = 1;
    // Every new call is announced in full, not only the first of the run.
    program.tocotte.Yobidasukaisuub = 2;
    program.SetTimerEnabled("SkdlZikandesuyo", true);
    if (entry == kSkdlEntries) program.SetTimerEnabled("ZidouSyuuryou", true);
  }
}

std::string CallLine(const Program& program) {
  const ScheduleBook& book = program.schedule;
  return WithUserName(program.tocotte,
                      "設定した時刻" + book.SkdlCallHour.ToText() + "時" + book.SkdlCallMin.ToText() +
                          "分になりました　",
                      "！   時間ですよーー！！！");
}

void OnSkdlZikandesuyo(Program& program) {
  Tocotte& t = program.tocotte;
  Random& random = program.ports.random;
  t.KaiwaCount = 8;
  t.KaiwaOffCount = 9;
  Dousa(program);
  if (program.talk.DousaFrag == 1) {
    StartExpression(program, random.Below(2) == 1 ? Expression::kNikottosuru : Expression::kSyaberi1);
    if (program.tocotte.W[18].ToText().empty() && program.tocotte.W[19].ToText().empty()) {
      AttentionChime(program);
    }
    CallComesForward(program, CallKind::kSchedule, CallLine(program));
    PlayVoice(program, random.Below(2) == 0 ? Voice::kWasurenai : Voice::kZikandesu);
    SayLine(program, CallLine(program));
    LogPemiruLine(program);
    Add16(t.Yobidasukaisuub, -1);
    t.Popupnosyurui = 0;
    program.talk.DousaFrag = 0;
  }
  t.KaiwaCount = 8;
  t.KaiwaOffCount = 9;
  HonyomuDousa(program);
  if (IsReadingInterruptible(program)) {
    CallComesForward(program, CallKind::kSchedule, CallLine(program));
    AttentionChime(program);
    SayLine(program, CallLine(program));
    LogPemiruLine(program);
    Add16(t.Yobidasukaisuub, -1);
    StartExpression(program, Expression::kHonwotoziru);
    t.Popupnosyurui = 0;
    program.talk.HonyomuDousaFrag = 0;
  }
  if (t.Yobidasukaisuub < 0) {
    t.Yobidasukaisuub = 0;
    CallEnded(program);
    program.SetTimerEnabled("SkdlZikandesuyo", false);
  }
  ShowYobidasi(program);
}

}  // namespace

void OpenScheduleAtCall(Program& program) {
  if (program.call_up.SkdlCallOpenFrag != 1) return;
  CloseScheduleWindow(program);
  ShowScheduleWindow(program);  // opens at the entry that called
  ShowScheduleButtonOpen(program, true);
  program.call_up.SkdlCallOpenFrag = 0;
}

void InstallScheduleCall(Program& program) {
  ScheduleBook& book = program.schedule;
  // A program started after the first second of a minute has missed that minute's call.
  const LocalDateTime start = program.ports.clock.Now();
  if (start.second >= 2) book.call_minute_handled = MinuteStamp(start);

  Timer watch = program.timers.Add("SkdlCall", 450, [&program] { OnSkdlCall(program); });
  struct Asleep {
    Millis until = -1;
    long long handled = -1;
  };
  watch.SetQuietUntil([&program, asleep = Asleep{}](Millis now) mutable -> std::optional<Millis> {
    const ScheduleBook& book = program.schedule;
    // The hint is asked several times a wake: the wall clock is read once per sleep.
    if (now < asleep.until && asleep.handled == book.call_minute_handled) return asleep.until;
    const LocalDateTime wall = program.ports.clock.Now();
    const bool handled = MinuteStamp(wall) == book.call_minute_handled;
    if (!handled && wall.second >= 1) return now;
    const int seconds = (handled ? 61 : 1) - wall.second;
    asleep = {program.ports.clock.MonotonicMs() + seconds * 1000 - wall.millisecond,
              book.call_minute_handled};
    return asleep.until;
  });
  watch.Enable();

  program.timers.Add("SkdlZikandesuyo", 5000, [&program] { OnSkdlZikandesuyo(program); });
}

}  // namespace tocotte
