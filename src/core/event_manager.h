#pragma once
#include <string>

#include "core/context.h"

namespace core {

// The hub's own component: it routes reward requests (an interstitial first where due), opens the
// match panel, turns grants into background words and sounds, writes the save record at its four
// moments, and blocks the reward buttons while an advertisement is being fetched.
class Event_manager {
 public:
  explicit Event_manager(Context& ctx);
  Event_manager(const Event_manager&) = delete;
  Event_manager& operator=(const Event_manager&) = delete;

  std::string type_reward;   // the last accepted reward request
  int count_reward = 0;
  int skin_reward = 0;
  std::string from_reward;
  bool active_block = false; // active_event from level-ups and new-mode bonuses is throttled
  bool no_click = false;     // a reward request was accepted less than a second ago
  bool show_banner = false;  // the reward panel shows the banner (every kind but "power")

  void Open_game_panel();
  void Open_add_reward();
  void End_addReward();
  void Add_ticket_reward();
  void Add_tokenX2_reward();
  void Add_multi_reward();
  void Add_pass();
  void Open_chest();
  void Add_hero(int id);
  void Add_cristal(int amount);
  void Add_coint(int amount);
  void Add_power(int id, int power);
  void Buy_lv_pass();
  void Close_game_panel();
  void New_token();
  void New_score();
  void Add_token_event();
  void Open_main_panel();
  void Close_add_reward();
  void Add_Reward(const std::string& type, int count, int skin, const std::string& from = {});
  void Chose_hero();
  void Open_full_info_hero(int id);
  void Lv_up();
  void Result_Play(bool win);
  void Normal_anima();
  void Start_game();
  void End_full_game(int booty);
  void Check_info(const std::string& info);
  void No_Block_ads();
  void Block_ads();
  void Block_ads(int gift);
  void Block_ads(bool reward);
  // Goes on with the reward (true) or the match (false), through an interstitial when one is due.
  void Check_ads_game(bool reward);
  void Normal_click();
  void Active_no_block();

  // The platform's notices.
  void App_pause();
  void App_resume();
  void App_quit();

 private:
  // active_event for level-ups and new-mode bonuses: at most once per 3 seconds.
  void Throttled_active();
  void feedback(const char* word, int sound);

  Context& ctx_;
};

}  // namespace core
