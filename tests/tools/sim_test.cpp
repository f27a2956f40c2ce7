// The economy simulator: its players run on the real game, its figures are the percentiles it says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim.h"

namespace {

TEST(SimSpread, NearestRankPercentiles) {
  struct Case {
    std::vector<double> values;
    double p10, p50, p90;
  };
  const Case cases[] = {
      {{}, 0, 0, 0},
      {{7}, 7, 7, 7},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1, 5, 9},
      {{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 11}, 2, 6, 10},  // order does not matter
  };
  for (const auto& c : cases) {
    const sim::Spread s = sim::spread(c.values);
    EXPECT_EQ(s.p10, c.p10);
    EXPECT_EQ(s.p50, c.p50);
    EXPECT_EQ(s.p90, c.p90);
  }
}

TEST(SimPlayer, PlaysTheRealGameAndRepeatsWithTheSameSeed) {
  sim::Policy p;
  p.plays_per_day = 3;
  const auto a = sim::simulate_player(CHESTBOUND_DATA_DIR, p, 4, 11);
  const auto b = sim::simulate_player(CHESTBOUND_DATA_DIR, p, 4, 11);
  ASSERT_EQ(a.days.size(), 4u);
  EXPECT_GT(a.days.back().booty, 0);  // matches were played
  EXPECT_GE(a.days.back().heroes, 1);
  EXPECT_GT(a.days.back().coins, 0);  // chests were opened and tapped through
  for (std::size_t d = 0; d < a.days.size(); ++d) {
    EXPECT_EQ(a.days[d].booty, b.days[d].booty);
    EXPECT_EQ(a.days[d].coins, b.days[d].coins);
    EXPECT_EQ(a.days[d].heroes, b.days[d].heroes);
    if (d > 0) {
      EXPECT_GE(a.days[d].heroes, a.days[d - 1].heroes);  // heroes are never lost
    }
  }
  // Playing nothing earns no booty.
  p.plays_per_day = 0;
  EXPECT_EQ(sim::simulate_player(CHESTBOUND_DATA_DIR, p, 2, 11).days.back().booty, 0);
}

// With no window the views leave what only the eye reads: the player must do and get exactly what
// they would under a window, day by day, draw by draw, down to the stored record.
TEST(SimPlayer, HiddenViewsChangeNothingThePlayerDoesOrGets) {
  sim::Policy spender;
  sim::Policy royal;
  royal.buy_royal = true;
  royal.ads = true;
  royal.matches_per_play = 30;
  for (const auto& [name, policy, seed] : {std::tuple{"spender", spender, 5}, std::tuple{"royal and ads", royal, 9}}) {
    SCOPED_TRACE(name);
    const auto shown = sim::simulate_player(CHESTBOUND_DATA_DIR, policy, 8, static_cast<std::uint64_t>(seed), true);
    const auto hidden = sim::simulate_player(CHESTBOUND_DATA_DIR, policy, 8, static_cast<std::uint64_t>(seed));
    ASSERT_EQ(shown.days.size(), 8u);
    for (std::size_t d = 0; d < shown.days.size(); ++d) EXPECT_TRUE(shown.days[d] == hidden.days[d]) << "day " << d + 1;
    EXPECT_EQ(shown.draws, hidden.draws);
    EXPECT_FALSE(shown.record.empty());
    EXPECT_EQ(shown.record, hidden.record);
  }
}

// Interstitials come between plays and hold back a chest or a claim asked for under them: the
// player closes each one and takes what it held, so no day is lost to a reward left waiting.
TEST(SimPlayer, EveryDaysPlaysCount) {
  sim::Policy p;
  p.plays_per_day = 4;
  p.matches_per_play = 3;
  for (std::uint64_t seed : {3, 7}) {
    const auto run = sim::simulate_player(CHESTBOUND_DATA_DIR, p, 6, seed);
    ASSERT_EQ(run.days.size(), 6u);
    for (std::size_t d = 0; d < run.days.size(); ++d) EXPECT_EQ(run.days[d].matches, 12 * static_cast<int>(d + 1)) << "seed " << seed << " day " << d + 1;
  }
}

