// Plays matches in the real window offscreen through play scripts, then reads what the screen
// showed and what the game stored.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/app_run.h"

using json = nlohmann::json;
using testing_support::Shot;

namespace {

// Drives the game with text scripts and checks two things against each other: the pictures taken
// along the way and the player record stored at the end. Each test first edits the record through
// player, takes a copy of it where it needs a baseline, runs one script up to its quit, and only
// then reads the pictures, the record and the log. The fixture's short helpers all go through the
// run that app() returns, so the flags set in SetUp apply to the scripts the tests run.
int number(const std::string& shown) {  // "+13" -> 13, "-5" -> -5
  return shown.empty() ? 0 : std::atoi(shown.c_str() + (shown[0] == '+' ? 1 : 0));
}

class PlayWindow : public testing_support::WindowTest {
 protected:
  // The seed is fixed, yet the tests work from the wins they read off the screen, so no
  // expectation names which matches this seed wins.
  void SetUp() override {
    WindowTest::SetUp();
    app().flags = {"--seed", "7"};
  }
  int run(const std::string& script) { return app().run(script).status; }
  // A player who has chosen a language and a name; `change` edits the stored record.
  void player(const std::function<void(json&)>& change) { ASSERT_TRUE(app().player(change)); }
  json record() { return app().record(); }
  std::string shot(const std::string& name) { return app().shot(name); }
  Shot read_shot(const std::string& name) { return app().read_shot(name); }
  std::string log() { return app().log(); }
};

TEST_F(PlayWindow, FiveStandardMatchesShowTheirRowsAndTheRecordHoldsWhatTheyShowed) {
  player([](json& r) {
    r["game_play_count"] = 5;
    r["multiplier_max_count"] = 5;
    r["list_hero"][0]["booty"] = 3;
  });
  // Read before the run, because record() afterwards gives what the game has stored by then.
  const json before = record();
  // The exit shows only once the tokens have counted up: wait for it with pictures along the way.
  std::string script = "wait 1\npress Play_panel.Check_start_game\nwait 0.6\n" + shot("playing") + "wait 2\n";
  // Twelve pictures with a gap of 1.0 each; first_shot below takes the earliest one that shows the
  // exit.
  script += app().shots("end", std::vector<double>(12, 1.0));
  script += "press Play_panel.Close_panel\nwait 0.6\n" + shot("main") + "quit\n";
  ASSERT_EQ(run(script), 0) << log();

  const Shot playing = read_shot("playing");
  EXPECT_TRUE(playing.has("#play_panel"));
  EXPECT_TRUE(playing.has(sheet_.text("Play.Playing", "English")));
  EXPECT_FALSE(playing.has("#exit_b"));

  // Once the exit shows everything has run: the rows, the totals and the counted tokens.
  const Shot end = app().first_shot("end", 12, [](const Shot& s) { return s.has("#exit_b"); });
  ASSERT_TRUE(end.has("#exit_b")) << "the exit button never showed";
  int wins = 0, booty = 0, rows = 0;
  for (int i = 0; i < 5; ++i) {
    const std::string outcome = end.after("result_row_" + std::to_string(i));
    // A row with no outcome is left out of the count, so the check for five rows below reports it.
    if (outcome.empty()) continue;
    ++rows;
    EXPECT_TRUE(outcome == sheet_.text("Game.Win", "English") || outcome == sheet_.text("Game.Los", "English")) << outcome;
    wins += outcome == sheet_.text("Game.Win", "English");
    // The first text after the row's name is its outcome, the second its signed booty.
    booty += number(end.after("result_row_" + std::to_string(i), 2));
  }
  ASSERT_EQ(rows, 5);
  EXPECT_EQ(number(end.after("total_booty")), booty);
  // A win brings 8 booty and a loss takes 1: three wins and two losses give 24 - 2 = 22.
  EXPECT_EQ(booty, 8 * wins - (5 - wins));
  EXPECT_TRUE(end.has(sheet_.text(wins >= 3 ? "Game.Win" : "Game.Los", "English")));
  const int tokens = number(end.after("total_tokens"));
  // Each win brings 20 to 29 tokens and a loss none, so three wins must show between 60 and 87.
  EXPECT_GE(tokens, 20 * wins);
  EXPECT_LE(tokens, 29 * wins);
  EXPECT_TRUE(read_shot("main").has("#main_panel"));

  const json after = record();
  EXPECT_EQ(after["booty_count"], std::max(0, before["booty_count"].get<int>() + booty));
  // Stored booty stops at zero: the hero starts with 3, so five losses (-5) would leave 0, not -2.
  EXPECT_EQ(after["list_hero"][0]["booty"], std::max(0, 3 + booty));
  // A hundred tokens turn into a chest, so both sides are compared by their worth in tokens: 90
  // tokens plus 60 won may be stored as 50 tokens and one more chest.
  EXPECT_EQ(after["tokens_count"].get<int>() + 100 * after["chest_1_count"].get<int>(),
            before["tokens_count"].get<int>() + 100 * before["chest_1_count"].get<int>() + tokens);
  EXPECT_EQ(after["pass_count"].get<int>(), before["pass_count"].get<int>() + tokens);
  // The statistics are compared with plain values, not with the earlier record, so they rely on
  // the prepared player starting at zero.
  EXPECT_EQ(after["statistics"][1], 5);
  EXPECT_EQ(after["statistics"][7], wins);
  EXPECT_EQ(after["statistics"][0], std::max(0, booty));
  EXPECT_EQ(after["game_count"].get<int>(), before["game_count"].get<int>() - tokens);
}

// The rows of a list are made by its first play: a stored record's first play in one list, then
// a play in another, each show their own rows, and every match counts once.
TEST_F(PlayWindow, APlayInAnotherListShowsItsOwnRows) {
  player([](json& r) {
    r["event_n"] = 1;
    r["game_play_count"] = 3;
    r["multiplier_max_count"] = 3;
    r["new_gameEvent"] = json::array({false, false, false, false, false, false, false, false, false, false, false, false});
  });
  const json before = record();
  // The gaps add up to 14.5, close together where the exit may first show and wider later. The
  // same list sizes the search in first_shot, so both follow a change here.
  const std::vector<double> gaps{5.5, 0.5, 0.5, 1, 1, 1, 2, 3};
  std::string script = "wait 1\npress Play_panel.Check_start_game\n" + app().shots("places", gaps);
  // The mode is changed within the same run, so the second play meets a game that already has the
  // first list's rows.
  script += "press Play_panel.Close_panel\nwait 0.6\npress Event_chose_panel.Chose 0\nwait 0.6\n";
  script += "press Play_panel.Check_start_game\n" + app().shots("standard", gaps) + "quit\n";
  ASSERT_EQ(run(script), 0) << log();

  auto done = [](const Shot& s) { return s.has("#exit_b"); };
  const Shot places = app().first_shot("places", gaps.size(), done);
  const Shot standard = app().first_shot("standard", gaps.size(), done);
  ASSERT_TRUE(places.has("#exit_b") && standard.has("#exit_b")) << "a play never showed its exit";
  const std::string place = sheet_.text("Play.Place", "English") + " ";
  // The added space makes the prefix test below ask for the word as a whole, with the place after
  // it.
  for (int i = 0; i < 3; ++i) {
    const std::string row = "result_row_" + std::to_string(i);
    EXPECT_EQ(places.after(row).rfind(place, 0), 0u) << places.after(row);
    const std::string outcome = standard.after(row);
    EXPECT_TRUE(outcome == sheet_.text("Game.Win", "English") || outcome == sheet_.text("Game.Los", "English")) << outcome;
  }
  // Three matches fill rows 0 to 2; a fourth row would be one too many for either play.
  EXPECT_FALSE(places.has("#result_row_3"));
  EXPECT_FALSE(standard.has("#result_row_3"));
  // Two plays of three matches add 6.
  EXPECT_EQ(record()["statistics"][1], before["statistics"][1].get<int>() + 6);
  EXPECT_EQ(testing_support::read_file(app().data() / "debug.log").find("UI: no element"), std::string::npos);
}

TEST_F(PlayWindow, ATicketModeWithTooFewTicketsShowsTheNoticeAndGoesBackToTheFirstMode) {
  player([](json& r) {
    r["event_n"] = 10;
    r["ticket_count"] = 0;
    r["new_gameEvent"] = json::array({false, false, false, false, false, false, false, false, false, false, false, false});
  });
  ASSERT_EQ(run("wait 1\n" + shot("main") + "press Play_panel.Check_start_game\nwait 0.5\n" + shot("refused") + "quit\n"), 0)
      << log();
  const Shot main = read_shot("main");
  // The stored mode counts from 0 and the text keys from 1, so mode 10 shows Event.Game_11 and
  // mode 0 shows Event.Game_1.
  EXPECT_TRUE(main.has(sheet_.text("Event.Game_11", "English")));
  EXPECT_TRUE(main.has("x1"));
  const Shot refused = read_shot("refused");
  EXPECT_TRUE(refused.has(sheet_.text("Info.NoTicket", "English")));
  EXPECT_TRUE(refused.has(sheet_.text("Event.Game_1", "English")));
  EXPECT_TRUE(refused.has("#main_panel"));
  EXPECT_FALSE(refused.has("#play_panel"));
  const json rec = record();
  EXPECT_EQ(rec["ticket_count"], 0);
  // The return to the first mode is stored, not just shown, and the refused start counts no match.
  EXPECT_EQ(rec["event_n"], 0);
  EXPECT_EQ(rec["statistics"][1], 0);
}

}  // namespace
