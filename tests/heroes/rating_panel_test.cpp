/*
 * Checks the leaderboard, whose 100 generated rows are computed from the player's own booty at
 * each opening. Names keep the order of the list, icons are drawn again each time, and the player
 * has a separate line with rank, booty, name and avatar.
 */
#include "heroes/rating_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/world.h"

namespace {

using heroes::Rating_panel;
using testing::ElementsAre;

struct Board : testing_support::TestWorld {
  Rating_panel board{ctx};
  Board() {
    rec().name_hero = "Ash";
    // 120 names for 100 rows, so no row lacks a name until a test shortens the list.
    for (int i = 0; i < 120; ++i) board.name_list.push_back("player" + std::to_string(i));
  }
};

TEST(Leaderboard, ScoresFollowThePlayersBooty) {
  struct Case {
    int booty;
    std::string own_rank, rank_100, rank_1;
  };
  // The own rank is 100199 minus the booty, but at least 101: 1500 gives 98699. The booty is also
  // added to the rows' scores, 46678 for rank 100 and 69745 for rank 1. With the largest int the
  // sum is 2147530325, so it needs a type wider than 32-bit int.
  const Case cases[] = {
      {0, "100199", "46678", "69745"},
      {1500, "98699", "48178", "71245"},
      // Never better than 101: the generated top 100 always stays ahead.
      {100097, "102", "146775", "169842"},
      {100098, "101", "146776", "169843"},
      {100199, "101", "146877", "169944"},
      {2147483647, "101", "2147530325", "2147553392"},  // a damaged record: no wrap-round
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.booty);
    Board w;
    w.rec().booty_count = c.booty;
    w.ev.open_rating_panel_event.publish();
    EXPECT_EQ(w.board.n_hero.text(), c.own_rank);
    EXPECT_EQ(w.board.booty_player[99].text(), c.rank_100);
    EXPECT_EQ(w.board.booty_player[0].text(), c.rank_1);
    EXPECT_EQ(w.board.n_player[0].text(), "1");
    EXPECT_EQ(w.board.n_player[99].text(), "100");
    EXPECT_EQ(w.board.booty_t.text(), std::to_string(c.booty));
    EXPECT_EQ(w.board.name_t.text(), "Ash");
  }
}

TEST(Leaderboard, NamesStayInResourceOrderWhileIconsAreDrawnAtEveryOpening) {
  Board w;
  // Rows draw from the last to the first. Values below 16 name a plain badge, higher ones a hero
  // icon: 54 - 16 = 38.
  w.random.push({7, 54});  // rank 100, then rank 99
  w.board.Open();
  EXPECT_EQ(w.board.icon_player[99].sprite(), "User_badges/Box_icon_7");
  EXPECT_EQ(w.board.icon_player[98].sprite(), "User_badges/Box_icon_hero_38");
  w.random.push({0, 16});
  w.board.Open();
  EXPECT_EQ(w.board.icon_player[99].sprite(), "User_badges/Box_icon_0");
  EXPECT_EQ(w.board.icon_player[98].sprite(), "User_badges/Box_icon_hero_0");
  for (int row : {0, 1, 57, 99}) EXPECT_EQ(w.board.name_player[static_cast<std::size_t>(row)].text(), "player" + std::to_string(row));

  w.board.name_list.resize(3);  // a short names file leaves the other rows without a name
  w.board.Open();
  EXPECT_EQ(w.board.name_player[2].text(), "player2");
  EXPECT_EQ(w.board.name_player[3].text(), "");
}

TEST(Leaderboard, ThePlayersLineShowsTheirAvatarFromTheWholeSet) {
  // 16 badges and 47 hero icons make avatars 0 to 62; a number outside that range shows badge 0.
  const std::pair<int, std::string> cases[] = {
      {0, "User_badges/Box_icon_0"},        {15, "User_badges/Box_icon_15"},
      {16, "User_badges/Box_icon_hero_0"},  {54, "User_badges/Box_icon_hero_38"},
      {55, "User_badges/Box_icon_hero_39"}, {62, "User_badges/Box_icon_hero_46"},
      {63, "User_badges/Box_icon_0"},       {-4, "User_badges/Box_icon_0"},
  };
  for (const auto& [avatar, picture] : cases) {
    Board w;
    w.rec().icon_hero_n = avatar;
    w.board.Show();
    EXPECT_EQ(w.board.icon_hero.sprite(), picture) << avatar;
  }
}

}  // namespace
