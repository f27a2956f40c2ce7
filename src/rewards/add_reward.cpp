#include "rewards/add_reward.h"

#include <algorithm>
#include <cstdint>

#include "core/hero_list.h"
#include "core/save.h"

namespace rewards {

namespace {
constexpr int kHeroStep = Step_hero;
constexpr int kCointStep = Step_coins;
constexpr int kCristalStep = Step_cristals;
constexpr int kTicketStep = Step_tickets;
constexpr int kTokenStep = Step_doubler;
constexpr int kMultiStep = Step_multiplier;
constexpr int kPowerStep = Step_power;
constexpr int kChoiceStep = Step_choice;
constexpr int kSummaryStep = Step_summary;
constexpr int kPassStep = Step_pass;

constexpr double kBlock = 0.5;
constexpr double kHeroBlock = 2.0;
constexpr double kCointDelay = 0.3;

const char* const kRed = "#ff0000";
const char* const kYellow = "#ffeb04";
}  // namespace

Add_reward::Add_reward(core::Context& ctx) : ctx_(ctx) {
  Load_Icon();
  // Every key the layout reads exists from the start; the owned heroes' values come with the choice.
  for (int i = 0; i < kHeroes; ++i) {
    auto& entry = hero[static_cast<std::size_t>(i)];
    entry.set("id", i);
    entry.set("power", 0);
    entry.set("power_lv", 1);
    entry.set("skin", 0);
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
  power_add_list.clear();
  power_add_id.clear();
  power_bonus_add_list.clear();
  power_bonus_add_id.clear();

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
    reward[kPassStep].set_visible(true);
    ctx_.ev.add_pass_event.publish();
  }
}

void Add_reward::Chose_hero_add_power(int id) {
  // Only a pick from the open choice counts: a second press on an entry, or a call while another
  // step shows, would otherwise credit the amount again.
  if (!reward[kChoiceStep].visible()) return;
  if (!Owned(id)) return;
  ctx_.save.save.power_wait = {};
  Show_add_power(id, power_count);
}

// ---- the chest roll ----

Chest_weights Add_reward::weights() { return Chest_weights(ctx_.save.save.chest_chanсe); }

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
  for (const Power_entry& e : c.main_power) {
    power_add_id.push_back(e.id);
    power_add_list.push_back(e.amount);
  }
  for (const Power_entry& e : c.bonus_power) {
    power_bonus_add_id.push_back(e.id);
    power_bonus_add_list.push_back(e.amount);
  }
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
    core::Hero& owner = *ctx_.save.save.list_hero[static_cast<std::size_t>(c.skin_owner)];
    owner.skin_open.push_back(c.skin);
    owner.skin_active = c.skin;
    skin_n = c.skin;
  }
  ctx_.ev.open_chest_event.publish();
  Chest_start();
}

void Add_reward::Check_Chest_chance() { weights().normalise(); }
void Add_reward::Check_Chest_chance_add(int n, int amount) { weights().add(n, amount); }
void Add_reward::Check_Chest_chance_base(int n) { weights().to_base(n); }
void Add_reward::Hero_Power_cristal_add_full() { weights().after_nothing(); }
void Add_reward::Hero_base_Power_cristal_add() { weights().after_new_hero(); }
void Add_reward::Hero_add_Power_cristal_base() { weights().after_cristals_or_power(); }

// ---- grants ----

void Add_reward::Show_step(int index, double block) {
  No_Click(block);
  Close_all_reward();
  reward[static_cast<std::size_t>(index)].set_visible(true);
}

void Add_reward::Credit_coint() {
  core::grant(ctx_.save.save.coint_count, coint_count, core::range_of("coint_count"));
  ctx_.ev.new_coint_event.publish(coint_count);
}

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
  ctx_.save.save.list_hero.push_back(catalogue[static_cast<std::size_t>(hero_id)]);
  ctx_.ev.add_hero_event.publish(hero_id);
}

void Add_reward::Credit_power(int id, int amount) {
  if (Owned(id)) ctx_.ev.add_power_event.publish(id, amount);
}

void Add_reward::Add_Coint() {
  Show_step(kCointStep, kBlock);
  Name_step(ctx_.pf.localization.text("AddReward.Name_coins"));
  Count_up(count_coint_t, coint_count);
  Credit_coint();
}

void Add_reward::Add_Cristal() {
  Show_step(kCristalStep, kBlock);
  Name_step(ctx_.pf.localization.text("AddReward.Name_cristals"));
  Count_up(count_cristal_t, cristal_count);
  Credit_cristal();
}

