/*
 * Turns each publication on an event hub into one line of text, so a test can check what happened
 * and in which order. The constructor subscribes a handler to the hub's events, and every handler
 * ends in add(), which appends to one shared list. Tests read that list directly, count entries in
 * it, or empty it with take() between steps. The handlers point back at this object, so it has to
 * stay in place for as long as the hub publishes.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/events.h"

namespace testing_support {

// Records every publication of the hub's events in the order they start, payloads included
// ("sound 5", "anima normal", "start_addReward chest 1 0"). Create it before the components
// under test, so that nested publications show after the one that caused them.
class EventTrace {
 public:
  explicit EventTrace(core::Events& ev) {
    plain(ev.open_main_panel_event, "open_main_panel");
    plain(ev.open_name_panel_event, "open_name_panel");
    plain(ev.open_hero_info_panel_event, "open_hero_info_panel");
    plain(ev.open_play_panel_event, "open_play_panel");
    plain(ev.open_ads_panel_event, "open_ads_panel");
    plain(ev.open_panel_addreward_event, "open_panel_addreward");
    plain(ev.open_language_panel_event, "open_language_panel");
    plain(ev.back_event, "back");
    plain(ev.load_save_event, "load_save");
    plain(ev.save_event, "save");
    plain(ev.startGame_event, "startGame");
    plain(ev.new_name_event, "new_name");
    plain(ev.new_score_event, "new_score");
    plain(ev.new_token_event, "new_token");
    plain(ev.new_reward_GameEvent_event, "new_reward_GameEvent");
    plain(ev.new_shop_free_event, "new_shop_free");
    plain(ev.new_ads_reward_event, "new_ads_reward");
    ev.addReward_event.subscribe([this](const core::Reward_request& r) { add("addReward " + text(r)); });
    ev.start_addReward_event.subscribe(
        [this](const core::Reward_request& r) { add("start_addReward " + text(r)); });
    plain(ev.new_reward_event, "new_reward");
    plain(ev.close_ads_open_reward_event, "close_ads_open_reward");
    plain(ev.close_ads_open_play_event, "close_ads_open_play");
    // The flag becomes a word, so true is recorded as "check_ads_game reward" and false as
    // "check_ads_game play".
    ev.check_ads_game_event.subscribe([this](bool reward) { add(reward ? "check_ads_game reward" : "check_ads_game play"); });
    plain(ev.block_ads_event, "block_ads");
    plain(ev.no_block_ads_event, "no_block_ads");
    plain(ev.show_banner_event, "show_banner");
    ev.sound_event.subscribe([this](int n) { add("sound " + std::to_string(n)); });
    ev.new_back_anima_event.subscribe([this](const std::string& w) { add("anima " + w); });
    plain(ev.active_event, "active");
    plain(ev.push_notisication_event, "push_notisication");
    plain(ev.remove_notisication_event, "remove_notisication");
  }

  // Drops what was recorded so far and returns it.
  std::vector<std::string> take() { return std::exchange(names, {}); }
  // Compares whole entries, payload included: after "sound 5" is recorded, count("sound 5") is 1
  // but count("sound") is 0. Entries already removed by take() no longer count.
  int count(const std::string& name) const {
    int n = 0;
    for (const auto& s : names) n += s == name;
    return n;
  }

  std::vector<std::string> names;

 private:
  static std::string text(const core::Reward_request& r) {
    return r.type + " " + std::to_string(r.count) + " " + std::to_string(r.skin);
  }
  void add(std::string s) { names.push_back(std::move(s)); }
  // The handler keeps its own copy of the name, because the parameter is gone by the time the
  // event is published.
  void plain(platform::Event<>& e, std::string name) {
    e.subscribe([this, name] { add(name); });
  }
};

}  // namespace testing_support
