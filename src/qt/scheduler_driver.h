#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "platform/scheduler.h"

namespace qtfront {

// Moves the game's scheduler on with the Qt event loop: one precise single-shot timer, armed for
// the next due entry and re-armed whenever an entry is added. Time is monotonic, so a change of
// the wall clock never bunches or skips delayed calls.
class SchedulerDriver : public QObject {
  Q_OBJECT
 public:
  explicit SchedulerDriver(platform::Scheduler& scheduler, QObject* parent = nullptr);
  ~SchedulerDriver() override;
  // Seconds on the scheduler's time line now.
  double now() const;

 private:
  void rearm();
  void tick();
  platform::Scheduler& scheduler_;
  QElapsedTimer elapsed_;
  double offset_ = 0;
  QTimer timer_;
  bool ticking_ = false;
};

}  // namespace qtfront
