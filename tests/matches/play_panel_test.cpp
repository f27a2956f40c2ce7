/*
 * Checks a whole play: stepping the match count, paying tickets, drawing each match, granting
 * booty, tokens and stars, and the result screen with its count-up. A test sets the record, queues
 * the random draws with win, loss or match, starts the play and moves the clock with advance.
 * Draws are taken in a fixed order, outcome, stars on a win, token award, star token, so a draw
 * added or moved in the rules shifts all that follow. The rewards are in the record once play
 * returns, while the result screen opens three seconds later.
 */
#include "matches/play_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "matches/world.h"
#include "support/spy.h"

namespace {

using matches_testing::World;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Stepper, StepsOneUpToFiveThenFiveAndPassesACapOffTheScale) {
  struct Case {
    int from, cap;
    bool plus;
    int to;
  };
  // Up to 5 the step is one, above it five, so 4 goes to 5 and 5 to 10. A cap between two steps
  // does not cut the step short: with cap 8, 5 still becomes 10. Going down, 6 - 5 gives 1, and 1
  // is the floor.
  const Case cases[] = {
      {5, 5, true, 5},    {5, 10, true, 10},  {10, 10, true, 10}, {5, 8, true, 10}, {4, 10, true, 5},
      {15, 30, false, 10}, {10, 30, false, 5}, {5, 30, false, 4},  {6, 30, false, 1}, {1, 30, false, 1},
      // A play holds at most 30 matches, whatever cap the record holds.
      {30, 40, true, 30}, {25, 40, true, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << (c.plus ? " + cap " : " - cap ") << c.cap);
    World w;
    w.rec().game_play_count = c.from;
    w.rec().multiplier_max_count = c.cap;
    c.plus ? w.panel.Plus_game() : w.panel.Minus_game();
    EXPECT_EQ(w.rec().game_play_count, c.to);
    EXPECT_EQ(w.panel.game_count_t.text(), "x" + std::to_string(c.to));
  }
}

TEST(Stepper, TicketModesHoldTheCountToTheTickets) {
  struct Case {
    int mode, tickets, from;
    bool plus;
    int to;
    bool ticket_mark;
  };
  // In the rows without plus the minus button is not pressed: the main panel is opened, and its
  // showing alone corrects the count.
  const Case cases[] = {
      {10, 3, 5, false, 3, true},  // showing the main panel lowers the count to the tickets
      {11, 0, 5, false, 1, true},  // no tickets still shows x1
      {10, 7, 5, true, 5, true},   // 10 would need more tickets than there are
      {11, 12, 5, true, 10, true},
      {0, 0, 5, false, 5, false},  // the standard modes ask no tickets
      {3, 0, 45, false, 30, false},  // a stored count above 30 is held to 30
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " tickets " << c.tickets << " from " << c.from);
    World w;
    w.rec().event_n = c.mode;
    w.rec().ticket_count = c.tickets;
    w.rec().game_play_count = c.from;
    w.rec().multiplier_max_count = 10;
    if (c.plus)
      w.panel.Plus_game();
    else
      w.ev.open_main_panel_event.publish();
    EXPECT_EQ(w.rec().game_play_count, c.to);
    EXPECT_EQ(w.panel.icon_token.visible(), c.ticket_mark);
  }
}

TEST(TicketPlay, TooFewTicketsIsRefusedWithANoticeAndModeZeroAndTakesNothing) {
  World w;
  w.rec().event_n = 10;
  w.rec().ticket_count = 0;
  w.rec().game_play_count = 1;
  testing_support::EventLog log;
  CB_WATCH(log, w.ev, first_game_chose_event);
  CB_WATCH(log, w.ev, open_main_panel_event);
  CB_WATCH(log, w.ev, info_event);
  // Watched so that its absence from the list below proves no play was opened.
  CB_WATCH(log, w.ev, play_event);
  w.panel.Check_start_game();
  // The order is part of the check: the mode is switched to 0 before the main panel shows, and the
  // notice comes last.
  EXPECT_THAT(log.names, ElementsAre("first_game_chose_event", "open_main_panel_event", "info_event"));
  EXPECT_THAT(w.notices, ElementsAre(w.text("Info.NoTicket")));
  EXPECT_EQ(w.rec().event_n, 0);
  EXPECT_EQ(w.rec().ticket_count, 0);
  // statistics[1] counts the matches played, so 0 means that none was run.
  EXPECT_EQ(w.rec().statistics[1], 0);
}

