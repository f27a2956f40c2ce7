/*
 * Checks the loader of the booty road and the pass against the shipped data files. The shipped
 * pair must load and meet its design limits, and copies with one change each must be refused with
 * a message that names the file and, where one is at fault, the node. The last test goes through
 * the whole game object, which must refuse to start on a missing or broken road file. Several
 * cases address shipped nodes by position, so reordering or editing the data files means updating
 * these tests too.
 */
#include "progression/tracks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/game.h"
#include "support/files.h"
#include "support/world.h"

namespace {

using nlohmann::json;
using testing_support::data_dir;
using testing_support::read_file;
using ::testing::HasSubstr;

// A failed load gives an empty list and drops the error text. If the hero checks fail all at once,
// look at heroes.json first.
core::Hero_excel_list catalogue() {
  std::string error;
  auto c = core::load_catalogue(data_dir() / "heroes.json", error);
  return c ? *c : core::Hero_excel_list{};
}

// Parses the file afresh on each call, so a change made for one case does not reach the next.
json shipped(const char* file) { return json::parse(read_file(data_dir() / file)); }

TEST(Tracks, ShippedRoadAndPassLoadAndFollowTheirDesign) {
  std::string error;
  const auto t = progression::load_tracks(data_dir(), catalogue(), error);
  ASSERT_TRUE(t) << error;
  ASSERT_FALSE(t->road.empty());
  ASSERT_LE(t->road.size(), 128u);
  // A new player wins 8 booty a match and five matches a play: the first node in one or two plays.
  EXPECT_LE(t->road.front().threshold, 80);
  // Its end comes near day 140 for a player of 30 matches a day, who wins some 126 booty a day.
  EXPECT_GE(t->road.back().threshold, 16000);
  // 126 booty a day over 140 days is 17640, which lies inside these two limits.
  EXPECT_LE(t->road.back().threshold, 19000);
  int last_multiplier = 0;
  for (const auto& n : t->road)
    if (n.kind == "multiplier") last_multiplier = n.count;
  // The loop keeps the count of the last multiplier node. Multipliers have to rise along the road,
  // so that is also the largest.
  EXPECT_EQ(last_multiplier, 30);
  // Paid ids run from 0 to 49, which makes 50 nodes and leaves 71 for the free row.
  EXPECT_EQ(t->pass.size(), 121u);  // every flag of both rows has its node
}

// One change to a shipped file, the words the refusal must carry.
struct Broken {
  const char* what;
  bool road;  // the change is to the road, else to the pass
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*change)(json&);
  const char* message;
};

