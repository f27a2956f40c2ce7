/*
 * Turns the program's argument strings into an Options and picks the data and assets folders.
 * Parsing goes left to right and ends at the first wrong argument, leaving a message for the
 * caller to print. The folder functions ask their sources in a fixed order and take the first that
 * answers: the data folder starts from the parsed options, the assets folder from the environment
 * and the program's own location.
 */
#include "game/command_line.h"

#include <cstdlib>
#include <stdexcept>

namespace game {
namespace fs = std::filesystem;

// Starts at index 1, since args[0] is the program. A repeated flag overwrites its earlier value,
// and --help doesn't end the loop, so a wrong flag after it still fails the parse.
std::optional<Options> parse_command_line(const std::vector<std::string>& args, std::string& error) {
  Options o;
  // Moves the caller's i onto the value, so the loop's own ++i then steps past it. The next
  // argument is taken whatever it looks like: "--lang --seed" sets lang to "--seed".
  auto value = [&](std::size_t& i, const std::string& flag) -> std::optional<std::string> {
    if (i + 1 >= args.size()) {
      error = flag + " needs a value";
      return std::nullopt;
    }
    return args[++i];
  };
  // Both bounds are allowed. stod stops at the first character it can't use, so "0.5x" gives used
  // = 3 against a size of 4 and is refused. Text with no number, or one too large for a double,
  // throws and ends at the same message; NaN fails both comparisons.
  auto number = [&](const std::string& flag, const std::string& text, double lo, double hi) -> std::optional<double> {
    try {
      std::size_t used = 0;
      const double v = std::stod(text, &used);
      if (used == text.size() && v >= lo && v <= hi) return v;
    } catch (const std::exception&) {
    }
    // to_string on a double would print 86400.000000; the cast gives 86400. A bound with a
    // fraction would be cut short here.
    error = flag + " wants a number from " + std::to_string(static_cast<long long>(lo)) + " to " +
            std::to_string(static_cast<long long>(hi)) + ", not '" + text + "'";
    return std::nullopt;
  };
  for (std::size_t i = 1; i < args.size(); ++i) {
    // Refers to the element itself, so it still names the flag after value() has moved i.
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data-dir") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      o.data_dir = *v;
    } else if (a == "--seed") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      try {
        std::size_t used = 0;
        o.seed = std::stoull(*v, &used);
        // stoull accepts a minus sign and wraps, turning "-1" into 18446744073709551615, hence the
        // test of the first character. An empty value has already thrown by then, so index 0
        // exists. The throw shares the catch with stoull's own errors.
        if (used != v->size() || (*v)[0] == '-') throw std::invalid_argument("seed");
      } catch (const std::exception&) {
        error = "--seed wants a whole number, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--lang") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      o.lang = *v;
    } else if (a == "--screenshot") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      o.screenshot = *v;
    } else if (a == "--quit-after") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      // 0 is a real value here, as only a negative quit_after means no limit.
      auto n = number(a, *v, 0, 86400);
      if (!n) return std::nullopt;
      o.quit_after = *n;
    } else if (a == "--ads-fill") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      auto n = number(a, *v, 0, 1);
      if (!n) return std::nullopt;
      o.ads_fill = *n;
    } else if (a == "--ads-latency") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      auto n = number(a, *v, 0, 60);
      if (!n) return std::nullopt;
      o.ads_latency = *n;
    } else if (a == "--ads-test") {
      o.ads_test = true;
    } else if (a == "--script") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      o.script = *v;
    } else if (a == "--probe-url") {
      auto v = value(i, a);
      if (!v) return std::nullopt;
      // The comparison is case-sensitive, and nothing after the scheme is checked.
      if (!v->starts_with("http://") && !v->starts_with("https://")) {
        error = "--probe-url wants an http:// or https:// address, not '" + *v + "'";
        return std::nullopt;
      }
      o.probe_url = *v;
    } else if (a == "--full-screen") {
      o.full_screen = true;
    } else if (a == "--signin-fail") {
      o.signin_fail = true;
    } else {
      error = "unknown option '" + a + "' (try --help)";
      return std::nullopt;
    }
  }
  return o;
}

// The ranges and defaults are written out by hand, so a change to a number() call above or to a
// default needs the same change here.
std::string usage(const std::string& program) {
  return "Usage: " + program +
         " [--data-dir DIR] [--seed N] [--lang NAME] [--screenshot FILE --quit-after SECONDS]\n"
         "       [--ads-fill 0..1] [--ads-latency S] [--ads-test] [--script FILE] [--signin-fail]\n"
         "       [--probe-url URL] [--full-screen] [--help]\n"
         "  --data-dir DIR      where the save record and settings live (default: XDG data location)\n"
         "  --seed N            seed the game's random draws, for repeatable runs\n"
         "  --lang NAME         device language: English, Spanish, Italian, French, German, Russian,\n"
         "                      Portuguese, ChineseTr or ChineseUp\n"
         "  --screenshot FILE   save a picture of the window when quitting after --quit-after\n"
         "  --quit-after S      quit normally (the save record is written) after S seconds\n"
         "  --ads-fill F        share of advertisement requests that are filled, 0 to 1 (default 1)\n"
         "  --ads-latency S     seconds an advertisement takes to load, 0 to 60 (default 1)\n"
         "  --ads-test          use the advertisement test units; the ads say they are test ads\n"
         "  --script FILE       play the commands of FILE, one a line, after start\n"
         "  --signin-fail       make the game-services sign-in fail\n"
         "  --probe-url URL     web address whose answer tells that the game is online\n"
         "  --full-screen       open on the whole screen without a title bar, as on a phone's\n"
         "                      (a portrait screen narrower than 600 pixels does so by itself)\n";
}

// A variable that is set but empty counts as unset. With neither variable usable, the folder
// depends on where the program was started.
fs::path resolve_data_dir(const Options& o) {
  if (!o.data_dir.empty()) return o.data_dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "chestbound";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/chestbound";
  return fs::current_path() / "chestbound-data";
}

fs::path resolve_assets_dir(const fs::path& argv0) {
  // Taken as given, without looking for heroes.json in it.
  if (const char* env = std::getenv("CHESTBOUND_ASSETS"); env && *env) return env;
  std::error_code ec;
  // Without /proc (another system), the path the program was started by.
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec) exe = fs::weakly_canonical(fs::absolute(argv0, ec), ec);
  if (!ec) {
    // Drops the file name and its folder: /usr/bin/game leads to /usr/share/chestbound/data.
    const fs::path installed = exe.parent_path().parent_path() / "share/chestbound/data";
    // heroes.json marks a real install; a binary run from elsewhere doesn't find it and falls
    // through to the source tree's folder.
    if (fs::exists(installed / "heroes.json", ec)) return installed;
  }
  return CHESTBOUND_SOURCE_DATA_DIR;
}

}  // namespace game
