/*
 * Answers interstitial requests without showing anything: 1.05 s later, a level-up gets
 * hero_lv_up_event, and a reward or match request gets the closing event chosen by the flag kept
 * in reward_ads_.
 */
#include "ads/interstitial_skip.h"

#include "core/check_time.h"
#include "core/save.h"

namespace ads {

Interstitial_skip::Interstitial_skip(core::Context& ctx) : ctx_(ctx) {
  ctx.ev.check_ads_game_event.subscribe([this](bool reward) { Check_ads(reward); });
  ctx.ev.check_ads_lvUp_event.subscribe([this] { Check_lv_up(); });
}

Interstitial_skip::~Interstitial_skip() { ctx_.pf.scheduler.cancel_invoke(this, "LvUp"); }

void Interstitial_skip::Check_lv_up() {
  ctx_.pf.scheduler.invoke(this, "LvUp", 1.05, [this] { ctx_.ev.hero_lv_up_event.publish(); });
}

void Interstitial_skip::Check_ads(bool reward) {
  reward_ads_ = reward;
  // Nothing to show: restart the grace period as after an interstitial, then go on.
  ctx_.save.save.show_ads = false;
  // The first argument is minutes, so 0.7 puts the deadline 42 seconds ahead;
  // CheckTime::Check_ads_game sets show_ads again after it.
  ctx_.save.dateTime_ads = ctx_.time.NewTimerDateTimeString(0.7, 0, 0);
  ctx_.pf.scheduler.invoke(this, "Close_ads", 1.05, [this] { Close_ads(); });
}

void Interstitial_skip::Close_ads() {
  if (reward_ads_)
    ctx_.ev.close_ads_open_reward_event.publish();
  else
    ctx_.ev.close_ads_open_play_event.publish();
}

}  // namespace ads
