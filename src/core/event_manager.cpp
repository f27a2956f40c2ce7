/*
 * Turns game events into their follow-ups: sounds, background animations, panels, counter
 * refreshes and saves. A reward takes the longest path: Add_Reward accepts and stores one request,
 * Check_ads_game either goes on at once or asks for an interstitial, and Open_add_reward, called
 * directly or by the answering event, presents it until Close_add_reward ends it with a save.
 * Matches take the same detour between Start_game and Open_game_panel. The request waits in
 * members during the detour, so a second one must be refused meanwhile.
 */
#include "core/event_manager.h"

#include "core/hero_list.h"
#include "core/save.h"
#include "platform/clips.h"

namespace core {

namespace clip = platform::clip;

Event_manager::Event_manager(Context& ctx) : ctx_(ctx) {
  Events& ev = ctx.ev;
  ev.close_ads_open_play_event.subscribe([this] { Open_game_panel(); });
  ev.close_ads_open_reward_event.subscribe([this] { Open_add_reward(); });
  ev.end_Addreward_event.subscribe([this] { End_addReward(); });
  ev.add_ticket_reward_event.subscribe([this] { Add_ticket_reward(); });
  ev.add_tokenX2_reward_event.subscribe([this] { Add_tokenX2_reward(); });
  ev.add_multi_reward_event.subscribe([this] { Add_multi_reward(); });
  ev.add_pass_event.subscribe([this] { Add_pass(); });
  ev.open_chest_event.subscribe([this] { Open_chest(); });
  ev.add_hero_event.subscribe([this](int id) { Add_hero(id); });
  ev.new_cristal_event.subscribe([this](int n) { Add_cristal(n); });
  ev.new_coint_event.subscribe([this](int n) { Add_coint(n); });
  ev.add_power_event.subscribe([this](int id, int power) { Add_power(id, power); });
  ev.buy_lv_pass_event.subscribe([this] { Buy_lv_pass(); });
  ev.close_game_panel_event.subscribe([this] { Close_game_panel(); });
  ev.add_pas_lv_event.subscribe([this] { New_token(); });
  ev.addNewEvent_event.subscribe([this] { Add_token_event(); });
  ev.chose_gameEvent_event.subscribe([this] { Open_main_panel(); });
  ev.close_addReward_event.subscribe([this] { Close_add_reward(); });
  ev.addReward_event.subscribe([this](const Reward_request& r) { Add_Reward(r.type, r.count, r.skin, r.from); });
  ev.chose_hero_event.subscribe([this] { Chose_hero(); });
  ev.chose_full_info_event.subscribe([this](int id) { Open_full_info_hero(id); });
  ev.hero_lv_up_event.subscribe([this] { Lv_up(); });
  ev.end_game_event.subscribe([this](bool win) { Result_Play(win); });
  ev.open_main_panel_event.subscribe([this] { Normal_anima(); });
  ev.play_event.subscribe([this] { Start_game(); });
  ev.end_full_game_event.subscribe([this](int booty) { End_full_game(booty); });
  ev.info_event.subscribe([this](const std::string& info) { Check_info(info); });
  ev.close_ads_event.subscribe([this] { No_Block_ads(); });
  // This is the event Check_ads_game publishes itself, so the block is raised as the interstitial
  // check begins; Open_add_reward or Open_game_panel lifts it.
  ev.check_ads_game_event.subscribe([this](bool reward) { Block_ads(reward); });
  ev.check_ads_lvUp_event.subscribe([this] { Block_ads(); });
  ev.check_show_ads_reward_event.subscribe([this](int gift) { Block_ads(gift); });

  // Operations without a text payload, for scripted play and the front end.
  ctx.ui.scope("Event_manager")
      .operation("Open_game_panel", [this] { Open_game_panel(); })
      .operation("Open_add_reward", [this] { Open_add_reward(); })
      .operation("Open_main_panel", [this] { Open_main_panel(); })
      .operation("Close_add_reward", [this] { Close_add_reward(); })
      .operation("Close_game_panel", [this] { Close_game_panel(); })
      .operation("Start_game", [this] { Start_game(); })
      .operation("New_score", [this] { New_score(); })
      .operation("New_token", [this] { New_token(); })
      .operation("No_Block_ads", [this] { No_Block_ads(); })
      .operation_int("Open_full_info_hero", [this](int id) { Open_full_info_hero(id); });
}

// A null `word` leaves the background animation as it is and plays only the sound, as Add_hero
// does.
void Event_manager::feedback(const char* word, int sound) {
  if (word) ctx_.ev.new_back_anima_event.publish(word);
  ctx_.ev.sound_event.publish(sound);
}

// Rewards

void Event_manager::Add_Reward(const std::string& type, int count, int skin, const std::string& from) {
  // The record's state as well as the timer: after a stall the timer may have run out while the
  // first reward is still pending or on screen.
  if (no_click || !ctx_.save.Takes_reward()) return;
  // The flag and the two record fields are set before the first publish, so a handler of
  // active_event that asks for another reward is refused.
  no_click = true;
  ctx_.save.reward_recent = true;
  ctx_.save.reward_pending = true;
  // The timer clears no_click and reward_recent, but not reward_pending, which lasts until
  // Close_add_reward. If a reward is closed after 0.4 s, a new request at 0.7 s is still refused
  // by no_click.
  ctx_.pf.scheduler.invoke(this, "Normal_click", 1.0, [this] { Normal_click(); });
  ctx_.ev.active_event.publish();
  // The event that answers the ad check carries no data, so the request has to be kept here for
  // Open_add_reward.
  type_reward = type;
  count_reward = count;
  skin_reward = skin;
  from_reward = from;
  show_banner = false;
  if (type_reward != "power") show_banner = true;
  // These cases skip the interstitial check: a "cristal" reward with skin 0 opens at once, and so
  // does any type with skin 1. A type not named here with skin 0 goes through the check.
  if (skin_reward != 1 && type_reward != "power" && type_reward != "cristal" && type_reward != "token")
    Check_ads_game(true);
  else
    Open_add_reward();
}

void Event_manager::Check_ads_game(bool reward) {
  // CheckTime::Check_ads_game raises show_ads once the ad deadline has passed. While it is down,
  // the reward or match opens directly.
  if (!ctx_.save.save.show_ads) {
    if (reward)
      Open_add_reward();
    else
      Open_game_panel();
    // Without this return the answer to the event below would open the same panel a second time.
    return;
  }
  // The interstitial controller answers with close_ads_open_reward_event or
  // close_ads_open_play_event, shown or skipped.
  ctx_.ev.check_ads_game_event.publish(reward);
}

// Presents whatever request was stored last, so Add_Reward must have run before it.
void Event_manager::Open_add_reward() {
  if (show_banner) ctx_.ev.show_banner_event.publish();
  // Sent on the direct path too, where no ad check raised a block.
  No_Block_ads();
  ctx_.ev.new_reward_event.publish();
  // A copy, so that a handler that accepts a new request meanwhile cannot change this one mid-way.
  const Reward_request request{type_reward, count_reward, skin_reward, from_reward};
  // Subscribers receive the request before the panel event, so its content can be ready when the
  // panel opens.
  ctx_.ev.start_addReward_event.publish(request);
  ctx_.ev.open_panel_addreward_event.publish();
}

void Event_manager::Close_add_reward() {
  // Cleared before the events below, so their handlers already see this reward as finished.
  ctx_.save.reward_pending = false;
  ctx_.ev.back_event.publish();
  ctx_.ev.new_score_event.publish();
  ctx_.ev.new_token_event.publish();
  ctx_.ev.new_back_anima_event.publish("normal");
  // The save comes last, after the handlers of the earlier events have had their turn.
  ctx_.ev.save_event.publish();
}

void Event_manager::End_addReward() { feedback("sun", clip::Coins); }
void Event_manager::Open_chest() { feedback("chest", clip::Chest_open); }
void Event_manager::Add_ticket_reward() { feedback("ticket", clip::Tickets); }
void Event_manager::Add_tokenX2_reward() { feedback("tokenX2", clip::Power); }
void Event_manager::Add_multi_reward() { feedback("multi", clip::Multiplier); }
void Event_manager::Add_hero(int) { feedback(nullptr, clip::Hero); }
void Event_manager::Add_cristal(int) { feedback("cristal", clip::Cristals); }
void Event_manager::Add_coint(int) { feedback("coint", clip::Coins); }
void Event_manager::Add_power(int, int) { feedback("power", clip::Power); }

void Event_manager::Add_pass() {
  feedback("pass", clip::Pass_bought);
  // Published directly, past Throttled_active: it neither waits for the 3-second block nor starts
  // one.
  ctx_.ev.active_event.publish();
}

void Event_manager::Normal_anima() { ctx_.ev.new_back_anima_event.publish("normal"); }

// Matches

void Event_manager::Start_game() {
  ctx_.ev.active_event.publish();
  // False marks a match, so the answer to wait for is close_ads_open_play_event.
  Check_ads_game(false);
}

void Event_manager::Open_game_panel() {
  No_Block_ads();
  ctx_.ev.open_play_panel_event.publish();
  ctx_.ev.sound_event.publish(clip::Match_open);
}

// The counters are refreshed the same way for a win and a loss.
void Event_manager::Result_Play(bool) {
  New_score();
  New_token();
}

void Event_manager::End_full_game(int) {
  feedback("sun", clip::Play_end);
  ctx_.ev.new_reward_event.publish();
}

void Event_manager::Close_game_panel() {
  ctx_.ev.open_main_panel_event.publish();
  ctx_.ev.sound_event.publish(clip::Match_close);
  ctx_.ev.save_event.publish();
}

// Counters, heroes and pass

void Event_manager::New_score() { ctx_.ev.new_score_event.publish(); }
void Event_manager::New_token() { ctx_.ev.new_token_event.publish(); }
void Event_manager::Open_main_panel() { ctx_.ev.open_main_panel_event.publish(); }

void Event_manager::Buy_lv_pass() {
  ctx_.ev.new_score_event.publish();
  ctx_.ev.sound_event.publish(clip::Pass_level);
}

void Event_manager::Chose_hero() {
  ctx_.ev.open_main_panel_event.publish();
  ctx_.ev.sound_event.publish(clip::Hero_chosen);
}

void Event_manager::Open_full_info_hero(int id) {
  // An id outside the catalogue has no victory clip; the page still opens.
  if (const Hero_excel* row = ctx_.heroes.row(id)) ctx_.ev.sound_event.publish(row->music_win);
  ctx_.ev.open_hero_info_panel_event.publish();
}

void Event_manager::Lv_up() {
  // Lifts the block that check_ads_lvUp_event raised before the level-up.
  No_Block_ads();
  ctx_.ev.new_score_event.publish();
  ctx_.ev.sound_event.publish(clip::Level_up);
  Throttled_active();
}

void Event_manager::Add_token_event() {
  ctx_.ev.new_token_event.publish();
  ctx_.ev.sound_event.publish(clip::Tokens);
  Throttled_active();
}

void Event_manager::Throttled_active() {
  if (active_block) return;
  // Set before the publish, so a handler that leads back here does not publish again.
  active_block = true;
  ctx_.ev.active_event.publish();
  ctx_.pf.scheduler.invoke(this, "Active_no_block", 3.0, [this] { Active_no_block(); });
}

void Event_manager::Normal_click() {
  // This reopens only the timer's half of the test in Add_Reward; Takes_reward() must agree as
  // well.
  no_click = false;
  ctx_.save.reward_recent = false;
}
void Event_manager::Active_no_block() { active_block = false; }

// Notices and advertisements

void Event_manager::Check_info(const std::string& info) {
  // The notice is recognised by its displayed text, so the sender must use the same localization
  // key; other notices are ignored.
  if (info != ctx_.pf.localization.text("Info.NoCristal")) return;
  // The main panel is asked for first, so that the ads panel is the last one opened.
  ctx_.ev.open_main_panel_event.publish();
  ctx_.ev.open_ads_panel_event.publish();
}

void Event_manager::No_Block_ads() { ctx_.ev.no_block_ads_event.publish(); }
// The three overloads do the same thing; their parameters only match the events they answer, and
// the values are not used.
void Event_manager::Block_ads() { ctx_.ev.block_ads_event.publish(); }
void Event_manager::Block_ads(int) { ctx_.ev.block_ads_event.publish(); }
void Event_manager::Block_ads(bool) { ctx_.ev.block_ads_event.publish(); }

// App life

void Event_manager::App_pause() {
  // Before start-up has finished the record may still be the fresh one: writing it then could
  // replace the stored progress.
  if (!ctx_.save.start_game) return;
  // When `ads` is set only the notification is left out; the record is still saved.
  if (!ctx_.save.ads) ctx_.ev.push_notisication_event.publish();
  ctx_.ev.save_event.publish();
}

void Event_manager::App_resume() {
  // The same flag that kept App_pause from pushing a notification skips the removal here.
  if (ctx_.save.ads) return;
  ctx_.ev.remove_notisication_event.publish();
}

void Event_manager::App_quit() { ctx_.ev.save_event.publish(); }

}  // namespace core
