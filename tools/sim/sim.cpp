// The economy simulator's command: many players in parallel, their spread per day, as a table,
// CSV or an SVG chart.
#include "sim.h"

#include "game/command_line.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <thread>

namespace sim {
namespace {

// Indices 5 to 11 fall to the default branch and pick rarity 0 to 6, so m = 7 reads
// heroes_by_rarity[2]. The caller must keep m within 0 to 12. The numbers must stay in step with
// Report::kMeasures and with the literal indices used in judge_targets, print_summary and
// print_table.
double measure(const DaySample& s, int m) {
  switch (m) {
    case 0: return s.booty;
    case 1: return s.coins;
    case 2: return s.cristals;
    case 3: return s.stars;
    case 4: return s.heroes;
    case 12: return s.pass_level;
    default: return s.heroes_by_rarity[static_cast<std::size_t>(m - 5)];
  }
}

// Returns -1 for an unknown name: parse turns that into an error, while svg_chart falls back to
// measure 0.
int measure_index(const std::string& name) {
  for (int m = 0; m < Report::kMeasureCount; ++m)
    if (name == Report::kMeasures[m]) return m;
  return -1;
}

// Days shown in the terminal table: all of a short run, a thinning selection of a long one.
std::vector<int> table_days(int days) {
  if (days <= 15) {
    std::vector<int> all;
    for (int d = 1; d <= days; ++d) all.push_back(d);
    return all;
  }
  std::vector<int> out;
  // The test is strict so that the last day, appended below, is not listed twice: a run of 30 days
  // gives 1, 2, 3, 5, 7, 10, 14, 21 and then 30.
  for (int d : {1, 2, 3, 5, 7, 10, 14, 21, 30, 45, 60, 90, 120, 180, 270, 365})
    if (d < days) out.push_back(d);
  out.push_back(days);
  return out;
}

// Quotes are left as they are, so the result fits between tags but not inside an attribute value.
std::string xml_escape(const std::string& s) {
  std::string o;
  for (char c : s) {
    if (c == '<') o += "&lt;";
    else if (c == '>') o += "&gt;";
    else if (c == '&') o += "&amp;";
    else o += c;
  }
  return o;
}

}  // namespace

// Takes the values by copy because it sorts them. An empty list gives a default Spread, so callers
// that print it check first whether there was anything to measure.
Spread spread(std::vector<double> v) {
  Spread s;
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  auto at = [&](double q) {
    // Nearest rank, counted from 1 and then turned into an index, so each percentile is a value
    // some player really had and not an average. With 4 values, 0.10 gives rank 1, 0.50 rank 2 and
    // 0.90 rank 4. The clamp keeps the index inside the list whatever the rounding does.
    const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
    return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
  };
  s.p10 = at(0.10);
  s.p50 = at(0.50);
  s.p90 = at(0.90);
  return s;
}

// Turns the runs around: from one list of days per player to one spread over players for each day
// and measure. Milestones are then reduced to the median player's day.
Report summarise(const std::vector<PlayerRun>& runs) {
  Report r;
  r.players = static_cast<int>(runs.size());
  std::size_t days = 0;
  // The longest run sets the length; a shorter one simply adds no value to the days it lacks.
  for (const auto& run : runs) days = std::max(days, run.days.size());
  r.days.resize(days);
  std::vector<double> values;
  for (std::size_t d = 0; d < days; ++d)
    for (int m = 0; m < Report::kMeasureCount; ++m) {
      values.clear();
      for (const auto& run : runs)
        if (d < run.days.size()) values.push_back(measure(run.days[d], m));
      r.days[d][static_cast<std::size_t>(m)] = spread(values);
    }
  // Players who never completed the collection are left out, so these percentiles describe the
  // finishers alone. The milestone medians below count everyone.
  values.clear();
  for (const auto& run : runs)
    if (run.collection_day > 0) values.push_back(run.collection_day);
  r.completed = static_cast<int>(values.size());
  r.collection_day = spread(values);
  std::vector<int> at;
  for (std::size_t m = 0; m < kMilestoneCount; ++m) {
    at.clear();
    // A player who never got there sorts after all who did, so the median takes the missing ones
    // into account instead of ignoring them.
    for (const auto& run : runs) at.push_back(run.reached[m] > 0 ? run.reached[m] : INT_MAX);
    std::sort(at.begin(), at.end());
    r.never[m] = static_cast<int>(std::count(at.begin(), at.end(), INT_MAX));
    // The lower middle, the same rank spread uses for its median. Days 80 and 95 with two players
    // who never arrived give index 1, day 95; with three who never arrived it is index 2, INT_MAX,
    // reported as -1.
    const int median = at.empty() ? INT_MAX : at[(at.size() + 1) / 2 - 1];
    r.milestone_day[m] = median == INT_MAX ? -1 : median;
  }
  return r;
}

const char* milestone_name(int m) {
  // Indexed by the value of Milestone, so the order here must follow that enum. A name left out
  // would leave a null pointer at the end of the array.
  static constexpr const char* kNames[kMilestoneCount] = {
      "road's end", "pass level 70", "every hero", "rarity 0", "rarity 1", "rarity 2",
      "rarity 3",   "rarity 4",      "rarity 5",   "rarity 6"};
  return m >= 0 && m < kMilestoneCount ? kNames[m] : "";
}

namespace {
// The pacing targets: see data/README.md.
constexpr int kCollectionBy = 180;
constexpr int kCristalsBelow = 400;
constexpr int kCristalsOn = 180;
// Both ends count as met.
constexpr int kRoadEndFrom = 90, kRoadEndTo = 150;
constexpr int kThirtyMatchRoadFrom = 60;

// Any day that is not positive means the milestone was not reached, as summarise stores -1 for it.
std::string day_text(int day, int days) { return day > 0 ? "day " + std::to_string(day) : "not within " + std::to_string(days) + " days"; }
}  // namespace

// The first three targets are judged on the spender report. The fourth needs a second simulation
// and is left out when thirty is null.
std::vector<Target> judge_targets(const Report& spender, const Report* thirty) {
  std::vector<Target> out;
  const int days = static_cast<int>(spender.days.size());
  {
    Target t;
    t.what = "the median player owns every hero within " + std::to_string(kCollectionBy) + " days";
    t.day = spender.milestone_day[Milestone::collection];
    // The test for a positive day matters: -1, never reached, would otherwise pass as being early
    // enough.
    t.met = t.day > 0 && t.day <= kCollectionBy;
    t.seen = day_text(t.day, days);
    out.push_back(t);
  }
  {
    Target t;
    t.what = "the median player holds under " + std::to_string(kCristalsBelow) + " cristals on day " +
             std::to_string(kCristalsOn);
    if (days >= kCristalsOn) {
      // Day 180 sits at index 179 because days[0] is day 1; measure 2 is cristals.
      const double held = spender.days[kCristalsOn - 1][2].p50;
      t.met = held < kCristalsBelow;
      t.day = kCristalsOn;
      t.seen = std::to_string(static_cast<long long>(held)) + " cristals";
    } else {
      // A run that is too short leaves met and day as Target sets them and only explains why.
      t.seen = "not judged: the run has " + std::to_string(days) + " days";
    }
    out.push_back(t);
  }
  {
    Target t;
    t.what = "the road's end comes between day " + std::to_string(kRoadEndFrom) + " and day " + std::to_string(kRoadEndTo);
    t.day = spender.milestone_day[Milestone::road_end];
    // No separate test for never reached is needed here, since -1 lies below the lower bound.
    t.met = t.day >= kRoadEndFrom && t.day <= kRoadEndTo;
    t.seen = day_text(t.day, days);
    out.push_back(t);
  }
  if (thirty) {
    const int tdays = static_cast<int>(thirty->days.size());
    Target t;
    t.what = "a 30-match player reaches the road's end no sooner than day " + std::to_string(kThirtyMatchRoadFrom);
    const int day = thirty->milestone_day[Milestone::road_end];
    // Never reaching the end also meets this target, but only if the run was long enough to show
    // it: 60 days without arriving proves it, 40 days do not.
    t.met = day > 0 ? day >= kThirtyMatchRoadFrom : tdays >= kThirtyMatchRoadFrom;
    t.seen = day_text(day, tdays);
    t.day = day;
    out.push_back(t);
  }
  return out;
}

// Prints the medians of all policies as one table, then a line per policy on who missed what, then
// the verdicts. The second part is needed because a median can look fine while some players never
// arrive.
void print_summary(std::ostream& out, const std::vector<std::pair<std::string, Report>>& policies,
                   const std::vector<Target>& targets) {
  out << "median day each is reached (\"-\": the median player never did)\n";
  out << std::left << std::setw(16) << "policy" << std::right;
  // These column widths are repeated in the rows below and must change together.
  for (int m = 0; m < kMilestoneCount; ++m) out << std::setw(m < 3 ? 14 : 10) << milestone_name(m);
  out << std::setw(10) << "coins" << std::setw(10) << "cristals" << std::setw(10) << "stars" << "  (median at the end)\n";
  for (const auto& [name, r] : policies) {
    out << std::left << std::setw(16) << name << std::right;
    for (int m = 0; m < kMilestoneCount; ++m) {
      const int d = r.milestone_day[static_cast<std::size_t>(m)];
      out << std::setw(m < 3 ? 14 : 10) << (d > 0 ? std::to_string(d) : "-");
    }
    if (!r.days.empty()) {
      const auto& last = r.days.back();
      // Each balance is its own median over the players, so the three need not belong to one
      // player.
      out << std::setw(10) << last[1].p50 << std::setw(10) << last[2].p50 << std::setw(10) << last[3].p50;
    }
    out << '\n';
  }
  for (const auto& [name, r] : policies) {
    std::string never;
    for (int m = 0; m < kMilestoneCount; ++m) {
      // A rarity with no heroes in the catalogue is never marked by simulate_player, so it shows
      // up here for every player.
      const int n = r.never[static_cast<std::size_t>(m)];
      if (n == 0) continue;
      never += (never.empty() ? "" : ", ") + std::string(milestone_name(m)) + " (" + std::to_string(n) + " of " +
               std::to_string(r.players) + ")";
    }
    out << "never reached in " << r.days.size() << " days, " << name << ": " << (never.empty() ? "nothing" : never) << '\n';
  }
  if (!targets.empty()) out << "targets:\n";
  for (const auto& t : targets) out << "  [" << (t.met ? "met" : "NOT MET") << "] " << t.what << ": " << t.seen << '\n';
}

void print_table(std::ostream& out, const Report& r) {
  out << r.players << " players, " << r.days.size() << " days; p10 / median / p90\n";
  out << std::left << std::setw(5) << "day" << std::right;
  // The headings follow the order of the measure indices 0, 1, 2, 4 and 12 in the loop below;
  // stars, index 3, are not shown.
  for (const char* h : {"booty", "coins", "cristals", "heroes", "pass level"}) out << std::setw(22) << h;
  out << '\n';
  for (int d : table_days(static_cast<int>(r.days.size()))) {
    const auto& day = r.days[static_cast<std::size_t>(d - 1)];
    out << std::left << std::setw(5) << d << std::right;
    for (int m : {0, 1, 2, 4, 12}) {
      const Spread& s = day[static_cast<std::size_t>(m)];
      // The cell is built in a stream of its own so that the width applies to all three numbers
      // together and the fixed format does not stick to out.
      std::ostringstream cell;
      cell << std::fixed << std::setprecision(0) << s.p10 << " / " << s.p50 << " / " << s.p90;
      out << std::setw(22) << cell.str();
    }
    out << '\n';
  }
  if (!r.days.empty()) {
    const auto& last = r.days.back();
    out << "heroes by rarity on the last day (median):";
    for (int k = 0; k < 7; ++k) out << ' ' << k << ':' << last[static_cast<std::size_t>(5 + k)].p50;
    out << '\n';
  }
  out << "collection complete: " << r.completed << " of " << r.players << " players";
  // With no finisher the spread was made from an empty list and says nothing, so the days are not
  // printed.
  if (r.completed > 0)
    out << ", on day " << r.collection_day.p10 << " / " << r.collection_day.p50 << " / " << r.collection_day.p90;
  out << '\n';
}

// Long form, one row per day and measure, with days counted from 1.
void print_csv(std::ostream& out, const Report& r) {
  out << "day,measure,p10,p50,p90\n";
  for (std::size_t d = 0; d < r.days.size(); ++d)
    for (int m = 0; m < Report::kMeasureCount; ++m) {
      const Spread& s = r.days[d][static_cast<std::size_t>(m)];
      out << d + 1 << ',' << Report::kMeasures[m] << ',' << s.p10 << ',' << s.p50 << ',' << s.p90 << '\n';
    }
}

// Draws one panel per measure, stacked on the same day axis. The marks come from the targets when
// there are some, else from the median player's milestones, and are repeated on every panel.
std::string svg_chart(const Report& r, const std::vector<std::string>& measures, const std::vector<Target>& targets) {
  constexpr double W = 800, panel_h = 360, left = 70, right = 20, top = 92, bottom = 44, gap = 24;
  const std::size_t days = r.days.size();
  // With no measure given there is still one panel, which shows measure 0.
  const std::size_t panels = std::max<std::size_t>(1, measures.size());
  const double H = top + static_cast<double>(panels) * (panel_h + gap) + bottom;
  // Spreads the days over the plot width: day 1 lies at 70 and the last day at 780, so in a run of
  // 101 days day 51 lies at 425. A run of one day would divide by zero, hence the special case.
  auto x = [&](double d) {
    return left + (days <= 1 ? 0.0 : (W - left - right) * (d - 1) / static_cast<double>(days - 1));
  };
  // The member pointer lets one table drive both the legend and the curves, so their colours
  // cannot drift apart.
  const struct {
    const char* label;
    const char* colour;
    double Spread::*field;
  } lines[] = {{"90th percentile", "#e8812a", &Spread::p90}, {"median", "#3357d6", &Spread::p50},
               {"10th percentile", "#2aa876", &Spread::p10}};
  // The days marked on every panel: the targets that are days, else the milestones of the median player.
  struct Mark {
    int day;
    std::string label;
  };
  std::vector<Mark> marks;
  for (const auto& t : targets)
    if (t.day > 0 && t.day <= static_cast<int>(days)) marks.push_back({t.day, (t.met ? "met: " : "missed: ") + t.what});
  if (targets.empty())
    for (int m : {Milestone::road_end, Milestone::pass_70, Milestone::collection}) {
      const int d = r.milestone_day[static_cast<std::size_t>(m)];
      if (d > 0) marks.push_back({d, milestone_name(m)});
    }

  std::ostringstream s;
  s << std::fixed << std::setprecision(1);
  s << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H << "\" viewBox=\"0 0 " << W
    << ' ' << H << "\" font-family=\"sans-serif\" font-size=\"13\">\n";
  s << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  std::string title;
  for (const auto& name : measures) title += (title.empty() ? "" : ", ") + name;
  s << "<text x=\"" << W / 2 << "\" y=\"28\" text-anchor=\"middle\" font-size=\"17\">" << xml_escape(title)
    << " by day, " << r.players << " players</text>\n";
  // The legend, once, between the title and the first panel.
  int legend = 0;
  for (const auto& line : lines) {
    const double lx = left + 12 + 150.0 * legend++;
    s << "<line x1=\"" << lx << "\" x2=\"" << lx + 24 << "\" y1=\"52\" y2=\"52\" stroke=\"" << line.colour
      << "\" stroke-width=\"3\"/><text x=\"" << lx + 30 << "\" y=\"56\">" << line.label << "</text>\n";
  }
  {
    const double lx = left + 12 + 150.0 * legend;
    s << "<line x1=\"" << lx << "\" x2=\"" << lx + 24 << "\" y1=\"52\" y2=\"52\" stroke=\"#9b2d8a\" stroke-width=\"2\" "
         "stroke-dasharray=\"5 4\"/><text x=\"" << lx + 30 << "\" y=\"56\">day a target is met</text>\n";
  }
  for (std::size_t p = 0; p < panels; ++p) {
    const int m = p < measures.size() ? std::max(0, measure_index(measures[p])) : 0;
    const double y0 = top + static_cast<double>(p) * (panel_h + gap);  // the panel's top
    const double y1 = y0 + panel_h - 30;                               // its value axis' zero
    // Starting from 1 keeps the logarithm and the division below valid when every value is zero.
    double top_value = 1;
    for (const auto& day : r.days) top_value = std::max(top_value, day[static_cast<std::size_t>(m)].p90);
    // A round top for the value axis.
    const double step = std::pow(10.0, std::floor(std::log10(top_value)));
    top_value = std::ceil(top_value / step) * step;
    // SVG's y grows downwards, so zero lies at y1 and the top value 20 units below y0, which
    // leaves room for the panel's heading.
    auto y = [&](double v) { return y1 - (y1 - y0 - 20) * v / top_value; };
    s << "<text x=\"" << left << "\" y=\"" << y0 + 8 << "\" font-weight=\"bold\">" << xml_escape(Report::kMeasures[m])
      << "</text>\n";
    for (int i = 0; i <= 5; ++i) {
      const double v = top_value * i / 5;
      s << "<line x1=\"" << left << "\" x2=\"" << W - right << "\" y1=\"" << y(v) << "\" y2=\"" << y(v)
        << "\" stroke=\"#e4e4ec\"/>\n";
      // Axis labels are whole numbers; the precision goes back to one digit at once because the
      // coordinates after them use the same stream.
      s << "<text x=\"" << left - 8 << "\" y=\"" << y(v) + 4 << "\" text-anchor=\"end\">" << std::setprecision(0) << v
        << std::setprecision(1) << "</text>\n";
    }
    // About ten labels however long the run is: 180 days give a step of 18, so days 1, 19, 37 and
    // on to 163. The lower limit of 1 keeps the loop moving when there are fewer than ten days.
    for (std::size_t d = 0; d < days; d += std::max<std::size_t>(1, days / 10))
      s << "<text x=\"" << x(static_cast<double>(d + 1)) << "\" y=\"" << y1 + 18 << "\" text-anchor=\"middle\">" << d + 1
        << "</text>\n";
    for (const auto& line : lines) {
      s << "<polyline fill=\"none\" stroke=\"" << line.colour << "\" stroke-width=\"2.5\" points=\"";
      for (std::size_t d = 0; d < days; ++d)
        s << x(static_cast<double>(d + 1)) << ',' << y(r.days[d][static_cast<std::size_t>(m)].*line.field) << ' ';
      s << "\"/>\n";
    }
    // Restarts for each panel, so a mark's label sits at the same height in all of them.
    int row = 0;
    for (const auto& mark : marks) {
      const double mx = x(mark.day);
      s << "<line x1=\"" << mx << "\" x2=\"" << mx << "\" y1=\"" << y0 + 12 << "\" y2=\"" << y1
        << "\" stroke=\"#9b2d8a\" stroke-width=\"2\" stroke-dasharray=\"5 4\"/>\n";
      // Labels step down so that marks on near days stay readable; late ones read leftwards.
      const bool late = mx > W * 0.6;
      s << "<text x=\"" << (late ? mx - 4 : mx + 4) << "\" y=\"" << y0 + 26 + 15.0 * row++ << "\" fill=\"#9b2d8a\" "
        << "font-size=\"11\" text-anchor=\"" << (late ? "end" : "start") << "\">" << xml_escape(mark.label) << " (day "
        << mark.day << ")</text>\n";
    }
  }
  s << "<text x=\"" << W / 2 << "\" y=\"" << H - 12 << "\" text-anchor=\"middle\">day</text>\n";
  s << "</svg>\n";
  return s.str();
}

// The options, defaults and measure names are written out by hand here, so a change in parse or
// Report::kMeasures has to be repeated in this text.
std::string usage() {
  return "Usage: chestbound-sim [--players N] [--days D] [--threads T] [--seed S] [--csv] [--report]\n"
         "                      [--svg FILE] [--svg-measure NAME[,NAME...]] [--plays-per-day P]\n"
         "                      [--matches M] [--no-spend] [--buy-royal] [--no-chests] [--no-level-up]\n"
         "                      [--no-claims] [--no-gift] [--ads] [--assets DIR]\n"
         "Simulates players on the real game core and data files and reports, per day, the 10th,\n"
         "50th and 90th percentiles of booty, balances, heroes owned by rarity and pass level.\n"
         "By default a player spends: the pass when affordable, royal chests with spare cristals,\n"
         "the shop's royal chest with stars, cristals with coins above 2000; --no-spend hoards.\n"
         "  --report            per policy (the one given, the same on 30 matches, the same not\n"
         "                      spending) the median day of each milestone, the balances at the end,\n"
         "                      what was never reached, and whether the pacing targets are met\n"
         "  --svg-measure NAME  booty, coins, cristals, stars, heroes, rarity_0..rarity_6, pass_level;\n"
         "                      several, comma-separated, draw one panel each\n";
}

// Stops at the first argument it cannot accept, with the reason in error. A repeated option
// overrides the earlier one.
std::optional<Options> parse(const std::vector<std::string>& args, std::string& error) {
  Options o;
  // Moves i on to the value, so the main loop does not read it as an option; that is why the later
  // message names the option as args[i - 1].
  auto number = [&](std::size_t& i, long lo, long hi) -> std::optional<long> {
    if (i + 1 >= args.size()) {
      error = args[i] + " wants a value";
      return std::nullopt;
    }
    const std::string& t = args[++i];
    try {
      std::size_t used = 0;
      const long v = std::stol(t, &used);
      // stol stops at the first character that is not a digit, so comparing used with the length
      // rejects "12x". Text with no number, or one too big for long, throws and ends in the same
      // message.
      if (used == t.size() && v >= lo && v <= hi) return v;
    } catch (const std::exception&) {
    }
    error = args[i - 1] + " wants a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
            ", not '" + t + "'";
    return std::nullopt;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::optional<long> v;
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--csv") o.csv = true;
    else if (a == "--buy-royal") o.policy.buy_royal = true;
    else if (a == "--no-spend") o.policy.spend = false;
    else if (a == "--report") o.report = true;
    else if (a == "--no-chests") o.policy.open_chests = false;
    else if (a == "--no-level-up") o.policy.level_up = false;
    else if (a == "--no-claims") o.policy.claim = false;
    else if (a == "--no-gift") o.policy.shop_gift = false;
    else if (a == "--ads") o.policy.ads = true;
    else if (a == "--players") { if (!(v = number(i, 1, 10'000'000))) return std::nullopt; o.players = static_cast<int>(*v); }
    else if (a == "--days") { if (!(v = number(i, 1, 3650))) return std::nullopt; o.days = static_cast<int>(*v); }
    else if (a == "--threads") { if (!(v = number(i, 0, 1024))) return std::nullopt; o.threads = static_cast<int>(*v); }
    else if (a == "--seed") { if (!(v = number(i, 0, 1L << 62))) return std::nullopt; o.seed = static_cast<std::uint64_t>(*v); }
    else if (a == "--plays-per-day") { if (!(v = number(i, 0, 200))) return std::nullopt; o.policy.plays_per_day = static_cast<int>(*v); }
    else if (a == "--matches") { if (!(v = number(i, 1, 30))) return std::nullopt; o.policy.matches_per_play = static_cast<int>(*v); }
    else if (a == "--svg" || a == "--svg-measure" || a == "--assets") {
      if (i + 1 >= args.size()) {
        error = a + " wants a value";
        return std::nullopt;
      }
      const std::string& t = args[++i];
      if (a == "--svg") o.svg = t;
      else if (a == "--assets") o.assets = t;
      else {
        // The list replaces the default and any earlier --svg-measure instead of adding to it.
        o.svg_measures.clear();
        std::stringstream list(t);
        for (std::string name; std::getline(list, name, ',');) {
          if (measure_index(name) < 0) {
            error = "--svg-measure: no measure '" + name + "' (try --help)";
            return std::nullopt;
          }
          o.svg_measures.push_back(name);
        }
        // An empty value gives getline nothing to read, so the loop ends without a name or an
        // error.
        if (o.svg_measures.empty()) {
          error = "--svg-measure wants a measure";
          return std::nullopt;
        }
      }
    } else {
      error = "unknown option '" + a + "' (try --help)";
      return std::nullopt;
    }
  }
  return o;
}

// Returns 2 for a bad command line, 1 when the data, the game or the output file fails, and 0
// otherwise. Missed targets do not change the result.
int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  auto o = parse(args, error);
  if (!o) {
    err << "chestbound-sim: " << error << '\n';
    return 2;
  }
  if (o->help) {
    out << usage();
    return 0;
  }
  const std::filesystem::path assets = o->assets.empty() ? game::resolve_assets_dir({}) : o->assets;
  std::error_code ec;
  // The overload with ec reports a path that cannot be read as false instead of throwing.
  if (!std::filesystem::is_regular_file(assets / "heroes.json", ec)) {
    err << "chestbound-sim: no game data in " << assets.string() << " (heroes.json missing)\n";
    return 1;
  }
  // hardware_concurrency may return 0 when the count is not known.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // --threads 0 means one per core. More threads than players would have nothing to do, so 3
  // players on 8 cores get 3 threads.
  const int threads = std::clamp(o->threads > 0 ? o->threads : static_cast<int>(cores), 1, o->players);
  // Simulates all players under one policy and fills report; on failure it prints the reason and
  // returns false, leaving report untouched.
  auto play = [&](const Policy& policy, Report& report) {
    std::vector<PlayerRun> runs(static_cast<std::size_t>(o->players));
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
      pool.emplace_back([&] {
        // The shared counter hands each player number to exactly one thread, so a thread that
        // draws short runs just takes more of them.
        for (int i; (i = next.fetch_add(1)) < o->players;) {
          // The seed depends on the player's number and not on the thread, so the thread count
          // does not change the results, and player i gets the same seed under every policy. The
          // factor keeps neighbouring seeds apart: seed 1 starts at 1000003, seed 2 at 2000006.
          PlayerRun run =
              simulate_player(assets, policy, o->days, o->seed * 1'000'003ULL + static_cast<std::uint64_t>(i));
          // Swapping with an empty string gives the memory back now, which clear() need not do.
          std::string().swap(run.record);  // the report needs only the days
          // The vector has its full size before the threads start and each writes to its own slot,
          // so no lock is needed.
          runs[static_cast<std::size_t>(i)] = std::move(run);
        }
      });
    // The results may be read only after this, and the threads use locals of this lambda by
    // reference.
    for (auto& t : pool) t.join();
    // parse asks for at least one day, so an empty list means that Player::start failed.
    for (const auto& r : runs)
      if (r.days.empty()) {
        err << "chestbound-sim: the game could not start on the data in " << assets.string() << '\n';
        return false;
      }
    report = summarise(runs);
    return true;
  };
  Report report;
  if (!play(o->policy, report)) return 1;
  std::vector<Target> targets;
  if (o->report) {
    // The same player on 30 matches a play, and not spending, beside the one given.
    Policy thirty = o->policy, hoarder = o->policy;
    thirty.matches_per_play = 30;
    hoarder.spend = false;
    // Needed besides spend: Player::day opens royal chests down to a balance of zero when
    // buy_royal is set, even if spend is off.
    hoarder.buy_royal = false;
    std::vector<std::pair<std::string, Report>> all{{"as given", report}};
    all.emplace_back("30 matches", Report{});
    all.emplace_back("no spending", Report{});
    if (!play(thirty, all[1].second) || !play(hoarder, all[2].second)) return 1;
    // The policy given on the command line plays the spender, whatever its options are.
    targets = judge_targets(report, &all[1].second);
    out << o->players << " players, " << o->days << " days\n";
    print_summary(out, all, targets);
  } else if (o->csv) {
    print_csv(out, report);
  } else {
    print_table(out, report);
  }
  // The chart comes on top of the printed output and shows the given policy only. Without --report
  // targets is empty, so it marks milestones instead.
  if (!o->svg.empty()) {
    std::ofstream f(o->svg, std::ios::binary | std::ios::trunc);
    f << svg_chart(report, o->svg_measures, targets);
    // Buffered text may reach the disk only here, so this one check covers a failed open as well
    // as a failed write.
    if (!f.flush()) {
      err << "chestbound-sim: cannot write " << o->svg.string() << '\n';
      return 1;
    }
  }
  return 0;
}

}  // namespace sim
