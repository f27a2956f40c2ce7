#pragma once
#include <string>
#include <utility>

#include "platform/event.h"

namespace core {

using platform::Event;

// What a reward request carries: a kind word, a count, and a skin value (1 for rewards earned by
// watching a rewarded advertisement, or the skin number for "skin").
struct Reward_request {
  Reward_request() = default;
  Reward_request(std::string type_, int count_, int skin_, std::string from_ = {})
      : type(std::move(type_)), count(count_), skin(skin_), from(std::move(from_)) {}

  std::string type;
  int count = 0;
  int skin = 0;
  // Who grants it (one of the words below), kept with a power reward that waits for its hero.
  std::string from;
  bool operator==(const Reward_request&) const = default;
};

// The grantors a request may name.
namespace reward_from {
inline constexpr const char* shop = "shop";
inline constexpr const char* ads = "ads";
inline constexpr const char* road = "road";
inline constexpr const char* pass = "pass";
inline bool known(const std::string& word) { return word == shop || word == ads || word == road || word == pass; }
}  // namespace reward_from

// Every named event of the game, one object per process, owned by the composition root and
// handed to each component. Payloads are as listed beside each event.
struct Events {
  // Navigation
  Event<> open_main_panel_event;
  Event<> open_name_panel_event;
  Event<> open_statistics_panel_event;
  Event<> open_hero_panel_event;
  Event<> open_hero_info_panel_event;
  Event<> open_play_panel_event;
  Event<> open_rewards_panel_event;
  Event<> open_event_panel_event;
  Event<> open_shop_panel_event;
  Event<> open_ads_panel_event;
  Event<> open_pass_panel_event;
  Event<> open_panel_addreward_event;
  Event<> open_menu_panel_event;
  Event<> close_menu_panel_event;
  Event<> open_rules_panel_event;
  Event<> open_language_panel_event;
  Event<> open_rating_panel_event;
  Event<> open_send_panel_event;
  Event<> back_event;

  // Persistence, start-up and counters
  Event<> load_save_event;
  Event<> save_event;
  Event<> startGame_event;
  Event<> new_name_event;
  Event<> new_score_event;
  Event<> new_token_event;

  // Timers
  Event<> new_reward_GameEvent_event;
  Event<> new_shop_free_event;
  Event<> new_ads_reward_event;

  // Rewards
  Event<const Reward_request&> addReward_event;
  Event<const Reward_request&> start_addReward_event;
  Event<> new_reward_event;
  Event<> close_addReward_event;
  Event<> end_Addreward_event;
  Event<> open_chest_event;
  Event<int> add_hero_event;             // catalogue id
  Event<int, int> add_power_event;       // catalogue id, power added
  Event<int> new_cristal_event;          // amount
  Event<int> new_coint_event;            // amount
  Event<> add_ticket_reward_event;
  Event<> add_tokenX2_reward_event;
  Event<> add_multi_reward_event;
  Event<> add_pass_event;

  // Matches and game modes
  Event<> play_event;
  Event<> first_game_chose_event;
  Event<bool> end_game_event;            // won
  Event<int> end_full_game_event;        // booty of the whole play
  Event<> close_game_panel_event;
  Event<> chose_gameEvent_event;
  Event<> addNewEvent_event;

  // Heroes and pass
  Event<int> chose_full_info_event;      // catalogue id
  Event<> chose_hero_event;
  Event<> check_ads_lvUp_event;
  Event<> hero_lv_up_event;
  Event<> buy_lv_pass_event;
  Event<> add_pas_lv_event;

  // Advertising
  Event<bool> check_ads_game_event;      // the pending action is a reward (true) or a match
  Event<> close_ads_open_reward_event;
  Event<> close_ads_open_play_event;
  Event<int> check_show_ads_reward_event;  // gift number 0 to 2
  Event<> show_rewarded_event;
  Event<> block_ads_event;
  Event<> no_block_ads_event;
  Event<> open_ads_event;
  Event<> close_ads_event;
  Event<> open_connect_ads_event;
  Event<> stop_connect_ads;
  Event<> show_banner_event;

  // Feedback and services
  Event<const std::string&> info_event;  // a localized notice
  // A localized notice that is the only word the player gets of an outcome that came later (a
  // load, a write, a mail): unlike info_event it waits its turn instead of being dropped.
  Event<const std::string&> info_wait_event;
  Event<int> sound_event;                // sound clip number
  Event<const std::string&> new_back_anima_event;  // background word
  Event<> check_music_event;
  Event<> rate_event;
  Event<> active_event;
  Event<> push_notisication_event;
  Event<> remove_notisication_event;
};

}  // namespace core
