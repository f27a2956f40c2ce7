#pragma once
#include <string>

#include "core/context.h"
#include "ui/elements.h"

namespace rewards {

// The chest area of the main panel: the token and star-token meters, the stored chests and the
// three chest buttons. It only spends a stored chest or the price and sends the request; the roll
// and the showing are the reward panel's.
class Chest_panel {
 public:
  static constexpr int kChestPrice = 80;  // cristals for a chest of kind 2
  static constexpr int kTokensPerChest = 100;

  explicit Chest_panel(core::Context& ctx);
  ~Chest_panel();
  Chest_panel(const Chest_panel&) = delete;
  Chest_panel& operator=(const Chest_panel&) = delete;

  ui::Text token_t;
  ui::Text star_token_t;
  ui::Text count_chest_1;
  ui::Text count_chest_2;
  ui::Slider token_s{0, 100, 0};
  ui::Slider star_token_s{0, 10, 0};
  ui::Image chest_panel_1;
  ui::Image chest_panel_2;
  ui::Image chest_panel_3;  // its "price" is kChestPrice
  ui::Panel ok_chest_3{false};
  // The two looks a chest button takes (the layout draws them).
  std::string chest_ok = "Chest/button_ok";
  std::string chest_no_ok = "Chest/button_no_ok";
  bool no_click = false;

  void New_token();
  void Check_chest();
  void Check_chest_3();
  void Open_chest_1();
  void Open_chest_2();
  void Open_chest_3();
  void Normal_click();

  // "Chest_panel.<name>"
  void bind(ui::Registry& ui);

 private:
  // The press guard: false when a press came less than a second ago.
  bool Take_click();
  // Takes `price` from `balance` and asks for a chest of `kind`, or says the text of `notice` when
  // short.
  bool Spend(int& balance, int price, int kind, const char* notice);

  core::Context& ctx_;
};

}  // namespace rewards
