// One simulated player on the real game: the same components, data and operations the window
// presses, over a manual clock, an in-memory store and seeded draws.
#include <algorithm>

#include "core/hero_list.h"
#include "core/save.h"
#include "game/game.h"
#include "heroes/hero_full_info.h"
#include "platform/headless_platform.h"
#include "progression/pass_panel.h"
#include "progression/shop_panel.h"
#include "progression/tracks.h"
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

  bool start(bool views_shown) {
    if (!game_.ok()) return false;
    game_.load_save();
    // Nothing to lose here: the record is turned into text once, when the run ends.
    game_.context().save.Hold_writes();
    // No window: views leave what only the eye reads.
    game_.registry().set_shown(views_shown);
    game_.start_main_screen();
    wait(0.5);
    // A new player: language, then a name.
    press("language_panel.New_Language", {0});
    if (auto* name = dynamic_cast<ui::Input*>(game_.registry().find_element("Name_panel.inputField")))
      name->edit("Sim");
    press("Name_panel.Ok");
    wait(0.5);
    // The elements the player looks at, found once: a name is looked up at start, never per step.
    auto& ui = game_.registry();
    interstitial_ = ui.find_element("House_ads.interstitial");
    closable_ = ui.find_element("House_ads.can_close");
    rewarded_ = ui.find_element("House_ads.rewarded");
    main_panel_ = ui.find_element("Panel_Manager.main_panel");
    play_panel_ = ui.find_element("Panel_Manager.play_panel");
    exit_b_ = ui.find_element("Play_panel.exit_b");
    reward_panel_ = ui.find_element("Panel_Manager.addreward_panel");
    power_choice_ = ui.find_element("Add_reward.reward_10");
    const ui::Element* pass = ui.find_element("Pass_panel.reward_mass");
    const int pass_nodes = pass ? pass->get_int("count") : 0;
    for (int n = 0; n < pass_nodes; ++n) pass_nodes_.push_back(ui.find_element("Pass_reward.panel_" + std::to_string(n)));
    for (int n = 0; n < 128; ++n) {
      const ui::Element* reached = ui.find_element("Reward.reward_ok_panel_" + std::to_string(n));
      if (!reached) break;
      road_nodes_.push_back({reached, ui.find_element("Reward.reward_ok_" + std::to_string(n))});
    }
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
    if (p.open_chests) open_chests();
    if (p.spend) buy_pass();
    if (p.claim) claim_all();
    if (p.ads) watch_gifts();
    if (p.level_up) level_up_all();
    if (p.spend) shop(p);
    // Royal chests with the cristals above the reserve (all of them with buy_royal); none before
    // the pass is bought, which comes first.
    const int keep = p.buy_royal ? 0 : !p.spend ? -1 : rec().buy_pass ? p.reserve_cristals : kPassPrice;
    if (keep >= 0)
      for (int guard = 0; guard < 100 && rec().cristals_count - keep >= rewards::Chest_panel::kChestPrice; ++guard)
        take_reward("Chest_panel.Open_chest_3");
    if (p.open_chests) open_chests();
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
    s.pass_bought = r.buy_pass;
    s.matches = r.statistics[1];
    return s;
  }

  int catalogue_size() { return game_.heroes().count(); }
  // Heroes of each rarity in the catalogue.
  std::array<int, 7> catalogue_by_rarity() {
    std::array<int, 7> n{};
    for (const auto& row : game_.heroes().hero_Excel_List.Hero_list)
      if (row.rarity >= 0 && row.rarity < 7) ++n[static_cast<std::size_t>(row.rarity)];
    return n;
  }
  int road_end() {
    const auto* t = game_.tracks();
    return t && !t->road.empty() ? t->road.back().threshold : 0;
  }
  // The record is written, and its text is what the player has in the end.
  std::string finish() {
    game_.context().save.Release_writes();
    return game_.context().save.save_json;
  }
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
  static bool visible(const ui::Element* e) { return e && e->visible(); }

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
    for (int guard = 0; guard < 200 && !visible(play_panel_) && quiet < 2.0; ++guard) {
      wait(0.25);
      quiet = ad_on() ? 0 : quiet + 0.25;
    }
    for (int guard = 0; guard < 600 && visible(play_panel_) && !visible(exit_b_); ++guard)
      wait(0.5);
    if (visible(play_panel_)) press("Play_panel.Close_panel");
    wait(0.5);
  }

  // Presses what grants a reward and taps the reward panel through to its end. A press the game
  // refuses (locked, claimed, too dear) opens nothing and costs only the press.
  void take_reward(const std::string& op, const std::vector<int>& args = {}) {
    if (!press(op, args)) return;
    if (game_.context().save.Takes_reward() && !visible(reward_panel_)) return;
    settle();
  }

  // Waits until nothing covers the panels and the game takes a reward again, as a player would
  // before the next press: an ad closes (see wait), a reward held back under it comes, and the
  // reward panel is tapped through to its end, a power choice answered with the active hero.
  void settle() {
    auto& save = game_.context().save;
    for (int guard = 0; guard < 400; ++guard) {
      if (visible(reward_panel_)) {
        const core::Hero* active = rec().active_hero();
        if (visible(power_choice_) && active)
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
    return game_.context().save.ads || (interstitial_ && interstitial_->visible()) || visible(rewarded_);
  }

  void to_main() {
    if (!visible(main_panel_)) press("Panel_Manager.Back_main");
  }

  void claim_all() {
    // Only what the page shows as ready is pressed: a refused press would only say so.
    press("Rewards_panel.Open");
    for (std::size_t node = 0; node < road_nodes_.size(); ++node)
      if (visible(road_nodes_[node].first) && !visible(road_nodes_[node].second))
        take_reward("Reward.Add_reward", {static_cast<int>(node)});
    to_main();
    press("Pass_panel.Open");
    for (std::size_t node = 0; node < pass_nodes_.size(); ++node)
      if (pass_nodes_[node] && pass_nodes_[node]->get_bool("ready"))
        take_reward("Pass_reward.Add_reward", {static_cast<int>(node)});
    to_main();
  }

  void open_chests() {
    for (int guard = 0; guard < 500 && rec().chest_1_count > 0; ++guard) take_reward("Chest_panel.Open_chest_1");
    for (int guard = 0; guard < 500 && rec().chest_2_count > 0; ++guard) take_reward("Chest_panel.Open_chest_2");
  }

  static constexpr int kPassPrice = progression::Pass_panel::kPassPrice;

  void buy_pass() {
    if (rec().buy_pass || rec().cristals_count < kPassPrice) return;
    press("Pass_panel.Open");
    take_reward("Pass_panel.Buy_pass");
    to_main();
  }

  // Stars buy the shop's royal chest; coins above the reserve buy cristals.
  void shop(const Policy& p) {
    using Shop = progression::Shop_panel;
    const auto& chest = Shop::kBundles[6];
    const auto& cristals = Shop::kBundles[4];
    const bool stars = rec().star_count >= chest.price;
    const bool coins = rec().coint_count - p.reserve_coins >= cristals.price;
    if (!stars && !coins) return;
    press("Shop_panel.Open");
    for (int guard = 0; guard < 50 && rec().star_count >= chest.price; ++guard)
      take_reward(std::string("Shop_panel.") + chest.op);
    for (int guard = 0; guard < 50 && rec().coint_count - p.reserve_coins >= cristals.price; ++guard)
      take_reward(std::string("Shop_panel.") + cristals.op);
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

  // Whether the hero has the power and the coins for its next level, as its card shows.
  bool ready(const core::Hero& h) {
    using Info = heroes::Hero_full_info;
    if (h.power_lv < 1 || h.power_lv >= Info::kLevels) return false;
    const auto at = static_cast<std::size_t>(h.power_lv - 1);
    return h.power >= Info::up_lv_power[at] && rec().coint_count >= Info::price[at];
  }

  // Opens only the heroes that are ready, one after another, and goes back once.
  void level_up_all() {
    bool opened = false;
    const std::size_t owned = rec().list_hero.size();
    for (std::size_t i = 0; i < owned; ++i) {
      const core::Hero& hero = *rec().list_hero[i];
      if (!ready(hero)) continue;
      if (!press("Hero_full_info.Open_panel", {hero.id})) return;
      opened = true;
      for (int guard = 0; guard < 9 && ready(hero); ++guard) {
        const int before = hero.power_lv;
        press("Hero_full_info.Up_LV");
        wait(1.3);  // the level-up goes on after its interstitial check
        settle();
        if (hero.power_lv == before) break;
      }
    }
    if (opened) to_main();
  }

  platform::HeadlessPlatform<platform::ManualClock, CountedRandom, platform::MemorySettingsStore,
                             platform::MemoryDebugLog>
      platform_;
  game::Game game_;
  const ui::Element* interstitial_ = nullptr;
  const ui::Element* closable_ = nullptr;
  const ui::Element* rewarded_ = nullptr;
  const ui::Element* main_panel_ = nullptr;
  const ui::Element* play_panel_ = nullptr;
  const ui::Element* exit_b_ = nullptr;
  const ui::Element* reward_panel_ = nullptr;
  const ui::Element* power_choice_ = nullptr;
  // Per node of the road: reached, and claimed; per node of the pass: its card.
  std::vector<std::pair<const ui::Element*, const ui::Element*>> road_nodes_;
  std::vector<const ui::Element*> pass_nodes_;
  double day_seconds_ = 0;
};

}  // namespace

PlayerRun simulate_player(const std::filesystem::path& assets, const Policy& policy, int days,
                          std::uint64_t seed, bool views_shown) {
  PlayerRun run;
  Player player(assets, seed);
  if (!player.start(views_shown)) return run;
  const int all = player.catalogue_size();
  const auto by_rarity = player.catalogue_by_rarity();
  const int road_end = player.road_end();
  auto mark = [&](Milestone m, bool now, int d) {
    auto& at = run.reached[static_cast<std::size_t>(m)];
    if (at < 0 && now) at = d;
  };
  for (int d = 1; d <= days; ++d) {
    player.day(policy);
    run.days.push_back(player.sample());
    const DaySample& s = run.days.back();
    if (run.collection_day < 0 && all > 0 && s.heroes >= all) run.collection_day = d;
    mark(Milestone::road_end, road_end > 0 && s.booty >= road_end, d);
    mark(Milestone::pass_70, s.pass_level >= progression::kPassLevels, d);
    mark(Milestone::collection, all > 0 && s.heroes >= all, d);
    for (std::size_t k = 0; k < 7; ++k)
      mark(static_cast<Milestone>(Milestone::rarity_complete_0 + static_cast<int>(k)),
           by_rarity[k] > 0 && s.heroes_by_rarity[k] >= by_rarity[k], d);
  }
  run.record = player.finish();
  run.draws = player.draws();
  return run;
}

}  // namespace sim
