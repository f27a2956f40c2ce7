// The hero pages inside the whole game: navigation, the button widget and the level-up answer.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/save.h"
#include "game/game.h"
#include "support/files.h"
#include "support/world.h"

namespace {

// Starts the whole game with a prepared save. The order in the constructor matters: the save is
// loaded first, then its fields are overwritten, and only then does the main screen start and read
// them.
struct Running : testing_support::TestPlatform {
  game::Game game{pf, testing_support::data_dir()};

  Running() {
    game.load_save();
    auto& rec = game.save().save;
    rec.new_game = true;  // a returning player
    rec.name_hero = "Ash";
    // Hero 5 lands at place 1, which is why the test below reaches it as list_hero[1].
    rec.list_hero = {game.heroes().list_hero[0], game.heroes().list_hero[5]};
    game.start_main_screen();
    advance(0.2);
  }
  // Presses a widget by its name, as a script would, then lets 0.2 s pass. A failed ASSERT leaves
  // only this helper, so the calling test goes on.
  void press(const std::string& op, std::vector<int> args = {}) {
    ASSERT_TRUE(game.press(op, args)) << op;
    advance(0.2);
  }
  bool shown(const std::string& panel) { return game.registry().find_element("Panel_Manager." + panel)->visible(); }
  std::string text(const std::string& name) { return game.registry().find_element(name)->get_string("text"); }
};

TEST(HeroesInTheGame, RosterDetailAndBackKeyLeadWhereThePlayerExpects) {
  Running r;
  ASSERT_TRUE(r.game.ok()) << r.game.error();
  ASSERT_TRUE(r.shown("main_panel"));
  r.press("Hero_check_index.Open");
  EXPECT_TRUE(r.shown("hero_panel"));
  EXPECT_EQ(r.text("Hero_check_index.count_hero_t"), "2/47");
  r.press("Hero_full_info.Open_panel", {5});
  EXPECT_TRUE(r.shown("hero_info_panel"));
  EXPECT_EQ(r.text("Hero_full_info.name_t"), r.localization.text("Hero.Name_5"));
  r.game.back_key();
  r.advance(0.1);
  EXPECT_TRUE(r.shown("hero_panel"));

  // Level-up through the button widget and the interstitial stand-in.
  auto& hero = *r.game.save().save.list_hero[1];
  // Exactly the cost of leaving level 1, 20 power and 20 coins, so the coin display must end at 0.
  hero.power = 20;
  r.game.save().save.coint_count = 20;
  r.press("Hero_full_info.Open_panel", {5});
  r.press("Hero_full_info.Up_LV");
  EXPECT_EQ(hero.power_lv, 1);
  // With the 0.2 s spent inside press this makes 1.2 s, past the answer at 1.05 s; just after the
  // press the level was still 1.
  r.advance(1.0);
  EXPECT_EQ(hero.power_lv, 2);
  EXPECT_EQ(r.game.save().save.coint_count, 0);
  EXPECT_EQ(r.text("Score.coint_t"), "0");

  r.press("Hero_full_info.Chose");
  EXPECT_TRUE(r.shown("main_panel"));
  EXPECT_EQ(r.text("Hero_main_panel_info.name_t"), r.localization.text("Hero.Name_5"));
  EXPECT_EQ(r.text("Hero_main_panel_info.power_lv_t"), "2");
}

TEST(HeroesInTheGame, LeaderboardShowsTheGeneratedNamesInFileOrder) {
  Running r;
  const std::string file = testing_support::read_file(testing_support::data_dir() / "names.txt");
  std::vector<std::string> names;
  // A name is a run of characters without commas or white space, so the file may separate names by
  // either.
  static const std::regex piece("[^,\\s]+");
  for (std::sregex_iterator it(file.begin(), file.end(), piece), end; it != end; ++it) names.push_back(it->str());
  ASSERT_GE(names.size(), 100u);
  r.press("Rating_panel.Open");
  EXPECT_TRUE(r.shown("rating_panel"));
  // Samples the first two rows, the middle and the last of the 100.
  for (int row : {0, 1, 50, 99})
    EXPECT_EQ(r.text("Rating_panel.name_player_" + std::to_string(row)), names[static_cast<std::size_t>(row)]) << row;
  EXPECT_EQ(r.text("Rating_panel.name_t"), "Ash");
}

}  // namespace
