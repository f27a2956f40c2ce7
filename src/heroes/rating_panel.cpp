#include "heroes/rating_panel.h"

#include <algorithm>

#include "core/save.h"

namespace heroes {

Rating_panel::Rating_panel(core::Context& ctx) : Hero_info_panel(ctx) {
  // The rows are the arrays above; there is nothing to collect from a layout.
  Load_icon();
  ctx.ev.open_rating_panel_event.subscribe([this] { Show(); });
  bind(ctx.ui);
}

std::string Rating_panel::Avatar(int n) {
  if (n < 0 || n >= kAvatars) n = 0;
  if (n < 16) return "User_badges/Box_icon_" + std::to_string(n);
  return "User_badges/Box_icon_hero_" + std::to_string(n - 16);
}

void Rating_panel::Load_icon() {
  for (int i = 0; i < kIcons; ++i) icon_mass[static_cast<std::size_t>(i)] = Avatar(i);
}

void Rating_panel::Open() { ctx_.ev.open_rating_panel_event.publish(); }

void Rating_panel::Show() {
  const auto& rec = ctx_.save.save;
  // Wide sums: a damaged booty near the int limit must not wrap round into a negative score.
  const long long booty = rec.booty_count;
  long long running = kLowest;
  for (int row = kRows - 1; row >= 0; --row) {
    const auto i = static_cast<std::size_t>(row);
    icon_player[i].set_sprite(icon_mass[static_cast<std::size_t>(ctx_.pf.random.range(0, kIcons))]);
    name_player[i].set_text(i < name_list.size() ? name_list[i] : std::string{});
    booty_player[i].set_text(std::to_string(running + booty));
    n_player[i].set_text(std::to_string(row + 1));
    running += kStep;
  }
  booty_t.set_text(std::to_string(rec.booty_count));
  name_t.set_text(rec.name_hero);
  // The full avatar set: the row icons stop at 55, while a chosen avatar goes up to 62.
  icon_hero.set_sprite(Avatar(rec.icon_hero_n));
  n_hero.set_text(std::to_string(std::max(kBestShownRank, kRankBase - booty)));
}

void Rating_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Rating_panel");
  s.element("name_t", name_t).element("booty_t", booty_t).element("n_hero", n_hero).element("icon_hero", icon_hero);
  for (int row = 0; row < kRows; ++row) {
    const auto i = static_cast<std::size_t>(row);
    const std::string n = std::to_string(row);
    s.element("icon_player_" + n, icon_player[i])
        .element("name_player_" + n, name_player[i])
        .element("booty_player_" + n, booty_player[i])
        .element("n_player_" + n, n_player[i]);
  }
  s.operation("Open", [this] { Open(); });
}

}  // namespace heroes
