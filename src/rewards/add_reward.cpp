/*
 * Takes reward requests from the start event, clears what the last request left and sends each
 * type to its own grant. A chest is rolled completely when its request arrives; the result is
 * copied into the inherited request state, which the later steps read, and only then does the
 * opening start. A power reward is different: it is written to the record and stays there until
 * the player picks a hero they own. The view elements and the operations the layout calls are
 * registered by name at construction.
 */
#include "rewards/add_reward.h"

#include <algorithm>
#include <cstdint>

#include "core/hero_list.h"
#include "core/save.h"

namespace rewards {

Add_reward::Add_reward(core::Context& ctx) : ctx_(ctx) {
  Load_Icon();
  // Every key the layout reads exists from the start; the owned heroes' values come with the choice.
  static const ui::Element::Key k_id("id"), k_power("power"), k_power_lv("power_lv"), k_skin("skin");
  for (int i = 0; i < kHeroes; ++i) {
    auto& entry = hero[static_cast<std::size_t>(i)];
    entry.set(k_id, i);
    entry.set(k_power, 0);
    entry.set(k_power_lv, 1);
    entry.set(k_skin, 0);
  }
  for (auto& line : reward_add) line.set_visible(false);
  const std::pair<const char*, int> numbers[] = {
      {"chest", Step_chest},       {"hero", Step_hero},       {"coins", Step_coins},
      {"cristals", Step_cristals}, {"tickets", Step_tickets}, {"doubler", Step_doubler},
      {"multiplier", Step_multiplier}, {"power", Step_power}, {"choice", Step_choice},
      {"summary", Step_summary},   {"pass", Step_pass},       {"count", Step_count},
      {"main_y_with_bonus", kMainYWithBonus}, {"main_y_alone", kMainYAlone}};
  for (const auto& [name, value] : numbers) steps.set(name, value);
  ctx.ev.start_addReward_event.subscribe(
      [this](const core::Reward_request& r) { Add_Reward(r.type, r.count, r.skin, r.from); });
  bind(ctx.ui);
}

// The scheduler holds these by owner and name and would otherwise call into a destroyed object.
// The names must match the ones used where the calls and the routine are started.
Add_reward::~Add_reward() {
  auto& s = ctx_.pf.scheduler;
  s.cancel_invoke(this, "Click_active");
  s.cancel_invoke(this, "Open_coint");
  s.cancel_invoke(this, "End_show_add_hero");
  s.stop_routine(this, "ICount_up");
}

// ---- requests ----

void Add_reward::Add_Reward(const std::string& type, int count, int skin, const std::string& from) {
  on_show_ = true;
  cristal = false;
  item_count = 0;
  item_n = 0;
  cristal_add = false;
  cristal_bonus_add = false;
  chest_active = false;
  hero_add = false;
  token_add = false;
  ticket_add = false;
  skin_add = false;
  count_item.set_visible(false);
  // Chest_set_up appends to these four lists, so without clearing them a second chest would carry
  // the first one's power as well.
  power_add_list.clear();
  power_add_id.clear();
  power_bonus_add_list.clear();
  power_bonus_add_id.clear();

  // What `count` means depends on the type: the chest's kind for "chest", a hero id for "hero" and
  // "skin", and an amount for the currencies, the multiplier and power. `skin` is read for "skin"
  // alone, and `from` for "power" alone.
  if (type == "chest") {
    Chest_set_up(count);
  } else if (type == "hero") {
    hero_id = count;
    Add_hero();
  } else if (type == "cristal") {
    cristal_count = count;
    Add_Cristal();
  } else if (type == "power") {
    // Its price or gift is already taken: until a hero is picked the power waits in the record, so
    // a quit or a kill at the choice offers it again at the next start. One still waiting from an
    // earlier run joins this one.
    core::Power_wait& wait = ctx_.save.save.power_wait;
    power_count = count;
    if (wait.waiting()) core::grant(power_count, wait.count, core::range_of("power_wait"));
    // Written back after the old wait has been joined, since this overwrites it. With 30 waiting
    // and 20 arriving, the choice is for 50, and the record holds that sum under the new request's
    // name.
    wait = {power_count, from};
    Add_power_chose();
  } else if (type == "token") {
    token_count = count;
    Add_Token();
  } else if (type == "coins") {
    coint_count = count;
    Add_Coint();
  } else if (type == "multiplier") {
    multi_add = count;
    Add_multiplier();
  } else if (type == "tickets") {
    ticket_count = count;
    Add_Ticket();
  } else if (type == "skin") {
    skin_n = skin;
    hero_id = count;
    Add_new_skin();
  } else if (type == "pass") {
    No_Click(kBlock);
    reward[Step_pass].set_visible(true);
    ctx_.ev.add_pass_event.publish();
  }
}

void Add_reward::Chose_hero_add_power(int id) {
  // Only a pick from the open choice counts: a second press on an entry, or a call while another
  // step shows, would otherwise credit the amount again.
  if (!reward[Step_choice].visible()) return;
  // A hero the player does not own is ignored, and the power goes on waiting.
  if (!Owned(id)) return;
  // Cleared as the power is handed out, so the next start does not offer it again. The amount
  // itself is still in power_count.
  ctx_.save.save.power_wait = {};
  Show_add_power(id, power_count);
}

// ---- the chest roll ----

Chest_weights Add_reward::weights() { return Chest_weights(ctx_.save.save.chest_chanсe); }

// Rolls the chest of kind `k` and spreads the result over the request state. Nothing is drawn
// again later, so the steps, the summary and an early exit all work from the same contents.
void Add_reward::Chest_set_up(int k) {
  chest_n = k;
  chest_active = true;
  show_power = 0;
  show_power_bonus = 0;
  Chest_contents c = roll_chest(k, weights(), ctx_.save.save.list_hero, ctx_.heroes.list_hero, ctx_.pf.random);
  item_show_count = c.main_steps;
  item_bonus_count = 0;
  count_bonus = c.bonus_steps;
  coint_count = c.coins;
  item_count = c.main_items;
  power_min = c.power_min;
  power_max = c.power_max;
  show_item = c.items;
  chest_chanсe = c.totals;
  // The id and amount lists run in parallel: entry i of one belongs to entry i of the other, so
  // they must grow together.
  for (const Power_entry& e : c.main_power) {
    power_add_id.push_back(e.id);
    power_add_list.push_back(e.amount);
  }
  for (const Power_entry& e : c.bonus_power) {
    power_bonus_add_id.push_back(e.id);
    power_bonus_add_list.push_back(e.amount);
  }
  // `cristal` says whether the chest has any cristals; the two flags after it say whether they
  // belong to the main items or to the bonus ones.
  cristal = c.cristals_main || c.cristals_bonus;
  cristal_add = c.cristals_main;
  cristal_bonus_add = c.cristals_bonus;
  if (cristal) cristal_count = c.cristals;
  if (c.tickets) ticket_count = c.tickets;
  if (c.token_doubler) token_count = c.token_doubler;
  hero_add = c.new_hero;
  skin_add = c.new_skin;
  if (hero_add || skin_add) hero_id = c.hero_id;
  if (skin_add) {
    // A drawn look is worn at once, until two seconds after its card.
    orden_active = c.skin_owner;
    skin_active = c.skin_before;
    // skin_owner is a place in the record's hero list, while hero_id is the hero's id. For a
    // player who owns ids 0, 4 and 9 in that order, hero 9 is at place 2.
    core::Hero& owner = *ctx_.save.save.list_hero[static_cast<std::size_t>(c.skin_owner)];
    // The look enters the record here, at the roll, before its card has been shown.
    owner.skin_open.push_back(c.skin);
    owner.skin_active = c.skin;
    skin_n = c.skin;
  }
  // Published once the whole state is filled, so a subscriber that reads it finds this chest's
  // contents and not the last one's.
  ctx_.ev.open_chest_event.publish();
  Chest_start();
}

// These six work on the record's own weight table through the object weights() returns, so each
// change carries over to the chests that follow.
void Add_reward::Check_Chest_chance() { weights().normalise(); }
void Add_reward::Check_Chest_chance_add(int n, int amount) { weights().add(n, amount); }
void Add_reward::Check_Chest_chance_base(int n) { weights().to_base(n); }
void Add_reward::Hero_Power_cristal_add_full() { weights().after_nothing(); }
void Add_reward::Hero_base_Power_cristal_add() { weights().after_new_hero(); }
void Add_reward::Hero_add_Power_cristal_base() { weights().after_cristals_or_power(); }

// ---- helpers ----

void Add_reward::Load_Icon() {
  for (int i = 0; i < kHeroes; ++i) icon_sprite[static_cast<std::size_t>(i)].set_sprite(Hero_sprite(i));
}


// Finds an owned hero by id with a linear search, as the list's order need not follow the ids.
// Returns null when the player does not own the hero, and `place` is then left as it was. The hero
// still belongs to the record's list; the caller must not delete it.
core::Hero* Add_reward::Owned(int id, int* place) const {
  const auto& list = ctx_.save.save.list_hero;
  for (std::size_t j = 0; j < list.size(); ++j) {
    if (list[j]->id == id) {
      if (place) *place = static_cast<int>(j);
      return list[j].get();
    }
  }
  return nullptr;
}

std::string Add_reward::Hero_sprite(int id) const { return "Hero_icon/Icon_hero_" + std::to_string(id); }

void Add_reward::bind(ui::Registry& ui) {
  auto s = ui.scope("Add_reward");
  // Registers an array one element at a time under numbered names: reward[3] becomes "reward_3" in
  // the "Add_reward" scope.
  auto each = [&s](std::string_view field, auto& arr) {
    for (std::size_t i = 0; i < arr.size(); ++i) s.element(std::string(field) + "_" + std::to_string(i), arr[i]);
  };
  each("chest_anima", chest_anima);
  each("reward", reward);
  each("reward_add", reward_add);
  each("hero", hero);
  each("reward_add_t", reward_add_t);
  each("icon_hero_end", icon_hero_end);
  s.element("hero_mass", hero_mass)
      .element("count_item", count_item)
      .element("main_mass", main_mass)
      .element("bonus_mass", bonus_mass)
      .element("count_t", count_t)
      .element("item_count_t", item_count_t)
      .element("count_power_t", count_power_t)
      .element("count_power_add_panel_t", count_power_add_panel_t)
      .element("count_ticket_t", count_ticket_t)
      .element("count_coint_t", count_coint_t)
      .element("count_cristal_t", count_cristal_t)
      .element("count_multi_t", count_multi_t)
      .element("count_tokenX2_t", count_tokenX2_t)
      .element("info_add_hero_t", info_add_hero_t)
      .element("hero_name_end_t", hero_name_end_t)
      .element("step_name_t", step_name_t)
      .element("item_coint_i", item_coint_i)
      .element("steps", steps);
  each("icon_sprite", icon_sprite);
  // The layout calls these by name, so renaming one means changing the layout too.
  s.operation("Show_open_chest", std::function<void()>([this] { Show_open_chest(); }))
      .operation_int("Chose_hero_add_power", [this](int id) { Chose_hero_add_power(id); })
      .operation("Finish", std::function<void()>([this] { Finish(); }))
      .operation("Back", std::function<void()>([this] { Back(); }));
}

}  // namespace rewards
