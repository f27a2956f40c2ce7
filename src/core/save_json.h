#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/hero.h"
#include "platform/date_time.h"

namespace core {

using platform::DateTime;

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
  std::array<int, 12> chest_chanсe{};
  std::array<int, 7> hero_rarity_count{};
  std::array<int, 3> open_chest{};
  std::array<bool, 128> reward_add{};
  std::array<bool, 12> new_gameEvent{};
  std::array<bool, 71> pass_free_reward_add{};
  std::array<bool, 50> pass_active_reward_add{};
  std::array<bool, 3> ads_reward_show{};
  std::vector<HeroPtr> list_hero;

  // The active hero, or null when the list is empty (never, after start-up).
  Hero* active_hero() const {
    if (hero_active_n < 0 || hero_active_n >= static_cast<int>(list_hero.size())) return nullptr;
    return list_hero[static_cast<std::size_t>(hero_active_n)].get();
  }
};

// Field-by-field equality, heroes compared by value.
bool same_record(const Save_json& a, const Save_json& b);

}  // namespace core
