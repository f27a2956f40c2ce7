/*
 * Runs the hero roster: one card per catalogue hero, the page that orders and counts them, and the
 * main panel's card for the active hero. Events drive the page: opening the hero panel sorts owned
 * cards to the front and refreshes them, while opening the main panel counts the heroes ready to
 * level up and clears open_hero. Cards keep their place in `hero`; only the indices in siblings_
 * move.
 */
#include "heroes/hero_roster.h"

#include <algorithm>

#include "core/hero_list.h"
#include "core/save.h"

namespace heroes {

Hero_info_chose::Hero_info_chose(core::Context& ctx, int hero_id) : Hero_info_panel(ctx) {
  // Set before bind, which builds the card's scope name from it.
  id = hero_id;
  // Has to come before bind, because bind_base lists the mark only when it exists.
  icon_up_power_lv.emplace(false);
  Load_Rang();
  Load_Icon();
  if (hero_id >= 0 && hero_id < static_cast<int>(icon_sprite.size()))
    icon.set_sprite(icon_sprite[static_cast<std::size_t>(hero_id)]);
  bind(ctx.ui);
}

void Hero_info_chose::Show_info() {
  const core::Hero* active = ctx_.save.save.active_hero();
  chose.set_visible(active && active->id == id);
  // The calls below with active false need an owned hero; for another they would show the first
  // owned hero's figures.
  if (Check_add(id)) {
    block.set_visible(false);
    no_block.set_visible(true);
    Show_power(false);
    Show_lv_power(false);
    Show_booty(false);
    Show_rank(false);
  } else {
    block.set_visible(true);
    no_block.set_visible(false);
  }
  Show_name(false);
  Color_rarity();
}

void Hero_info_chose::bind(ui::Registry& ui) {
  auto s = ui.scope("Hero_info_chose_" + std::to_string(id));
  bind_base(s);
  s.element("block", block).element("no_block", no_block).element("chose", chose).element("icon", icon);
}

Hero_check_index::Hero_check_index(core::Context& ctx) : ctx_(ctx) {
  const int n = ctx.heroes.count();
  hero.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Card i shows catalogue id i. The cards are held by pointer because Hero_info_panel cannot be
    // copied or moved, which a growing vector would require.
    hero.push_back(std::make_unique<Hero_info_chose>(ctx, i));
    siblings_.push_back(i);
  }
  mass_hero.set("order", std::string{});
  ctx.ev.open_hero_panel_event.subscribe([this] { Show(); });
  ctx.ev.open_main_panel_event.subscribe([this] { Check_up_lv(); });
  bind(ctx.ui);
}

void Hero_check_index::Open() { ctx_.ev.open_hero_panel_event.publish(); }

std::vector<int> Hero_check_index::order() const {
  std::vector<int> ids;
  ids.reserve(siblings_.size());
  for (int i : siblings_) ids.push_back(hero[static_cast<std::size_t>(i)]->id);
  return ids;
}

void Hero_check_index::Show() {
  // Only the first Show after the main panel resets the bar; a repeated Show keeps the player's
  // scroll position.
  if (!open_hero) scrollBar.set_value(1);
  const auto& list = ctx_.save.save.list_hero;
  count_hero_t.set_text(std::to_string(list.size()) + "/47");
  // Each owned card, from the last to the first, moves to the front: owned cards end up first in
  // card order, the others keep their relative order behind them.
  for (int i = static_cast<int>(hero.size()) - 1; i >= 0; --i) {
    if (!hero[static_cast<std::size_t>(i)]->Check_add(hero[static_cast<std::size_t>(i)]->id)) continue;
    // The find cannot miss: siblings_ holds each card index exactly once. With five cards and 1
    // and 3 owned, 0,1,2,3,4 becomes 3,0,1,2,4 and then 1,3,0,2,4.
    siblings_.erase(std::find(siblings_.begin(), siblings_.end(), i));
    siblings_.insert(siblings_.begin(), i);
  }
  std::string ids;
  for (int card_id : order()) ids += (ids.empty() ? "" : ",") + std::to_string(card_id);
  mass_hero.set("order", ids);
  // The cards are all on the page that has just become visible.
  if (ctx_.ui.shown())
    for (auto& card : hero) card->Show_info();
  open_hero = true;
}

// Takes a place in the save list, not a catalogue id, and answers 1 or 0 so that Check_up_lv can
// add the results up. At level 2 the target is 30, so 30 power already counts.
int Hero_check_index::Check_power(int new_orden) const {
  const auto& list = ctx_.save.save.list_hero;
  if (new_orden < 0 || new_orden >= static_cast<int>(list.size())) return 0;
  const core::Hero& h = *list[static_cast<std::size_t>(new_orden)];
  const int level = std::clamp(h.power_lv, 1, Hero_info_panel::kLevels);
  return h.power >= up_lv_power[static_cast<std::size_t>(level - 1)] ? 1 : 0;
}

void Hero_check_index::Check_up_lv() {
  int ready = 0;
  for (int i = 0; i < static_cast<int>(ctx_.save.save.list_hero.size()); ++i) ready += Check_power(i);
  count_hero_up_lv.set_visible(ready != 0);
  // At zero the text keeps its old number, which does not matter while its panel is hidden.
  if (ready != 0) count_hero_up_lv_t.set_text(std::to_string(ready));
  open_hero = false;
}

// The operation passes whole numbers, so the position comes in thousandths: 750 sets 0.75, and
// anything outside 0 to 1000 stops at the nearer end.
void Hero_check_index::Scroll(int permille) { scrollBar.set_value(std::clamp(permille, 0, 1000) / 1000.0); }

void Hero_check_index::bind(ui::Registry& ui) {
  ui.scope("Hero_check_index")
      .element("mass_hero", mass_hero)
      .element("count_hero_t", count_hero_t)
      .element("count_hero_up_lv_t", count_hero_up_lv_t)
      .element("count_hero_up_lv", count_hero_up_lv)
      .element("scrollBar", scrollBar)
      .operation("Open", [this] { Open(); })
      .operation_int("Scroll", [this](int permille) { Scroll(permille); });
}

Hero_main_panel_info::Hero_main_panel_info(core::Context& ctx) : Hero_info_panel(ctx) {
  StartSkin();
  Load_Rang();
  ctx.ev.open_main_panel_event.subscribe([this] { Show_main_panel(); });
  bind(ctx.ui);
}

void Hero_main_panel_info::Show_main_panel() {
  // The card is only looked at: with no window it stays as it was.
  if (!ctx_.ui.shown()) return;
  // These calls pass active as true, so `id` matters only when there is no active hero: the
  // portrait and name then fall back to it.
  Show_skin(true);
  Show_lv_power(true);
  Show_booty(true);
  Show_rank(true);
  // The card also names the hero, so the player sees at a glance whom they play with.
  Show_name(true);
}

void Hero_main_panel_info::bind(ui::Registry& ui) {
  auto s = ui.scope("Hero_main_panel_info");
  bind_base(s);
}

}  // namespace heroes
