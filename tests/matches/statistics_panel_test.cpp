/*
 * Checks that the nine counters of the record follow the events of plays and rewards, and that the
 * page shows them. The counters change through published events, so most cases need no play: they
 * publish one event in a new World and compare the whole array. For match results the current mode
 * decides which win counter moves, so event_n must be set before the event.
 */
#include "matches/statistics_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "matches/world.h"

namespace {

using matches_testing::World;

TEST(Statistics, AStandardPlayCountsMatchesWinsAndBooty) {
  World w;
  w.win().win().win().loss().loss();  // 3 × 8 − 2 × 4
  w.rec().event_n = 3;
  w.rec().booty_count = 100;
  w.play(5);
  // Matches and wins are counted as the play runs, while the booty total comes with the result, 3
  // s later.
  w.advance(3.0);
  EXPECT_EQ(w.rec().statistics[1], 5);
  EXPECT_EQ(w.rec().statistics[7], 3);
  EXPECT_EQ(w.rec().statistics[4], 0);
  EXPECT_EQ(w.rec().statistics[0], 16);
}

TEST(Statistics, CountersByEvent) {
  struct Case {
    const char* what;
    std::function<void(World&)> act;
    std::array<int, 9> after;
  };
  // Entries left out of an array are zero, so each case also shows that no other counter moved.
  // Chests 0, 1 and 2 go to counters 2, 5 and 8, and lost booty takes nothing off counter 0.
  const Case cases[] = {
      {"no booty", [](World& w) { w.ev.end_full_game_event.publish(0); }, {}},
      {"lost booty", [](World& w) { w.ev.end_full_game_event.publish(-7); }, {}},
      {"won booty", [](World& w) { w.ev.end_full_game_event.publish(19); }, {19}},
      {"place win", [](World& w) { w.rec().event_n = 7; w.ev.end_game_event.publish(true); }, {0, 1, 0, 0, 1}},
      {"ticket win", [](World& w) { w.rec().event_n = 11; w.ev.end_game_event.publish(true); }, {0, 1}},
      {"standard loss", [](World& w) { w.ev.end_game_event.publish(false); }, {0, 1}},
      {"chest 0", [](World& w) { w.ev.addReward_event.publish({"chest", 0, 0}); }, {0, 0, 1}},
      {"chest 1", [](World& w) { w.ev.addReward_event.publish({"chest", 1, 1}); }, {0, 0, 0, 0, 0, 1}},
      {"chest 2", [](World& w) { w.ev.addReward_event.publish({"chest", 2, 0}); }, {0, 0, 0, 0, 0, 0, 0, 0, 1}},
      {"coins", [](World& w) { w.ev.addReward_event.publish({"coins", 0, 0}); }, {}},
      {"cristals", [](World& w) { w.ev.new_cristal_event.publish(50); }, {0, 0, 0, 50}},
      {"coints", [](World& w) { w.ev.new_coint_event.publish(300); }, {0, 0, 0, 0, 0, 0, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    c.act(w);
    EXPECT_EQ(w.rec().statistics, c.after);
  }
}

TEST(Statistics, ABigGamePlayCountsMatchesButNoWins) {
  World w;
  w.rec().event_n = 11;
  w.rec().ticket_count = 4;
  w.play(4);
  EXPECT_EQ(w.rec().statistics[1], 4);
  // Each result band of mode 11 is a win, yet neither the place wins at 4 nor the standard wins at
  // 7 may count it.
  EXPECT_EQ(w.rec().statistics[4] + w.rec().statistics[7], 0);
}

TEST(Statistics, ThePageShowsTheCountersAndTheNameAndIconShowOnBothPanels) {
  World w;
  w.rec().statistics = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  w.rec().icon_hero_n = 17;
  w.stats.Open();
  for (int i = 0; i < 9; ++i) EXPECT_EQ(w.stats.stat_t[static_cast<std::size_t>(i)].text(), std::to_string(i + 1));
  // The name and icons are redrawn on this event, so a changed icon_hero_n shows once it is
  // published.
  w.ev.new_name_event.publish();
  EXPECT_EQ(w.stats.name_main.text(), "Tester");
  EXPECT_EQ(w.stats.name_stats_2.text(), "Tester");
  EXPECT_EQ(w.stats.icon_main.sprite(), "User_badges/Box_icon_hero_1");
  EXPECT_EQ(w.stats.icon_stats.sprite(), "User_badges/Box_icon_hero_1");
  w.rec().icon_hero_n = 99;  // a damaged record shows the first choice
  w.ev.new_name_event.publish();
  EXPECT_EQ(w.stats.icon_main.sprite(), "User_badges/Box_icon_0");
}

}  // namespace
