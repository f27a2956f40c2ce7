// The ad controllers and the gifts in the whole headless game, over a fake network driven by hand
// and the manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "ads/ads.h"
#include "core/save.h"
#include "game/game.h"
#include "support/event_trace.h"
#include "support/world.h"

namespace {

using platform::FakeAdNetwork;
using testing::ElementsAre;

struct AdsGame : testing_support::TestPlatform {
  FakeAdNetwork net;
  std::unique_ptr<game::Game> game;
  std::unique_ptr<testing_support::EventTrace> trace;
  std::vector<std::string> seen;  // events the trace does not list

  explicit AdsGame(bool test_mode = false, bool start = true) {
    pf.ads = &net;
    pf.settings.ads_test = test_mode;
    game = std::make_unique<game::Game>(pf, testing_support::data_dir());
    trace = std::make_unique<testing_support::EventTrace>(game->events());
    auto& e = ev();
    e.open_ads_event.subscribe([this] { seen.push_back("open_ads"); });
    e.close_ads_event.subscribe([this] { seen.push_back("close_ads"); });
    e.hero_lv_up_event.subscribe([this] { seen.push_back("hero_lv_up"); });
    e.open_connect_ads_event.subscribe([this] { seen.push_back("open_connect_ads"); });
    e.show_rewarded_event.subscribe([this] { seen.push_back("show_rewarded"); });
    if (start) {
      game->load_save();
      game->start_main_screen();
    }
  }
  core::Events& ev() { return game->events(); }
  core::Save& save() { return game->save(); }
  core::Save_json& rec() { return game->save().save; }
  void call(const std::string& op, std::vector<int> args = {}) {
    const auto* f = game->registry().find_operation(op);
    ASSERT_NE(f, nullptr) << op;
    (*f)(args);
  }
  bool visible(const std::string& el) { return game->registry().find_element(el)->visible(); }
  std::string text(const std::string& el) { return game->registry().find_element(el)->get_string("text"); }
  // The newest ad of a unit.
  FakeAdNetwork::Interstitial* inter(const std::string& unit) {
    for (auto it = net.interstitials.rbegin(); it != net.interstitials.rend(); ++it)
      if ((*it)->unit == unit) return *it;
    return nullptr;
  }
  FakeAdNetwork::Interstitial* game_ad() { return inter(pf.settings.ad_units.game); }
  FakeAdNetwork::Interstitial* lvup_ad() { return inter(pf.settings.ad_units.lvup); }
  FakeAdNetwork::Rewarded* reward_ad() { return net.rewarded(); }
  int count(const std::string& name) { return trace->count(name); }
  int seen_count(const std::string& name) { return static_cast<int>(std::count(seen.begin(), seen.end(), name)); }
  // A match start as the play button sends it.
  void play() { ev().play_event.publish(); }
  // A match started past the grace with an interstitial loaded a second after the start.
  FakeAdNetwork::Interstitial* play_past_the_grace() {
    advance(1.0);
    game_ad()->fill();
    advance(49.0);
    play();
    return game_ad();
  }
};

// Interstitials before a match: none in the grace after start, one when due and loaded, then
// none for 42 s after it closed.
TEST(AdsGame, InterstitialBeforeAMatchOnlyOutsideTheGrace) {
  const struct {
    const char* name;
    double at;    // seconds after start
    bool loaded;
    bool shown;
  } cases[] = {
      {"10 s after start", 10, true, false},
      {"50 s after start, loaded", 50, true, true},
      {"50 s after start, none loaded", 50, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AdsGame g;
    g.advance(1.0);  // the first load starts a second after start
    ASSERT_NE(g.game_ad(), nullptr);
    if (c.loaded) g.game_ad()->fill();
    g.advance(c.at - 1.0);
    auto* ad = g.game_ad();
    g.play();
    EXPECT_EQ(ad->shows, c.shown ? 1 : 0);
    EXPECT_EQ(g.save().ads, c.shown);
    EXPECT_EQ(g.count("open_play_panel"), c.at < 42 ? 1 : 0);  // in the grace the match opens at once
  }

  // After a shown interstitial closes: the match goes on 1.05 s later, the next one within 42 s
  // gets none, and one is due again after the grace.
  AdsGame g;
  auto* shown = g.play_past_the_grace();
  ASSERT_EQ(shown->shows, 1);
  EXPECT_TRUE(g.visible("ADS_Load_panel.ads_show"));
  g.advance(5.0);
  shown->close();
  g.advance(1.0);
  EXPECT_FALSE(g.save().ads);
  EXPECT_EQ(g.seen_count("close_ads"), 1);
  EXPECT_EQ(g.count("open_play_panel"), 0);
  g.advance(0.05);
  EXPECT_EQ(g.count("open_play_panel"), 1);
  EXPECT_FALSE(g.visible("ADS_Load_panel.ads_show"));
  // A fresh interstitial was loaded a second after the close.
  ASSERT_NE(g.game_ad(), shown);
  g.game_ad()->fill();
  g.advance(39.0);  // 40 s after the close
  g.play();
  EXPECT_EQ(g.game_ad()->shows, 0);
  EXPECT_EQ(g.count("open_play_panel"), 2);
  g.advance(3.0);  // 43 s after the close
  g.play();
  EXPECT_EQ(g.game_ad()->shows, 1);
}

// No interstitial loaded: the reward or the match goes on 1.05 s later and a new load starts.
TEST(AdsGame, MissingInterstitialLetsTheActionGoOnAndLoadsAgain) {
  for (bool reward : {true, false}) {
    SCOPED_TRACE(reward ? "reward" : "match");
    AdsGame g;
    g.advance(50.0);
    auto* before = g.game_ad();
    const std::size_t units = g.net.interstitial_units.size();
    if (reward)
      g.ev().addReward_event.publish({"chest", 1, 0});
    else
      g.play();
    const std::string opened = reward ? "open_panel_addreward" : "open_play_panel";
    EXPECT_EQ(g.net.interstitial_units.size(), units + 1);
    EXPECT_NE(g.game_ad(), before);
    EXPECT_EQ(g.game_ad()->loads, 1);
    EXPECT_FALSE(g.rec().show_ads);  // a new grace
    g.advance(1.0);
    EXPECT_EQ(g.count(opened), 0);
    g.advance(0.05);
    EXPECT_EQ(g.count(opened), 1);
    EXPECT_EQ(g.game_ad()->shows, 0);
  }
}

// A reward asked for while a match's interstitial flow runs (the hub has taken it) is answered when
// that flow ends: the reward panel opens, so the hub's gate opens again afterwards.
TEST(AdsGame, ARewardAskedForDuringAMatchInterstitialStillOpens) {
  AdsGame g;
  auto* shown = g.play_past_the_grace();
  ASSERT_EQ(shown->shows, 1);
  g.ev().addReward_event.publish({"chest", 1, 0});  // e.g. a key press under the cover
  EXPECT_FALSE(g.save().Takes_reward());              // taken, and waiting for the ad
  g.advance(3.0);
  shown->close();
  g.advance(1.1);
  EXPECT_EQ(g.count("open_play_panel"), 1);
  EXPECT_EQ(g.count("open_panel_addreward"), 1);
}

// A level-up with no interstitial is applied 1.05 s later; with one, 1.05 s after it closes; a
// request while the flow runs is dropped.
TEST(AdsGame, LevelUpWaitsForItsInterstitialOrGoesOn) {
  AdsGame g;
  g.advance(2.0);
  g.ev().check_ads_lvUp_event.publish();
  g.advance(1.0);
  EXPECT_EQ(g.seen_count("hero_lv_up"), 0);
  g.advance(0.05);
  EXPECT_EQ(g.seen_count("hero_lv_up"), 1);

  g.lvup_ad()->fill();
  g.ev().check_ads_lvUp_event.publish();
  auto* ad = g.lvup_ad();
  EXPECT_EQ(ad->shows, 1);
  g.ev().check_ads_lvUp_event.publish();  // while active
  EXPECT_EQ(ad->shows, 1);
  g.advance(5.0);
  EXPECT_EQ(g.seen_count("hero_lv_up"), 1);
  ad->close();
  g.advance(1.0);
  EXPECT_EQ(g.seen_count("hero_lv_up"), 1);
  g.advance(0.05);
  EXPECT_EQ(g.seen_count("hero_lv_up"), 2);
  g.advance(5.0);
  EXPECT_EQ(g.seen_count("hero_lv_up"), 2);
}

// Gift 1 watched to its end pays ("cristal", 100, 1) 1.05 s after the reward notice and is taken;
// closed early it pays nothing and stays available.
TEST(AdsGame, RewardedAdPaysOnlyWhenWatchedToItsEnd) {
  for (bool to_end : {true, false}) {
    SCOPED_TRACE(to_end ? "to its end" : "closed early");
    AdsGame g;
    g.advance(1.0);
    g.reward_ad()->fill();
    g.ev().open_ads_panel_event.publish();
    g.call("Ads_panel.Show_ads_reward", {1});
    auto* ad = g.reward_ad();
    ASSERT_EQ(ad->shows, 1);
    EXPECT_TRUE(g.save().ads);
    EXPECT_TRUE(g.visible("ADS_Load_panel.ads_show"));
    g.advance(3.0);
    if (to_end) ad->earn();
    ad->close();
    if (!to_end) {
      EXPECT_FALSE(g.visible("ADS_Load_panel.ads_show"));
    }
    g.advance(1.0);
    EXPECT_FALSE(g.save().ads);
    EXPECT_EQ(g.count("addReward cristal 100 1"), 0);
    g.advance(0.05);
    EXPECT_EQ(g.count("addReward cristal 100 1"), to_end ? 1 : 0);
    EXPECT_EQ(g.count("start_addReward cristal 100 1"), to_end ? 1 : 0);
    EXPECT_EQ(g.rec().ads_reward_show[1], to_end);
    EXPECT_FALSE(g.rec().ads_reward_show[0] || g.rec().ads_reward_show[2]);
    EXPECT_EQ(g.rec().start_ads_timer, to_end);
    // A new rewarded ad was loaded a second after the close.
    EXPECT_NE(g.reward_ad(), ad);
    EXPECT_EQ(g.reward_ad()->loads, 1);
  }
}

// A gift pressed while its ad still loads shows the waiting indicator; closing it leaves the gift
// untaken, removes the cover and the controller takes the next press.
TEST(AdsGame, WaitingIndicatorClosedWhileLoading) {
  AdsGame g;
  g.advance(2.0);
  g.ev().open_ads_panel_event.publish();
  g.call("Ads_panel.Show_ads_reward", {0});
  EXPECT_EQ(g.seen_count("open_connect_ads"), 1);
  EXPECT_TRUE(g.visible("ADS_Load_panel.ads_load"));
  EXPECT_TRUE(g.visible("ADS_Load_panel.ads_show"));
  auto* loading = g.reward_ad();
  g.call("ADS_Load_panel.Close_ads");
  EXPECT_FALSE(g.visible("ADS_Load_panel.ads_load"));
  EXPECT_FALSE(g.visible("ADS_Load_panel.ads_show"));
  loading->fill();  // it loads after all: nothing shows
  EXPECT_EQ(loading->shows, 0);
  g.advance(1.1);
  EXPECT_FALSE(g.rec().ads_reward_show[0]);
  EXPECT_FALSE(g.save().ads);

  g.call("Ads_panel.Show_ads_reward", {0});
  EXPECT_EQ(loading->shows, 1);
  loading->earn();
  loading->close();
  g.advance(1.1);
  EXPECT_EQ(g.count("addReward power 200 1"), 1);
  EXPECT_TRUE(g.rec().ads_reward_show[0]);
}

// A wait for an ad that cannot come ends at once: when the network reports the failed load (with
// a notice saying why), or when the player presses Esc or the back key. The gift stays untaken and
// the next press starts a new wait.
TEST(AdsGame, AWaitForAnAdThatCannotComeEndsAndTheGiftStays) {
  enum End { load_failed, esc, back_key };
  for (End end : {load_failed, esc, back_key}) {
    SCOPED_TRACE(end);
    AdsGame g;
    g.advance(2.0);
    g.ev().open_main_panel_event.publish();
    g.ev().open_ads_panel_event.publish();
    g.call("Ads_panel.Show_ads_reward", {1});
    ASSERT_TRUE(g.visible("ADS_Load_panel.ads_load"));
    auto* awaited = g.reward_ad();
    if (end == load_failed) awaited->fail();
    if (end == esc) g.game->esc_key();
    if (end == back_key) g.game->back_key();
    g.advance(platform::Scheduler::kFrame);
    EXPECT_FALSE(g.visible("ADS_Load_panel.ads_load"));
    EXPECT_FALSE(g.visible("ADS_Load_panel.ads_show"));
    EXPECT_TRUE(g.visible("Panel_Manager.ads_panel"));
    EXPECT_EQ(g.visible("Info_text.info_t"), end == load_failed);
    if (end == load_failed) EXPECT_EQ(g.text("Info_text.info_t"), g.pf.localization.text("Info.NoAd"));
    g.advance(1.1);
    EXPECT_FALSE(g.save().ads);
    EXPECT_FALSE(g.rec().ads_reward_show[1]);
    // The controller is free again: the gift asks anew.
    g.call("Ads_panel.Show_ads_reward", {1});
    EXPECT_EQ(g.seen_count("open_connect_ads"), 2);
    EXPECT_TRUE(g.visible("ADS_Load_panel.ads_load"));
  }
}

// Test mode uses the three published test units whatever the settings hold.
TEST(AdsGame, TestModeUsesTheTestUnits) {
  for (bool test : {true, false}) {
    SCOPED_TRACE(test);
    AdsGame g(test);
    g.advance(1.0);
    const auto& u = g.pf.settings.ad_units;
    if (test) {
      EXPECT_THAT(g.net.rewarded_units, ElementsAre(ads::kTestRewarded));
      EXPECT_THAT(g.net.interstitial_units, ElementsAre(ads::kTestInterstitial, ads::kTestInterstitial));
      EXPECT_THAT(g.net.banner_units, ElementsAre(ads::kTestBanner, ads::kTestBanner));
    } else {
      EXPECT_THAT(g.net.rewarded_units, ElementsAre(u.reward));
      EXPECT_THAT(g.net.interstitial_units, ElementsAre(u.game, u.lvup));
      EXPECT_THAT(g.net.banner_units, ElementsAre(u.banner_chest, u.banner_game));
    }
  }
}

// The network's start writes one line per adapter.
TEST(AdsGame, AdapterStatesAreLogged) {
  AdsGame g;
  ASSERT_EQ(g.net.initializations, 1);
  g.net.on_initialized({{"Alpha", true}, {"Beta", false}});
  EXPECT_TRUE(g.log.contains("Adapter: Alpha is initialized."));
  EXPECT_TRUE(g.log.contains("Adapter: Beta not ready."));
}

// The reward-panel banner shows with a reward panel that asked for it; the match banner with the
// match panel.
TEST(AdsGame, BannersFollowTheirPanels) {
  AdsGame g;
  g.advance(1.0);
  ASSERT_EQ(g.net.banners.size(), 2u);
  auto* chest = g.net.banners[0];
  auto* match = g.net.banners[1];
  EXPECT_EQ(chest->loads, 1);
  EXPECT_EQ(chest->pos, platform::AdPosition::bottom);
  EXPECT_TRUE(chest->size.adaptive);
  EXPECT_FALSE(chest->shown || match->shown);
  g.ev().addReward_event.publish({"coint", 10, 0});
  EXPECT_TRUE(chest->shown);
  g.ev().close_addReward_event.publish();
  EXPECT_FALSE(chest->shown);
  g.advance(1.1);
  g.ev().addReward_event.publish({"power", 10, 0});  // power asks for no banner
  EXPECT_FALSE(chest->shown);
  g.play();
  EXPECT_TRUE(match->shown);
  g.ev().close_game_panel_event.publish();
  EXPECT_FALSE(match->shown);
}

// Takes gift n through its ad, watched to the end; returns the scheduler's time when it was marked.
double take_gift(AdsGame& g, int n) {
  g.ev().open_ads_panel_event.publish();
  g.reward_ad()->fill();
  g.call("Ads_panel.Show_ads_reward", {n});
  g.reward_ad()->earn();
  g.reward_ad()->close();
  g.advance(1.05);
  const double taken = g.scheduler.now();
  g.ev().close_addReward_event.publish();  // the reward panel was tapped through
  g.advance(1.0);                         // the next ad has loaded
  return taken;
}

// Gifts 0 then 2 a minute later: all renew 2 minutes after gift 0; a taken gift does nothing.
TEST(AdsGame, GiftsRenewTwoMinutesAfterTheFirstOneTaken) {
  AdsGame g;
  g.advance(1.0);
  const double first = take_gift(g, 0);
  EXPECT_TRUE(g.rec().ads_reward_show[0]);
  EXPECT_EQ(g.text("Ads_panel.timer_t"), "New gifts in 00:01:59");
  g.ev().open_main_panel_event.publish();
  EXPECT_EQ(g.text("Ads_panel.count_ads_t"), "2");
  g.advance(first + 60.0 - g.scheduler.now());
  take_gift(g, 2);
  EXPECT_TRUE(g.rec().ads_reward_show[2]);

  // A taken gift: no ad starts.
  const int shows = g.reward_ad()->shows;
  g.call("Ads_panel.Show_ads_reward", {2});
  EXPECT_EQ(g.reward_ad()->shows, shows);
  EXPECT_EQ(g.seen_count("open_connect_ads"), 0);

  g.ev().open_main_panel_event.publish();  // the panel closed: ITimer checks
  EXPECT_EQ(g.text("Ads_panel.count_ads_t"), "1");
  g.advance(first + 118.5 - g.scheduler.now());
  EXPECT_TRUE(g.rec().ads_reward_show[0]);
  EXPECT_EQ(g.count("new_ads_reward"), 0);
  g.advance(1.5);
  EXPECT_EQ(g.count("new_ads_reward"), 1);
  EXPECT_FALSE(g.rec().ads_reward_show[0] || g.rec().ads_reward_show[2]);
  EXPECT_FALSE(g.rec().start_ads_timer);
  g.ev().open_main_panel_event.publish();
  EXPECT_EQ(g.text("Ads_panel.count_ads_t"), "3");
}

// The badge counts the gifts still available and hides with none.
TEST(AdsGame, BadgeCountsTheAvailableGifts) {
  const struct {
    std::array<bool, 3> taken;
    bool shown;
    const char* text;
  } cases[] = {{{false, false, false}, true, "3"}, {{false, true, false}, true, "2"},
                 {{true, false, true}, true, "1"}, {{true, true, true}, false, ""}};
  for (const auto& c : cases) {
    AdsGame g;
    g.rec().ads_reward_show = c.taken;
    g.ev().open_main_panel_event.publish();
    EXPECT_EQ(g.visible("Ads_panel.count_ads"), c.shown);
    if (c.shown) {
      EXPECT_EQ(g.text("Ads_panel.count_ads_t"), c.text);
    }
  }
}

// A countdown that ran out while the game was closed renews at the first check after start, or
// inside the panel's first refresh, leaving the countdown text empty.
TEST(AdsGame, CountdownThatRanOutWhileClosedRenewsAtTheFirstCheck) {
  for (bool open_first : {false, true}) {
    SCOPED_TRACE(open_first ? "panel opened first" : "timer check");
    AdsGame g(false, false);
    g.game->load_save();  // then the record as a closed game left it
    g.rec().ads_reward_show = {true, false, true};
    g.rec().start_ads_timer = true;
    g.rec().dateTime_ads_reward = g.clock.now().add_minutes(-5);
    g.game->start_main_screen();
    if (open_first) {
      g.ev().open_ads_panel_event.publish();
      EXPECT_EQ(g.text("Ads_panel.timer_t"), "");
    } else {
      g.advance(1.0);
    }
    EXPECT_EQ(g.count("new_ads_reward"), 1);
    EXPECT_FALSE(g.rec().ads_reward_show[0] || g.rec().ads_reward_show[2]);
    EXPECT_FALSE(g.rec().start_ads_timer);
  }
}

// A gift earned while the hub's guard is on (another reward was just accepted and is on screen)
// is not lost: it is handed over, and the gift marked taken, once the hub takes requests again.
TEST(AdsGame, GiftEarnedWhileTheHubIsBusyIsDeliveredLater) {
  AdsGame g;
  g.advance(1.0);
  g.reward_ad()->fill();
  g.ev().open_ads_panel_event.publish();
  g.call("Ads_panel.Show_ads_reward", {1});
  g.reward_ad()->earn();
  g.reward_ad()->close();
  g.advance(0.5);
  g.ev().addReward_event.publish({"coint", 50, 0});  // accepted: its panel is now on screen
  EXPECT_EQ(g.count("start_addReward coint 50 0"), 1);
  g.advance(0.55);  // the gift's moment: the hub would drop it
  EXPECT_FALSE(g.rec().ads_reward_show[1]);
  EXPECT_EQ(g.count("start_addReward cristal 100 1"), 0);
  g.call("Ads_panel.Show_ads_reward", {1});  // no second ad while the first gift waits
  EXPECT_EQ(g.reward_ad()->shows, 0);
  g.advance(3.0);
  EXPECT_EQ(g.count("start_addReward cristal 100 1"), 0);
  g.ev().close_addReward_event.publish();  // the player taps through the other reward
  g.advance(0.1);
  EXPECT_EQ(g.count("start_addReward cristal 100 1"), 1);
  EXPECT_TRUE(g.rec().ads_reward_show[1]);
  EXPECT_TRUE(g.rec().start_ads_timer);
  g.advance(5.0);
  EXPECT_EQ(g.count("start_addReward cristal 100 1"), 1);
}

}  // namespace
