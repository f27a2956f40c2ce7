/*
 * Checks how a game mode is chosen: the gift for the first tap on a new mode, the match count a
 * choice sets, the three-hour event timer and the mode's name. Tests tap with Chose or publish an
 * event, move the clock with advance, then read the record and the labels. In World a hub also
 * answers the events, so the state after a tap includes what the main panel changed; a bare
 * TestWorld shows the panel's own effect.
 */
#include "matches/event_chose_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "matches/world.h"

namespace {

using matches_testing::World;

// Marks every mode as new, so the first Chose of each one pays its gift.
struct Modes : World {
  Modes() { rec().new_gameEvent.fill(true); }
};

// The first tap on a new mode takes its gift and chooses it; later taps only choose.
TEST(NewMode, TheFirstTapGivesTheGiftOnceAndChoosesTheMode) {
  Modes w;
  // The cap is set apart from the count so that the choice's effect is visible: choosing mode 3
  // raises the count from 1 to 10.
  w.rec().multiplier_max_count = 10;
  w.rec().game_play_count = 1;
  int gifts = 0, chosen = 0;
  w.ev.addNewEvent_event.subscribe([&] { ++gifts; });
  w.ev.chose_gameEvent_event.subscribe([&] { ++chosen; });
  w.modes.Show();
  EXPECT_TRUE(w.modes.newGameEvent[3].visible());
  EXPECT_EQ(w.modes.newGameEvent_t[3].text(), "");

  w.modes.Chose(3);
  EXPECT_EQ(w.rec().tokens_count, 5);
  EXPECT_EQ(w.rec().pass_count, 5);
  EXPECT_FALSE(w.rec().new_gameEvent[3]);
  EXPECT_FALSE(w.modes.newGameEvent[3].visible());
  EXPECT_TRUE(w.modes.add_token[0].visible());
  EXPECT_EQ(w.rec().event_n, 3);
  EXPECT_EQ(w.rec().game_play_count, 10);
  EXPECT_EQ(gifts, 1);
  EXPECT_EQ(chosen, 1);
  // Name texts count from 1, so mode 3 reads Event.Game_4.
  EXPECT_EQ(w.modes.name_event_t.text(), w.text("Event.Game_4"));
  EXPECT_TRUE(w.modes.icon[3].visible());
  EXPECT_FALSE(w.modes.icon[0].visible());

  w.modes.Chose(3);
  EXPECT_EQ(w.rec().tokens_count, 5);
  EXPECT_EQ(w.rec().event_n, 3);
  EXPECT_EQ(gifts, 1);
  // The chosen event fires on each of the two taps, the gift event only on the first.
  EXPECT_EQ(chosen, 2);
  w.advance(2.0);
  EXPECT_FALSE(w.modes.add_token[0].visible());
}

TEST(NewMode, GiftBadgesStackUpToFourAndHideInTurn) {
  Modes w;
  // Five new modes pay 5 tokens each, 25 in all, so a gift is paid even when the badges are all in
  // use.
  for (int n = 0; n < 5; ++n) w.modes.Chose(n);
  for (const auto& b : w.modes.add_token) EXPECT_TRUE(b.visible());
  EXPECT_EQ(w.rec().tokens_count, 25);
  w.advance(2.0);
  for (const auto& b : w.modes.add_token) EXPECT_FALSE(b.visible());
}

TEST(Choice, TicketModesSetTheCountToTheTicketsOrTheCap) {
  struct Case {
    int tickets, count, cap, on_choice, on_main;
  };
  // Without tickets the count is still 1. With 7 tickets and a cap of 10 the choice sets 10, and
  // the main panel then lowers it to 7. With 40 tickets and a cap of 45 both results are held to
  // 30, the most one play may have.
  const Case cases[] = {{2, 5, 10, 2, 2}, {0, 5, 10, 1, 1}, {7, 5, 10, 10, 7}, {40, 5, 45, 30, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tickets);
    World w;
    w.rec().ticket_count = c.tickets;
    w.rec().game_play_count = c.count;
    w.rec().multiplier_max_count = c.cap;
    w.modes.Chose(10);
    EXPECT_EQ(w.rec().event_n, 10);
    {
      testing_support::TestWorld t;  // no hub: the choice alone
      matches::Event_chose_panel modes{t.ctx};
      t.rec().ticket_count = c.tickets;
      t.rec().game_play_count = c.count;
      t.rec().multiplier_max_count = c.cap;
      modes.Chose(10);
      EXPECT_EQ(t.rec().game_play_count, c.on_choice);
    }
    // The hub answers the choice with the main panel, which lowers the count to the tickets.
    EXPECT_EQ(w.rec().game_play_count, c.on_main);
  }
}

TEST(MainPanel, TheNewModeMarkerShowsWhileAnyModeIsNew) {
  Modes w;
  w.modes.StartGame();
  EXPECT_TRUE(w.modes.newEvent_main.visible());
  // Every one of the twelve modes has to be chosen, since a single mode left new keeps the marker
  // up.
  for (int n = 0; n < 12; ++n) w.modes.Chose(n);
  w.advance(1.0);
  EXPECT_FALSE(w.modes.newEvent_main.visible());
}

TEST(EventTimer, RestartsAtThreeHoursAtTheFirstCheckAfterItRanOut) {
  World w;
  w.rec().dateTime_event = w.clock.now().add_seconds(-10);
  w.modes.StartGame();
  EXPECT_NEAR(w.rec().dateTime_event.seconds_since(w.clock.now()), 3 * 3600, 1);
  // The deadline is already renewed, but this check still shows the run-out time as zero; the new
  // countdown appears a second later.
  EXPECT_EQ(w.modes.newGameEvent_t[12].text(), w.text("Event.Timer") + " 00:00:00");
  w.advance(1.0);
  EXPECT_EQ(w.modes.newGameEvent_t[12].text(), w.text("Event.Timer") + " 02:59:59");
  w.ev.open_event_panel_event.publish();
  EXPECT_EQ(w.modes.newGameEvent_t[5].text(), w.text("Event.Timer") + " 02:59:59");
  // With the second advanced above this lands exactly on the deadline, 3 * 3600 seconds after the
  // start. The next second lets a check see it run out and start another three hours, hence the
  // wider tolerance of 1.5.
  w.advance(3 * 3600 - 1);
  w.advance(1.0);
  EXPECT_NEAR(w.rec().dateTime_event.seconds_since(w.clock.now()), 3 * 3600, 1.5);
  // The page's refresh stops with the return to the main panel; the main panel's goes on.
  w.ev.open_main_panel_event.publish();
  EXPECT_FALSE(w.modes.show);
  EXPECT_FALSE(w.pf.scheduler.routine_running(&w.modes, "IShow"));
  EXPECT_TRUE(w.pf.scheduler.routine_running(&w.modes, "ITimer"));
}

TEST(EventTimer, ClockText) {
  // 10747 is 2 * 3600 + 59 * 60 + 7. Negative times are held to zero and fractions are cut off,
  // not rounded.
  EXPECT_EQ(matches::Event_chose_panel::Clock_text(10747), "02:59:07");
  EXPECT_EQ(matches::Event_chose_panel::Clock_text(-3), "00:00:00");
  EXPECT_EQ(matches::Event_chose_panel::Clock_text(59.9), "00:00:59");
}

TEST(ModeName, FollowsALanguageChangeAtOnce) {
  World w;
  w.rec().event_n = 11;
  w.modes.New_event();
  const std::string english = w.modes.name_event_t.text();
  w.pf.localization.set_language("Russian");
  // The label is redrawn by this event, with no new call to New_event.
  w.pf.localization.language_changed.publish();
  EXPECT_NE(w.modes.name_event_t.text(), english);
  EXPECT_EQ(w.modes.name_event_t.text(), w.text("Event.Game_12"));
}

TEST(ModeName, ARefusedTicketPlaySwitchesToModeZeroAndKeepsTheCount) {
  World w;
  w.rec().event_n = 11;
  w.rec().game_play_count = 3;
  w.ev.first_game_chose_event.publish();
  EXPECT_EQ(w.rec().event_n, 0);
  // Unlike a tap on a mode, the forced switch leaves the count at 3 and does not raise it to the
  // cap.
  EXPECT_EQ(w.rec().game_play_count, 3);
  EXPECT_TRUE(w.modes.icon[0].visible());
  EXPECT_EQ(w.modes.name_event_t.text(), w.text("Event.Game_1"));
}

}  // namespace
