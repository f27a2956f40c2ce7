// The services inside the whole game, as the front end drives it.
#include <gtest/gtest.h>

#include <algorithm>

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

  Session() {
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

}  // namespace
