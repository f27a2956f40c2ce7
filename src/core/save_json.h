#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/hero.h"
#include "platform/date_time.h"

namespace core {

using platform::DateTime;

// A "power" reward whose price or gift is taken but whose hero the player has not picked yet. It is
// offered again at start-up until a hero is picked, so a quit at the choice loses nothing.
struct Power_wait {
  int count = 0;     // the power to give
  std::string from;  // who granted it (a word of reward_from)
  bool waiting() const { return count > 0; }
  bool operator==(const Power_wait&) const = default;
};

// The save record: all of the player's progress. Fields in their stored order.
struct Save_json {
  bool new_game = false;
  bool shop_free_add = false;
  bool buy_pass = false;
  bool music = false;
  bool sound = false;
  bool show_ads = false;
  bool start_ads_timer = false;
  bool rate = false;
  bool pass_2 = false;
  int icon_hero_n = 0;
  int event_n = 0;
  int hero_n = 0;
  int cristals_count = 0;
  int coint_count = 0;
  int ticket_count = 0;
  int star_count = 0;
  int tokens_count = 0;
  int tokens_star_count = 0;
  int booty_count = 0;
  int game_play_count = 0;
  int chest_1_count = 0;
  int chest_2_count = 0;
  int pass_count = 0;
  int lv_pass_count = 0;
  int hero_active_n = 0;
  int token_x2_count = 0;
  int multiplier_max_count = 0;
  int shop_free = 0;
  int shop_free_count = 0;
  int language_n = 0;
  int game_count = 0;
  int game_timer_minutes = 0;
  std::string name_hero;
  DateTime dateTime_event = DateTime::min();
  DateTime dateTime_shop_free = DateTime::min();
  DateTime dateTime_ads_reward = DateTime::min();
  std::array<int, 9> statistics{};
  std::array<int, 12> chest_chanсe{};  // the "с" is Cyrillic (U+0441), as in the stored key
  std::array<int, 7> hero_rarity_count{};
  std::array<int, 3> open_chest{};
  std::array<bool, 128> reward_add{};
  std::array<bool, 12> new_gameEvent{};
  std::array<bool, 71> pass_free_reward_add{};
  std::array<bool, 50> pass_active_reward_add{};
  std::array<bool, 3> ads_reward_show{};
  std::vector<HeroPtr> list_hero;
  // Stored only while one waits: a record without one is written as before it existed.
  Power_wait power_wait;