TEST(TicketPlay, TakesEveryTicketBeforeTheMatchesRun) {
  World w;
  w.rec().event_n = 10;
  w.rec().ticket_count = 4;
  // -1 marks that no match has ended yet, so only the first one is recorded. Tickets taken one per
  // match would leave 3 here instead of 0.
  int tickets_at_first_match = -1;
  w.ev.end_game_event.subscribe([&](bool) {
    if (tickets_at_first_match < 0) tickets_at_first_match = w.rec().ticket_count;
  });
  w.play(4);
  EXPECT_EQ(tickets_at_first_match, 0);
  EXPECT_EQ(w.rec().statistics[1], 4);
}

// A quick second press of the play button must not take a ticket mode's tickets again.
TEST(TicketPlay, ASecondPressWithinASecondTakesNothing) {
  testing_support::TestWorld w;  // no hub: the play is asked for but never opens
  matches::Hero_game_info info{w.ctx};
  matches::Play_panel panel{w.ctx, info};
  int plays = 0;
  w.ev.play_event.subscribe([&] { ++plays; });
  w.rec().event_n = 11;
  w.rec().ticket_count = 10;
  w.rec().game_play_count = 3;
  panel.Check_start_game();
  w.advance(0.5);
  panel.Check_start_game();
  EXPECT_EQ(w.rec().ticket_count, 7);
  EXPECT_EQ(plays, 1);
  // Now 1.1 seconds have passed since the accepted press, so this one counts and pays three more
  // tickets, 7 - 3 = 4.
  w.advance(0.6);
  panel.Check_start_game();
  EXPECT_EQ(w.rec().ticket_count, 4);
  EXPECT_EQ(plays, 2);
  // While the advertisement before a play is on screen the button takes nothing, however late.
  w.save.ads = true;
  // Far longer than the second that blocks a repeated press, so only the advertisement can be what
  // stops this one.
  w.advance(5);
  panel.Check_start_game();
  EXPECT_EQ(w.rec().ticket_count, 4);
  EXPECT_EQ(plays, 2);
}

// Tickets are spent only while the hub would take a reward: none pending or on screen.
TEST(TicketPlay, NothingIsSpentWhileARewardIsPending) {
  World w;
  w.rec().event_n = 10;
  w.rec().ticket_count = 5;
  w.save.reward_pending = true;
  w.play(2);
  EXPECT_EQ(w.rec().ticket_count, 5);
  EXPECT_EQ(w.rec().statistics[1], 0);
  // Unlike a lack of tickets, a pending reward refuses the play without a word.
  EXPECT_TRUE(w.notices.empty());
  w.save.reward_pending = false;
  w.advance(1.0);
  w.panel.Check_start_game();
  // The count of 2 is still set from the refused play, so this press pays 5 - 2 = 3.
  EXPECT_EQ(w.rec().ticket_count, 3);
}

