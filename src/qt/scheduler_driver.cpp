/*
 * Turns the scheduler's next due time into one timer shot, and each shot into a single advance
 * followed by a new arming. The scheduler calls back through two hooks set here, so it must
 * outlive this object, whose destructor clears them.
 */
#include "qt/scheduler_driver.h"

#include <algorithm>
#include <cmath>

namespace qtfront {

SchedulerDriver::SchedulerDriver(platform::Scheduler& scheduler, QObject* parent)
    : QObject(parent), scheduler_(scheduler), offset_(scheduler.now()) {
  elapsed_.start();
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &SchedulerDriver::tick);
  scheduler_.on_change = [this] {
    if (!ticking_) rearm();
  };
  scheduler_.driver_time = [this] { return now(); };
  rearm();
}

SchedulerDriver::~SchedulerDriver() {
  scheduler_.on_change = nullptr;
  scheduler_.driver_time = nullptr;
}

double SchedulerDriver::now() const { return offset_ + static_cast<double>(elapsed_.nsecsElapsed()) * 1e-9; }

void SchedulerDriver::rearm() {
  const auto due = scheduler_.next_due();
  if (!due) {
    timer_.stop();
    return;
  }
  const double wait = std::max(0.0, *due - now());
  // Rounded up, so that the shot is not asked for before the entry is due: 0.0102 s gives 11 ms,
  // not 10.
  timer_.start(static_cast<int>(std::ceil(wait * 1000.0)));
}

void SchedulerDriver::tick() {
  // Entries added while running are seen by the rearm below; no need to re-arm per entry.
  ticking_ = true;
  scheduler_.advance_to(std::max(now(), scheduler_.now()));
  ticking_ = false;
  rearm();
}

}  // namespace qtfront
