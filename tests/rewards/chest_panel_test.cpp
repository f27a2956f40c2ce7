/*
 * Drives the chest panel by filling the player's record, publishing events or pressing its open
 * methods, then checks the record, the widgets and what the panel published. Token events turn
 * full meters into stored chests, and a press spends a chest or cristals and asks for a reward, or
 * gives a notice when there is too little. Two things can swallow a press silently: a guard shared
 * by the three buttons, which needs the world's clock advanced, and the save's reward flags.
 */
#include "rewards/chest_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The royal chest's price, as the chest panel charges it.
constexpr int kRoyal = rewards::Chest_panel::kChestPrice;

// The world is the base class, so its ctx exists before the panel is built from it. Each test
// creates its own Chests and so starts with a fresh record and empty lists.
struct Chests : testing_support::TestWorld {
  rewards::Chest_panel panel{ctx};
  std::vector<core::Reward_request> requests;
  std::vector<std::string> notices;

  Chests() {
    ev.addReward_event.subscribe([this](const core::Reward_request& r) { requests.push_back(r); });
    ev.info_event.subscribe([this](const std::string& s) { notices.push_back(s); });
  }
  std::string text(const char* key) { return pf.localization.text(key); }
};

TEST(ChestPanel, FullTokenMetersBecomeStoredChests) {
  Chests w;
  w.rec().tokens_count = 250;
  w.rec().tokens_star_count = 7;
  w.rec().chest_2_count = 0;
  // The record is changed directly, so the event is what makes the panel convert and redraw: 250
  // tokens give two chests and leave 50, while 7 star tokens are short of 10 and stay.
  w.ev.new_token_event.publish();
  EXPECT_EQ(w.rec().chest_1_count, 2);
  EXPECT_EQ(w.rec().tokens_count, 50);
  EXPECT_EQ(w.panel.token_t.text(), "50/100");
  EXPECT_EQ(w.panel.token_s.value(), 50);
  EXPECT_EQ(w.panel.star_token_t.text(), "7/10");
  EXPECT_EQ(w.panel.star_token_s.value(), 7);
  EXPECT_EQ(w.panel.count_chest_1.text(), "2");
  EXPECT_EQ(w.panel.count_chest_2.text(), "0");
  EXPECT_EQ(w.panel.chest_panel_1.sprite(), w.panel.chest_ok);
  EXPECT_EQ(w.panel.chest_panel_2.sprite(), w.panel.chest_no_ok);

  // One refresh converts at most 1000 chests; the rest waits for the next.
  w.rec().tokens_count = 100'050;
  w.ev.new_token_event.publish();
  // The two chests from before plus the 1000 of this refresh, which use up 100 000 of the 100 050
  // tokens.
  EXPECT_EQ(w.rec().chest_1_count, 1002);
  EXPECT_EQ(w.rec().tokens_count, 50);
}

// 100 tokens make a chest; one refresh turns at most 1000 chests' worth, the rest waits.
TEST(ChestPanel, TokensTurnIntoChestsAtOneHundredAndAtMostAThousandAtOnce) {
  struct Case {
    int tokens, chests, left;
  };
  // What is left is the tokens minus 100 per chest made. With 250 000 the cap leaves 150 000,
  // enough for 1500 more chests.
  for (const Case& c : {Case{99, 0, 99}, Case{100, 1, 0}, Case{101, 1, 1}, Case{199, 1, 99}, Case{200, 2, 0},
                        Case{100'000, 1000, 0}, Case{100'100, 1000, 100}, Case{250'000, 1000, 150'000}}) {
    SCOPED_TRACE(c.tokens);
    Chests w;
    w.rec().tokens_count = c.tokens;
    w.rec().chest_1_count = 0;
    w.ev.new_token_event.publish();
    EXPECT_EQ(w.rec().chest_1_count, c.chests);
    EXPECT_EQ(w.rec().tokens_count, c.left);
  }
}

TEST(ChestPanel, StoredChestsAreSpentOneAPress) {
  Chests w;
  w.rec().chest_1_count = 1;
  w.rec().chest_2_count = 1;
  w.panel.Open_chest_1();
  EXPECT_EQ(w.rec().chest_1_count, 0);
  EXPECT_EQ(w.panel.chest_panel_1.sprite(), w.panel.chest_no_ok);
  // Lets the press guard run out; without it the next press would be ignored, even though it is on
  // another button.
  w.advance(1.0);
  w.panel.Open_chest_2();
  EXPECT_EQ(w.rec().chest_2_count, 0);
  EXPECT_EQ(w.panel.count_chest_2.text(), "0");
  // The second value is the chest kind, counted from 0, so button 1 asks for kind 0 and button 2
  // for kind 1.
  EXPECT_THAT(w.requests, ElementsAre(core::Reward_request{"chest", 0, 0}, core::Reward_request{"chest", 1, 0}));
  EXPECT_THAT(w.notices, IsEmpty());

  w.advance(1.0);
  w.panel.Open_chest_1();
  w.advance(1.0);
  w.panel.Open_chest_2();
  EXPECT_EQ(w.requests.size(), 2u);
  // One notice for each refused press, and the counts stay at 0 instead of going negative.
  EXPECT_THAT(w.notices, ElementsAre(w.text("Info.NoToken"), w.text("Info.NoToken")));
  EXPECT_EQ(w.rec().chest_1_count, 0);
  EXPECT_EQ(w.rec().chest_2_count, 0);
}

