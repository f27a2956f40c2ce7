#include "rewards/hero_cards.h"

#include "core/hero_list.h"
#include "core/save.h"

namespace rewards {

namespace {
const heroes::Color32 kHighlightTint{0, 0, 255, 255};
const heroes::Color32 kUntinted{255, 255, 255, 255};
}  // namespace

Add_hero::Add_hero(core::Context& ctx) : Hero_info_panel(ctx) {
  // Every key the layout reads exists from the start: the highlight's material is none yet.
  hero_tr.set("material", std::string{});
  StartSkin();
  Load_Icon();
  ctx.ev.add_hero_event.subscribe([this](int n) { Show(n); });
  bind(ctx.ui);
}

// The scheduler outlives the card: its pending highlight must not run on a card that is gone.
Add_hero::~Add_hero() { ctx_.pf.scheduler.cancel_invoke(this, "Normal_mat"); }

int Add_hero::Count_rarity(int rarity) const {
  int n = 0;
  for (const auto& hero : ctx_.save.save.list_hero) n += hero->rarity == rarity;
  return n;
}

void Add_hero::Rarity_line(int rarity) {
  if (rarity < 0 || rarity >= static_cast<int>(kRarityTotal.size())) return;
  // The starting hero is not counted among the rarity 0 heroes a player can find.
  const int owned = Count_rarity(rarity) - (rarity == 0 ? 1 : 0);
  const std::string key = rarity == 0 ? "Hero.Rarity_0_2" : "Hero.Rarity_" + std::to_string(rarity);
  rarity_t.set_text(std::to_string(owned) + "/" + std::to_string(kRarityTotal[static_cast<std::size_t>(rarity)]) +
                    " " + ctx_.pf.localization.text(key));
}

void Add_hero::Show(int n) {
  auto& loc = ctx_.pf.localization;
  id = n;
  // The card is only looked at: with no window it keeps whose card it is, and its highlight still
  // ends on time, but its pictures and texts are left as they were.
  const bool shown = ctx_.ui.shown();
  if (shown && n >= 0 && n < static_cast<int>(icon_sprite.size()))
    icon.set_sprite(icon_sprite[static_cast<std::size_t>(n)]);

  const auto& list = ctx_.save.save.list_hero;
  if (list.empty()) return;
  orden = Check_order(false, n);
  const core::Hero& hero = *list[static_cast<std::size_t>(orden)];
  skin = hero.skin_active;

  if (shown) {
    hero_tr.set("material", mat);
    hero_tr.set_color(kHighlightTint.hex());
  }
  ctx_.pf.scheduler.invoke(this, "Normal_mat", kHighlightSeconds, [this] { Normal_mat(); });
  if (!shown) return;

  if (hero.skin_open.size() >= 2) {
    // The corner shows the head in the new look, and the card names whose look it is.
    if (skin > 0 && n >= 0 && n < static_cast<int>(icon_sprite.size()))
      icon.set_sprite(icon_sprite[static_cast<std::size_t>(n)] + "_" + std::to_string(skin));
    hero_name_t.set_text(loc.text("Hero.Name_" + std::to_string(n)));
    info_t.set_text(loc.text("AddHero.Skin"));
    rarity_t.set_text(loc.text("AddHero.Open") + " " + std::to_string(hero.skin_open.size()) + "/" +
                      std::to_string(hero.skin_max));
    name_t.set_text(loc.text("Hero.SkinName_" + std::to_string(n) + "_" + std::to_string(skin)));
  } else {
    hero_name_t.set_text("");
    info_t.set_text(loc.text("AddHero.Unlock"));
    if (n == 0) rarity_t.set_text(loc.text("Hero.Rarity_0_1"));
    Rarity_line(catalogue_rarity(n));
    Show_name(false);
  }

  Show_skin(false);

  // Rarity 6 has no colour of its own and keeps the last one; every rarity gets its mark.
  chrome.set_visible(catalogue_rarity(n) == 6);
  Color_rarity();
  rarity_t.set_color(rarity_i.get_string("color"));
}

void Add_hero::Normal_mat() {
  if (!ctx_.ui.shown()) return;
  hero_tr.set("material", std::string{});
  hero_tr.set_color(kUntinted.hex());
}

void Add_hero::bind(ui::Registry& ui) {
  auto s = ui.scope("Add_hero");
  bind_base(s);
  s.element("chrome", chrome).element("icon", icon).element("rarity_t", rarity_t).element("info_t", info_t)
      .element("hero_name_t", hero_name_t);
  s.operation_int("Show", [this](int n) { Show(n); });
}

Hero_add_power::Hero_add_power(core::Context& ctx) : Hero_info_panel(ctx) {
  Load_Icon_box();
  reward_panel = ctx.ui.find_element(kStepPanel);
  ctx.ev.add_power_event.subscribe([this](int n, int a) { Show(n, a); });
  bind(ctx.ui);
}

Hero_add_power::~Hero_add_power() { ctx_.pf.scheduler.stop_routine(this, "IAdd_power"); }

void Hero_add_power::Show(int n, int a) {
  // Power goes only to a hero the player owns; the place-0 fallback of Check_order would credit
  // another hero.
  if (!Check_add(n)) return;
  if (!reward_panel) reward_panel = ctx_.ui.find_element(kStepPanel);
  id = n;
  count_power = a;
  // The card's picture, name and figures are only looked at; the power is credited either way.
  const bool shown = ctx_.ui.shown();
  if (shown) {
    if (n >= 0 && n < static_cast<int>(icon_box_sprite.size()))
      icon_hero.set_sprite(icon_box_sprite[static_cast<std::size_t>(n)]);
    Show_power(false);
    Show_name(false);
    Show_lv_power(false);  // the card shows the hero's level beside its power
  }

  new_orden = Check_order(false, n);
  core::grant(ctx_.save.save.list_hero[static_cast<std::size_t>(new_orden)]->power, a, core::hero_range_of("power"));

  // Without a positive amount there is nothing to tick (the interval would be endless).
  if (a <= 0) {
    if (shown) Show_power(false);
    return;
  }
  ctx_.pf.scheduler.start_routine(this, "IAdd_power", IAdd_power());
}

void Hero_add_power::Show_power() {
  auto& scheduler = ctx_.pf.scheduler;
  if (reward_panel && !reward_panel->visible()) {
    scheduler.stop_routine(this, "IAdd_power");
    return;
  }
  if (--count_power <= 0) scheduler.stop_routine(this, "IAdd_power");
  if (ctx_.ui.shown()) Show_power(false);
  ctx_.ev.sound_event.publish(kTickSound);
}

platform::Routine Hero_add_power::IAdd_power() {
  const float interval = 2.0f / static_cast<float>(count_power);
  for (;;) {
    co_await platform::Wait{interval};
    Show_power();
  }
}

void Hero_add_power::bind(ui::Registry& ui) {
  auto s = ui.scope("Hero_add_power");
  bind_base(s);
  // Show is not listed: it credits power, and only the reward roll may grant.
  s.element("icon_hero", icon_hero);
}

}  // namespace rewards
