#include "game/game.h"

#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>

#include "ads/ads.h"
#include "ads/ads_panel.h"
#include "ads/house_ads.h"
#include "core/check_time.h"
#include "core/event_manager.h"
#include "core/hero_list.h"
#include "core/save.h"
#include "core/start_game.h"
#include "heroes/hero_full_info.h"
#include "heroes/hero_roster.h"
#include "heroes/rating_panel.h"
#include "matches/event_chose_panel.h"
#include "matches/hero_game_result.h"
#include "matches/play_panel.h"
#include "matches/statistics_panel.h"
#include "services/analytics_event.h"
#include "services/check_connect.h"
#include "services/load_data.h"
#include "services/push_notifications.h"
#include "services/quest.h"
#include "services/rate.h"
#include "services/review_prompt.h"
#include "services/send_panel.h"
#include "services/service_set.h"
#include "shell/guide.h"
#include "shell/language_panel.h"
#include "shell/menu_panel.h"
#include "shell/music_manager.h"
#include "shell/name_panel.h"
#include "shell/panel_manager.h"
#include "shell/saves_panel.h"
#include "shell/widgets.h"
#include "rewards/add_reward.h"
#include "rewards/back_anima.h"
#include "rewards/chest_panel.h"
#include "rewards/odds_panel.h"
#include "rewards/hero_cards.h"
#include "progression/pass_panel.h"
#include "progression/rewards_panel.h"
#include "progression/shop_panel.h"
#include "progression/tracks.h"

