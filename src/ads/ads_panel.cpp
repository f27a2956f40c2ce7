/*
 * Shows the three gifts, lets the player ask for the ad behind one, and runs the countdown that
 * renews them. The taken flags, the deadline and `start_ads_timer` live in the saved record, so a
 * countdown outlasts the panel. One of two routines checks the deadline each second: IShow, which
 * also writes the text, while the panel is open, and ITimer otherwise. `show` records which of
 * them is due, and Show_panel and Show_main_panel swap them.
 */
#include "ads/ads_panel.h"

#include "core/check_time.h"
#include "core/save.h"

namespace ads {

Ads_panel::Ads_panel(core::Context& ctx) : ctx_(ctx) {
  for (auto& b : reward_b) b.set_sprite(show_s);
  ctx.ev.new_ads_reward_event.subscribe([this] { New_ads(); });
  ctx.ev.open_ads_panel_event.subscribe([this] { Show_panel(); });
  ctx.ev.show_rewarded_event.subscribe([this] { Show_ads(); });
  ctx.ev.startGame_event.subscribe([this] { StartGame(); });
  ctx.ev.open_main_panel_event.subscribe([this] { Show_main_panel(); });
  bind(ctx.ui);
}

Ads_panel::~Ads_panel() {
  ctx_.pf.scheduler.stop_routine(this, "ITimer");
  ctx_.pf.scheduler.stop_routine(this, "IShow");
}

void Ads_panel::Open() { ctx_.ev.open_ads_panel_event.publish(); }

// Only asks for the ad. The gift is marked taken later, in ADS_Reward::Deliver, so an ad left
// early does not use it up.
void Ads_panel::Show_ads_reward(int n) {
  if (n < 0 || n > 2) return;
  if (ctx_.save.save.ads_reward_show[static_cast<std::size_t>(n)]) return;
  // The gift's reward could not be taken now (another one is pending or on screen): no ad either.
  if (!ctx_.save.Takes_reward()) return;
  ctx_.ev.check_show_ads_reward_event.publish(n);
}

void Ads_panel::set_look(int i, const std::string& sprite) {
  auto& b = reward_b[static_cast<std::size_t>(i)];
  if (b.sprite() != sprite) b.set_sprite(sprite);
}

void Ads_panel::Show_panel() {
  const auto& taken = ctx_.save.save.ads_reward_show;
  for (int i = 0; i < 3; ++i) set_look(i, taken[static_cast<std::size_t>(i)] ? no_show_s : show_s);
  Timer();
  // Has to follow Timer: if its check renews the gifts, New_ads clears `start_ads_timer` but Timer
  // still writes its text, which is then removed here.
  if (!ctx_.save.save.start_ads_timer && !timer_t.text().empty()) timer_t.set_text({});
  if (!show) {
    show = true;
    ctx_.pf.scheduler.start_routine(this, "IShow", IShow());
    ctx_.pf.scheduler.stop_routine(this, "ITimer");
  }
}

// Only the first gift of a cycle sets the deadline. If one is taken at 0:00 and another at 1:30,
// `start_ads_timer` is already true the second time, so all three still return at 2:00.
void Ads_panel::Show_ads() {
  auto& rec = ctx_.save.save;
  if (!rec.start_ads_timer) {
    rec.dateTime_ads_reward = ctx_.time.NewTimerDateTimeString(kRenewMinutes, 0, 0);
    ctx_.pf.scheduler.stop_routine(this, "ITimer");
    // The open panel's IShow does the checking; the two never run together.
    if (!show) ctx_.pf.scheduler.start_routine(this, "ITimer", ITimer());
    rec.start_ads_timer = true;
  }
  Show_panel();
}

// Clearing `start_ads_timer` lets the next gift taken start a new countdown. IShow may go on
// running; its Timer call returns at once until then.
void Ads_panel::New_ads() {
  auto& rec = ctx_.save.save;
  for (int i = 0; i < 3; ++i) {
    set_look(i, show_s);
    rec.ads_reward_show[static_cast<std::size_t>(i)] = false;
  }
  rec.start_ads_timer = false;
  ctx_.pf.scheduler.stop_routine(this, "ITimer");
  timer_t.set_text({});
}

// Closes the gift panel if it was open and counts what is left: with flags true, false, false the
// badge reads 2, and with all three taken it is hidden.
void Ads_panel::Show_main_panel() {
  if (show) {
    show = false;
    ctx_.pf.scheduler.stop_routine(this, "IShow");
    ctx_.pf.scheduler.start_routine(this, "ITimer", ITimer());
  }
  int count = 0;
  for (int i = 0; i < 3; ++i)
    if (!ctx_.save.save.ads_reward_show[static_cast<std::size_t>(i)]) {
      ++count;
      set_look(i, show_s);
    }
  if (count > 0) {
    count_ads_t.set_text(std::to_string(count));
    count_ads.set_visible(true);
  } else {
    count_ads.set_visible(false);
  }
}

// Picks up a countdown that was already running in the saved record.
void Ads_panel::StartGame() {
  if (ctx_.save.save.start_ads_timer) ctx_.pf.scheduler.start_routine(this, "ITimer", ITimer());
}

void Ads_panel::Timer() {
  if (!ctx_.save.save.start_ads_timer) return;
  // The check may renew the gifts at once; the text is written all the same.
  const platform::Duration left = ctx_.time.Ads_reward();
  timer_t.set_text(ctx_.pf.localization.text("Ads.Timer") + " " + left.hh_mm_ss());
}

platform::Routine Ads_panel::ITimer() {
  for (;;) {
    co_await platform::Wait{1.0};
    // Called for its check alone, which can renew the gifts; the time left is not needed while the
    // panel is closed.
    ctx_.time.Ads_reward();
  }
}

platform::Routine Ads_panel::IShow() {
  for (;;) {
    co_await platform::Wait{1.0};
    Timer();
  }
}

void Ads_panel::bind(ui::Registry& ui) {
  ui.scope("Ads_panel")
      .element("timer_t", timer_t)
      .element("count_ads_t", count_ads_t)
      .element("count_ads", count_ads)
      .element("reward_b_0", reward_b[0])
      .element("reward_b_1", reward_b[1])
      .element("reward_b_2", reward_b[2])
      .operation("Open", [this] { Open(); })
      .operation_int("Show_ads_reward", [this](int n) { Show_ads_reward(n); });
}

}  // namespace ads
