// The panel sequence: taps step through the items of a chest to its summary and close it; the back
// key leaves without losing anything; amounts count up as they show.
#include "rewards/add_reward.h"

#include <algorithm>

#include "core/save.h"

namespace rewards {

namespace {
const char* const kRed = "#ff0000";
const char* const kYellow = "#ffeb04";
}  // namespace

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
    if (reward[Step_choice].visible()) return;
    Close_addReward();
    return;
  }
  no_click = true;
  if (item_n < static_cast<int>(show_item.size())) {
    count_item.set_visible(true);
    Run_step(show_item[static_cast<std::size_t>(item_n)]);
    ++item_n;
  } else if (reward[Step_summary].visible()) {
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
  --item_show_count;
  if (!ctx_.ui.shown()) return;
  count_t.set_text(ctx_.pf.localization.text("AddReward.Item_count"));
  item_count_t.set_text(std::to_string(item_show_count));
  item_coint_i.set_color(kRed);
}

void Add_reward::Show_bonus_item() {
  --count_bonus;
  if (!ctx_.ui.shown()) return;
  count_t.set_text(ctx_.pf.localization.text("AddReward.Bonus_count"));
  item_count_t.set_text(std::to_string(count_bonus));
  item_coint_i.set_color(kYellow);
}

void Add_reward::End_panel() {
  Close_all_reward();
  count_item.set_visible(false);
  reward[Step_summary].set_visible(true);
  // The summary's lines are only looked at.
  if (ctx_.ui.shown()) Show_summary();
  ctx_.ev.end_Addreward_event.publish();
}

void Add_reward::Show_summary() {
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
  if (ctx_.ui.shown()) text.set_text("+0");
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
    if (!ctx_.ui.shown()) continue;
    // Fast at first, slowing into the value.
    const double eased = 1 - (1 - f) * (1 - f) * (1 - f);
    counting_->set_text("+" + std::to_string(static_cast<int>(count_to_ * eased)));
  }
}

void Add_reward::End_count() {
  if (!counting_) return;
  if (ctx_.ui.shown()) counting_->set_text("+" + std::to_string(count_to_));
  counting_ = nullptr;
  ctx_.pf.scheduler.stop_routine(this, "ICount_up");
}

void Add_reward::Finish() {
  if (reward[Step_choice].visible()) return;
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
  if (reward[Step_choice].visible()) {
    const bool any = std::any_of(hero.begin(), hero.end(), [](const ui::Panel& e) { return e.visible(); });
    if (any) return;
    Close_all_reward();
    Close_addReward();
    return;
  }
  if (!chest_active || reward[Step_summary].visible() || item_n > static_cast<int>(show_item.size())) {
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

}  // namespace rewards
