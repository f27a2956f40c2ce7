#include "rewards/add_reward.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/start_game.h"
#include "rewards/hero_cards.h"
#include "support/spy.h"
#include "support/world.h"

namespace {

using rewards::Add_reward;
using rewards::Item;
using enum rewards::Item;
using rewards::Step_choice;
using rewards::Step_summary;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr auto kBase = rewards::Chest_weights::kBase;
constexpr auto kNewGame = core::StartGame::new_game_chances;

// The reward component over the real catalogue, with the starting hero owned and the base
// weights stored. Draws are scripted per test.
struct RewardWorld : testing_support::TestWorld {
  Add_reward ar{ctx};
  std::vector<std::pair<int, int>> powers;  // add_power_event payloads
  std::vector<int> heroes_shown;            // add_hero_event payloads
  testing_support::EventLog log;

  RewardWorld() {
    rec().list_hero = {heroes.list_hero[0]};
    rec().chest_chanсe = kBase;
    ev.add_power_event.subscribe([this](int id, int a) { powers.emplace_back(id, a); });
    ev.add_hero_event.subscribe([this](int id) { heroes_shown.push_back(id); });
    CB_WATCH(log, ev, close_addReward_event);
    CB_WATCH(log, ev, end_Addreward_event);
    CB_WATCH(log, ev, open_chest_event);
  }
  core::Hero& own(int id) {
    rec().list_hero.push_back(heroes.list_hero[static_cast<std::size_t>(id)]);
    return *rec().list_hero.back();
  }
  core::Hero& hero(int id) { return *heroes.list_hero[static_cast<std::size_t>(id)]; }
  void chest(int kind, std::initializer_list<int> draws) {
    random.push(draws);
    ar.Add_Reward("chest", kind, 0);
  }
  // A tap once every block has run out.
  void tap() {
    advance(2.1);
    ar.Show_open_chest();
  }
  bool step_shown(int i) const { return ar.reward[static_cast<std::size_t>(i)].visible(); }
  std::vector<int> shown_steps() const {
    std::vector<int> v;
    for (int i = 0; i < Add_reward::kSteps; ++i)
      if (step_shown(i)) v.push_back(i);
    return v;
  }
  std::vector<int> summary_lines() const {
    std::vector<int> v;
    for (int i = 0; i < Add_reward::kSteps; ++i)
      if (ar.reward_add[static_cast<std::size_t>(i)].visible()) v.push_back(i);
    return v;
  }
  std::string text(const ui::Text& t) const { return t.text(); }
};

// Kind 0 chest draws: coins 20, two power items of 5 and 6 on the only owned hero (one merged entry).
#define TWO_POWERS_ON_HERO_0 20, 50, 5, 0, 50, 6, 0

// ---- the weight table ----

TEST(RewardWeights, NormaliseInSinglePrecision) {
  RewardWorld w;
  w.rec().chest_chanсe = kBase;
  w.ar.Check_Chest_chance();
  EXPECT_THAT(w.rec().chest_chanсe,
              ElementsAre(65716, 3999, 2666, 1332, 666, 332, 166, 116, 1999, 2999, 9999, 9999));
  EXPECT_EQ(std::accumulate(w.rec().chest_chanсe.begin(), w.rec().chest_chanсe.end(), 0), 99989);

  w.rec().chest_chanсe = kNewGame;
  w.ar.Check_Chest_chance();
  EXPECT_THAT(w.rec().chest_chanсe,
              ElementsAre(41072, 2499, 1666, 38332, 416, 208, 104, 73, 1249, 1874, 6249, 6249));

  // Here single and double precision part ways: 4000 / 90212 gives 4434 in single precision.
  w.rec().chest_chanсe = {86212, 4000};
  w.ar.Check_Chest_chance();
  EXPECT_EQ(w.rec().chest_chanсe[1], 4434);
}

TEST(RewardWeights, MissingWeightsStartFromTheBase) {
  // A record that lost its weights must not divide by zero.
  RewardWorld w;
  w.rec().chest_chanсe = {};
  w.ar.Check_Chest_chance();
  EXPECT_EQ(w.rec().chest_chanсe[0], 65716);
  EXPECT_EQ(w.rec().chest_chanсe[11], 9999);
}

TEST(RewardWeights, BundlesAdjustOneSlotAtATime) {
  RewardWorld w;
  // Each single adjustment normalises again, so the result differs from adding all at once.
  w.rec().chest_chanсe = kBase;
  w.ar.Hero_Power_cristal_add_full();
  auto full = w.rec().chest_chanсe;
  EXPECT_LT(full[0], 65716);
  EXPECT_GT(full[1], 3999);
  EXPECT_GT(full[10], 9999);
  EXPECT_LE(std::accumulate(full.begin(), full.end(), 0), 100000);

  // Setting slots 1 to 7 to base takes away the large new-game share of slot 3.
  w.rec().chest_chanсe = kNewGame;
  w.ar.Hero_base_Power_cristal_add();
  EXPECT_LT(w.rec().chest_chanсe[3], 2000);

  w.rec().chest_chanсe = kBase;
  w.ar.Hero_add_Power_cristal_base();
  auto base_after = w.rec().chest_chanсe;
  EXPECT_GT(base_after[7], 116);
  EXPECT_LT(base_after[10], 10000);
}

// A negative weight (a damaged record) would push the cristal slot's total past the top draw: with
// the cristals already taken, every bonus draw would start again, for ever.
TEST(RewardWeights, NegativeWeightsCountAsNone) {
  RewardWorld w;
  w.rec().chest_chanсe = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100000, -5000};
  w.ar.Check_Chest_chance();
  EXPECT_EQ(w.rec().chest_chanсe[10], 100000);
  EXPECT_EQ(w.rec().chest_chanсe[11], 0);

