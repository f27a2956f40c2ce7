/*
 * Switches the game's pages in answer to events from the hub and decides where a step back leads.
 * Requests to show a page end in open(), which records it in open_panel, and Back() later reads
 * that value to pick its target. Back_main() and Close_reward() publish hub events instead of
 * calling the Open methods, so any other listener hears of the change too. close_panel is shared
 * by the reward page and the wait for an ad, and holds the page to return to. Key presses pass
 * through the scheduler before they are acted on.
 */
#include "shell/panel_manager.h"

#include "core/save.h"
#include "platform/clips.h"

namespace shell {

Panel_Manager::Panel_Manager(core::Context& ctx) : ctx_(ctx) {
  auto& ev = ctx.ev;
  ev.open_main_panel_event.subscribe([this] { Open_main_panel(); });
  ev.open_name_panel_event.subscribe([this] { Open_name_panel(); });
  ev.open_statistics_panel_event.subscribe([this] { Open_statistics_panel(); });
  ev.open_hero_panel_event.subscribe([this] { Open_hero_panel(); });
  ev.open_hero_info_panel_event.subscribe([this] { Open_hero_info_panel(); });
  ev.open_shop_panel_event.subscribe([this] { Open_shop_panel(); });
  ev.open_rewards_panel_event.subscribe([this] { Open_rewards_panel(); });
  ev.open_event_panel_event.subscribe([this] { Open_event_panel(); });
  ev.open_pass_panel_event.subscribe([this] { Open_pass_panel(); });
  ev.open_play_panel_event.subscribe([this] { Open_play_panel(); });
  ev.open_panel_addreward_event.subscribe([this] { Open_Addreward_panel(); });
  ev.open_rules_panel_event.subscribe([this] { Open_rules_panel(); });
  ev.open_rating_panel_event.subscribe([this] { Open_rating_panel(); });
  ev.open_send_panel_event.subscribe([this] { Open_Send_panel(); });
  ev.open_language_panel_event.subscribe([this] { Open_language_panel(); });
  ev.open_menu_panel_event.subscribe([this] { Open_menu_panel(); });
  ev.open_ads_panel_event.subscribe([this] { Open_ads_panel(); });
  ev.close_menu_panel_event.subscribe([this] { Close_menu_panel(); });
  // The wait for an ad starts here, and both of the next two events end it through the same
  // handler, whether the ad came or was given up.
  ev.open_connect_ads_event.subscribe([this] { Open_ads_load(); });
  ev.open_ads_event.subscribe([this] { Close_ads_load(); });
  ev.stop_connect_ads.subscribe([this] { Close_ads_load(); });
  // Goes straight to Back(): the once-per-frame limit, the overlay check and the quit question
  // apply to the keys alone.
  ev.back_event.subscribe([this] { Back(); });
  bind(ctx.ui);
}

// The delayed calls capture this, so they are withdrawn by the names they were scheduled under. A
// name changed at an invoke must be changed here as well, or the call could run on a destroyed
// object.
Panel_Manager::~Panel_Manager() {
  ctx_.pf.scheduler.cancel_invoke(this, "Open_main_panel");
  ctx_.pf.scheduler.cancel_invoke(this, "Back_key");
  ctx_.pf.scheduler.cancel_invoke(this, "Quit_ask_end");
}

// Close_all() hides the requested panel too, so it has to run before shown is made visible. Pages
// laid over another pass hide_all as false and -1 twice, which leaves the page beneath with its
// buttons and strip as they were.
void Panel_Manager::open(panel p, int buttons, int strip, bool hide_all, ui::Panel& shown) {
  // The question was about leaving the main panel as it stood.
  if (quit_ask.visible()) Quit_ask_end();
  open_panel = p;
  if (buttons >= 0) Button(buttons == 1);
  if (strip >= 0) score.set_visible(strip == 1);
  if (hide_all) Close_all();
  shown.set_visible(true);
}

void Panel_Manager::Open_main_panel() { open(panel::main, 0, 1, true, main_panel); }

void Panel_Manager::Open_name_panel() {
  open(panel::name_hero, ctx_.save.save.new_game ? 1 : 0, 0, true, name_panel);
}

void Panel_Manager::Open_statistics_panel() { open(panel::statistics, 1, 0, true, statistics_panel); }
void Panel_Manager::Open_hero_panel() { open(panel::hero, 1, 0, true, hero_panel); }
void Panel_Manager::Open_hero_info_panel() { open(panel::hero_info, 1, 1, true, hero_info_panel); }
void Panel_Manager::Open_shop_panel() { open(panel::shop, 1, 1, true, shop_panel); }
void Panel_Manager::Open_rewards_panel() { open(panel::rewards, 1, 1, true, rewards_panel); }
void Panel_Manager::Open_event_panel() { open(panel::events, 1, 1, true, event_panel); }
void Panel_Manager::Open_pass_panel() { open(panel::pass, 1, 1, true, pass_panel); }
void Panel_Manager::Open_play_panel() { open(panel::play, 0, 0, true, play_panel); }

// close_panel has to be taken before open(), which overwrites open_panel with addreward. Opened
// from the shop, it holds shop, and Close_reward() later publishes the shop's event.
void Panel_Manager::Open_Addreward_panel() {
  // Under a menu that is sliding away lies the page it returns to: the main panel.
  close_panel = open_panel == panel::menu ? panel::main : open_panel;
  open(panel::addreward, 0, 0, true, addreward_panel);
}

// open() runs first, so when the close event reaches Close_menu_panel() open_panel is already
// rules and no return to the main panel is scheduled. The rating, send and language pages rely on
// the same order.
void Panel_Manager::Open_rules_panel() {
  open(panel::rules, 1, 0, true, rules_panel);
  ctx_.ev.close_menu_panel_event.publish();
}

void Panel_Manager::Open_rating_panel() {
  open(panel::rating, 1, 0, true, rating_panel);
  ctx_.ev.close_menu_panel_event.publish();
}

void Panel_Manager::Open_Send_panel() {
  open(panel::send, 1, 0, true, send_panel);
  ctx_.ev.close_menu_panel_event.publish();
}

void Panel_Manager::Open_language_panel() {
  open(panel::language, -1, -1, false, language_panel);
  ctx_.ev.close_menu_panel_event.publish();
}

void Panel_Manager::Open_menu_panel() { open(panel::menu, -1, -1, false, menu_panel); }
// Hides nothing beneath it, which is why Close_reward() brings the main panel back before it
// reopens this one.
void Panel_Manager::Open_ads_panel() { open(panel::ads, -1, -1, false, ads_panel); }

// The back and menu buttons, the score strip and the quit question are not in the list, because
// open() treats them separately. A new panel has to be added here, or it would stay on screen
// behind the next page.
void Panel_Manager::Close_all() {
  for (ui::Panel* p : {&name_panel, &main_panel, &statistics_panel, &hero_panel, &rewards_panel, &event_panel,
                       &shop_panel, &hero_info_panel, &ads_panel, &pass_panel, &play_panel, &addreward_panel,
                       &rules_panel, &menu_panel, &language_panel, &rating_panel, &send_panel})
    p->set_visible(false);
}

void Panel_Manager::Button(bool active) {
  back_b.set_visible(active);
  menu_b.set_visible(active);
}

void Panel_Manager::Close_menu_panel() {
  // A close event also arrives when another page has replaced the menu; that page must not be
  // swapped for the main panel.
  if (open_panel != panel::menu) return;
  // Only if nothing opened meanwhile: a reward opened from under the sliding menu stays on screen.
  ctx_.pf.scheduler.invoke(this, "Open_main_panel", 1.0, [this] {
    if (open_panel == panel::menu) Open_main_panel();
  });
}

// Changes no visibility: the page stays on screen while open_panel alone marks the wait.
void Panel_Manager::Open_ads_load() {
  close_panel = open_panel;
  open_panel = panel::load_ads;
}

void Panel_Manager::Close_ads_load() {
  // A panel opened during the wait has already put its own value in open_panel, and that one must
  // stand.
  if (open_panel == panel::load_ads) open_panel = close_panel;
}

void Panel_Manager::Back_main() { ctx_.ev.open_main_panel_event.publish(); }

void Panel_Manager::Back() {
  switch (open_panel) {
    case panel::start:
    case panel::load_ads:
      break;
    case panel::main:
      if (quit)
        quit();
      else
        ctx_.pf.log.log("Back: no quit hook");
      break;
    case panel::name_hero:
      ctx_.ev.open_statistics_panel_event.publish();
      break;
    case panel::hero_info:
      ctx_.ev.open_hero_panel_event.publish();
      break;
    // The hook comes back through back_event, so reward_pending must be cleared before it
    // publishes that; otherwise this branch would call the hook again instead of reaching
    // Close_reward().
    case panel::addreward:
      // The back button's click lands after its delay: a reward opened meanwhile is credited and
      // summed up as by the back key, not left pending behind the panel it came from.
      if (ctx_.save.reward_pending && finish_reward)
        finish_reward();
      else
        Close_reward();
      break;
    case panel::menu:
      ctx_.ev.close_menu_panel_event.publish();
      Close_menu_panel();
      break;
    case panel::statistics:
    case panel::hero:
    case panel::rewards:
    case panel::events:
    case panel::shop:
    case panel::ads:
    case panel::pass:
    case panel::play:
    case panel::language:
    case panel::rating:
    case panel::rules:
    case panel::send:
      Back_main();
      break;
  }
  ctx_.ev.sound_event.publish(platform::clip::Back);
}

void Panel_Manager::Close_reward() {
  switch (close_panel) {
    case panel::main:
      Back_main();
      break;
    case panel::rewards:
      ctx_.ev.open_rewards_panel_event.publish();
      break;
    case panel::shop:
      ctx_.ev.open_shop_panel_event.publish();
      break;
    case panel::ads:
      // The reward page hid everything when it opened, so the main panel is restored first and the
      // ads panel then laid over it. In the reverse order Close_all() would hide the ads panel
      // again.
      Back_main();
      ctx_.ev.open_ads_panel_event.publish();
      break;
    case panel::pass:
      ctx_.ev.open_pass_panel_event.publish();
      break;
    default:
      break;
  }
}

void Panel_Manager::Back_key() { key(false); }
void Panel_Manager::Esc_key() { key(true); }

// The first press in a frame decides: a back key followed by Esc before the scheduled call runs is
// handled with asks false, and the Esc is dropped.
void Panel_Manager::key(bool asks) {
  if (back_pending_) return;
  back_pending_ = true;
  ctx_.pf.scheduler.invoke(this, "Back_key", 0, [this, asks] { back_pressed(asks); });
}

// Tries the most temporary thing first: an overlay, then a reward, then a wait for an ad, then the
// quit question, and only then Back(). The branches that return early publish the sound themselves
// where they want it, since Back() plays its own.
void Panel_Manager::back_pressed(bool asks) {
  back_pending_ = false;
  if (close_overlay && close_overlay()) return;
  if (open_panel == panel::addreward && finish_reward) {
    finish_reward();
    ctx_.ev.sound_event.publish(platform::clip::Back);
    return;
  }
  if (open_panel == panel::load_ads) {
    // As the wait's close control: an ad that may never come must not hold the key.
    ctx_.ev.stop_connect_ads.publish();
    ctx_.ev.sound_event.publish(platform::clip::Back);
    return;
  }
  // With Esc at 0 s the question appears; another at 1.5 s finds it visible and falls through to
  // Back(), which quits. At 2.5 s the question has gone, so it is asked anew.
  if (asks && open_panel == panel::main && !quit_ask.visible()) {
    quit_ask.set_visible(true);
    ctx_.pf.scheduler.invoke(this, "Quit_ask_end", kQuitWindow, [this] { Quit_ask_end(); });
    ctx_.ev.sound_event.publish(platform::clip::Back);
    return;
  }
  Back();
}

// Also called early, when a panel opens. Without the cancel, a question asked at 0 s and dismissed
// at 1 s would leave a timer that hides one asked at 1.5 s after only half a second.
void Panel_Manager::Quit_ask_end() {
  ctx_.pf.scheduler.cancel_invoke(this, "Quit_ask_end");
  quit_ask.set_visible(false);
}

void Panel_Manager::bind(ui::Registry& ui) {
  auto s = ui.scope("Panel_Manager");
  s.element("name_panel", name_panel)
      .element("main_panel", main_panel)
      .element("statistics_panel", statistics_panel)
      .element("hero_panel", hero_panel)
      .element("rewards_panel", rewards_panel)
      .element("event_panel", event_panel)
      .element("shop_panel", shop_panel)
      .element("hero_info_panel", hero_info_panel)
      .element("ads_panel", ads_panel)
      .element("pass_panel", pass_panel)
      .element("play_panel", play_panel)
      .element("addreward_panel", addreward_panel)
      .element("rules_panel", rules_panel)
      .element("menu_panel", menu_panel)
      .element("language_panel", language_panel)
      .element("rating_panel", rating_panel)
      .element("send_panel", send_panel)
      .element("back_b", back_b)
      .element("menu_b", menu_b)
      .element("score", score)
      .element("quit_ask", quit_ask);
  // Only the ways back are offered as operations; panels are opened through the hub's events.
  s.operation("Back", std::function<void()>([this] { Back(); }))
      .operation("Back_main", std::function<void()>([this] { Back_main(); }))
      .operation("Back_key", std::function<void()>([this] { Back_key(); }))
      .operation("Esc_key", std::function<void()>([this] { Esc_key(); }));
}

}  // namespace shell