  // The active hero, or null when the list is empty (never, after start-up).
  Hero* active_hero() const {
    if (hero_active_n < 0 || hero_active_n >= static_cast<int>(list_hero.size())) return nullptr;
    return list_hero[static_cast<std::size_t>(hero_active_n)].get();
  }
};

// The stored key of the chest weights, spelt with a Cyrillic letter as the record's field is.
inline constexpr std::string_view kChestChanceKey = "chest_chan\xD1\x81" "e";

// The record's members, listed once, in stored order: `v(name, field...)` is called for each member
// with that member of every record given (one record to write or read it, two to compare). The
// writer, the reader and the comparison all walk this list; a new member is added here only.
template <typename V, typename... R>
void visit_fields(V&& v, R&... s) {
  v("new_game", s.new_game...);
  v("shop_free_add", s.shop_free_add...);
  v("buy_pass", s.buy_pass...);
  v("music", s.music...);
  v("sound", s.sound...);
  v("show_ads", s.show_ads...);
  v("start_ads_timer", s.start_ads_timer...);
  v("rate", s.rate...);
  v("pass_2", s.pass_2...);
  v("icon_hero_n", s.icon_hero_n...);
  v("event_n", s.event_n...);
  v("hero_n", s.hero_n...);
  v("cristals_count", s.cristals_count...);
  v("coint_count", s.coint_count...);
  v("ticket_count", s.ticket_count...);
  v("star_count", s.star_count...);
  v("tokens_count", s.tokens_count...);
  v("tokens_star_count", s.tokens_star_count...);
  v("booty_count", s.booty_count...);
  v("game_play_count", s.game_play_count...);
  v("chest_1_count", s.chest_1_count...);
  v("chest_2_count", s.chest_2_count...);
  v("pass_count", s.pass_count...);
  v("lv_pass_count", s.lv_pass_count...);
  v("hero_active_n", s.hero_active_n...);
  v("token_x2_count", s.token_x2_count...);
  v("multiplier_max_count", s.multiplier_max_count...);
  v("shop_free", s.shop_free...);
  v("shop_free_count", s.shop_free_count...);
  v("language_n", s.language_n...);
  v("game_count", s.game_count...);
  v("game_timer_minutes", s.game_timer_minutes...);
  v("name_hero", s.name_hero...);
  v("dateTime_event", s.dateTime_event...);
  v("dateTime_shop_free", s.dateTime_shop_free...);
  v("dateTime_ads_reward", s.dateTime_ads_reward...);
  v("statistics", s.statistics...);
  v(kChestChanceKey, s.chest_chanсe...);
  v("hero_rarity_count", s.hero_rarity_count...);
  v("open_chest", s.open_chest...);
  v("reward_add", s.reward_add...);
  v("new_gameEvent", s.new_gameEvent...);
  v("pass_free_reward_add", s.pass_free_reward_add...);
  v("pass_active_reward_add", s.pass_active_reward_add...);
  v("ads_reward_show", s.ads_reward_show...);
  v("list_hero", s.list_hero...);
  v("power_wait", s.power_wait...);
}

// The same for a hero record's members.
template <typename V, typename... H>
void visit_hero_fields(V&& v, H&... h) {
  v("id", h.id...);
  v("booty", h.booty...);
  v("power_lv", h.power_lv...);
  v("power", h.power...);
  v("skin_active", h.skin_active...);
  v("rarity", h.rarity...);
  v("class_n", h.class_n...);
  v("skin_max", h.skin_max...);
  v("statistics", h.statistics...);
  v("skin_open", h.skin_open...);
}

// The whole numbers each member can hold: its fresh value and everything play can make of it.
// A record read from the store is held to these, member by member, and every grant saturates at
// the top, so a value play left at its limit is still sound at the next start. An array's range is
// that of each element. Places and looks are checked against the hero list and the catalogue too.
struct Range {
  int lo;
  int hi;
};

// Balances, counts and tallies stop here: a billion is out of reach of any player, and any single
// grant added to it still fits in 32 bits before it is held.
inline constexpr int kCountMax = 1'000'000'000;

struct Member_range {
  std::string_view name;
  Range range;
};

inline constexpr Member_range kRecordRanges[] = {
    {"icon_hero_n", {0, 62}},             // 16 box pictures, then 47 hero pictures
    {"event_n", {0, 11}},                 // the twelve game modes
    {"hero_n", {0, 46}},                  // never changed by play; a catalogue id at most
    {"cristals_count", {0, kCountMax}},   // balances are spent only when they cover the price
    {"coint_count", {0, kCountMax}},
    {"ticket_count", {0, kCountMax}},
    {"star_count", {0, kCountMax}},
    {"tokens_count", {0, kCountMax}},     // turned into chests at the next refresh, 1000 at a time
    {"tokens_star_count", {0, 9}},        // turned into a chest in the step that makes it 10
    {"booty_count", {0, kCountMax}},      // a match result never takes it below 0
    {"game_play_count", {0, 30}},         // a play holds at most 30 matches; 0 is the fresh value
    {"chest_1_count", {0, kCountMax}},
    {"chest_2_count", {0, kCountMax}},
    {"pass_count", {0, kCountMax}},       // levels are taken from it 1000 at a time
    {"lv_pass_count", {0, kCountMax}},    // levels past the last node keep giving chests
    {"hero_active_n", {0, 46}},           // a place in the hero list, checked against its length too
    {"token_x2_count", {0, kCountMax}},   // the doubler never goes below 0
    {"multiplier_max_count", {0, 30}},
    {"shop_free", {0, 1}},                // 1 cristals, 0 coins
    {"shop_free_count", {0, 55}},         // drawn from 5 to 15 cristals or 15 to 55 coins
    {"language_n", {0, 8}},               // nine languages
    {"game_count", {0, 1'000'000}},       // counts down from a million and starts again there
    {"game_timer_minutes", {0, kCountMax}},
    {"statistics", {0, kCountMax}},       // lifetime counters, only ever raised
    {kChestChanceKey, {0, 100'000}},      // the roll scales them to sum to at most the top draw
    {"hero_rarity_count", {0, kCountMax}},
    {"open_chest", {0, kCountMax}},
    {"power_wait", {0, kCountMax}},       // its count: rewards that wait join theirs
};

inline constexpr Member_range kHeroRanges[] = {
    {"id", {0, 46}},                  // and below the catalogue's length
    {"booty", {0, kCountMax}},        // a match result never takes it below 0
    {"power_lv", {1, 9}},
    {"power", {0, kCountMax}},        // a level-up takes only what the player has
    {"skin_active", {0, kCountMax}},  // and one of the hero's looks in the catalogue
    {"rarity", {0, 6}},
    {"class_n", {0, kCountMax}},      // a text key; the catalogue says which exist
    {"skin_max", {0, kCountMax}},     // and at most the hero's looks in the catalogue
    {"statistics", {0, 5}},           // segments of a bar of five
    {"skin_open", {0, kCountMax}},    // each one of the hero's looks in the catalogue
};

template <std::size_t N>
constexpr const Range* find_range(const Member_range (&table)[N], std::string_view name) {
  for (const Member_range& m : table)
    if (m.name == name) return &m.range;
  return nullptr;
}

// The range of a record member, by its stored name; a name without one does not compile.
consteval Range range_of(std::string_view name) {
  const Range* r = find_range(kRecordRanges, name);
  if (!r) throw "no range for this member";
  return *r;
}
consteval Range hero_range_of(std::string_view name) {
  const Range* r = find_range(kHeroRanges, name);
  if (!r) throw "no range for this hero member";
  return *r;
}

// Adds `amount` (negative to take) to a member, held within its range: a balance at its top
// stays there instead of climbing past what the next start accepts.
constexpr void grant(int& member, long long amount, Range r) {
  const long long v = static_cast<long long>(member) + amount;
  member = static_cast<int>(v < r.lo ? r.lo : v > r.hi ? r.hi : v);
}

// Member-by-member equality, heroes compared by value.
bool same_record(const Save_json& a, const Save_json& b);

}  // namespace core
