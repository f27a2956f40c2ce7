/*
 * Fills and shows the page that lists what a chest kind can hold and how likely each part is.
 * Opening takes one snapshot of the odds from the record and the hero catalogue, writes the texts
 * from it, then makes the panel visible. A language change rewrites an open page from the same
 * snapshot, so its figures stay as they were at opening.
 */
#include "rewards/odds_panel.h"

#include <cmath>
#include <cstdio>

#include "core/hero_list.h"
#include "core/save.h"
#include "heroes/hero_info_panel.h"
#include "platform/clips.h"

namespace rewards {

Odds_panel::Odds_panel(core::Context& ctx) : ctx_(ctx) {
  // The page follows a language change while it is open.
  language_token_ = ctx.pf.localization.language_changed.subscribe([this] {
    // A hidden page needs no refresh: Open rewrites its texts before showing it.
    if (odds_panel.visible()) Show();
  });
  bind(ctx.ui);
}

// The localization outlives the main screen: a language change after this page went must not reach it.
Odds_panel::~Odds_panel() { ctx_.pf.localization.language_changed.unsubscribe(language_token_); }

std::string Odds_panel::percent(double p) {
  if (p <= 0) return "0 %";
  // Below this, two decimals would round to 0.00: 0.00004 is 0.004 %, while 0.00007 still prints
  // as 0.01 %.
  if (p < 0.00005) return "< 0.01 %";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f %%", 100.0 * p);
  return buf;
}

std::string Odds_panel::tr(const char* key) { return ctx_.pf.localization.text(key); }

void Odds_panel::Open(int kind) {
  if (kind < 0 || kind > 2) return;
  chest_n = kind;
  // Must come before Show, which reads only this stored copy.
  odds = chest_odds(kind, ctx_.save.save.chest_chanсe, ctx_.save.save.list_hero, ctx_.heroes.list_hero);
  Show();
  odds_panel.set_visible(true);
}

void Odds_panel::Close() {
  if (!odds_panel.visible()) return;
  odds_panel.set_visible(false);
  ctx_.ev.sound_event.publish(platform::clip::Back);
}

bool Odds_panel::Back() {
  if (!odds_panel.visible()) return false;
  Close();
  return true;
}

void Odds_panel::Show() {
  const Chest_odds& o = odds;
  auto range = [](int a, int b) { return std::to_string(a) + "–" + std::to_string(b); };
  auto row = [this](int i, const std::string& label, const std::string& value) {
    label_t[static_cast<std::size_t>(i)].set_text(label);
    value_t[static_cast<std::size_t>(i)].set_text(value);
  };
  title_t.set_text(tr(("Chest.Name_" + std::to_string(o.kind)).c_str()));
  row(0, tr("Odds.Coins"), range(o.coins_min, o.coins_max));
  row(1, tr("Odds.Power"), std::to_string(o.main_items) + " × " + range(o.power_min, o.power_max));
  // Cristals can come from the main or the bonus part; one figure adds both, so 0.20 and 0.05
  // print as 25.00 %.
  const double any_cristals = o.main_cristals + o.bonus_cristals;
  row(2, tr("Odds.Cristals"), range(o.cristals_min, o.cristals_max) + " · " + percent(any_cristals));
  row(3, tr("Odds.BonusPower"), range(o.power_min, o.power_max) + " · " + percent(o.bonus_power));
  row(4, tr("Odds.Tickets"), std::to_string(o.tickets) + " · " + percent(o.tickets_chance));
  row(5, tr("Odds.Doubler"), std::to_string(o.token_doubler) + " · " + percent(o.doubler_chance));
  for (int r = 0; r < 7; ++r) {
    const auto k = static_cast<std::size_t>(r);
    std::string value;
    if (o.exhausted[k])
      value = tr("Odds.Complete") + " " + percent(o.complete[k]);
    else
      value = tr("Odds.NewHero") + " " + percent(o.new_hero[k]) + " · " + tr("Odds.NewLook") + " " +
              percent(o.new_look[k]);
    // Rarities 0 to 6 take rows 6 to 12, the last of kRows.
    row(6 + r, tr(("Hero.Rarity_" + std::to_string(r)).c_str()), value);
    // Each rarity in its own colour; the top rarity has no single one, so a pale prism pink.
    const auto colour = heroes::Hero_info_panel::Rarity_color(r);
    label_t[static_cast<std::size_t>(6 + r)].set("color", colour ? colour->hex() : std::string("#ffc8f4"));
    label_t[static_cast<std::size_t>(6 + r)].set("mark", heroes::Hero_info_panel::Rarity_mark(r));
  }
  note_t.set_text(tr("Odds.Note"));
}

void Odds_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Odds_panel");
  s.element("odds_panel", odds_panel).element("title_t", title_t).element("note_t", note_t);
  // The numbers match the rows written by Show: label_6 and value_6 belong to rarity 0.
  for (int i = 0; i < kRows; ++i) {
    s.element("label_" + std::to_string(i), label_t[static_cast<std::size_t>(i)]);
    s.element("value_" + std::to_string(i), value_t[static_cast<std::size_t>(i)]);
  }
  s.operation_int("Open", [this](int kind) { Open(kind); });
  s.operation("Close", std::function<void()>([this] { Close(); }));
}

}  // namespace rewards
