#include "rewards/chest_roll.h"

#include <algorithm>
#include <cstdint>

namespace rewards {

namespace {
constexpr int kAttempts = 999;
}  // namespace

Chest_amounts amounts_of(int kind) {
  const int k = kind == 0 ? 0 : kind == 1 ? 1 : 2;
  switch (k) {
    case 0: return {0, 15, 50, 2, 4, 9, 3, 5, 2, 500};
    case 1: return {1, 45, 150, 3, 11, 15, 3, 10, 4, 1000};
    default: return {2, 150, 500, 5, 16, 25, 3, 15, 6, 2000};
  }
}

bool look_refused(int hero_id, int look, const std::vector<int>& open) {
  // Two looks are kept out of chests (they come from the pass); a hero without a single look open
  // (a damaged record) is refused none.
  if (open.empty()) return false;
  if ((hero_id == 16 && look == 3) || (hero_id == 43 && look == 1)) return true;
  return std::find(open.begin(), open.end(), look) != open.end();
}

Item_look look_of(Item item) {
  switch (item) {
    case Item::Open: return {Step_coins, false};
    case Item::Power: return {Step_power, false};
    case Item::Cristals: return {Step_cristals, false};
    case Item::Bonus_power: return {Step_power, true};
    case Item::Bonus_cristals: return {Step_cristals, true};
    case Item::Tickets: return {Step_tickets, true};
    case Item::Token_doubler: return {Step_doubler, true};
    case Item::Skin: return {Step_hero, true};
    case Item::Hero: return {Step_hero, true};
  }
  return {Step_coins, false};
}

bool never_from_chest(int hero_id) { return hero_id < 11 || hero_id == 43 || hero_id == 44; }

// ---- the weights ----

void Chest_weights::normalise() {
  // A negative weight (a damaged record) is no chance at all; left in, it would push the totals past
  // the top draw and a bonus roll could start again for ever.
  for (int& v : w_) v = std::max(v, 0);
  std::int64_t sum = 0;
  for (int v : w_) sum += v;
  // A record without weights (or a damaged one) would divide by zero: start again from the base.
  if (sum <= 0) {
    w_ = kBase;
    sum = 0;
    for (int v : w_) sum += v;
  }
  const float s = static_cast<float>(sum);
  for (int& v : w_) v = static_cast<int>(static_cast<float>(v) / s * static_cast<float>(kTop));
}

void Chest_weights::add(int slot, int amount) {
  w_[static_cast<std::size_t>(slot)] += amount;
  normalise();
}

void Chest_weights::to_base(int slot) {
  w_[static_cast<std::size_t>(slot)] = kBase[static_cast<std::size_t>(slot)];
  normalise();
}

void Chest_weights::after_nothing() {
  for (int n = 1; n <= 7; ++n) add(n, 500);
  add(10, 3000);
  add(11, 3000);
}

void Chest_weights::after_new_hero() {
  for (int n = 1; n <= 7; ++n) to_base(n);
  add(10, 3000);
  add(11, 3000);
}

void Chest_weights::after_cristals_or_power() {
  for (int n = 1; n <= 7; ++n) add(n, 500);
  to_base(10);
  to_base(11);
}

int Chest_weights::slot_of(int draw, std::array<int, kSlots>& totals) {
  normalise();
  int total = 0;
  for (std::size_t i = 0; i < kSlots; ++i) {
    total += w_[i];
    totals[i] = total;
  }
  if (draw < totals[0]) return 0;
  for (std::size_t i = 1; i <= 10; ++i)
    if (totals[i - 1] <= draw && draw < totals[i]) return static_cast<int>(i);
  return 11;
}

// ---- the roll ----

namespace {

class Roll {
 public:
  Roll(int kind, Chest_weights weights, const std::vector<core::HeroPtr>& owned,
       const std::vector<core::HeroPtr>& catalogue, platform::Random& random)
      : w_(weights), owned_(owned), catalogue_(catalogue), rnd_(random) {
    c_.kind = kind == 0 ? 0 : kind == 1 ? 1 : 2;
  }

  Chest_contents run() {
    const Chest_amounts a = amounts_of(c_.kind);
    c_.coins = rnd_.range(a.coins_min, a.coins_max + 1);
    c_.main_items = a.main_items;
    c_.power_min = a.power_min;
    c_.power_max = a.power_max + 1;
    c_.items.assign(1, Item::Open);
    for (int i = 0; i < c_.main_items; ++i) main_item();
    // A bonus roll may end the rolls early (nothing, or a hero draw).
    for (rolls_left_ = kBonusRolls; rolls_left_ > 0;) {
      --rolls_left_;
      bonus_roll();
    }
    return std::move(c_);
  }

 private:
  int draw_cristals() {
    const Chest_amounts a = amounts_of(c_.kind);
    return rnd_.range(a.cristals_min, a.cristals_max + 1);
  }

