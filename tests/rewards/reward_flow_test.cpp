// A chest bought with cristals in the whole headless game, over the real file store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>

#include "core/save.h"
#include "game/desktop_platform.h"
#include "game/game.h"
#include "rewards/add_reward.h"
#include "rewards/chest_panel.h"
#include "support/files.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::read_file;
using nlohmann::json;
using testing::ElementsAre;

// The royal chest's price, as the chest panel charges it.
constexpr int kRoyal = rewards::Chest_panel::kChestPrice;

struct App {
  game::Options options;
  game::DesktopPlatform desktop;
  game::Game game;

  App(const fs::path& dir, int seed)
      : options(make_options(dir, seed)),
        desktop(options, dir, testing_support::data_dir(), false),
        game(desktop.platform(), testing_support::data_dir()) {
    game.load_save();
    game.start_main_screen();
    desktop.scheduler().advance(0.1);
  }
  ui::Registry& ui() { return game.registry(); }
  void call(const char* op) { (*ui().find_operation(op))({}); }
  bool visible(const std::string& name) { return ui().find_element(name)->visible(); }
  std::vector<int> steps() {
    std::vector<int> v;
    for (int i = 0; i < rewards::Add_reward::kSteps; ++i)
      if (visible("Add_reward.reward_" + std::to_string(i))) v.push_back(i);
    return v;
  }
  void advance(double s) { desktop.scheduler().advance(s); }

 private:
  static game::Options make_options(const fs::path& dir, int seed) {
    game::Options o;
    o.data_dir = dir;
    o.lang = "English";
    o.seed = seed;
    return o;
  }
};

json stored(const fs::path& dir) {
  std::ifstream in(dir / "Save", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return json::parse(text.str());
}

TEST(RewardFlow, CristalChestShowsEveryItemAndTheRecordHoldsThem) {
  for (int seed : {3, 11, 29, 54}) {
    SCOPED_TRACE(seed);
    TempDir dir{"chestbound_reward"};
    App app(dir.path, seed);
    auto& rec = app.game.save().save;
    auto& ev = app.game.events();
    rec.cristals_count = kRoyal;
    ev.open_main_panel_event.publish();  // the chest button sits on the main panel

    // Every grant in order, as "panel amount".
    std::vector<std::string> grants;
    int coins = 0, cristals = 0, power = 0, tickets_events = 0;
    std::vector<int> new_heroes;
    ev.new_coint_event.subscribe([&](int a) { coins += a; grants.push_back("coins " + std::to_string(a)); });
    ev.new_cristal_event.subscribe([&](int a) { cristals += a; grants.push_back("cristals " + std::to_string(a)); });
    ev.add_power_event.subscribe([&](int, int a) { power += a; grants.push_back("power " + std::to_string(a)); });
    ev.add_ticket_reward_event.subscribe([&] { ++tickets_events; grants.push_back("tickets"); });
    ev.add_tokenX2_reward_event.subscribe([&] { grants.push_back("token"); });
    ev.add_hero_event.subscribe([&](int id) { new_heroes.push_back(id); grants.push_back("hero"); });

    app.call("Chest_panel.Open_chest_3");
    ASSERT_TRUE(app.visible("Panel_Manager.addreward_panel"));
    EXPECT_EQ(rec.cristals_count, 0);
    EXPECT_THAT(app.steps(), ElementsAre(2));
    const auto heroes_before = rec.list_hero.size();

    // Tap through: each accepted tap shows one step and one grant; a second tap at once is dropped.
    std::vector<int> shown;
    for (int guard = 0; guard < 20 && !app.visible("Add_reward.reward_11"); ++guard) {
      app.advance(2.1);
      const auto before = grants.size();
      app.call("Add_reward.Show_open_chest");
      app.advance(0.35);  // the chest's coins come 0.3 s after the tap
      app.call("Add_reward.Show_open_chest");
      const auto now = app.steps();
      ASSERT_EQ(now.size(), 1u);
      if (now[0] == 11) break;
      shown.push_back(now[0]);
      EXPECT_EQ(grants.size(), before + 1) << "panel " << now[0];
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], 4);  // the chest opens with its coins
    ASSERT_THAT(app.steps(), ElementsAre(11));

    // The summary shows every amount that was granted.
    auto line = [&](int i) { return app.ui().find_element("Add_reward.reward_add_" + std::to_string(i))->visible(); };
    auto line_t = [&](int i) {
      return app.ui().find_element("Add_reward.reward_add_t_" + std::to_string(i))->get_string("text");
    };
    EXPECT_TRUE(line(0));
    EXPECT_EQ(line_t(0), std::to_string(coins));
    int summed_power = 0;
    for (int i = 2; i <= 8; ++i)
      if (line(i)) summed_power += std::stoi(line_t(i));
    EXPECT_EQ(summed_power, power);
    if (cristals > 0) {
      EXPECT_TRUE(line(1) || line(10));
    }
    EXPECT_EQ(line(12), tickets_events > 0);
    EXPECT_EQ(line(9), !new_heroes.empty());

    app.advance(0.6);
    app.call("Add_reward.Show_open_chest");
    EXPECT_TRUE(app.steps().empty());
    EXPECT_FALSE(app.visible("Panel_Manager.addreward_panel"));

    // Closing wrote the record: coins, cristals, power and any new hero.
    app.desktop.store().flush();  // written off the game's thread
    const json saved = stored(dir.path);
    EXPECT_EQ(saved["coint_count"].get<int>(), coins);
    EXPECT_EQ(saved["cristals_count"].get<int>(), cristals);
    int saved_power = 0;
    std::vector<int> ids;
    for (const auto& h : saved["list_hero"]) {
      saved_power += h["power"].get<int>();
      ids.push_back(h["id"].get<int>());
    }
    EXPECT_EQ(saved_power, power);
    EXPECT_EQ(ids.size(), rec.list_hero.size());
    if (rec.list_hero.size() > heroes_before) {
      EXPECT_THAT(ids, testing::Contains(rec.list_hero.back()->id));
    }
  }
}

