/*
 * Fills the elements of one hero card from the save record and the catalogue, and builds the
 * tables of picture names that cards share. The constructor gives a view blank tables; the loaders
 * replace them with named ones, so a view runs the loaders it needs before it shows pictures. In
 * the Show_ methods `active` picks the source: the player's active hero, or the hero whose
 * catalogue id is in `id`. Show_rank has to run before Show_booty_progress, which prints the `max`
 * it leaves behind.
 */
#include "heroes/hero_info_panel.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "core/hero_list.h"
#include "core/save.h"

namespace heroes {

namespace {

// Lower bound of each rank band; the upper bound of a band is the lower bound of the next.
constexpr std::array<int, Hero_info_panel::kRanks> kRankFrom{
    0,   10,  20,  30,  40,  60,  80,  100, 120, 140, 160,  180,  220,  260,  300,  340,  380, 420,
    460, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000, 1100, 1200, 1300, 1400, 1500};

// One table per kind and length for the whole program; views of games with the same catalogue
// size share it. The name of entry i is made by `name`.
template <class T>
Shared_list<T> shared_table(const char* kind, std::size_t n, const std::function<T(std::size_t)>& name) {
  static std::mutex mutex;
  static std::map<std::pair<std::string, std::size_t>, std::shared_ptr<const std::vector<T>>> tables;
  // Held while the table is filled, so two threads asking for the same kind and length end up with
  // one table. `name` must therefore not call shared_table for the same T: the mutex is not
  // recursive.
  const std::lock_guard<std::mutex> lock(mutex);
  // The key holds the kind's text and the length but not `name`: the first caller's function fixes
  // the entries, so each naming scheme needs a kind of its own.
  auto& table = tables[{kind, n}];
  if (!table) {
    auto items = std::make_shared<std::vector<T>>();
    items->reserve(n);
    for (std::size_t i = 0; i < n; ++i) items->push_back(name(i));
    // Stored only once complete: if `name` throws, the entry stays null and the next call builds
    // it again.
    table = std::move(items);
  }
  return Shared_list<T>(table);
}

Shared_list<std::string> blank_names(std::size_t n) {
  return shared_table<std::string>("blank", n, [](std::size_t) { return std::string(); });
}

const Color32 kPowerShort{255, 65, 231, 255};
const Color32 kPowerReady{0, 255, 34, 255};

}  // namespace

std::string Color32::hex() const {
  // Views colour many elements at each refresh: no formatting machinery for eight digits.
  static constexpr char kDigits[] = "0123456789abcdef";
  // Alpha decides the length and is written first: {0, 255, 34, 255} gives "#00ff22", and the same
  // colour with alpha 128 gives "#8000ff22". put keeps only the low 8 bits of a channel.
  std::string out(a == 255 ? 7 : 9, '#');
  auto put = [&out](std::size_t i, int c) {
    out[i] = kDigits[(c >> 4) & 15];
    out[i + 1] = kDigits[c & 15];
  };
  std::size_t i = 1;
  if (a != 255) {
    put(i, a);
    i += 2;
  }
  put(i, r);
  put(i + 2, g);
  put(i + 4, b);
  return out;
}

Hero_info_panel::Hero_info_panel(core::Context& ctx) : ctx_(ctx) {
  // A game makes some ninety cards: the blank tables of its catalogue's size are found once.
  struct Blanks {
    std::size_t n;
    Shared_list<std::string> names, ranks;
    Shared_list<Skins> skins;
  };
  static std::mutex mutex;
  static std::vector<Blanks> made;
  const auto n = static_cast<std::size_t>(ctx.heroes.count());
  std::optional<Blanks> blanks;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    for (const auto& b : made)
      if (b.n == n) blanks = b;
  }
  // Built without holding the lock. Two threads may both miss and add an entry for the same n, but
  // shared_table hands both the same tables, so either entry serves.
  if (!blanks) {
    Blanks b{n, blank_names(n), blank_names(kRanks), shared_table<Skins>("blank", n, [](std::size_t) { return Skins{}; })};
    const std::lock_guard<std::mutex> lock(mutex);
    made.push_back(b);
    blanks = std::move(b);
  }
  // One blank table can stand in for three members because no view writes to a table: a loader
  // points its member at another one.
  hero_mass = blanks->names;
  skins_mass = blanks->skins;
  rank_sprite = blanks->ranks;
  icon_sprite = blanks->names;
  icon_box_sprite = blanks->names;
  rarity_i.set("mark", std::string{});  // published from the start, as the layout reads it
}

