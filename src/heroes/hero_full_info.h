#pragma once
#include <array>
#include <string>

#include "heroes/hero_info_panel.h"

namespace heroes {

// The hero detail page: any of the 47 heroes, owned or not. For an owned hero it levels the hero
// up (power and coins, after the level-up interstitial), makes it the active hero and switches
// between its unlocked looks; the worn look is stored in the record at once.
class Hero_full_info : public Hero_info_panel {
 public:
  static constexpr double kGuardSeconds = 1.0;
  static constexpr double kSunSeconds = 1.0;
  static constexpr int kStatPips = 5;

  explicit Hero_full_info(core::Context& ctx);
  ~Hero_full_info() override;

  ui::Text description_t;
  ui::Text class_t;
  ui::Text price_t;
  ui::Text rarity_t;
  ui::Text block_t;
  ui::Text skin_t;
  ui::Panel block{false};
  ui::Panel no_block{false};
  ui::Panel skin_b_1{false};
  ui::Panel skin_b_2{false};
  ui::Panel chose_b{false};
  ui::Panel chromo{false};
  ui::Panel up_b{false};
  ui::Panel lv_up_sun{false};
  std::array<ui::Panel, kStatPips> stat_1;
  std::array<ui::Panel, kStatPips> stat_2;
  std::array<ui::Panel, kStatPips> stat_3;
  std::array<ui::Panel, kStatPips> stat_4;
  ui::Animator hero_i;
  int orden = 0;
  // The coins a level-up costs, by the level it starts from.
  static constexpr std::array<int, kLevels> price{20, 35, 75, 140, 290, 480, 800, 1250, 0};
  bool no_click = false;

  void Open_panel(int new_id);
  void Up_LV();
  void Hero_lv_up();
  void Chose();
  void Skin_left();
  void Skin_right();
  void Price();
  void Stat();
  void Rarity_text();
  void Block_text();
  void Show_skin_name();
  int Check_skin_active() const;
  void Normal_click();
  void Up_lv_false();

  // The text keys of the rarity line and the locked-state line of a catalogue id; the locked-state
  // key is empty for the starting hero.
  static std::string Rarity_key(int hero_id, int rarity);
  static std::string Block_key(int hero_id);

  // "Hero_full_info.<name>"; the pips as "stat_<bar>_<pip>", bars 1 to 4, pips 0 to 4.
  void bind(ui::Registry& ui);

 private:
  // The owned record of the shown hero, or null when the player does not own it.
  core::Hero* shown() const;
  void Wear(int position);
};

}  // namespace heroes
