/*
 * Adds to counters in the save record from two sources: hub events for rewards and heroes, and a
 * routine that ticks once a minute. The event handlers turn their input into an index, ignore one
 * outside the tally and grant one to its slot. The destructor stops the routine under the same
 * owner and name it was started with.
 */
#include "services/quest.h"

#include "core/hero_list.h"
#include "core/save.h"

namespace services {

Quest::Quest(core::Context& ctx) : ctx_(ctx) {
  ctx.ev.add_hero_event.subscribe([this](int id) { Add_hero(id); });
  ctx.ev.addReward_event.subscribe([this](const core::Reward_request& r) { Open_chest(r); });
  ctx.pf.scheduler.start_routine(this, "ITimer", ITimer());
}

Quest::~Quest() { ctx_.pf.scheduler.stop_routine(this, "ITimer"); }

// Counted as requested, before the hub decides whether to take the request.
void Quest::Open_chest(const core::Reward_request& request) {
  if (request.type != "chest") return;
  auto& tally = ctx_.save.save.open_chest;
  if (request.count < 0 || request.count >= static_cast<int>(tally.size())) return;
  core::grant(tally[static_cast<std::size_t>(request.count)], 1, core::range_of("open_chest"));
}

void Quest::Add_hero(int id) {
  const auto& list = ctx_.heroes.hero_List.Hero_list;
  if (id < 0 || id >= static_cast<int>(list.size())) return;
  const int rarity = list[static_cast<std::size_t>(id)].rarity;
  auto& tally = ctx_.save.save.hero_rarity_count;
  if (rarity < 0 || rarity >= static_cast<int>(tally.size())) return;
  core::grant(tally[static_cast<std::size_t>(rarity)], 1, core::range_of("hero_rarity_count"));
}

platform::Routine Quest::ITimer() {
  for (;;) {
    co_await platform::Wait{kMinute};
    Check_time();
  }
}

void Quest::Check_time() {
  ++minutes;
  auto& best = ctx_.save.save.game_timer_minutes;
  // The stored value is a record to beat: with 30 stored, ticks 1 to 30 leave it alone and tick 31
  // grants one.
  if (best < minutes) core::grant(best, 1, core::range_of("game_timer_minutes"));
}

}  // namespace services
