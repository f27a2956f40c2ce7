/*
 * Drives the booty road page through the event hub, mostly on a short road of three nodes. A test
 * writes booty and claim flags into the shared record first, then publishes the event that makes
 * the panel redraw, and reads the widgets back. A tap on a node goes out as a reward request; the
 * hub decides whether it passes, and the world keeps what was passed on and which notices were
 * raised. A second claim in one test needs finish_reward() in between, or the hub still refuses
 * it.
 */
#include "progression/rewards_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression_world.h"
#include "rewards/add_reward.h"

namespace {

using core::Reward_request;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A short road: a chest at 20, a hero at 50, cristals at 100.
const std::vector<progression::Road_node> kRoad = {{"chest", 1, 20}, {"hero", 4, 50}, {"cristal", 15, 100}};

struct Road : progression_test::World {
  progression::Rewards_panel road{ctx, kRoad};
  progression::Reward& node(int i) { return *road.list_reward[static_cast<std::size_t>(i)]; }
  // Booty is written before the page opens because opening it is what brings the nodes up to date
  // with the record. Calling this again with another amount re-evaluates them.
  void booty(int b) {
    rec().booty_count = b;
    ev.open_rewards_panel_event.publish();
  }
  // Gives -1 when no league picture is visible and 99 when more than one is, so a picture left on
  // from the previous league fails the comparison instead of passing for a match.
  int shown_league() const {
    int shown = -1;
    for (int i = 0; i < progression::Rewards_panel::kLeagues; ++i)
      if (road.icon_rand[static_cast<std::size_t>(i)].visible()) shown = shown < 0 ? i : 99;
    return shown;
  }
};

// Node 1 stands at 50. At 49 it is locked, at 50 it becomes active, and the row at 51 carries a
// claimed flag, which ends the active state but keeps the highlight, in another colour.
TEST(BootyRoad, ANodeIsReachedAtExactlyItsThreshold) {
  struct Case {
    int booty;
    bool claimed;
    bool active;
    bool highlight;
    const char* colour;
    const char* anima;
  };
  for (const Case c : {Case{49, false, false, false, "", "Normal"}, Case{50, false, true, true, "#3fb3f5", "Active"},
                       Case{51, true, false, true, "#ffb700", "Normal"}}) {
    Road w;
    w.rec().reward_add[1] = c.claimed;
    w.booty(c.booty);
    const auto& n = w.node(1);
    EXPECT_EQ(n.active, c.active) << c.booty;
    EXPECT_EQ(n.reward_ok_panel.visible(), c.highlight) << c.booty;
    EXPECT_EQ(n.reward_ok.visible(), c.claimed) << c.booty;
    if (c.highlight) {
      EXPECT_EQ(n.reward_ok_panel.get_string("color"), c.colour) << c.booty;
    }
    EXPECT_EQ(n.anima.state(), c.anima) << c.booty;
    // The bar runs from the previous threshold to this one.
    EXPECT_EQ(n.slider.get_double("max"), 30);
    // The previous node is at 20, so the span is 30 and booty 49 gives 29. At 51 the value is 31,
    // above the maximum: the panel stores it without clamping.
    EXPECT_EQ(n.slider.value(), c.booty - 20);
  }
}

TEST(BootyRoad, ChestAndHeroNodesShowNoCountOthersTheirs) {
  Road w;
  w.booty(0);
  EXPECT_EQ(w.node(0).reward_t.text(), "");
  EXPECT_EQ(w.node(1).reward_t.text(), "");
  EXPECT_EQ(w.node(2).reward_t.text(), "15");
  EXPECT_EQ(w.node(2).booty_t.text(), "100");
}

// A locked node answers with a notice and a claimable one with a request. A claimed node stays
// silent, and while an advertisement is fetched even a locked node gives no notice.
TEST(BootyRoad, TapsOnLockedClaimedAndBlockedNodes) {
  struct Case {
    const char* what;
    int booty;
    bool claimed;
    bool blocked;
    bool notice;
    bool request;
  };
  for (const Case c : {Case{"locked", 49, false, false, true, false}, Case{"claimable", 50, false, false, false, true},
                       Case{"claimed", 60, true, false, false, false},
                       Case{"claimable while an advertisement is fetched", 60, false, true, false, false},
                       Case{"locked while an advertisement is fetched", 10, false, true, false, false}}) {
    Road w;
    w.rec().reward_add[1] = c.claimed;
    w.booty(c.booty);
    if (c.blocked) w.ev.block_ads_event.publish();
    w.node(1).Add_reward();
    EXPECT_EQ(w.notices.size(), c.notice ? 1u : 0u) << c.what;
    if (c.notice) {
      EXPECT_EQ(w.notices[0], w.text("Info.NoBooty")) << c.what;
    }
    if (c.request)
      EXPECT_THAT(w.granted, ElementsAre(Reward_request{"hero", 4, 0, "road"})) << c.what;
    else
      EXPECT_THAT(w.granted, IsEmpty()) << c.what;
    // The flag may change only together with a request, so a refused tap leaves the reward to be
    // claimed later.
    EXPECT_EQ(w.rec().reward_add[1], c.claimed || c.request) << c.what;
  }
}

TEST(BootyRoad, AClaimMarksTheNodeBeforeTheRequestSoItCannotBeClaimedTwice) {
  Road w;
  w.booty(25);
  bool flag_at_request = false;
  // The flag is read while the request is being published, which shows that it was set beforehand
  // and not after the hub's answer.
  w.ev.addReward_event.subscribe([&](const Reward_request&) { flag_at_request = w.rec().reward_add[0]; });
  w.node(0).Add_reward();
  EXPECT_TRUE(flag_at_request);
  EXPECT_TRUE(w.node(0).reward_ok.visible());
  // With the first reward closed and a second gone by, the hub would take another request, so it
  // is the claimed flag that stops the next tap.
  w.finish_reward();
  w.node(0).Add_reward();
  EXPECT_THAT(w.granted, ElementsAre(Reward_request{"chest", 1, 0, "road"}));
  EXPECT_THAT(w.notices, IsEmpty());
}

// The hub drops a second request within a second: the node tapped then keeps its reward.
TEST(BootyRoad, AQuickTapOnASecondNodeLeavesItClaimable) {
  Road w;
  // 120 booty reaches all three nodes, so the second tap can be refused only for coming too soon.
  w.booty(120);
  w.node(0).Add_reward();
  w.advance(0.3);
  w.node(2).Add_reward();
  // Had the flag stayed set after the hub dropped the request, the player would lose the 15
  // cristals for good.
  EXPECT_FALSE(w.rec().reward_add[2]);
  EXPECT_TRUE(w.node(2).active);
  EXPECT_THAT(w.granted, ElementsAre(Reward_request{"chest", 1, 0, "road"}));

  w.finish_reward();
  w.node(2).Add_reward();
  EXPECT_TRUE(w.rec().reward_add[2]);
  EXPECT_THAT(w.granted, ElementsAre(Reward_request{"chest", 1, 0, "road"}, Reward_request{"cristal", 15, 0, "road"}));
}

TEST(BootyRoad, ANodeLeftUnclaimedLocksAgainWhenTheBootyFalls) {
  Road w;
  w.booty(60);
  ASSERT_TRUE(w.node(1).active);
  // Being active is not remembered: at 40 the node is below its threshold of 50 again and answers
  // like one never reached.
  w.booty(40);
  EXPECT_FALSE(w.node(1).active);
  w.node(1).Add_reward();
  EXPECT_THAT(w.granted, IsEmpty());
  EXPECT_THAT(w.notices, ElementsAre(w.text("Info.NoBooty")));
}

// Every node reached stays claimable, so a player may take a later, larger cap first.
TEST(BootyRoad, ClaimingCapsOutOfOrderKeepsTheLargest) {
  progression_test::World w;
  progression::Rewards_panel road{w.ctx, {{"multiplier", 10, 20}, {"multiplier", 15, 50}}};
  // The plain world only records requests. This object applies them to the record, which the cap
  // checks below depend on.
  rewards::Add_reward reward{w.ctx};
  w.rec().multiplier_max_count = 5;
  w.rec().booty_count = 60;
  w.ev.open_rewards_panel_event.publish();
  road.list_reward[1]->Add_reward();
  w.finish_reward();
  EXPECT_EQ(w.rec().multiplier_max_count, 15);
  // The cap went from 5 to 15 with the later node. Claiming the 10 now uses up its flag but must
  // not pull the cap back down.
  road.list_reward[0]->Add_reward();
  w.finish_reward();
  EXPECT_TRUE(w.rec().reward_add[0]);
  EXPECT_EQ(w.rec().multiplier_max_count, 15);
}

TEST(BootyRoad, SummaryShowsTheFirstClaimableAndTheNextReward) {
  Road w;
  w.rec().booty_count = 60;
  w.rec().reward_add[0] = true;
  w.ev.new_reward_event.publish();
  EXPECT_EQ(w.road.booty_t.text(), "60");
  EXPECT_TRUE(w.road.reward_add.visible());
  EXPECT_FALSE(w.road.icon_reward_add[0]->visible());
  EXPECT_TRUE(w.road.icon_reward_add[1]->visible());
  EXPECT_TRUE(w.road.icon_reward_next[2]->visible());
  EXPECT_FALSE(w.road.icon_reward_next[1]->visible());
  // The summary bar runs from the last node reached to the next one: 100 - 50 gives a span of 50,
  // and 60 - 50 gives 10.
  EXPECT_EQ(w.road.slider.get_double("max"), 50);
  EXPECT_EQ(w.road.slider.value(), 10);
  EXPECT_EQ(w.road.icon_reward_add[1]->sprite(), "Hero_icon/Icon_hero_4");

  // Everything reached is claimed and nothing is left ahead: the marker hides, the next reward
  // keeps what it showed.
  w.rec().booty_count = 500;
  // All three flags are now set and 500 is past the last threshold, so there is neither a reward
  // to claim nor a next node to measure against.
  w.rec().reward_add[1] = w.rec().reward_add[2] = true;
  w.ev.new_reward_event.publish();
  EXPECT_FALSE(w.road.reward_add.visible());
  EXPECT_TRUE(w.road.icon_reward_next[2]->visible());
  EXPECT_EQ(w.road.slider.value(), 10);
}

TEST(BootyRoad, LeaguePictureFollowsTheBootyBands) {
  const std::pair<int, int> bands[] = {{0, 1},    {999, 1},  {1000, 2},  {2000, 3},  {3999, 4},
                                       {5999, 5}, {6000, 6}, {8000, 7}, {14999, 7}, {15000, 8}};
  Road w;
  // One panel goes through all the bands, so each step also checks that the picture of the league
  // before it was hidden.
  for (auto [booty, league] : bands) {
    w.rec().booty_count = booty;
    w.ev.new_reward_event.publish();
    EXPECT_EQ(w.shown_league(), league) << booty;
  }
}

TEST(BootyRoad, StartUpFillsTheSummary) {
  Road w;
  w.rec().booty_count = 30;
  // The page is not opened here: the start event alone must fill the summary. 30 booty is past the
  // chest at 20, so the marker shows.
  w.ev.startGame_event.publish();
  EXPECT_EQ(w.road.booty_t.text(), "30");
  EXPECT_TRUE(w.road.reward_add.visible());
  EXPECT_EQ(w.shown_league(), 1);
}

}  // namespace