TEST(StandardRule, WinChanceFallsFiveInAHundredAndOnePerRecordedWin) {
  struct Case {
    int wins, draw;
    bool won;
  };
  // A draw wins when it is at most 70 minus 5 per recorded win: 70 with none, 65 with one, 0 with
  // fourteen. From fifteen wins on even a draw of 0 loses.
  const Case cases[] = {{0, 70, true}, {0, 71, false}, {1, 65, true}, {1, 66, false},
                        {14, 0, true}, {14, 1, false}, {15, 0, false}, {20, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.wins << " wins, draw " << c.draw);
    World w;
    w.panel.win_count = c.wins;
    // A win takes four draws, outcome, stars, token award and star token, while a loss takes only
    // the outcome and the star token.
    c.won ? w.match({c.draw, 50, 20, 0}) : w.match({c.draw, 0});
    w.play(1);
    EXPECT_EQ(w.panel.win_count_result, c.won ? 1 : 0);
    EXPECT_EQ(w.row(0).result_t.text(), w.text(c.won ? "Game.Win" : "Game.Los"));
  }
}

TEST(StandardRule, StreaksResetTogetherOnTheFourthLoss) {
  World w;
  w.panel.win_count = 15;  // every match is lost until the reset
  for (int i = 0; i < 4; ++i) w.loss();
  w.play(4);
  EXPECT_EQ(w.panel.win_count, 0);
  // The fourth loss clears both streaks and is then counted itself, which leaves 1 and not 0.
  EXPECT_EQ(w.panel.los_count, 1);
  // Long enough for the result and its count-up to finish before the panel is closed.
  w.advance(10);
  w.panel.Close_panel();
  // Without recorded wins the best draws win again, and the streaks carry across plays.
  w.win();
  w.play(1);
  EXPECT_EQ(w.panel.win_count_result, 1);
  EXPECT_EQ(w.panel.win_count, 1);
  // A win leaves the loss streak as it was.
  EXPECT_EQ(w.panel.los_count, 1);
}

TEST(StandardRule, EachModeLosesItsOwnPenaltyAndEveryWinEightBooty) {
  const std::pair<int, int> penalty[] = {{0, -1}, {2, -1}, {3, -4}, {4, -4}, {5, -5}, {6, -5}, {8, -6}, {9, -7}};
  for (const auto& [mode, booty] : penalty) {
    SCOPED_TRACE(mode);
    World w;
    w.rec().event_n = mode;
    // High enough that the floor at zero cannot hide a penalty. Mode 9, for example, ends at 100 +
    // 8 - 7 = 101.
    w.rec().booty_count = 100;
    w.win().loss();
    w.play(2);
    EXPECT_EQ(w.panel.booty_count, 8 + booty);
    EXPECT_EQ(w.row(0).booty_add_t.text(), "+8");
    EXPECT_EQ(w.row(1).booty_add_t.text(), std::to_string(booty));
    EXPECT_EQ(w.rec().booty_count, 108 + booty);
  }
}

