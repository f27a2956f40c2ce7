#pragma once
#include <array>
#include <string>

#include "core/context.h"
#include "platform/scheduler.h"
#include "ui/elements.h"

namespace ads {

// Three gifts, each paid for by one rewarded ad and taken once a cycle; the first one taken
// starts a 2-minute countdown after which all three are available again.
class Ads_panel {
 public:
  static constexpr double kRenewMinutes = 2.0;

  explicit Ads_panel(core::Context& ctx);
  ~Ads_panel();
  Ads_panel(const Ads_panel&) = delete;
  Ads_panel& operator=(const Ads_panel&) = delete;

  ui::Text timer_t;
  ui::Text count_ads_t;
  ui::Panel count_ads{false};
  std::array<ui::Image, 3> reward_b;
  std::string show_s = "ui/Button_ok";
  std::string no_show_s = "ui/Button_ok_off";
  bool show = false;

  void Open();
  void Show_ads_reward(int n);
  void Show_panel();
  void Show_ads();
  void New_ads();
  void Show_main_panel();
  void StartGame();
  void Timer();
  platform::Routine ITimer();
  platform::Routine IShow();

  // "Ads_panel.<name>"
  void bind(ui::Registry& ui);

 private:
  void set_look(int i, const std::string& sprite);
  core::Context& ctx_;
};

}  // namespace ads
