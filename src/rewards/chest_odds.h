#pragma once
#include <array>
#include <vector>

#include "core/hero.h"
#include "rewards/chest_roll.h"

namespace rewards {

// The chance of everything a chest of one kind can hold, for the player's weights and heroes as
// they stand now. Worked out from the roll's own steps and weight updates over every state the
// bonus rolls can reach, so it changes exactly as the roll does after every chest.
struct Chest_odds {
  int kind = 0;
  int coins_min = 0, coins_max = 0;
  int main_items = 0;
  int power_min = 0, power_max = 0;  // per power item, both ends included
  int cristals_min = 0, cristals_max = 0;
  int tickets = 0;        // tickets of a ticket item
  int token_doubler = 0;  // doubler of a doubler item
  double main_cristals = 0;   // one of the main items is cristals
  double bonus_cristals = 0;  // a bonus roll gives the cristals
  double bonus_power = 0;     // at least one bonus power item
  double tickets_chance = 0;  // at least one ticket item
  double doubler_chance = 0;  // at least one doubler item
  std::array<double, 7> new_hero{};  // by rarity
  std::array<double, 7> new_look{};
  // A roll lands on a rarity with no hero or look left for this player, and rolls again.
  std::array<double, 7> complete{};
  std::array<bool, 7> exhausted{};  // nothing of that rarity is left to find

  double any_new_hero() const;
  double any_new_look() const;
};

// `weights` is the stored table (not changed); `owned` the player's heroes; `catalogue` every
// hero by id.
Chest_odds chest_odds(int kind, std::array<int, Chest_weights::kSlots> weights,
                      const std::vector<core::HeroPtr>& owned, const std::vector<core::HeroPtr>& catalogue);

}  // namespace rewards