  // Cristals as a main item, then power; the top bonus draw still reaches the power slot, and the
  // later rolls (left to chance) end too.
  w.rec().chest_chanсe = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100000, -5000};
  w.chest(0, {20, 10, 4, 50, 5, 0, 100000, 6, 0});
  ASSERT_GE(w.ar.show_item.size(), 3u);
  EXPECT_THAT(std::vector<Item>(w.ar.show_item.begin(), w.ar.show_item.begin() + 3), ElementsAre(Open, Cristals, Power));
  EXPECT_GE(w.ar.power_add_list[0], 11);
  EXPECT_TRUE(std::all_of(w.rec().chest_chanсe.begin(), w.rec().chest_chanсe.end(), [](int x) { return x >= 0; }));
}

// ---- the chest roll ----

struct SlotCase {
  const char* what;
  int draw;
  std::vector<int> more;  // draws after the bonus draw
  std::vector<Item> codes;
};

TEST(RewardRoll, BonusDrawLandsInItsSlot) {
  const std::vector<SlotCase> cases = {
      {"below slot 0's total: nothing", 65715, {}, {Open, Power}},
      {"first draw of slot 1: a rarity 0 skin", 65716, {0, 2}, {Open, Power, Skin}},
      {"first draw of slot 3: a rarity 2 hero", 72381, {14}, {Open, Power, Hero}},
      {"last draw of slot 8: tickets", 76991, {0}, {Open, Power, Tickets}},
      {"slot 9: token doubler", 76992, {0}, {Open, Power, Token_doubler}},
      {"last draw of slot 10: cristals", 89989, {4, 0}, {Open, Power, Bonus_cristals}},
      {"first draw of slot 11: power joins the main entry", 89990, {7, 0, 0}, {Open, Power}},
      {"top draw: power", 100000, {7, 0, 0}, {Open, Power}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RewardWorld w;
    w.random.push({TWO_POWERS_ON_HERO_0, c.draw});
    for (int d : c.more) w.random.push(d);
    w.ar.Add_Reward("chest", 0, 0);
    EXPECT_EQ(w.random.pending(), 0u);
    EXPECT_THAT(w.ar.show_item, ElementsAreArray(c.codes));
  }
}

TEST(RewardRoll, ChestKindsSetTheirAmounts) {
  struct Case {
    int kind;
    int items, pmin, pmax, tickets, token, cristal_top;
  };
  for (const Case& c : {Case{0, 2, 4, 10, 2, 500, 5}, Case{1, 3, 11, 16, 4, 1000, 10},
                        Case{2, 5, 16, 26, 6, 2000, 15}, Case{7, 5, 16, 26, 6, 2000, 15}}) {
    SCOPED_TRACE(c.kind);
    RewardWorld w;
    w.random.push(1000);  // coins: the top of the range
    for (int i = 0; i < c.items; ++i) w.random.push({50, 1000, 0});
    // Tickets, then the token doubler, then cristals at the top of their range.
    w.random.push({76000, 77000, 80000, 1000});
    w.ar.Add_Reward("chest", c.kind, 0);
    EXPECT_EQ(w.ar.item_count, c.items);
    EXPECT_EQ(w.ar.power_min, c.pmin);
    EXPECT_EQ(w.ar.power_max, c.pmax);
    EXPECT_EQ(w.ar.coint_count, c.kind == 0 ? 50 : c.kind == 1 ? 150 : 500);
    EXPECT_EQ(w.ar.ticket_count, c.tickets);
    EXPECT_EQ(w.ar.token_count, c.token);
    EXPECT_EQ(w.ar.cristal_count, c.cristal_top);
    EXPECT_THAT(w.ar.show_item, ElementsAre(Open, Power, Tickets, Token_doubler, Bonus_cristals));
    // Every power item went to the one hero: one entry with the sum.
    EXPECT_THAT(w.ar.power_add_list, ElementsAre((c.pmax - 1) * c.items));
  }
}

TEST(RewardRoll, AtMostOneCristalItem) {
  RewardWorld w;
  w.own(14);
  // Kind 2: every main draw asks for cristals; only the first gets them, the rest are power.
  w.random.push({200, 0, 9, 0, 16, 0, 0, 17, 1, 0, 18, 0, 0, 19, 1});
  // A bonus cristal draw is drawn again (no adjustment), here into tickets; then nothing.
  w.random.push({80000, 76000, 0});
  w.ar.Add_Reward("chest", 2, 0);
  EXPECT_THAT(w.ar.show_item, ElementsAre(Open, Cristals, Power, Power, Tickets));
  EXPECT_EQ(w.ar.cristal_count, 9);
  EXPECT_TRUE(w.ar.cristal_add);
  EXPECT_FALSE(w.ar.cristal_bonus_add);
  EXPECT_THAT(w.ar.power_add_id, ElementsAre(0, 14));
  EXPECT_THAT(w.ar.power_add_list, ElementsAre(16 + 18, 17 + 19));
  EXPECT_EQ(w.ar.item_show_count, 4);
}

TEST(RewardRoll, BonusPowerForAnotherHeroMakesItsOwnStep) {
  RewardWorld w;
  w.own(14);
  w.random.push({TWO_POWERS_ON_HERO_0, 95000, 8, 1, 0});
  w.ar.Add_Reward("chest", 0, 0);
  EXPECT_THAT(w.ar.show_item, ElementsAre(Open, Power, Bonus_power));
  EXPECT_THAT(w.ar.power_bonus_add_id, ElementsAre(14));
  EXPECT_THAT(w.ar.power_bonus_add_list, ElementsAre(8));
  EXPECT_EQ(w.ar.count_bonus, 1);
}

TEST(RewardRoll, ExhaustedRarityIsTakenOutAndTheSameRollDrawsAgain) {
  RewardWorld w;
  // Every rarity 1 hero owned with every look.
  for (int id : {11, 12, 13}) {
    auto& h = w.own(id);
    h.skin_open.clear();
    for (int s = 0; s < h.skin_max; ++s) h.skin_open.push_back(s);
  }
  w.random.push({TWO_POWERS_ON_HERO_0, 69715});
  for (int i = 0; i < 999; ++i) w.random.push(12);
  w.random.push(75000);  // the same bonus roll again: tickets, which adjust nothing
  w.ar.Add_Reward("chest", 0, 0);
  EXPECT_EQ(w.random.pending(), 0u);
  EXPECT_THAT(w.ar.show_item, ElementsAre(Open, Power, Tickets));
  EXPECT_EQ(w.rec().chest_chanсe[2], 0);
  EXPECT_FALSE(w.ar.hero_add || w.ar.skin_add);
  // The hero draw was the chest's last bonus roll.
  EXPECT_EQ(w.ar.item_bonus_count, 0);
}

TEST(RewardRoll, HeroDrawSkipsHeroesNeverFoundInChests) {
  RewardWorld w;
  w.rec().chest_chanсe = kBase;
  w.hero(0).skin_open = {0, 2};
  // Rarity 0 draws: heroes 3 and 44 are not owned but never come from a chest, hero 14 is of
  // another rarity; hero 0 then gives a skin, after a refused try of a look it already has.
  w.random.push({TWO_POWERS_ON_HERO_0, 65716, 3, 44, 14, 0, 2, 1});
  w.ar.Add_Reward("chest", 0, 0);
  EXPECT_EQ(w.random.pending(), 0u);
  EXPECT_THAT(w.ar.show_item, ElementsAre(Open, Power, Skin));
  EXPECT_THAT(w.hero(0).skin_open, ElementsAre(0, 2, 1));
  EXPECT_EQ(w.ar.hero_id, 0);
}

TEST(RewardRoll, ManyChestsKeepTheirPromises) {
  // Unscripted draws: whatever comes out, a chest has one opening step first, main steps before
  // bonus steps, at most one cristal item and at most one new hero or skin.
  RewardWorld w;
  for (int id : {14, 20, 26, 36}) w.own(id);
  for (int n = 0; n < 600; ++n) {
    SCOPED_TRACE(n);
    w.ar.Add_Reward("chest", n % 3, 0);
    const auto& codes = w.ar.show_item;
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes[0], Open);
    EXPECT_LE(std::count_if(codes.begin(), codes.end(), [](Item c) { return c == Cristals || c == Bonus_cristals; }), 1);
    EXPECT_LE(std::count_if(codes.begin(), codes.end(), [](Item c) { return c == Skin || c == Hero; }), 1);
    EXPECT_TRUE(std::is_partitioned(codes.begin() + 1, codes.end(), [](Item c) { return !rewards::look_of(c).bonus; }));
    const auto& weights = w.rec().chest_chanсe;
    EXPECT_LE(std::accumulate(weights.begin(), weights.end(), 0), 100000);
    EXPECT_TRUE(std::all_of(weights.begin(), weights.end(), [](int x) { return x >= 0; }));
    // New heroes drawn but not yet shown: the next chest would otherwise draw them again.
    if (w.ar.hero_add) w.own(w.ar.hero_id);
  }
}

