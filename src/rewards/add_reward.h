#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/hero.h"
#include "platform/scheduler.h"
#include "rewards/chest_roll.h"
#include "rewards/reward_state.h"
#include "ui/elements.h"

namespace rewards {

// Grants every reward of the game and runs the reward panel: the panel sequence over a chest rolled
// (roll_chest) when its request arrives. The panel then shows one item per tap and credits each item
// as it appears. Requests and the roll are in add_reward.cpp, what each item credits in
// reward_grants.cpp, the taps, summary and leaving in reward_sequence.cpp; the request's state is
// Reward_state.
class Add_reward : public Reward_state {
 public:
  static constexpr int kSteps = Step_count;
  static constexpr int kHeroes = 47;
  // An amount on show counts up from 0 to its value over this long, one figure a frame.
  static constexpr double kCountSeconds = 0.6;

  explicit Add_reward(core::Context& ctx);
  Add_reward(const Add_reward&) = delete;
  Add_reward& operator=(const Add_reward&) = delete;
  ~Add_reward();

  // View elements.
  std::array<ui::Animator, 3> chest_anima;
  std::array<ui::Panel, kSteps> reward{make_panels<kSteps>()};
  std::array<ui::Panel, kSteps> reward_add{make_panels<kSteps>()};
  // Entries of the power choice; entry i offers the hero of id i (property "id").
  std::array<ui::Panel, kHeroes> hero{make_panels<kHeroes>()};
  std::array<ui::Text, kSteps> reward_add_t;
  std::array<ui::Image, 8> icon_hero_end;
  ui::Panel hero_mass;
  ui::Panel count_item{false};
  ui::Placed main_mass;
  ui::Panel bonus_mass{false};
  ui::Text count_t;
  ui::Text item_count_t;
  ui::Text count_power_t;
  ui::Text count_power_add_panel_t;
  ui::Text count_ticket_t;
  ui::Text count_coint_t;
  ui::Text count_cristal_t;
  ui::Text count_multi_t;
  ui::Text count_tokenX2_t;
  ui::Text info_add_hero_t;
  // On the summary's new look line: whose look it is (empty for a new hero).
  ui::Text hero_name_end_t;
  // What the item on show is ("Coins", "Power for ..."), beside its amount.
  ui::Text step_name_t;
  ui::Image item_coint_i;
  std::array<ui::Image, kHeroes> icon_sprite;
  // For the layout: the step panel numbers (Step) and the summary's two placings, so that it never
  // holds its own copy of them.
  ui::Panel steps;

  // Where the summary places its main block: higher when a bonus block follows it.
  static constexpr int kMainYWithBonus = -358;
  static constexpr int kMainYAlone = -600;

  // Requests.
  // `from` names who grants it: a "power" reward waits in the record under that name until its hero
  // is picked.
  void Add_Reward(const std::string& type, int count, int skin, const std::string& from = {});
  void Chose_hero_add_power(int id);

  // Grants: each shows its step panel, blocks taps, credits and publishes.
  void Add_Coint();
  void Add_Cristal();
  void Add_Ticket();
  void Add_Token();
  void Add_multiplier();
  void Add_hero();
  void Add_new_skin();
  void Add_skin();
  void Show_add_power(int id, int amount);
  void Add_power_chose();
  void End_show_add_hero();

  // The weight table.
  void Check_Chest_chance();
  void Check_Chest_chance_add(int n, int amount);
  void Check_Chest_chance_base(int n);
  void Hero_Power_cristal_add_full();
  void Hero_base_Power_cristal_add();
  void Hero_add_Power_cristal_base();

  // The panel.
  void Show_open_chest();
  void No_Click(double seconds);
  void Click_active();
  void Show_item();
  void Show_bonus_item();
  void End_panel();
  void Close_addReward();
  void Close_all_reward();
  void Load_Icon();
  // The amount counting up shows its value at once (a tap during the count, or the step leaving).
  void End_count();
  bool counting() const { return counting_ != nullptr; }
  platform::Routine ICount_up();

  // Leaves the panel without losing anything: every item not yet shown is credited at once, as its
  // step would have done, and the panel closes as after the summary. Does nothing while the power
  // choice is open (the player must pick a hero first). Meant for the back key.
  void Finish();
  // The back key on the reward panel: a chest not yet at its summary gets what is left credited (as
  // Finish does) and shows the summary, so a new hero is still seen; on the summary, or on a single
  // reward, the panel closes. The power choice stays until a hero is picked, unless the player owns
  // none (then nothing can be picked and the panel closes).
  void Back();

  // "Add_reward.<field>", array fields as "<field>_<n>", and the operations.
  void bind(ui::Registry& ui);

 private:
  // How long each step blocks taps, and when an opening chest shows its coins.
  static constexpr double kBlock = 0.5;
  static constexpr double kHeroBlock = 2.0;
  static constexpr double kCointDelay = 0.3;

  template <std::size_t N>
  static std::array<ui::Panel, N> make_panels() {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
      return std::array<ui::Panel, N>{((void)I, ui::Panel{false})...};
    }(std::make_index_sequence<N>{});
  }

  // Chest amounts: any kind but 0 and 1 gets those of kind 2.
  int kind() const { return chest_n == 0 ? 0 : chest_n == 1 ? 1 : 2; }
  void Chest_set_up(int k);
  void Run_step(Item item);
  // The one place that says what each item does: shown, its grant operation (panel and credit);
  // not shown (leaving early), only its credit.
  void Step(Item item, bool shown);
  Chest_weights weights();
  void Chest_start();
  void Open_coint();
  // What each step credits, without its panel; the grants and Finish share them.
  void Credit_coint();
  void Credit_cristal();
  void Credit_ticket();
  void Credit_token();
  void Credit_hero();
  void Credit_power(int id, int amount);
  // Credits every chest item not yet shown (the coins too, when they are still due).
  void Credit_rest();
  void Show_step(int index, double block);
  // The summary's lines, pictures and placing.
  void Show_summary();
  // The item's name in the player's language, from its text key; only looked at.
  void Name_step(const char* key);
  // Shows "+0" on `text` and counts it up to "+value"; what it counts is credited already.
  void Count_up(ui::Text& text, int value);
  core::Hero* Owned(int id, int* place = nullptr) const;
  std::string Hero_sprite(int id) const;

  core::Context& ctx_;
  // From a request until the panel closes.
  bool on_show_ = false;
  // The amount counting up, its value and when it started.
  ui::Text* counting_ = nullptr;
  int count_to_ = 0;
  double count_start_ = 0;
};

}  // namespace rewards
