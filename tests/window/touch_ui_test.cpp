// The game played by touch alone: play scripts' taps are a finger's press and release at the centre
// of the button on screen, so a button that is hidden, scrolled away or covered cannot be tapped.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "support/app_run.h"
#include "support/files.h"

namespace {

using json = nlohmann::json;
using testing_support::Shot;

class TouchWindow : public testing_support::WindowTest {};

std::set<std::string> pass_nodes(const Shot& s) {
  std::set<std::string> out;
  for (const auto& l : s.lines)
    if (l.rfind("#pass_node_", 0) == 0) out.insert(l);
  return out;
}

TEST_F(TouchWindow, AFirstRunAndTheRoyalChestByTouchAlone) {
  auto& a = app();
  const auto first = a.run("wait 1\ntap language_panel.New_Language 2\nwait 0.5\n" + a.shot("name") +
                           "tap Name_panel.Chose 3\ntype Pip\ntap Name_panel.Ok\nwait 0.6\n" + a.shot("main") + "quit\n");
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_TRUE(a.read_shot("name").has("#name_panel"));
  EXPECT_TRUE(a.read_shot("main").has("#main_panel"));
  json rec = a.record();
  EXPECT_EQ(rec.at("language_n").get<int>(), 2);
  EXPECT_EQ(rec.at("icon_hero_n").get<int>(), 3);
  EXPECT_EQ(rec.at("name_hero").get<std::string>(), "Pip");

  rec["cristals_count"] = 1000;
  a.store(rec);
  const auto chest = a.run("wait 1\ntap Chest_panel.Open_chest_3\nwait 2\n" + a.shot("chest") +
                           "tap Add_reward.Show_open_chest\nwait 1\nquit\n");
  ASSERT_EQ(chest.status, 0) << chest.err;
  rec = a.record();
  EXPECT_EQ(rec.at("open_chest")[2].get<int>(), 1) << "the royal chest was not opened";
  EXPECT_LT(rec.at("cristals_count").get<int>(), 1000);
}

// Where no on-screen keyboard comes up, a first run still ends by touch: a generated player's name
// is picked into the field and OK takes it.
TEST_F(TouchWindow, AFirstRunWithNoKeyboardTakesAPickedName) {
  auto& a = app();
  const auto run = a.run("wait 1\ntap language_panel.New_Language 0\nwait 0.5\ntap Name_panel.Pick_name\nwait 0.4\n" +
                         a.shot("picked") + "tap Name_panel.Ok\nwait 0.6\n" + a.shot("main") + "quit\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(a.read_shot("main").has("#main_panel"));
  const json rec = a.record();
  EXPECT_TRUE(rec.at("new_game").get<bool>());
  const std::string name = rec.at("name_hero").get<std::string>();
  EXPECT_EQ(a.read_shot("picked").after("name_field"), name);
  std::string names = testing_support::read_file(std::filesystem::path(CHESTBOUND_DATA_DIR) / "names.txt");
  std::replace(names.begin(), names.end(), ',', ' ');
  std::istringstream list(names);
  const std::set<std::string> generated{std::istream_iterator<std::string>(list), {}};
  EXPECT_EQ(generated.count(name), 1u) << "not a generated name: \"" << name << '"';
}

TEST_F(TouchWindow, ThePassListOpensScrollsWithASwipeAndClaimsByTouch) {
  auto& a = app();
  ASSERT_TRUE(a.player([](json& r) {
    r["lv_pass_count"] = 3;
    r["pass_count"] = 0;
  }));
  // The list opens on the player's level, the first row half out of sight: a swipe down brings it in.
  const auto out = a.run("wait 1\ntap Pass_panel.Open\nwait 1\nswipe 270 450 270 850 0.3\nwait 1.5\n" + a.shot("top") +
                         "tap Pass_reward.Add_reward 0\nwait 1\n" + a.shot("claimed") +
                         "swipe 270 850 270 250 0.4\nwait 1.5\n" + a.shot("scrolled") + "quit\n");
  ASSERT_EQ(out.status, 0) << out.err;
  const Shot top = a.read_shot("top"), scrolled = a.read_shot("scrolled");
  EXPECT_TRUE(top.has("#pass_track"));
  EXPECT_TRUE(top.has("#pass_node_0"));
  EXPECT_TRUE(a.record().at("pass_free_reward_add")[0].get<bool>()) << "the first level's reward was not claimed";
  // Rows further down were made as the list moved under the finger.
  std::set<std::string> fresh;
  for (const auto& n : pass_nodes(scrolled))
    if (!pass_nodes(top).count(n)) fresh.insert(n);
  EXPECT_FALSE(fresh.empty()) << "the swipe did not scroll the pass list";
}

TEST_F(TouchWindow, ATapThatNoFingerCouldMakeStopsTheScript) {
  auto& a = app();
  ASSERT_TRUE(a.player());
  struct Case {
    std::string script;
    std::string says;
  };
  const std::vector<Case> cases = {
      // The open menu lies over the chests.
      {"tap Menu_panel.Open\nwait 0.6\ntap Chest_panel.Open_chest_3\n",
       "script.txt:4: cannot tap 'Chest_panel.Open_chest_3': covered by 'menu_panel'"},
      // The language list is not on the main screen.
      {"tap language_panel.New_Language 0\n", "script.txt:2: cannot tap 'language_panel.New_Language': no button"},
      {"tap Chest_panel.Open_chest_3 7\n", "script.txt:2: cannot tap 'Chest_panel.Open_chest_3': no button"},
      {"tap Nobody.Open\n", "script.txt:2: unknown component 'Nobody'"},
      {"swipe 1 2 3\n", "script.txt:2: swipe wants X1 Y1 X2 Y2"},
  };
  for (const auto& c : cases) {
    const auto out = a.run("wait 1\n" + c.script + "quit\n");
    EXPECT_EQ(out.status, 2) << c.script;
    EXPECT_NE(out.err.find(c.says), std::string::npos) << c.script << "\n" << out.err;
  }
}

}  // namespace