core::Hero* Hero_info_panel::record(bool active) const {
  const auto& list = ctx_.save.save.list_hero;
  const int place = Check_order(active, id);
  // The active place comes straight from the save, so it is checked here. With active false, a
  // hero that is not owned yields place 0, the first record in the list; callers therefore ask
  // Check_add first.
  if (place < 0 || place >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(place)].get();
}

int Hero_info_panel::catalogue_rarity(int hero_id) const {
  const auto* row = ctx_.heroes.row(hero_id);
  return row ? row->rarity : -1;
}

int Hero_info_panel::Check_order(bool active, int check_id) const {
  const auto& rec = ctx_.save.save;
  if (active) return rec.hero_active_n;
  for (std::size_t i = 0; i < rec.list_hero.size(); ++i)
    if (rec.list_hero[i]->id == check_id) return static_cast<int>(i);
  // Also the answer when the first record matches, so 0 alone does not prove that the hero is
  // owned; Check_add tells the two apart.
  return 0;
}

int Hero_info_panel::Check_id(bool active, int check_id) const {
  if (!active) return check_id;
  const auto* hero = ctx_.save.save.active_hero();
  // With no active hero the caller's id is used, so Show_name and Show_skin still have a hero to
  // show.
  return hero ? hero->id : check_id;
}

bool Hero_info_panel::Check_add(int check_id) const {
  const auto& list = ctx_.save.save.list_hero;
  return std::any_of(list.begin(), list.end(), [&](const core::HeroPtr& h) { return h->id == check_id; });
}

void Hero_info_panel::Show_name(bool active) {
  name_t.set_text(ctx_.pf.localization.text("Hero.Name_" + std::to_string(Check_id(active, id))));
}

void Hero_info_panel::Show_power(bool active) {
  const auto* hero = record(active);
  if (!hero) return;
  // A damaged record may hold a level outside 1 to 9: read the nearest level's target.
  const int level = std::clamp(hero->power_lv, 1, kLevels);
  // The table starts at level 1: level 3 reads entry 2, a target of 40.
  const int needed = up_lv_power[static_cast<std::size_t>(level - 1)];
  // Kept after the call: Hero_full_info::Up_LV reads new_lv to accept or refuse a press, so this
  // method must run again whenever power or level changes.
  new_lv = hero->power >= needed;
  anima_power.set_visible(new_lv);
  slider_i.set_color((new_lv ? kPowerReady : kPowerShort).hex());
  if (icon_up_power_lv) icon_up_power_lv->set_visible(new_lv);
  power_t.set_text(std::to_string(hero->power) + "/" + std::to_string(needed));
  slider_power.set_max(needed);
  slider_power.set_value(hero->power);
}

void Hero_info_panel::Show_lv_power(bool active) {
  if (const auto* hero = record(active)) power_lv_t.set_text(std::to_string(hero->power_lv));
}

void Hero_info_panel::Show_booty(bool active) {
  if (const auto* hero = record(active)) booty_t.set_text(std::to_string(hero->booty));
}

void Hero_info_panel::Show_booty_progress(bool active) {
  if (const auto* hero = record(active))
    booty_t.set_text(std::to_string(hero->booty) + "/" + std::to_string(max));
}

