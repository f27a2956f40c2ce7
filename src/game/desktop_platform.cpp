/*
 * Gathers what a desktop run needs from the command line, the environment and two settings files,
 * and builds the portable platform from it. The constructor first creates the base with its seed,
 * folders, log and language, then the backup shelf, and last fills in the settings and links the
 * shelf.
 */
#include "game/desktop_platform.h"

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <string>

namespace game {
namespace {

// Called even when --seed is given, as value_or evaluates its argument; the result is then
// dropped.
std::uint64_t time_seed() {
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The device language from the locale environment, as a language name of the text sheets.
std::string device_language() {
  // The first variable with text decides alone: LC_ALL=C with LANG=de_DE gives English.
  const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::string loc;
  for (const char* v : vars)
    if (const char* s = std::getenv(v); s && *s) {
      loc = s;
      break;
    }
  // An empty loc gives an empty string here, not an exception, and so ends at English.
  const std::string lang = loc.substr(0, 2);
  if (lang == "ru") return "Russian";
  if (lang == "de") return "German";
  if (lang == "es") return "Spanish";
  if (lang == "it") return "Italian";
  if (lang == "fr") return "French";
  if (lang == "pt") return "Portuguese";
  // zh_TW and zh_HK give ChineseTr; zh_CN or a bare zh gives ChineseUp.
  if (lang == "zh") return loc.find("TW") != std::string::npos || loc.find("HK") != std::string::npos ? "ChineseTr" : "ChineseUp";
  return "English";
}

}  // namespace

std::filesystem::path export_dir(const Options& options, const std::filesystem::path& data_dir) {
  // Absolute, as the page shows it: a relative path typed there is taken inside this folder.
  if (!options.data_dir.empty()) {
    std::error_code ec;
    const auto dir = std::filesystem::absolute(data_dir, ec);
    // Folds ".." by text alone, without asking the disk: /a/b/../c becomes /a/c.
    return ec ? data_dir : dir.lexically_normal();
  }
  const char* home = std::getenv("HOME");
  if (!home || !*home) return data_dir;
  std::error_code ec;
  const std::filesystem::path docs = std::filesystem::path(home) / "Documents";
  return std::filesystem::is_directory(docs, ec) ? docs : std::filesystem::path(home);
}

platform::AppSettings read_app_settings(const Options& options, const std::filesystem::path& data_dir,
                                        const std::filesystem::path& config_dir, platform::DebugLog& log) {
  auto s = platform::load_app_settings(config_dir / platform::kAppSettingsFile, log);
  // Passing s as the base keeps the config folder's value for a key this file leaves out.
  s = platform::load_app_settings(data_dir / platform::kAppSettingsFile, log, s);
  // The optional tells a given 0 from no flag. ads_test can only be switched on from the command
  // line, never off.
  if (options.ads_fill) s.ads_fill = *options.ads_fill;
  if (options.ads_latency) s.ads_latency = *options.ads_latency;
  if (options.ads_test) s.ads_test = true;
  if (!options.probe_url.empty()) s.probe_url = options.probe_url;
  return s;
}

DesktopPlatform::DesktopPlatform(const Options& options, const std::filesystem::path& data_dir,
                                 const std::filesystem::path& assets, bool echo_log)
    : base_(assets, std::tuple{options.seed.value_or(time_seed())}, std::tuple{data_dir},
            std::tuple{data_dir / "debug.log", echo_log},
            {options.lang.empty() ? device_language() : options.lang, !options.signin_fail}),
      shelf_(data_dir / "backups", export_dir(options, data_dir)) {
  // Done in the body because reading the settings needs the log that base_ owns.
  base_.pf.settings = read_app_settings(options, data_dir, platform::app_config_dir(), base_.log);
  // Points into this same object, so it must stay where it was built while the platform is in use.
  base_.pf.shelf = &shelf_;
}

}  // namespace game
