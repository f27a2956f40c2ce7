#include "rewards/chest_panel.h"

#include "core/save.h"

namespace rewards {

Chest_panel::Chest_panel(core::Context& ctx) : ctx_(ctx) {
  // The layout shows the price from here, so a new price needs no change there.
  chest_panel_3.set("price", kChestPrice);
  ctx.ev.new_token_event.subscribe([this] { New_token(); });
  ctx.ev.open_main_panel_event.subscribe([this] { Check_chest_3(); });
  bind(ctx.ui);
}

// The scheduler outlives the panel: the press guard's reset must not run on a panel that is gone.
Chest_panel::~Chest_panel() { ctx_.pf.scheduler.cancel_invoke(this, "Normal_click"); }

void Chest_panel::Check_chest() {
  auto& rec = ctx_.save.save;
  for (int i = 0; i < 1000 && rec.tokens_count >= kTokensPerChest; ++i) {
    rec.tokens_count -= kTokensPerChest;
    core::grant(rec.chest_1_count, 1, core::range_of("chest_1_count"));
  }
}

void Chest_panel::New_token() {
  Check_chest();
  // The meters, counts and button looks are only looked at.
  if (!ctx_.ui.shown()) return;
  const auto& rec = ctx_.save.save;
  token_t.set_text(std::to_string(rec.tokens_count) + "/100");
  star_token_t.set_text(std::to_string(rec.tokens_star_count) + "/10");
  count_chest_1.set_text(std::to_string(rec.chest_1_count));
  count_chest_2.set_text(std::to_string(rec.chest_2_count));
  star_token_s.set_value(rec.tokens_star_count);
  token_s.set_value(rec.tokens_count);
  chest_panel_1.set_sprite(rec.chest_1_count > 0 ? chest_ok : chest_no_ok);
  chest_panel_2.set_sprite(rec.chest_2_count > 0 ? chest_ok : chest_no_ok);
}

void Chest_panel::Check_chest_3() {
  if (!ctx_.ui.shown()) return;
  const bool can = ctx_.save.save.cristals_count >= kChestPrice;
  ok_chest_3.set_visible(can);
  chest_panel_3.set_sprite(can ? chest_ok : chest_no_ok);
}

void Chest_panel::Normal_click() { no_click = false; }

bool Chest_panel::Take_click() {
  if (no_click) return false;
  no_click = true;
  // The destructor cancels by this owner and name, so both places must use the same ones.
  ctx_.pf.scheduler.invoke(this, "Normal_click", 1.0, [this] { Normal_click(); });
  return true;
}

bool Chest_panel::Spend(int& balance, int price, int kind, const char* notice) {
  // While a reward is pending or on screen nothing is spent and nothing asked for: the hub would
  // refuse the request after the price was taken.
  if (!ctx_.save.Takes_reward()) return false;
  if (!Take_click()) return false;
  if (balance < price) {
    ctx_.ev.info_event.publish(ctx_.pf.localization.text(notice));
    return false;
  }
  balance -= price;
  ctx_.ev.addReward_event.publish({"chest", kind, 0});
  New_token();
  return true;
}

void Chest_panel::Open_chest_1() {
  Spend(ctx_.save.save.chest_1_count, 1, 0, "Info.NoToken");
}
void Chest_panel::Open_chest_2() {
  Spend(ctx_.save.save.chest_2_count, 1, 1, "Info.NoToken");
}
void Chest_panel::Open_chest_3() {
  Spend(ctx_.save.save.cristals_count, kChestPrice, 2, "Info.NoCristal");
}

void Chest_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Chest_panel");
  s.element("token_t", token_t)
      .element("star_token_t", star_token_t)
      .element("count_chest_1", count_chest_1)
      .element("count_chest_2", count_chest_2)
      .element("token_s", token_s)
      .element("star_token_s", star_token_s)
      .element("chest_panel_1", chest_panel_1)
      .element("chest_panel_2", chest_panel_2)
      .element("chest_panel_3", chest_panel_3)
      .element("ok_chest_3", ok_chest_3);
  using Op = std::function<void()>;
  s.operation("New_token", Op([this] { New_token(); }))
      .operation("Check_chest_3", Op([this] { Check_chest_3(); }))
      .operation("Open_chest_1", Op([this] { Open_chest_1(); }))
      .operation("Open_chest_2", Op([this] { Open_chest_2(); }))
      .operation("Open_chest_3", Op([this] { Open_chest_3(); }));
}

}  // namespace rewards
