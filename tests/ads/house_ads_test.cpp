// The desktop's simulated network: fill, load time, the interstitial's close after 3 s, the
// rewarded ad's 10 s, test marking and the banner strip.
#include "ads/house_ads.h"

#include <gtest/gtest.h>

#include "ads/ads.h"

namespace {

using ads::House_ads;

// Tallies what the watched ads report. The handlers capture this, so a Notices must stay at the
// same address for as long as those ads can still report.
struct Notices {
  int loaded = 0, failed = 0, earned = 0, closed = 0;
  void watch(platform::RewardedAd& ad) {
    ad.loaded.subscribe([this] { ++loaded; });
    ad.failed_to_load.subscribe([this] { ++failed; });
    ad.earned_reward.subscribe([this] { ++earned; });
    ad.closed.subscribe([this] { ++closed; });
  }
  // This overload leaves loaded at 0, so a filled interstitial shows up only as the lack of a
  // failure.
  void watch(platform::InterstitialAd& ad) {
    ad.failed_to_load.subscribe([this] { ++failed; });
    ad.closed.subscribe([this] { ++closed; });
  }
};

// Every load ends after the latency: filled (the share asked for) or failed, as a real network
// reports it, so that nobody waits for good for an ad that will not come.
TEST(HouseAds, LoadsTakeTheLatencyAndFillTheirShareOrFail) {
  const struct {
    double fill, latency;
    // A value of -1 means the share is left to chance and is checked as a range.
    int loaded;  // of 200 loads
  } cases[] = {{1, 1, 200}, {0, 1, 0}, {1, 0, 200}, {0, 0, 0}, {0.5, 2, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fill << " " << c.latency);
    platform::Scheduler s;
    House_ads net(s, c.fill, c.latency);
    std::vector<std::unique_ptr<platform::RewardedAd>> all;
    std::vector<std::unique_ptr<platform::InterstitialAd>> inters;
    Notices n, ni;
    for (int i = 0; i < 200; ++i) {
      all.push_back(net.create_rewarded("u"));
      // Subscribing before load means no result can arrive uncounted.
      n.watch(*all.back());
      all.back()->load({});
    }
    for (int i = 0; i < 4; ++i) {
      inters.push_back(net.create_interstitial("u"));
      ni.watch(*inters.back());
      inters.back()->load({});
    }
    // With latency 1 nothing may have arrived at 0.99 s, and the next 0.01 s brings every result.
    // Latency 0 leaves no time before the result to look at.
    if (c.latency > 0) {
      s.advance(c.latency - 0.01);
      EXPECT_EQ(n.loaded + n.failed + ni.failed, 0);
    }
    s.advance(0.01);
    EXPECT_EQ(n.loaded + n.failed, 200);
    if (c.fill == 0) EXPECT_EQ(ni.failed, 4);
    if (c.fill == 1) EXPECT_EQ(ni.failed, 0);
    if (c.loaded >= 0) {
      EXPECT_EQ(n.loaded, c.loaded);
    } else {
      // If the draws are independent, 200 loads at 0.5 give about 100 with a deviation near 7, so
      // 40 either way is more than five deviations.
      EXPECT_GT(n.loaded, 60);
      EXPECT_LT(n.loaded, 140);
    }
    int ready = 0;
    // No ad has been shown yet, so each one reported as loaded must still be ready.
    for (auto& a : all) ready += a->is_loaded();
    EXPECT_EQ(ready, n.loaded);
  }

  // One ad loaded again and again: a request left unfilled does not stop the next one.
  platform::Scheduler s;
  House_ads net(s, 0.5, 1);
  auto ad = net.create_rewarded("u");
  int filled = 0;
  for (int i = 0; i < 40; ++i) {
    ad->load({});
    s.advance(1);
    if (!ad->is_loaded()) continue;
    ++filled;
    ad->show();
    // Takes the shown ad off the screen before the next round calls load on the same object.
    net.Close();
  }
  EXPECT_GT(filled, 8);
  EXPECT_LT(filled, 32);
}

TEST(HouseAds, InterstitialClosesOnlyAfterThreeSeconds) {
  platform::Scheduler s;
  House_ads net(s, 1, 1);
  auto ad = net.create_interstitial("live");
  Notices n;
  n.watch(*ad);
  ad->load({});
  s.advance(1);
  ASSERT_TRUE(ad->is_loaded());
  ad->show();
  EXPECT_TRUE(net.interstitial.visible());
  EXPECT_FALSE(net.test_ad.visible());
  EXPECT_EQ(net.countdown.text(), "3");
  EXPECT_FALSE(ad->is_loaded());  // shown once
  // With 0.1 s left the text is still 1, because the countdown rounds up.
  s.advance(2.9);
  EXPECT_EQ(net.countdown.text(), "1");
  net.Close();
  EXPECT_TRUE(net.Back());  // the back key is taken but closes nothing yet
  EXPECT_TRUE(net.interstitial.visible());
  EXPECT_EQ(n.closed, 0);
  // At 3.0 s the same Close that did nothing at 2.9 s takes effect.
  s.advance(0.1);
  EXPECT_TRUE(net.can_close.visible());
  net.Close();
  EXPECT_FALSE(net.interstitial.visible());
  EXPECT_EQ(n.closed, 1);
  EXPECT_FALSE(net.Back());
  EXPECT_FALSE(s.next_due());  // nothing runs with no ad on screen
}

TEST(HouseAds, RewardedPaysOnlyWhenWatchedForTenSeconds) {
  for (bool early : {false, true}) {
    SCOPED_TRACE(early ? "closed early" : "watched");
    platform::Scheduler s;
    House_ads net(s, 1, 0);
    auto ad = net.create_rewarded(ads::kTestRewarded);
    Notices n;
    n.watch(*ad);
    ad->load({});
    // The result is due at once with latency 0, and advance(0) lets the scheduler deliver it
    // without moving time.
    s.advance(0);
    ad->show();
    EXPECT_TRUE(net.rewarded.visible());
    EXPECT_TRUE(net.test_ad.visible());
    EXPECT_EQ(net.countdown.text(), "10");
    s.advance(9.5);
    EXPECT_EQ(net.countdown.text(), "1");
    EXPECT_EQ(n.earned, 0);
    if (early) net.Close();
    // Unless closed at 9.5 s, the ad reaches 10 s here, pays and closes by itself. The early run
    // must not report closed a second time.
    s.advance(0.5);
    EXPECT_EQ(n.earned, early ? 0 : 1);
    EXPECT_EQ(n.closed, 1);
    EXPECT_FALSE(net.rewarded.visible());
  }
}

TEST(HouseAds, AdGoneFromTheScreenSendsNothingMore) {
  platform::Scheduler s;
  House_ads net(s, 1, 0);
  Notices n;
  {
    // The ad is destroyed at the end of this block while still on screen, but the counters live
    // on.
    auto ad = net.create_rewarded("u");
    n.watch(*ad);
    ad->load({});
    s.advance(0);
    ad->show();
  }
  EXPECT_FALSE(net.rewarded.visible());
  // Twenty seconds is well past the ten at which a surviving timer would pay and close.
  s.advance(20);
  EXPECT_EQ(n.earned + n.closed, 0);
}

TEST(HouseAds, BannerStripShowsALoadedBannerThatIsShown) {
  platform::Scheduler s;
  House_ads net(s, 1, 1);
  auto live = net.create_banner("live", {}, platform::AdPosition::bottom);
  auto test = net.create_banner(ads::kTestBanner, {}, platform::AdPosition::bottom);
  live->load({});
  test->load({});
  // The request to show is remembered, so the strip appears once the load ends, without a second
  // call.
  live->show();
  EXPECT_FALSE(net.banner.visible());  // not loaded yet
  s.advance(1);
  EXPECT_TRUE(net.banner.visible());
  EXPECT_FALSE(net.banner_test.visible());
  live->hide();
  EXPECT_FALSE(net.banner.visible());
  test->show();
  EXPECT_TRUE(net.banner_test.visible());
  // Destroying a banner that is being shown also clears the strip.
  test.reset();
  EXPECT_FALSE(net.banner.visible());

  House_ads empty(s, 0, 0);
  auto none = empty.create_banner("live", {}, platform::AdPosition::bottom);
  none->load({});
  none->show();
  s.advance(1);
  EXPECT_FALSE(empty.banner.visible());
}

}  // namespace