// Takes the first band whose upper bound lies above the booty: 45 is not below 40 but is below 60,
// giving {4, 40, 60}. A booty equal to a bound belongs to the higher band.
Hero_info_panel::Band Hero_info_panel::Rank_band(int booty) {
  for (int r = 0; r + 1 < kRanks; ++r)
    if (booty < kRankFrom[static_cast<std::size_t>(r + 1)])
      return {r, kRankFrom[static_cast<std::size_t>(r)], kRankFrom[static_cast<std::size_t>(r + 1)]};
  // The last band has no next bound, so its upper repeats its lower one: 1700 gives {34, 1500,
  // 1500}.
  return {kRanks - 1, kRankFrom.back(), kRankFrom.back()};
}

void Hero_info_panel::Show_rank(bool active) {
  const auto* hero = record(active);
  if (!hero) return;
  const Band band = Rank_band(hero->booty);
  max = band.upper;
  rank_icon.set_sprite(rank_sprite[static_cast<std::size_t>(band.rank)]);
  // The slider measures progress inside the band, not total booty: 45 in the band 40 to 60 shows
  // as 5 of 20.
  slider_rank.set_max(max - band.from);
  slider_rank.set_value(hero->booty - band.from);
}

std::optional<Color32> Hero_info_panel::Rarity_color(int rarity) {
  switch (rarity) {
    case 0: return Color32{149, 214, 244, 255};
    case 1: return Color32{46, 221, 28, 255};
    case 2: return Color32{3, 134, 248, 255};
    case 3: return Color32{177, 22, 238, 255};
    case 4: return Color32{239, 65, 64, 255};
    case 5: return Color32{248, 200, 32, 255};
    default: return std::nullopt;
  }
}

std::string Hero_info_panel::Rarity_mark(int rarity) {
  // A numeral reads the same in every language and shows the rank at a glance.
  static constexpr std::array<const char*, 7> kMarks{"I", "II", "III", "IV", "V", "VI", "VII"};
  if (rarity < 0 || rarity >= static_cast<int>(kMarks.size())) return {};
  return kMarks[static_cast<std::size_t>(rarity)];
}

void Hero_info_panel::Color_rarity() {
  const int rarity = catalogue_rarity(id);
  // Without a colour for the rarity the element's colour is left alone, but the mark is still
  // written: an id outside the catalogue has rarity -1 and gets an empty mark.
  if (auto c = Rarity_color(rarity)) rarity_i.set_color(c->hex());
  rarity_i.set("mark", Rarity_mark(rarity));
}

std::string Hero_info_panel::Portrait(int hero_id, int skin) {
  return "Hero/Hero_" + std::to_string(hero_id) + "_" + std::to_string(skin);
}

void Hero_info_panel::Show_skin(bool active) {
  const int hero_id = Check_id(active, id);
  int skin = 0;
  if (active) {
    if (const auto* hero = ctx_.save.save.active_hero()) skin = hero->skin_active;
  } else if (Check_add(hero_id)) {
    // Reached only after Check_add, since Check_order would otherwise point at the first owned
    // hero and lend its look to this one. A hero not owned keeps look 0.
    skin = ctx_.save.save.list_hero[static_cast<std::size_t>(Check_order(false, hero_id))]->skin_active;
  }
  if (hero_id < 0 || hero_id >= static_cast<int>(skins_mass.size())) return;
  const auto& looks = skins_mass[static_cast<std::size_t>(hero_id)].skin_list;
  // A look the hero's portrait lacks (a damaged record) falls back to the default look.
  if (skin < 0 || skin >= static_cast<int>(looks.size())) skin = 0;
  // The looks are empty only until StartSkin has run; hero_mass then still holds its blank name
  // for the hero.
  hero_tr.set_sprite(looks.empty() ? hero_mass[static_cast<std::size_t>(hero_id)]
                                   : looks[static_cast<std::size_t>(skin)]);
}

