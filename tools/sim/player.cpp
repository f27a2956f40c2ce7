// One simulated player on the real game: the same components, data and operations the window
// presses, over a manual clock, an in-memory store and seeded draws.
#include <algorithm>

#include "core/hero_list.h"
#include "core/save.h"
#include "game/game.h"
#include "platform/headless_platform.h"
#include "rewards/chest_panel.h"
#include "sim.h"
#include "ui/elements.h"
#include "ui/registry.h"

namespace sim {
namespace {

// Seeded draws, counted: the bench times as many bare draws beside a run.
class CountedRandom final : public platform::Random {
 public:
  explicit CountedRandom(std::uint64_t seed) : engine_(seed) {}
  int range(int min, int max_exclusive) override {
    ++draws;
    return engine_.range(min, max_exclusive);
  }
  float range_real(float min, float max) override {
    ++draws;
    return engine_.range_real(min, max);
  }
  long long draws = 0;

 private:
  platform::StdRandom engine_;
};

class Player {
 public:
  Player(const std::filesystem::path& assets, std::uint64_t seed)
      : platform_(assets, std::tuple{seed}), game_(platform_.pf, assets) {}

  bool start() {
    if (!game_.ok()) return false;
    game_.load_save();
    // Nothing to lose here: the record is turned into text once, when the run ends.
    game_.context().save.Hold_writes();
    // No window: views leave what only the eye reads.
    game_.registry().set_shown(false);
    game_.start_main_screen();
    wait(0.5);
    // A new player: language, then a name.
    press("language_panel.New_Language", {0});
    if (auto* name = dynamic_cast<ui::Input*>(game_.registry().find_element("Name_panel.inputField")))
      name->edit("Sim");
    press("Name_panel.Ok");
    wait(0.5);
    interstitial_ = game_.registry().find_element("House_ads.interstitial");
    closable_ = game_.registry().find_element("House_ads.can_close");
    return true;
  }

  // Each press is made from the page that shows its button, as in the window: the reward panel
  // goes back to the page it was opened from.
  void day(const Policy& p) {
    game_.resume();
    settle();
    to_main();
    if (p.shop_gift) {
      press("Shop_panel.Open");
      take_reward("Shop_panel.Add_Free");
      to_main();
    }
    for (int i = 0; i < p.plays_per_day; ++i) play(p.matches_per_play);
    if (p.open_chests) {
      for (int guard = 0; guard < 500 && rec().chest_1_count > 0; ++guard) take_reward("Chest_panel.Open_chest_1");
      for (int guard = 0; guard < 500 && rec().chest_2_count > 0; ++guard) take_reward("Chest_panel.Open_chest_2");
    }
    if (p.buy_royal)
      for (int guard = 0; guard < 100 && rec().cristals_count >= rewards::Chest_panel::kChestPrice; ++guard)
        take_reward("Chest_panel.Open_chest_3");
    if (p.claim) claim_all();
    if (p.ads) watch_gifts();
    if (p.level_up) level_up_all();
    settle();
    game_.pause();
    // The night: the game is closed, only the wall clock moves.
    platform_.clock.advance(86400.0 - day_seconds_);
    day_seconds_ = 0;
  }

  DaySample sample() {
    const auto& r = rec();
    DaySample s;
    s.booty = r.booty_count;
    s.coins = r.coint_count;
    s.cristals = r.cristals_count;
    s.stars = r.star_count;
    s.heroes = static_cast<int>(r.list_hero.size());
    for (const auto& h : r.list_hero) {
      if (h->rarity >= 0 && h->rarity < 7) ++s.heroes_by_rarity[static_cast<std::size_t>(h->rarity)];
    }
    s.pass_level = r.lv_pass_count;
    s.matches = r.statistics[1];
    return s;
  }

  int catalogue_size() { return game_.heroes().count(); }
  void finish() { game_.context().save.Release_writes(); }
  long long draws() const { return platform_.random.draws; }

 private:
  core::Save_json& rec() { return game_.context().save.save; }

  void wait(double seconds) {
    // Small steps: routines that tick quickly still see time pass in order.
    for (double left = seconds; left > 1e-9; left -= 0.25) {
      const double dt = std::min(0.25, left);
      platform_.clock.advance(dt);
      platform_.scheduler.advance(dt);
      day_seconds_ += dt;
      // A player closes an interstitial as soon as it lets them; until then the game holds back
      // what was asked for under it (a chest, a claim).
      if (interstitial_ && interstitial_->visible() && closable_ && closable_->visible()) game_.back_key();
    }
  }
  bool press(const std::string& op, const std::vector<int>& args = {}) {
    const bool known = game_.press(op, args);
    wait(0.15);
    return known;
  }
  bool visible(std::string_view name) {
    const ui::Element* e = game_.registry().find_element(name);
    return e && e->visible();
  }

