#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class DebugLog;

// The app's own settings, kept in settings.json files so that a build can be pointed at other ad
// units without a rebuild: the player's in the XDG config directory, and one beside the save data
// that a single set-up (a --data-dir) can carry. Every field has a default; a missing file means
// no change.
struct AppSettings {
  // Live ad unit identifiers, one per controller.
  struct AdUnits {
    std::string game = "house-interstitial-game";
    std::string lvup = "house-interstitial-levelup";
    std::string reward = "house-rewarded-gifts";
    std::string banner_chest = "house-banner-reward";
    std::string banner_game = "house-banner-match";
    std::string native = "house-native";
    bool operator==(const AdUnits&) const = default;
  };
  AdUnits ad_units;
  // The ad controllers use the network's test units instead of the live ones.
  bool ads_test = false;
  // The simulated network of the desktop build: share of requests filled (0 to 1) and seconds
  // a load takes (0 to 60).
  double ads_fill = 1.0;
  double ads_latency = 1.0;
  // The web address probed to tell whether the game is online (http or https). Plain http by
  // default: the probe carries nothing and only asks whether a GET completes, and an https one
  // would load the whole TLS stack (some 4-5 MiB) at every start for that.
  std::string probe_url = "http://example.com/";
  // Comfort: still pictures and short fades in place of motion, and the size of the texts in per
  // cent (100, 125 or 150). Unset, the desktop's own choice of motion and 100 % stand; a choice
  // the player makes in the menu wins over both.
  std::optional<bool> reduced_motion;
  std::optional<int> text_size;
  bool operator==(const AppSettings&) const = default;
};

inline constexpr std::string_view kAppSettingsFile = "settings.json";
// A few ad units and flags: a file larger than this is no settings file of ours and is not read.
inline constexpr std::size_t kMaxAppSettingsFile = 64 * 1024;

// $XDG_CONFIG_HOME/chestbound when that is an absolute path, else ~/.config/chestbound.
std::filesystem::path app_config_dir();

// Reads `text` over `base`, key by key. A text that is not a JSON object gives one log line
// naming `source` and leaves `base` whole; a field of the wrong kind keeps its value from `base`
// and is named in one log line; keys the app does not know are left alone.
AppSettings parse_app_settings(std::string_view text, DebugLog& log, const AppSettings& base = {},
                               std::string_view source = kAppSettingsFile);
// Reads the file over `base`. A missing file is no error (`base`, no log line); one that cannot be
// read (a directory, a pipe, no permission, over kMaxAppSettingsFile) is named in one log line and
// changes nothing.
AppSettings load_app_settings(const std::filesystem::path& file, DebugLog& log, const AppSettings& base = {});
// The settings as the file holds them, for a file written by hand or by a tool.
std::string app_settings_json(const AppSettings& s);

}  // namespace platform