void Add_reward::Add_Ticket() {
  Show_step(kTicketStep, kBlock);
  Name_step(ctx_.pf.localization.text("AddReward.Name_tickets"));
  Count_up(count_ticket_t, ticket_count);
  Credit_ticket();
}

void Add_reward::Add_Token() {
  Show_step(kTokenStep, kBlock);
  Name_step(ctx_.pf.localization.text("AddReward.Name_doubler"));
  Count_up(count_tokenX2_t, token_count);
  Credit_token();
}

void Add_reward::Add_multiplier() {
  Show_step(kMultiStep, kBlock);
  Name_step(ctx_.pf.localization.text("AddReward.Name_multiplier"));
  count_multi_t.set_text("X" + std::to_string(multi_add));
  auto& rec = ctx_.save.save;
  // Road nodes can be claimed in any order once reached: an earlier, smaller cap must not lower
  // one already won.
  rec.multiplier_max_count = std::max(rec.multiplier_max_count, multi_add);
  rec.game_play_count = rec.multiplier_max_count;
  ctx_.ev.add_multi_reward_event.publish();
}

void Add_reward::Add_hero() {
  if (hero_id < 0 || hero_id >= ctx_.heroes.count()) {
    ctx_.pf.log.log("Add_reward: no hero " + std::to_string(hero_id));
    return;
  }
  Show_step(kHeroStep, kHeroBlock);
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
  if (!owned) {
    ctx_.save.save.list_hero.push_back(row);
    owned = row.get();
  }
  owned->skin_open.push_back(skin_n);
  owned->skin_active = skin_n;
  Add_skin();
}

void Add_reward::Add_skin() {
  Show_step(kHeroStep, kHeroBlock);
  ctx_.ev.add_hero_event.publish(hero_id);
  ctx_.pf.scheduler.invoke(this, "End_show_add_hero", kHeroBlock, [this] { End_show_add_hero(); });
}

void Add_reward::Show_add_power(int id, int amount) {
  Show_step(kPowerStep, kBlock);
  // "Power for {0}": the hero's name in the player's language.
  std::string name = ctx_.pf.localization.text("AddReward.Name_power");
  if (const auto at = name.find("{0}"); at != std::string::npos)
    name.replace(at, 3, ctx_.pf.localization.text("Hero.Name_" + std::to_string(id)));
  Name_step(name);
  Count_up(count_power_t, amount);
  Credit_power(id, amount);
}

void Add_reward::Add_power_chose() {
  Close_all_reward();
  reward[kChoiceStep].set_visible(true);
  count_power_add_panel_t.set_text(std::to_string(power_count));
  for (auto& entry : hero) entry.set_visible(false);
  for (const auto& owned : ctx_.save.save.list_hero) {
    if (owned->id < 0 || owned->id >= kHeroes) continue;
    auto& entry = hero[static_cast<std::size_t>(owned->id)];
    entry.set("power", owned->power);
    entry.set("power_lv", owned->power_lv);
    entry.set("skin", owned->skin_active);
    entry.set_visible(true);
  }
}

void Add_reward::End_show_add_hero() {
  if (!skin_add) return;
  auto& list = ctx_.save.save.list_hero;
  if (orden_active < 0 || orden_active >= static_cast<int>(list.size())) return;
  list[static_cast<std::size_t>(orden_active)]->skin_active = skin_active;
}

// ---- the panel ----

void Add_reward::Chest_start() {
  Show_step(Step_chest + kind(), kBlock);
}

void Add_reward::Show_open_chest() {
  // A tap during a count shows the amount at once and does nothing else.
  if (counting_) {
    End_count();
    return;
  }
  // With no reward on show there is nothing to tap: a close now would reach the hub as a back key.
  if (!on_show_ || no_click) return;
  if (!chest_active) {
    if (reward[kChoiceStep].visible()) return;
    Close_addReward();
    return;
  }
  no_click = true;
  if (item_n < static_cast<int>(show_item.size())) {
    count_item.set_visible(true);
    Run_step(show_item[static_cast<std::size_t>(item_n)]);
    ++item_n;
  } else if (reward[kSummaryStep].visible()) {
    Close_addReward();
  } else {
    No_Click(kBlock);
    End_panel();
    ++item_n;
  }
}

void Add_reward::Open_coint() {
  Step(Item::Open, true);
  Show_item();
}

