/*
 * Keeps nine counters in the saved record and shows them, with the player's name and icon, on
 * screen. The constructor subscribes to the context's events, and the handlers for plays and
 * rewards pick a counter by index and pass it to raise. Raising a counter leaves the texts as they
 * were: Show_stats rewrites them when the event that Open publishes arrives.
 */
#include "matches/statistics_panel.h"

#include <climits>

#include "core/save.h"
#include "matches/modes.h"

namespace matches {

Statistics_panel::Statistics_panel(core::Context& ctx) : ctx_(ctx) {
  // The order gives a saved icon_hero_n its meaning: 0 to 15 are box icons, 16 to 62 hero icons,
  // so 20 shows Box_icon_hero_4. Inserting a picture before the end would change icons already
  // chosen.
  for (int i = 0; i < kBoxIcons; ++i) icon_mass.push_back("User_badges/Box_icon_" + std::to_string(i));
  for (int i = 0; i < kHeroIcons; ++i) icon_mass.push_back("User_badges/Box_icon_hero_" + std::to_string(i));
  auto& ev = ctx.ev;
  ev.open_statistics_panel_event.subscribe([this] { Show_stats(); });
  ev.new_name_event.subscribe([this] { New_name(); });
  ev.end_game_event.subscribe([this](bool win) { End_game(win); });
  ev.end_full_game_event.subscribe([this](int count) { Add_booty(count); });
  ev.addReward_event.subscribe([this](const core::Reward_request& r) { Add_Reward(r.type, r.count, r.skin); });
  ev.new_cristal_event.subscribe([this](int n) { Add_Cristal(n); });
  ev.new_coint_event.subscribe([this](int n) { Add_Coint(n); });
  bind(ctx.ui);
}

void Statistics_panel::Open() { ctx_.ev.open_statistics_panel_event.publish(); }

void Statistics_panel::Show_stats() {
  const auto& stats = ctx_.save.save.statistics;
  for (int i = 0; i < kCounters; ++i)
    stat_t[static_cast<std::size_t>(i)].set_text(std::to_string(stats[static_cast<std::size_t>(i)]));
}

void Statistics_panel::New_name() {
  const auto& rec = ctx_.save.save;
  // An icon number outside the choices (a damaged record) shows the first choice.
  const int n = rec.icon_hero_n >= 0 && rec.icon_hero_n < static_cast<int>(icon_mass.size()) ? rec.icon_hero_n : 0;
  icon_stats.set_sprite(icon_mass[static_cast<std::size_t>(n)]);
  icon_main.set_sprite(icon_mass[static_cast<std::size_t>(n)]);
  name_stats.set_text(rec.name_hero);
  name_stats_2.set_text(rec.name_hero);
  name_main.set_text(rec.name_hero);
}

void Statistics_panel::raise(int index, long long amount) {
  if (amount <= 0) return;
  core::grant(ctx_.save.save.statistics[static_cast<std::size_t>(index)], amount, core::range_of("statistics"));
}

// Counter 1 takes every finished match; a win also raises 4 or 7 by the rule of the record's mode,
// so event_n must still name the mode just played when the event arrives.
void Statistics_panel::End_game(bool win) {
  raise(1, 1);
  if (!win) return;
  const Rule rule = mode_of(ctx_.save.save.event_n).rule;
  if (rule == Rule::ten_places || rule == Rule::five_places)
    raise(4, 1);
  else if (rule == Rule::standard)
    raise(7, 1);
}

void Statistics_panel::Add_booty(int count) { raise(0, count); }

// For a chest, count is its kind, not an amount: 0 raises counter 2, 1 raises 5, anything else
// raises 8, by one each time.
void Statistics_panel::Add_Reward(const std::string& type, int count, int) {
  if (type != "chest") return;
  raise(count == 0 ? 2 : count == 1 ? 5 : 8, 1);
}

void Statistics_panel::Add_Cristal(int count) { raise(3, count); }
void Statistics_panel::Add_Coint(int count) { raise(6, count); }

void Statistics_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Statistics_panel");
  for (int i = 0; i < kCounters; ++i) s.element("stat_t_" + std::to_string(i), stat_t[static_cast<std::size_t>(i)]);
  s.element("icon_stats", icon_stats)
      .element("icon_main", icon_main)
      .element("name_stats", name_stats)
      .element("name_stats_2", name_stats_2)
      .element("name_main", name_main)
      .operation("Open", std::function<void()>([this] { Open(); }));
}

}  // namespace matches