TEST(RewardRoll, RecordWithoutHeroesRollsWithoutPower) {
  RewardWorld w;
  w.rec().list_hero.clear();
  w.random.push({20, 50, 5, 50, 6, 100000, 7, 0});
  w.ar.Add_Reward("chest", 0, 0);
  EXPECT_THAT(w.ar.show_item, ElementsAre(Open));
  EXPECT_TRUE(w.ar.power_add_list.empty());
}

// ---- single rewards ----

TEST(RewardRequest, KindWordsCreditAndShowTheirPanel) {
  struct Case {
    const char* kind;
    int count;
    int panel;
    const char* shown;
  };
  for (const Case& c : {Case{"cristal", 7, 5, "+7"}, Case{"coins", 120, 4, "+120"}, Case{"tickets", 3, 6, "+3"},
                        Case{"token", 500, 7, "+500"}, Case{"multiplier", 10, 8, "X10"}}) {
    SCOPED_TRACE(c.kind);
    RewardWorld w;
    w.ar.Add_Reward(c.kind, c.count, 0);
    EXPECT_THAT(w.shown_steps(), ElementsAre(c.panel));
    const ui::Text* texts[] = {nullptr, nullptr, nullptr, nullptr, &w.ar.count_coint_t, &w.ar.count_cristal_t,
                               &w.ar.count_ticket_t, &w.ar.count_tokenX2_t, &w.ar.count_multi_t};
    const auto& r = w.rec();
    EXPECT_EQ(r.cristals_count + r.coint_count + r.ticket_count + r.token_x2_count + r.multiplier_max_count,
              c.count);
    // Blocked for half a second (a tap there only ends the count), then a tap closes the panel.
    w.ar.Show_open_chest();
    EXPECT_EQ(texts[c.panel]->text(), c.shown);
    EXPECT_TRUE(w.log.names.empty());
    w.tap();
    EXPECT_THAT(w.log.names, ElementsAre("close_addReward_event"));
    EXPECT_TRUE(w.shown_steps().empty());
  }
}

