#include "rewards/chest_odds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rewards {
namespace {

constexpr double kFine = 1e-9;
constexpr std::size_t kBudget = 10000;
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

// What follows from one state of the bonus rolls, per unit of chance: the share of chests that end
// with each flag set, the shares of each rarity's outcomes, and the share worked out in proportion
// (see `Odds_of_states`).
struct Value {
  enum : std::size_t { Bonus_cristals, Bonus_power, Tickets, Doubler, Hero = 4, Look = 11, Complete = 18,
                       In_proportion = 25, kSize = 26 };
  std::array<double, kSize> v;  // left as it is by `Value v;`: zeroed by `Value v{};`

  double& operator[](std::size_t i) { return v[i]; }
  double operator[](std::size_t i) const { return v[i]; }
  void add(double p, const Value& o) {
    for (std::size_t i = 0; i < kSize; ++i) v[i] += p * o.v[i];
  }
  // The same continuation once flag `f` is set: every chest after it ends with it.
  Value with(std::size_t f) const {
    Value o = *this;
    o.v[f] = 1;
    return o;
  }
};

// Where the rolls stand before a draw: the table as the draw sees it (normalised), the bonus rolls
// after this one, and whether the chest has its cristals. Nothing else changes what follows, so
// branches that meet here are worked out once.
struct State {
  Weights table{};
  int left = 0;
  bool cristals = false;
  bool operator==(const State&) const = default;
};

std::uint64_t hash_of(const State& s) {
  std::uint64_t h = 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(s.left * 2 + (s.cristals ? 1 : 0) + 1);
  for (int v : s.table) {
    h ^= static_cast<std::uint32_t>(v);
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 32;
  }
  return h;
}

// The states worked out so far, by open addressing: a rarity used up makes them many.
class Memo {
 public:
  const Value* find(const State& s) const {
    if (keys_.empty()) return nullptr;
    for (std::size_t i = hash_of(s) & mask_;; i = (i + 1) & mask_) {
      if (index_[i] == kEmpty) return nullptr;
      if (keys_[i] == s) return &values_[index_[i]];
    }
  }
  void put(const State& s, const Value& v) {
    if ((values_.size() + 1) * 2 > keys_.size()) grow();
    place(s, static_cast<std::uint32_t>(values_.size()));
    values_.push_back(v);
  }
  std::size_t size() const { return values_.size(); }

 private:
  static constexpr std::uint32_t kEmpty = ~0u;
  void place(const State& s, std::uint32_t at) {
    std::size_t i = hash_of(s) & mask_;
    while (index_[i] != kEmpty) {
      if (keys_[i] == s) return;
      i = (i + 1) & mask_;
    }
    keys_[i] = s;
    index_[i] = at;
  }
  void grow() {
    std::vector<State> keys = std::move(keys_);
    std::vector<std::uint32_t> index = std::move(index_);
    const std::size_t n = std::max<std::size_t>(1024, keys.size() * 2);
    keys_.assign(n, State{});
    index_.assign(n, kEmpty);
    mask_ = n - 1;
    for (std::size_t i = 0; i < keys.size(); ++i)
      if (index[i] != kEmpty) place(keys[i], index[i]);
  }
  std::vector<State> keys_;
  std::vector<std::uint32_t> index_;
  std::vector<Value> values_;
  std::size_t mask_ = 0;
};

Weights normalised(Weights w) {
  Chest_weights(w).normalise();
  return w;
}

// The bonus rolls from every state they can reach, each state once. A cristal slot drawn by a
// chest that has its cristals is drawn again from the same table renormalised; those redraws are
// summed as a geometric series rather than followed one by one.
//
// A rarity with nothing left is drawn again without it, renormalising the table, and each order of
// used-up rarities rounds the table its own way: followed exactly, a player with every look has
// hundreds of thousands of states. A redraw reached with a chance below `fine()` is worked out as
// if the table kept its proportions from there on (each used-up rarity comes before the end with
// the chance of its count against the counts that end the roll), which differs from the rounded
// tables by a few parts in a million of that small chance.
class Odds_of_states {
 public:
  Odds_of_states(const std::array<Pool, 7>& pools, bool has_owned) : pools_(pools), has_owned_(has_owned) {}