void Hero_info_panel::StartSkin() {
  // Read from this game's catalogue, which also learns each hero's look count. The names depend on
  // nothing but those counts: games whose catalogues give the same counts share one table.
  auto& catalogue = ctx_.heroes;
  std::vector<int> counts;
  counts.reserve(static_cast<std::size_t>(std::max(catalogue.count(), 0)));
  for (int i = 0; i < catalogue.count(); ++i) {
    const auto* row = catalogue.row(i);
    // At least one look per hero, even without a row, so after StartSkin look 0 exists for every
    // catalogue id.
    const int looks = row ? std::max(row->skins, 1) : 1;
    counts.push_back(looks);
    // Written on each call, even when the tables are already cached, because skin_max belongs to
    // this game's catalogue and not to the shared tables.
    catalogue.list_hero[static_cast<std::size_t>(i)]->skin_max = looks;
  }
  using Tables = std::pair<std::shared_ptr<const std::vector<std::string>>, std::shared_ptr<const std::vector<Skins>>>;
  static std::mutex mutex;
  static std::map<std::vector<int>, Tables> by_counts;
  Tables tables;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (auto it = by_counts.find(counts); it != by_counts.end()) tables = it->second;
  }
  if (!tables.first) {
    auto portraits = std::make_shared<std::vector<std::string>>();
    auto skins = std::make_shared<std::vector<Skins>>();
    portraits->reserve(counts.size());
    skins->reserve(counts.size());
    // Counts {1, 3} give hero 0 the name "Hero/Hero_0_0" and hero 1 the names "Hero/Hero_1_0" to
    // "Hero/Hero_1_2".
    for (std::size_t i = 0; i < counts.size(); ++i) {
      const int hero = static_cast<int>(i);
      portraits->push_back(Portrait(hero, 0));
      auto& looks = skins->emplace_back();
      for (int s = 0; s < counts[i]; ++s) {
        looks.skin_list.push_back(Portrait(hero, s));
        looks.skin_list_i.push_back(Portrait(hero, s));
      }
    }
    tables = {std::move(portraits), std::move(skins)};
    const std::lock_guard<std::mutex> lock(mutex);
    // If another thread stored the same counts meanwhile, emplace keeps that entry and this build
    // is dropped, so views still share one table. `counts` may be moved from here and must not be
    // read afterwards.
    tables = by_counts.emplace(std::move(counts), tables).first->second;
  }
  hero_mass = Shared_list<std::string>(std::move(tables.first));
  skins_mass = Shared_list<Skins>(std::move(tables.second));
}

void Hero_info_panel::Load_Rang() {
  // Picture numbers run one ahead of the rank index: rank 0 uses "rank/rank_1", rank 34
  // "rank/rank_35".
  rank_sprite = shared_table<std::string>("rank", kRanks, [](std::size_t r) { return "rank/rank_" + std::to_string(r + 1); });
}

void Hero_info_panel::Load_Icon() {
  // The length comes from the table being replaced, which the constructor sized to the catalogue.
  // Unlike ranks, icons are numbered from 0, by catalogue id.
  icon_sprite = shared_table<std::string>("icon", icon_sprite.size(),
                                          [](std::size_t i) { return "Hero_icon/Icon_hero_" + std::to_string(i); });
}

void Hero_info_panel::Load_Icon_box() {
  icon_box_sprite = shared_table<std::string>(
      "icon_box", icon_box_sprite.size(), [](std::size_t i) { return "User_badges/Box_icon_hero_" + std::to_string(i); });
}

void Hero_info_panel::bind_base(ui::Registry::Scope& s) {
  s.element("name_t", name_t)
      .element("power_t", power_t)
      .element("power_lv_t", power_lv_t)
      .element("booty_t", booty_t)
      .element("hero_tr", hero_tr)
      .element("rank_icon", rank_icon)
      .element("slider_i", slider_i)
      .element("slider_rank", slider_rank)
      .element("slider_power", slider_power)
      .element("anima_power", anima_power)
      .element("rarity_i", rarity_i);
  // The mark is listed only if it was emplaced before this call, so a card creates it before
  // binding.
  if (icon_up_power_lv) s.element("icon_up_power_lv", *icon_up_power_lv);
}

}  // namespace heroes
