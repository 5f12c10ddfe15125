#include "platform/timer_driver.h"

#include <glib.h>

#include <QAbstractEventDispatcher>
#include <algorithm>

#include "core/ports/clock.h"

namespace tocotte {
namespace {

// Timers due this close together run in one wake: the second hand and her gestures' frames
// and idle choices each keep their own phase, and would otherwise often wake her a few
// hundredths of a second apart. Late by this much, nothing she shows looks different.
constexpr Millis kGatherMs = 40;

struct WakeSource {
  GSource source;  // first: GLib hands the callbacks this address
  TimerDriver* driver;
};

gboolean DispatchWake(GSource* source, GSourceFunc, gpointer) {
  // A ready time stays until it is changed; the driver sets the next one.
  g_source_set_ready_time(source, -1);
  reinterpret_cast<WakeSource*>(source)->driver->RunDue();
  return G_SOURCE_CONTINUE;
}

GSourceFuncs wake_funcs = {nullptr, nullptr, DispatchWake, nullptr, nullptr, nullptr};

bool LoopRunsOnGlib() {
  const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  return dispatcher != nullptr && dispatcher->inherits("QEventDispatcherGlib");
}

}  // namespace

TimerDriver::TimerDriver(TimerBoard& board, const Clock& clock, std::function<void()> after_ticks)
    : board_(board), clock_(clock), after_ticks_(std::move(after_ticks)) {
  if (LoopRunsOnGlib()) {
    source_ = g_source_new(&wake_funcs, sizeof(WakeSource));
    reinterpret_cast<WakeSource*>(source_)->driver = this;
    g_source_set_name(source_, "tocotte timers");
    // Qt's main thread runs the default context.
    g_source_attach(source_, g_main_context_default());
  } else {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &TimerDriver::RunDue);
  }
  board_.SetScheduleListener([this] { Rearm(); });
  Rearm();
}

TimerDriver::~TimerDriver() {
  board_.SetScheduleListener(nullptr);
  if (source_ != nullptr) {
    g_source_destroy(source_);
    g_source_unref(source_);
  }
}

void TimerDriver::Rearm() {
  const auto due = board_.NextDue(kGatherMs);
  if (!due) {
    armed_ = false;
    if (source_ != nullptr) {
      g_source_set_ready_time(source_, -1);
    } else {
      wake_.stop();
    }
    return;
  }
  // Most events leave the next due time as it was: the wake stays as it is.
  if (armed_ && armed_for_ == *due) return;
  armed_ = true;
  armed_for_ = *due;
  const auto wait = std::clamp<std::int64_t>(*due - clock_.MonotonicMs(), 0, INT32_MAX);
  if (source_ != nullptr) {
    g_source_set_ready_time(source_, g_get_monotonic_time() + wait * 1000);
  } else {
    wake_.start(static_cast<int>(wait));
  }
}

void TimerDriver::RunDue() {
  armed_ = false;
  board_.RunDue();
  if (after_ticks_) after_ticks_();
  Rearm();
}

}  // namespace tocotte