// A player who spends buys the pass as soon as it is affordable and then keeps no cristals above
// the reserve that a royal chest would take; one who does not spend never buys it.
TEST(SimPlayer, TheDefaultPlayerBuysThePassAndSpendsWhatIsAboveTheReserve) {
  constexpr int kPass = 400, kRoyal = 80;
  sim::Policy spender;
  sim::Policy hoarder;
  hoarder.spend = false;
  const auto a = sim::simulate_player(CHESTBOUND_DATA_DIR, spender, 16, 4);
  const auto b = sim::simulate_player(CHESTBOUND_DATA_DIR, hoarder, 16, 4);
  ASSERT_EQ(a.days.size(), 16u);
  int bought = -1;
  for (std::size_t d = 0; d < a.days.size(); ++d) {
    const auto& s = a.days[d];
    if (bought < 0 && s.pass_bought) bought = static_cast<int>(d);
    if (s.pass_bought) EXPECT_LT(s.cristals - spender.reserve_cristals, kRoyal) << "day " << d + 1;
    else EXPECT_LT(s.cristals, kPass) << "day " << d + 1;
  }
  EXPECT_GE(bought, 0) << "the pass was never bought";
  EXPECT_FALSE(b.days.back().pass_bought);
  EXPECT_GE(b.days.back().cristals, kPass);
}

// The median day of a milestone counts a player who never reached it as later than any day.
TEST(SimReport, MilestoneMedianCountsThoseWhoNeverReachedIt) {
  struct Case {
    std::vector<int> reached;
    int median, never;
  };
  const Case cases[] = {
      {{3, 5, 4}, 4, 0},
      {{3, -1, 5}, 5, 1},
      {{-1, -1, 4}, -1, 2},
      {{2, -1}, 2, 1},  // the lower of two middles
  };
  for (const auto& c : cases) {
    std::vector<sim::PlayerRun> runs(c.reached.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      runs[i].days.resize(6);
      runs[i].reached[sim::Milestone::road_end] = c.reached[i];
    }
    const sim::Report r = sim::summarise(runs);
    EXPECT_EQ(r.milestone_day[sim::Milestone::road_end], c.median) << c.reached.size();
    EXPECT_EQ(r.never[sim::Milestone::road_end], c.never);
  }
}

TEST(SimReport, JudgesEachPacingTargetAtItsEdges) {
  // A report of `days` days whose median player reaches the road's end and every hero on those
  // days and holds `cristals` on each day.
  auto report = [](int days, int road_end, int every_hero, double cristals) {
    sim::Report r;
    r.days.resize(static_cast<std::size_t>(days));
    for (auto& d : r.days) d[2].p50 = cristals;
    r.milestone_day.fill(-1);
    r.milestone_day[sim::Milestone::road_end] = road_end;
    r.milestone_day[sim::Milestone::collection] = every_hero;
    return r;
  };
  struct Case {
    int days, road_end, every_hero;
    double cristals;
    int thirty_days, thirty_road_end;
    std::array<bool, 4> met;
  };
  const Case cases[] = {
      {180, 120, 180, 399, 60, 60, {true, true, true, true}},
      {180, 89, 181, 400, 60, 59, {false, false, false, false}},
      {180, 151, -1, 0, 60, -1, {false, true, false, true}},  // never within 60 days is not before 60
      {180, 90, 100, 10, 59, -1, {true, true, true, false}},   // a 59-day run cannot tell
      {179, 150, 100, 10, 90, 90, {true, false, true, true}},  // cristals are judged on day 180
  };
  for (const auto& c : cases) {
    const sim::Report spender = report(c.days, c.road_end, c.every_hero, c.cristals);
    const sim::Report thirty = report(c.thirty_days, c.thirty_road_end, -1, 0);
    const auto targets = sim::judge_targets(spender, &thirty);
    ASSERT_EQ(targets.size(), 4u);
    for (std::size_t t = 0; t < 4; ++t) EXPECT_EQ(targets[t].met, c.met[t]) << targets[t].what << ", road's end " << c.road_end;
  }
}