// Every band of the place and time modes, at both ends of its draws.
TEST(ModeRules, EveryBandAtBothEnds) {
  // value is booty in the place modes 1 and 7 and tokens in the time modes 10 and 11; outcome is
  // the place or the minutes.
  struct Case {
    int mode, draw;
    bool win;
    std::string value;  // the row's booty or token value
    std::string outcome;  // after the localized word
    int booty, tokens;
  };
  // The upper end of a band belongs to it: in mode 1 draw 182 is still place 1 and 183 is place 2.
  // Mode 7 draws up to 100, the others up to 1000. Winning goes down to place 6 in mode 1 and
  // place 2 in mode 7, while mode 10 wins in its first band alone and mode 11 in all of them. The
  // last band of mode 10 shows "+1" but grants no token.
  const Case cases[] = {
      {1, 0, true, "+10", "1", 10, 20},     {1, 182, true, "+10", "1", 10, 20},  {1, 183, true, "+8", "2", 8, 20},
      {1, 346, true, "+8", "2", 8, 20},     {1, 347, true, "+7", "3", 7, 20},    {1, 491, true, "+7", "3", 7, 20},
      {1, 492, true, "+6", "4", 6, 20},     {1, 618, true, "+6", "4", 6, 20},    {1, 619, true, "+3", "5", 3, 20},
      {1, 727, true, "+3", "5", 3, 20},     {1, 728, true, "+1", "6", 1, 20},    {1, 818, true, "+1", "6", 1, 20},
      {1, 819, false, "+0", "7", 0, 0},     {1, 891, false, "+0", "7", 0, 0},    {1, 892, false, "-2", "8", -2, 0},
      {1, 946, false, "-2", "8", -2, 0},    {1, 947, false, "-3", "9", -3, 0},   {1, 982, false, "-3", "9", -3, 0},
      {1, 983, false, "-3", "10", -3, 0},   {1, 1000, false, "-3", "10", -3, 0},
      {7, 0, true, "+9", "1", 9, 20},       {7, 40, true, "+9", "1", 9, 20},     {7, 41, true, "+7", "2", 7, 20},
      {7, 68, true, "+7", "2", 7, 20},      {7, 69, false, "+0", "3", 0, 0},     {7, 86, false, "+0", "3", 0, 0},
      {7, 87, false, "-5", "4", -5, 0},     {7, 95, false, "-5", "4", -5, 0},    {7, 96, false, "-6", "5", -6, 0},
      {7, 100, false, "-6", "5", -6, 0},
      {10, 0, true, "+40", "", 0, 40},      {10, 333, true, "+40", "", 0, 40},   {10, 334, false, "+30", "1.5", 0, 30},
      {10, 600, false, "+30", "1.5", 0, 30}, {10, 601, false, "+20", "2.3", 0, 20}, {10, 800, false, "+20", "2.3", 0, 20},
      {10, 801, false, "+10", "3", 0, 10},  {10, 933, false, "+10", "3", 0, 10}, {10, 934, false, "+1", "4.1", 0, 0},
      {10, 1000, false, "+1", "4.1", 0, 0},
      {11, 0, true, "+40", "2.6", 0, 40},   {11, 200, true, "+40", "2.6", 0, 40}, {11, 201, true, "+30", "2.1", 0, 30},
      {11, 467, true, "+30", "2.1", 0, 30}, {11, 468, true, "+15", "1.8", 0, 15}, {11, 800, true, "+15", "1.8", 0, 15},
      {11, 801, true, "+10", "1.2", 0, 10}, {11, 933, true, "+10", "1.2", 0, 10}, {11, 934, true, "+5", "0.7", 0, 5},
      {11, 1000, true, "+5", "0.7", 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " draw " << c.draw);
    World w;
    w.rec().event_n = c.mode;
    // Pays for the single match in modes 10 and 11.
    w.rec().ticket_count = 1;
    w.rec().booty_count = 50;
    // The queue has to match what the band takes. Mode 1 with draw 0 needs 0, 50, 20, 0, and with
    // draw 819 only 819, 0. Mode 10 with draw 334 is no win but still draws its award: 334, 30, 0.
    std::vector<int> draws{c.draw};
    if (c.win) draws.push_back(50);  // no stars
    if (c.tokens >= 2) draws.push_back(c.tokens);
    draws.push_back(0);  // no star token
    for (int d : draws) w.random.push(d);
    w.match({});
    w.play(1);
    EXPECT_EQ(w.panel.win_count_result, c.win ? 1 : 0);
    EXPECT_EQ(w.rec().tokens_count, c.tokens);
    EXPECT_EQ(w.rec().booty_count, 50 + c.booty);
    const auto& row = w.row(0);
    EXPECT_EQ(row.booty_add_t.text(), c.value);
    if (c.mode == 1 || c.mode == 7) {
      EXPECT_EQ(row.result_t.text(), w.text("Play.Place") + " " + c.outcome);
      // Places 1 to 3 are green whatever the outcome.
      EXPECT_EQ(row.result_t.get_string("color"), std::stoi(c.outcome) < 4 ? "#00ff00" : "#ff0000");
      EXPECT_EQ(w.panel.place_n, std::stoi(c.outcome));
    } else if (c.mode == 10 && c.win) {
      EXPECT_EQ(row.result_t.text(), w.text("Game.Win"));
      EXPECT_EQ(row.result_t.get_string("color"), "#00ff00");
    } else {
      // Mode 11 wins with every draw yet shows its time in white, while mode 10 shows a time, in
      // red, only when it is not won.
      EXPECT_EQ(row.result_t.text(), w.text("Play.TimeGame") + " " + c.outcome + " m");
      EXPECT_EQ(row.result_t.get_string("color"), c.mode == 10 ? "#ff0000" : "#ffffff");
    }
  }
}

