#pragma once
#include <functional>

#include "core/context.h"
#include "ui/elements.h"

namespace shell {

// The panel that is open.
enum class panel {
  start = 0,
  main = 1,
  name_hero = 2,
  statistics = 3,
  hero = 4,
  rewards = 5,
  events = 6,
  shop = 7,
  hero_info = 8,
  ads = 9,
  pass = 10,
  play = 11,
  addreward = 12,
  menu = 13,
  language = 14,
  rating = 15,
  rules = 16,
  send = 17,
  load_ads = 18,
};

// Shows one main panel at a time (with the menu, language and gift overlays over it) in answer to
// the hub's panel events, and runs the back key and the on-screen back and home controls. It only
// reads the save record.
class Panel_Manager {
 public:
  explicit Panel_Manager(core::Context& ctx);
  Panel_Manager(const Panel_Manager&) = delete;
  Panel_Manager& operator=(const Panel_Manager&) = delete;
  ~Panel_Manager();

  ui::Panel name_panel{false};
  ui::Panel main_panel{false};
  ui::Panel statistics_panel{false};
  ui::Panel hero_panel{false};
  ui::Panel rewards_panel{false};
  ui::Panel event_panel{false};
  ui::Panel shop_panel{false};
  ui::Panel hero_info_panel{false};
  ui::Panel ads_panel{false};
  ui::Panel pass_panel{false};
  ui::Panel play_panel{false};
  ui::Panel addreward_panel{false};
  ui::Panel rules_panel{false};
  ui::Panel menu_panel{false};
  ui::Panel language_panel{false};
  ui::Panel rating_panel{false};
  ui::Panel send_panel{false};
  ui::Panel back_b{false};
  ui::Panel menu_b{false};
  ui::Panel score{false};
  // "Press Esc again to quit": shown while a second Esc on the main panel would quit.
  ui::Panel quit_ask{false};
  panel open_panel = panel::start;
  panel close_panel = panel::start;

  void Open_main_panel();
  void Open_name_panel();
  void Open_statistics_panel();
  void Open_hero_panel();
  void Open_hero_info_panel();
  void Open_shop_panel();
  void Open_rewards_panel();
  void Open_event_panel();
  void Open_pass_panel();
  void Open_play_panel();
  void Open_Addreward_panel();
  void Open_rules_panel();
  void Open_rating_panel();
  void Open_Send_panel();
  void Open_language_panel();
  void Open_menu_panel();
  void Open_ads_panel();

  void Close_all();
  void Button(bool active);
  void Close_menu_panel();
  void Open_ads_load();
  void Close_ads_load();
  void Back_main();
  void Back();
  void Close_reward();

  // The device back key. Back runs once, on the next frame, however many presses came within
  // that frame. While a rewarded ad is being waited for, the key gives the wait up.
  void Back_key();
  // Esc on the desktop, where it also closes things and one press too many would end the game:
  // as the back key, except that on the main panel the first press only asks, and a second within
  // kQuitWindow seconds quits.
  void Esc_key();
  static constexpr double kQuitWindow = 2.0;

  // Leaving the app from the main panel. Set by the composition root: it writes the save record
  // through the hub and then asks the device to quit. Without it, Back on the main panel only logs.
  std::function<void()> quit;
  // The back key on the reward panel. When set, the key asks the reward panel to finish (it credits
  // whatever is still unshown and closes itself through the hub, which brings us back here through
  // back_event); leaving the panel directly would drop items the player has already paid for.
  std::function<void()> finish_reward;
  // A page laid over the panels without being one (the odds page): it closes on back, first.
  std::function<bool()> close_overlay;

  // Every element and operation, under "Panel_Manager.<name>".
  void bind(ui::Registry& ui);

 private:
  // One row of the open-panel table: buttons and strip: -1 unchanged, 0 hidden, 1 shown.
  void open(panel p, int buttons, int strip, bool hide_all, ui::Panel& shown);
  void key(bool asks);
  void back_pressed(bool asks);
  void Quit_ask_end();

  core::Context& ctx_;
  bool back_pending_ = false;
};

}  // namespace shell
