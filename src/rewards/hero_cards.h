#pragma once
#include <string>

#include "heroes/hero_info_panel.h"
#include "platform/scheduler.h"
#include "platform/clips.h"

namespace rewards {

// The new-hero card of the reward panel: a hero that has just joined the player's list, or a
// look a hero has just gained.
class Add_hero : public heroes::Hero_info_panel {
 public:
  // How many heroes of each rarity a new-hero card counts towards.
  static constexpr std::array<int, 7> kRarityTotal{11, 3, 5, 7, 10, 3, 5};
  static constexpr double kHighlightSeconds = 1.5;

  explicit Add_hero(core::Context& ctx);
  ~Add_hero() override;

  ui::Panel chrome{false};
  ui::Image icon;
  ui::Text rarity_t;
  ui::Text info_t;
  // A look card names the hero here and the look in name_t; empty on a new-hero card.
  ui::Text hero_name_t;
  // The highlight laid over the portrait for a moment; the layout draws it.
  std::string mat = "highlight";
  int orden = 0;
  int skin = 0;

  void Show(int n);
  void Normal_mat();
  // Owned heroes whose rarity is `rarity`.
  int Count_rarity(int rarity) const;

  // "Add_hero.<name>"
  void bind(ui::Registry& ui);

 private:
  void Rarity_line(int rarity);
};

// The power-gain card: shows a hero receiving power, and is where power from rewards is credited.
// The power line then ticks up over about two seconds, one sound per tick.
class Hero_add_power : public heroes::Hero_info_panel {
 public:
  static constexpr int kTickSound = platform::clip::Power_tick;
  static constexpr const char* kStepPanel = "Add_reward.reward_9";

  explicit Hero_add_power(core::Context& ctx);
  ~Hero_add_power() override;

  // The reward panel's power gain step; when it is hidden the ticks stop. Found in the registry
  // under kStepPanel when not set; a card without one ticks to the end.
  const ui::Element* reward_panel = nullptr;
  ui::Image icon_hero;
  int new_orden = 0;
  int count_power = 0;

  using Hero_info_panel::Show_power;
  void Show(int n, int a);
  // One tick of IAdd_power.
  void Show_power();
  platform::Routine IAdd_power();

  // "Hero_add_power.<name>"
  void bind(ui::Registry& ui);
};

}  // namespace rewards
