/*
 * Checks how deadlines are made from the clock and when they count as passed. The tests write
 * deadlines into the record, call the check methods by hand and compare two results: the span in
 * seconds that a check returns, and the number of expiry events that subscribers count.
 * Check_ads_game is judged differently, by the show_ads flag it leaves in the record.
 */
#include "core/check_time.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/world.h"

namespace {

using platform::DateTime;

struct Clocked : testing_support::TestWorld {
  int event_expired = 0, shop_expired = 0, ads_expired = 0;
  // The handlers capture this, so a Clocked has to stay at the address where it was built.
  Clocked() {
    ev.new_reward_GameEvent_event.subscribe([this] { ++event_expired; });
    ev.new_shop_free_event.subscribe([this] { ++shop_expired; });
    ev.new_ads_reward_event.subscribe([this] { ++ads_expired; });
  }
};

TEST(CheckTime, NewDeadlineAddsDaysHoursAndMinutesToNow) {
  struct Case {
    double minute, house, days, seconds;
  };
  // The expected seconds are minute * 60 + house * 3600 + days * 86400. The last row gives 90 +
  // 1800 + 86400, and 0.7 minutes gives 42, so fractions must survive.
  const Case cases[] = {
      {0.7, 0, 0, 42}, {0, 3, 0, 3 * 3600}, {30, 0, 0, 1800}, {2, 0, 0, 120},
      {0, 0, 0, 0},    {1.5, 0.5, 1, 86400 + 1800 + 90},
  };
  Clocked w;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.minute << " " << c.house << " " << c.days);
    EXPECT_EQ(w.time.NewTimerDateTimeString(c.minute, c.house, c.days), w.clock.now().add_seconds(c.seconds));
  }
}

// The remaining time is truncated to whole seconds: anything under one second left has passed.
TEST(CheckTime, DeadlinePassesWhenUnderOneWholeSecondIsLeft) {
  struct Case {
    double ahead;
    bool passed;
  };
  const Case cases[] = {{0.6, true}, {0.999, true}, {0, true},      {-0.4, true},
                        {-3600, true}, {1.0, false}, {1.2, false}, {10800, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ahead);
    // A world per row starts the counters at zero, so one check gives 0 or 1.
    Clocked w;
    const DateTime deadline = w.clock.now().add_seconds(c.ahead);
    w.rec().dateTime_event = deadline;
    w.rec().dateTime_shop_free = deadline;
    w.rec().dateTime_ads_reward = deadline;
    // This deadline belongs to the Save object and not to the record, so it is not among the
    // stored members.
    w.save.dateTime_ads = deadline;
    EXPECT_DOUBLE_EQ(w.time.Event_time().seconds, c.ahead);
    EXPECT_DOUBLE_EQ(w.time.Shop_free().seconds, c.ahead);
    EXPECT_DOUBLE_EQ(w.time.Ads_reward().seconds, c.ahead);
    w.time.Check_ads_game();
    const int expected = c.passed ? 1 : 0;
    EXPECT_EQ(w.event_expired, expected);
    EXPECT_EQ(w.shop_expired, expected);
    EXPECT_EQ(w.ads_expired, expected);
    EXPECT_EQ(w.rec().show_ads, c.passed);
  }
}

TEST(CheckTime, FreshRecordDeadlinesHavePassed) {
  Clocked w;
  w.time.Event_time();
  w.time.Shop_free();
  w.time.Ads_reward();
  w.time.Check_ads_game();
  EXPECT_EQ(w.event_expired + w.shop_expired + w.ads_expired, 3);
  EXPECT_TRUE(w.rec().show_ads);
}

// Every check that finds the deadline passed publishes again; the owner's handler sets a new
// deadline, so a second check in the same second stays quiet. The check reports the span it
// measured, not the new one.
TEST(CheckTime, ExpiryHandlerMovesTheDeadlineAndTheCheckReportsTheOldSpan) {
  Clocked w;
  w.rec().dateTime_shop_free = w.clock.now().add_seconds(-5);
  w.ev.new_shop_free_event.subscribe(
      [&] { w.rec().dateTime_shop_free = w.time.NewTimerDateTimeString(30, 0, 0); });
  EXPECT_DOUBLE_EQ(w.time.Shop_free().seconds, -5);
  w.advance(0.3);
  EXPECT_NEAR(w.time.Shop_free().seconds, 1800 - 0.3, 1e-6);
  EXPECT_EQ(w.shop_expired, 1);
}

TEST(CheckTime, WithoutANewDeadlineEveryCheckPublishesAgain) {
  Clocked w;
  w.time.Ads_reward();
  w.time.Ads_reward();
  EXPECT_EQ(w.ads_expired, 2);
}

TEST(CheckTime, DeviceClockJumpsMoveTheDeadlines) {
  Clocked w;
  w.rec().dateTime_event = w.time.NewTimerDateTimeString(0, 3, 0);
  w.clock.advance(-3600);  // set back: further away
  EXPECT_DOUBLE_EQ(w.time.Event_time().seconds, 4 * 3600);
  // Four hours minus 0.5 s leaves half a second, which truncates to zero whole seconds and so
  // counts as passed.
  w.clock.advance(4 * 3600 - 0.5);  // set forward past it
  w.time.Event_time();
  EXPECT_EQ(w.event_expired, 1);
}

}  // namespace
