/*
 * Checks the hub that answers one game event with an ordered series of others. The Hub fixture
 * records published events as text lines in a trace; a test publishes a cause, takes the trace and
 * compares the order. The reward route is the longest: a request passes a gate, may wait for an
 * interstitial, opens the panel, and the gate stays shut until the panel closes. Guards that run
 * on time are driven by advancing the world's clock.
 */
#include "core/event_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "ads/ads.h"
#include "support/event_trace.h"
#include "support/world.h"

namespace {

using core::Reward_request;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Trace = std::vector<std::string>;

// The base world is built first, so ev and ctx exist when the trace and the hub attach to them.
// Destruction runs the other way, with the hub going before the trace.
struct Hub : testing_support::TestWorld {
  testing_support::EventTrace trace{ev};  // before the hub, so causes show before effects
  core::Event_manager hub{ctx};

  // Goes through the event and not through a hub method, so the trace and other subscribers see a
  // request even when the hub refuses it.
  void request(std::string type, int count, int skin) {
    ev.addReward_event.publish(Reward_request{std::move(type), count, skin});
  }
};

// What the hub publishes for a reward that opens the reward panel at once.
Trace opened(const std::string& request, bool banner = true) {
  Trace t;
  // A power reward leaves out show_banner; the rest of the sequence is the same for it.
  if (banner) t.push_back("show_banner");
  t.insert(t.end(), {"no_block_ads", "new_reward", "start_addReward " + request, "open_panel_addreward"});
  return t;
}

TEST(EventManager, AcceptedRewardIsRememberedAndOpensThePanelInOrder) {
  Hub w;
  w.request("coins", 300, 0);
  // The first line is the request itself as the trace heard it. The "active" line shows
  // acceptance, because a refused request leaves the first line alone.
  Trace expected{"addReward coins 300 0", "active"};
  for (auto& s : opened("coins 300 0")) expected.push_back(s);
  EXPECT_EQ(w.trace.take(), expected);
  EXPECT_EQ(w.hub.type_reward, "coins");
  EXPECT_EQ(w.hub.count_reward, 300);
  EXPECT_EQ(w.hub.skin_reward, 0);
  EXPECT_TRUE(w.hub.show_banner);
  EXPECT_TRUE(w.hub.no_click);
}

// Which requests wait for an interstitial while one is due.
TEST(EventManager, InterstitialComesFirstOnlyForPaidNonAdvertisementRewards) {
  struct Case {
    const char* type;
    int count, skin;
    bool interstitial;
  };
  // Power, cristal and token open the panel directly even with skin 0. The other types wait unless
  // skin is 1: "skin 7 2" waits and "skin 7 1" does not, so it is the value 1 that lets a reward
  // through and not any non-zero skin.
  const Case cases[] = {
      {"power", 220, 0, false}, {"cristal", 50, 0, false}, {"token", 10, 0, false},
      {"chest", 1, 0, true},    {"chest", 1, 1, false},    {"hero", 12, 0, true},
      {"coins", 100, 0, true},  {"multiplier", 1, 0, true}, {"tickets", 3, 0, true},
      {"pass", 1, 0, true},     {"skin", 7, 2, true},       {"skin", 7, 1, false},
      {"coins", 100, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " skin " + std::to_string(c.skin));
    Hub w;
    w.rec().show_ads = true;
    w.request(c.type, c.count, c.skin);
    const Trace t = w.trace.take();
    const std::string req = std::string(c.type) + " " + std::to_string(c.count) + " " + std::to_string(c.skin);
    if (c.interstitial) {
      // The sequence stops at block_ads, since no interstitial controller exists in this world to
      // answer. The panel opens only after close_ads_open_reward_event.
      EXPECT_THAT(t, ElementsAre("addReward " + req, "active", "check_ads_game reward", "block_ads"));
    } else {
      Trace expected{"addReward " + req, "active"};
      for (auto& s : opened(req, std::string(c.type) != "power")) expected.push_back(s);
      EXPECT_EQ(t, expected);
    }
  }
}

TEST(EventManager, NoInterstitialWhenNoneIsDue) {
  Hub w;
  w.rec().show_ads = false;
  w.request("chest", 1, 0);
  EXPECT_EQ(w.trace.count("check_ads_game reward"), 0);
  EXPECT_EQ(w.trace.count("open_panel_addreward"), 1);
}

TEST(EventManager, PowerRewardShowsNoBanner) {
  Hub w;
  w.request("coins", 5, 0);
  // Both steps are needed before the next request: 1.1 s outlasts the one-second guard, and the
  // close event releases the open panel. Without either one the power request would be refused.
  // The single show_banner counted below comes from the coins request.
  w.advance(1.1);
  w.ev.close_addReward_event.publish();
  w.request("power", 220, 0);
  EXPECT_FALSE(w.hub.show_banner);
  EXPECT_EQ(w.trace.count("show_banner"), 1);
}

TEST(EventManager, SecondRequestWithinOneSecondIsIgnoredButOthersStillHearIt) {
  Hub w;
  int heard = 0;
  w.ev.addReward_event.subscribe([&](const Reward_request&) { ++heard; });
  // The two requests differ in count, 0 and then 2, so count_reward still being 0 further down
  // shows that the refused one wrote nothing.
  w.request("chest", 0, 0);
  w.advance(0.5);
  // Taking the trace also empties it, so the next comparison sees only what follows.
  w.trace.take();
  w.request("chest", 2, 0);
  EXPECT_THAT(w.trace.take(), ElementsAre("addReward chest 2 0"));
  EXPECT_EQ(w.hub.count_reward, 0);
  EXPECT_EQ(heard, 2);

  w.advance(0.7);  // 1.2 s after the accepted one, whose panel has closed
  EXPECT_FALSE(w.hub.no_click);
  w.ev.close_addReward_event.publish();
  w.request("chest", 2, 0);
  EXPECT_EQ(w.trace.count("start_addReward chest 2 0"), 1);
  EXPECT_EQ(heard, 3);
}

// The gate in the record: closed from an accepted request until its panel closes, whatever the
// clock does meanwhile; refused requests do not touch the accepted one.
TEST(EventManager, RewardGateRestsOnTheOpenPanelNotOnTheTimerAlone) {
  Hub w;
  EXPECT_TRUE(w.save.Takes_reward());
  w.request("chest", 2, 0);
  EXPECT_FALSE(w.save.Takes_reward());
  w.advance(60);  // a stall: the one-second guard has long expired
  EXPECT_FALSE(w.hub.no_click);
  EXPECT_FALSE(w.save.Takes_reward());
  w.trace.take();
  w.request("cristal", 9, 0);
  EXPECT_THAT(w.trace.take(), ElementsAre("addReward cristal 9 0"));
  EXPECT_EQ(w.hub.type_reward, "chest");
  EXPECT_EQ(w.hub.count_reward, 2);

  w.ev.close_addReward_event.publish();
  EXPECT_TRUE(w.save.Takes_reward());
  w.request("cristal", 9, 0);
  EXPECT_EQ(w.trace.count("start_addReward cristal 9 0"), 1);
  // Within the second after acceptance the gate is closed by the timer too.
  w.ev.close_addReward_event.publish();
  EXPECT_FALSE(w.save.Takes_reward());
  // Exactly one second is enough; the guard ends at 1.0 s and not just after it. The panel was
  // already closed, so the timer was the last thing holding the gate.
  w.advance(1.0);
  EXPECT_TRUE(w.save.Takes_reward());
}

TEST(EventManager, InterstitialControllerAnswerContinuesTheReward) {
  Hub w;
  w.rec().show_ads = true;
  w.request("hero", 4, 0);
  w.trace.take();
  // The answer carries no data. The "hero 4 0" in the expected lines can only come from what was
  // remembered when the request was accepted.
  w.ev.close_ads_open_reward_event.publish();
  Trace expected{"close_ads_open_reward"};
  for (auto& s : opened("hero 4 0")) expected.push_back(s);
  EXPECT_EQ(w.trace.take(), expected);
}

TEST(EventManager, PlayGoesThroughTheSameRouting) {
  Hub w;
  w.ev.play_event.publish();
  EXPECT_THAT(w.trace.take(), ElementsAre("active", "no_block_ads", "open_play_panel", "sound 1"));

  w.rec().show_ads = true;
  // The clock has not moved since the first play, yet "active" is published again, so play does
  // not fall under the three-second throttle that level-ups share.
  w.ev.play_event.publish();
  EXPECT_THAT(w.trace.take(), ElementsAre("active", "check_ads_game play", "block_ads"));
  w.ev.close_ads_open_play_event.publish();
  EXPECT_THAT(w.trace.take(), ElementsAre("close_ads_open_play", "no_block_ads", "open_play_panel", "sound 1"));
}

// The interstitial controller, with no interstitial loaded, lets the action go on 1.05 s later and restarts the pause.
TEST(EventManager, SkippedInterstitialGoesOnAfterItsDelay) {
  Hub w;
  platform::FakeAdNetwork net;
  // Declared after the world and the network it is built from, so it is destroyed before them.
  ads::ADS_Game skip{w.ctx, net, "game"};
  w.rec().show_ads = true;
  w.request("chest", 1, 0);
  EXPECT_FALSE(w.rec().show_ads);
  // The new pause counts from the moment the interstitial is skipped, not from the later moment
  // when the reward goes on: the clock has not moved since the request, and the deadline is
  // already 42 s ahead of it.
  EXPECT_EQ(w.save.dateTime_ads, w.clock.now().add_seconds(42));
  // The two steps bracket the delay of 1.05 s: nothing has opened at 1.0 s, and the panel is open
  // at 1.1 s.
  w.advance(1.0);
  EXPECT_EQ(w.trace.count("open_panel_addreward"), 0);
  w.advance(0.1);
  EXPECT_EQ(w.trace.count("close_ads_open_reward"), 1);
  EXPECT_EQ(w.trace.count("start_addReward chest 1 0"), 1);

  // The skip cleared the flag, so it must be set again or play would open its panel directly and
  // never reach the controller.
  w.rec().show_ads = true;
  w.ev.play_event.publish();
  w.advance(1.1);
  EXPECT_EQ(w.trace.count("close_ads_open_play"), 1);
  EXPECT_EQ(w.trace.count("open_play_panel"), 1);
}

TEST(EventManager, ClosingTheRewardPanelReturnsRefreshesAndSaves) {
  Hub w;
  // No reward was requested before this, so the answer does not depend on an open panel. The save
  // comes last, after the refreshing events.
  w.ev.close_addReward_event.publish();
  EXPECT_THAT(w.trace.take(), ElementsAre("back", "new_score", "new_token", "anima normal", "save"));
}

// Every handler that only relays: what it publishes, in order.
TEST(EventManager, HandlersPublishTheirFeedbackInOrder) {
  struct Case {
    const char* name;
    std::function<void(core::Events&)> fire;
    Trace expected;
  };
  // Publishing runs the handlers before it returns, so answers nest. In chose_hero the hub
  // publishes open_main_panel, whose own answer "anima normal" comes before "sound 16". The trace
  // also writes down some causes: the block_game row begins with the line of the very event that
  // was fired.
  const Case cases[] = {
      {"open_chest", [](auto& e) { e.open_chest_event.publish(); }, {"anima chest", "sound 5"}},
      {"ticket", [](auto& e) { e.add_ticket_reward_event.publish(); }, {"anima ticket", "sound 9"}},
      {"tokenX2", [](auto& e) { e.add_tokenX2_reward_event.publish(); }, {"anima tokenX2", "sound 7"}},
      {"multi", [](auto& e) { e.add_multi_reward_event.publish(); }, {"anima multi", "sound 11"}},
      {"pass", [](auto& e) { e.add_pass_event.publish(); }, {"anima pass", "sound 13", "active"}},
      {"hero", [](auto& e) { e.add_hero_event.publish(3); }, {"sound 10"}},
      {"cristal", [](auto& e) { e.new_cristal_event.publish(20); }, {"anima cristal", "sound 8"}},
      {"coint", [](auto& e) { e.new_coint_event.publish(20); }, {"anima coint", "sound 6"}},
      {"power", [](auto& e) { e.add_power_event.publish(0, 5); }, {"anima power", "sound 7"}},
      {"end_addreward", [](auto& e) { e.end_Addreward_event.publish(); }, {"anima sun", "sound 6"}},
      {"end_full_game", [](auto& e) { e.end_full_game_event.publish(40); },
       {"anima sun", "sound 4", "new_reward"}},
      {"main_panel", [](auto& e) { e.open_main_panel_event.publish(); }, {"open_main_panel", "anima normal"}},
      {"win", [](auto& e) { e.end_game_event.publish(true); }, {"new_score", "new_token"}},
      {"loss", [](auto& e) { e.end_game_event.publish(false); }, {"new_score", "new_token"}},
      {"buy_lv_pass", [](auto& e) { e.buy_lv_pass_event.publish(); }, {"new_score", "sound 15"}},
      {"chose_hero", [](auto& e) { e.chose_hero_event.publish(); },
       {"open_main_panel", "anima normal", "sound 16"}},
      {"close_game_panel", [](auto& e) { e.close_game_panel_event.publish(); },
       {"open_main_panel", "anima normal", "sound 17", "save"}},
      {"chose_mode", [](auto& e) { e.chose_gameEvent_event.publish(); }, {"open_main_panel", "anima normal"}},
      {"pass_level", [](auto& e) { e.add_pas_lv_event.publish(); }, {"new_token"}},
      {"lv_up", [](auto& e) { e.hero_lv_up_event.publish(); }, {"no_block_ads", "new_score", "sound 12", "active"}},
      {"new_mode", [](auto& e) { e.addNewEvent_event.publish(); }, {"new_token", "sound 28", "active"}},
      {"close_ads", [](auto& e) { e.close_ads_event.publish(); }, {"no_block_ads"}},
      {"block_game", [](auto& e) { e.check_ads_game_event.publish(false); }, {"check_ads_game play", "block_ads"}},
      {"block_lvup", [](auto& e) { e.check_ads_lvUp_event.publish(); }, {"block_ads"}},
      {"block_gift", [](auto& e) { e.check_show_ads_reward_event.publish(2); }, {"block_ads"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A hub per row keeps state apart. With a shared one, the throttle started by lv_up would
    // swallow the "active" line that new_mode expects.
    Hub w;
    c.fire(w.ev);
    EXPECT_EQ(w.trace.take(), c.expected);
  }
}

TEST(EventManager, HeroPageOpensWithTheHerosVictoryClip) {
  Hub w;
  const core::Hero_excel* row = w.heroes.row(5);
  // This has to be an ASSERT, because row returns null for an id outside the catalogue and the
  // pointer is read below.
  ASSERT_NE(row, nullptr);
  w.ev.chose_full_info_event.publish(5);
  EXPECT_THAT(w.trace.take(), ElementsAre("sound " + std::to_string(row->music_win), "open_hero_info_panel"));
  // An id outside the catalogue has no clip, but the page still opens.
  w.ev.chose_full_info_event.publish(999);
  EXPECT_THAT(w.trace.take(), ElementsAre("open_hero_info_panel"));
}

TEST(EventManager, ActiveEventFromLevelUpsIsThrottledForThreeSeconds) {
  Hub w;
  w.ev.hero_lv_up_event.publish();
  w.advance(1.0);
  w.ev.hero_lv_up_event.publish();
  w.advance(1.0);
  w.ev.addNewEvent_event.publish();  // a new-mode bonus shares the throttle
  EXPECT_EQ(w.trace.count("active"), 1);
  EXPECT_TRUE(w.hub.active_block);
  // 1.0 + 1.0 + 1.01 makes 3.01 s since the first level-up. The block is over although events
  // arrived at 1 s and 2 s, so a swallowed event does not extend it. The trace is not emptied in
  // this test, so the final count of 2 is the total.
  w.advance(1.01);
  EXPECT_FALSE(w.hub.active_block);
  w.ev.hero_lv_up_event.publish();
  EXPECT_EQ(w.trace.count("active"), 2);
}

TEST(EventManager, ShortOfCristalsNoticeLeadsToTheAdvertisementGifts) {
  Hub w;
  ASSERT_TRUE(w.localization.read_sheets("Localization"));
  // The hub compares the notice with the localized text, not with a key. A language other than
  // English lets the test tell the current text from the English one.
  w.localization.set_language("German");
  w.ev.info_event.publish(w.localization.text("Info.NoCristal"));
  EXPECT_THAT(w.trace.take(), ElementsAre("open_main_panel", "anima normal", "open_ads_panel"));
  // Only the notice in the current language counts.
  w.ev.info_event.publish("Not enough crystals");
  w.ev.info_event.publish("Info.NoCristal");
  w.ev.info_event.publish(w.localization.text("Info.NoToken"));
  EXPECT_TRUE(w.trace.take().empty());
}

TEST(EventManager, PauseAndResume) {
  struct Case {
    bool started, ad_on_screen;
    Trace on_pause, on_resume;
  };
  // Each flag decides one thing on pause: started allows the save, and an advertisement on screen
  // holds back the notifications. Pushing them needs started to be true and ad_on_screen to be
  // false, and it comes before the save. On resume only the advertisement flag matters, so the
  // first row removes notifications that its own pause never pushed.
  const Case cases[] = {
      {false, false, {}, {"remove_notisication"}},
      {true, false, {"push_notisication", "save"}, {"remove_notisication"}},
      {true, true, {"save"}, {}},
      {false, true, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "started " << c.started << " ad " << c.ad_on_screen);
    Hub w;
    w.save.start_game = c.started;
    w.save.ads = c.ad_on_screen;
    w.hub.App_pause();
    EXPECT_EQ(w.trace.take(), c.on_pause);
    w.hub.App_resume();
    EXPECT_EQ(w.trace.take(), c.on_resume);
  }
}

TEST(EventManager, QuitWritesTheRecord) {
  Hub w;
  w.hub.App_quit();
  EXPECT_THAT(w.trace.take(), ElementsAre("save"));
}

}  // namespace
