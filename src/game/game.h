#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"

namespace core {
class Save;
class Hero_list;
class CheckTime;
class Event_manager;
class StartGame;
}  // namespace core

namespace shell {
class Instance;
class Guide;
}  // namespace shell
namespace services {
class LoadData;
}  // namespace services
namespace progression {
struct Tracks;
}  // namespace progression
namespace ads {
class House_ads;
}  // namespace ads

namespace game {

// The composition root. It owns the events, the save record's holder and every component, creates
// them in the order of the screens, and runs start-up last. The app and the end-to-end tests use
// the same Game over different platforms.
class Game {
 public:
  // `assets` is the folder of fixed game data (heroes.json, Localization.tsv, art, sounds).
  Game(platform::Platform& pf, std::filesystem::path assets);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // False when fixed game data could not be read; `error()` then says what is wrong.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  // The loading screen's first step: the stored record replaces the fresh one.
  void load_save();
  // Creates every component of the main screen, builds the catalogue list, runs start-up.
  void start_main_screen();
  bool main_screen_started() const { return main_started_; }
  // The loading screen, in place of load_save() + start_main_screen(): reads the record, signs in,
  // loads the main screen through `loader` and then starts it.
  void start_loading_screen(platform::SceneLoader& loader);
  services::LoadData* loading_screen() { return load_.get(); }

  // A game button bound to `operation` was pressed: the button widget plays the click and runs the
  // operation 0.1 s later. False (nothing happens) for an unknown operation or before the main screen.
  bool press(const std::string& operation, const std::vector<int>& args = {});
  // The device back key: the panel navigation's Back on the next frame.
  void back_key();
  // Esc on the desktop: as the back key, but it asks before it quits from the main panel.
  void esc_key();

  // Platform notices, as the hub answers them.
  void pause();
  void resume();
  void quit();

  core::Context& context() { return *ctx_; }
  core::Events& events() { return events_; }
  core::Save& save() { return *save_; }
  core::Hero_list& heroes() { return *heroes_; }
  // The booty road and the pass as read from the data; null when they could not be read.
  const progression::Tracks* tracks() const { return tracks_.get(); }
  // The first-session hints, once the main screen exists.
  shell::Guide* guide();
  ui::Registry& registry() { return registry_; }
  const std::filesystem::path& assets() const { return assets_; }

 private:
  platform::Platform& pf_;
  std::filesystem::path assets_;
  std::string error_;
  core::Events events_;
  ui::Registry registry_;
  std::unique_ptr<core::Save> save_;
  std::unique_ptr<core::Hero_list> heroes_;
  std::unique_ptr<progression::Tracks> tracks_;  // the booty road and the pass
  std::unique_ptr<core::CheckTime> time_;
  std::unique_ptr<core::Context> ctx_;
  std::unique_ptr<core::Event_manager> hub_;
  // The loading screen's level: lives for the whole run.
  const shell::Instance* instance_slot_ = nullptr;
  std::unique_ptr<shell::Instance> instance_;
  std::unique_ptr<services::LoadData> load_;
  // The desktop's own ad network, when the platform brings none; outlives the ads it made.
  std::unique_ptr<ads::House_ads> house_ads_;
  // Copies of the record, when the platform brings no shelf of files.
  std::unique_ptr<platform::BackupShelf> memory_shelf_;
  // Main-screen components, in creation order. Each later subsystem adds its own here.
  struct MainScreen;
  std::unique_ptr<MainScreen> main_;
  std::unique_ptr<core::StartGame> start_;
  bool main_started_ = false;
  // Until the stored record has been read, the one in memory is the fresh one: a quit then must
  // not write it over the player's progress.
  bool loaded_ = false;
};

}  // namespace game
