#pragma once
#include <array>
#include <vector>

#include "core/hero.h"
#include "platform/random.h"

namespace rewards {

// The reward panel's step panels, "Add_reward.reward_<n>"; the layout reads the same numbers from
// the "Add_reward.steps" element.
enum Step : int {
  Step_chest = 0,  // 0 to 2: the closed chest of each kind
  Step_hero = 3,   // a new hero or look, with the new-hero card
  Step_coins = 4,
  Step_cristals = 5,
  Step_tickets = 6,
  Step_doubler = 7,
  Step_multiplier = 8,
  Step_power = 9,  // with the power-gain card
  Step_choice = 10,
  Step_summary = 11,
  Step_pass = 12,
  Step_count = 13,
};

// One step of a chest's presentation. The numbers are the item codes of the reward panel's list.
enum class Item : int {
  Open = 0,            // the chest opens, with its coins
  Power = 1,           // the next main power entry
  Cristals = 2,        // the main cristals
  Bonus_power = 3,     // the next bonus power entry
  Bonus_cristals = 4,
  Tickets = 5,
  Token_doubler = 6,
  Skin = 7,            // a new look (already worn: the roll credits it)
  Hero = 8,            // a new hero, joining when its step shows
};

// How an item is shown: the step panel it opens and whether it counts as a bonus step. The one place
// that says so; what each credits is Add_reward::Credit.
struct Item_look {
  int step;  // index of the reward panel's step panel
  bool bonus;
};
Item_look look_of(Item item);

// The twelve adaptive weights of the bonus rolls, over the record's stored array. Slot 0 is
// "nothing more", 1 to 7 a hero or look of rarity 0 to 6, 8 tickets, 9 the token doubler, 10
// cristals, 11 power.
class Chest_weights {
 public:
  static constexpr int kSlots = 12;
  static constexpr std::array<int, kSlots> kBase{65717, 4000, 2667, 1333, 667, 333,
                                                 167,   117,  2000, 3000, 10000, 10000};
  static constexpr int kTop = 100000;  // the highest bonus draw

  explicit Chest_weights(std::array<int, kSlots>& stored) : w_(stored) {}

  // Scales the weights to sum to at most kTop, in single precision as the stored weights always
  // were. A negative weight counts as none; a table without any weight starts again from the base.
  void normalise();
  void add(int slot, int amount);  // then normalise
  void to_base(int slot);          // then normalise
  // Takes a slot out of the roll being drawn (no hero or look of that rarity is left).
  void exhaust(int slot) { w_[static_cast<std::size_t>(slot)] = 0; }

  // The three adjustments after a bonus roll, each one slot at a time.
  void after_nothing();      // slots 1-7 +500, slots 10 and 11 +3000
  void after_new_hero();     // slots 1-7 to base, slots 10 and 11 +3000
  void after_cristals_or_power();  // slots 1-7 +500, slots 10 and 11 to base

  // Normalises, fills `totals` with the running totals and says which slot a draw in [0, kTop]
  // lands in. Draws at or past the last total land in slot 11.
  int slot_of(int draw, std::array<int, kSlots>& totals);

  const std::array<int, kSlots>& values() const { return w_; }

 private:
  std::array<int, kSlots>& w_;
};

struct Power_entry {
  int id = 0;      // hero id
  int amount = 0;
  bool operator==(const Power_entry&) const = default;
};

// Everything a chest holds, decided at once.
struct Chest_contents {
  int kind = 0;  // the kind whose amounts apply: 0, 1 or 2
  int coins = 0;
  int main_items = 0;
  int power_min = 0;  // a power item draws from power_min to power_max - 1
  int power_max = 0;
  std::vector<Item> items;  // the steps in show order, Open first
  std::vector<Power_entry> main_power;
  std::vector<Power_entry> bonus_power;
  int cristals = 0;
  bool cristals_main = false;
  bool cristals_bonus = false;
  int tickets = 0;
  int token_doubler = 0;
  int hero_id = 0;  // of the new hero or look
  bool new_hero = false;
  bool new_skin = false;
  int skin = 0;           // the look drawn
  int skin_owner = 0;     // the place in the owned list of the hero whose look was drawn
  int skin_before = 0;    // the look that hero wore before
  int bonus_power_rolls = 0;  // bonus rolls that gave power, merged into an entry or not
  int main_steps = 1;     // 1 plus the main item steps
  int bonus_steps = 0;
  std::array<int, Chest_weights::kSlots> totals{};  // running totals of the last bonus draw
};

// Rolls a chest of `kind` (any kind but 0 and 1 gets kind 2's amounts) for a player owning `owned`,
// drawing new heroes from `catalogue` (element i is the hero of id i). The weights adapt in place;
// nothing else is changed: the caller credits the drawn look at once and the rest step by step.
Chest_contents roll_chest(int kind, Chest_weights weights, const std::vector<core::HeroPtr>& owned,
                          const std::vector<core::HeroPtr>& catalogue, platform::Random& random);

// Heroes that never come out of a chest as new heroes (they reach the player in other ways).
bool never_from_chest(int hero_id);

// Whether a chest may not give `look` of hero `hero_id` to a player who has the looks `open`.
bool look_refused(int hero_id, int look, const std::vector<int>& open);

// What a chest of a kind holds, by kind (any kind but 0 and 1 is kind 2). Draws are from min to
// max, both ends included.
struct Chest_amounts {
  int kind;
  int coins_min, coins_max;
  int main_items;
  int power_min, power_max;
  int cristals_min, cristals_max;
  int tickets;
  int token_doubler;
};
Chest_amounts amounts_of(int kind);

inline constexpr int kCatalogueHeroes = 47;  // hero draws are over ids 0 to 46, whatever the catalogue holds
inline constexpr int kBonusRolls = 3;
inline constexpr int kMainCristalChance = 34;  // a main draw of 0 to 34 out of 0 to 100 is cristals

}  // namespace rewards
