// The platform services' layers in the real window offscreen: the review prompt and the offline
// strip never stand over a reward.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "support/app_run.h"

using nlohmann::json;
using testing_support::Shot;

namespace {

class ServicesWindow : public testing_support::WindowTest {};

// Two heroes, so that the first reward to close asks for a review on its own; pass level 3.
void two_heroes_on_the_pass(json& r) {
  json second = r["list_hero"][0];
  second["id"] = 1;
  r["list_hero"].push_back(second);
  r["lv_pass_count"] = 3;
  r["show_ads"] = false;
}

TEST_F(ServicesWindow, TheReviewPromptTakesTheKeysAndStandsAsideWhileARewardShows) {
  auto& a = app();
  ASSERT_TRUE(a.player(two_heroes_on_the_pass));
  const std::string tap = "press Add_reward.Show_open_chest\nwait 1\n";
  const std::string script = "wait 1.2\npress Pass_panel.Open\nwait 1\npress Pass_reward.Add_reward 0\nwait 1\n" +
                             tap + a.shot("on_pass") + "press Panel_Manager.Back_main\nwait 1\n" + a.shot("asked") +
                             // Tab walks the prompt's own buttons only, never the page under it.
                             "key Tab Tab Tab\nwait 1\n" + a.shot("keys") +
                             // A reward opened while it is asked: the prompt waits for it to close.
                             "press Pass_reward.Add_reward 1\nwait 1\n" + a.shot("reward") + tap +
                             a.shot("again") + "press Review_prompt.Later\nwait 0.6\n" + a.shot("answered") +
                             "quit\n";
  const auto out = a.run(script);
  ASSERT_EQ(out.status, 0) << out.err;

  // The reward closed on the pass: the prompt waits until the player is back on the main panel.
  const Shot on_pass = a.read_shot("on_pass");
  EXPECT_TRUE(on_pass.has("#pass_panel"));
  EXPECT_FALSE(on_pass.has("#review_prompt"));
  const Shot asked = a.read_shot("asked");
  EXPECT_TRUE(asked.has("#main_panel"));
  EXPECT_TRUE(asked.has("#review_prompt"));
  const Shot keys = a.read_shot("keys");
  EXPECT_TRUE(keys.has("#review_prompt"));
  EXPECT_TRUE(keys.focus_in("review_prompt")) << keys.focus();
  EXPECT_FALSE(keys.has("#addreward_panel")) << "a key reached the page under the prompt";
  const Shot reward = a.read_shot("reward");
  EXPECT_TRUE(reward.has("#addreward_panel"));
  EXPECT_FALSE(reward.has("#review_prompt")) << "the prompt stood over the reward";
  const Shot again = a.read_shot("again");
  EXPECT_TRUE(again.has("#main_panel"));
  EXPECT_TRUE(again.has("#review_prompt"));
  EXPECT_FALSE(a.read_shot("answered").has("#review_prompt"));

  const json rec = a.record();
  const auto claimed = rec["pass_free_reward_add"];
  EXPECT_TRUE(claimed[0] && claimed[1]);
  for (std::size_t i = 2; i < claimed.size(); ++i) EXPECT_FALSE(claimed[i]) << "level " << i;
  EXPECT_TRUE(rec["rate"]);
}

// A local address nothing listens on: the probe is refused at once, so the game is offline.
std::string refused_url() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), len), 0);
  EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";
}

TEST_F(ServicesWindow, TheOfflineStripShowsOnPagesOnlyNeverOverARewardOrTheMenu) {
  auto& a = app();
  ASSERT_TRUE(a.player([](json& r) {
    r["rate"] = true;
    r["cristals_count"] = 500;
  }));
  const std::string script = "wait 1.5\n" + a.shot("main") + "press Chest_panel.Open_chest_3\nwait 1.2\n" +
                             a.shot("chest") + "press Add_reward.Show_open_chest\nwait 1\n" + a.shot("item") +
                             "back\nwait 1\n" + a.shot("summary") + "back\nwait 1\n" + a.shot("back") +
                             "press Menu_panel.Open\nwait 1\n" + a.shot("menu") + "quit\n";
  const auto out = a.run(script, "--probe-url " + refused_url());
  ASSERT_EQ(out.status, 0) << out.err;
  const std::string line = sheet_.text("Connect.Title") + " \u00b7 " + sheet_.text("Connect.Play_on");
  for (const char* page : {"main", "back"}) {
    const Shot s = a.read_shot(page);
    EXPECT_TRUE(s.has("#no_connect_panel")) << page;
    EXPECT_TRUE(s.has(line)) << page;
  }
  for (const char* over : {"chest", "item", "summary", "menu"}) {
    const Shot s = a.read_shot(over);
    EXPECT_FALSE(s.has("#no_connect_panel")) << "the strip over the " << over;
  }
  EXPECT_TRUE(a.read_shot("summary").has("#addreward_panel"));
  EXPECT_TRUE(a.read_shot("menu").has("#menu_panel"));
}

}  // namespace
