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
  bool buy_royal = false;      // buys royal chests with cristals whenever affordable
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
  int matches = 0;  // matches played so far, as the game's statistics count them
};

struct PlayerRun {
  std::vector<DaySample> days;
  int collection_day = -1;  // first day that ended with every hero owned; -1: never
  long long draws = 0;      // random draws the game made, for the bench's floor
};

// One player over `days` days on the real game core and data in `assets`; the same seed gives
// the same run.
PlayerRun simulate_player(const std::filesystem::path& assets, const Policy& policy, int days,
                          std::uint64_t seed);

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
};
Report summarise(const std::vector<PlayerRun>& runs);

void print_table(std::ostream& out, const Report& r);
void print_csv(std::ostream& out, const Report& r);
// One chart per measure group: a line for each percentile over the days.
std::string svg_chart(const Report& r, const std::string& measure);

struct Options {
  int players = 1000;
  int days = 30;
  int threads = 0;  // 0: every core
  std::uint64_t seed = 1;
  Policy policy;
  bool csv = false;
  std::filesystem::path svg;
  std::string svg_measure = "booty";
  std::filesystem::path assets;
  bool help = false;
};
std::optional<Options> parse(const std::vector<std::string>& args, std::string& error);
std::string usage();

// The whole command; returns the exit status.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sim
