#pragma once
#include <array>

#include "core/context.h"

namespace core {

// Starts a run once every other component of the main screen has subscribed: new-game values for a
// player who never confirmed a name, the one-time pass reset for older records, then the events
// that open the first panel, fill the counters and start the timers.
class StartGame {
 public:
  explicit StartGame(Context& ctx);

  void Start_Game();
  void New_game();
  // A power reward paid for in an earlier run whose hero was never picked: its choice opens again.
  void Offer_power_wait();

  // The chest weights a new game starts with.
  static constexpr std::array<int, 12> new_game_chances{65717, 4000, 2667, 61333, 667, 333,
                                                        167,   117,  2000, 3000,  10000, 10000};

 private:
  Context& ctx_;
};

}  // namespace core
