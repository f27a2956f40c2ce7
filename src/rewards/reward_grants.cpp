// What each reward item does to the record, and the grant operations that show its step panel and
// credit it.
#include "rewards/add_reward.h"

#include <algorithm>

#include "core/hero_list.h"
#include "core/save.h"

namespace rewards {

// Close_all_reward also ends a running count, so a step calls this before its own Count_up; the
// other way round the new count would end at once.
void Add_reward::Show_step(int index, double block) {
  No_Click(block);
  Close_all_reward();
  reward[static_cast<std::size_t>(index)].set_visible(true);
}

void Add_reward::Credit_coint() {
  core::grant(ctx_.save.save.coint_count, coint_count, core::range_of("coint_count"));
  ctx_.ev.new_coint_event.publish(coint_count);
}

// Main and bonus cristals both come here with the same cristal_count: a chest holding both, with
// 10 drawn, grants 20.
void Add_reward::Credit_cristal() {
  core::grant(ctx_.save.save.cristals_count, cristal_count, core::range_of("cristals_count"));
  ctx_.ev.new_cristal_event.publish(cristal_count);
}

void Add_reward::Credit_ticket() {
  core::grant(ctx_.save.save.ticket_count, ticket_count, core::range_of("ticket_count"));
  ticket_add = true;
  ctx_.ev.add_ticket_reward_event.publish();
}

void Add_reward::Credit_token() {
  core::grant(ctx_.save.save.token_x2_count, token_count, core::range_of("token_x2_count"));
  token_add = true;
  ctx_.ev.add_tokenX2_reward_event.publish();
}

void Add_reward::Credit_hero() {
  const auto& catalogue = ctx_.heroes.list_hero;
  if (hero_id < 0 || hero_id >= static_cast<int>(catalogue.size())) return;
  // The list gets the catalogue's own pointer, so both refer to one hero. The push must precede
  // the event, because the new-hero card looks up the hero's place in this list.
  ctx_.save.save.list_hero.push_back(catalogue[static_cast<std::size_t>(hero_id)]);
  ctx_.ev.add_hero_event.publish(hero_id);
}

// Changes no record itself: Hero_add_power credits the amount when it receives the event. An id
// the player does not own is dropped.
void Add_reward::Credit_power(int id, int amount) {
  if (Owned(id)) ctx_.ev.add_power_event.publish(id, amount);
}

void Add_reward::Name_step(const char* key) {
  if (ctx_.ui.shown()) step_name_t.set_text(ctx_.pf.localization.text(key));
}

void Add_reward::Add_Coint() {
  Show_step(Step_coins, kBlock);
  Name_step("AddReward.Name_coins");
  // The count is display only; the full amount is credited right after it starts, so a tap that
  // cuts it short loses nothing.
  Count_up(count_coint_t, coint_count);
  Credit_coint();
}

void Add_reward::Add_Cristal() {
  Show_step(Step_cristals, kBlock);
  Name_step("AddReward.Name_cristals");
  Count_up(count_cristal_t, cristal_count);
  Credit_cristal();
}

void Add_reward::Add_Ticket() {
  Show_step(Step_tickets, kBlock);
  Name_step("AddReward.Name_tickets");
  Count_up(count_ticket_t, ticket_count);
  Credit_ticket();
}

void Add_reward::Add_Token() {
  Show_step(Step_doubler, kBlock);
  Name_step("AddReward.Name_doubler");
  Count_up(count_tokenX2_t, token_count);
  Credit_token();
}

void Add_reward::Add_multiplier() {
  Show_step(Step_multiplier, kBlock);
  Name_step("AddReward.Name_multiplier");
  if (ctx_.ui.shown()) count_multi_t.set_text("X" + std::to_string(multi_add));
  auto& rec = ctx_.save.save;
  // Road nodes can be claimed in any order once reached: an earlier, smaller cap must not lower
  // one already won.
  rec.multiplier_max_count = std::max(rec.multiplier_max_count, multi_add);
  // Follows the cap kept, not the one claimed: holding 5 and claiming 3 leaves both at 5, while
  // the label says X3.
  rec.game_play_count = rec.multiplier_max_count;
  ctx_.ev.add_multi_reward_event.publish();
}

void Add_reward::Add_hero() {
  if (hero_id < 0 || hero_id >= ctx_.heroes.count()) {
    ctx_.pf.log.log("Add_reward: no hero " + std::to_string(hero_id));
    return;
  }
  Show_step(Step_hero, kHeroBlock);
  Credit_hero();
  ctx_.pf.scheduler.invoke(this, "End_show_add_hero", kHeroBlock, [this] { End_show_add_hero(); });
}

void Add_reward::Add_new_skin() {
  const auto& catalogue = ctx_.heroes.list_hero;
  if (hero_id < 0 || hero_id >= static_cast<int>(catalogue.size())) {
    ctx_.pf.log.log("Add_reward: no hero " + std::to_string(hero_id));
    return;
  }
  const auto& row = catalogue[static_cast<std::size_t>(hero_id)];
  core::Hero* owned = Owned(row->id);
  // A look for a hero not owned yet brings the hero too. The list shares the catalogue's object,
  // so the changes below reach the owned hero.
  if (!owned) {
    ctx_.save.save.list_hero.push_back(row);
    owned = row.get();
  }
  owned->skin_open.push_back(skin_n);
  owned->skin_active = skin_n;
  Add_skin();
}

// Credits nothing: the look is already in the record when this runs. The new-hero card serves here
// too and picks its wording by the number of open looks.
void Add_reward::Add_skin() {
  Show_step(Step_hero, kHeroBlock);
  ctx_.ev.add_hero_event.publish(hero_id);
  ctx_.pf.scheduler.invoke(this, "End_show_add_hero", kHeroBlock, [this] { End_show_add_hero(); });
}

void Add_reward::Show_add_power(int id, int amount) {
  Show_step(Step_power, kBlock);
  if (ctx_.ui.shown()) {
    // "Power for {0}": the hero's name in the player's language.
    std::string name = ctx_.pf.localization.text("AddReward.Name_power");
    if (const auto at = name.find("{0}"); at != std::string::npos)
      name.replace(at, 3, ctx_.pf.localization.text("Hero.Name_" + std::to_string(id)));
    step_name_t.set_text(name);
  }
  Count_up(count_power_t, amount);
  Credit_power(id, amount);
}

void Add_reward::Add_power_chose() {
  Close_all_reward();
  reward[Step_choice].set_visible(true);
  // Which heroes can be picked is the choice itself; what each entry shows is only looked at.
  const bool shown = ctx_.ui.shown();
  if (shown) count_power_add_panel_t.set_text(std::to_string(power_count));
  // Entries left from an earlier choice must go: Back refuses to leave while one is visible.
  for (auto& entry : hero) entry.set_visible(false);
  static const ui::Element::Key k_power("power"), k_level("power_lv"), k_skin("skin");
  for (const auto& owned : ctx_.save.save.list_hero) {
    // Entries are indexed by hero id, not by place in the list; an id outside the array has none.
    if (owned->id < 0 || owned->id >= kHeroes) continue;
    auto& entry = hero[static_cast<std::size_t>(owned->id)];
    if (shown) {
      entry.set(k_power, owned->power);
      entry.set(k_level, owned->power_lv);
      entry.set(k_skin, owned->skin_active);
    }
    entry.set_visible(true);
  }
}

// Puts back the look worn before a drawn one. orden_active is a place in list_hero, not a hero id.
void Add_reward::End_show_add_hero() {
  if (!skin_add) return;
  auto& list = ctx_.save.save.list_hero;
  if (orden_active < 0 || orden_active >= static_cast<int>(list.size())) return;
  list[static_cast<std::size_t>(orden_active)]->skin_active = skin_active;
}

void Add_reward::Credit_rest() {
  auto& sched = ctx_.pf.scheduler;
  // The chest is opening: its coins are due in a moment.
  if (sched.is_invoking(this, "Open_coint")) {
    // The opening tap has already moved item_n past Open, so the loop below would miss these
    // coins; cancelling keeps the timer from paying them twice.
    sched.cancel_invoke(this, "Open_coint");
    Credit_coint();
  }
  // Starts at the first item not yet run: with five items and item_n at 2, items 2, 3 and 4 are
  // credited without their panels and item_n ends at 5.
  while (item_n < static_cast<int>(show_item.size())) {
    Step(show_item[static_cast<std::size_t>(item_n)], false);
    ++item_n;
  }
}

}  // namespace rewards