TEST(Tokens, TheDoublerGivesItsBonusUntilItRunsOut) {
  struct Case {
    int doubler, award, granted, left;
  };
  // The bonus is the smaller of the award and what the doubler has left: 24 left adds 24 to 25,
  // giving 49, and 500 left adds 25 and keeps 475.
  const Case cases[] = {{0, 25, 25, 0}, {10, 25, 35, 0}, {24, 25, 49, 0}, {25, 25, 50, 0}, {500, 25, 50, 475}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.doubler);
    World w;
    w.rec().token_x2_count = c.doubler;
    w.win(c.award);
    w.play(1);
    EXPECT_EQ(w.rec().tokens_count, c.granted);
    // The pass gains the same amount as the tokens, bonus included.
    EXPECT_EQ(w.rec().pass_count, c.granted);
    EXPECT_EQ(w.rec().token_x2_count, c.left);
    EXPECT_EQ(w.panel.token_x2.visible(), c.left >= 1);
    if (c.left >= 1) {
      EXPECT_EQ(w.panel.token_x2_t.text(), std::to_string(c.left));
    }
  }
}

TEST(Tokens, StarTokensBecomeAStoredChestAndTheCountdownWraps) {
  World w;
  // The tenth star token turns into a chest and the counter returns to 0.
  w.rec().tokens_star_count = 9;
  // Fewer than the 25 tokens of the win, so the countdown passes zero and starts again at the full
  // million, without carrying over the rest.
  w.rec().game_count = 20;
  w.win(25, 1);
  w.play(1);
  EXPECT_EQ(w.rec().tokens_star_count, 0);
  EXPECT_EQ(w.rec().chest_2_count, 1);
  EXPECT_EQ(w.rec().game_count, 1'000'000);
  EXPECT_EQ(w.panel.game_max_count_t.text(), "1000000");
}

TEST(Stars, OnlyWinsDrawStarsSixInAHundredAndOne) {
  World w;
  // The third argument is the star draw: 5 is the highest that pays and 6 the first that does not,
  // so the two wins bring 100 stars together.
  w.win(20, 0, 5).win(20, 0, 6);
  w.play(2);
  EXPECT_EQ(w.rec().star_count, 100);
  EXPECT_TRUE(w.panel.star.visible());
  EXPECT_EQ(w.panel.star_t.text(), "+100");
}

TEST(Booty, TheRecordNeverFallsBelowZeroWhileTheScreenShowsTheChange) {
  World w;
  w.rec().event_n = 5;
  w.rec().booty_count = 3;
  w.loss();
  w.play(1);
  EXPECT_EQ(w.rec().booty_count, 0);
  // The screen shows the change of this play, -5, although the record could lose only 3.
  EXPECT_EQ(w.panel.booty_t.text(), "-5");
  w.advance(10);
  w.panel.Close_panel();
  w.win();
  w.play(1);
  // The shown change starts from zero with each play: +8, not the sum with the -5 before it.
  EXPECT_EQ(w.panel.booty_t.text(), "+8");
}

