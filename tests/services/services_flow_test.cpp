// The services inside the whole game, as the front end drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/save.h"
#include "game/game.h"
#include "support/world.h"

namespace {

struct Session {
  testing_support::TestPlatform tp;
  platform::FixedProbe probe{false};
  platform::RecordingNotifications notifications;
  platform::RecordingReview review;
  platform::HeldMailer mail;
  platform::RecordingAnalytics analytics;
  platform::ServicePorts ports{&probe, &notifications, &review, &mail, &analytics};
  platform::InstantSceneLoader loader;
  std::unique_ptr<game::Game> g;

  // own_review: the game's own prompt stands in for the store's review service, and no ad is ever
  // filled (an ad before a reward is skipped).
  explicit Session(bool own_review = false) {
    if (own_review) {
      ports.review = nullptr;
      tp.pf.settings.ads_fill = 0;
    }
    tp.pf.services = &ports;
    g = std::make_unique<game::Game>(tp.pf, testing_support::data_dir());
    g->start_loading_screen(loader);
    tp.advance(0.3);
  }
  int count(const std::string& name) const {
    return static_cast<int>(std::count(analytics.names.begin(), analytics.names.end(), name));
  }
};

TEST(ServicesInTheGame, AChestFromThePanelIsTalliedAndLoggedOnceAndTheOfflineStripIsShown) {
  Session r;
  ASSERT_TRUE(r.g->main_screen_started());
  EXPECT_TRUE(r.g->registry().find_element("Check_connect.no_connect_panel")->visible());
  EXPECT_EQ(r.probe.urls.at(0), r.tp.pf.settings.probe_url);
  r.g->save().save.chest_2_count = 1;
  ASSERT_TRUE(r.g->press("Chest_panel.Open_chest_2"));
  r.g->press("Chest_panel.Open_chest_2");  // a double press spends and counts nothing more
  r.tp.advance(0.2);
  EXPECT_EQ(r.g->save().save.open_chest, (std::array<int, 3>{0, 1, 0}));
  EXPECT_EQ(r.count("Open_chest"), 1);
  EXPECT_GE(r.count("Active"), 1);
}

TEST(ServicesInTheGame, LeavingSchedulesRemindersAndComingBackWithdrawsThem) {
  Session r;
  ASSERT_TRUE(r.g->main_screen_started());
  r.g->pause();
  EXPECT_FALSE(r.notifications.scheduled.empty());
  r.g->resume();
  EXPECT_TRUE(r.notifications.scheduled.empty());
}

TEST(ServicesInTheGame, TheReviewPromptWaitsForTheMainPanelAndWhileARewardOrAnAdShows) {
  Session r{true};
  ASSERT_TRUE(r.g->main_screen_started());
  auto& rec = r.g->save().save;
  auto second = std::make_shared<core::Hero>(*rec.list_hero.at(0));
  second->id = 1;
  rec.list_hero.push_back(second);
  rec.lv_pass_count = 3;
  const ui::Element& prompt = *r.g->registry().find_element("Review_prompt.prompt");
  const ui::Element& reward = *r.g->registry().find_element("Panel_Manager.addreward_panel");
  const auto tap_reward_away = [&] {
    for (int i = 0; i < 10 && reward.visible(); ++i) {
      r.g->press("Add_reward.Show_open_chest");
      r.tp.advance(0.7);
    }
    ASSERT_FALSE(reward.visible());
  };
  r.g->press("Pass_panel.Open");
  r.tp.advance(0.3);
  r.g->press("Pass_reward.Add_reward", {0});
  r.tp.advance(0.3);
  ASSERT_TRUE(reward.visible());
  EXPECT_FALSE(prompt.visible());
  tap_reward_away();
  EXPECT_FALSE(prompt.visible()) << "the reward closed on the pass: the prompt waits for the main panel";
  EXPECT_FALSE(rec.rate);
  r.g->press("Panel_Manager.Back_main");
  r.tp.advance(0.3);
  ASSERT_TRUE(prompt.visible()) << "asked on its own once the reward with two heroes closed";
  EXPECT_TRUE(rec.rate);

  // A reward that opens while it is asked: the prompt steps aside from the request on (the ad before
  // it is not filled, and the reward panel opens a second later), and comes back once the
  // reward is over.
  rec.show_ads = true;
  r.g->press("Pass_reward.Add_reward", {1});
  r.tp.advance(0.3);
  EXPECT_TRUE(r.g->save().reward_pending);
  EXPECT_FALSE(reward.visible());
  EXPECT_FALSE(prompt.visible()) << "pending, under the ad flow's cover";
  r.tp.advance(1.0);
  ASSERT_TRUE(reward.visible());
  EXPECT_FALSE(prompt.visible());
  tap_reward_away();
  EXPECT_TRUE(prompt.visible());

  // The same for an ad flow's cover and its wait for a rewarded ad, also for the menu's review
  // asked under one.
  for (const char* name : {"ADS_Load_panel.ads_show", "ADS_Load_panel.ads_load"}) {
    SCOPED_TRACE(name);
    ui::Element& cover = *r.g->registry().find_element(name);
    cover.set_visible(true);
    EXPECT_FALSE(prompt.visible());
    cover.set_visible(false);
    EXPECT_TRUE(prompt.visible());
    r.g->press("Review_prompt.Later");
    r.tp.advance(0.2);
    EXPECT_FALSE(prompt.visible());
    cover.set_visible(true);
    r.g->events().rate_event.publish();
    EXPECT_FALSE(prompt.visible());
    cover.set_visible(false);
    EXPECT_TRUE(prompt.visible());
  }
}

}  // namespace
