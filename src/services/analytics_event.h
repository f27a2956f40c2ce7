#pragma once
#include "core/context.h"
#include "platform/service_ports.h"

namespace services {

// Sends three bare event names to the analytics service.
class Analytics_event {
 public:
  Analytics_event(core::Context& ctx, platform::Analytics& analytics);
  Analytics_event(const Analytics_event&) = delete;
  Analytics_event& operator=(const Analytics_event&) = delete;

  void Add_hero();
  void Open_chest();
  void Active();

 private:
  platform::Analytics& analytics_;
};

}  // namespace services
