#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "services/check_connect.h"
#include "services/push_notifications.h"
#include "support/world.h"

namespace {

using platform::Duration;
using services::Check_connect;
using services::Push_Notifications;

constexpr const char* kUrl = "http://probe.test/";

TEST(CheckConnect, ThePanelFollowsTheProbeThatFinishedLast) {
  // Probe outcomes, one every 10 s from the first at creation, and the panel after each.
  struct Case {
    const char* name;
    std::vector<bool> online;
    std::vector<bool> shown;
  };
  const Case cases[] = {
      {"always online", {true, true, true}, {false, false, false}},
      {"network lost at the next probe", {true, false, false}, {false, true, true}},
      {"network back at the next success", {false, false, true}, {true, true, false}},
      {"flapping", {false, true, false, true}, {true, false, true, false}},
  };
  for (const Case& c : cases) {
    testing_support::TestWorld w;
    platform::HeldProbe probe;
    Check_connect check{w.ctx, probe, kUrl};
    for (std::size_t i = 0; i < c.online.size(); ++i) {
      // Probe 0 was already sent by the constructor, so time moves only before the later ones.
      if (i > 0) w.advance(Check_connect::kPeriod);
      // Guards the index used by finish(i) and shows that one period sends exactly one probe.
      ASSERT_EQ(probe.urls.size(), i + 1) << c.name;
      probe.finish(i, c.online[i]);
      EXPECT_EQ(check.no_connect_panel.visible(), c.shown[i]) << c.name << " probe " << i;
    }
    EXPECT_EQ(probe.urls.back(), kUrl);
  }
}

TEST(CheckConnect, OverlappingProbesAreDecidedByTheLastToFinish) {
  testing_support::TestWorld w;
  platform::HeldProbe probe;
  Check_connect check{w.ctx, probe, kUrl};
  w.advance(Check_connect::kPeriod);
  // Sends a third probe at once, without waiting for the two unanswered ones or for the next
  // period.
  check.Check();  // the retry control, while two probes still wait
  ASSERT_EQ(probe.urls.size(), 3u);

  // Finish order is 2, 0, 1 with true, false, true, so the panel goes hidden, shown, hidden.
  // Ranking answers by the time the probe was sent would ignore the last two.
  probe.finish(2, true);
  EXPECT_FALSE(check.no_connect_panel.visible());
  probe.finish(0, false);  // an older probe that hung, failing late
  EXPECT_TRUE(check.no_connect_panel.visible());
  probe.finish(1, true);
  EXPECT_FALSE(check.no_connect_panel.visible());
}

TEST(CheckConnect, OfflineChangesNothingElseAndAnswersAfterItIsGoneAreDropped) {
  testing_support::TestWorld w;
  platform::HeldProbe probe;
  int ticks = 0;
  w.ev.save_event.subscribe([&] { ++ticks; });
  std::optional<Check_connect> check;
  check.emplace(w.ctx, probe, kUrl);
  probe.finish(0, false);
  ASSERT_TRUE(check->no_connect_panel.visible());
  // Other timers go on under the panel.
  w.scheduler.invoke(&w, "tick", 1.0, [&] { w.ev.save_event.publish(); });
  // One period covers both the one-second tick and the second probe, which shows that the
  // scheduler keeps running while the panel is up.
  w.advance(Check_connect::kPeriod);
  EXPECT_EQ(ticks, 1);
  ASSERT_EQ(probe.urls.size(), 2u);

  // A new component in the very same place: an answer meant for the old one must not reach it.
  check.reset();
  // The optional reuses its storage, so the new object has the address of the old one and an owner
  // check by address alone could not tell them apart. Its constructor sends probe 2, while probe 1
  // still belongs to the destroyed component.
  check.emplace(w.ctx, probe, kUrl);
  probe.finish(2, false);
  ASSERT_TRUE(check->no_connect_panel.visible());
  // Had this success reached the new component, it would have hidden the panel.
  probe.finish(1, true);
  EXPECT_TRUE(check->no_connect_panel.visible());
  check.reset();
  w.advance(Check_connect::kPeriod);
  // The periodic probe ended with its component: a full period later the count is still three.
  EXPECT_EQ(probe.urls.size(), 3u);
}

// Reminders, over the hub's pause and resume.
struct Reminders : testing_support::TestWorld {
  // Members are built in this order after the base world, whose context they take; push needs the
  // service to exist first.
  platform::RecordingNotifications service;
  core::Event_manager hub{ctx};
  Push_Notifications push{ctx, service};
  std::vector<std::string> renewals;

