/*
 * Forwards three game events to the analytics service as bare names. The constructor subscribes
 * one handler to each event, and the id that comes with add_hero_event is dropped before logging.
 */
#include "services/analytics_event.h"

namespace services {

Analytics_event::Analytics_event(core::Context& ctx, platform::Analytics& analytics) : analytics_(analytics) {
  ctx.ev.add_hero_event.subscribe([this](int) { Add_hero(); });
  ctx.ev.open_chest_event.subscribe([this] { Open_chest(); });
  ctx.ev.active_event.subscribe([this] { Active(); });
}

void Analytics_event::Add_hero() { analytics_.log_event("Add_hero_skin"); }
void Analytics_event::Open_chest() { analytics_.log_event("Open_chest"); }
void Analytics_event::Active() { analytics_.log_event("Active"); }

}  // namespace services
