#pragma once
#include <filesystem>
#include <memory>

#include "game/command_line.h"
#include "platform/headless_platform.h"

namespace game {

// Where the player's exports go by default and imports are looked for: the data directory when
// one is given on the command line, else Documents in the home folder, else the home folder.
std::filesystem::path export_dir(const Options& options, const std::filesystem::path& data_dir);

// The app's settings, key by key: the ad and probe flags of `options` over the settings.json of
// `data_dir` over the one of `config_dir` over the defaults. The data directory's file wins over
// the player's config because it belongs to one set-up (a --data-dir for a test or a second
// profile), the more specific of the two.
platform::AppSettings read_app_settings(const Options& options, const std::filesystem::path& data_dir,
                                        const std::filesystem::path& config_dir, platform::DebugLog& log);

// The portable implementations of the platform for a desktop run: the system clock, the file
// settings store in the data directory, the debug log file, the TSV text sheets.
class DesktopPlatform {
 public:
  DesktopPlatform(const Options& options, const std::filesystem::path& data_dir,
                  const std::filesystem::path& assets, bool echo_log);
  platform::Platform& platform() { return base_.pf; }
  platform::Scheduler& scheduler() { return base_.scheduler; }
  platform::TsvLocalization& localization() { return base_.localization; }
  platform::FileSettingsStore& store() { return base_.store; }
  platform::DirBackupShelf& shelf() { return shelf_; }

 private:
  // The window's front end replaces its sound output, share sheet and device with its own.
  platform::HeadlessPlatform<platform::SystemClock, platform::StdRandom, platform::FileSettingsStore,
                             platform::FileDebugLog>
      base_;
  platform::DirBackupShelf shelf_;
};

}  // namespace game
