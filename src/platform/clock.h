#pragma once
#include "platform/date_time.h"

namespace platform {

// The local wall clock. The device clock may jump: deadlines compare against it as it stands.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const = 0;
};

class SystemClock final : public Clock {
 public:
  DateTime now() const override;
};

// A clock that tests set and move by hand.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime start = DateTime::from_civil(2026, 12, 22, 12, 0, 0)) : now_(start) {}
  DateTime now() const override { return now_; }
  void set(DateTime t) { now_ = t; }
  void advance(double seconds) { now_ = now_.add_seconds(seconds); }

 private:
  DateTime now_;
};

}  // namespace platform
