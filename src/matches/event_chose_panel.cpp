/*
 * Runs the choice of game mode, the gift for a mode's first tap and the texts of the shared event
 * timer. A tap reaches Chose, which writes the mode and the match count into the save record,
 * redraws the main panel's mode and announces the choice. Two one-second routines keep the clocks
 * moving: IShow while the selection is open, ITimer from the start of the game. Both read the time
 * left from the context, and the marks they draw come from the record's new_gameEvent flags.
 */
#include "matches/event_chose_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/check_time.h"
#include "core/save.h"

namespace matches {

Event_chose_panel::Event_chose_panel(core::Context& ctx) : ctx_(ctx) {
  for (auto& b : add_token) b.set_visible(false);
  for (auto& m : newGameEvent) m.set_visible(false);
  auto& ev = ctx.ev;
  ev.open_event_panel_event.subscribe([this] { Show(); });
  ev.new_reward_GameEvent_event.subscribe([this] { New_reward_event(); });
  ev.open_main_panel_event.subscribe([this] { Close_panel(); });
  ev.startGame_event.subscribe([this] { StartGame(); });
  ev.first_game_chose_event.subscribe([this] { First_event(); });
  language_token_ = ctx.pf.localization.language_changed.subscribe([this] { New_event(); });
  bind(ctx.ui);
}

// The routines and the delayed hide call back into this object, so they are stopped here along
// with the language listener.
Event_chose_panel::~Event_chose_panel() {
  // The localization service outlives the screens.
  ctx_.pf.localization.language_changed.unsubscribe(language_token_);
  auto& s = ctx_.pf.scheduler;
  s.stop_routine(this, "IShow");
  s.stop_routine(this, "ITimer");
  s.cancel_invoke(this, "Hiden_Add_token");
}

// A number outside 0 to 11 in the record reads as mode 0, so the result can index the arrays
// directly.
int Event_chose_panel::mode() const {
  const int n = ctx_.save.save.event_n;
  return n >= 0 && n < kModes ? n : 0;
}

std::string Event_chose_panel::Clock_text(double seconds) {
  const long long s = std::max(0LL, static_cast<long long>(std::trunc(seconds)));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

std::string Event_chose_panel::Time_text() {
  const double left = ctx_.time.Event_time().seconds;
  return ctx_.pf.localization.text("Event.Timer") + " " + Clock_text(left);
}

void Event_chose_panel::Open() { ctx_.ev.open_event_panel_event.publish(); }

// The range check comes before the flags are indexed, so a number outside the table changes
// nothing. The choice is stored before New_event and the final event, since New_event reads the
// mode back from the record.
void Event_chose_panel::Chose(int n) {
  if (n < 0 || n >= kModes) return;
  auto& rec = ctx_.save.save;
  const auto k = static_cast<std::size_t>(n);
  if (rec.new_gameEvent[k]) {
    newGameEvent[k].set_visible(false);
    // Clearing the flag is what makes the gift a single one: the next tap on this mode skips the
    // whole block.
    rec.new_gameEvent[k] = false;
    core::grant(rec.tokens_count, kGift, core::range_of("tokens_count"));
    core::grant(rec.pass_count, kGift, core::range_of("pass_count"));
    Add_token();
    ctx_.ev.addNewEvent_event.publish();
    // The tap that takes the gift also chooses the mode: the player tapped it to play it.
  }
  rec.event_n = n;
  New_event();
  // A play holds at most 30 matches, whatever cap the record holds.
  const int cap = std::min(rec.multiplier_max_count, 30);
  // Modes 0 to 9 cost no tickets, so the count goes straight to the cap. In modes 10 and 11 the
  // tickets are compared with the count chosen before this tap: with 7 tickets and a count of 10
  // it drops to 7, and with no tickets it stays at 1.
  if (n <= 9)
    rec.game_play_count = cap;
  else if (rec.ticket_count < rec.game_play_count)
    rec.game_play_count = std::max(rec.ticket_count, 1);
  else
    rec.game_play_count = cap;
  ctx_.ev.chose_gameEvent_event.publish();
}

// Also runs on a language change, to fetch the name again. The text keys count from 1, so mode 0
// reads "Event.Game_1".
void Event_chose_panel::New_event() {
  const int m = mode();
  for (int i = 0; i < kModes; ++i) icon[static_cast<std::size_t>(i)].set_visible(i == m);
  name_event_t.set_text(ctx_.pf.localization.text("Event.Game_" + std::to_string(m + 1)));
}

// Play_panel::Pay_play asks for this when the tickets do not cover a play; mode 0 costs none.
void Event_chose_panel::First_event() {
  ctx_.save.save.event_n = 0;
  New_event();
}

// Each mode shows either its new mark or the time left, not both.
void Event_chose_panel::Show() {
  const auto& rec = ctx_.save.save;
  for (int i = 0; i < kModes; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (rec.new_gameEvent[k]) {
      if (!newGameEvent_t[k].text().empty()) newGameEvent_t[k].set_text({});
      newGameEvent[k].set_visible(true);
    } else {
      newGameEvent[k].set_visible(false);
      newGameEvent_t[k].set_text(Time_text());
    }
  }
  // IShow calls this method every second, so the flag keeps a tick from starting the routine
  // again.
  if (!show) {
    show = true;
    ctx_.pf.scheduler.start_routine(this, "IShow", IShow());
  }
}

// Resetting the flag lets the next Show start the refresh again.
void Event_chose_panel::Close_panel() {
  ctx_.pf.scheduler.stop_routine(this, "IShow");
  show = false;
}

void Event_chose_panel::Timer_main() {
  const auto& rec = ctx_.save.save;
  // The timer's text is for the eye; reading the time left also starts the next event when due.
  if (ctx_.ui.shown())
    newGameEvent_t[kModes].set_text(Time_text());
  else
    ctx_.time.Event_time();
  newEvent_main.set_visible(std::any_of(rec.new_gameEvent.begin(), rec.new_gameEvent.end(), [](bool b) { return b; }));
}

// Draws once at once, because ITimer waits a second before its first tick. Stopping the old
// routine first keeps a repeated start from running two timers.
void Event_chose_panel::StartGame() {
  Timer_main();
  New_event();
  ctx_.pf.scheduler.stop_routine(this, "ITimer");
  ctx_.pf.scheduler.start_routine(this, "ITimer", ITimer());
}

// The new end time is stored before Show, which reads the time left.
void Event_chose_panel::New_reward_event() {
  ctx_.save.save.dateTime_event = ctx_.time.NewTimerDateTimeString(0, kTimerHours, 0);
  Show();
}

// Lights the first free badge and plans one hide for it two seconds later. With all four lit, a
// further gift shows no badge and plans no hide.
void Event_chose_panel::Add_token() {
  for (auto& badge : add_token) {
    if (badge.visible()) continue;
    badge.set_visible(true);
    ctx_.pf.scheduler.invoke(this, "Hiden_Add_token", 2.0, [this] { Hiden_Add_token(); });
    return;
  }
}

// Hides the first lit badge, which need not be the one whose time is up; each call puts out at
// most one.
void Event_chose_panel::Hiden_Add_token() {
  for (auto& badge : add_token) {
    if (!badge.visible()) continue;
    badge.set_visible(false);
    return;
  }
}

platform::Routine Event_chose_panel::IShow() {
  for (;;) {
    co_await platform::Wait{1.0};
    Show();
  }
}

platform::Routine Event_chose_panel::ITimer() {
  for (;;) {
    co_await platform::Wait{1.0};
    Timer_main();
  }
}

void Event_chose_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Event_chose_panel");
  s.element("name_event_t", name_event_t).element("newEvent_main", newEvent_main);
  for (int i = 0; i < kModes; ++i) {
    const std::string n = std::to_string(i);
    s.element("icon_" + n, icon[static_cast<std::size_t>(i)])
        .element("newGameEvent_" + n, newGameEvent[static_cast<std::size_t>(i)]);
  }
  // Runs one past the modes to include the main panel's timer text.
  for (int i = 0; i <= kModes; ++i) s.element("newGameEvent_t_" + std::to_string(i), newGameEvent_t[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 4; ++i) s.element("add_token_" + std::to_string(i), add_token[static_cast<std::size_t>(i)]);
  s.operation("Open", std::function<void()>([this] { Open(); }))
      .operation_int("Chose", [this](int n) { Chose(n); });
}

}  // namespace matches
