#pragma once
// A call reaches the user where her windows cannot: while she hides in the tray, keeps quiet
// or sits behind a fullscreen program, it also goes out as a desktop notice, once per call,
// whose action opens the call-up window (or the schedule book at the entry that called).
// While a fullscreen program is in front and the user asked for quiet then, the notice is
// the call: her windows come forward only when that program leaves. A desktop without a
// notification service gets her windows at once, as ever.

#include <string>

namespace tocotte {

class Program;

enum class CallKind { kTimeCall, kCountdown, kSchedule };

// Before a call is announced (instead of bringing her windows forward directly): the notice
// when she is unseen or quiet, then her window out of the tray and the chat window with it,
// unless the fullscreen program holds them back.
void CallComesForward(Program& program, CallKind kind, const std::string& line);

// The call is over (answered, or its rings ran out): the next call is told afresh.
void CallEnded(Program& program);

// The user clicked a notice's action.
void OnNoticeAction(Program& program, const std::string& action_key);

// The active window became fullscreen (a film, a game, a presentation) or stopped being so.
void OnFullscreenInFront(Program& program, bool in_front);

}  // namespace tocotte
