#include "core/start_game.h"

#include <utility>

#include "core/check_time.h"
#include "core/hero_list.h"
#include "core/save.h"

namespace core {

StartGame::StartGame(Context& ctx) : ctx_(ctx) {
  ctx.ui.scope("StartGame").operation("Start_Game", [this] { Start_Game(); });
}

void StartGame::Start_Game() {
  Save_json& s = ctx_.save.save;
  Events& ev = ctx_.ev;
  if (s.new_game) {
    // Records from before the pass was reworked carry old pass progress: clear it once.
    if (!s.pass_2) {
      s.pass_2 = true;
      s.buy_pass = false;
      s.pass_count = 0;
      s.lv_pass_count = 0;
      s.pass_active_reward_add.fill(false);
      s.pass_free_reward_add.fill(false);
    }
    ev.new_name_event.publish();
    ev.open_main_panel_event.publish();
  } else {
    New_game();
    ev.open_language_panel_event.publish();
    ev.new_reward_GameEvent_event.publish();
    ev.new_shop_free_event.publish();
  }
  ev.new_score_event.publish();
  ev.new_token_event.publish();
  ev.startGame_event.publish();
  ctx_.save.start_game = true;
  // Over the main panel only: a new player chooses a language and a name first, and the power
  // keeps waiting until a later start.
  if (s.new_game && s.power_wait.waiting()) Offer_power_wait();
}

void StartGame::Offer_power_wait() {
  Save_json& s = ctx_.save.save;
  // The choice puts it back in the record as it opens; a request the hub did not take leaves the
  // record without it, and it is kept for the next start.
  const Power_wait wait = std::exchange(s.power_wait, {});
  ctx_.pf.log.log("Start: " + std::to_string(wait.count) + " power (" + (wait.from.empty() ? "?" : wait.from) +
                  ") waits for its hero");
  ctx_.ev.addReward_event.publish({"power", wait.count, 0, wait.from});
  if (!s.power_wait.waiting()) s.power_wait = wait;
}

// Does not set new_game itself, so it can run again on a record it has already filled.
void StartGame::New_game() {
  Save_json& s = ctx_.save.save;
  s.pass_2 = true;
  s.music = true;
  s.sound = true;
  s.game_count = 1000000;
  // A player who left before confirming a name keeps the heroes already won.
  if (s.list_hero.empty() && !ctx_.heroes.list_hero.empty()) s.list_hero.push_back(ctx_.heroes.list_hero[0]);
  s.hero_active_n = 0;
  s.game_play_count = 5;
  s.multiplier_max_count = 5;
  s.chest_chanсe = new_game_chances;
  s.new_gameEvent.fill(true);
  s.dateTime_event = ctx_.time.NewTimerDateTimeString(0, 3, 0);
  s.dateTime_shop_free = ctx_.time.NewTimerDateTimeString(30, 0, 0);
  s.dateTime_ads_reward = ctx_.time.NewTimerDateTimeString(0, 0, 0);
}

}  // namespace core
