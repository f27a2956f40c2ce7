#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "progression/tracks.h"
#include "ui/elements.h"

namespace progression {

// One node of the pass, on the free or the paid row.
class Pass_reward {
 public:

  // `n` is the node's place among all nodes of the pass, the number the window knows it by.
  // `blocked` is the pass's one flag, set while an advertisement is being fetched: taps then do
  // nothing.
  Pass_reward(core::Context& ctx, int n, const Pass_node& node, const bool& blocked);
  Pass_reward(const Pass_reward&) = delete;
  Pass_reward& operator=(const Pass_reward&) = delete;

  bool pass_active = false;
  int id = 0;
  int open_lv = 0;
  int reward_count = 0;
  int skin_n = 0;
  Type_reward type_Reward = Type_reward::chest;
  ui::Panel block{false};
  ui::Panel add{false};
  // Also carries "ready": reached, unclaimed and open to the player, for the layout's highlight.
  ui::Image panel;
  // The reward's picture, with the fixed "level", "paid" and "amount" of the node.
  ui::Image icon;
  std::string panel_1 = "Pass/panel_1";
  std::string panel_2 = "Pass/panel_2";

  void Show();
  void Add_reward();
  bool claimed() const;
  // Reached, unclaimed and open to the player: a tap now grants it.
  bool claimable() const;

  // "Pass_reward.<field>_<n>"
  void bind(ui::Registry& ui);

 private:
  core::Context& ctx_;
  int n_;
  const bool& blocked_;
  bool ready_ = false;  // what "ready" says
};

// The pass: points into levels, levels past 70 into stored chests, buying a level or the paid
// row, the two rows of segments and the main panel's summary.
class Pass_panel {
 public:
  static constexpr int kPointsPerLevel = 400;
  static constexpr int kLevelPrice = 50;
  static constexpr int kPassPrice = 400;
  static constexpr int kLevelsPerCheck = 1000;
  // The scroll bar's value a level further down the pass.
  static constexpr double kScrollPerLevel = 0.0139;

  Pass_panel(core::Context& ctx, const std::vector<Pass_node>& nodes);
  Pass_panel(const Pass_panel&) = delete;
  Pass_panel& operator=(const Pass_panel&) = delete;

  ui::Text pass_t;
  ui::Text lv_pass_t;
  ui::Text pass_t_2;
  ui::Text lv_pass_t_2;
  ui::Slider slider{0, kPointsPerLevel, 0};
  ui::Slider slider_2{0, kPointsPerLevel, 0};
  ui::Panel buy_pass{false};
  ui::Panel no_buy_pass;         // "price": kPassPrice
  ui::Panel line_active_mass;    // "count": segments per row
  ui::Panel n_line_active_mass;
  ui::Panel buy_lv;              // "segment": the segment the offer sits on; "price": kLevelPrice
  std::string line_1 = "Pass/line_1";
  std::string line_2 = "Pass/line_2";
  std::string n_line_1 = "Pass/n_line_1";
  std::string n_line_2 = "Pass/n_line_2";
  ui::Slider scrollbar{0, 1, 0};  // "step": kScrollPerLevel
  std::array<ui::Image, kPassLevels> line_mass;
  std::array<ui::Image, kPassLevels> n_line_mass;
  ui::Panel reward_mass;         // "count": how many nodes the pass has
  // Shown while some node can be claimed: the main panel's pass button carries a badge.
  ui::Panel reward_add{false};
  std::vector<std::unique_ptr<Pass_reward>> list_reward;

  void Open();
  void Open_panel();
  void New_token();
  void Check_pass();
  void Show_panel();
  // Buys the level after `level`, and only while the player stands there: presses made for the
  // same offer (a double press, or one still on its way) buy one level, not one each.
  void Buy_lv(int level);
  void Buy_pass();
  void Check_claims();

  // "Pass_panel.<name>"; the nodes under "Pass_reward.".
  void bind(ui::Registry& ui);

 private:
  core::Context& ctx_;
  // Taps on the nodes are ignored while an advertisement is being fetched.
  bool blocked_ = false;
  // Each level past 70 is announced, and the answer comes back here: the call already running
  // converts the rest, so a large stored balance cannot nest a call per level.
  bool checking_ = false;
};

}  // namespace progression
