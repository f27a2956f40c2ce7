#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/context.h"
#include "ui/elements.h"

namespace matches {

// The player's nine lifetime counters, raised by the events of plays and rewards and shown on the
// statistics page, and the player's name and icon on that page and the main panel.
class Statistics_panel {
 public:
  static constexpr int kCounters = 9;
  static constexpr int kBoxIcons = 16;
  static constexpr int kHeroIcons = 47;

  explicit Statistics_panel(core::Context& ctx);

  std::vector<std::string> icon_mass;  // player icons by icon_hero_n
  std::array<ui::Text, kCounters> stat_t;
  ui::Image icon_stats;
  ui::Image icon_main;
  ui::Text name_stats;
  ui::Text name_stats_2;
  ui::Text name_main;

  void Open();
  void Show_stats();
  void New_name();
  void End_game(bool win);
  void Add_booty(int count);
  void Add_Reward(const std::string& type, int count, int skin);
  void Add_Cristal(int count);
  void Add_Coint(int count);

  void bind(ui::Registry& ui);

 private:
  // Adds to a counter; a counter never falls and holds at the largest int.
  void raise(int index, long long amount);
  core::Context& ctx_;
};

}  // namespace matches
