#pragma once
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "support/world.h"

namespace progression_test {

// The shared state with the hub, which decides whether a reward request is taken, and a record of
// what reached the reward panel and the notice line.
struct World : testing_support::TestWorld {
  core::Event_manager hub{ctx};
  std::vector<core::Reward_request> granted;  // requests the hub passed on to the reward panel
  std::vector<std::string> notices;

  World() {
    ev.start_addReward_event.subscribe([this](const core::Reward_request& r) { granted.push_back(r); });
    ev.info_event.subscribe([this](const std::string& s) { notices.push_back(s); });
  }
  std::string text(const char* key) { return pf.localization.text(key); }
  // The player taps the reward away and a second passes.
  void finish_reward() {
    ev.close_addReward_event.publish();
    advance(1.0);
  }
};

}  // namespace progression_test
