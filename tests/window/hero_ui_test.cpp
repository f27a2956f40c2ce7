// The hero pages in the real window offscreen: from the main panel through the roster to a hero's
// page, a level-up, a new look and a new active hero, back to the roster and the main panel, and
// the record on disk afterwards.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "support/app_run.h"

using nlohmann::json;
using testing_support::Shot;

namespace {

// The coins of the balance strip (the second of its four counters).
std::string coins(const Shot& s) {
  auto it = std::find(s.lines.begin(), s.lines.end(), "#score");
  return s.lines.end() - it > 2 ? *(it + 2) : std::string{};
}

class HeroWindow : public testing_support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // No ad fills: a level-up then goes on 1.05 s later instead of waiting behind an interstitial.
    app().flags = {"--seed", "1", "--ads-fill", "0"};
  }
  // Pictures of one moment: a few, ever further apart, so that a slow machine still shows the
  // step; the test reads the first that shows what it waits for.
  std::string shots(const std::string& name) { return app().shots(name, {0.4, 0.6, 1.6}); }
  Shot read_shot(const std::string& name, int i) { return app().read_shot(name + std::to_string(i)); }
  Shot first_shot(const std::string& name, const std::function<bool(const Shot&)>& ready) {
    return app().first_shot(name, kTries, ready);
  }
  static constexpr int kTries = 3;
};

TEST_F(HeroWindow, LevelUpLookAndChoiceShowOnEveryPageAndStayInTheRecord) {
  // A player with a name, then a second hero ready to rise and coins for it.
  auto& a = app();
  ASSERT_TRUE(a.player());
  json rec = a.record();
  json knight = rec["list_hero"][0];
  knight["id"] = 14;
  knight["rarity"] = 2;
  knight["power"] = 30;
  knight["skin_open"] = {0, 1};
  rec["list_hero"].push_back(knight);
  rec["coint_count"] = 100;
  a.store(rec);

  const std::string script = "wait 0.6\n" + shots("main") +
                             "press Hero_check_index.Open\n" + shots("roster") +
                             "press Hero_full_info.Open_panel 14\n" + shots("before") +
                             "press Hero_full_info.Up_LV\nwait 0.3\npress Hero_full_info.Up_LV\nwait 0.8\n" +
                             shots("after") + "press Hero_full_info.Skin_right\n" + shots("look") +
                             "press Hero_full_info.Chose\n" + shots("chosen") +
                             "press Hero_check_index.Open\n" + shots("roster_again") + "back\n" +
                             shots("main_again") + "quit\n";
  const auto run = a.run(script);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& err = run.err;
  EXPECT_EQ(err.find("qrc:"), std::string::npos) << err;
  EXPECT_EQ(err.find("UI: no"), std::string::npos) << err;

  const std::string first = sheet_.text("Hero.Name_0"), second = sheet_.text("Hero.Name_14");
  auto on = [](const char* panel) { return [panel](const Shot& s) { return s.has(std::string("#") + panel); }; };
  const Shot main = first_shot("main", on("main_panel"));
  EXPECT_EQ(main.named("active_name_t"), first);

  const Shot roster = first_shot("roster", [](const Shot& s) { return s.has("#card_14"); });
  EXPECT_TRUE(roster.has("#chose_0"));
  EXPECT_FALSE(roster.has("#chose_14"));
  EXPECT_EQ(roster.named("count_hero_t"), "2/47");
  EXPECT_TRUE(roster.has("#ready_14"));

  const Shot before = first_shot("before", [&](const Shot& s) { return s.named("name_t") == second; });
  EXPECT_EQ(before.named("name_t"), second);
  EXPECT_EQ(before.named("power_lv_t"), "1");
  EXPECT_EQ(before.after("power_t"), "30/20");
  EXPECT_EQ(before.named("price_t"), "20");
  EXPECT_EQ(coins(before), "100");

  // One level-up for two presses within the guard, also in the last picture of that moment.
  const Shot after = first_shot("after", [](const Shot& s) { return s.named("power_lv_t") == "2"; });
  EXPECT_EQ(after.named("power_lv_t"), "2");
  EXPECT_EQ(after.after("power_t"), "10/30");
  EXPECT_EQ(after.named("price_t"), "35");
  EXPECT_EQ(coins(after), "80");
  EXPECT_EQ(read_shot("after", kTries - 1).named("power_lv_t"), "2");

  const std::string look_name = sheet_.text("Hero.SkinName_14_1");
  const Shot look = first_shot("look", [&](const Shot& s) { return s.named("skin_t") == look_name; });
  EXPECT_EQ(look.named("skin_t"), look_name);

  const Shot chosen = first_shot("chosen", on("main_panel"));
  EXPECT_TRUE(chosen.has("#main_panel"));
  EXPECT_EQ(chosen.named("active_name_t"), second);
  EXPECT_EQ(chosen.named("active_power_lv_t"), "2");

  const Shot again = first_shot("roster_again", on("hero_panel"));
  EXPECT_TRUE(again.has("#chose_14"));
  EXPECT_FALSE(again.has("#chose_0"));

  const Shot back = first_shot("main_again", on("main_panel"));
  EXPECT_TRUE(back.has("#main_panel"));
  EXPECT_EQ(back.named("active_name_t"), second);

  const json saved = a.record();
  EXPECT_EQ(saved["coint_count"], 80);
  EXPECT_EQ(saved["hero_active_n"], 1);
  const json& h = saved["list_hero"][1];
  EXPECT_EQ(h["id"], 14);
  EXPECT_EQ(h["power_lv"], 2);
  EXPECT_EQ(h["power"], 10);
  EXPECT_EQ(h["skin_active"], 1);
}

}  // namespace
