#pragma once
#include <array>
#include <string>

#include "core/context.h"
#include "platform/scheduler.h"
#include "ui/elements.h"

namespace progression {

// The shop: seven bundles bought with cristals, coins or stars, and a free gift renewed every
// 30 minutes. It only takes the price and sends the request; the reward panel credits.
class Shop_panel {
 public:
  // One bundle: its operation, price, the balance it is paid from, what it asks the reward panel
  // for and its card's title. The cards show the bundles in this order, and each card presses its
  // own bundle's operation: a row is the whole of a bundle.
  struct Bundle {
    const char* op;
    int price;
    enum Currency { cristals, coins, stars } currency;
    const char* kind;
    int count;
    const char* notice;
    const char* title;
  };
  static constexpr std::array<Bundle, 7> kBundles = {{
      {"Buy_power", 95, Bundle::cristals, "power", 220, "Info.NoCristal", "Shop.Bundle_0"},
      {"Buy_token", 50, Bundle::cristals, "token", 1000, "Info.NoCristal", "Shop.Bundle_1"},
      {"Buy_ticket", 30, Bundle::cristals, "tickets", 20, "Info.NoCristal", "Shop.Bundle_2"},
      {"Buy_coint", 100, Bundle::cristals, "coins", 1000, "Info.NoCristal", "Shop.Bundle_3"},
      {"Buy_cristal", 1200, Bundle::coins, "cristal", 100, "Info.NoCoint", "Shop.Bundle_4"},
      {"Buy_chest_2", 500, Bundle::stars, "chest", 1, "Info.NoStar", "Shop.Bundle_5"},
      {"Buy_chest_3", 1500, Bundle::stars, "chest", 2, "Info.NoStar", "Shop.Bundle_6"},
  }};
  static constexpr double kFreeMinutes = 30;

  explicit Shop_panel(core::Context& ctx);
  ~Shop_panel();
  Shop_panel(const Shop_panel&) = delete;
  Shop_panel& operator=(const Shop_panel&) = delete;

  ui::Text timer_t;
  ui::Text count_free_t;
  ui::Panel block{false};
  ui::Panel icon_1{false};
  ui::Panel icon_2{false};
  ui::Panel free{false};
  // Index 0 the gift, then the bundles in table order, each with its "op" (the operation its card
  // presses), "title" (a text key), "price", "currency", "picture" and "amount".
  std::array<ui::Panel, 8> buy_ok;
  bool show = false;

  void Open();
  void Add_Free();
  void Buy_power() { Buy(0); }
  void Buy_token() { Buy(1); }
  void Buy_ticket() { Buy(2); }
  void Buy_coint() { Buy(3); }
  void Buy_cristal() { Buy(4); }
  void Buy_chest_2() { Buy(5); }
  void Buy_chest_3() { Buy(6); }
  void New_Free();
  void StartGame();
  void Check_free();
  void Show();
  void Timer();
  void Check_Buy();

  // "Shop_panel.<name>"
  void bind(ui::Registry& ui);

 private:
  void Buy(std::size_t bundle);
  int& balance(Bundle::Currency c);
  platform::Routine ITimer();
  platform::Routine IShow();

  core::Context& ctx_;
};

}  // namespace progression
