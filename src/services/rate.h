#pragma once
#include <memory>

#include "core/context.h"
#include "platform/event.h"
#include "platform/service_ports.h"

namespace services {

// Asks the store's review service for its prompt: once on its own, after a reward closes with at
// least two heroes owned (remembered in the record), and whenever the menu's review is pressed.
// Asked on its own, it waits until the player is back on the main panel: a reward that closes on
// the pass or the shop is not followed by a prompt over that page.
class Rate {
 public:
  Rate(core::Context& ctx, platform::ReviewService& review);
  Rate(const Rate&) = delete;
  Rate& operator=(const Rate&) = delete;

  platform::ReviewService& review;

  void Review();
  void Check_Review();
  void IReview();

 private:
  core::Context& ctx_;
  void Ask_on_own();

  platform::Event<>::Token check_token_ = 0;
  ui::Element* main_panel_ = nullptr;
  bool due_ = false;
  // The panel's listener outlives this component; it only acts while it exists.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
