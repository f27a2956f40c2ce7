#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "progression/tracks.h"
#include "ui/elements.h"

namespace progression {

// One node of the booty road: reached at its threshold, claimed once by a tap.
class Reward {
 public:

  // `blocked` is the road's one flag, set while an advertisement is being fetched: taps then do
  // nothing. One flag for the road, not a listener per node.
  Reward(core::Context& ctx, int id, const Road_node& node, int prev_booty_count, const bool& blocked);
  Reward(const Reward&) = delete;
  Reward& operator=(const Reward&) = delete;

  int id = 0;
  Type_reward type_Reward = Type_reward::chest;
  int reward_count = 0;
  int booty_count = 0;
  int prev_booty_count = 0;
  ui::Slider slider;
  ui::Text booty_t;
  ui::Text reward_t;
  ui::Animator anima;
  ui::Panel reward_ok{false};
  ui::Image reward_ok_panel{{}, false};
  ui::Image icon;  // the reward's picture, fixed by the node's kind and count
  bool start = false;
  bool active = false;

  static constexpr const char* kClaimedColor = "#ffb700";
  static constexpr const char* kActiveColor = "#3fb3f5";

  void Check_Reward();
  void Add_reward();

  // "Reward.<field>_<id>"
  void bind(ui::Registry& ui);

 private:
  core::Context& ctx_;
  const bool& blocked_;
};

// The booty road: its nodes, the player's booty and league, and the main panel's summary (the
// claimable marker, the next reward with its bar).
class Rewards_panel {
 public:
  static constexpr int kLeagues = 9;

  Rewards_panel(core::Context& ctx, const std::vector<Road_node>& road);
  Rewards_panel(const Rewards_panel&) = delete;
  Rewards_panel& operator=(const Rewards_panel&) = delete;

  ui::Text booty_t;
  ui::Slider slider;
  ui::Panel reward_mass;  // "count": how many nodes the track has
  ui::Panel reward_add{false};
  // "node": the node the road should bring into view (first claimable, else the next one).
  ui::Panel focus;
  std::vector<std::unique_ptr<Reward>> list_reward;
  std::vector<std::unique_ptr<ui::Image>> icon_reward_add;
  std::vector<std::unique_ptr<ui::Image>> icon_reward_next;
  std::array<ui::Image, kLeagues> icon_rand;

  void Open();
  void New_booty();
  void Start_game() { New_booty(); }
  // Every node refreshes as the road comes into view.
  void Check_all();

  // League picture (1 to 8) of a booty; picture 0 is never shown.
  static int League(int booty);

  // "Rewards_panel.<name>"; the nodes under "Reward.".
  void bind(ui::Registry& ui);

 private:
  core::Context& ctx_;
  // Taps on the nodes are ignored while an advertisement is being fetched.
  bool blocked_ = false;
  int shown_add_ = -1, shown_next_ = -1;  // the picture of each that shows, if any
};

}  // namespace progression
