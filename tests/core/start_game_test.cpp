/*
 * Runs start-up on a test world and checks the events it publishes, in order, and what it leaves
 * in the save record. A test edits the record through rec(), calls Start_Game() and then reads the
 * same record, so all setup has to come before that call. A record left at its defaults gets
 * new-game values and the language panel, while the one Returning fills gets the main panel and
 * keeps its values. For the latter, pass_2 decides whether the pass is cleared.
 */
#include "core/start_game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/event_manager.h"
#include "support/event_trace.h"
#include "support/world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Each;

// Members are built top to bottom after the TestWorld base, so ev and ctx exist before they are
// used here. trace stays first so that it is already in place when hub and start are constructed.
struct Start : testing_support::TestWorld {
  testing_support::EventTrace trace{ev};
  core::Event_manager hub{ctx};
  core::StartGame start{ctx};

  // Events start-up publishes, without the hub's own echoes.
  std::vector<std::string> startup_events() {
    std::vector<std::string> out;
    // With position 0, rfind can match only at the very start, so this drops names that begin with
    // "anima" and keeps one that holds it further in.
    for (auto& s : trace.take())
      if (s.rfind("anima", 0) != 0) out.push_back(s);
    return out;
  }
};

core::HeroPtr owned_hero(int id) {
  auto h = std::make_shared<core::Hero>();
  h->id = id;
  return h;
}

TEST(StartGame, FirstRunWritesTheNewGameAndOpensTheLanguagePanel) {
  Start w;
  // Starts as true, so the check below also fails if the event never reaches the listener.
  bool finished_during_startgame_event = true;
  w.ev.startGame_event.subscribe([&] { finished_during_startgame_event = w.save.start_game; });
  ASSERT_GT(w.heroes.count(), 0);
  w.start.Start_Game();

  EXPECT_THAT(w.startup_events(), ElementsAre("open_language_panel", "new_reward_GameEvent", "new_shop_free",
                                              "new_score", "new_token", "startGame"));
  EXPECT_FALSE(finished_during_startgame_event);
  EXPECT_TRUE(w.save.start_game);

  const core::Save_json& s = w.rec();
  ASSERT_EQ(s.list_hero.size(), 1u);
  EXPECT_EQ(s.list_hero[0]->id, 0);
  EXPECT_EQ(s.list_hero[0], w.heroes.list_hero[0]);  // the catalogue's own record
  EXPECT_EQ(s.hero_active_n, 0);
  EXPECT_EQ(s.game_play_count, 5);
  EXPECT_EQ(s.multiplier_max_count, 5);
  EXPECT_TRUE(s.music);
  EXPECT_TRUE(s.sound);
  EXPECT_TRUE(s.pass_2);
  EXPECT_FALSE(s.new_game);
  EXPECT_THAT(s.new_gameEvent, Each(true));
  EXPECT_EQ(s.game_count, 1000000);
  // The field's name has a Cyrillic letter in it: copy it, since a retyped Latin one is a
  // different identifier.
  EXPECT_THAT(s.chest_chanсe,
              ElementsAre(65717, 4000, 2667, 61333, 667, 333, 167, 117, 2000, 3000, 10000, 10000));
  // Read after start-up yet compared exactly, which relies on the world's clock standing still in
  // between.
  const auto now = w.clock.now();
  EXPECT_EQ(s.dateTime_event, now.add_hours(3));
  EXPECT_EQ(s.dateTime_shop_free, now.add_minutes(30));
  EXPECT_EQ(s.dateTime_ads_reward, now);
  EXPECT_EQ(s.cristals_count + s.coint_count + s.ticket_count + s.star_count + s.booty_count, 0);
}