void Add_reward::Run_step(Item item) {
  if (item == Item::Open) {
    chest_anima[static_cast<std::size_t>(kind())].play("Open");
    ctx_.pf.scheduler.invoke(this, "Open_coint", kCointDelay, [this] { Open_coint(); });
    return;
  }
  Step(item, true);
  if (look_of(item).bonus)
    Show_bonus_item();
  else
    Show_item();
}

void Add_reward::Step(Item item, bool shown) {
  auto power = [&](int& next, const std::vector<int>& ids, const std::vector<int>& amounts) {
    const auto i = static_cast<std::size_t>(next++);
    if (i >= ids.size()) return;
    if (shown)
      Show_add_power(ids[i], amounts[i]);
    else
      Credit_power(ids[i], amounts[i]);
  };
  switch (item) {
    case Item::Open:
      shown ? Add_Coint() : Credit_coint();
      break;
    case Item::Power:
      power(show_power, power_add_id, power_add_list);
      break;
    case Item::Bonus_power:
      power(show_power_bonus, power_bonus_add_id, power_bonus_add_list);
      break;
    case Item::Cristals:
    case Item::Bonus_cristals:
      shown ? Add_Cristal() : Credit_cristal();
      break;
    case Item::Tickets:
      shown ? Add_Ticket() : Credit_ticket();
      break;
    case Item::Token_doubler:
      shown ? Add_Token() : Credit_token();
      break;
    case Item::Skin:
      // The look itself was credited by the roll.
      if (shown)
        Add_skin();
      else
        ctx_.ev.add_hero_event.publish(hero_id);
      break;
    case Item::Hero:
      shown ? Add_hero() : Credit_hero();
      break;
  }
}

void Add_reward::No_Click(double seconds) {
  no_click = true;
  ctx_.pf.scheduler.invoke(this, "Click_active", seconds, [this] { Click_active(); });
}

void Add_reward::Click_active() { no_click = false; }

void Add_reward::Show_item() {
  count_t.set_text(ctx_.pf.localization.text("AddReward.Item_count"));
  --item_show_count;
  item_count_t.set_text(std::to_string(item_show_count));
  item_coint_i.set_color(kRed);
}

void Add_reward::Show_bonus_item() {
  count_t.set_text(ctx_.pf.localization.text("AddReward.Bonus_count"));
  --count_bonus;
  item_count_t.set_text(std::to_string(count_bonus));
  item_coint_i.set_color(kYellow);
}

void Add_reward::End_panel() {
  Close_all_reward();
  count_item.set_visible(false);
  reward[kSummaryStep].set_visible(true);

  for (auto& line : reward_add) line.set_visible(false);
  auto line = [this](std::size_t i, int value) {
    if (i >= reward_add.size()) return;
    reward_add[i].set_visible(true);
    reward_add_t[i].set_text(std::to_string(value));
  };
  line(0, coint_count);
  if (cristal_add) line(1, cristal_count);
  // A fifth main entry shares line 6 and picture 4 with the first bonus entry, written after it.
  for (std::size_t i = 0; i < power_add_list.size() && i < 5; ++i) {
    line(2 + i, power_add_list[i]);
    icon_hero_end[i].set_sprite(Hero_sprite(power_add_id[i]));
  }
  for (std::size_t j = 0; j < power_bonus_add_list.size() && j < 3; ++j) {
    line(6 + j, power_bonus_add_list[j]);
    icon_hero_end[4 + j].set_sprite(Hero_sprite(power_bonus_add_id[j]));
  }
  if (hero_add || skin_add) {
    reward_add[9].set_visible(true);
    // A new look is named with its hero, as its card names them.
    const std::string hero_name = ctx_.pf.localization.text("Hero.Name_" + std::to_string(hero_id));
    const bool look = skin_add && skin_n > 0;
    reward_add_t[9].set_text(look ? ctx_.pf.localization.text("Hero.SkinName_" + std::to_string(hero_id) + "_" +
                                                              std::to_string(skin_n))
                                  : hero_name);
    hero_name_end_t.set_text(look ? hero_name : std::string{});
    // A new look shows the head in that look, as its card did.
    icon_hero_end[7].set_sprite(look ? Hero_sprite(hero_id) + "_" + std::to_string(skin_n)
                                                       : Hero_sprite(hero_id));
    info_add_hero_t.set_text(ctx_.pf.localization.text(skin_add ? "AddHero.Skin" : "AddHero.Unlock"));
  }
  if (cristal_bonus_add) line(10, cristal_count);
  // Tickets and the doubler may come in more than one bonus roll: the line shows what they all gave.
  const auto steps_of = [this](Item item) {
    return static_cast<int>(std::count(show_item.begin(), show_item.end(), item));
  };
  if (token_add) line(11, token_count * steps_of(Item::Token_doubler));
  if (ticket_add) line(12, ticket_count * steps_of(Item::Tickets));

  const bool any_bonus = cristal_bonus_add || token_add || ticket_add || !power_bonus_add_list.empty() ||
                         hero_add || skin_add;
  if (any_bonus) {
    main_mass.place(0, kMainYWithBonus);
    bonus_mass.set_visible(true);
  } else {
    bonus_mass.set_visible(false);
    main_mass.place(0, kMainYAlone);
  }
  ctx_.ev.end_Addreward_event.publish();
}

