#pragma once
#include "core/context.h"
#include "platform/event.h"
#include "platform/service_ports.h"

namespace services {

// Asks the store's review service for its prompt: once on its own, after a reward closes with at
// least two heroes owned (remembered in the record), and whenever the menu's review is pressed.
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
  platform::Event<>::Token check_token_ = 0;
};

}  // namespace services
