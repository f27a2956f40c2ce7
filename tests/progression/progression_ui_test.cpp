// The road, the pass and the shop in the real window offscreen: a road claim tapped through and
// back on the road, the pass bought and a level bought, a bundle bought and the free gift taken,
// back in the shop after each, then the record on disk.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "progression/pass_panel.h"
#include "progression/shop_panel.h"
#include "rewards/chest_panel.h"
#include "support/app_run.h"
#include "support/files.h"

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::read_file;
using testing_support::Shot;

namespace {

class ProgressionWindow : public testing_support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    app().flags = {"--seed", "1"};
  }
  std::string shot(const std::string& name) { return app().shot(name); }
  Shot read_shot(const std::string& name) { return app().read_shot(name); }
};

// The reward panel shows one picture for a single reward; a tap after its block closes it.
const char* kTapAway = "wait 1.2\npress Add_reward.Show_open_chest\nwait 1.2\n";

TEST_F(ProgressionWindow, ClaimBuyAndTakeThenBackOnThePageAndInTheRecord) {
  auto& a = app();
  ASSERT_TRUE(a.player());
  const json road = json::parse(read_file(fs::path(CHESTBOUND_DATA_DIR) / "booty_road.json"));
  const int threshold = road["nodes"][0]["threshold"];
  const int road_coins = road["nodes"][0]["count"];
  ASSERT_EQ(road["nodes"][0]["kind"], "coins");
  json rec = a.record();
  rec["booty_count"] = threshold;
  rec["cristals_count"] = 500;
  rec["coint_count"] = 0;
  rec["ticket_count"] = 0;
  rec["shop_free_add"] = false;
  rec["shop_free"] = 0;
  rec["shop_free_count"] = 30;
  rec["dateTime_shop_free"] = "2999-01-01T00:00:00";
  a.store(rec);

  const std::string script =
      "wait 1\npress Rewards_panel.Open\nwait 0.8\n" + shot("road") +
      "press Reward.Add_reward 0\n" + kTapAway + shot("road_after") +
      "press Panel_Manager.Back\nwait 0.5\npress Pass_panel.Open\nwait 0.8\n" + shot("pass") +
      "press Pass_panel.Buy_pass\n" + kTapAway + shot("pass_bought") +
      "press Pass_panel.Buy_lv 0\nwait 0.6\n" + shot("pass_level") +
      "press Panel_Manager.Back\nwait 0.5\npress Shop_panel.Open\nwait 0.8\n" +
      "press Shop_panel.Buy_ticket\n" + kTapAway + shot("shop_bought") +
      "press Shop_panel.Add_Free\n" + kTapAway + shot("shop_gift") + "quit\n";
  const auto run = a.run(script);
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string& err = run.err;
  EXPECT_EQ(err.find("qrc:"), std::string::npos) << err;

  const Shot before = read_shot("road");
  EXPECT_TRUE(before.has("#rewards_panel"));
  EXPECT_TRUE(before.has(sheet_.text("Road.Claim")));
  EXPECT_EQ(before.named("road_booty"), std::to_string(threshold));
  const Shot after = read_shot("road_after");
  EXPECT_TRUE(after.has("#rewards_panel")) << "the reward returns to the road";
  EXPECT_TRUE(after.has("#road_claimed_0"));

  EXPECT_TRUE(read_shot("pass").has("#pass_buy_offer"));
  const Shot bought = read_shot("pass_bought");
  EXPECT_TRUE(bought.has("#pass_panel"));
  EXPECT_TRUE(bought.has("#pass_bought"));
  EXPECT_FALSE(bought.has("#pass_buy_offer"));
  EXPECT_EQ(read_shot("pass_level").named("pass_level"), "1");

  EXPECT_TRUE(read_shot("shop_bought").has("#shop_panel"));
  const Shot gift = read_shot("shop_gift");
  EXPECT_TRUE(gift.has("#shop_panel"));
  const std::string timer = gift.named("gift_timer");
  EXPECT_EQ(timer.size(), 8u) << timer;  // hh:mm:ss until the next gift
  EXPECT_NE(timer, sheet_.text("Shop.Free"));

  const json saved = a.record();
  EXPECT_TRUE(saved["reward_add"][0]);
  EXPECT_FALSE(saved["reward_add"][1]);
  EXPECT_TRUE(saved["buy_pass"]);
  EXPECT_EQ(saved["lv_pass_count"], 1);
  using progression::Pass_panel;
  EXPECT_EQ(saved["cristals_count"], 500 - Pass_panel::kPassPrice - Pass_panel::kLevelPrice -
                                         progression::Shop_panel::kBundles[2].price);
  EXPECT_EQ(saved["ticket_count"], 20);
  EXPECT_EQ(saved["coint_count"], road_coins + 30);
  EXPECT_TRUE(saved["shop_free_add"]);
}

// Every price the window shows is the one the game charges: the royal chest on the main panel,
// the pass and a level on the pass page, each shop card's title and price in the shop's order.
TEST_F(ProgressionWindow, EveryPriceShownIsThePriceCharged) {
  auto& a = app();
  ASSERT_TRUE(a.player());
  // The main panel's chests are built in the background: under emulation that takes a while.
  const auto run = a.run("wait 3\n" + shot("main") + "press Pass_panel.Open\nwait 1.5\n" + shot("pass") +
                         "press Panel_Manager.Back\nwait 0.5\npress Shop_panel.Open\nwait 1.5\n" + shot("shop") +
                         "quit\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(read_shot("main").named("royal_price"), std::to_string(rewards::Chest_panel::kChestPrice));
  using progression::Pass_panel;
  const Shot pass = read_shot("pass");
  EXPECT_EQ(pass.after("pass_buy_offer"), sheet_.text("Pass.BuyPass") + "   " + std::to_string(Pass_panel::kPassPrice));
  EXPECT_EQ(pass.after("pass_buy_level"), "+1 \u00b7 " + std::to_string(Pass_panel::kLevelPrice));
  const Shot shop = read_shot("shop");
  const auto& bundles = progression::Shop_panel::kBundles;
  for (std::size_t i = 0; i < bundles.size(); ++i) {
    const std::string card = "shop_bundle_" + std::to_string(i);
    EXPECT_EQ(shop.after(card, 1), sheet_.text(bundles[i].title)) << card;
    EXPECT_EQ(shop.named("shop_price_" + std::to_string(i)), std::to_string(bundles[i].price)) << card;
  }
}

}  // namespace
