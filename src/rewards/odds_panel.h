#pragma once
#include <array>
#include <string>

#include "core/context.h"
#include "rewards/chest_odds.h"
#include "ui/elements.h"

namespace rewards {

// The odds page of a chest kind, opened from the "i" of its button: the chance of everything the
// chest can hold for this player now, and a line on why they change after every chest.
class Odds_panel {
 public:
  static constexpr int kRows = 13;  // coins, power, cristals, bonus power, tickets, doubler, 7 rarities

  explicit Odds_panel(core::Context& ctx);
  ~Odds_panel();
  Odds_panel(const Odds_panel&) = delete;
  Odds_panel& operator=(const Odds_panel&) = delete;

  ui::Panel odds_panel{false};
  ui::Text title_t;
  ui::Text note_t;
  std::array<ui::Text, kRows> label_t;
  std::array<ui::Text, kRows> value_t;
  int chest_n = 0;
  Chest_odds odds;

  void Open(int kind);
  void Close();
  // The back key while the page is open closes it; false when it was not open.
  bool Back();

  // A share as the page shows it: "12.34 %", "< 0.01 %" for a chance too small to print, "0 %".
  static std::string percent(double p);

  void bind(ui::Registry& ui);

 private:
  void Show();
  std::string tr(const char* key);

  core::Context& ctx_;
  platform::Event<>::Token language_token_{};
};

}  // namespace rewards
