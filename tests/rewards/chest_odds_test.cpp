// The published odds of a chest against the roll itself: the figures must be what 200 000 chests
// of the same kind, from the same weights and heroes, actually hold.
#include "rewards/chest_odds.h"
#include "rewards/odds_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/start_game.h"
#include "heroes/hero_info_panel.h"
#include "rewards/odds_by_every_branch.h"
#include "support/world.h"

namespace {

using rewards::Chest_odds;
using rewards::Chest_weights;
using Weights = std::array<int, Chest_weights::kSlots>;

constexpr Weights kNewGameTable = core::StartGame::new_game_chances;
// It is both the number of rolls and the divisor in expect_close. For a share of 0.5 the standard
// error is sqrt(0.25 / 200 000), about 0.0011, so five of them allow a gap of about 0.0056.
constexpr int kChests = 200'000;

// Makes a separate Hero object, so a test can open looks on its own copy while the catalogue
// entry, which the odds and the roll also read, keeps its state.
core::HeroPtr copy_of(const core::HeroPtr& h) { return std::make_shared<core::Hero>(*h); }

// Counts chests, not amounts: a chest adds at most one to a field, so dividing by kChests gives a
// share that compares directly with a published chance. The two arrays are indexed by rarity, 0 to
// 6.
struct Tally {
  double main_cristals = 0, bonus_cristals = 0, bonus_power = 0, tickets = 0, doubler = 0;
  std::array<double, 7> new_hero{}, new_look{};
};

// Rolls kChests independent chests and counts what they held. No result is applied to `owned`, so
// every chest meets the same heroes, and the fixed seed makes a failure repeatable.
Tally sample(int kind, const Weights& weights, const std::vector<core::HeroPtr>& owned,
             const std::vector<core::HeroPtr>& catalogue, std::uint64_t seed) {
  platform::StdRandom rnd(seed);
  Tally t;
  for (int i = 0; i < kChests; ++i) {
    Weights w = weights;  // every chest from the same table: the roll changes it in place
    const auto c = rewards::roll_chest(kind, Chest_weights(w), owned, catalogue, rnd);
    t.main_cristals += c.cristals_main;
    t.bonus_cristals += c.cristals_bonus;
    // Several power rolls in one chest still count once, because the published figure is the
    // chance of having at least one.
    t.bonus_power += c.bonus_power_rolls > 0;
    t.tickets += c.tickets > 0;
    t.doubler += c.token_doubler > 0;
    // This lookup runs for every chest, even one with no new hero or look, so hero_id has to be a
    // valid catalogue index in those too.
    const int rarity = catalogue[static_cast<std::size_t>(c.hero_id)]->rarity;
    if (c.new_hero) t.new_hero[static_cast<std::size_t>(rarity)] += 1;
    if (c.new_skin) t.new_look[static_cast<std::size_t>(rarity)] += 1;
  }
  return t;
}

// Within five standard errors of the sampled share, and a little room for the sampler's grain.
void expect_close(double published, double count, const char* what, int kind) {
  const double f = count / kChests;
  // The 1e-9 floor keeps the root defined when rounding puts a published chance slightly above 1.
  // For a chance of exactly 0 the error is then negligible and the tolerance is practically 2e-4,
  // or 40 chests in 200 000.
  const double se = std::sqrt(std::max(published * (1 - published), 1e-9) / kChests);
  EXPECT_NEAR(published, f, 5 * se + 2e-4) << what << " of kind " << kind;
}

// Compares what a sample can show. The `complete` and `exhausted` figures have no counterpart in
// Tally, so tests that care about them check them separately.
void expect_matches(const Chest_odds& o, const Tally& t, int kind) {
  expect_close(o.main_cristals, t.main_cristals, "main cristals", kind);
  expect_close(o.bonus_cristals, t.bonus_cristals, "bonus cristals", kind);
  expect_close(o.bonus_power, t.bonus_power, "bonus power", kind);
  expect_close(o.tickets_chance, t.tickets, "tickets", kind);
  expect_close(o.doubler_chance, t.doubler, "token doubler", kind);
  for (std::size_t r = 0; r < 7; ++r) {
    expect_close(o.new_hero[r], t.new_hero[r], "new hero", kind);
    expect_close(o.new_look[r], t.new_look[r], "new look", kind);
  }
}

class ChestOdds : public ::testing::Test {
 protected:
  testing_support::TestWorld w;
  const std::vector<core::HeroPtr>& catalogue() { return w.heroes.list_hero; }
};

TEST_F(ChestOdds, MatchTwoHundredThousandChestsOfEachKindForANewPlayer) {
  const std::vector<core::HeroPtr> owned{copy_of(catalogue()[0])};
  for (int kind = 0; kind < 3; ++kind) {
    const Chest_odds o = rewards::chest_odds(kind, kNewGameTable, owned, catalogue());
    expect_matches(o, sample(kind, kNewGameTable, owned, catalogue(), 100 + kind), kind);
    // The new game's large rarity 2 share makes a new hero the likeliest bonus.
    EXPECT_GT(o.new_hero[2], 0.3);
  }
}

// Weights that have adapted and heroes gained along the way must give matching odds too, not just
// the tidy starting state.
TEST_F(ChestOdds, MatchTheChestsAfterFiftyChestsHaveChangedWeightsAndHeroes) {
  Weights weights = kNewGameTable;
  std::vector<core::HeroPtr> owned{copy_of(catalogue()[0])};
  platform::StdRandom rnd(5);
  for (int i = 0; i < 50; ++i) {
    // Chest_weights works on `weights` in place, so each roll starts from what the previous one
    // left behind.
    const auto c = rewards::roll_chest(i % 3, Chest_weights(weights), owned, catalogue(), rnd);
    // The roll only describes its result, so the test has to apply it. skin_owner is a position in
    // `owned`, not a hero id; heroes are only appended, so earlier positions stay valid.
    if (c.new_hero) owned.push_back(copy_of(catalogue()[static_cast<std::size_t>(c.hero_id)]));
    if (c.new_skin) owned[static_cast<std::size_t>(c.skin_owner)]->skin_open.push_back(c.skin);
  }
  // Without a change in the weights the comparison below would say nothing about adapted ones.
  ASSERT_NE(weights, kNewGameTable);
  for (int kind = 0; kind < 3; ++kind)
    expect_matches(rewards::chest_odds(kind, weights, owned, catalogue()),
                   sample(kind, weights, owned, catalogue(), 200 + kind), kind);
}

TEST_F(ChestOdds, ARarityWithNothingLeftRollsAgainAndSaysSo) {
  // Every rarity 2 hero owned with every look: its share goes to the other outcomes.
  std::vector<core::HeroPtr> owned{copy_of(catalogue()[0])};
  for (const auto& h : catalogue())
    if (h->rarity == 2) {
      auto mine = copy_of(h);
      // The copy may already have looks open; clearing first leaves exactly 0 to skin_max - 1,
      // each once.
      mine->skin_open.clear();
      for (int s = 0; s < mine->skin_max; ++s) mine->skin_open.push_back(s);
      owned.push_back(mine);
    }
  const Chest_odds o = rewards::chest_odds(1, kNewGameTable, owned, catalogue());
  EXPECT_TRUE(o.exhausted[2]);
  EXPECT_FALSE(o.exhausted[3]);
  // Exact zeros, not small numbers: an exhausted rarity can give neither a hero nor a look, and
  // its share shows up in `complete` instead.
  EXPECT_EQ(o.new_hero[2], 0);
  EXPECT_EQ(o.new_look[2], 0);
  EXPECT_GT(o.complete[2], 0.4);  // the new game's weights point at rarity 2
  expect_matches(o, sample(1, kNewGameTable, owned, catalogue(), 300), 1);
}

// Owns every hero of `rarities` with all its looks, beside the starting hero.
std::vector<core::HeroPtr> complete_in(const std::vector<core::HeroPtr>& catalogue, std::initializer_list<int> rarities) {
  std::vector<core::HeroPtr> owned{copy_of(catalogue[0])};
  for (const auto& h : catalogue) {
    if (std::find(rarities.begin(), rarities.end(), h->rarity) == rarities.end()) continue;
    // Hero 0 is already in the list as the starting hero, so its entry is filled in place through
    // the shared pointer. Copying it again would list the same hero twice.
    auto mine = h->id == 0 ? owned[0] : copy_of(h);
    mine->skin_open.clear();
    for (int s = 0; s < mine->skin_max; ++s) mine->skin_open.push_back(s);
    if (h->id != 0) owned.push_back(mine);
  }
  return owned;
}

// Checks the odds against a reference calculation instead of a sample. With no sampling noise the
// tolerance can be 1e-9, which catches errors far too small for 200 000 chests to reveal.
TEST_F(ChestOdds, EqualEveryBranchFollowedOneByOne) {
  Weights played = kNewGameTable;
  std::vector<core::HeroPtr> mid{copy_of(catalogue()[0])};
  platform::StdRandom rnd(7);
  for (int i = 0; i < 60; ++i) {
    const auto c = rewards::roll_chest(i % 3, Chest_weights(played), mid, catalogue(), rnd);
    if (c.new_hero) mid.push_back(copy_of(catalogue()[static_cast<std::size_t>(c.hero_id)]));
    if (c.new_skin) mid[static_cast<std::size_t>(c.skin_owner)]->skin_open.push_back(c.skin);
  }
  struct Case {
    const char* record;
    Weights weights;
    std::vector<core::HeroPtr> owned;
  };
  // The cases mix weights and collections on purpose: the last pairs the weights of sixty played
  // chests with heroes those chests did not give, so the odds cannot rely on the two having grown
  // together.
  const Case cases[] = {
      {"new player", kNewGameTable, {copy_of(catalogue()[0])}},
      {"sixty chests in", played, mid},
      {"rarity 2 complete", kNewGameTable, complete_in(catalogue(), {2})},
      {"rarities 0, 1 and 3 complete", Chest_weights::kBase, complete_in(catalogue(), {0, 1, 3})},
      {"rarities 4 to 6 complete, weights played", played, complete_in(catalogue(), {4, 5, 6})},
  };
  for (const Case& c : cases)
    for (int kind = 0; kind < 3; ++kind) {
      const Chest_odds o = rewards::chest_odds(kind, c.weights, c.owned, catalogue());
      const Chest_odds ref = testing_support::odds_by_every_branch(kind, c.weights, c.owned, catalogue());
      const std::pair<double, double> figures[] = {
          {o.main_cristals, ref.main_cristals}, {o.bonus_cristals, ref.bonus_cristals},
          {o.bonus_power, ref.bonus_power},     {o.tickets_chance, ref.tickets_chance},
          {o.doubler_chance, ref.doubler_chance}};
      for (const auto& [got, want] : figures) EXPECT_NEAR(got, want, 1e-9) << c.record << ", kind " << kind;
      for (std::size_t r = 0; r < 7; ++r) {
        EXPECT_NEAR(o.new_hero[r], ref.new_hero[r], 1e-9) << c.record << ", rarity " << r;
        EXPECT_NEAR(o.new_look[r], ref.new_look[r], 1e-9) << c.record << ", rarity " << r;
        EXPECT_NEAR(o.complete[r], ref.complete[r], 1e-9) << c.record << ", rarity " << r;
        EXPECT_EQ(o.exhausted[r], ref.exhausted[r]) << c.record << ", rarity " << r;
      }
    }
}

TEST_F(ChestOdds, AreWorkedOutForEveryHeroWithEveryLookAndMatchItsChests) {
  // Every rarity comes up empty and is drawn again, in every order: the record that makes the most
  // branches.
  const auto owned = complete_in(catalogue(), {0, 1, 2, 3, 4, 5, 6});
  for (const Weights& weights : {kNewGameTable, Chest_weights::kBase}) {
    const Chest_odds o = rewards::chest_odds(2, weights, owned, catalogue());
    for (std::size_t r = 0; r < 7; ++r) {
      EXPECT_TRUE(o.exhausted[r]);
      // Each rarity still has a chance of being drawn although it has nothing to give.
      EXPECT_GT(o.complete[r], 0) << r;
    }
    EXPECT_EQ(o.any_new_hero() + o.any_new_look(), 0);
    expect_matches(o, sample(2, weights, owned, catalogue(), 400), 2);
  }
}

TEST_F(ChestOdds, AmountsFollowTheKind) {
  struct Case {
    int kind, coins_min, coins_max, items, power_min, power_max, cristals_max, tickets, doubler;
  };
  for (const Case c : {Case{0, 15, 50, 2, 4, 9, 5, 2, 500}, Case{1, 45, 150, 3, 11, 15, 10, 4, 1000},
                       Case{2, 150, 500, 5, 16, 25, 15, 6, 2000}}) {
    // Weights and heroes stay the same in all three cases, so the differing amounts can come only
    // from the kind.
    const Chest_odds o = rewards::chest_odds(c.kind, kNewGameTable, {copy_of(catalogue()[0])}, catalogue());
    EXPECT_EQ(o.coins_min, c.coins_min);
    EXPECT_EQ(o.coins_max, c.coins_max);
    EXPECT_EQ(o.main_items, c.items);
    EXPECT_EQ(o.power_min, c.power_min);
    EXPECT_EQ(o.power_max, c.power_max);
    EXPECT_EQ(o.cristals_min, 3);
    EXPECT_EQ(o.cristals_max, c.cristals_max);
    EXPECT_EQ(o.tickets, c.tickets);
    EXPECT_EQ(o.token_doubler, c.doubler);
  }
}

}  // namespace