TEST(Result, ATieIsAWinWithItsClipAndTheHerosOwnSoundHalfASecondLater) {
  World w;
  const auto& row = *w.heroes.row(0);
  w.win().loss();
  w.play(2);
  EXPECT_TRUE(w.panel.play_panel.visible());
  EXPECT_FALSE(w.panel.exit_b.visible());
  // Drops the clips played during the matches, so the list below holds just those of the result.
  w.sounds.clear();
  w.advance(3.0);
  EXPECT_TRUE(w.panel.result_panel.visible());
  EXPECT_FALSE(w.panel.play_panel.visible());
  EXPECT_EQ(w.panel.result_game_t.text(), w.text("Game.Win"));
  // 25 is the clip of a won play and 26 that of a lost one.
  EXPECT_THAT(w.sounds, ElementsAre(25, 4));  // the hub's "sun" clip follows the result
  w.sounds.clear();
  w.advance(0.5);
  EXPECT_THAT(w.sounds, ElementsAre(row.music_win));

  World l;
  // One win against two losses, so the play as a whole is lost.
  l.loss().loss().win();
  l.play(3);
  l.sounds.clear();
  l.advance(3.5);
  EXPECT_EQ(l.panel.result_game_t.text(), l.text("Game.Los"));
  EXPECT_THAT(l.sounds, ElementsAre(26, 4, l.heroes.row(0)->music_los));
}

TEST(CountUp, StepsTenTokensAtTwentyOverTheTotalSecondsThenShowsTheExit) {
  World w;
  // 95 tokens: four wins of 20 and one of 15 would need a draw below 20; the doubler adds 15.
  w.rec().token_x2_count = 15;
  w.win(20).win(20).win(20).win(20);
  w.play(4);
  ASSERT_EQ(w.panel.token_count, 95);
  // The result screen opens after 3.0 seconds and the count-up begins 1.6 seconds after that.
  w.advance(3.0 + 1.6);
  // 95 tokens take ten steps, nine of 10 and a last one of 5, each 20 / 95 or about 0.21 seconds,
  // so the whole count lasts about 2.1 seconds.
  const double step = 20.0 / 95;
  w.sounds.clear();
  for (int n = 1; n <= 9; ++n) {
    w.advance(step);
    EXPECT_EQ(w.panel.token_t.text(), std::to_string(10 * n)) << n;
    EXPECT_FALSE(w.panel.exit_b.visible());
  }
  w.advance(step);
  EXPECT_EQ(w.panel.token_t.text(), "95");
  EXPECT_TRUE(w.panel.exit_b.visible());
  // Clip 28 sounds once for each step; the later count shows that it stops with the last one.
  EXPECT_EQ(std::count(w.sounds.begin(), w.sounds.end(), 28), 10);
  w.advance(5);
  EXPECT_EQ(std::count(w.sounds.begin(), w.sounds.end(), 28), 10);
}

TEST(CountUp, APlayWithoutTokensEndsAfterAHundredthOfASecond) {
  World w;
  w.rec().event_n = 10;
  w.rec().ticket_count = 1;
  w.match({1000, 0});  // the worst timed run grants no token
  w.play(1);
  w.advance(3.0 + 1.6);
  EXPECT_FALSE(w.panel.exit_b.visible());
  // With no tokens there is no total to divide the step time by, so a fixed hundredth of a second
  // is waited instead, and this goes just past it.
  w.advance(0.011);
  EXPECT_TRUE(w.panel.exit_b.visible());
  EXPECT_EQ(w.panel.token_t.text(), "0");
}

TEST(CountUp, StarTokensMoveOneAStepAndStopWithTheTokens) {
  World w;
  w.win(20, 1).win(20, 1).win(20, 1);  // 60 tokens in 6 steps, 3 star tokens
  w.play(3);
  // Six steps of 20 / 60 seconds take 2.0 seconds; the extra hundredth absorbs rounding. The star
  // tokens reach 3 at the third step and must stay there for the other three.
  w.advance(3.0 + 1.6 + 2.0 + 0.01);
  EXPECT_EQ(w.panel.token_t.text(), "60");
  EXPECT_EQ(w.panel.token_star__t.text(), "3");
}

