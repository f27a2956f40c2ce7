#include "rewards/odds_by_every_branch.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

using rewards::Chest_amounts;
using rewards::Chest_odds;
using rewards::Chest_weights;
using rewards::amounts_of;
using rewards::kBonusRolls;
using rewards::kCatalogueHeroes;
using rewards::kMainCristalChance;
using rewards::look_refused;
using rewards::never_from_chest;

namespace {

// Branches less likely than this are dropped: the redraws of a cristal slot can repeat without end,
// each one a tenth as likely as the last.
constexpr double kNegligible = 1e-15;
constexpr double kDraws = Chest_weights::kTop + 1;  // a bonus draw is 0 to kTop

using Weights = std::array<int, Chest_weights::kSlots>;

// How a hero draw of one rarity can end for this player: ids it may yield as a new hero, and owned
// ids that still have a look a chest may give.
struct Pool {
  int heroes = 0;
  int looks = 0;
  int size() const { return heroes + looks; }
};

Pool pool_of(int rarity, const std::vector<core::HeroPtr>& owned, const std::vector<core::HeroPtr>& catalogue) {
  Pool pool;
  for (int p = 0; p < kCatalogueHeroes && p < static_cast<int>(catalogue.size()); ++p) {
    if (catalogue[static_cast<std::size_t>(p)]->rarity != rarity) continue;
    const core::Hero* mine = nullptr;
    for (const auto& h : owned)
      if (h->id == p) mine = h.get();
    if (!mine) {
      if (!never_from_chest(p)) ++pool.heroes;
      continue;
    }
    if (static_cast<int>(mine->skin_open.size()) >= mine->skin_max) continue;
    for (int s = 1; s < mine->skin_max; ++s)
      if (!look_refused(p, s, mine->skin_open)) {
        ++pool.looks;
        break;
      }
  }
  return pool;
}

// Follows the bonus rolls through every outcome, weighting each by its chance, with the weight
// table changed after each outcome as the roll changes it.
class Walk {
 public:
  Walk(Chest_odds& odds, const std::array<Pool, 7>& pools, bool has_owned) : o_(odds), pools_(pools), has_owned_(has_owned) {}

  struct Path {
    bool cristals = false;  // the chest has its cristals (main or bonus)
    bool bonus_cristals = false, bonus_power = false, tickets = false, doubler = false;
  };

  // One bonus roll with `left` rolls after it.
  void roll(Weights w, int left, Path path, double p) {
    if (p < kNegligible) return;
    Chest_weights cw(w);
    std::array<int, Chest_weights::kSlots> totals{};
    cw.slot_of(0, totals);  // normalises the table and gives its running totals
    for (int slot = 0; slot < Chest_weights::kSlots; ++slot) {
      const double count = slot == 0 ? totals[0]
                           : slot < 11 ? std::max(0, totals[static_cast<std::size_t>(slot)] - totals[static_cast<std::size_t>(slot - 1)])
                                       : kDraws - totals[10];
      if (count <= 0) continue;
      outcome(w, slot, left, path, p * count / kDraws);
    }
  }

 private:
  void outcome(const Weights& w0, int slot, int left, Path path, double q) {
    Weights w = w0;
    Chest_weights cw(w);
    if (slot == 0) return end(path, q);
    if (slot <= 7) {
      const int rarity = slot - 1;
      const Pool& pool = pools_[static_cast<std::size_t>(rarity)];
      if (pool.size() == 0) {
        o_.complete[static_cast<std::size_t>(rarity)] += q;
        cw.exhaust(slot);
        // Drawn again, as the chest's last bonus roll: a hero draw ends the rolls, found or not.
        return roll(w, 0, path, q);
      }
      o_.new_hero[static_cast<std::size_t>(rarity)] += q * pool.heroes / pool.size();
      o_.new_look[static_cast<std::size_t>(rarity)] += q * pool.looks / pool.size();
      return end(path, q);  // a hero draw is the last bonus roll
    }
    if (slot == 8) path.tickets = true;
    if (slot == 9) path.doubler = true;
    if (slot == 10) {
      if (path.cristals) return roll(w, left, path, q);  // one cristal item a chest
      path.cristals = path.bonus_cristals = true;
      cw.after_cristals_or_power();
    }
    if (slot == 11) {
      cw.after_cristals_or_power();
      if (has_owned_) path.bonus_power = true;
    }
    if (left > 0) return roll(w, left - 1, path, q);
    end(path, q);
  }

  void end(const Path& path, double q) {
    if (path.bonus_cristals) o_.bonus_cristals += q;
    if (path.bonus_power) o_.bonus_power += q;
    if (path.tickets) o_.tickets_chance += q;
    if (path.doubler) o_.doubler_chance += q;
  }

  Chest_odds& o_;
  const std::array<Pool, 7>& pools_;
  bool has_owned_;
};

}  // namespace

Chest_odds odds_by_every_branch(int kind, Weights weights, const std::vector<core::HeroPtr>& owned,
                      const std::vector<core::HeroPtr>& catalogue) {
  Chest_odds o;
  const Chest_amounts a = amounts_of(kind);
  o.kind = a.kind;
  o.coins_min = a.coins_min;
  o.coins_max = a.coins_max;
  o.main_items = a.main_items;
  o.power_min = a.power_min;
  o.power_max = a.power_max;
  o.cristals_min = a.cristals_min;
  o.cristals_max = a.cristals_max;
  o.tickets = a.tickets;
  o.token_doubler = a.token_doubler;

  std::array<Pool, 7> pools;
  for (int r = 0; r < 7; ++r) {
    pools[static_cast<std::size_t>(r)] = pool_of(r, owned, catalogue);
    o.exhausted[static_cast<std::size_t>(r)] = pools[static_cast<std::size_t>(r)].size() == 0;
  }
  // A main item is cristals on a draw of 0 to 34 of 0 to 100, until the chest has its cristals.
  const double not_cristals = (100.0 - kMainCristalChance) / 101.0;
  o.main_cristals = 1.0 - std::pow(not_cristals, a.main_items);

  Walk walk(o, pools, !owned.empty());
  Walk::Path with;
  with.cristals = true;
  walk.roll(weights, kBonusRolls - 1, with, o.main_cristals);
  walk.roll(weights, kBonusRolls - 1, Walk::Path{}, 1.0 - o.main_cristals);
  return o;
}

}  // namespace testing_support