TEST(ChestPanel, AQuickSecondPressCannotSpendTheCristalsTwice) {
  Chests w;
  w.rec().cristals_count = 2 * kRoyal;
  w.panel.Open_chest_3();
  w.advance(0.5);
  w.panel.Open_chest_3();
  w.panel.Open_chest_1();  // the guard covers all three buttons
  EXPECT_EQ(w.rec().cristals_count, kRoyal);
  EXPECT_THAT(w.requests, ElementsAre(core::Reward_request{"chest", 2, 0}));
  // A press that got past the guard would have left a second request or a notice, so the empty
  // list shows that both were dropped.
  EXPECT_THAT(w.notices, IsEmpty());

  // Now one second after the first press. The dropped presses at half a second did not restart the
  // guard, or this one would be ignored too.
  w.advance(0.5);
  w.panel.Open_chest_3();
  EXPECT_EQ(w.rec().cristals_count, 0);
  EXPECT_EQ(w.requests.size(), 2u);
}

// While a reward is pending or shown the buttons take nothing and ask for nothing, however long ago
// the last press was.
TEST(ChestPanel, NothingIsSpentWhileARewardIsPending) {
  Chests w;
  w.rec().cristals_count = 2 * kRoyal;
  w.rec().chest_1_count = 1;
  w.rec().chest_2_count = 1;
  w.save.reward_pending = true;
  w.panel.Open_chest_1();
  w.panel.Open_chest_2();
  w.panel.Open_chest_3();
  EXPECT_EQ(w.rec().cristals_count, 2 * kRoyal);
  EXPECT_EQ(w.rec().chest_1_count, 1);
  EXPECT_EQ(w.rec().chest_2_count, 1);
  EXPECT_THAT(w.requests, IsEmpty());
  EXPECT_THAT(w.notices, IsEmpty());

  w.save.reward_pending = false;
  w.save.reward_recent = true;
  w.panel.Open_chest_3();
  EXPECT_EQ(w.rec().cristals_count, 2 * kRoyal);

  w.save.reward_recent = false;
  // The clock has not moved in this test, so this press works only because the refused ones
  // started no guard.
  w.panel.Open_chest_3();
  EXPECT_EQ(w.rec().cristals_count, kRoyal);
  EXPECT_THAT(w.requests, ElementsAre(core::Reward_request{"chest", 2, 0}));
}

TEST(ChestPanel, KindTwoNeedsItsPriceInCristalsAndItsMarkerWaitsForTheMainPanel) {
  Chests w;
  w.rec().cristals_count = kRoyal;
  w.ev.open_main_panel_event.publish();
  EXPECT_TRUE(w.panel.ok_chest_3.visible());
  EXPECT_EQ(w.panel.chest_panel_3.sprite(), w.panel.chest_ok);

  w.panel.Open_chest_3();
  EXPECT_EQ(w.rec().cristals_count, 0);
  EXPECT_THAT(w.requests, ElementsAre(core::Reward_request{"chest", 2, 0}));
  // Refreshed only when the main panel opens again.
  EXPECT_TRUE(w.panel.ok_chest_3.visible());
  w.ev.open_main_panel_event.publish();
  EXPECT_FALSE(w.panel.ok_chest_3.visible());
  EXPECT_EQ(w.panel.chest_panel_3.sprite(), w.panel.chest_no_ok);

  // One cristal short is the boundary: nothing is taken and no request is made, only a notice.
  w.rec().cristals_count = kRoyal - 1;
  w.advance(1.0);
  w.panel.Open_chest_3();
  EXPECT_EQ(w.rec().cristals_count, kRoyal - 1);
  EXPECT_EQ(w.requests.size(), 1u);
  EXPECT_THAT(w.notices, ElementsAre(w.text("Info.NoCristal")));
}

TEST(ChestPanel, ButtonsAndMetersAreListedForTheFrontEnd) {
  Chests w;
  w.rec().chest_2_count = 3;
  for (const char* name : {"token_t", "star_token_t", "count_chest_1", "count_chest_2", "token_s", "star_token_s",
                           "chest_panel_1", "chest_panel_2", "chest_panel_3", "ok_chest_3"})
    EXPECT_NE(w.ui.find_element(std::string("Chest_panel.") + name), nullptr) << name;
  // Runs the press by its registered name, as the front end would, and expects the same spending
  // and redraw as a direct call.
  const auto* open = w.ui.find_operation("Chest_panel.Open_chest_2");
  ASSERT_NE(open, nullptr);
  (*open)({});
  EXPECT_EQ(w.rec().chest_2_count, 2);
  EXPECT_EQ(w.panel.count_chest_2.text(), "2");
}

TEST(ChestPanel, APanelThatGoesAwayLeavesNoPressGuardScheduled) {
  testing_support::TestWorld w;
  const void* owner = nullptr;
  {
    // The inner scope destroys the panel while its guard is still pending. Afterwards `owner`
    // serves only as the scheduler's key and is never dereferenced.
    rewards::Chest_panel panel{w.ctx};
    owner = &panel;
    panel.Open_chest_1();
    // Proves that a guard was scheduled at all; otherwise the check after the scope would pass
    // without showing anything.
    ASSERT_TRUE(w.pf.scheduler.is_invoking(owner, "Normal_click"));
  }
  EXPECT_FALSE(w.pf.scheduler.is_invoking(owner, "Normal_click"));
  // Runs the clock past the guard's time, when a leftover call would reach the destroyed panel.
  w.advance(2.0);
}

}  // namespace
