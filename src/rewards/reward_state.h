#pragma once
#include <array>
#include <vector>

#include "rewards/chest_roll.h"

namespace rewards {

// What the reward panel holds of the request it shows: the amounts and items the roll decided, and
// how far the sequence has come. Filled when a request arrives; read until its last step.
struct Reward_state {
  int skin_active = 0;
  int orden_active = 0;
  int show_power = 0;
  int show_power_bonus = 0;
  int item_count = 0;
  int item_show_count = 0;
  int item_bonus_count = 0;
  int count_bonus = 0;
  int item_n = 0;
  int multi_add = 0;
  int power_min = 0;
  int power_max = 0;
  int power_count = 0;
  int chest_n = 0;
  int hero_id = 0;
  int coint_count = 0;
  int cristal_count = 0;
  int ticket_count = 0;
  int token_count = 0;
  int skin_n = 0;
  bool cristal = false;
  bool chest_active = false;
  bool hero_add = false;
  bool token_add = false;
  bool ticket_add = false;
  bool cristal_add = false;
  bool cristal_bonus_add = false;
  bool skin_add = false;
  bool no_click = false;
  std::array<int, 12> chest_chanсe{};  // running totals of the last bonus draw ("с" is Cyrillic)
  static constexpr std::array<int, 12> base_chest_chanсe = Chest_weights::kBase;
  std::vector<int> power_add_list;
  std::vector<int> power_add_id;
  std::vector<int> power_bonus_add_list;
  std::vector<int> power_bonus_add_id;
  std::vector<Item> show_item;
};

}  // namespace rewards