  Reminders() {
    // Without this flag a pause schedules nothing, as a later test shows.
    save.start_game = true;
    ev.new_ads_reward_event.subscribe([this] { renewals.push_back("ads"); });
    ev.new_shop_free_event.subscribe([this] { renewals.push_back("shop"); });
    ev.new_reward_GameEvent_event.subscribe([this] { renewals.push_back("event"); });
  }
  // Deadlines this many seconds from now.
  void left(double ads, double shop, double event) {
    // These three deadlines belong to reminder ids 0, 1 and 2, in this order.
    rec().dateTime_ads_reward = clock.now().add_seconds(ads);
    rec().dateTime_shop_free = clock.now().add_seconds(shop);
    rec().dateTime_event = clock.now().add_seconds(event);
  }
  std::vector<int> ids() const {
    std::vector<int> out;
    for (const auto& n : service.scheduled) out.push_back(n.id);
    return out;
  }
  double fires_in(int id) const {
    for (const auto& n : service.scheduled)
      if (n.id == id) return n.fire_time.seconds_since(clock.now());
    // An absent id gives a value far from any expected time, so a missing reminder fails the
    // comparison.
    return -1e9;
  }
};

TEST(PushNotifications, LeavingSchedulesOneReminderPerCountdownAtItsWholeSeconds) {
  struct Case {
    const char* name;
    bool gifts_timer;
    double ads, shop, event;
    std::vector<int> ids;
    std::vector<double> fires;  // by id order
  };
  const Case cases[] = {
      {"gift countdown off: two", false, 600, 1800, 3600, {1, 2}, {1800, 3600}},
      {"gift countdown on: three", true, 600, 1800, 3600, {0, 1, 2}, {600, 1800, 3600}},
      {"fractions dropped", true, 90.7, 59.999, 3600.5, {0, 1, 2}, {90, 59, 3600}},
  };
  for (const Case& c : cases) {
    Reminders r;
    // Governs reminder 0 alone; the shop and event reminders are scheduled either way.
    r.rec().start_ads_timer = c.gifts_timer;
    r.left(c.ads, c.shop, c.event);
    r.hub.App_pause();
    // Must hold before the loop below, which pairs ids and fire times by index.
    ASSERT_EQ(r.ids(), c.ids) << c.name;
    for (std::size_t i = 0; i < c.ids.size(); ++i)
      EXPECT_DOUBLE_EQ(r.fires_in(c.ids[i]), c.fires[i]) << c.name << " reminder " << c.ids[i];
    // All deadlines lie at least one whole second ahead, so none counts as over and no renewal is
    // published.
    EXPECT_TRUE(r.renewals.empty()) << c.name;
    for (const auto& n : r.service.scheduled) {
      EXPECT_EQ(n.channel, "channel_id");
      EXPECT_EQ(n.small_icon, "icon_0");
      EXPECT_EQ(n.large_icon, "icon_1");
    }
  }
}

TEST(PushNotifications, ACountdownAlreadyOverIsRenewedAndFiresAtOrBeforeNow) {
  Reminders r;
  r.rec().start_ads_timer = true;
  // Fractions are cut towards zero: -30.5 becomes -30, where rounding down would give -31. The 0.4
  // s left become 0, which already counts as over, so the shop is renewed too; 100 is not.
  r.left(-30.5, 0.4, 100);
  r.hub.App_pause();
  EXPECT_EQ(r.renewals, (std::vector<std::string>{"ads", "shop"}));
  EXPECT_DOUBLE_EQ(r.fires_in(0), -30);
  EXPECT_DOUBLE_EQ(r.fires_in(1), 0);
  EXPECT_DOUBLE_EQ(r.fires_in(2), 100);
}

TEST(PushNotifications, NothingDuringAnAdOrBeforeStartUpAndAllWithdrawnOnResume) {
  Reminders r;
  r.left(60, 60, 60);
  const int cancels_at_start = r.service.cancels;
  EXPECT_EQ(cancels_at_start, 1);  // leftovers of an earlier run go at creation
  // The channel is registered at creation, before anything is scheduled on it.
  ASSERT_EQ(r.service.channels.size(), 1u);
  EXPECT_EQ(r.service.channels[0].id, "channel_id");
  EXPECT_EQ(r.service.channels[0].importance, platform::NotificationChannel::Importance::high);

  // The advert flag and the start flag are tried one at a time, so each is shown to block
  // scheduling by itself.
  r.save.ads = true;
  r.hub.App_pause();
  EXPECT_TRUE(r.ids().empty());
  r.save.ads = false;
  r.save.start_game = false;
  r.hub.App_pause();
  EXPECT_TRUE(r.ids().empty());

  r.save.start_game = true;
  r.hub.App_pause();
  // Two and not three, because this test leaves the gift countdown off.
  EXPECT_EQ(r.ids().size(), 2u);
  r.hub.App_resume();
  EXPECT_TRUE(r.ids().empty());
  // The pauses in between withdrew nothing; only the resume adds a cancel.
  EXPECT_EQ(r.service.cancels, cancels_at_start + 1);
}

TEST(PushNotifications, TextsFollowTheLanguageCurrentWhenLeaving) {
  Reminders r;
  r.rec().start_ads_timer = true;
  r.left(60, 60, 60);
  ASSERT_TRUE(r.localization.read_sheets("Localization"));
  r.localization.set_language("Russian");
  r.hub.App_pause();
  ASSERT_EQ(r.service.scheduled.size(), 3u);
  for (const auto& n : r.service.scheduled) {
    const std::string id = std::to_string(n.id);
    EXPECT_EQ(n.title, r.localization.text("Push.Title_" + id));
    EXPECT_EQ(n.body, r.localization.text("Push.Body_" + id));
    // Without this check a missing text could pass, since both sides would then hold the same bare
    // key.
    EXPECT_NE(n.title, "Push.Title_" + id);  // a text, not the bare key
  }
  const std::string russian = r.service.scheduled[0].title;
  // A pause does not clear the list, so without this resume index 0 would still be the Russian
  // reminder.
  r.hub.App_resume();
  r.localization.set_language("English");
  r.hub.App_pause();
  EXPECT_NE(r.service.scheduled[0].title, russian);
}

}  // namespace
