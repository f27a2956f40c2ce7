// The chest roll as a value: the adaptive weights and what a roll decides, without the panel.
#include "rewards/chest_roll.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <tuple>

#include "support/world.h"

namespace {

using rewards::Chest_weights;
using rewards::Item;
using enum rewards::Item;
using testing::ElementsAre;
using Weights = std::array<int, Chest_weights::kSlots>;

int sum(const Weights& w) { return std::accumulate(w.begin(), w.end(), 0); }

TEST(ChestWeights, NormaliseKeepsTheSumAtMostTheTopDraw) {
  struct Case {
    const char* what;
    Weights stored;
    Weights expected;
  };
  const Case cases[] = {
      {"base", Chest_weights::kBase, {65716, 3999, 2666, 1332, 666, 332, 166, 116, 1999, 2999, 9999, 9999}},
      {"all zero: the base again", {}, {65716, 3999, 2666, 1332, 666, 332, 166, 116, 1999, 2999, 9999, 9999}},
      {"negative counts as none", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100000, -5000},
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100000, 0}},
      {"only negatives: the base again", {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
       {65716, 3999, 2666, 1332, 666, 332, 166, 116, 1999, 2999, 9999, 9999}},
      {"one slot holds everything", {0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 100000, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Weights w = c.stored;
    Chest_weights(w).normalise();
    EXPECT_EQ(w, c.expected);
    EXPECT_LE(sum(w), Chest_weights::kTop);
  }
}

// Each draw normalises the weights again, so every case starts from the base table.
TEST(ChestWeights, DrawsLandInTheirSlotAndAnExhaustedSlotIsSkipped) {
  const std::pair<int, int> cases[] = {{0, 0},       {65715, 0},  {65716, 1},  {69715, 2}, {74877, 7},
                                       {76991, 8},   {76992, 9},  {89989, 10}, {89990, 11},
                                       {99989, 11},  {100000, 11}};
  for (const auto& [draw, slot] : cases) {
    Weights w = Chest_weights::kBase;
    Weights totals{};
    EXPECT_EQ(Chest_weights(w).slot_of(draw, totals), slot) << draw;
    EXPECT_EQ(totals[11], 99989);
  }

  // Rarity 0 taken out: no draw lands there until the weights are adjusted again.
  bool next_slot_reached = false;
  for (int draw = 0; draw <= Chest_weights::kTop; draw += 97) {
    Weights w = Chest_weights::kBase;
    Weights totals{};
    Chest_weights weights(w);
    weights.exhaust(1);
    const int slot = weights.slot_of(draw, totals);
    ASSERT_NE(slot, 1) << draw;
    next_slot_reached = next_slot_reached || slot == 2;
  }
  EXPECT_TRUE(next_slot_reached);
  Weights w = Chest_weights::kBase;
  Chest_weights weights(w);
  weights.exhaust(1);
  weights.after_nothing();
  EXPECT_GT(w[1], 0);
}

struct Roll : testing_support::TestWorld {
  std::vector<core::HeroPtr> owned{heroes.list_hero[0]};
  Weights w = Chest_weights::kBase;
  rewards::Chest_contents roll(int kind, std::initializer_list<int> draws) {
    random.push(draws);
    auto c = rewards::roll_chest(kind, Chest_weights(w), owned, heroes.list_hero, random);
    EXPECT_EQ(random.pending(), 0u) << "draws left over";
    return c;
  }
};

// Kind 0: coins 20, two power items of 5 and 6 on the only owned hero.
#define TWO_POWERS 20, 50, 5, 0, 50, 6, 0

TEST(ChestRoll, IsAValueThatLeavesTheHeroesAlone) {
  Roll r;
  r.heroes.list_hero[0]->skin_active = 0;
  // A rarity 0 bonus: a look of hero 0 (look 2).
  const auto c = r.roll(0, {TWO_POWERS, 65716, 0, 2});
  EXPECT_THAT(c.items, ElementsAre(Open, Power, Skin));
  EXPECT_EQ(c.coins, 20);
  EXPECT_THAT(c.main_power, ElementsAre(rewards::Power_entry{0, 11}));
  EXPECT_TRUE(c.new_skin);
  EXPECT_EQ(c.skin, 2);
  EXPECT_EQ(c.skin_before, 0);
  EXPECT_EQ(c.main_steps, 2);
  EXPECT_EQ(c.bonus_steps, 1);
  // The look is only described; the weights adapted in place.
  EXPECT_THAT(r.heroes.list_hero[0]->skin_open, ElementsAre(0));
  EXPECT_LT(r.w[3], 2000);
  EXPECT_NE(r.w, Chest_weights::kBase);
}

// Heroes below 11, 43 and 44 never come new from a chest: the draw goes on to the next position.
TEST(ChestRoll, SomeHeroesNeverComeNewFromAChest) {
  struct Case {
    const char* what;
    std::vector<int> draws;  // after the two power items
    Item last;
    int hero;
  };
  const Case cases[] = {
      {"rarity 6: 43 skipped, 42 new", {74900, 43, 42}, Hero, 42},
      {"rarity 6: 45 new", {74900, 45}, Hero, 45},
      {"rarity 1: 11 new", {70000, 11}, Hero, 11},
      {"rarity 0: 10, 44 and 3 skipped, a look of hero 0", {65716, 10, 44, 3, 0, 1}, Skin, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Roll r;
    r.random.push({TWO_POWERS});
    for (int d : c.draws) r.random.push(d);
    const auto got = r.roll(0, {});
    EXPECT_EQ(got.items.back(), c.last);
    EXPECT_EQ(got.hero_id, c.hero);
  }
}

// Look 3 of hero 16 and look 1 of hero 43 never come from a chest; the next try does.
TEST(ChestRoll, TwoLooksNeverComeFromAChest) {
  for (const auto& [hero, slot_draw, kept_out, drawn] : {std::tuple{16, 73000, 3, 1}, std::tuple{43, 74900, 1, 2}}) {
    SCOPED_TRACE(hero);
    Roll r;
    r.owned.push_back(r.heroes.list_hero[static_cast<std::size_t>(hero)]);
    // The place draws of the power items pick hero 0 (place 0).
    const auto c = r.roll(0, {TWO_POWERS, slot_draw, hero, kept_out, drawn});
    EXPECT_THAT(c.items, ElementsAre(Open, Power, Skin));
    EXPECT_EQ(c.hero_id, hero);
    EXPECT_EQ(c.skin, drawn);
    EXPECT_EQ(c.skin_owner, 1);
  }
}

TEST(ChestRoll, BonusCristalsComeOnceAndOnlyWithoutMainCristals) {
  Roll r;
  // Bonus cristals (4), then a second cristal draw goes again, into tickets; then nothing.
  const auto c = r.roll(0, {TWO_POWERS, 85000, 4, 85000, 76000, 0});
  EXPECT_THAT(c.items, ElementsAre(Open, Power, Bonus_cristals, Tickets));
  EXPECT_TRUE(c.cristals_bonus);
  EXPECT_FALSE(c.cristals_main);
  EXPECT_EQ(c.cristals, 4);
  EXPECT_EQ(c.tickets, 2);
}

}  // namespace
