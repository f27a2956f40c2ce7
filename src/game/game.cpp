#include "game/game.h"

#include "ads/interstitial_skip.h"
#include "core/check_time.h"
#include "core/event_manager.h"
#include "core/hero_list.h"
#include "core/save.h"
#include "core/start_game.h"

namespace game {

// Components of the main screen, in the order they are created (and so subscribe). Members are
// destroyed in reverse order.
struct Game::MainScreen {
  explicit MainScreen(core::Context& c) : interstitial_skip(c) {}
  ads::Interstitial_skip interstitial_skip;
};

Game::Game(platform::Platform& pf, std::filesystem::path assets) : pf_(pf), assets_(std::move(assets)) {
  auto catalogue = core::load_catalogue(assets_ / "heroes.json", error_);
  if (!catalogue) pf_.log.log("Data: " + error_);
  save_ = std::make_unique<core::Save>(events_, pf_);
  events_.load_save_event.subscribe([this] { loaded_ = true; });
  heroes_ = std::make_unique<core::Hero_list>(catalogue ? std::move(*catalogue) : core::Hero_excel_list{});
  time_ = std::make_unique<core::CheckTime>(events_, *save_, pf_.clock);
  ctx_ = std::make_unique<core::Context>(core::Context{pf_, events_, *save_, *heroes_, *time_, registry_});
  hub_ = std::make_unique<core::Event_manager>(*ctx_);
}

Game::~Game() = default;

void Game::load_save() { events_.load_save_event.publish(); }

void Game::start_main_screen() {
  if (main_started_ || !ok()) return;
  main_ = std::make_unique<MainScreen>(*ctx_);
  start_ = std::make_unique<core::StartGame>(*ctx_);
  main_started_ = true;
  start_->Start_Game();
}

void Game::pause() { hub_->App_pause(); }
void Game::resume() { hub_->App_resume(); }
void Game::quit() {
  if (loaded_) hub_->App_quit();
}

}  // namespace game