  // A bonus roll drawn from the stored (not yet normalised) table `w`, reached with chance `reach`.
  Value roll(const Weights& w, int left, bool cristals, double reach) {
    return solve({normalised(w), left, cristals}, reach);
  }

 private:
  // Below this chance a redraw is worked out in proportion: ten times coarser for every budget of
  // states already worked out, so that no record can take long.
  double fine() const { return kFine * std::pow(10.0, static_cast<double>(memo_.size() / kBudget)); }

  bool used_up(int slot) const {
    return slot >= 1 && slot <= 7 && pools_[static_cast<std::size_t>(slot - 1)].size() == 0;
  }

  // The chance that a draw from `table` is drawn again.
  double again(const Weights& table, bool cristals) const {
    double c = cristals ? table[10] : 0;
    for (int slot = 1; slot <= 7; ++slot)
      if (used_up(slot)) c += table[static_cast<std::size_t>(slot)];
    return c / kDraws;
  }

  static std::array<double, Chest_weights::kSlots> counts_of(const Weights& table) {
    std::array<double, Chest_weights::kSlots> count{};
    int total = 0;
    for (std::size_t i = 0; i + 1 < count.size(); ++i) {
      count[i] = table[i];
      total += table[i];
    }
    count[11] = kDraws - total;  // the draws past the last total fall in slot 11 too
    return count;
  }

  // The chest's last bonus roll from `table`, the table kept in proportion through its redraws.
  Value in_proportion(const Weights& table, bool cristals) const {
    const auto count = counts_of(table);
    double ends = 0;
    for (int slot = 0; slot < Chest_weights::kSlots; ++slot)
      if (!used_up(slot) && !(slot == 10 && cristals)) ends += count[static_cast<std::size_t>(slot)];
    Value v{};
    v[Value::In_proportion] = 1;
    for (int slot = 1; slot < Chest_weights::kSlots; ++slot) {
      const double c = count[static_cast<std::size_t>(slot)];
      if (c <= 0) continue;
      if (slot <= 7) {
        const auto r = static_cast<std::size_t>(slot - 1);
        const Pool& pool = pools_[r];
        if (pool.size() == 0) {
          v[Value::Complete + r] += c / (c + ends);
        } else {
          v[Value::Hero + r] += c / ends * pool.heroes / pool.size();
          v[Value::Look + r] += c / ends * pool.looks / pool.size();
        }
      }
      if (slot == 8) v[Value::Tickets] += c / ends;
      if (slot == 9) v[Value::Doubler] += c / ends;
      if (slot == 10 && !cristals) v[Value::Bonus_cristals] += c / ends;
      if (slot == 11 && has_owned_) v[Value::Bonus_power] += c / ends;
    }
    return v;
  }

  // What follows a bonus roll that did not end the chest's rolls, the table adjusted by `adjust`
  // (which only the next roll reads).
  Value then(const State& s, bool adjust, bool cristals, double reach) {
    if (s.left == 0) return Value{};
    Weights w = s.table;
    if (adjust) Chest_weights(w).after_cristals_or_power();
    return roll(w, s.left - 1, cristals, reach);
  }

  // The draw from `s.table`, but for the redraw of a cristal slot: its chance is `redraw`.
  Value draw(const State& s, double reach, double& redraw) {
    Value v{};
    redraw = 0;
    const auto count = counts_of(s.table);
    for (int slot = 1; slot < Chest_weights::kSlots; ++slot) {  // slot 0: nothing more
      const auto i = static_cast<std::size_t>(slot);
      if (count[i] <= 0) continue;
      const double p = count[i] / kDraws;
      if (slot <= 7) {
        const auto r = static_cast<std::size_t>(slot - 1);
        const Pool& pool = pools_[r];
        if (pool.size() > 0) {
          v[Value::Hero + r] += p * pool.heroes / pool.size();
          v[Value::Look + r] += p * pool.looks / pool.size();
          continue;
        }
        // Nothing of that rarity: drawn again without it, as the chest's last bonus roll.
        v[Value::Complete + r] += p;
        Weights w = s.table;
        Chest_weights(w).exhaust(slot);
        w = normalised(w);
        if (reach * p * again(w, s.cristals) < fine())
          v.add(p, in_proportion(w, s.cristals));
        else
          v.add(p, solve({w, 0, s.cristals}, reach * p));
        continue;
      }
      if (slot == 8) v.add(p, then(s, false, s.cristals, reach * p).with(Value::Tickets));
      if (slot == 9) v.add(p, then(s, false, s.cristals, reach * p).with(Value::Doubler));
      if (slot == 10 && s.cristals) redraw = p;  // one cristal item a chest
      if (slot == 10 && !s.cristals) v.add(p, then(s, true, true, reach * p).with(Value::Bonus_cristals));
      if (slot == 11) {
        const Value next = then(s, true, s.cristals, reach * p);
        v.add(p, has_owned_ ? next.with(Value::Bonus_power) : next);
      }
    }
    return v;
  }

