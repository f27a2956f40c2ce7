/*
 * Checks the shop's bundles and its free gift on a simulated clock with scripted random draws. A
 * purchase or a taken gift becomes a reward request through the same hub, so finish_reward() has
 * to come between two that should both succeed. The gift lives in the shared record as a kind, a
 * count and a taken flag. Two routines share the watch over its deadline, ITimer outside the shop
 * page and IShow on it, and events switch between them.
 */
#include "progression/shop_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "progression_world.h"

namespace {

using core::Reward_request;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Shop : progression_test::World {
  progression::Shop_panel shop{ctx};
  // Runs the operation by its registered name, as a card would, and returns false if the name is
  // not registered, so a renamed operation shows up as a failure.
  bool press(const std::string& op) {
    const auto* run = ui.find_operation("Shop_panel." + op);
    if (run) (*run)({});
    return run != nullptr;
  }
  bool itimer() const { return pf.scheduler.routine_running(&shop, "ITimer"); }
  bool ishow() const { return pf.scheduler.routine_running(&shop, "IShow"); }
};

// Each row runs twice, with the exact price and with one less. Buy_power with 95 cristals ends at
// 0 and grants 220 power; with 94 it keeps the 94, grants nothing and raises the notice for that
// balance.
TEST(ShopBundles, EachBundleSellsAtExactlyItsPriceAndNotOneBelow) {
  struct Case {
    const char* op;
    int core::Save_json::*balance;
    int price;
    int marker;
    Reward_request request;
    const char* notice;
  };
  using S = core::Save_json;
  const Case cases[] = {
      {"Buy_power", &S::cristals_count, 95, 1, {"power", 220, 0, "shop"}, "Info.NoCristal"},
      {"Buy_token", &S::cristals_count, 50, 2, {"token", 1000, 0, "shop"}, "Info.NoCristal"},
      {"Buy_ticket", &S::cristals_count, 30, 3, {"tickets", 20, 0, "shop"}, "Info.NoCristal"},
      {"Buy_coint", &S::cristals_count, 100, 4, {"coins", 1000, 0, "shop"}, "Info.NoCristal"},
      {"Buy_cristal", &S::coint_count, 1200, 5, {"cristal", 100, 0, "shop"}, "Info.NoCoint"},
      {"Buy_chest_2", &S::star_count, 500, 6, {"chest", 1, 0, "shop"}, "Info.NoStar"},
      {"Buy_chest_3", &S::star_count, 1500, 7, {"chest", 2, 0, "shop"}, "Info.NoStar"},
  };
  for (const auto& c : cases) {
    for (int have : {c.price, c.price - 1}) {
      Shop w;
      // Plenty of the other two balances: only the named one may decide.
      w.rec().cristals_count = w.rec().coint_count = w.rec().star_count = 100000;
      // This has to follow the line that fills all three balances, or the amount under test would
      // be overwritten.
      w.rec().*c.balance = have;
      w.ev.open_shop_panel_event.publish();
      const bool ok = have == c.price;
      const auto& card = w.shop.buy_ok[static_cast<std::size_t>(c.marker)];
      EXPECT_EQ(card.visible(), ok) << c.op << " " << have;
      // The card the window shows in this place presses this bundle and shows its price.
      EXPECT_EQ(card.get_string("op"), std::string("Shop_panel.") + c.op);
      EXPECT_EQ(card.get_int("price"), c.price) << c.op;
      ASSERT_TRUE(w.press(c.op)) << c.op;
      EXPECT_EQ(w.rec().*c.balance, ok ? 0 : have) << c.op << " " << have;
      if (ok) {
        EXPECT_THAT(w.granted, ElementsAre(c.request)) << c.op;
        EXPECT_THAT(w.notices, IsEmpty()) << c.op;
        // The purchase left the balance at 0, so the card must stop showing as affordable without
        // the page being opened again.
        EXPECT_FALSE(w.shop.buy_ok[static_cast<std::size_t>(c.marker)].visible()) << c.op;
      } else {
        EXPECT_THAT(w.granted, IsEmpty()) << c.op;
        EXPECT_THAT(w.notices, ElementsAre(w.text(c.notice))) << c.op;
      }
      for (int* other : {&w.rec().cristals_count, &w.rec().coint_count, &w.rec().star_count})
        if (other != &(w.rec().*c.balance)) {
          // Catches a purchase charged to the wrong balance, which the check on the named one
          // alone could miss.
          EXPECT_EQ(*other, 100000) << c.op;
        }
    }
  }
}

// The hub drops a second request within a second: without the gate the price is paid twice and
// one bundle arrives.
TEST(ShopBundles, TwoQuickPurchasesSpendOnce) {
  Shop w;
  w.ev.new_shop_free_event.publish();  // a gift waits, 30 minutes to go
  // Exactly two purchases at 95, so the second press is refused for its timing and not for lack of
  // cristals.
  w.rec().cristals_count = 190;
  w.shop.Buy_power();
  w.advance(0.1);
  w.shop.Buy_power();
  // The gift goes through the same gate: its taken flag must stay false, or it would be lost
  // without a reward.
  w.shop.Add_Free();
  EXPECT_EQ(w.rec().cristals_count, 95);
  EXPECT_FALSE(w.rec().shop_free_add);
  EXPECT_THAT(w.granted, ElementsAre(Reward_request{"power", 220, 0, "shop"}));

  w.finish_reward();
  w.shop.Buy_power();
  EXPECT_EQ(w.rec().cristals_count, 0);
  EXPECT_EQ(w.granted.size(), 2u);
}

TEST(ShopFreeGift, DrawsCristalsFrom5To15OrCoinsFrom15To55) {
  struct Case {
    int kind_draw, count_draw;
    int kind, count;
    bool cristal_picture;
  };
  for (const Case c : {Case{1, -100, 1, 5, true}, Case{1, 100, 1, 15, true}, Case{0, -100, 0, 15, false},
                       Case{0, 100, 0, 55, false}}) {
    Shop w;
    // The first draw picks the kind, 1 for cristals and 0 for coins, and the second the count.
    // Draws of -100 and 100 come out as the ends of the range, for cristals 5 and 15.
    w.random.push({c.kind_draw, c.count_draw});
    w.ev.new_shop_free_event.publish();
    EXPECT_EQ(w.rec().shop_free, c.kind);
    EXPECT_EQ(w.rec().shop_free_count, c.count);
    EXPECT_EQ(w.shop.count_free_t.text(), std::to_string(c.count));
    EXPECT_EQ(w.shop.icon_2.visible(), c.cristal_picture);
    EXPECT_EQ(w.shop.icon_1.visible(), !c.cristal_picture);
    EXPECT_FALSE(w.rec().shop_free_add);
    EXPECT_EQ(w.shop.timer_t.text(), w.text("Shop.Free"));
  }
}

TEST(ShopFreeGift, ATakenGiftCountsDownAndIsRenewedAfter30Minutes) {
  Shop w;
  w.ev.startGame_event.publish();
  w.random.push({1, 12});
  w.ev.new_shop_free_event.publish();
  w.ev.open_main_panel_event.publish();
  EXPECT_TRUE(w.shop.free.visible());
  w.ev.open_shop_panel_event.publish();
  EXPECT_TRUE(w.shop.buy_ok[0].visible());

  w.shop.Add_Free();
  // Unlike a bundle, the gift's request does not name the shop as its source.
  EXPECT_THAT(w.granted, ElementsAre(Reward_request{"cristal", 12, 0}));
  EXPECT_TRUE(w.shop.block.visible());
  EXPECT_FALSE(w.shop.buy_ok[0].visible());
  EXPECT_EQ(w.shop.timer_t.text(), "00:30:00");
  w.finish_reward();
  w.shop.Add_Free();  // the same gift cannot be taken twice
  EXPECT_EQ(w.granted.size(), 1u);
  // finish_reward() let one second pass, hence 29:59 and not 30:00.
  EXPECT_EQ(w.shop.timer_t.text(), "00:29:59");
  w.advance(60);
  EXPECT_EQ(w.shop.timer_t.text(), "00:28:59");

  // 28:59 is 1739 seconds and this advances 1738, stopping one second short to show that the gift
  // is not renewed early.
  w.advance(29 * 60 - 2);
  EXPECT_EQ(w.shop.timer_t.text(), "00:00:01");
  EXPECT_TRUE(w.rec().shop_free_add);
  // The draws are queued before the last second passes, because the renewal makes its draws at
  // that moment.
  w.random.push({0, 40});
  w.advance(1);
  EXPECT_FALSE(w.rec().shop_free_add);
  EXPECT_EQ(w.rec().shop_free, 0);
  EXPECT_EQ(w.rec().shop_free_count, 40);
  EXPECT_FALSE(w.shop.block.visible());
  EXPECT_EQ(w.shop.timer_t.text(), w.text("Shop.Free"));
  EXPECT_TRUE(w.shop.icon_1.visible());
}

// The deadline counts for a gift nobody took as well: after 30 minutes the 7 cristals give way to
// 20 coins, with the shop page never opened.
TEST(ShopFreeGift, AnUntakenGiftIsReplacedWhenItsDeadlinePassesOffThePanel) {
  Shop w;
  w.ev.startGame_event.publish();
  w.random.push({1, 7});
  w.ev.new_shop_free_event.publish();
  w.ev.open_main_panel_event.publish();
  EXPECT_TRUE(w.itimer());
  EXPECT_FALSE(w.ishow());
  w.random.push({0, 20});
  w.advance(30 * 60);
  EXPECT_EQ(w.rec().shop_free, 0);
  EXPECT_EQ(w.rec().shop_free_count, 20);
  // The new gift's refresh hands the watch to the panel's routine until the main panel opens.
  EXPECT_TRUE(w.ishow());
  EXPECT_FALSE(w.itimer());
  w.ev.open_main_panel_event.publish();
  EXPECT_TRUE(w.itimer());
  EXPECT_FALSE(w.ishow());
  EXPECT_TRUE(w.shop.free.visible());
}

// Exactly one of the two routines runs at any step checked here. Both at once would watch the same
// deadline twice.
TEST(ShopFreeGift, OpeningTheShopSwitchesToItsRefreshAndLeavingSwitchesBack) {
  Shop w;
  w.ev.startGame_event.publish();
  EXPECT_TRUE(w.itimer());
  w.ev.open_shop_panel_event.publish();
  EXPECT_TRUE(w.ishow());
  EXPECT_FALSE(w.itimer());
  w.ev.open_shop_panel_event.publish();  // opened again: still one refresh
  w.ev.open_main_panel_event.publish();
  EXPECT_TRUE(w.itimer());
  EXPECT_FALSE(w.ishow());
  // With the gift marked as taken, the main panel's sign for it must be gone the next time that
  // panel opens.
  w.rec().shop_free_add = true;
  w.ev.open_main_panel_event.publish();
  EXPECT_FALSE(w.shop.free.visible());
}

}  // namespace