namespace game {

namespace {

// The catalogue and the tracks of a data folder, parsed once per process: games started one after
// another (the simulator's players) on the same texts get a copy instead of parsing them again. The
// key is the folder and the entry holds the texts it was parsed from, so a file written anew is
// read anew.
struct Parsed_data {
  std::string heroes, road, pass;
  core::Hero_excel_list catalogue;
  progression::Tracks tracks;
};
std::mutex parsed_mutex;
std::map<std::string, Parsed_data, std::less<>> parsed;

std::optional<std::string> read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

struct Data_texts {
  std::optional<std::string> heroes, road, pass;
  explicit Data_texts(const std::filesystem::path& assets)
      : heroes(read_text(assets / "heroes.json")),
        road(read_text(assets / "booty_road.json")),
        pass(read_text(assets / "pass.json")) {}
  bool read() const { return heroes && road && pass; }
  bool same(const Parsed_data& d) const { return read() && *heroes == d.heroes && *road == d.road && *pass == d.pass; }
};

}  // namespace

// Components of the main screen, in the order they are created (and so subscribe). Members are
// destroyed in reverse order.
struct Game::MainScreen {
  MainScreen(core::Context& c, const progression::Tracks& tracks, platform::AdNetwork& net,
             platform::BackupShelf& shelf)
      : settings_panel(c),
        screen_mobile(c),
        other_setting(c),
        music_manager(c),
        panel_manager(c),
        menu_panel(c),
        new_button(c),
        info_text(c),
        score(c),
        language_panel(c),
        name_panel(c),
        rules_scroll(c, panel_manager.rules_panel, false),
        ads_load_panel(c, net, c.pf.settings.ads_test),
        ads_game(c, net, c.pf.settings.ad_units.game),
        ads_lvup(c, net, c.pf.settings.ad_units.lvup),
        ads_reward(c, net, c.pf.settings.ad_units.reward),
        ads_banner_chest(c, net, c.pf.settings.ad_units.banner_chest),
        ads_banner_game(c, net, c.pf.settings.ad_units.banner_game),
        ads_native(c.pf.settings.ad_units.native),
        ads_panel(c),
        chest_panel(c),
        add_reward(c),
        add_hero(c),
        hero_add_power(c),
        back_anima(c),
        service_set(c.pf),
        review_prompt(c),
        check_connect(c, service_set.probe(), service_set.probe_url()),
        push_notifications(c, service_set.notifications()),
        rate(c, service_set.review(review_prompt)),
        send_panel(c, service_set.mail()),
        analytics_event(c, service_set.analytics()),
        quest(c),
        hero_full_info(c),
        hero_check_index(c),
        hero_main_panel_info(c),
        rating_panel(c),
        hero_game_info(c),
        play_panel(c, hero_game_info),
        event_chose_panel(c),
        statistics_panel(c),
        rewards_panel(c, tracks.road),
        shop_panel(c),
        pass_panel(c, tracks.pass),
        odds_panel(c),
        saves_panel(c, shelf),
        guide(c) {
    rules_scroll.bind(c.ui, "Scroll_open_rules");
  }
  // The language first: components below may read texts when they are created.
  shell::Settings_panel settings_panel;
  shell::ScreenMobile screen_mobile;
  shell::Other_Setting other_setting;
  shell::Music_manager music_manager;
  shell::Panel_Manager panel_manager;
  shell::Menu_panel menu_panel;
  shell::New_Button new_button;
  shell::Info_text info_text;
  shell::Score score;
  shell::language_panel language_panel;
  shell::Name_panel name_panel;
  shell::Scroll_open rules_scroll;
  // The loader first: it sets the test switch the controllers read.
  ads::ADS_Load_panel ads_load_panel;
  ads::ADS_Game ads_game;
  ads::ADS_LvUp ads_lvup;
  ads::ADS_Reward ads_reward;
  ads::ADS_Banner_Chest ads_banner_chest;
  ads::ADS_Banner_Game ads_banner_game;
  ads::ADS_Native ads_native;
  ads::Ads_panel ads_panel;
  rewards::Chest_panel chest_panel;
  // Before the cards: the power-gain card looks up its step panel among the reward panel's.
  rewards::Add_reward add_reward;
  rewards::Add_hero add_hero;
  rewards::Hero_add_power hero_add_power;
  rewards::Back_anima back_anima;
  // Platform services.
  services::Service_set service_set;
  services::Review_prompt review_prompt;
  services::Check_connect check_connect;
  services::Push_Notifications push_notifications;
  services::Rate rate;
  services::Send_panel send_panel;
  services::Analytics_event analytics_event;
  services::Quest quest;
  heroes::Hero_full_info hero_full_info;
  heroes::Hero_check_index hero_check_index;
  heroes::Hero_main_panel_info hero_main_panel_info;
  heroes::Rating_panel rating_panel;
  // The hero card before the play screen, which finishes its count when the play is left.
  matches::Hero_game_info hero_game_info;
  matches::Play_panel play_panel;
  matches::Event_chose_panel event_chose_panel;
  matches::Statistics_panel statistics_panel;
  progression::Rewards_panel rewards_panel;
  progression::Shop_panel shop_panel;
  progression::Pass_panel pass_panel;
  rewards::Odds_panel odds_panel;
  // Last: its daily copy is made after every other part has had its say in a save.
  shell::Saves_panel saves_panel;
  // After every panel it waits for.
  shell::Guide guide;
};

Game::Game(platform::Platform& pf, std::filesystem::path assets) : pf_(pf), assets_(std::move(assets)) {
  std::optional<core::Hero_excel_list> catalogue;
  const Data_texts texts(assets_);
  const std::string folder = assets_.string();
  {
    std::lock_guard lock(parsed_mutex);
    if (const auto it = parsed.find(folder); it != parsed.end() && texts.same(it->second)) {
      catalogue = it->second.catalogue;
      tracks_ = std::make_unique<progression::Tracks>(it->second.tracks);
    }
  }
  if (!catalogue) {
    // Parsed from the texts just read, so what is kept is exactly what they parse to; a file that
    // could not be read is named by the loaders.
    const auto heroes_file = assets_ / "heroes.json";
    catalogue = texts.heroes ? core::parse_catalogue(*texts.heroes, heroes_file.string(), error_)
                             : core::load_catalogue(heroes_file, error_);
    if (!catalogue) pf_.log.log("Data: " + error_);
    if (catalogue) {
      auto tracks = texts.road && texts.pass
                        ? progression::parse_tracks(*texts.road, (assets_ / "booty_road.json").string(), *texts.pass,
                                                    (assets_ / "pass.json").string(), *catalogue, error_)
                        : progression::load_tracks(assets_, *catalogue, error_);
      if (tracks) tracks_ = std::make_unique<progression::Tracks>(std::move(*tracks));
      else pf_.log.log("Data: " + error_);
    }
    if (tracks_ && texts.read()) {
      std::lock_guard lock(parsed_mutex);
      parsed.insert_or_assign(folder, Parsed_data{*texts.heroes, *texts.road, *texts.pass, *catalogue, *tracks_});
    }
  }
  save_ = std::make_unique<core::Save>(events_, pf_);
  events_.load_save_event.subscribe([this] { loaded_ = true; });
  heroes_ = std::make_unique<core::Hero_list>(catalogue ? std::move(*catalogue) : core::Hero_excel_list{});
  save_->catalogue = &heroes_->hero_Excel_List;
  time_ = std::make_unique<core::CheckTime>(events_, *save_, pf_.clock);
  ctx_ = std::make_unique<core::Context>(core::Context{pf_, events_, *save_, *heroes_, *time_, registry_});
  hub_ = std::make_unique<core::Event_manager>(*ctx_);
}

Game::~Game() = default;

shell::Guide* Game::guide() { return main_ ? &main_->guide : nullptr; }

void Game::load_save() { events_.load_save_event.publish(); }

void Game::start_main_screen() {
  if (main_started_ || !ok()) return;
  platform::AdNetwork* net = pf_.ads;
  if (!net) {
    house_ads_ = std::make_unique<ads::House_ads>(pf_.scheduler, pf_.settings.ads_fill, pf_.settings.ads_latency);
    house_ads_->bind(registry_);
    net = house_ads_.get();
  }
  platform::BackupShelf* shelf = pf_.shelf;
  if (!shelf) {
    memory_shelf_ = std::make_unique<platform::MemoryBackupShelf>();
    shelf = memory_shelf_.get();
  }
  main_ = std::make_unique<MainScreen>(*ctx_, *tracks_, *net, *shelf);
  main_->play_panel.Load_names_file(assets_ / "names.txt");
  // The leaderboard shows the same generated players as the match results; a name picked for
  // the player comes from them too.
  main_->rating_panel.name_list = main_->play_panel.name_list;
  main_->name_panel.name_list = main_->play_panel.name_list;
  // Back on the main panel leaves the app: the record is written first.
  main_->panel_manager.quit = [this] {
    quit();
    pf_.device.quit_app();
  };
  main_->saves_panel.quit = main_->panel_manager.quit;
  // Back on the reward panel credits every item already paid for and shows the summary; back on the
  // summary closes it.
  main_->panel_manager.finish_reward = [this] { main_->add_reward.Back(); };
  main_->panel_manager.close_overlay = [this] { return main_->odds_panel.Back() || main_->saves_panel.Back(); };
  start_ = std::make_unique<core::StartGame>(*ctx_);
  main_started_ = true;
  start_->Start_Game();
}

void Game::pause() {
  // The record written on pause holds the whole play, as on quit.
  if (main_) main_->play_panel.Finish();
  hub_->App_pause();
}
void Game::resume() { hub_->App_resume(); }
void Game::quit() {
  if (!loaded_) return;
  // Leaving in the middle of a chest credits what the player has paid for, as the back key does; a
  // reward still waiting behind its advertisement is opened first, as its price is already taken.
  if (main_ && save_->reward_pending && main_->panel_manager.open_panel != shell::panel::addreward)
    hub_->Open_add_reward();
  if (main_ && main_->panel_manager.open_panel == shell::panel::addreward) main_->add_reward.Finish();
  if (main_) main_->play_panel.Finish();
  hub_->App_quit();
  // The record is written off the window's thread; quitting waits for it, so nothing is lost.
  save_->Finish_writes();
}

void Game::start_loading_screen(platform::SceneLoader& loader) {
  if (load_ || main_started_) return;
  instance_ = std::make_unique<shell::Instance>(instance_slot_);
  load_ = std::make_unique<services::LoadData>(*ctx_, loader);
  load_->on_loaded = [this] { start_main_screen(); };
  load_->Start();
}

bool Game::press(const std::string& operation, const std::vector<int>& args) {
  return main_ && main_->new_button.Click(operation, args);
}

void Game::back_key() {
  // An ad on screen takes the key, as the phone's ad screen would.
  if (house_ads_ && house_ads_->Back()) return;
  if (main_) main_->panel_manager.Back_key();
}

void Game::esc_key() {
  if (house_ads_ && house_ads_->Back()) return;
  if (main_) main_->panel_manager.Esc_key();
}

}  // namespace game