// Each item step says what it is beside its amount; power names its hero.
TEST(RewardRequest, EachStepNamesItsItem) {
  struct Case {
    const char* kind;
    const char* key;
  };
  for (const Case& c : {Case{"coins", "AddReward.Name_coins"}, Case{"cristal", "AddReward.Name_cristals"},
                        Case{"tickets", "AddReward.Name_tickets"}, Case{"token", "AddReward.Name_doubler"},
                        Case{"multiplier", "AddReward.Name_multiplier"}}) {
    SCOPED_TRACE(c.kind);
    RewardWorld w;
    w.ar.Add_Reward(c.kind, 5, 0);
    EXPECT_EQ(w.ar.step_name_t.text(), w.pf.localization.text(c.key));
  }
  RewardWorld w;
  ASSERT_TRUE(w.localization.read_sheets("Localization"));
  w.localization.set_language("English");
  w.own(14);
  w.ar.Add_Reward("power", 30, 0);
  w.ar.Chose_hero_add_power(14);
  const std::string name = w.pf.localization.text("Hero.Name_14");
  EXPECT_EQ(w.ar.step_name_t.text(), "Power for " + name);
  w.localization.set_language("Russian");
  w.advance(1);
  w.ar.Show_open_chest();
  w.ar.Add_Reward("power", 30, 0);
  w.ar.Chose_hero_add_power(14);
  EXPECT_EQ(w.ar.step_name_t.text(), "Сила для " + w.pf.localization.text("Hero.Name_14"));
}

// An amount counts up from 0 to its value, frame by frame, and then nothing runs any more; the
// credit is whole from the first frame.
TEST(RewardCountUp, AmountsCountUpToTheirValueThenStop) {
  const std::pair<const char*, int> cases[] = {{"coins", 120}, {"cristal", 7}, {"tickets", 3}, {"token", 500}};
  for (const auto& [kind, count] : cases) {
    SCOPED_TRACE(kind);
    RewardWorld w;
    w.ar.Add_Reward(kind, count, 0);
    const auto& r = w.rec();
    EXPECT_EQ(r.cristals_count + r.coint_count + r.ticket_count + r.token_x2_count, count);
    const ui::Text* amount = nullptr;
    for (const ui::Text* t : {&w.ar.count_coint_t, &w.ar.count_cristal_t, &w.ar.count_ticket_t, &w.ar.count_tokenX2_t})
      if (!t->text().empty()) amount = t;
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text(), "+0");
    std::vector<int> seen;
    for (int frame = 0; frame < 100 && w.ar.counting(); ++frame) {
      w.advance(platform::Scheduler::kFrame);
      seen.push_back(std::stoi(amount->text().substr(1)));
    }
    EXPECT_FALSE(w.ar.counting());
    EXPECT_EQ(amount->text(), "+" + std::to_string(count));
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // About one figure a frame over the count, not a jump at its end.
    EXPECT_GE(seen.size(), static_cast<std::size_t>(Add_reward::kCountSeconds / platform::Scheduler::kFrame) - 1);
    if (count >= 100) EXPECT_GT(std::count_if(seen.begin(), seen.end(), [&](int v) { return v > 0 && v < count; }), 20);
    // At rest nothing is left to run.
    w.advance(1);
    EXPECT_FALSE(w.pf.scheduler.next_due().has_value());
  }
}

// A tap during the count shows the amount at once and stays on the step; the next tap moves on.
// Leaving early with the back key ends the count too.
TEST(RewardCountUp, ATapDuringTheCountShowsTheValueAndStaysOnTheStep) {
  RewardWorld w;
  rewards::Hero_add_power card{w.ctx};
  w.chest(0, {20, 10, 4, 50, 5, 0, 75000, 0});  // coins 20, cristals 4, power 5, bonus tickets
  w.tap();
  w.advance(0.3 + 0.55);  // the coins appear and count; their half-second block is over
  ASSERT_THAT(w.shown_steps(), ElementsAre(4));
  ASSERT_FALSE(w.ar.no_click);
  ASSERT_TRUE(w.ar.counting());
  EXPECT_NE(w.ar.count_coint_t.text(), "+20");
  EXPECT_EQ(w.rec().coint_count, 20);
  w.ar.Show_open_chest();
  EXPECT_EQ(w.ar.count_coint_t.text(), "+20");
  EXPECT_FALSE(w.ar.counting());
  EXPECT_THAT(w.shown_steps(), ElementsAre(4));
  w.ar.Show_open_chest();
  EXPECT_THAT(w.shown_steps(), ElementsAre(5));
  EXPECT_TRUE(w.ar.counting());

  // The back key mid-count: everything credited, the summary shown, nothing left counting.
  w.ar.Back();
  EXPECT_FALSE(w.ar.counting());
  EXPECT_THAT(w.shown_steps(), ElementsAre(Step_summary));
  EXPECT_EQ(w.ar.count_cristal_t.text(), "+4");
  EXPECT_EQ(w.rec().cristals_count, 4);
  EXPECT_EQ(w.rec().ticket_count, 2);
  EXPECT_EQ(w.hero(0).power, 5);
}

// The cap is the larger of the one held and the one granted, never their sum; the stepper moves
// to the cap.
TEST(RewardRequest, MultiplierRaisesTheCapAndNeverLowersIt) {
  const struct {
    int held, granted, cap;
  } cases[] = {{5, 10, 10}, {20, 5, 20}, {15, 15, 15}};
  for (const auto& c : cases) {
    RewardWorld w;
    w.rec().multiplier_max_count = c.held;
    w.rec().game_play_count = 3;
    w.ar.Add_Reward("multiplier", c.granted, 0);
    EXPECT_EQ(w.rec().multiplier_max_count, c.cap) << c.held << " then " << c.granted;
    EXPECT_EQ(w.rec().game_play_count, c.cap) << c.held << " then " << c.granted;
  }
}

