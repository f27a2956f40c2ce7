// The gifts and the interstitials in the real window offscreen, through the desktop's house ads:
// a gift watched to its end pays into the record; with nothing to show, a due interstitial lets
// the chest open 1.05 s later.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "rewards/chest_panel.h"
#include "support/app_run.h"

using nlohmann::json;
using testing_support::Shot;

namespace {

class AdsWindow : public testing_support::WindowTest {
 protected:
  // A player who has chosen a language and a name, with the record changed by `change`.
  testing_support::AppRun& player(const std::function<void(json&)>& change) {
    auto& a = app();
    a.flags = {"--seed", "1"};
    EXPECT_TRUE(a.player(change));
    return a;
  }
};

TEST_F(AdsWindow, GiftWatchedToItsEndPaysAndIsTakenWithTheCountdownRunning) {
  auto& a = player([](json&) {});
  const std::string script = "wait 2.5\npress Ads_panel.Open\nwait 0.6\n" + a.shot("gifts") +
                             "press Ads_panel.Show_ads_reward 1\nwait 4\n" + a.shot("watching") +
                             "wait 8.5\n" + a.shot("reward") + "press Add_reward.Show_open_chest\nwait 1.5\n" +
                             a.shot("back") + "wait 1.2\n" + a.shot("done");
  const auto run = a.run_to_shot(script, "done", "--ads-fill 1");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& err = run.err;
  EXPECT_EQ(err.find("qrc:"), std::string::npos) << err;

  const Shot gifts = a.read_shot("gifts");
  EXPECT_EQ(gifts.after("gift_button_1"), sheet_.text("Ads.Watch"));

  // Mid-way the ad counts down to the gift and pays nothing yet.
  const Shot watching = a.read_shot("watching");
  ASSERT_TRUE(watching.has("#house_rewarded"));
  EXPECT_TRUE(watching.has("#ad_close"));
  EXPECT_FALSE(watching.has("#test_mark"));
  const std::string left = watching.after("countdown");
  EXPECT_TRUE(left == "7 s" || left == "6 s" || left == "5 s") << left;

  // Paid: the reward panel shows the cristals with the banner under it.
  const Shot reward = a.read_shot("reward");
  EXPECT_FALSE(reward.has("#house_rewarded"));
  EXPECT_TRUE(reward.has("#addreward_panel"));
  EXPECT_TRUE(reward.has("+100"));
  EXPECT_TRUE(reward.has("#house_banner"));

  // Back on the gifts, gift 1 taken and the countdown running.
  const Shot back = a.read_shot("back");
  const Shot done = a.read_shot("done");
  ASSERT_TRUE(back.has("#ads_panel"));
  EXPECT_EQ(back.after("gift_button_1"), sheet_.text("Ads.Taken"));
  EXPECT_EQ(back.after("gift_button_0"), sheet_.text("Ads.Watch"));
  const std::string timer = sheet_.text("Ads.Timer") + " 00:01:5";
  EXPECT_EQ(back.named("gifts_timer").rfind(timer, 0), 0u) << back.named("gifts_timer");
  EXPECT_NE(back.named("gifts_timer"), done.named("gifts_timer"));
  EXPECT_FALSE(back.has("#house_banner"));

  const json rec = a.record();
  EXPECT_EQ(rec["cristals_count"], 100);
  EXPECT_EQ(rec["ads_reward_show"], json({false, true, false}));
  EXPECT_EQ(rec["start_ads_timer"], true);
}

TEST_F(AdsWindow, WithNothingToShowADueInterstitialLetsTheChestOpenAfterItsDelay) {
  auto& a = player([](json& r) { r["cristals_count"] = rewards::Chest_panel::kChestPrice; });
  // Past the 42-second grace; the press runs 0.1 s after the click, the chest 1.05 s later.
  const std::string script = "wait 48\npress Chest_panel.Open_chest_3\nwait 0.6\n" + a.shot("waiting") + "wait 1.2\n" +
                             a.shot("done");
  ASSERT_EQ(a.run_to_shot(script, "done", "--ads-fill 0").status, 0);
  const Shot waiting = a.read_shot("waiting");
  EXPECT_TRUE(waiting.has("#ads_cover"));
  EXPECT_FALSE(waiting.has("#house_interstitial"));
  EXPECT_FALSE(waiting.has("#addreward_panel"));
  const Shot done = a.read_shot("done");
  EXPECT_TRUE(done.has("#addreward_panel"));
  EXPECT_FALSE(done.has("#house_interstitial"));
  EXPECT_FALSE(done.has("#ads_cover"));
}

// A gift's wait for an ad that cannot come ends at once, by itself when the network reports the
// failed load (with a notice saying so) or on Esc; the gift stays there to be pressed again.
TEST_F(AdsWindow, AWaitForAnAdThatCannotComeEndsAndTheGiftStays) {
  const struct {
    const char* name;
    const char* flags;
    const char* end;  // what the script does once the wait shows
    bool notice;
  } cases[] = {
      {"nofill", "--ads-fill 0 --ads-latency 1.5", "wait 1.6\n", true},
      {"esc", "--ads-fill 0 --ads-latency 60", "key Escape\nwait 0.6\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& a = app(c.name);
    a.flags = {"--seed", "1"};
    ASSERT_TRUE(a.player());
    const std::string script = "wait 2.5\npress Ads_panel.Open\nwait 0.6\n"
                               "press Ads_panel.Show_ads_reward 1\nwait 0.5\n" + a.shot("waiting") + c.end +
                               a.shot("ended") + "wait 1.2\n" + a.shot("after");
    ASSERT_EQ(a.run_to_shot(script, "after", c.flags).status, 0);
    const std::string no_ad = sheet_.text("Info.NoAd");
    const Shot waiting = a.read_shot("waiting");
    EXPECT_TRUE(waiting.has("#ads_waiting"));
    EXPECT_TRUE(waiting.has(sheet_.text("Ads.Waiting")));
    const Shot ended = a.read_shot("ended");
    EXPECT_FALSE(ended.has("#ads_waiting"));
    EXPECT_FALSE(ended.has("#ads_cover"));
    EXPECT_EQ(ended.has(no_ad), c.notice);
    EXPECT_TRUE(ended.has("#ads_panel"));
    EXPECT_EQ(ended.after("gift_button_1"), sheet_.text("Ads.Watch"));
    const Shot after = a.read_shot("after");
    EXPECT_TRUE(after.has("#ads_panel"));
    EXPECT_EQ(after.after("gift_button_1"), sheet_.text("Ads.Watch"));
    EXPECT_EQ(a.record()["ads_reward_show"], json({false, false, false}));
  }
}

}  // namespace