  void play(int matches) {
    for (int guard = 0; guard < 40 && rec().game_play_count < matches; ++guard) {
      const int before = rec().game_play_count;
      press("Play_panel.Plus_game");
      if (rec().game_play_count == before) break;
    }
    for (int guard = 0; guard < 40 && rec().game_play_count > matches; ++guard) {
      const int before = rec().game_play_count;
      press("Play_panel.Minus_game");
      if (rec().game_play_count == before) break;
    }
    settle();
    if (!press("Play_panel.Check_start_game")) return;
    // The match starts at once, or shortly after the interstitial before it is closed (see wait);
    // a refused press starts nothing.
    double quiet = 0;
    for (int guard = 0; guard < 200 && !visible("Panel_Manager.play_panel") && quiet < 2.0; ++guard) {
      wait(0.25);
      quiet = ad_on() ? 0 : quiet + 0.25;
    }
    for (int guard = 0; guard < 600 && visible("Panel_Manager.play_panel") && !visible("Play_panel.exit_b"); ++guard)
      wait(0.5);
    if (visible("Panel_Manager.play_panel")) press("Play_panel.Close_panel");
    wait(0.5);
  }

  // Presses what grants a reward and taps the reward panel through to its end. A press the game
  // refuses (locked, claimed, too dear) opens nothing and costs only the press.
  void take_reward(const std::string& op, const std::vector<int>& args = {}) {
    if (!press(op, args)) return;
    if (game_.context().save.Takes_reward() && !visible("Panel_Manager.addreward_panel")) return;
    settle();
  }

  // Waits until nothing covers the panels and the game takes a reward again, as a player would
  // before the next press: an ad closes (see wait), a reward held back under it comes, and the
  // reward panel is tapped through to its end, a power choice answered with the active hero.
  void settle() {
    auto& save = game_.context().save;
    for (int guard = 0; guard < 400; ++guard) {
      if (visible("Panel_Manager.addreward_panel")) {
        const core::Hero* active = rec().active_hero();
        if (visible("Add_reward.reward_10") && active)
          press("Add_reward.Chose_hero_add_power", {active->id});
        else
          game_.back_key();
        wait(0.7);
      } else if (!save.Takes_reward() || ad_on()) {
        wait(0.5);
      } else {
        return;
      }
    }
  }

  // An ad on screen, or its flow not yet over.
  bool ad_on() {
    return game_.context().save.ads || (interstitial_ && interstitial_->visible()) || visible("House_ads.rewarded");
  }

  void to_main() {
    if (!visible("Panel_Manager.main_panel")) press("Panel_Manager.Back_main");
  }

  void claim_all() {
    press("Rewards_panel.Open");
    for (int node = 0; node < 128; ++node)
      if (!rec().reward_add[static_cast<std::size_t>(node)]) take_reward("Reward.Add_reward", {node});
    to_main();
    press("Pass_panel.Open");
    const ui::Element* pass = game_.registry().find_element("Pass_panel.reward_mass");
    const int nodes = pass ? pass->get_int("count") : 0;
    for (int node = 0; node < nodes; ++node) take_reward("Pass_reward.Add_reward", {node});
    to_main();
  }

  void watch_gifts() {
    press("Ads_panel.Open");
    for (int gift = 0; gift < 3; ++gift) {
      if (!press("Ads_panel.Show_ads_reward", {gift})) break;
      wait(12.5);  // a rewarded ad watched to its end
      settle();
    }
    to_main();
  }

  void level_up_all() {
    const int owned = static_cast<int>(rec().list_hero.size());
    for (int i = 0; i < owned; ++i) {
      const int id = rec().list_hero[static_cast<std::size_t>(i)]->id;
      if (!press("Hero_full_info.Open_panel", {id})) return;
      for (int guard = 0; guard < 9; ++guard) {
        const int before = rec().list_hero[static_cast<std::size_t>(i)]->power_lv;
        press("Hero_full_info.Up_LV");
        wait(1.3);  // the level-up goes on after its interstitial check
        if (rec().list_hero[static_cast<std::size_t>(i)]->power_lv == before) break;
      }
      game_.back_key();
      wait(0.3);
    }
    to_main();
  }

  platform::HeadlessPlatform<platform::ManualClock, CountedRandom, platform::MemorySettingsStore,
                             platform::MemoryDebugLog>
      platform_;
  game::Game game_;
  const ui::Element* interstitial_ = nullptr;
  const ui::Element* closable_ = nullptr;
  double day_seconds_ = 0;
};

}  // namespace

PlayerRun simulate_player(const std::filesystem::path& assets, const Policy& policy, int days,
                          std::uint64_t seed) {
  PlayerRun run;
  Player player(assets, seed);
  if (!player.start()) return run;
  const int all = player.catalogue_size();
  for (int d = 1; d <= days; ++d) {
    player.day(policy);
    run.days.push_back(player.sample());
    if (run.collection_day < 0 && all > 0 && run.days.back().heroes >= all) run.collection_day = d;
  }
  player.finish();
  run.draws = player.draws();
  return run;
}

}  // namespace sim