TEST(RewardRequest, HeroJoinsTheListAsTheCatalogueRecord) {
  RewardWorld w;
  w.ar.Add_Reward("hero", 20, 0);
  ASSERT_EQ(w.rec().list_hero.size(), 2u);
  EXPECT_EQ(w.rec().list_hero[1], w.heroes.list_hero[20]);
  EXPECT_THAT(w.heroes_shown, ElementsAre(20));
  EXPECT_THAT(w.shown_steps(), ElementsAre(3));
  w.advance(1.9);
  w.ar.Show_open_chest();
  EXPECT_TRUE(w.log.names.empty());
}

TEST(RewardRequest, HeroOutsideTheCatalogueChangesNothing) {
  RewardWorld w;
  w.ar.Add_Reward("hero", 47, 0);
  w.ar.Add_Reward("skin", -1, 1);
  EXPECT_EQ(w.rec().list_hero.size(), 1u);
  EXPECT_TRUE(w.heroes_shown.empty());
}

TEST(RewardRequest, SkinForAHeroNotOwnedAddsTheHeroAndKeepsTheSkin) {
  RewardWorld w;
  w.ar.Add_Reward("skin", 20, 2);
  ASSERT_EQ(w.rec().list_hero.size(), 2u);
  EXPECT_THAT(w.hero(20).skin_open, ElementsAre(0, 2));
  EXPECT_EQ(w.hero(20).skin_active, 2);
  EXPECT_THAT(w.heroes_shown, ElementsAre(20));
  w.advance(3);
  EXPECT_EQ(w.hero(20).skin_active, 2);
}

TEST(RewardRequest, PassShowsItsPanelThenTellsTheHub) {
  RewardWorld w;
  bool pass = false;
  w.ev.add_pass_event.subscribe([&] { pass = w.step_shown(12); });
  w.ar.Add_Reward("pass", 0, 0);
  EXPECT_TRUE(pass);
}

TEST(RewardRequest, UnknownKindShowsNothingAndATapCloses) {
  RewardWorld w;
  auto before = w.rec().coint_count;
  w.ar.Add_Reward("gems", 50, 0);
  EXPECT_TRUE(w.shown_steps().empty());
  EXPECT_EQ(w.rec().coint_count, before);
  w.ar.Show_open_chest();
  EXPECT_THAT(w.log.names, ElementsAre("close_addReward_event"));
}