TEST(Play, ThirtyMatchesAtMostWhateverTheRecordSays) {
  World w;
  w.rec().game_play_count = 45;
  // The cap is raised along with the count so that it cannot be what holds the play to 30.
  w.rec().multiplier_max_count = 45;
  w.panel.Check_start_game();
  EXPECT_EQ(w.rec().statistics[1], 30);
  EXPECT_EQ(w.panel.n_game, 30);
  EXPECT_EQ(w.panel.result_game_mass[0].get_int("count"), 30);
}

TEST(Play, OnlyTheModesListAndPictureShow) {
  World w;
  w.rec().event_n = 7;
  w.match({0, 50, 20, 0});
  w.play(1);
  // Mode 7 shares list 1 with mode 1, whereas every mode has a picture of its own.
  for (int l = 0; l < 4; ++l) EXPECT_EQ(w.panel.result_game_mass[static_cast<std::size_t>(l)].visible(), l == 1);
  for (int m = 0; m < 12; ++m) EXPECT_EQ(w.panel.icon_mass_1[static_cast<std::size_t>(m)].visible(), m == 7);
  EXPECT_TRUE(w.row(0).row.visible());
  EXPECT_FALSE(w.row(1).row.visible());
}

// A list's rows come with the first play of its modes, before the screen shows that list, and stay
// the same rows, listed once, for every later play.
TEST(Play, EachListsRowsAreMadeByItsFirstPlayAndKept) {
  World w;
  for (const auto& rows : w.panel.hero_Game_Result) EXPECT_THAT(rows, IsEmpty());
  // Element names count the lists from 1 and the rows from 0, so this is the first row of list 0.
  EXPECT_EQ(w.ui.find_element("Hero_game_result_1_0.row"), nullptr);

  // The layout picks the list to show from these: the rows must be there when they change.
  std::vector<std::string> missing;
  // Builds a listener that runs at the moment a list element changes and notes the list if its
  // first row cannot be found yet.
  auto rows_listed = [&](int list, const std::string& what) {
    return [&, list, what](const ui::Element&) {
      if (!w.ui.find_element("Hero_game_result_" + std::to_string(list) + "_0.row")) missing.push_back(what);
    };
  };
  w.panel.result_game_mass[0].listen(rows_listed(1, "list 1"));
  w.win().loss();
  w.play(2);
  EXPECT_THAT(missing, IsEmpty());
  // A list gets all the rows the longest play needs at once, though this play has just two
  // matches.
  EXPECT_EQ(w.panel.hero_Game_Result[0].size(), 30u);
  for (int l = 1; l < 4; ++l) EXPECT_THAT(w.panel.hero_Game_Result[static_cast<std::size_t>(l)], IsEmpty());
  EXPECT_EQ(w.row(0).result_t.text(), w.text("Game.Win"));
  EXPECT_EQ(w.row(1).result_t.text(), w.text("Game.Los"));
  EXPECT_FALSE(w.row(2).row.visible());
  // Compares addresses: the registry must hand out the panel's own row, not another element of
  // that name.
  EXPECT_EQ(w.ui.find_element("Hero_game_result_1_0.row"), &w.row(0).row);
  EXPECT_EQ(w.ui.find_element("Hero_game_result_1_29_p4.name_players_t"), &w.row(29).name_players_t[4]);
  // row reads the list of the current mode, so the pointer is kept to look at this list's row
  // after the mode has changed.
  const matches::Hero_game_result* first = &w.row(0);
  w.advance(10);
  w.panel.Close_panel();

  w.rec().event_n = 1;
  missing.clear();
  w.panel.result_game_mass[1].listen(rows_listed(2, "list 2"));
  w.match({0, 50, 20, 0});
  w.play(1);
  EXPECT_THAT(missing, IsEmpty());
  EXPECT_EQ(w.row(0).result_t.text(), w.text("Play.Place") + " 1");
  EXPECT_EQ(w.ui.find_element("Hero_game_result_2_0.row"), &w.row(0).row);
  // The list left behind hides its rows when a play of another list starts.
  EXPECT_FALSE(first->row.visible());
  w.advance(10);
  w.panel.Close_panel();

  w.rec().event_n = 0;
  // Counted once both lists have their rows. A play that made or listed rows again would raise the
  // number.
  const std::size_t both = w.ui.elements().size();
  w.loss();
  w.play(1);
  EXPECT_EQ(w.row(0).result_t.text(), w.text("Game.Los"));
  // The same rows: the second one, hidden, still holds what the first play wrote.
  EXPECT_FALSE(w.row(1).row.visible());
  EXPECT_EQ(w.row(1).result_t.text(), w.text("Game.Los"));
  EXPECT_EQ(w.ui.elements().size(), both);
}

