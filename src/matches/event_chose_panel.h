#pragma once
#include <array>
#include <string>

#include "core/context.h"
#include "ui/elements.h"

namespace matches {

// The mode selection: twelve modes, each marked new until its first tap (which gives a small
// gift and chooses it), and the shared 3-hour event timer shown beside every mode and on
// the main panel. It also shows the current mode's picture and name on the main panel.
class Event_chose_panel {
 public:
  static constexpr int kModes = 12;
  static constexpr int kGift = 5;          // tokens and pass points of a new mode's first tap
  static constexpr double kTimerHours = 3;

  explicit Event_chose_panel(core::Context& ctx);
  ~Event_chose_panel();
  Event_chose_panel(const Event_chose_panel&) = delete;
  Event_chose_panel& operator=(const Event_chose_panel&) = delete;

  ui::Text name_event_t;
  std::array<ui::Panel, kModes> icon;
  std::array<ui::Panel, kModes> newGameEvent;
  std::array<ui::Panel, 4> add_token;
  ui::Panel newEvent_main{false};
  std::array<ui::Text, kModes + 1> newGameEvent_t;
  bool show = false;

  void Open();
  void Chose(int n);
  void Show();
  void Close_panel();
  void StartGame();
  void Timer_main();
  void New_event();
  void First_event();
  void New_reward_event();
  void Add_token();
  void Hiden_Add_token();

  // "Event.Timer 02:59:07"
  std::string Time_text();
  static std::string Clock_text(double seconds);

  void bind(ui::Registry& ui);

 private:
  int mode() const;
  platform::Routine IShow();
  platform::Routine ITimer();

  core::Context& ctx_;
  unsigned language_token_ = 0;
};

}  // namespace matches
