#pragma once
#include "core/context.h"

namespace ads {

// Stand-in for the interstitial controller until the real one exists: it answers every
// check_ads_game_event as the controller does when no interstitial is loaded, so a due
// interstitial never leaves a reward or a match waiting. Remove it when the controller lands.
class Interstitial_skip {
 public:
  explicit Interstitial_skip(core::Context& ctx);
  ~Interstitial_skip();

  void Check_ads(bool reward);
  void Close_ads();
  // A level-up asked for its interstitial: none is loaded, so it goes on 1.05 s later.
  void Check_lv_up();

 private:
  core::Context& ctx_;
  bool reward_ads_ = false;
};

}  // namespace ads