// With no window (the simulator) no row is made or listed, yet every match draws its fellow
// players as a row would: the same draws taken, the same record, in every list's modes.
TEST(Play, WithNoWindowAPlayMakesNoRowsAndTakesTheSameDraws) {
  World seen, unseen;
  unseen.ui.set_shown(false);
  // One mode for each of the four lists.
  for (int mode : {0, 1, 10, 11}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    for (World* w : {&seen, &unseen}) {
      w->rec().event_n = mode;
      w->rec().ticket_count = 10;
      // Outcomes 0 and 10 win in all four modes, so each match takes a full set of four draws. The
      // second one also draws stars and a star token.
      w->match({0, 50, 20, 0}).match({10, 1, 25, 1});
      w->play(2);
      // A play that skipped the draws for its fellow players would leave some in the queue and
      // shift the outcomes of the next mode.
      EXPECT_EQ(w->random.pending(), 0u);
      w->advance(10);
      w->panel.Close_panel();
    }
    EXPECT_EQ(unseen.rec().tokens_count, seen.rec().tokens_count);
    EXPECT_EQ(unseen.rec().booty_count, seen.rec().booty_count);
    EXPECT_EQ(unseen.hero().booty, seen.hero().booty);
  }
  for (const auto& rows : unseen.panel.hero_Game_Result) EXPECT_THAT(rows, IsEmpty());
  for (const auto& [name, e] : unseen.ui.elements()) EXPECT_FALSE(name.starts_with("Hero_game_result")) << name;
}

// Leaving, pausing or quitting before the result would write the total booty without the hero's.
TEST(Play, LeavingEarlyFinishesTheResultAndTheHerosBooty) {
  World w;
  w.hero().booty = 30;
  w.win().win();
  w.play(2);
  // Closed with no time passed, so the result due after three seconds has to be settled by the
  // closing itself: 30 + 2 * 8 = 46.
  w.panel.Close_panel();
  EXPECT_EQ(w.hero().booty, 46);
  EXPECT_EQ(w.rec().statistics[0], 16);
  EXPECT_FALSE(w.info.counting());
  w.advance(10);
  // The result that was due later must not add the 16 a second time.
  EXPECT_EQ(w.hero().booty, 46);
}

TEST(Names, TheResourceSplitsAtCommasAndSpacesAndAnEmptyOneKeepsTheBlanks) {
  EXPECT_THAT(matches::Play_panel::Split_names("Ab, cd  ,,ef\ngh  "), ElementsAre("Ab", "cd", "ef", "gh"));
  World w;
  // The list starts with 205 blank names, and a text holding nothing but separators leaves them in
  // place.
  EXPECT_EQ(w.panel.name_list.size(), 205u);
  w.panel.Load_names(" , ,");
  EXPECT_EQ(w.panel.name_list.size(), 205u);
  w.panel.Load_names_file(testing_support::data_dir() / "names.txt");
  EXPECT_GE(w.panel.name_list.size(), 205u);
  EXPECT_THAT(w.panel.name_list, testing::Not(testing::Contains("")));
  // A file that cannot be read keeps the names loaded before and leaves a log entry with the
  // file's name.
  w.panel.Load_names_file("/nonexistent/names.txt");
  EXPECT_GE(w.panel.name_list.size(), 205u);
  EXPECT_TRUE(w.log.contains("names.txt"));
}

}  // namespace
