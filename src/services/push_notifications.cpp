/*
 * Schedules up to three local reminders from the game's countdowns and withdraws them on request.
 * Construction registers the channel and cancels whatever is pending; after that two events drive
 * the class, one scheduling the reminders and the other cancelling them all. Each fire time is the
 * current clock time plus what its countdown has left.
 */
#include "services/push_notifications.h"

#include <cmath>
#include <string>

#include "core/check_time.h"
#include "core/save.h"

namespace services {

Push_Notifications::Push_Notifications(core::Context& ctx, platform::Notifications& service)
    : ctx_(ctx), service_(service) {
  Initialized();
  Remove_notification();
  ctx.ev.push_notisication_event.subscribe([this] { Create_notification_all(); });
  ctx.ev.remove_notisication_event.subscribe([this] { Remove_notification(); });
}

void Push_Notifications::Initialized() {
  service_.register_channel({kChannel, "Default Channel", "Generic notifications",
                             platform::NotificationChannel::Importance::high});
}

void Push_Notifications::Remove_notification() { service_.cancel_all(); }

void Push_Notifications::Create_notification_all() {
  auto& clock = ctx_.pf.clock;
  const auto at = [&clock](platform::DateTime now, platform::Duration left) {
    // The fraction of a second is dropped: 59.9 seconds left adds 59.
    return now.add_seconds(std::trunc(left.seconds));
  };
  // The ad reminder is made only while its timer is running; the other two are scheduled on every
  // call.
  if (ctx_.save.save.start_ads_timer) {
    const auto now = clock.now();
    CreateNotifications(0, at(now, ctx_.time.Ads_reward()));
  }
  const auto now_shop = clock.now();
  CreateNotifications(1, at(now_shop, ctx_.time.Shop_free()));
  const auto now_event = clock.now();
  CreateNotifications(2, at(now_event, ctx_.time.Event_time()));
}

void Push_Notifications::CreateNotifications(int id, platform::DateTime time) {
  auto& loc = ctx_.pf.localization;
  platform::Notification n;
  n.id = id;
  // The id also picks the texts, so a new reminder needs its own Push.Title_ and Push.Body_
  // entries.
  n.title = loc.text("Push.Title_" + std::to_string(id));
  n.body = loc.text("Push.Body_" + std::to_string(id));
  n.small_icon = "icon_0";
  n.large_icon = "icon_1";
  n.fire_time = time;
  n.channel = kChannel;
  service_.schedule(n);
}

}  // namespace services
