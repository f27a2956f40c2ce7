#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "heroes/hero_info_panel.h"

namespace heroes {

// One card of the roster: a fixed hero, in its owned or locked look, with the active-hero mark.
// A press on it opens the hero's detail page (Hero_full_info.Open_panel with the card's id).
class Hero_info_chose : public Hero_info_panel {
 public:
  Hero_info_chose(core::Context& ctx, int hero_id);

  ui::Panel block{false};
  ui::Panel no_block{false};
  ui::Panel chose{false};
  ui::Image icon;

  void Show_info();

  // "Hero_info_chose_<id>.<name>"
  void bind(ui::Registry& ui);
};

// The roster page: all 47 cards, owned heroes first, the owned count, and the main panel's badge
// of heroes ready to level up.
class Hero_check_index {
 public:
  explicit Hero_check_index(core::Context& ctx);
  Hero_check_index(const Hero_check_index&) = delete;
  Hero_check_index& operator=(const Hero_check_index&) = delete;

  // The displayed order: its "order" property lists the card ids, first card first ("2,5,0,1").
  ui::Panel mass_hero;
  ui::Text count_hero_t;
  ui::Text count_hero_up_lv_t;
  ui::Panel count_hero_up_lv{false};
  // 1 at the top of the list, 0 at the bottom.
  ui::Slider scrollBar{0, 1, 1};
  static constexpr const auto& up_lv_power = Hero_info_panel::up_lv_power;
  // The cards in the order found at creation (id order); this order never changes.
  std::vector<std::unique_ptr<Hero_info_chose>> hero;
  bool open_hero = false;

  void Open();
  void Show();
  void Check_up_lv();
  int Check_power(int new_orden) const;
  // The list was scrolled by the player: the layout reports where it rests, in thousandths.
  void Scroll(int permille);

  // Card ids in displayed order.
  std::vector<int> order() const;

  // "Hero_check_index.<name>"
  void bind(ui::Registry& ui);

 private:
  core::Context& ctx_;
  std::vector<int> siblings_;  // indices into `hero`, in displayed order
};

// The active hero's card on the main panel.
class Hero_main_panel_info : public Hero_info_panel {
 public:
  explicit Hero_main_panel_info(core::Context& ctx);

  void Show_main_panel();

  // "Hero_main_panel_info.<name>"
  void bind(ui::Registry& ui);
};

}  // namespace heroes
