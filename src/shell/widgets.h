#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/context.h"
#include "ui/elements.h"

namespace shell {

// The button widget: every game button's action runs 0.1 s after its click, which plays the click
// sound. The front end's button press comes here with the name of the bound operation.
class New_Button {
 public:
  static constexpr double kDelay = 0.1;
  explicit New_Button(core::Context& ctx);

  ui::Animator anima;

  // Click on the button bound to `operation` ("Chest_panel.Open_chest_3"). False, and nothing
  // happens, when no such operation is registered.
  bool Click(const std::string& operation, const std::vector<int>& args = {});
  void Pressed();  // pointer down on the button
  void Normal();   // pointer left the button

  // "New_Button.anima"
  void bind(ui::Registry& ui);

 private:
  void Invoke_click(const std::string& operation, const std::vector<int>& args);
  core::Context& ctx_;
};

// The notice line: one notice at a time, for 2 seconds. A notice that arrives meanwhile is dropped,
// unless it came through info_wait_event: that one waits its turn (the one showing, or one already
// waiting, is not queued again).
class Info_text {
 public:
  static constexpr double kShowTime = 2.0;
  static constexpr double kGap = 0.2;  // hidden between two notices, so the change is seen
  explicit Info_text(core::Context& ctx);
  ~Info_text();
  Info_text(const Info_text&) = delete;
  Info_text& operator=(const Info_text&) = delete;

  ui::Text info_t{"", false};

  void Show(const std::string& text);
  void Show_later(const std::string& text);
  void Hiden();
  // A warning the player has since answered goes at once, shown or waiting: the empty-name warning
  // once a name is taken, so it does not follow the player onto the main panel.
  void Withdraw(const std::string& text);

  // "Info_text.info_t"
  void bind(ui::Registry& ui);

 private:
  void Display(const std::string& text);
  core::Context& ctx_;
  std::deque<std::string> waiting_;
};

// The strip of balance counters.
class Score {
 public:
  explicit Score(core::Context& ctx);

  ui::Text cristal_t{"0"};
  ui::Text coint_t{"0"};
  ui::Text ticket_t{"0"};
  ui::Text star_t{"0"};

  void New_Score();

  // "Score.<counter>"
  void bind(ui::Registry& ui);

 private:
  core::Context& ctx_;
};

// Opens a list at its start each time the list's object becomes visible: 0.01 s later the scroll
// bar goes to 0 for a horizontal list, to 1 (the top) for a vertical one.
class Scroll_open {
 public:
  static constexpr double kDelay = 0.01;
  // `object` outlives this (both live for the whole run).
  Scroll_open(core::Context& ctx, ui::Element& object, bool horizontal);
  Scroll_open(const Scroll_open&) = delete;
  Scroll_open& operator=(const Scroll_open&) = delete;
  ~Scroll_open();

  ui::Slider scrollBar{0, 1, 1};
  bool horizontal = false;

  void On_enable();

  // "<name>.scrollBar"
  void bind(ui::Registry& ui, const std::string& name);

 private:
  core::Context& ctx_;
  bool was_visible_;
};

// The screen never dims while the game runs.
class ScreenMobile {
 public:
  explicit ScreenMobile(core::Context& ctx);
};

// Multi-touch input is off.
class Other_Setting {
 public:
  explicit Other_Setting(core::Context& ctx);
};

// Exactly one object carries this for the whole run: a second one is refused (kept() is false)
// and the first stays. `slot` is the composition root's record of the one kept.
class Instance {
 public:
  explicit Instance(const Instance*& slot);
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  ~Instance();
  bool kept() const { return *slot_ == this; }

 private:
  const Instance** slot_;
};

}  // namespace shell
