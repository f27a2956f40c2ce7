/*
 * Sells bundles for the player's currencies and gives a free gift that returns after a wait.
 * Prices, balances and the gift's state are held against the save record, and what is bought or
 * taken goes out as a reward request. Two routines share the work of watching the gift's deadline,
 * and the show flag tells which should run: one checks quietly, the other also redraws the
 * countdown while the shop is open. Opening the shop switches to the second, and opening the main
 * panel switches back.
 */
#include "progression/shop_panel.h"

#include "core/check_time.h"
#include "core/save.h"
#include "progression/tracks.h"

namespace progression {

Shop_panel::Shop_panel(core::Context& ctx) : ctx_(ctx) {
  // What each bundle card shows: its price, the currency's picture and what it holds.
  for (std::size_t i = 0; i < kBundles.size(); ++i) {
    const Bundle& b = kBundles[i];
    // Card 0 belongs to the free gift, so bundle i has card i + 1.
    auto& card = buy_ok[i + 1];
    card.set("op", "Shop_panel." + std::string(b.op));
    card.set("title", std::string(b.title));
    card.set("price", b.price);
    card.set("currency", std::string(b.currency == Bundle::cristals ? "Items/cristal"
                                     : b.currency == Bundle::coins  ? "Items/coin"
                                                                    : "Items/star"));
    card.set("picture", reward_picture(b.kind, b.count, 0));
    card.set("amount", reward_amount(b.kind, b.count));
  }
  ctx.ev.new_shop_free_event.subscribe([this] { New_Free(); });
  ctx.ev.startGame_event.subscribe([this] { StartGame(); });
  ctx.ev.open_main_panel_event.subscribe([this] { Check_free(); });
  ctx.ev.open_shop_panel_event.subscribe([this] { Show(); });
  bind(ctx.ui);
}

// The scheduler outlives the panel: its routines must not resume on a panel that is gone.
Shop_panel::~Shop_panel() {
  ctx_.pf.scheduler.stop_routine(this, "ITimer");
  ctx_.pf.scheduler.stop_routine(this, "IShow");
}

void Shop_panel::Open() { ctx_.ev.open_shop_panel_event.publish(); }

// Returns a reference into the save, so a subtraction by the caller changes the player's balance
// directly.
int& Shop_panel::balance(Bundle::Currency c) {
  auto& rec = ctx_.save.save;
  switch (c) {
    case Bundle::coins: return rec.coint_count;
    case Bundle::stars: return rec.star_count;
    case Bundle::cristals: break;
  }
  return rec.cristals_count;
}

void Shop_panel::Buy(std::size_t i) {
  const Bundle& b = kBundles[i];
  int& have = balance(b.currency);
  if (have < b.price) {
    ctx_.ev.info_event.publish(ctx_.pf.localization.text(b.notice));
    return;
  }
  // The hub takes one reward a second: a price paid for a dropped request would buy nothing.
  if (!ctx_.save.Takes_reward()) return;
  have -= b.price;
  // Runs after the price is taken, so cards the player can no longer afford lose their mark before
  // the reward is handled.
  Check_Buy();
  ctx_.ev.addReward_event.publish({b.kind, b.count, 0, core::reward_from::shop});
}

void Shop_panel::Add_Free() {
  auto& rec = ctx_.save.save;
  if (rec.shop_free_add) return;
  // Taking the gift for a request the hub would drop would lose it until the next one.
  if (!ctx_.save.Takes_reward()) return;
  // Set before Show(), which reads it to choose between the countdown and the text for a gift that
  // is ready.
  rec.shop_free_add = true;
  Show();
  ctx_.ev.addReward_event.publish({rec.shop_free == 1 ? "cristal" : "coins", rec.shop_free_count, 0});
}

void Shop_panel::New_Free() {
  auto& rec = ctx_.save.save;
  auto& rnd = ctx_.pf.random;
  rec.shop_free_add = false;
  // The kind must be drawn before the count, because the bounds of the count depend on it: 1 means
  // cristals, in smaller amounts, and anything else means coins.
  rec.shop_free = rnd.range(0, 2);
  rec.shop_free_count = rec.shop_free == 1 ? rnd.range(5, 16) : rnd.range(15, 56);
  rec.dateTime_shop_free = ctx_.time.NewTimerDateTimeString(kFreeMinutes, 0, 0);
  Show();
}

void Shop_panel::StartGame() { ctx_.pf.scheduler.start_routine(this, "ITimer", ITimer()); }

void Shop_panel::Check_free() {
  free.set_visible(!ctx_.save.save.shop_free_add);
  // Swaps the routines only when coming from the shop; otherwise the quiet one is left to run
  // undisturbed.
  if (show) {
    show = false;
    ctx_.pf.scheduler.stop_routine(this, "IShow");
    ctx_.pf.scheduler.start_routine(this, "ITimer", ITimer());
  }
}

void Shop_panel::Show() {
  // Show() also serves as a plain redraw, after a gift is taken or drawn, and the flag keeps such
  // calls from restarting the countdown routine.
  if (!show) {
    show = true;
    ctx_.pf.scheduler.start_routine(this, "IShow", IShow());
    ctx_.pf.scheduler.stop_routine(this, "ITimer");
  }
  const auto& rec = ctx_.save.save;
  // Goes first because it may draw a new gift. Since rec is a reference, the lines below then show
  // the new count and kind.
  Timer();
  count_free_t.set_text(std::to_string(rec.shop_free_count));
  icon_2.set_visible(rec.shop_free == 1);
  icon_1.set_visible(rec.shop_free != 1);
  Check_Buy();
  block.set_visible(rec.shop_free_add);
}

// The text is the countdown while a taken gift is waiting to return, and the ready text in the
// other cases.
void Shop_panel::Timer() {
  if (ctx_.save.save.shop_free_add) {
    const platform::Duration left = ctx_.time.Shop_free();
    // A passed deadline has just drawn a new gift, which can be taken now.
    if (ctx_.save.save.shop_free_add) {
      timer_t.set_text(left.hh_mm_ss());
      return;
    }
  }
  timer_t.set_text(ctx_.pf.localization.text("Shop.Free"));
}

void Shop_panel::Check_Buy() {
  const auto& rec = ctx_.save.save;
  buy_ok[0].set_visible(!rec.shop_free_add);
  for (std::size_t i = 0; i < kBundles.size(); ++i) {
    const Bundle& b = kBundles[i];
    // A balance equal to the price is enough, as in Buy().
    buy_ok[i + 1].set_visible(balance(b.currency) >= b.price);
  }
}

platform::Routine Shop_panel::ITimer() {
  for (;;) {
    co_await platform::Wait{1.0};
    // The time left is not used; the call is made because a passed deadline draws the new gift.
    // The loop has no end of its own and runs until stop_routine().
    ctx_.time.Shop_free();
  }
}

platform::Routine Shop_panel::IShow() {
  for (;;) {
    // Waits before its first update, as Show() has already written the text once.
    co_await platform::Wait{1.0};
    Timer();
  }
}

void Shop_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Shop_panel");
  s.element("timer_t", timer_t)
      .element("count_free_t", count_free_t)
      .element("block", block)
      .element("icon_1", icon_1)
      .element("icon_2", icon_2)
      .element("free", free);
  for (std::size_t i = 0; i < buy_ok.size(); ++i) s.element("buy_ok_" + std::to_string(i), buy_ok[i]);
  using Op = std::function<void()>;
  s.operation("Open", Op([this] { Open(); })).operation("Add_Free", Op([this] { Add_Free(); }));
  // The index is captured by value, since the loop variable is gone by the time of a tap. The name
  // registered here is the one each card carries in "op".
  for (std::size_t i = 0; i < kBundles.size(); ++i) s.operation(kBundles[i].op, Op([this, i] { Buy(i); }));
}

}  // namespace progression
