#pragma once
#include "core/context.h"
#include "core/events.h"
#include "platform/scheduler.h"

namespace services {

// Tallies in the save record: chests requested by kind, heroes and skins obtained by rarity, and
// the longest run of the app in whole minutes.
class Quest {
 public:
  static constexpr double kMinute = 60.0;

  explicit Quest(core::Context& ctx);
  Quest(const Quest&) = delete;
  Quest& operator=(const Quest&) = delete;
  ~Quest();

  int minutes = 0;  // whole minutes of this run

  void Open_chest(const core::Reward_request& request);
  void Add_hero(int id);
  void Check_time();

 private:
  platform::Routine ITimer();

  core::Context& ctx_;
};

}  // namespace services
