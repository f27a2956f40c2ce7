// A new player's first-session hints in the real window: one at a time, each gone for good once
// tapped (kept with the window's settings, not in the record), and never over a reward.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "support/app_run.h"
#include "support/files.h"

using testing_support::Shot;

namespace {

class GuideWindow : public testing_support::WindowTest {
 protected:
  // A first run up to the main panel.
  static std::string new_player() {
    return "wait 1\npress language_panel.New_Language 0\nwait 0.3\ntype Ash\npress Name_panel.Ok\nwait 1\n";
  }
  static bool has_hint(const Shot& s) {
    for (const char* h : {"Play", "Chest", "Road", "Heroes"})
      if (s.has(std::string("#guide_") + h)) return true;
    return false;
  }
};

TEST_F(GuideWindow, HintsComeOneAtATimeAndATappedOneNeverComesBack) {
  auto& a = app();
  a.flags = {"--seed", "3"};
  auto out = a.run(new_player() + a.shot("first") + "press Guide.Dismiss\nwait 0.5\n" + a.shot("second") + "quit\n");
  ASSERT_EQ(out.status, 0) << out.err;
  const Shot first = a.read_shot("first");
  EXPECT_TRUE(first.has("#main_panel"));
  EXPECT_TRUE(first.has("#guide_Play"));
  EXPECT_TRUE(first.has(sheet_.text("Guide.Play")));
  EXPECT_FALSE(first.has("#guide_Chest"));
  const Shot second = a.read_shot("second");
  EXPECT_FALSE(second.has("#guide_Play"));
  EXPECT_TRUE(second.has("#guide_Chest"));

  // What was seen lives beside the window's place, not in the record.
  const std::string record = testing_support::read_file(a.data() / "Save");
  EXPECT_EQ(record.find("uide"), std::string::npos);
  EXPECT_NE(testing_support::read_file(a.data() / "Window.ini").find("Play"), std::string::npos);

  // The next start is no first session: no hint at all.
  out = a.run("wait 1.5\n" + a.shot("returning") + "quit\n");
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_TRUE(a.read_shot("returning").has("#main_panel"));
  EXPECT_FALSE(has_hint(a.read_shot("returning")));

  // A new game in the same folder (the record started over) skips the hint already tapped.
  for (const char* f : {"Save", "Save.bak"}) std::filesystem::remove(a.data() / f);
  out = a.run(new_player() + a.shot("again") + "quit\n");
  ASSERT_EQ(out.status, 0) << out.err;
  const Shot again = a.read_shot("again");
  EXPECT_FALSE(again.has("#guide_Play"));
  EXPECT_TRUE(again.has("#guide_Chest"));
}

TEST_F(GuideWindow, AHintStandsAsideWhileARewardShowsAndATapThenTakesNothing) {
  auto& a = app();
  a.flags = {"--seed", "3"};
  // The pass's first reward (coins, one step) waits at level 0: claimed from the main panel.
  const std::string script = new_player() + "press Pass_reward.Add_reward 0\nwait 1.5\n" + a.shot("reward") +
                             "press Guide.Dismiss\nwait 0.3\n" +
                             "press Add_reward.Show_open_chest\nwait 1.5\n" + a.shot("after") + "quit\n";
  const auto out = a.run(script);
  ASSERT_EQ(out.status, 0) << out.err;
  const Shot reward = a.read_shot("reward");
  ASSERT_TRUE(reward.has("#addreward_panel"));
  EXPECT_FALSE(has_hint(reward)) << "a hint stood over the reward";
  const Shot after = a.read_shot("after");
  ASSERT_TRUE(after.has("#main_panel"));
  EXPECT_TRUE(after.has("#guide_Play")) << "the hint comes back, and the tap under the reward took nothing";
}

}  // namespace