TEST(SimCommand, ReportsAsTableCsvAndChartAndRefusesWrongFlags) {
  std::ostringstream out, err;
  ASSERT_EQ(sim::run({"--players", "6", "--days", "3", "--threads", "2", "--csv"}, out, err), 0) << err.str();
  std::istringstream csv(out.str());
  std::string line;
  int rows = 0;
  std::getline(csv, line);
  EXPECT_EQ(line, "day,measure,p10,p50,p90");
  while (std::getline(csv, line)) ++rows;
  EXPECT_EQ(rows, 3 * sim::Report::kMeasureCount);

  sim::PlayerRun one;
  one.days.resize(5);
  for (int d = 0; d < 5; ++d) one.days[static_cast<std::size_t>(d)].booty = 100 * d;
  const std::string svg = sim::svg_chart(sim::summarise({one}), "booty");
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  std::size_t lines = 0;
  for (auto at = svg.find("<polyline"); at != std::string::npos; at = svg.find("<polyline", at + 1)) ++lines;
  EXPECT_EQ(lines, 3u);

  // Several measures draw a panel each under one legend, with the day each target is met marked.
  sim::Report two = sim::summarise({one});
  sim::Target met;
  met.what = "road";
  met.met = true;
  met.day = 3;
  const std::string both = sim::svg_chart(two, {"booty", "heroes"}, {met});
  lines = 0;
  for (auto at = both.find("<polyline"); at != std::string::npos; at = both.find("<polyline", at + 1)) ++lines;
  EXPECT_EQ(lines, 6u);
  EXPECT_NE(both.find(">median</text>"), std::string::npos);
  EXPECT_NE(both.find(">day a target is met</text>"), std::string::npos);
  EXPECT_NE(both.find("met: road (day 3)"), std::string::npos);

  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--players", "0"}, {"--days"}, {"--fly"},
                                             {"--svg-measure", "gold"}, {"--svg-measure", "booty,gold"}}) {
    std::ostringstream o, e;
    EXPECT_EQ(sim::run(bad, o, e), 2) << bad[0];
    EXPECT_NE(e.str().find("chestbound-sim: "), std::string::npos);
  }
}

// Figures kept from earlier runs: the simulator's shortcuts (writes held, views left unfilled) must
// not move a single number. A change of the rules or the data that moves them writes these files
// anew with the same command.
TEST(SimCommand, GivesTheKeptFiguresForTheSameSeed) {
  const std::filesystem::path kept = std::filesystem::path(CHESTBOUND_DATA_DIR) / ".." / "tests" / "tools" / "data";
  const struct {
    const char* file;
    std::vector<std::string> args;
  } cases[] = {
      {"sim_default_seed5.csv", {"--players", "12", "--days", "8", "--seed", "5"}},
      {"sim_spender_seed9.csv",
       {"--players", "10", "--days", "6", "--seed", "9", "--matches", "30", "--plays-per-day", "3", "--buy-royal", "--ads"}},
  };
  for (const auto& c : cases) {
    std::ifstream in(kept / c.file, std::ios::binary);
    ASSERT_TRUE(in) << c.file;
    std::ostringstream want;
    want << in.rdbuf();
    std::vector<std::string> args = c.args;
    for (const char* a : {"--threads", "2", "--csv", "--assets", CHESTBOUND_DATA_DIR}) args.emplace_back(a);
    std::ostringstream out, err;
    ASSERT_EQ(sim::run(args, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), want.str()) << c.file;
  }
}

}  // namespace
