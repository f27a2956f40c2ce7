#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// How a simulated player plays each day.
struct Policy {
  int plays_per_day = 6;       // presses of the play button
  int matches_per_play = 5;    // the stepper's setting (held to what the game allows)
  bool open_chests = true;     // opens every stored chest
  // Spends as a player would: the pass as soon as it is affordable, then royal chests with the
  // cristals above reserve_cristals, the shop's royal chest with stars, cristals with the coins
  // above reserve_coins (kept for level-ups).
  bool spend = true;
  int reserve_coins = 2000;
  int reserve_cristals = 0;
  bool buy_royal = false;      // buys royal chests with every cristal whenever affordable
  bool level_up = true;        // levels up every hero that can be levelled
  bool claim = true;           // claims whatever the booty road and the pass offer
  bool shop_gift = true;       // takes the shop's free gift once a day
  bool ads = false;            // watches the rewarded ads of the gifts panel
};

// Where one player stands at the end of a day.
struct DaySample {
  int booty = 0;
  int coins = 0;
  int cristals = 0;
  int stars = 0;
  int heroes = 0;
  std::array<int, 7> heroes_by_rarity{};
  int pass_level = 0;
  bool pass_bought = false;
  int matches = 0;  // matches played so far, as the game's statistics count them
  bool operator==(const DaySample&) const = default;
};

// What a designer waits for: the first day each is reached.
enum Milestone { road_end, pass_70, collection, rarity_complete_0, kMilestoneCount = rarity_complete_0 + 7 };

struct PlayerRun {
  std::vector<DaySample> days;
  int collection_day = -1;  // first day that ended with every hero owned; -1: never
  std::array<int, kMilestoneCount> reached;  // by Milestone: the first day; -1: never
  PlayerRun() { reached.fill(-1); }
  long long draws = 0;      // random draws the game made, for the bench's floor
  std::string record;       // the player's record as stored at the end
};

// One player over `days` days on the real game core and data in `assets`; the same seed gives
// the same run. The views are hidden, as no window shows them; `views_shown` keeps them filled, as
// under a window, which must change nothing the player does or gets.
PlayerRun simulate_player(const std::filesystem::path& assets, const Policy& policy, int days,
                          std::uint64_t seed, bool views_shown = false);

struct Spread {
  double p10 = 0, p50 = 0, p90 = 0;
};
// Percentiles by the nearest rank; an empty set gives zeros.
Spread spread(std::vector<double> values);

// Per day, the spread of each measure over all players.
struct Report {
  static constexpr const char* kMeasures[] = {"booty",    "coins",    "cristals", "stars",    "heroes",
                                              "rarity_0", "rarity_1", "rarity_2", "rarity_3", "rarity_4",
                                              "rarity_5", "rarity_6", "pass_level"};
  static constexpr int kMeasureCount = 13;
  int players = 0;
  std::vector<std::array<Spread, kMeasureCount>> days;
  Spread collection_day;  // over the players who completed it
  int completed = 0;
  // By Milestone: the median player's first day (a player who never reached it counts as later
  // than any day; -1 when the median player never did), and how many players never reached it.
  std::array<int, kMilestoneCount> milestone_day{};
  std::array<int, kMilestoneCount> never{};
};
Report summarise(const std::vector<PlayerRun>& runs);
const char* milestone_name(int m);

// The pacing targets the data is tuned to, judged on the report of the default policy and of the
// same player on 30 matches a play.
struct Target {
  std::string what;
  bool met = false;
  std::string seen;  // what the runs show
  int day = -1;      // the day it is met on, where it is a day
};
std::vector<Target> judge_targets(const Report& spender, const Report* thirty_matches);

// The designer's summary: per policy, the median day of each milestone, the balances at the end
// and what some players never reached; then the targets.
void print_summary(std::ostream& out, const std::vector<std::pair<std::string, Report>>& policies,
                   const std::vector<Target>& targets);

void print_table(std::ostream& out, const Report& r);
void print_csv(std::ostream& out, const Report& r);
// A panel per measure, stacked: a line for each percentile over the days, a legend, and a mark
// on the day each target or milestone is met.
std::string svg_chart(const Report& r, const std::vector<std::string>& measures,
                      const std::vector<Target>& targets = {});
inline std::string svg_chart(const Report& r, const std::string& measure) {
  return svg_chart(r, std::vector<std::string>{measure});
}

struct Options {
  int players = 1000;
  int days = 30;
  int threads = 0;  // 0: every core
  std::uint64_t seed = 1;
  Policy policy;
  bool csv = false;
  std::filesystem::path svg;
  std::vector<std::string> svg_measures{"booty"};
  bool report = false;
  std::filesystem::path assets;
  bool help = false;
};
std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
std::string usage();

// The whole command; returns the exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sim
