// The keyboard in the real window offscreen, through play scripts: keys reach only what is on top,
// a list keeps the focus in sight, and the reward panel goes on by Return or Space.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "support/app_run.h"

using nlohmann::json;
using testing_support::Shot;

namespace {

class KeysWindow : public testing_support::WindowTest {
 protected:
  testing_support::AppRun& player(const std::function<void(json&)>& change = {}) {
    auto& a = app();
    a.flags = {"--seed", "1"};
    EXPECT_TRUE(a.player(change));
    return a;
  }
  static std::string tabs(int n) {
    std::string out = "key";
    for (int i = 0; i < n; ++i) out += " Tab";
    return out + "\nwait 0.2\n";
  }
};

// Whatever lies on top (the menu, the gifts, the wait for an ad) holds the focus: Tab walks only
// its buttons, round and round, and Return presses one of them, never a button behind it.
TEST_F(KeysWindow, TheTopmostOverlayFencesTheKeysIn) {
  auto& a = player();
  const std::string script =
      "wait 2\n" + tabs(1) + a.shot("main") +
      "key Return\nwait 0.6\n" +                            // the main panel's menu button, by keys
      tabs(1) + a.shot("menu_1") + tabs(1) + a.shot("menu_2") +
      "key Return\nwait 0.6\n" + a.shot("menu_pressed") +  // once opened the pass page behind
      tabs(12) + a.shot("menu_round") +
      "press Menu_panel.Close\nwait 1.5\n"
      "key Return\nwait 0.6\n" + a.shot("menu_gone") +  // the menu button that had the ring is gone
      "press Ads_panel.Open\nwait 0.6\n" + tabs(1) + a.shot("gifts_1") + tabs(5) + a.shot("gifts_6") +
      "key Return\nwait 0.8\n" + tabs(1) + a.shot("waiting") + "key Return\nwait 0.6\n" + a.shot("given_up");
  ASSERT_EQ(a.run_to_shot(script, "given_up", "--ads-fill 0 --ads-latency 60").status, 0);

  EXPECT_TRUE(a.read_shot("main").focus_in("main_menu_b")) << a.read_shot("main").focus();
  for (const char* name : {"menu_1", "menu_2", "menu_pressed", "menu_round"}) {
    const Shot s = a.read_shot(name);
    EXPECT_TRUE(s.focus_in("menu_panel")) << name << ": " << s.focus();
    EXPECT_TRUE(s.has("#menu_panel")) << name;
    EXPECT_FALSE(s.has("#pass_panel")) << name;
  }
  const Shot gone = a.read_shot("menu_gone");
  EXPECT_TRUE(gone.has("#main_panel"));
  EXPECT_EQ(gone.focus(), "");
  for (const char* panel : {"#rules_panel", "#language_panel", "#send_panel", "#menu_panel", "#saves_panel"})
    EXPECT_FALSE(gone.has(panel)) << panel;
  for (const char* name : {"gifts_1", "gifts_6"}) {
    const Shot s = a.read_shot(name);
    EXPECT_TRUE(s.focus_in("ads_panel") && s.focus().find("/gift_") != std::string::npos) << name << ": " << s.focus();
  }
  // Return on the second gift asked for its ad; during the wait only its close control takes keys.
  const Shot waiting = a.read_shot("waiting");
  ASSERT_TRUE(waiting.has("#ads_waiting"));
  EXPECT_TRUE(waiting.focus_in("ads_waiting_close") && waiting.focus_seen()) << waiting.focus();
  const Shot given_up = a.read_shot("given_up");
  EXPECT_FALSE(given_up.has("#ads_waiting"));
  EXPECT_TRUE(given_up.has("#ads_panel"));
}

// Tab walks down a long list below the fold (the pass levels, the roster's cards, built as they
// come into sight), and the list follows: the ring is always in sight.
TEST_F(KeysWindow, AListFollowsTheFocus) {
  struct Case {
    const char* open;
    const char* panel;
    const char* list;
    int stops;
    int in_list;  // at least: the stops before the list (an offer, the page's own buttons) aside
  };
  for (const Case& c : {Case{"Pass_panel.Open", "pass_panel", "pass_track", 16, 14},
                        Case{"Hero_check_index.Open", "hero_panel", "roster_cards", 24, 20}}) {
    auto& a = app(c.list);
    a.flags = {"--seed", "1"};
    ASSERT_TRUE(a.player({}));
    std::string script = std::string("wait 2\npress ") + c.open + "\nwait 1\n";
    for (int i = 0; i < c.stops; ++i) script += tabs(1) + a.shot("tab" + std::to_string(i));
    ASSERT_EQ(a.run_to_shot(script, "tab" + std::to_string(c.stops - 1)).status, 0) << c.open;
    int in_list = 0;
    for (int i = 0; i < c.stops; ++i) {
      const Shot s = a.read_shot("tab" + std::to_string(i));
      EXPECT_TRUE(s.focus_in(c.panel)) << c.open << " " << i << ": " << s.focus();
      EXPECT_TRUE(s.focus_seen()) << c.open << " " << i << ": " << s.focus();
      in_list += s.focus_in(c.list);
    }
    EXPECT_GE(in_list, c.in_list) << c.open;
  }
}

// The reward panel takes the keys while it shows: Return, Enter and Space each show the next step.
TEST_F(KeysWindow, TheRewardPanelGoesOnByReturnOrSpace) {
  auto& a = player([](json& r) { r["cristals_count"] = 80; });
  const std::string script = "wait 2\npress Chest_panel.Open_chest_3\nwait 1.5\n" + a.shot("closed") +
                             "key Return\nwait 1.2\n" + a.shot("return") + "key Space\nwait 1.2\n" +
                             a.shot("space") + "key Enter\nwait 1.2\n" + a.shot("enter");
  ASSERT_EQ(a.run_to_shot(script, "enter").status, 0);
  // The step on screen is the reward element shown (its name carries its number).
  const auto step = [&](const char* name) {
    for (const std::string& l : a.read_shot(name).lines)
      if (l.rfind("#reward_", 0) == 0) return l;
    return std::string();
  };
  EXPECT_FALSE(step("closed").empty());
  EXPECT_NE(step("return"), step("closed"));
  EXPECT_NE(step("space"), step("return"));
  EXPECT_NE(step("enter"), step("space"));
}

}  // namespace
