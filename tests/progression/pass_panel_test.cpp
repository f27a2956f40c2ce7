#include "progression/pass_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression_world.h"

namespace {

using core::Reward_request;
using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Free coins at level 0 and a chest at level 3; paid power at level 3 and a look at level 10.
const std::vector<progression::Pass_node> kPass = {
    {false, 0, 0, "coins", 100, 0},
    {false, 1, 3, "chest", 0, 0},
    {true, 0, 3, "power", 60, 0},
    {true, 1, 10, "skin", 12, 1},
};

// Adds a panel over kPass to the shared world. The base is built first, so ctx is ready when the
// panel takes it.
struct Pass : progression_test::World {
  progression::Pass_panel pass{ctx, kPass};
  int levels_past_70 = 0;
  Pass() { ev.add_pas_lv_event.subscribe([this] { ++levels_past_70; }); }
  // Counts nodes by their place in kPass, not by their index within the free or paid row: node(2)
  // is the paid node whose claimed flag is pass_active_reward_add[0].
  progression::Pass_reward& node(int n) { return *pass.list_reward[static_cast<std::size_t>(n)]; }
};

TEST(PassLevels, PointsTurnIntoLevelsAndLevelsPast70IntoStarChests) {
  struct Case {
    int points, level;
    int want_points, want_level, chests;
  };
  for (const Case c : {Case{399, 0, 399, 0, 0}, Case{400, 0, 0, 1, 0}, Case{1250, 69, 50, 72, 2},
                       Case{800, 70, 0, 72, 2}}) {
    Pass w;
    w.rec().pass_count = c.points;
    w.rec().lv_pass_count = c.level;
    w.ev.new_token_event.publish();
    EXPECT_EQ(w.rec().pass_count, c.want_points) << c.points << "@" << c.level;
    EXPECT_EQ(w.rec().lv_pass_count, c.want_level) << c.points << "@" << c.level;
    EXPECT_EQ(w.rec().chest_2_count, c.chests) << c.points << "@" << c.level;
    EXPECT_EQ(w.levels_past_70, c.chests);
    EXPECT_EQ(w.pass.pass_t.text(),
              std::to_string(c.want_points) + "/" + std::to_string(progression::Pass_panel::kPointsPerLevel));
    EXPECT_EQ(w.pass.lv_pass_t.text(), std::to_string(c.want_level));
    EXPECT_EQ(w.pass.slider.value(), c.want_points);
  }
}

// Each level past 70 is answered with a refresh that checks again: a damaged record holding
// millions of points must not nest one call per level, and a check converts at most 1000.
TEST(PassLevels, AHugeBalanceIsConvertedAThousandLevelsACheckWithoutNesting) {
  Pass w;
  w.rec().lv_pass_count = 70;
  // Enough for 5000 levels. One check takes 1000 of them, so the level goes from 70 to 1070 and
  // points for 4000 remain.
  w.rec().pass_count = 400 * 5000;
  w.ev.new_token_event.publish();
  EXPECT_EQ(w.rec().lv_pass_count, 1070);
  EXPECT_EQ(w.rec().chest_2_count, 1000);
  EXPECT_EQ(w.rec().pass_count, 400 * 4000);
}

TEST(PassBuyLevel, FiftyCristalsBuyALevelAndLeaveThePoints) {
  for (int cristals : {49, 50}) {
    Pass w;
    w.rec().cristals_count = cristals;
    w.rec().pass_count = 120;
    int bought = 0;
    w.ev.buy_lv_pass_event.subscribe([&] { ++bought; });
    w.pass.Buy_lv(0);
    const bool ok = cristals == 50;
    EXPECT_EQ(w.rec().lv_pass_count, ok ? 1 : 0);
    EXPECT_EQ(w.rec().cristals_count, ok ? 0 : 49);
    EXPECT_EQ(w.rec().pass_count, 120);
    EXPECT_EQ(bought, ok ? 1 : 0);
    if (ok)
      EXPECT_THAT(w.notices, IsEmpty());
    else
      EXPECT_THAT(w.notices, ElementsAre(w.text("Info.NoCristal")));
    EXPECT_EQ(w.pass.lv_pass_t_2.text(), ok ? "1" : "");
  }
}

// A press names the level its offer stood at: quick presses of one offer buy one level, the
// offer at the next level buys the next, and a press for a level already left buys nothing.
TEST(PassBuyLevel, EachOfferBuysOneLevelHoweverOftenItIsPressed) {
  Pass w;
  w.rec().cristals_count = 500;
  w.rec().lv_pass_count = 4;
  int bought = 0;
  w.ev.buy_lv_pass_event.subscribe([&] { ++bought; });
  for (int i = 0; i < 3; ++i) w.pass.Buy_lv(4);
  EXPECT_EQ(w.rec().lv_pass_count, 5);
  EXPECT_EQ(w.rec().cristals_count, 450);
  w.pass.Buy_lv(5);
  w.pass.Buy_lv(3);
  EXPECT_EQ(w.rec().lv_pass_count, 6);
  EXPECT_EQ(w.rec().cristals_count, 400);
  EXPECT_EQ(bought, 2);
  w.rec().lv_pass_count = 70;  // no offer past the last level
  w.pass.Buy_lv(70);
  EXPECT_EQ(w.rec().lv_pass_count, 70);
  EXPECT_EQ(w.rec().cristals_count, 400);
}

// The main panel's pass button carries a badge while some node can be claimed: reached, not yet
// claimed, and on the paid row only with the pass bought.
TEST(PassPanel, TheBadgeShowsWhileAClaimWaits) {
  struct Case {
    int level;
    bool bought;
    std::vector<int> claimed;  // nodes already claimed
    bool badge;
  };
  const Case cases[] = {
      {0, false, {}, true},         // free coins at level 0
      {0, false, {0}, false},       // taken; the chest needs level 3
      {3, false, {0}, true},        // the chest
      {3, false, {0, 1}, false},    // the paid power waits for the pass
      {3, true, {0, 1}, true},      // bought: the power
      {9, true, {0, 1, 2}, false},  // the look needs level 10
      {10, true, {0, 1, 2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << (c.bought ? ", bought" : ""));
    Pass w;
    w.rec().lv_pass_count = c.level;
    w.rec().buy_pass = c.bought;
    for (int n : c.claimed) {
      const auto& r = w.node(n);
      const auto id = static_cast<std::size_t>(r.id);
      if (r.pass_active)
        w.rec().pass_active_reward_add[id] = true;
      else
        w.rec().pass_free_reward_add[id] = true;
    }
    w.ev.new_token_event.publish();
    EXPECT_EQ(w.pass.reward_add.visible(), c.badge);
  }
  // A bought level that reaches a reward shows the badge at once.
  Pass w;
  w.rec().pass_free_reward_add[0] = true;
  w.rec().lv_pass_count = 2;
  w.rec().cristals_count = 50;
  w.ev.new_token_event.publish();
  EXPECT_FALSE(w.pass.reward_add.visible());
  w.pass.Buy_lv(2);
  EXPECT_TRUE(w.pass.reward_add.visible());
}

TEST(PassPanel, TheOfferSitsOnTheNextSegmentAndGoesAt70) {
  struct Case {
    int level;
    bool offer;
  };
  for (const Case c : {Case{0, true}, Case{69, true}, Case{70, false}, Case{75, false}}) {
    Pass w;
    w.rec().lv_pass_count = c.level;
    w.ev.open_pass_panel_event.publish();
    EXPECT_EQ(w.pass.buy_lv.visible(), c.offer) << c.level;
    if (c.offer) {
      // Segments count from 0, so the one leading to the next level has the number of the current
      // level.
      EXPECT_EQ(w.pass.buy_lv.get_int("segment"), c.level);
    }
    for (int i : {0, 68, 69}) {
      const bool passed = c.level >= i + 1;
      EXPECT_EQ(w.pass.line_mass[static_cast<std::size_t>(i)].sprite(), passed ? w.pass.line_2 : w.pass.line_1);
      EXPECT_EQ(w.pass.n_line_mass[static_cast<std::size_t>(i)].sprite(), passed ? w.pass.n_line_2 : w.pass.n_line_1);
    }
  }
}

TEST(PassPanel, OpeningScrollsToTheLevel) {
  // The expected positions follow 0.0139 a level: 50 gives 0.695 and 70 gives 0.973. Level 75
  // would give 1.0425 and is held at 0.98.
  for (auto [level, scroll] : {std::pair{0, 0.0}, std::pair{50, 0.695}, std::pair{70, 0.973}, std::pair{75, 0.98}}) {
    Pass w;
    w.rec().lv_pass_count = level;
    w.ev.open_pass_panel_event.publish();
    EXPECT_THAT(w.pass.scrollbar.value(), DoubleNear(scroll, 0.001)) << level;
  }
}

TEST(PassPanel, TheBoughtStateShowsWhenThePanelOpens) {
  Pass w;
  w.ev.open_pass_panel_event.publish();
  EXPECT_TRUE(w.pass.no_buy_pass.visible());
  EXPECT_FALSE(w.pass.buy_pass.visible());
  EXPECT_TRUE(w.node(2).block.visible());
  // Set directly, with no event, so the panel has to be opened again before it shows the change.
  w.rec().buy_pass = true;
  w.ev.open_pass_panel_event.publish();
  EXPECT_FALSE(w.pass.no_buy_pass.visible());
  EXPECT_TRUE(w.pass.buy_pass.visible());
  EXPECT_FALSE(w.node(2).block.visible());
}

TEST(PassNodes, NodesAboveTheLevelAskForTokens) {
  Pass w;
  w.rec().lv_pass_count = 2;
  // With the pass owned, the level is the only reason left to refuse the paid node.
  w.rec().buy_pass = true;
  w.node(1).Add_reward();
  w.node(3).Add_reward();
  EXPECT_THAT(w.notices, ElementsAre(w.text("Info.NoToken"), w.text("Info.NoToken")));
  EXPECT_THAT(w.granted, IsEmpty());
}

TEST(PassNodes, APaidNodeIsRefusedWithoutThePassThenGrantedOnceAfterBuyingIt) {
  Pass w;
  w.rec().lv_pass_count = 5;
  w.rec().cristals_count = 400;
  w.node(2).Add_reward();
  EXPECT_THAT(w.notices, ElementsAre(w.text("Info.NoPass")));
  EXPECT_FALSE(w.rec().pass_active_reward_add[0]);
  EXPECT_TRUE(w.node(2).block.visible());

  w.pass.Buy_pass();
  EXPECT_TRUE(w.rec().buy_pass);
  EXPECT_EQ(w.rec().cristals_count, 0);
  w.finish_reward();
  w.ev.open_pass_panel_event.publish();
  EXPECT_TRUE(w.node(2).panel.get_bool("ready"));

  w.node(2).Add_reward();
  EXPECT_TRUE(w.rec().pass_active_reward_add[0]);
  EXPECT_FALSE(w.node(2).panel.get_bool("ready"));
  EXPECT_TRUE(w.node(2).add.visible());
  EXPECT_EQ(w.node(2).panel.sprite(), w.node(2).panel_2);
  w.finish_reward();
  w.node(2).Add_reward();
  EXPECT_THAT(w.granted, ElementsAre(Reward_request{"pass", 0, 0}, Reward_request{"power", 60, 0, "pass"}));
  EXPECT_EQ(w.notices.size(), 1u);
}

TEST(PassNodes, ALookNodeSendsItsHeroAndLook) {
  Pass w;
  w.rec().lv_pass_count = 10;
  w.rec().buy_pass = true;
  w.node(3).Add_reward();
  EXPECT_THAT(w.granted, ElementsAre(Reward_request{"skin", 12, 1, "pass"}));
}

TEST(PassBuyPass, FourHundredCristalsBuyThePaidRowOnce) {
  Pass w;
  w.rec().cristals_count = 399;
  w.pass.Buy_pass();
  EXPECT_FALSE(w.rec().buy_pass);
  EXPECT_THAT(w.notices, ElementsAre(w.text("Info.NoCristal")));
  w.rec().cristals_count = 900;
  w.pass.Buy_pass();
  // Ends the first purchase, so that the next one is refused because the pass is owned and not
  // because it came too quickly.
  w.finish_reward();
  w.pass.Buy_pass();  // already bought: nothing more is taken
  EXPECT_EQ(w.rec().cristals_count, 500);
  EXPECT_THAT(w.granted, ElementsAre(Reward_request{"pass", 0, 0}));
}

// The hub drops a second request within a second: the second node keeps its reward, and a
// purchase whose card would be dropped takes nothing.
TEST(PassNodes, AQuickSecondClaimOrPurchaseTakesNothing) {
  Pass w;
  w.rec().lv_pass_count = 5;
  w.rec().cristals_count = 400;
  w.node(0).Add_reward();
  w.advance(0.2);
  w.node(1).Add_reward();
  w.pass.Buy_pass();
  EXPECT_FALSE(w.rec().pass_free_reward_add[1]);
  EXPECT_FALSE(w.rec().buy_pass);
  EXPECT_EQ(w.rec().cristals_count, 400);
  EXPECT_THAT(w.granted, ElementsAre(Reward_request{"coins", 100, 0, "pass"}));

  w.finish_reward();
  w.node(1).Add_reward();
  EXPECT_TRUE(w.rec().pass_free_reward_add[1]);
  EXPECT_THAT(w.granted, ElementsAre(Reward_request{"coins", 100, 0, "pass"}, Reward_request{"chest", 0, 0, "pass"}));
}

TEST(PassNodes, TapsWhileAnAdvertisementIsFetchedAreIgnored) {
  Pass w;
  w.rec().lv_pass_count = 5;
  w.ev.block_ads_event.publish();
  w.node(0).Add_reward();
  // This node is above level 5 and its pass is not bought, so a tap would normally raise a notice.
  // The silence shows that the block is checked first.
  w.node(3).Add_reward();
  EXPECT_THAT(w.granted, IsEmpty());
  EXPECT_THAT(w.notices, IsEmpty());
  w.ev.no_block_ads_event.publish();
  w.node(0).Add_reward();
  EXPECT_EQ(w.granted.size(), 1u);
}

}  // namespace