void Add_reward::Close_addReward() {
  on_show_ = false;
  Close_all_reward();
  ctx_.ev.close_addReward_event.publish();
}

void Add_reward::Close_all_reward() {
  End_count();
  for (auto& p : reward) p.set_visible(false);
}

void Add_reward::Count_up(ui::Text& text, int value) {
  End_count();
  text.set_text("+0");
  counting_ = &text;
  count_to_ = value;
  ctx_.pf.scheduler.start_routine(this, "ICount_up", ICount_up());
}

platform::Routine Add_reward::ICount_up() {
  // Timed from here: the scheduler has caught up with the clock by the time a routine starts.
  count_start_ = ctx_.pf.scheduler.now();
  for (;;) {
    co_await platform::Wait{0};
    if (!counting_) co_return;
    const double f = (ctx_.pf.scheduler.now() - count_start_) / kCountSeconds;
    if (f >= 1) {
      End_count();
      co_return;
    }
    // Fast at first, slowing into the value.
    const double eased = 1 - (1 - f) * (1 - f) * (1 - f);
    counting_->set_text("+" + std::to_string(static_cast<int>(count_to_ * eased)));
  }
}

void Add_reward::End_count() {
  if (!counting_) return;
  counting_->set_text("+" + std::to_string(count_to_));
  counting_ = nullptr;
  ctx_.pf.scheduler.stop_routine(this, "ICount_up");
}

void Add_reward::Load_Icon() {
  for (int i = 0; i < kHeroes; ++i) icon_sprite[static_cast<std::size_t>(i)].set_sprite(Hero_sprite(i));
}

void Add_reward::Credit_rest() {
  auto& sched = ctx_.pf.scheduler;
  // The chest is opening: its coins are due in a moment.
  if (sched.is_invoking(this, "Open_coint")) {
    sched.cancel_invoke(this, "Open_coint");
    Credit_coint();
  }
  while (item_n < static_cast<int>(show_item.size())) {
    Step(show_item[static_cast<std::size_t>(item_n)], false);
    ++item_n;
  }
}

void Add_reward::Finish() {
  if (reward[kChoiceStep].visible()) return;
  auto& sched = ctx_.pf.scheduler;
  if (chest_active) {
    Credit_rest();
    // The summary counts as shown: a late tap must not build it again.
    ++item_n;
  }
  // A drawn skin goes back to the old one, as two seconds after its card, before the record is
  // written.
  sched.cancel_invoke(this, "End_show_add_hero");
  End_show_add_hero();
  count_item.set_visible(false);
  // As after the closing tap: no further tap counts until the next request's first block.
  sched.cancel_invoke(this, "Click_active");
  no_click = true;
  Close_addReward();
}

void Add_reward::Back() {
  if (reward[kChoiceStep].visible()) {
    const bool any = std::any_of(hero.begin(), hero.end(), [](const ui::Panel& e) { return e.visible(); });
    if (any) return;
    Close_all_reward();
    Close_addReward();
    return;
  }
  if (!chest_active || reward[kSummaryStep].visible() || item_n > static_cast<int>(show_item.size())) {
    Finish();
    return;
  }
  Credit_rest();
  auto& sched = ctx_.pf.scheduler;
  sched.cancel_invoke(this, "End_show_add_hero");
  End_show_add_hero();
  // The summary, as after the last tap; the next tap or back closes it.
  No_Click(kBlock);
  End_panel();
  ++item_n;
}

// ---- helpers ----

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
  s.operation("Show_open_chest", std::function<void()>([this] { Show_open_chest(); }))
      .operation_int("Chose_hero_add_power", [this](int id) { Chose_hero_add_power(id); })
      .operation("Finish", std::function<void()>([this] { Finish(); }))
      .operation("Back", std::function<void()>([this] { Back(); }));
}

}  // namespace rewards
