#pragma once
#include "core/context.h"
#include "platform/date_time.h"
#include "platform/service_ports.h"

namespace services {

// Reminders for the countdowns that will offer something new: scheduled when the player leaves
// the game, all withdrawn when the player comes back.
class Push_Notifications {
 public:
  static constexpr const char* kChannel = "channel_id";

  Push_Notifications(core::Context& ctx, platform::Notifications& service);
  Push_Notifications(const Push_Notifications&) = delete;
  Push_Notifications& operator=(const Push_Notifications&) = delete;

  void Initialized();
  void Remove_notification();
  void Create_notification_all();
  // Fire times are now plus the whole seconds left: a countdown already over is renewed by its
  // check and fires at or before now.
  void CreateNotifications(int id, platform::DateTime time);

 private:
  core::Context& ctx_;
  platform::Notifications& service_;
};

}  // namespace services
