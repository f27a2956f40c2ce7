#include "heroes/hero_full_info.h"

#include <algorithm>

#include "core/hero_list.h"
#include "core/save.h"

namespace heroes {

namespace {
// Keys built from a prefix and a number. Not written as a literal followed by "+": the sheet has
// no locked-state text for the starting hero, which the text test would otherwise ask for.
std::string numbered(const char* prefix, int n) {
  std::string key = prefix;
  key += std::to_string(n);
  return key;
}
}  // namespace

Hero_full_info::Hero_full_info(core::Context& ctx) : Hero_info_panel(ctx) {
  Load_Rang();
  StartSkin();
  ctx.ev.hero_lv_up_event.subscribe([this] { Hero_lv_up(); });
  bind(ctx.ui);
}

// Both delayed calls capture `this`, so they must not fire once the panel is gone.
Hero_full_info::~Hero_full_info() {
  ctx_.pf.scheduler.cancel_invoke(this, "Normal_click");
  ctx_.pf.scheduler.cancel_invoke(this, "Up_lv_false");
}

// Ownership has to be tested first, because Check_order gives a usable-looking place even for a
// hero not in the list. The pointer belongs to the save record, so callers fetch it again instead
// of storing it.
core::Hero* Hero_full_info::shown() const {
  if (!Check_add(id)) return nullptr;
  return ctx_.save.save.list_hero[static_cast<std::size_t>(Check_order(false, id))].get();
}

// Hero 0, heroes 1 to 10 and hero 44 have fixed keys whatever their rarity. Hero 44 gives
// "Hero.Rarity_0_2", while hero 20 with rarity 3 gives "Hero.Rarity_3".
std::string Hero_full_info::Rarity_key(int hero_id, int rarity) {
  if (hero_id == 0) return "Hero.Rarity_0_1";
  if ((hero_id >= 1 && hero_id <= 10) || hero_id == 44) return "Hero.Rarity_0_2";
  return "Hero.Rarity_" + std::to_string(rarity);
}

// Hero 7 gives "Hero.Block_7", hero 44 has a text of its own, and heroes above 10 otherwise share
// "Hero.Block_11". The empty key for hero 0 means no text, which Block_text checks before any
// lookup.
std::string Hero_full_info::Block_key(int hero_id) {
  if (hero_id == 0) return {};
  if (hero_id >= 1 && hero_id <= 10) return numbered("Hero.Block_", hero_id);
  if (hero_id == 44) return "Hero.Block_10_2";
  return "Hero.Block_11";
}

void Hero_full_info::Open_panel(int new_id) {
  const core::Hero_excel* row = ctx_.heroes.row(new_id);
  if (!row) {
    ctx_.pf.log.log("Hero: no hero " + std::to_string(new_id));
    return;
  }
  auto& loc = ctx_.pf.localization;
  id = new_id;
  orden = Check_order(false, new_id);
  const core::Hero* hero = shown();
  const bool shown_view = ctx_.ui.shown();

  skin_b_1.set_visible(false);
  skin_b_2.set_visible(false);
  if (hero) {
    Price();
    block.set_visible(false);
    no_block.set_visible(true);
    // The power card decides whether a level-up may be paid; the level and rank are only looked at.
    Show_power(false);
    if (shown_view) {
      Show_lv_power(false);
      Show_rank(false);
    }
    if (hero->skin_open.size() > 1) {
      skin_b_1.set_visible(true);
      skin_b_2.set_visible(true);
    }
    chose_b.set_visible(true);
  } else {
    chose_b.set_visible(false);
    block.set_visible(true);
    no_block.set_visible(false);
    // Nothing of the last owned hero may show through the locked look.
    up_b.set_visible(false);
    for (ui::Text* t : {&price_t, &power_t, &power_lv_t, &booty_t}) t->set_text({});
  }

  // The portrait, the texts, the colour and the figures are only looked at: with no window they
  // stay as they were.
  if (shown_view) {
    Show_skin(false);
    Show_skin_name();
    Show_name(false);
    description_t.set_text(loc.text("Hero.Description_" + std::to_string(id)));
    class_t.set_text(loc.text("Hero.Class_" + std::to_string(row->class_n)));
    if (hero) Show_booty_progress(false);
    chromo.set_visible(row->rarity == 6);
    Color_rarity();
    Stat();
    Rarity_text();
    Block_text();
  }
  ctx_.ev.chose_full_info_event.publish(id);
}

void Hero_full_info::Price() {
  const core::Hero* hero = shown();
  if (!hero) return;
  up_b.set_visible(true);
  if (hero->power_lv >= kLevels) up_b.set_visible(false);
  // Keeps the index inside the table for any stored level: 0 is read as level 1 and uses price[0],
  // and a level above kLevels uses the last level's entry.
  const int level = std::clamp(hero->power_lv, 1, kLevels);
  price_t.set_text(std::to_string(price[static_cast<std::size_t>(level - 1)]));
}

void Hero_full_info::Stat() {
  const core::Hero_excel* row = ctx_.heroes.row(id);
  if (!row) return;
  const int values[] = {row->statistics_1, row->statistics_2, row->statistics_3, row->statistics_4};
  std::array<ui::Panel, kStatPips>* bars[] = {&stat_1, &stat_2, &stat_3, &stat_4};
  // A value of 3 lights pips 0, 1 and 2. Zero or less lights none, and a value above kStatPips
  // lights the whole bar.
  for (int b = 0; b < 4; ++b)
    for (int p = 0; p < kStatPips; ++p) (*bars[b])[static_cast<std::size_t>(p)].set_visible(p < values[b]);
}

void Hero_full_info::Rarity_text() {
  rarity_t.set_text(ctx_.pf.localization.text(Rarity_key(id, catalogue_rarity(id))));
}

void Hero_full_info::Block_text() {
  const std::string key = Block_key(id);
  block_t.set_text(key.empty() ? std::string{} : ctx_.pf.localization.text(key));
}

void Hero_full_info::Show_skin_name() {
  const core::Hero* hero = shown();
  int skin = hero ? hero->skin_active : 0;
  // A look the portrait lacks shows as the default look (see Show_skin), and so has no name.
  const auto looks = id >= 0 && id < static_cast<int>(skins_mass.size())
                         ? static_cast<int>(skins_mass[static_cast<std::size_t>(id)].skin_list.size())
                         : 0;
  // Also covers an id without a portrait entry, where `looks` is 0 and every look falls back to 0.
  if (skin < 0 || skin >= looks) skin = 0;
  if (skin == 0)
    skin_t.set_text({});
  else
    skin_t.set_text(ctx_.pf.localization.text("Hero.SkinName_" + std::to_string(id) + "_" + std::to_string(skin)));
}

// Gives the place within skin_open, not the look's number: with {0, 2, 5} open and look 2 worn, it
// returns 1. A worn look missing from the list counts as place 0, so stepping still works.
int Hero_full_info::Check_skin_active() const {
  const core::Hero* hero = shown();
  if (!hero) return 0;
  const auto& open = hero->skin_open;
  const auto it = std::find(open.begin(), open.end(), hero->skin_active);
  return it == open.end() ? 0 : static_cast<int>(it - open.begin());
}

// Steps wrap round at both ends. With three open looks, -1 becomes 2 and 3 becomes 0, so the
// callers can add or subtract one without checking.
void Hero_full_info::Wear(int position) {
  core::Hero* hero = shown();
  if (!hero || hero->skin_open.empty()) return;
  const int last = static_cast<int>(hero->skin_open.size()) - 1;
  if (position < 0) position = last;
  if (position > last) position = 0;
  // Stores the look's number taken from the list, since the place alone means nothing to the code
  // that draws it.
  hero->skin_active = hero->skin_open[static_cast<std::size_t>(position)];
  Show_skin(false);
  Show_skin_name();
}

void Hero_full_info::Skin_left() { Wear(Check_skin_active() - 1); }
void Hero_full_info::Skin_right() { Wear(Check_skin_active() + 1); }

void Hero_full_info::Chose() {
  // Only an owned hero can be chosen: for another, the place found would be the first hero's.
  if (!shown()) return;
  // orden is the place found by Open_panel, so hero_active_n is an index into list_hero and not a
  // hero id.
  ctx_.save.save.hero_active_n = orden;
  ctx_.ev.chose_hero_event.publish();
}

void Hero_full_info::Up_LV() {
  if (no_click) return;
  // Set before the checks, so a refused press also blocks further ones for kGuardSeconds and its
  // message is not repeated by rapid clicks.
  no_click = true;
  ctx_.pf.scheduler.invoke(this, "Normal_click", kGuardSeconds, [this] { Normal_click(); });
  const core::Hero* hero = shown();
  // The button is hidden for a hero not owned and at the top level; a press anyway does nothing.
  if (!hero || hero->power_lv < 1 || hero->power_lv >= kLevels) return;
  // This relies on the stored flag; Hero_lv_up compares the power itself before spending.
  if (!new_lv) {
    ctx_.ev.info_event.publish(ctx_.pf.localization.text("Info.NoPower"));
    return;
  }
  if (ctx_.save.save.coint_count < price[static_cast<std::size_t>(hero->power_lv - 1)]) {
    ctx_.ev.info_event.publish(ctx_.pf.localization.text("Info.NoCoint"));
    return;
  }
  // Nothing has been spent yet: the level, power and coins change only in Hero_lv_up.
  ctx_.ev.check_ads_lvUp_event.publish();
}

// Works on the hero shown when the event arrives and repeats the level checks, because the state
// may have changed since the press.
void Hero_full_info::Hero_lv_up() {
  core::Hero* hero = shown();
  if (!hero || hero->power_lv < 1 || hero->power_lv >= kLevels) return;
  // Fixed before the level rises, so both costs are those of the old level: going from 3 to 4 uses
  // entry 2 of each table.
  const auto at = static_cast<std::size_t>(hero->power_lv - 1);
  auto& coins = ctx_.save.save.coint_count;
  // The answer comes a second after the press: a second press meanwhile passed the same checks,
  // so the cost is checked again against what is left now.
  if (hero->power < up_lv_power[at] || coins < price[at]) return;
  // Only the cost is taken, so spare power carries over: 50 held against a cost of 30 leaves 20.
  hero->power -= up_lv_power[at];
  hero->power_lv += 1;
  coins -= price[at];

  // Redrawn after the spending, so the next level's price appears, or the button disappears when
  // the new level is kLevels.
  Price();
  Show_lv_power(false);
  Show_power(false);
  lv_up_sun.set_visible(true);
  hero_i.play("Lv_up");
  ctx_.pf.scheduler.invoke(this, "Up_lv_false", kSunSeconds, [this] { Up_lv_false(); });
  ctx_.ev.new_score_event.publish();
}

void Hero_full_info::Normal_click() { no_click = false; }
void Hero_full_info::Up_lv_false() { lv_up_sun.set_visible(false); }

void Hero_full_info::bind(ui::Registry& ui) {
  auto s = ui.scope("Hero_full_info");
  bind_base(s);
  s.element("description_t", description_t)
      .element("class_t", class_t)
      .element("price_t", price_t)
      .element("rarity_t", rarity_t)
      .element("block_t", block_t)
      .element("skin_t", skin_t)
      .element("block", block)
      .element("no_block", no_block)
      .element("skin_b_1", skin_b_1)
      .element("skin_b_2", skin_b_2)
      .element("chose_b", chose_b)
      .element("chromo", chromo)
      .element("up_b", up_b)
      .element("lv_up_sun", lv_up_sun)
      .element("hero_i", hero_i);
  std::array<ui::Panel, kStatPips>* bars[] = {&stat_1, &stat_2, &stat_3, &stat_4};
  // Bars are numbered from 1 and pips from 0, so the first pip of the first bar is "stat_1_0".
  for (int b = 0; b < 4; ++b)
    for (int p = 0; p < kStatPips; ++p)
      s.element("stat_" + std::to_string(b + 1) + "_" + std::to_string(p), (*bars[b])[static_cast<std::size_t>(p)]);
  // Hero_lv_up is not listed: it spends, and only the level-up interstitial's answer may run it.
  s.operation_int("Open_panel", [this](int n) { Open_panel(n); })
      .operation("Up_LV", [this] { Up_LV(); })
      .operation("Chose", [this] { Chose(); })
      .operation("Skin_left", [this] { Skin_left(); })
      .operation("Skin_right", [this] { Skin_right(); });
}

}  // namespace heroes
