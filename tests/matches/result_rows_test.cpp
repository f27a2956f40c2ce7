/*
 * Checks what a match leaves on screen: the result row with its generated rivals, and the hero's
 * booty counting towards its new value. The match tests set the mode, queue the draws, start with
 * play() and move time with advance(), so the expected numbers follow from the queue. Looking at a
 * row is what gets its texts written.
 */
#include "matches/hero_game_result.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "matches/world.h"

namespace {

using matches_testing::World;
using ::testing::ElementsAre;

TEST(ResultRow, ShowsThePlayersLineWithTheActiveHero) {
  World w;
  w.hero().booty = 42;
  w.hero().power_lv = 3;
  w.loss();
  w.play(1);
  const auto& row = w.row(0);
  EXPECT_TRUE(row.row.visible());
  EXPECT_EQ(row.name_t.text(), "Tester");
  EXPECT_EQ(row.booty_t.text(), "42");  // before the play changes it
  EXPECT_EQ(row.power_lv_t.text(), "3");
  EXPECT_EQ(row.hero_i.sprite(), "User_badges/Box_icon_hero_0");
  EXPECT_EQ(row.result_t.text(), w.text("Game.Los"));
  EXPECT_EQ(row.booty_add_t.text(), "-1");
}

TEST(ResultRow, GeneratedPlayersDrawEachFieldWithinItsBounds) {
  World w;
  w.panel.name_list = {"Alpha", "Beta", "Gamma"};
  w.hero().booty = 100;
  auto& row = w.row(0);
  // booty, level, icon, name, colour for each of the first two players; the lowest and highest draws.
  w.random.push({60, 0, 0, 0, 0, 159, 9, 39, 2, 11});
  // A booty draw is the shown value itself, not an offset: with the hero at 100, 60 is 40 below
  // and 159 is 59 above.
  row.Rand_player();
  EXPECT_EQ(row.booty_players_t[0].text(), "60");
  EXPECT_EQ(row.booty_players_t[1].text(), "159");
  EXPECT_EQ(row.lv_players_t[1].text(), "9");
  EXPECT_EQ(row.name_players_t[0].text(), "Alpha");
  EXPECT_EQ(row.name_players_t[1].text(), "Gamma");
  EXPECT_EQ(row.name_players_t[1].get_string("color"), matches::Hero_game_result::kNameColours[11]);
}

// A new player's rivals never show a negative booty.
TEST(ResultRow, FellowPlayersOfAHeroBelowFortyBootyStartAtZero) {
  World w;
  w.hero().booty = 10;
  auto& row = w.row(0);
  // -30 is the hero's 10 less 40, the lowest draw, and has to be shown as 0.
  w.random.push({-30, 0, 0, 0, 0});
  row.Rand_player();
  EXPECT_EQ(row.booty_players_t[0].text(), "0");
  for (int i = 0; i < 200; ++i) {
    row.Rand_player();
    for (const auto& t : row.booty_players_t) ASSERT_GE(std::stoi(t.text()), 0);
  }
}

TEST(ResultRow, TheTenPlaceModeShowsTenLinesTheFivePlaceModeFive) {
  World w;
  w.rec().event_n = 1;
  // match() reads event_n to size the queue, so the mode comes first: nine generated players take
  // 9 * 5 = 45 zeros here, the four of mode 7 take 20.
  w.match({500, 50, 20, 0});
  w.play(1);
  EXPECT_EQ(w.row(0).Players_shown() + 1, 10);
  EXPECT_EQ(w.row(0).row.get_int("place"), 3);  // the player's line sits at its place
  w.advance(10);
  w.panel.Close_panel();
  w.rec().event_n = 7;
  w.match({96, 0});
  w.play(1);
  EXPECT_EQ(w.row(0).Players_shown() + 1, 5);
  EXPECT_FALSE(w.row(0).name_players_t[4].visible());
  EXPECT_EQ(w.row(0).row.get_int("place"), 4);
}

// A row nobody looks at is not written, yet draws its players as a watched one does, so a run
// without a window gives the same numbers; looked at later, it shows the match as it was played.
TEST(ResultRow, WrittenOnlyOnceLookedAtAndDrawnEitherWay) {
  World w;
  w.panel.name_list = {"Alpha", "Beta"};
  w.hero().booty = 42;
  w.win();
  w.play(1);
  EXPECT_EQ(w.random.pending(), 0u);
  // Fetched from the panel directly, since World::row() would attach a listener and so have the
  // row written.
  auto& row = *w.panel.Rows(0)[0];
  EXPECT_TRUE(row.row.visible());
  EXPECT_EQ(row.result_t.text(), "");
  EXPECT_EQ(row.name_players_t[0].text(), "");
  w.advance(10);  // the hero's booty has moved on
  ASSERT_EQ(w.hero().booty, 50);
  row.row.listen([](const ui::Element&) {});
  EXPECT_EQ(row.result_t.text(), w.text("Game.Win"));
  EXPECT_EQ(row.result_t.get_string("color"), "#00ff00");
  // The row keeps the booty from the moment of play: 42 + 8 is the 50 the hero has by now.
  EXPECT_EQ(row.booty_t.text(), "42");
  EXPECT_EQ(row.booty_add_t.text(), "+8");
  EXPECT_EQ(row.name_players_t[0].text(), "Alpha");
  EXPECT_EQ(row.name_players_t[0].get_string("color"), matches::Hero_game_result::kNameColours[0]);
  EXPECT_EQ(row.hero_i.sprite(), "User_badges/Box_icon_hero_0");
}

TEST(ResultRow, NumbersInTheirShortestForm) {
  // 0.7, 2.3 and 4.1 have no exact float form; printed at double precision, 0.7f would show as
  // about 0.69999999.
  const std::pair<float, const char*> cases[] = {{1, "1"}, {10, "10"}, {0, "0"}, {0.7f, "0.7"}, {2.3f, "2.3"}, {4.1f, "4.1"}};
  for (const auto& [v, s] : cases) EXPECT_EQ(matches::Short_number(v), s);
}

TEST(HeroBooty, CountsDownOnePointAStepToZeroAndOneFinalStep) {
  World w;
  w.hero().booty = 5;
  w.info.Add_booty(-8);
  EXPECT_EQ(w.info.end_booty, 0);
  w.advance(1.0);
  w.sounds.clear();
  std::vector<int> seen;
  for (int i = 0; i < 6; ++i) {
    w.advance(0.25);
    seen.push_back(w.hero().booty);
  }
  // Five steps take 5 down to 0; the sixth repeats 0 with its sound and ends the count.
  EXPECT_THAT(seen, ElementsAre(4, 3, 2, 1, 0, 0));
  EXPECT_THAT(w.sounds, ElementsAre(29, 29, 29, 29, 29, 29));
  EXPECT_FALSE(w.info.counting());
  w.advance(2);
  EXPECT_EQ(w.sounds.size(), 6u);
}

TEST(HeroBooty, NoChangeStillTakesOneStepAfterAFifthOfATenthOfASecond) {
  World w;
  w.hero().booty = 12;
  w.info.Add_booty(0);
  w.advance(1.04);
  // With nothing to count, the single step falls between 1.04 and 1.06 seconds; the two advances
  // close in on it.
  EXPECT_TRUE(w.sounds.empty());
  w.advance(0.02);
  EXPECT_THAT(w.sounds, ElementsAre(29));
  w.advance(1);
  EXPECT_THAT(w.sounds, ElementsAre(29));
  EXPECT_EQ(w.hero().booty, 12);
}

TEST(HeroBooty, RankAndProgressFollowTheCount) {
  World w;
  w.hero().booty = 8;
  w.info.Add_booty(4);
  EXPECT_EQ(w.info.booty_t.text(), "8/10");
  w.advance(1.0 + 2 * 0.5);
  // Two of the four steps have run, 8 to 10. Reaching 10 already moves the label and the rank on,
  // without waiting for the final 12.
  EXPECT_EQ(w.info.booty_t.text(), "10/20");
  EXPECT_EQ(w.info.rank_icon.sprite(), "rank/rank_2");
}

}  // namespace
