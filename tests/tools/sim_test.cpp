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

  for (const std::vector<std::string>& bad : {std::vector<std::string>{"--players", "0"}, {"--days"}, {"--fly"},
                                             {"--svg-measure", "gold"}}) {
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
