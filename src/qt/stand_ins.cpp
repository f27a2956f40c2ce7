/*
 * Publishes page events through fallback operations, built from one table that pairs operation
 * names with event addresses.
 */
#include "qt/stand_ins.h"

#include <string>
#include <utility>

namespace qtfront {

void add_stand_ins(ui::Registry& registry, core::Events& ev) {
  const std::pair<const char*, core::Event<>*> openers[] = {
      {"Statistics_panel.Open", &ev.open_statistics_panel_event},
      {"Hero_check_index.Open", &ev.open_hero_panel_event},
      {"Rewards_panel.Open", &ev.open_rewards_panel_event},
      {"Event_chose_panel.Open", &ev.open_event_panel_event},
      {"Shop_panel.Open", &ev.open_shop_panel_event},
      {"Pass_panel.Open", &ev.open_pass_panel_event},
      {"Ads_panel.Open", &ev.open_ads_panel_event},
      {"Rating_panel.Open", &ev.open_rating_panel_event},
      {"Send_panel.Open", &ev.open_send_panel_event},
      {"Play_panel.Check_start_game", &ev.play_event},
      {"Play_panel.Close_panel", &ev.close_game_panel_event},
  };
  for (const auto& [name, event] : openers) {
    // The check is made once, at this call, so a component's own opener counts only if it was
    // registered before.
    if (registry.find_operation(name)) continue;
    // The lambda keeps a pointer to the event, so `ev` must outlive the registered operations.
    registry.operation(name, [event](const std::vector<int>&) { event->publish(); });
  }
}

}  // namespace qtfront