// A tap with no reward on show (before any, or once one has closed) must not close anything: the hub
// would take the close for the back key, which quits on the main panel.
TEST(RewardPanel, ATapWithNoRewardOnShowDoesNothing) {
  struct Case {
    const char* what;
    void (*before)(RewardWorld&);
  };
  const Case cases[] = {
      {"before any reward", [](RewardWorld&) {}},
      {"after coins closed", [](RewardWorld& w) { w.ar.Add_Reward("coins", 50, 0); w.tap(); }},
      {"after the pass closed", [](RewardWorld& w) { w.ar.Add_Reward("pass", 0, 0); w.tap(); }},
      {"after an unknown kind closed", [](RewardWorld& w) { w.ar.Add_Reward("gems", 5, 0); w.tap(); }},
      {"after a power gain closed",
       [](RewardWorld& w) {
         w.ar.Add_Reward("power", 40, 0);
         w.ar.Chose_hero_add_power(0);
         w.tap();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RewardWorld w;
    c.before(w);
    const auto closes = w.log.names.size();
    w.tap();
    (*w.ui.find_operation("Add_reward.Show_open_chest"))({});
    EXPECT_EQ(w.log.names.size(), closes) << testing::PrintToString(w.log.names);
    EXPECT_TRUE(w.shown_steps().empty());
  }
}

// A power reward waits in the record from its request until a hero is picked, joining one still
// waiting from an earlier run.
TEST(RewardRequest, APowerRewardWaitsInTheRecordUntilItsHeroIsPicked) {
  RewardWorld w;
  w.rec().power_wait = {40, "road"};  // left at its choice in an earlier run
  w.ar.Add_Reward("power", 220, 0, "shop");
  EXPECT_EQ(w.ar.count_power_add_panel_t.text(), "260");
  EXPECT_EQ(w.rec().power_wait, (core::Power_wait{260, "shop"}));
  w.tap();
  w.ar.Back();
  EXPECT_EQ(w.rec().power_wait, (core::Power_wait{260, "shop"}));
  w.ar.Chose_hero_add_power(0);
  EXPECT_THAT(w.powers, ElementsAre(std::pair{0, 260}));
  EXPECT_FALSE(w.rec().power_wait.waiting());
}

TEST(RewardRequest, PowerChoiceListsOwnedHeroesAndWaitsForAPick) {
  RewardWorld w;
  w.own(14);
  w.own(20);
  rewards::Hero_add_power card{w.ctx};
  w.ar.Add_Reward("power", 220, 0);
  EXPECT_THAT(w.shown_steps(), ElementsAre(10));
  EXPECT_EQ(w.ar.count_power_add_panel_t.text(), "220");
  std::vector<int> listed;
  for (int i = 0; i < Add_reward::kHeroes; ++i)
    if (w.ar.hero[static_cast<std::size_t>(i)].visible()) listed.push_back(i);
  EXPECT_THAT(listed, ElementsAre(0, 14, 20));

  // Taps on the panel, the back key and a hero not owned do nothing.
  w.tap();
  w.ar.Finish();
  w.ar.Chose_hero_add_power(15);
  EXPECT_THAT(w.shown_steps(), ElementsAre(10));
  EXPECT_TRUE(w.log.names.empty());

  (*w.ui.find_operation("Add_reward.Chose_hero_add_power"))({14});
  w.ar.Chose_hero_add_power(14);  // a second press credits nothing more
  EXPECT_THAT(w.powers, ElementsAre(std::pair{14, 220}));
  EXPECT_EQ(w.hero(14).power, 220);
  EXPECT_THAT(w.shown_steps(), ElementsAre(9));
  w.advance(Add_reward::kCountSeconds);
  EXPECT_EQ(w.ar.count_power_t.text(), "+220");
  w.tap();
  EXPECT_THAT(w.log.names, ElementsAre("close_addReward_event"));
}

// ---- the chest sequence ----

TEST(RewardPanel, ChestShowsItsStepsInOrderAndCreditsEach) {
  RewardWorld w;
  rewards::Hero_add_power card{w.ctx};
  // Coins 20; cristals 4; power 5 on hero 0; bonus tickets; then nothing.
  w.chest(0, {20, 10, 4, 50, 5, 0, 75000, 0});
  ASSERT_THAT(w.ar.show_item, ElementsAre(Open, Cristals, Power, Tickets));
  EXPECT_THAT(w.log.names, ElementsAre("open_chest_event"));
  EXPECT_THAT(w.shown_steps(), ElementsAre(0));
  EXPECT_EQ(w.rec().coint_count, 0);

  // The closed chest blocks taps for half a second; taps inside a block are dropped.
  w.ar.Show_open_chest();
  w.advance(0.4);
  w.ar.Show_open_chest();
  EXPECT_EQ(w.ar.chest_anima[0].get_int("plays"), 0);
  w.advance(0.11);
  w.ar.Show_open_chest();
  EXPECT_EQ(w.ar.chest_anima[0].state(), "Open");
  EXPECT_TRUE(w.ar.count_item.visible());
  EXPECT_EQ(w.rec().coint_count, 0);
  w.advance(0.31);
  EXPECT_EQ(w.rec().coint_count, 20);
  EXPECT_THAT(w.shown_steps(), ElementsAre(4));
  EXPECT_EQ(w.ar.item_count_t.text(), "2");
  EXPECT_EQ(w.ar.item_coint_i.get_string("color"), "#ff0000");
  w.ar.Show_open_chest();  // inside the coins' block
  EXPECT_THAT(w.shown_steps(), ElementsAre(4));
  EXPECT_EQ(w.ar.count_coint_t.text(), "+20");

  w.tap();
  EXPECT_THAT(w.shown_steps(), ElementsAre(5));
  EXPECT_EQ(w.rec().cristals_count, 4);
  EXPECT_EQ(w.ar.item_count_t.text(), "1");

  w.tap();
  EXPECT_THAT(w.shown_steps(), ElementsAre(9));
  EXPECT_THAT(w.powers, ElementsAre(std::pair{0, 5}));
  EXPECT_EQ(w.hero(0).power, 5);
  EXPECT_EQ(w.ar.item_count_t.text(), "0");

  w.tap();
  EXPECT_THAT(w.shown_steps(), ElementsAre(6));
  EXPECT_EQ(w.rec().ticket_count, 2);
  EXPECT_EQ(w.ar.item_count_t.text(), "0");
  EXPECT_EQ(w.ar.item_coint_i.get_string("color"), "#ffeb04");
  EXPECT_EQ(w.ar.count_t.text(), w.pf.localization.text("AddReward.Bonus_count"));

  w.tap();
  EXPECT_THAT(w.shown_steps(), ElementsAre(11));
  EXPECT_FALSE(w.ar.count_item.visible());
  EXPECT_THAT(w.summary_lines(), ElementsAre(0, 1, 2, 12));
  EXPECT_EQ(w.ar.reward_add_t[0].text(), "20");
  EXPECT_EQ(w.ar.reward_add_t[1].text(), "4");
  EXPECT_EQ(w.ar.reward_add_t[2].text(), "5");
  EXPECT_EQ(w.ar.reward_add_t[12].text(), "2");
  EXPECT_EQ(w.ar.icon_hero_end[0].sprite(), "Hero_icon/Icon_hero_0");
  EXPECT_TRUE(w.ar.bonus_mass.visible());
  EXPECT_EQ(w.ar.main_mass.get_double("y"), -358);

  w.tap();
  EXPECT_THAT(w.log.names, ElementsAre("open_chest_event", "end_Addreward_event", "close_addReward_event"));
  EXPECT_TRUE(w.shown_steps().empty());
  // The closing tap leaves taps blocked; nothing is credited twice.
  w.tap();
  EXPECT_EQ(w.log.names.size(), 3u);
  EXPECT_EQ(w.rec().coint_count, 20);
  EXPECT_EQ(w.hero(0).power, 5);
}

TEST(RewardPanel, SummaryWithoutBonusPlacesTheMainBlockLower) {
  RewardWorld w;
  w.chest(0, {TWO_POWERS_ON_HERO_0, 65715});
  for (int i = 0; i < 3; ++i) w.tap();
  EXPECT_THAT(w.shown_steps(), ElementsAre(11));
  EXPECT_THAT(w.summary_lines(), ElementsAre(0, 2));
  EXPECT_EQ(w.ar.reward_add_t[2].text(), "11");
  EXPECT_FALSE(w.ar.bonus_mass.visible());
  EXPECT_EQ(w.ar.main_mass.get_double("y"), -600);
}

// Tickets and the doubler are not taken out of the weights when drawn, so they may come twice or
// three times: the summary line tells the whole of what was credited.
TEST(RewardPanel, SummaryShowsTheTotalOfRepeatedBonusItems) {
  struct Case {
    const char* what;
    int draw;
    Item code;
    int line;
  };
  // Draws well inside their slot: normalising again moves the totals a little each roll.
  for (const Case c : {Case{"tickets", 76000, Tickets, 12}, Case{"token doubler", 78500, Token_doubler, 11}}) {
    SCOPED_TRACE(c.what);
    RewardWorld w;
    w.chest(0, {TWO_POWERS_ON_HERO_0, c.draw, c.draw, c.draw});
    ASSERT_THAT(w.ar.show_item, ElementsAre(Open, Power, c.code, c.code, c.code));
    for (int i = 0; i < 6; ++i) w.tap();
    ASSERT_THAT(w.shown_steps(), ElementsAre(11));
    const int credited = c.line == 12 ? w.rec().ticket_count : w.rec().token_x2_count;
    EXPECT_EQ(credited, c.line == 12 ? 3 * 2 : 3 * 500);
    EXPECT_EQ(w.ar.reward_add_t[static_cast<std::size_t>(c.line)].text(), std::to_string(credited));
  }
}

TEST(RewardPanel, DrawnSkinIsWornDuringItsCardOnly) {
  RewardWorld w;
  w.hero(0).skin_active = 0;
  w.chest(0, {TWO_POWERS_ON_HERO_0, 65716, 0, 2});
  ASSERT_THAT(w.ar.show_item, ElementsAre(Open, Power, Skin));
  EXPECT_THAT(w.hero(0).skin_open, ElementsAre(0, 2));
  w.tap();
  w.tap();
  w.tap();
  EXPECT_THAT(w.heroes_shown, ElementsAre(0));
  EXPECT_THAT(w.shown_steps(), ElementsAre(3));
  EXPECT_EQ(w.hero(0).skin_active, 2);
  w.advance(1.9);
  w.ar.Show_open_chest();  // the card blocks taps for two seconds
  EXPECT_THAT(w.shown_steps(), ElementsAre(3));
  EXPECT_EQ(w.hero(0).skin_active, 2);
  w.advance(0.15);
  EXPECT_EQ(w.hero(0).skin_active, 0);
  EXPECT_THAT(w.hero(0).skin_open, ElementsAre(0, 2));

  w.tap();
  EXPECT_THAT(w.summary_lines(), ElementsAre(0, 2, 9));
  // The line names the look and whose it is.
  EXPECT_EQ(w.ar.reward_add_t[9].text(), w.pf.localization.text("Hero.SkinName_0_2"));
  EXPECT_EQ(w.ar.hero_name_end_t.text(), w.pf.localization.text("Hero.Name_0"));
  EXPECT_EQ(w.ar.info_add_hero_t.text(), w.pf.localization.text("AddHero.Skin"));
  EXPECT_EQ(w.ar.icon_hero_end[7].sprite(), "Hero_icon/Icon_hero_0_2");  // the head in the new look
}

TEST(RewardPanel, NewHeroJoinsWhenItsStepShows) {
  RewardWorld w;
  w.chest(0, {TWO_POWERS_ON_HERO_0, 72381, 14});
  EXPECT_EQ(w.rec().list_hero.size(), 1u);
  for (int i = 0; i < 3; ++i) w.tap();
  ASSERT_EQ(w.rec().list_hero.size(), 2u);
  EXPECT_EQ(w.rec().list_hero[1]->id, 14);
  w.tap();
  EXPECT_EQ(w.ar.info_add_hero_t.text(), w.pf.localization.text("AddHero.Unlock"));
}

// ---- leaving with the back key ----

TEST(RewardFinish, CreditsEveryItemNotYetShownOnce) {
  RewardWorld w;
  w.own(14);
  rewards::Hero_add_power card{w.ctx};
  // Coins 20, cristals 4, power 5 on hero 0; bonus power 8 on hero 14; then tickets; then nothing.
  w.chest(0, {20, 10, 4, 50, 5, 0, 95000, 8, 1, 76800, 0});
  ASSERT_THAT(w.ar.show_item, ElementsAre(Open, Cristals, Power, Bonus_power, Tickets));
  w.tap();  // the chest opens; its coins are 0.3 s away
  w.advance(0.1);
  w.ar.Finish();
  EXPECT_EQ(w.rec().coint_count, 20);
  EXPECT_EQ(w.rec().cristals_count, 4);
  EXPECT_EQ(w.rec().ticket_count, 2);
  EXPECT_THAT(w.powers, ElementsAre(std::pair{0, 5}, std::pair{14, 8}));
  EXPECT_EQ(w.hero(14).power, 8);
  EXPECT_THAT(w.log.names, ElementsAre("open_chest_event", "close_addReward_event"));
  EXPECT_TRUE(w.shown_steps().empty());

  // Nothing pending credits again, and a late tap neither shows nor closes anything.
  w.tap();
  w.advance(3);
  EXPECT_EQ(w.rec().coint_count, 20);
  EXPECT_EQ(w.rec().cristals_count, 4);
  EXPECT_EQ(w.log.names.size(), 2u);
}

// Each kind of item left unshown is credited by Finish, the bonus ones as well as the main ones.
TEST(RewardFinish, CreditsEachKindOfItemLeft) {
  struct Case {
    const char* what;
    std::vector<int> bonus_draws;  // after the two power items
    Item last;
  };
  const Case cases[] = {
      {"bonus cristals", {85000, 4, 0}, Bonus_cristals},
      {"tickets", {76000, 0}, Tickets},
      {"token doubler", {78500, 0}, Token_doubler},
      {"a new hero", {70000, 11}, Hero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RewardWorld w;
    w.random.push({TWO_POWERS_ON_HERO_0});
    for (int d : c.bonus_draws) w.random.push(d);
    w.ar.Add_Reward("chest", 0, 0);
    ASSERT_EQ(w.ar.show_item.back(), c.last);
    w.ar.Finish();
    EXPECT_EQ(w.rec().coint_count, 20);
    EXPECT_THAT(w.powers, ElementsAre(std::pair{0, 11}));
    EXPECT_EQ(w.rec().cristals_count, c.last == Bonus_cristals ? 4 : 0);
    EXPECT_EQ(w.rec().ticket_count, c.last == Tickets ? 2 : 0);
    EXPECT_EQ(w.rec().token_x2_count, c.last == Token_doubler ? 500 : 0);
    EXPECT_EQ(w.rec().list_hero.size(), c.last == Hero ? 2u : 1u);
  }
}

// The back key mid-chest credits what is left and shows the summary with everything on it, the new
// hero included; back on the summary closes.
TEST(RewardBack, MidChestShowsTheSummaryThenCloses) {
  RewardWorld w;
  w.random.push({TWO_POWERS_ON_HERO_0, 70000, 11});  // a new hero as the bonus
  w.ar.Add_Reward("chest", 0, 0);
  w.tap();  // the chest opens
  w.ar.Back();
  EXPECT_THAT(w.shown_steps(), ElementsAre(Step_summary));
  EXPECT_EQ(w.rec().coint_count, 20);
  EXPECT_THAT(w.powers, ElementsAre(std::pair{0, 11}));
  ASSERT_EQ(w.rec().list_hero.size(), 2u);
  EXPECT_THAT(w.summary_lines(), ElementsAre(0, 2, 9));
  EXPECT_EQ(w.ar.reward_add_t[9].text(), w.pf.localization.text("Hero.Name_11"));
  EXPECT_EQ(w.ar.hero_name_end_t.text(), "") << "a new hero has no owner line";
  EXPECT_THAT(w.log.names, ElementsAre("open_chest_event", "end_Addreward_event"));

  w.ar.Back();
  EXPECT_TRUE(w.shown_steps().empty());
  EXPECT_THAT(w.log.names, ElementsAre("open_chest_event", "end_Addreward_event", "close_addReward_event"));
  EXPECT_EQ(w.rec().coint_count, 20);  // nothing twice
  EXPECT_EQ(w.rec().list_hero.size(), 2u);
}

TEST(RewardBack, PowerChoiceWaitsForAPickUnlessThereIsNobodyToPick) {
  for (bool owns : {true, false}) {
    SCOPED_TRACE(owns);
    RewardWorld w;
    if (!owns) w.rec().list_hero.clear();
    w.ar.Add_Reward("power", 30, 0);
    w.ar.Back();
    if (owns) {
      EXPECT_THAT(w.shown_steps(), ElementsAre(Step_choice));
      EXPECT_TRUE(w.log.names.empty());
    } else {
      EXPECT_TRUE(w.shown_steps().empty());
      EXPECT_THAT(w.log.names, ElementsAre("close_addReward_event"));
    }
  }
}

TEST(RewardFinish, MidwayAndAfterTheSummaryCreditNothingTwice) {
  for (int taps : {2, 5}) {
    SCOPED_TRACE(taps);
    RewardWorld w;
    w.chest(0, {20, 10, 4, 50, 5, 0, 75000, 0});
    for (int i = 0; i < taps; ++i) w.tap();
    w.ar.Finish();
    EXPECT_EQ(w.rec().coint_count, 20);
    EXPECT_EQ(w.rec().cristals_count, 4);
    EXPECT_EQ(w.rec().ticket_count, 2);
    EXPECT_THAT(w.powers, ElementsAre(std::pair{0, 5}));
    EXPECT_EQ(std::count(w.log.names.begin(), w.log.names.end(), "close_addReward_event"), 1);
  }
}

TEST(RewardFinish, DrawnSkinIsBackBeforeTheRecordIsWritten) {
  RewardWorld w;
  w.hero(0).skin_active = 1;
  w.hero(0).skin_open = {0, 1};
  w.chest(0, {TWO_POWERS_ON_HERO_0, 65716, 0, 2});
  int worn_at_close = -1;
  w.ev.close_addReward_event.subscribe([&] { worn_at_close = w.hero(0).skin_active; });
  w.ar.Finish();
  EXPECT_EQ(worn_at_close, 1);
  EXPECT_THAT(w.hero(0).skin_open, ElementsAre(0, 1, 2));
  EXPECT_THAT(w.heroes_shown, ElementsAre(0));
}

TEST(RewardPanel, ListsItsElementsAndOperations) {
  RewardWorld w;
  for (const char* name : {"Add_reward.reward_0", "Add_reward.reward_12", "Add_reward.reward_add_t_12",
                           "Add_reward.hero_46", "Add_reward.chest_anima_2", "Add_reward.icon_hero_end_7",
                           "Add_reward.main_mass", "Add_reward.item_coint_i", "Add_reward.count_tokenX2_t"})
    EXPECT_NE(w.ui.find_element(name), nullptr) << name;
  EXPECT_EQ(w.ui.find_element("Add_reward.icon_sprite_5")->get_string("sprite"), "Hero_icon/Icon_hero_5");
  EXPECT_EQ(w.ui.find_element("Add_reward.hero_7")->get_int("id"), 7);
  for (const char* name : {"Add_reward.Show_open_chest", "Add_reward.Chose_hero_add_power", "Add_reward.Finish"})
    EXPECT_NE(w.ui.find_operation(name), nullptr) << name;
}

}  // namespace