TEST(StartGame, UnconfirmedPlayerGetsTheNewGameAgainButKeepsHeroesAndBalances) {
  Start w;
  core::Save_json& s = w.rec();
  s.list_hero = {owned_hero(0), owned_hero(9), owned_hero(21)};
  s.hero_active_n = 2;
  s.cristals_count = 140;
  s.coint_count = 900;
  s.chest_chanсe.fill(1);
  s.game_play_count = 2;
  // A deadline already past must be set from the current time: now plus 3 hours, not the old value
  // plus 3 hours, which would still be 45 hours ago.
  s.dateTime_event = w.clock.now().add_days(-2);
  w.start.Start_Game();

  ASSERT_EQ(s.list_hero.size(), 3u);
  EXPECT_EQ(s.list_hero[2]->id, 21);
  EXPECT_EQ(s.hero_active_n, 0);
  EXPECT_EQ(s.game_play_count, 5);
  EXPECT_EQ(s.chest_chanсe[3], 61333);
  EXPECT_EQ(s.dateTime_event, w.clock.now().add_hours(3));
  EXPECT_EQ(s.cristals_count, 140);
  EXPECT_EQ(s.coint_count, 900);
  EXPECT_EQ(w.trace.count("open_language_panel"), 1);
}

// Leaves pass_2 to each test, because that mark decides whether the pass fields set here survive
// start-up.
struct Returning : Start {
  Returning() {
    core::Save_json& s = rec();
    s.new_game = true;
    s.name_hero = "Quill";
    s.list_hero = {owned_hero(0), owned_hero(3)};
    s.hero_active_n = 1;
    s.buy_pass = true;
    s.pass_count = 250;
    s.lv_pass_count = 12;
    s.pass_free_reward_add.fill(true);
    s.pass_active_reward_add[4] = true;
    // Index 49 is the last of 50 entries, so a clearing loop that stops one short is caught.
    s.pass_active_reward_add[49] = true;
    s.game_play_count = 3;
    s.chest_chanсe.fill(7);
    s.dateTime_event = clock.now().add_minutes(10);
  }
};

TEST(StartGame, ReturningPlayerLandsOnTheMainPanelWithRecordUntouched) {
  Returning w;
  w.rec().pass_2 = true;
  w.start.Start_Game();
  EXPECT_THAT(w.startup_events(), ElementsAre("new_name", "open_main_panel", "new_score", "new_token", "startGame"));
  const core::Save_json& s = w.rec();
  EXPECT_TRUE(s.buy_pass);
  EXPECT_EQ(s.lv_pass_count, 12);
  EXPECT_EQ(s.pass_count, 250);
  EXPECT_THAT(s.pass_free_reward_add, Each(true));
  EXPECT_EQ(s.hero_active_n, 1);
  EXPECT_EQ(s.game_play_count, 3);
  EXPECT_EQ(s.chest_chanсe[0], 7);
  EXPECT_EQ(s.dateTime_event, w.clock.now().add_minutes(10));
  EXPECT_TRUE(w.save.start_game);
}

TEST(StartGame, OlderRecordWithoutTheResetMarkHasItsPassClearedOnce) {
  Returning w;
  w.rec().pass_2 = false;
  w.start.Start_Game();
  const core::Save_json& s = w.rec();
  EXPECT_TRUE(s.pass_2);
  EXPECT_FALSE(s.buy_pass);
  EXPECT_EQ(s.pass_count, 0);
  EXPECT_EQ(s.lv_pass_count, 0);
  EXPECT_THAT(s.pass_free_reward_add, Each(false));
  EXPECT_THAT(s.pass_active_reward_add, Each(false));
  // Nothing else of a returning player changes.
  EXPECT_EQ(s.hero_active_n, 1);
  EXPECT_EQ(s.game_play_count, 3);
  EXPECT_EQ(w.trace.count("open_main_panel"), 1);

  // The next start finds the mark and leaves the pass alone.
  w.rec().buy_pass = true;
  w.rec().lv_pass_count = 2;
  w.start.Start_Game();
  EXPECT_TRUE(s.buy_pass);
  EXPECT_EQ(s.lv_pass_count, 2);
}

TEST(StartGame, PauseWritesTheRecordOnlyOnceStartUpHasFinished) {
  Start w;
  w.hub.App_pause();
  EXPECT_EQ(w.trace.count("save"), 0);
  EXPECT_FALSE(w.pf.store.has_key("Save"));
  // Finished start-up is enough for a pause to write; the player need not have confirmed a name
  // yet.
  w.start.Start_Game();  // the language panel is open now
  w.hub.App_pause();
  EXPECT_EQ(w.trace.count("save"), 1);
  EXPECT_TRUE(w.pf.store.has_key("Save"));
}

}  // namespace