// Road nodes are named by their position in the array, pass nodes by their id: giving the fifth
// paid entry id 50 is reported as node 50. Equal values count as not rising, so a threshold of 75
// after 75 is refused.
TEST(Tracks, ABrokenFileIsRefusedNamingTheFileAndTheNode) {
  const Broken cases[] = {
      {"multiplier above 30", true,
       [](json& d) {
         for (auto& n : d["nodes"])
           if (n["kind"] == "multiplier" && n["count"] == 30) n["count"] = 31;
       },
       "booty_road.json: node 64: multiplier 31 is above 30"},
      {"multiplier lower than an earlier one", true, [](json& d) { d["nodes"][59]["count"] = 8; },
       "booty_road.json: node 59: multiplier 8 does not rise above 10"},
      {"threshold that does not rise", true, [](json& d) { d["nodes"][3]["threshold"] = 75; },
       "booty_road.json: node 3: threshold 75 does not rise above 75"},
      {"unknown kind", true, [](json& d) { d["nodes"][0]["kind"] = "gems"; },
       "booty_road.json: node 0: \"gems\" is not a kind of the road"},
      {"chest kind 3", true, [](json& d) { d["nodes"][3]["count"] = 3; },
       "booty_road.json: node 3: chest kind 3 is not 0, 1 or 2"},
      {"hero outside the catalogue", true, [](json& d) { d["nodes"][7]["count"] = 47; },
       "booty_road.json: node 7: hero 47 is not in the catalogue"},
      {"text for a count", true, [](json& d) { d["nodes"][2]["count"] = "ten"; },
       "booty_road.json: node 2: \"count\" must be a whole number"},
      {"no tickets node", true,
       [](json& d) {
         // Every tickets node has to be changed, since a single one left would satisfy the check.
         // Coins keep the rest of the road valid.
         for (auto& n : d["nodes"])
           if (n["kind"] == "tickets") n["kind"] = "coins";
       },
       "booty_road.json: no \"tickets\" node"},
      {"more than 128 nodes", true,
       [](json& d) {
         auto& nodes = d["nodes"];
         // Adds nodes until there are 129. Their thresholds rise from 30000, beyond the shipped
         // end of at most 19000, so only the length can be at fault.
         for (int i = 0; nodes.size() <= 128; ++i) nodes.push_back({{"threshold", 30000 + i}, {"kind", "coins"}, {"count", 1}});
       },
       "booty_road.json: more than 128 nodes"},
      {"look that does not exist", false, [](json& d) { d["paid"][3]["skin"] = 3; },
       "pass.json: paid node 3: hero 0 has no look 3"},
      {"default look as a reward", false, [](json& d) { d["paid"][3]["skin"] = 0; },
       "pass.json: paid node 3: hero 0 has no look 0"},
      {"skin value on another kind", false, [](json& d) { d["free"][1]["skin"] = 1; },
       "pass.json: free node 1: skin must be 0 for a coins node"},
      {"paid id past the flags", false, [](json& d) { d["paid"][4]["id"] = 50; },
       "pass.json: paid node 50: id outside 0 to 49"},
      {"free id twice", false, [](json& d) { d["free"][2]["id"] = 1; },
       "pass.json: free node 1: id given twice"},
      {"level past 70", false, [](json& d) { d["free"][5]["level"] = 71; },
       "pass.json: free node 5: level outside 0 to 70"},
      {"two nodes at one level", false, [](json& d) { d["free"][5]["level"] = 4; },
       "pass.json: free node 5: a second node at level 4"},
      {"hero granted twice", false, [](json& d) { d["paid"][24]["count"] = 43; },
       "pass.json: paid node 24: hero 43 is already granted by"},
      {"look of a granted hero", false, [](json& d) { d["paid"][3]["count"] = 1; d["paid"][3]["skin"] = 1; },
       "pass.json: paid node 3: a look of hero 1, who is granted by"},
      {"no paid row", false, [](json& d) { d.erase("paid"); }, "pass.json: no \"paid\" array"},
  };
  const auto heroes = catalogue();
  for (const auto& c : cases) {
    json road = shipped("booty_road.json");
    json pass = shipped("pass.json");
    c.change(c.road ? road : pass);
    std::string error;
    // Both files are parsed together and the untouched one is still valid, so the refusal must
    // come from the single change.
    EXPECT_FALSE(progression::parse_tracks(road.dump(), "booty_road.json", pass.dump(), "pass.json", heroes, error))
        << c.what;
    // Only part of the message is compared, because some texts go on to name the node that already
    // grants the hero.
    EXPECT_THAT(error, HasSubstr(c.message)) << c.what;
  }
}

TEST(Tracks, GameWithABrokenOrMissingTrackFileDoesNotStartAndSaysWhy) {
  testing_support::TestPlatform tp;
  testing_support::TempDir dir;
  std::filesystem::copy_file(data_dir() / "heroes.json", dir.path / "heroes.json");
  std::filesystem::copy_file(data_dir() / "pass.json", dir.path / "pass.json");
  {
    // The folder has the heroes and the pass but no road yet. The inner block ends this game
    // before the second one starts on the same folder.
    game::Game g{tp.pf, dir.path};
    EXPECT_FALSE(g.ok());
    EXPECT_THAT(g.error(), HasSubstr("booty_road.json: not found"));
  }
  json road = shipped("booty_road.json");
  road["nodes"][4]["count"] = 40;
  // The temporary stream closes at the end of the statement, so the file is fully written before
  // the game below reads it.
  std::ofstream(dir.path / "booty_road.json") << road.dump();
  game::Game g{tp.pf, dir.path};
  EXPECT_FALSE(g.ok());
  EXPECT_THAT(g.error(), HasSubstr("booty_road.json: node 4: multiplier 40 is above 30"));
  // Asking for the main screen after a failed load must have no effect, so a caller that skips
  // ok() still gets no screen.
  g.start_main_screen();
  EXPECT_FALSE(g.main_screen_started());
}

}  // namespace
