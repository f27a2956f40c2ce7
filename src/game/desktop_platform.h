#pragma once
#include <filesystem>
#include <memory>

#include "game/command_line.h"
#include "platform/platform.h"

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
  platform::Platform& platform() { return pf_; }
  platform::Scheduler& scheduler() { return scheduler_; }
  platform::TsvLocalization& localization() { return localization_; }
  platform::FileSettingsStore& store() { return store_; }
  platform::DirBackupShelf& shelf() { return shelf_; }

 private:
  platform::SystemClock clock_;
  platform::Scheduler scheduler_;
  platform::StdRandom random_;
  platform::FileSettingsStore store_;
  platform::DirBackupShelf shelf_;
  platform::FileDebugLog log_;
  platform::TsvLocalization localization_;
  // The window's front end replaces these with its own (sound output, clipboard, screen).
  platform::NullAudio audio_;
  platform::LocalGameServices game_services_;
  platform::NullUpdateService update_;
  platform::RecordingShareSheet share_;
  platform::NullDevice device_;
  platform::Platform pf_;
};

}  // namespace game