  void main_item() {
    const int r = rnd_.range(0, 101);
    if (r <= kMainCristalChance && !has_cristals()) {
      ++c_.main_steps;
      c_.items.push_back(Item::Cristals);
      c_.cristals = draw_cristals();
      c_.cristals_main = true;
    } else {
      power_item(false);
    }
  }

  bool has_cristals() const { return c_.cristals_main || c_.cristals_bonus; }

  void power_item(bool bonus) {
    const int amount = rnd_.range(c_.power_min, c_.power_max);
    // A damaged record may hold no hero at all; the item then has nobody to go to.
    if (owned_.empty()) return;
    const int place = rnd_.range(0, static_cast<int>(owned_.size()));
    const int id = owned_[static_cast<std::size_t>(place)]->id;
    // A hero already given power in this chest gets more on the same entry, main or bonus.
    for (auto* list : {&c_.main_power, &c_.bonus_power}) {
      auto at = std::find_if(list->begin(), list->end(), [id](const Power_entry& e) { return e.id == id; });
      if (at != list->end()) {
        at->amount += amount;
        return;
      }
    }
    if (bonus) {
      ++c_.bonus_steps;
      c_.items.push_back(Item::Bonus_power);
      c_.bonus_power.push_back({id, amount});
    } else {
      ++c_.main_steps;
      c_.items.push_back(Item::Power);
      c_.main_power.push_back({id, amount});
    }
  }

  void bonus_roll() {
    for (;;) {
      const int slot = w_.slot_of(rnd_.range(0, Chest_weights::kTop + 1), c_.totals);
      if (slot == 0) {
        w_.after_nothing();
        rolls_left_ = 0;
        return;
      }
      if (slot <= 7) {
        rolls_left_ = 0;  // a hero draw is the chest's last bonus roll, whatever it yields
        if (hero_draw(slot - 1)) {
          w_.after_new_hero();
          return;
        }
        // Nothing left of that rarity: take it out of this roll and draw again.
        w_.exhaust(slot);
        continue;
      }
      if (slot == 8) {
        ++c_.bonus_steps;
        c_.items.push_back(Item::Tickets);
        c_.tickets = amounts_of(c_.kind).tickets;
        return;
      }
      if (slot == 9) {
        c_.token_doubler = amounts_of(c_.kind).token_doubler;
        ++c_.bonus_steps;
        c_.items.push_back(Item::Token_doubler);
        return;
      }
      if (slot == 10) {
        if (has_cristals()) continue;  // one cristal item a chest: draw again
        ++c_.bonus_steps;
        c_.items.push_back(Item::Bonus_cristals);
        w_.after_cristals_or_power();
        c_.cristals = draw_cristals();
        c_.cristals_bonus = true;
        return;
      }
      w_.after_cristals_or_power();
      ++c_.bonus_power_rolls;
      power_item(true);
      return;
    }
  }

  const core::Hero* owned(int id, int& place) const {
    for (std::size_t j = 0; j < owned_.size(); ++j)
      if (owned_[j]->id == id) {
        place = static_cast<int>(j);
        return owned_[j].get();
      }
    return nullptr;
  }

  bool hero_draw(int rarity) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const int p = rnd_.range(0, kCatalogueHeroes);
      if (p >= static_cast<int>(catalogue_.size())) continue;  // a short catalogue
      if (catalogue_[static_cast<std::size_t>(p)]->rarity != rarity) continue;
      int j = 0;
      const core::Hero* hero = owned(p, j);
      if (!hero) {
        if (never_from_chest(p)) continue;
        c_.hero_id = p;
        c_.new_hero = true;
        ++c_.bonus_steps;
        c_.items.push_back(Item::Hero);
        return true;
      }
      c_.skin_owner = j;
      if (static_cast<int>(hero->skin_open.size()) >= hero->skin_max) continue;
      for (int t = 0; t < kAttempts; ++t) {
        const int s = rnd_.range(1, hero->skin_max);
        if (look_refused(p, s, hero->skin_open)) continue;
        c_.skin_before = hero->skin_active;
        c_.skin = s;
        c_.hero_id = p;
        c_.new_skin = true;
        ++c_.bonus_steps;
        c_.items.push_back(Item::Skin);
        return true;
      }
    }
    return false;
  }

  Chest_contents c_;
  Chest_weights w_;
  const std::vector<core::HeroPtr>& owned_;
  const std::vector<core::HeroPtr>& catalogue_;
  platform::Random& rnd_;
  int rolls_left_ = 0;
};

}  // namespace

Chest_contents roll_chest(int kind, Chest_weights weights, const std::vector<core::HeroPtr>& owned,
                          const std::vector<core::HeroPtr>& catalogue, platform::Random& random) {
  return Roll(kind, weights, owned, catalogue, random).run();
}

}  // namespace rewards
