#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The command line shared by the app and the headless runner.
struct Options {
  std::filesystem::path data_dir;   // empty: the XDG data location
  std::optional<std::uint64_t> seed;
  std::string lang;                 // empty: the device language
  std::filesystem::path screenshot;
  double quit_after = -1;           // seconds; < 0: run until closed
  // Ad settings from the flags; each one given wins over the settings file.
  std::optional<double> ads_fill;
  std::optional<double> ads_latency;
  bool ads_test = false;
  std::filesystem::path script;
  bool signin_fail = false;
  std::string probe_url;             // empty: the settings file's
  bool full_screen = false;          // else only on a phone's screen
  bool help = false;
};

// Parses argv. On a wrong flag, returns nullopt and sets `error` to a one-line message.
std::optional<Options> parse_command_line(const std::vector<std::string>& args, std::string& error);
std::string usage(const std::string& program);
// The data directory to use: the option, else $XDG_DATA_HOME/chestbound, else ~/.local/share/chestbound.
std::filesystem::path resolve_data_dir(const Options& o);
// The folder of fixed game data: $CHESTBOUND_ASSETS, else the data folder next to the binary's
// install, else the source tree's data folder.
std::filesystem::path resolve_assets_dir(const std::filesystem::path& argv0);

}  // namespace game
