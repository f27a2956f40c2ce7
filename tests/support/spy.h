#pragma once
#include <string>
#include <vector>

#include "core/events.h"

namespace testing_support {

// Records the names of published events in order, so a test can compare whole sequences.
class EventLog {
 public:
  template <typename... Args>
  void watch(platform::Event<Args...>& event, std::string name) {
    event.subscribe([this, name](Args...) { names.push_back(name); });
  }
  void clear() { names.clear(); }
  std::vector<std::string> names;
};

// Watches a list of events by name: SPY(log, ev, save_event, new_score_event).
#define CB_WATCH(log, ev, event_name) (log).watch((ev).event_name, #event_name)

}  // namespace testing_support
