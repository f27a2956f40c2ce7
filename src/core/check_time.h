#pragma once
#include "core/events.h"
#include "platform/clock.h"
#include "platform/date_time.h"

namespace core {

class Save;

// The countdown checks of the four deadlines, and the making of a deadline from the current time.
// A deadline has passed when the remaining time, truncated to whole seconds, is 0 or less.
class CheckTime {
 public:
  CheckTime(Events& ev, Save& save, const platform::Clock& clock);

  // Now plus `days` days, `house` hours and `minute` minutes (fractions allowed).
  platform::DateTime NewTimerDateTimeString(double minute, double house, double days) const;
  platform::Duration Event_time();
  platform::Duration Shop_free();
  platform::Duration Ads_reward();
  void Check_ads_game();

 private:
  Events& ev_;
  Save& save_;
  const platform::Clock& clock_;
};

}  // namespace core