// Leaving a chest half-shown with the back key must not lose what the player paid for.
TEST(RewardFlow, BackKeyMidChestCreditsEveryItemAndWritesTheRecord) {
  TempDir dir{"chestbound_reward"};
  App app(dir.path, 7);
  auto& rec = app.game.save().save;
  auto& ev = app.game.events();
  rec.cristals_count = kRoyal;
  ev.open_main_panel_event.publish();
  int coins = 0, power = 0;
  ev.new_coint_event.subscribe([&](int a) { coins += a; });
  ev.add_power_event.subscribe([&](int, int a) { power += a; });

  app.call("Chest_panel.Open_chest_3");
  app.advance(2.1);
  app.call("Add_reward.Show_open_chest");  // the chest opens; its coins follow 0.3 s later
  app.game.back_key();
  app.advance(0.1);
  EXPECT_THAT(app.steps(), ElementsAre(rewards::Step_summary));  // everything, credited, on the summary
  app.game.back_key();
  app.advance(3);

  EXPECT_FALSE(app.visible("Panel_Manager.addreward_panel"));
  EXPECT_TRUE(app.visible("Panel_Manager.main_panel"));
  EXPECT_GT(coins, 0);
  EXPECT_GT(power, 0);  // a kind 2 chest always has main power items
  app.desktop.store().flush();  // written off the game's thread
  const json saved = stored(dir.path);
  EXPECT_EQ(saved["coint_count"].get<int>(), coins);
  int saved_power = 0;
  for (const auto& h : saved["list_hero"]) saved_power += h["power"].get<int>();
  EXPECT_EQ(saved_power, power);
}

TEST(RewardFlow, QuitMidChestCreditsEveryItemBeforeWritingTheRecord) {
  TempDir dir{"chestbound_reward"};
  int coins = 0;
  {
    App app(dir.path, 7);
    auto& ev = app.game.events();
    app.game.save().save.cristals_count = kRoyal;
    ev.open_main_panel_event.publish();
    ev.new_coint_event.subscribe([&](int a) { coins += a; });
    app.call("Chest_panel.Open_chest_3");
    app.advance(2.1);
    app.call("Add_reward.Show_open_chest");
    app.game.quit();
  }
  const json saved = stored(dir.path);
  EXPECT_GT(coins, 0);
  EXPECT_EQ(saved["coint_count"].get<int>(), coins);
}

// A busy machine: the second press comes after a stall in which every timer has run out at once.
// The first chest is still pending, so the second spends nothing and the first closes normally.
TEST(RewardFlow, SecondChestPressAfterAStallSpendsNothingAndThePanelStillLeaves) {
  TempDir dir{"chestbound_reward"};
  App app(dir.path, 7);
  auto& rec = app.game.save().save;
  auto& ev = app.game.events();
  rec.cristals_count = 2 * kRoyal;
  ev.open_main_panel_event.publish();
  int requests = 0;
  ev.addReward_event.subscribe([&](const core::Reward_request&) { ++requests; });

  app.call("Chest_panel.Open_chest_3");
  EXPECT_FALSE(app.game.save().Takes_reward());
  app.advance(30);  // one large step: the one-second guards have all expired
  app.call("Chest_panel.Open_chest_3");
  EXPECT_EQ(rec.cristals_count, kRoyal);
  EXPECT_EQ(requests, 1);

  for (int tap = 0; tap < 20 && app.visible("Panel_Manager.addreward_panel"); ++tap) {
    app.call("Add_reward.Show_open_chest");
    app.advance(2.1);
  }
  EXPECT_FALSE(app.visible("Panel_Manager.addreward_panel"));
  EXPECT_TRUE(app.visible("Panel_Manager.main_panel"));
  EXPECT_TRUE(app.game.save().Takes_reward());
  const int after_first = rec.cristals_count;  // the chest may have held cristals
  app.call("Chest_panel.Open_chest_3");
  EXPECT_EQ(rec.cristals_count, after_first - kRoyal);
  EXPECT_EQ(requests, 2);
}

// Whichever way a reward panel is left, the gate opens again.
TEST(RewardFlow, TheRewardGateOpensAgainAfterBackAndAfterTheInterstitialWait) {
  TempDir dir{"chestbound_reward"};
  App app(dir.path, 7);
  auto& save = app.game.save();
  save.save.cristals_count = 2 * kRoyal;
  save.save.show_ads = true;  // the stand-in controller skips the interstitial after its wait
  app.game.events().open_main_panel_event.publish();
  app.call("Chest_panel.Open_chest_3");
  app.advance(1.2);
  EXPECT_TRUE(app.visible("Panel_Manager.addreward_panel"));
  EXPECT_FALSE(save.Takes_reward());
  app.game.back_key();  // the summary
  app.advance(0.1);
  EXPECT_FALSE(save.Takes_reward());
  app.game.back_key();
  app.advance(1.1);
  EXPECT_FALSE(app.visible("Panel_Manager.addreward_panel"));
  EXPECT_TRUE(save.Takes_reward());
}

}  // namespace