  Value solve(const State& s, double reach) {
    if (const Value* known = memo_.find(s)) return *known;
    // Redraws of the cristal slot go on from the table normalised once more, and again, until a
    // table comes back (normalising rounds, so it takes a few rounds) or one is known.
    constexpr std::size_t kChain = 8;
    std::array<State, kChain> chain;
    std::array<Value, kChain> own;
    std::array<double, kChain> redraw{};
    std::size_t n = 0;
    std::size_t loop = kChain;  // where the chain comes back to, if it does
    Value tail{};
    chain[0] = s;
    for (double at = reach;; at *= redraw[n - 1]) {
      own[n] = draw(chain[n], at, redraw[n]);
      ++n;
      if (redraw[n - 1] == 0) break;
      State next = chain[n - 1];
      next.table = normalised(next.table);
      if (const Value* known = memo_.find(next)) {
        tail = *known;
        break;
      }
      const auto back = std::find(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(n), next);
      if (back != chain.begin() + static_cast<std::ptrdiff_t>(n)) {
        loop = static_cast<std::size_t>(back - chain.begin());
        break;
      }
      if (n == kChain) {  // never met: tables settle within a few rounds
        tail = in_proportion(next.table, true);
        break;
      }
      chain[n] = next;
    }
    if (loop < kChain) {
      // Round the loop from `loop`: its own shares, each by the chance of reaching it, over the
      // chance of not going round again.
      double round = 1;
      for (std::size_t k = loop; k < n; ++k) {
        tail.add(round, own[k]);
        round *= redraw[k];
      }
      Value scaled{};
      scaled.add(1 / (1 - round), tail);
      tail = scaled;
    }
    // v[k] = own[k] + redraw[k] v[k + 1], with v past the end what the chain runs into.
    for (std::size_t k = n; k-- > 0;) {
      own[k].add(redraw[k], tail);
      tail = own[k];
      memo_.put(chain[k], tail);
    }
    return tail;
  }

  const std::array<Pool, 7>& pools_;
  bool has_owned_;
  Memo memo_;
};
}  // namespace

double Chest_odds::any_new_hero() const {
  double s = 0;
  for (double v : new_hero) s += v;
  return s;
}

double Chest_odds::any_new_look() const {
  double s = 0;
  for (double v : new_look) s += v;
  return s;
}

Chest_odds chest_odds(int kind, Weights weights, const std::vector<core::HeroPtr>& owned,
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

  Odds_of_states states(pools, !owned.empty());
  Value v{};
  v.add(o.main_cristals, states.roll(weights, kBonusRolls - 1, true, o.main_cristals));
  v.add(1 - o.main_cristals, states.roll(weights, kBonusRolls - 1, false, 1 - o.main_cristals));
  o.bonus_cristals = v[Value::Bonus_cristals];
  o.bonus_power = v[Value::Bonus_power];
  o.tickets_chance = v[Value::Tickets];
  o.doubler_chance = v[Value::Doubler];
  for (std::size_t r = 0; r < 7; ++r) {
    o.new_hero[r] = v[Value::Hero + r];
    o.new_look[r] = v[Value::Look + r];
    o.complete[r] = v[Value::Complete + r];
  }
  return o;
}

}  // namespace rewards