namespace {

TEST(OddsPage, ShowsTheOddsOfTheWeightsAsTheyStandAndClosesOnBack) {
  testing_support::TestWorld w;
  w.localization.read_sheets("Localization");
  w.localization.set_language("English");
  w.rec().chest_chanсe = kNewGameTable;
  w.rec().list_hero.push_back(copy_of(w.heroes.list_hero[0]));
  rewards::Odds_panel page(w.ctx);

  // An unknown kind must leave the page hidden.
  page.Open(7);  // no such chest
  EXPECT_FALSE(page.odds_panel.visible());
  page.Open(1);
  ASSERT_TRUE(page.odds_panel.visible());
  EXPECT_EQ(page.title_t.text(), "Star chest");
  EXPECT_EQ(page.value_t[0].text(), "45–150");
  // The row of rarity r is 6 + r, so rarity 2 is row 8.
  const std::string rare = page.value_t[6 + 2].text();
  // rfind with position 0 tests only the start of the text, so this is a prefix check: the later
  // decimals and anything after the new-hero figure are left open.
  EXPECT_EQ(rare.rfind("new hero 45.", 0), 0u) << rare;
  for (int r = 0; r < 7; ++r)  // each rarity's label carries its mark beside its colour
    EXPECT_EQ(page.label_t[static_cast<std::size_t>(6 + r)].get_string("mark"),
              heroes::Hero_info_panel::Rarity_mark(r)) << r;

  // After a chest the page shows the new weights, not the ones it was first opened with.
  w.rec().chest_chanсe = Chest_weights::kBase;
  page.Open(1);
  EXPECT_NE(page.value_t[6 + 2].text(), rare);

  // Back returns true only when it had an open page to close, which tells the caller whether the
  // key was used up.
  EXPECT_TRUE(page.Back());
  EXPECT_FALSE(page.odds_panel.visible());
  EXPECT_FALSE(page.Back());  // closed: the back key goes on to the panels
}

TEST(OddsPage, PercentagesAsThePageWritesThem) {
  // A chance of 0.00004 is 0.004 %, which two decimals would turn into 0.00, so it is written as
  // below 0.01 and only a true zero reads "0 %". 0.452058 is 45.2058 %, rounded up to 45.21.
  const std::pair<double, const char*> cases[] = {
      {0, "0 %"}, {0.00004, "< 0.01 %"}, {0.0001, "0.01 %"}, {0.452058, "45.21 %"}, {1, "100.00 %"}};
  for (const auto& [p, text] : cases) EXPECT_EQ(rewards::Odds_panel::percent(p), text) << p;
}

}  // namespace
