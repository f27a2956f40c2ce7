#include "core/check_time.h"

#include <cmath>

#include "core/save.h"

namespace core {
namespace {

// Whole seconds left, truncated towards zero: a deadline under one second away has passed.
bool passed(platform::Duration left) { return std::trunc(left.seconds) <= 0; }

}  // namespace

CheckTime::CheckTime(Events& ev, Save& save, const platform::Clock& clock)
    : ev_(ev), save_(save), clock_(clock) {}

platform::DateTime CheckTime::NewTimerDateTimeString(double minute, double house, double days) const {
  return clock_.now().add_days(days).add_hours(house).add_minutes(minute);
}

// Each check returns the span measured before the expiry handlers ran, so right after an
// expiry the caller sees zero or less even though a handler may have set a new deadline.
platform::Duration CheckTime::Event_time() {
  const platform::Duration left{save_.save.dateTime_event.seconds_since(clock_.now())};
  if (passed(left)) ev_.new_reward_GameEvent_event.publish();
  return left;
}

platform::Duration CheckTime::Shop_free() {
  const platform::Duration left{save_.save.dateTime_shop_free.seconds_since(clock_.now())};
  if (passed(left)) ev_.new_shop_free_event.publish();
  return left;
}

platform::Duration CheckTime::Ads_reward() {
  const platform::Duration left{save_.save.dateTime_ads_reward.seconds_since(clock_.now())};
  if (passed(left)) ev_.new_ads_reward_event.publish();
  return left;
}

void CheckTime::Check_ads_game() {
  const platform::Duration left{save_.dateTime_ads.seconds_since(clock_.now())};
  if (passed(left)) save_.save.show_ads = true;
}

}  // namespace core
