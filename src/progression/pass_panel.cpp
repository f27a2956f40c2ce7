/*
 * Turns pass points into levels and hands out what those levels unlock on a free and a paid row.
 * The save record is the shared state: levels, points, claims and the paid flag are read from it
 * at each refresh. Events drive the panel: a token event converts points before it redraws the
 * summary, and an opening event redraws the segments and then the nodes. A tap on a node comes in
 * through the registry by number; the node marks itself claimed in the save first and publishes
 * the reward request after that.
 */
#include "progression/pass_panel.h"

#include "core/save.h"

namespace progression {
// The node keeps a reference to the flag, not its value, so a change made by the panel is seen at
// the next tap without telling each node. The flag must therefore live as long as the node does.
Pass_reward::Pass_reward(core::Context& ctx, int n, const Pass_node& node, const bool& blocked)
    : pass_active(node.paid),
      id(node.id),
      open_lv(node.level),
      reward_count(node.count),
      skin_n(node.skin),
      type_Reward(type_of_kind(node.kind)),
      icon(reward_picture(node.kind, node.count, node.skin)),
      ctx_(ctx),
      n_(n),
      blocked_(blocked) {
  // A game makes every node of the pass: the names are found once.
  static const ui::Element::Key k_level("level"), k_paid("paid"), k_amount("amount"), k_ready("ready");
  panel.set_sprite(panel_1);
  icon.set(k_level, open_lv);
  icon.set(k_paid, pass_active);
  icon.set(k_amount, reward_amount(node.kind, node.count));
  // Matches the initial false of ready_. Show() sends a value only when it differs from ready_, so
  // the two have to start equal.
  panel.set(k_ready, false);
}

// The id is a slot within the node's own row, and each row has its own array, so the row must be
// chosen before indexing. It is not n_, which numbers the nodes of both rows together.
bool Pass_reward::claimed() const {
  const auto& rec = ctx_.save.save;
  const auto i = static_cast<std::size_t>(id);
  return pass_active ? rec.pass_active_reward_add[i] : rec.pass_free_reward_add[i];
}

// A paid node at level 10 with the player at level 12 is claimable only once the pass is bought; a
// free node there needs just the level.
bool Pass_reward::claimable() const {
  const auto& rec = ctx_.save.save;
  return !claimed() && rec.lv_pass_count >= open_lv && (!pass_active || rec.buy_pass);
}

void Pass_reward::Show() {
  // The lock, the claimed mark and the card's look are only looked at; "ready" is what a tap on the
  // node would do, and stays.
  if (ctx_.ui.shown()) {
    const auto& rec = ctx_.save.save;
    // The lock exists for paid nodes; on a free node it keeps the hidden state it was built with.
    if (pass_active) block.set_visible(!rec.buy_pass);
    const bool done = claimed();
    panel.set_sprite(done ? panel_2 : panel_1);
    add.set_visible(done);
  }
  // Set only on a change: the pass page shows every node each time it opens.
  if (const bool ready = claimable(); ready != ready_) {
    static const ui::Element::Key k_ready("ready");
    panel.set(k_ready, ready);
    ready_ = ready;
  }
}

// The level is tested before the paid row, so a paid node that is both too high and locked reports
// the missing level. A tap on a claimed node changes nothing in the save and only redraws the
// card.
void Pass_reward::Add_reward() {
  if (blocked_) return;
  auto& rec = ctx_.save.save;
  if (rec.lv_pass_count < open_lv) {
    ctx_.ev.info_event.publish(ctx_.pf.localization.text("Info.NoToken"));
    return;
  }
  if (pass_active && !rec.buy_pass) {
    ctx_.ev.info_event.publish(ctx_.pf.localization.text("Info.NoPass"));
    Show();
    return;
  }
  if (!claimed()) {
    // A request the hub would drop must not use up the node.
    if (!ctx_.save.Takes_reward()) return;
    // The claim is recorded before the request goes out, so a handler that looks at the save, or
    // comes back here, already finds the node used.
    const auto i = static_cast<std::size_t>(id);
    (pass_active ? rec.pass_active_reward_add[i] : rec.pass_free_reward_add[i]) = true;
    ctx_.ev.addReward_event.publish({kind_name(type_Reward), reward_count, skin_n, core::reward_from::pass});
  }
  Show();
}

void Pass_reward::bind(ui::Registry& ui) {
  const std::string n = "_" + std::to_string(n_);
  ui.scope("Pass_reward")
      .element("block" + n, block)
      .element("add" + n, add)
      .element("panel" + n, panel)
      .element("icon" + n, icon);
}

// The nodes must be built before bind(), which walks list_reward to register them. Their numbers
// are their indexes in the list, and taps are looked up by the same index.
Pass_panel::Pass_panel(core::Context& ctx, const std::vector<Pass_node>& nodes) : ctx_(ctx) {
  ctx.ev.new_token_event.subscribe([this] { New_token(); });
  ctx.ev.open_pass_panel_event.subscribe([this] { Open_panel(); });
  ctx.ev.block_ads_event.subscribe([this] { blocked_ = true; });
  ctx.ev.no_block_ads_event.subscribe([this] { blocked_ = false; });
  for (std::size_t i = 0; i < nodes.size(); ++i)
    list_reward.push_back(std::make_unique<Pass_reward>(ctx, static_cast<int>(i), nodes[i], blocked_));
  reward_mass.set("count", static_cast<int>(list_reward.size()));
  line_active_mass.set("count", kPassLevels);
  n_line_active_mass.set("count", kPassLevels);
  buy_lv.set("segment", 0);
  // The layout shows the prices and steps from here.
  buy_lv.set("price", kLevelPrice);
  no_buy_pass.set("price", kPassPrice);
  scrollbar.set("step", kScrollPerLevel);
  for (auto& l : line_mass) l.set_sprite(line_1);
  for (auto& l : n_line_mass) l.set_sprite(n_line_1);
  bind(ctx.ui);
}

void Pass_panel::Open() { ctx_.ev.open_pass_panel_event.publish(); }

void Pass_panel::Check_pass() {
  if (checking_) return;
  checking_ = true;
  auto& rec = ctx_.save.save;
  // With 900 points the loop runs twice, leaving 500 and then 100, for two levels. The balance is
  // read again on each turn, so points added by a handler of the event below are converted as
  // well. Whatever remains after kLevelsPerCheck turns stays in pass_count for the next call.
  for (int i = 0; i < kLevelsPerCheck && rec.pass_count >= kPointsPerLevel; ++i) {
    rec.pass_count -= kPointsPerLevel;
    core::grant(rec.lv_pass_count, 1, core::range_of("lv_pass_count"));
    // Reaching kPassLevels itself gives no chest; the first one comes with the level after it.
    if (rec.lv_pass_count > kPassLevels) {
      core::grant(rec.chest_2_count, 1, core::range_of("chest_2_count"));
      ctx_.ev.add_pas_lv_event.publish();
    }
  }
  checking_ = false;
}

// Conversion comes first, and before the window test: levels and chests must advance with no
// window, and the figures below should show the points left after it.
void Pass_panel::New_token() {
  Check_pass();
  // The figures, the bar and the main panel's badge are only looked at.
  if (!ctx_.ui.shown()) return;
  const auto& rec = ctx_.save.save;
  pass_t.set_text(std::to_string(rec.pass_count) + "/" + std::to_string(kPointsPerLevel));
  lv_pass_t.set_text(std::to_string(rec.lv_pass_count));
  slider.set_value(rec.pass_count);
  Check_claims();
}

void Pass_panel::Check_claims() {
  bool waits = false;
  // Asks the nodes afresh instead of using their "ready" value, so the badge does not depend on
  // Show() having run.
  for (const auto& r : list_reward) waits = waits || r->claimable();
  reward_add.set_visible(waits);
}

void Pass_panel::Show_panel() {
  if (!ctx_.ui.shown()) return;
  const auto& rec = ctx_.save.save;
  buy_pass.set_visible(rec.buy_pass);
  no_buy_pass.set_visible(!rec.buy_pass);
  pass_t_2.set_text(std::to_string(rec.pass_count) + "/" + std::to_string(kPointsPerLevel));
  lv_pass_t_2.set_text(std::to_string(rec.lv_pass_count));
  slider_2.set_value(rec.pass_count);
  for (int i = 0; i < kPassLevels; ++i) {
    // Segment i stands for level i + 1: at level 3, segments 0, 1 and 2 are lit.
    const bool passed = rec.lv_pass_count >= i + 1;
    line_mass[static_cast<std::size_t>(i)].set_sprite(passed ? line_2 : line_1);
    n_line_mass[static_cast<std::size_t>(i)].set_sprite(passed ? n_line_2 : n_line_1);
  }
  if (rec.lv_pass_count < kPassLevels) {
    // The offer sits on the first unlit segment, whose index equals the current level: at level 3
    // that is segment 3. A level below zero is placed on segment 0.
    buy_lv.set("segment", std::max(0, rec.lv_pass_count));
    buy_lv.set_visible(true);
  } else {
    buy_lv.set_visible(false);
  }
}

void Pass_panel::Open_panel() {
  Show_panel();
  for (auto& r : list_reward) r->Show();
  const int lv = ctx_.save.save.lv_pass_count;
  // Level 10 scrolls to 0.139. Beyond the last level the product would keep growing, so a fixed
  // place near the end is used.
  scrollbar.set_value(lv <= kPassLevels ? lv * kScrollPerLevel : 0.98);
}

void Pass_panel::Buy_lv(int level) {
  auto& rec = ctx_.save.save;
  // For two presses that both carry level 5, the first raises the player to 6 and the second finds
  // 5 != 6 and returns without charging. The upper limit means a purchase can reach kPassLevels
  // but not go past it, so no chest is due here.
  if (level != rec.lv_pass_count || rec.lv_pass_count >= kPassLevels) return;
  if (rec.cristals_count >= kLevelPrice) {
    rec.cristals_count -= kLevelPrice;
    core::grant(rec.lv_pass_count, 1, core::range_of("lv_pass_count"));
    Show_panel();
    for (auto& r : list_reward) r->Show();
    Check_claims();
    ctx_.ev.buy_lv_pass_event.publish();
  } else {
    ctx_.ev.info_event.publish(ctx_.pf.localization.text("Info.NoCristal"));
  }
}

void Pass_panel::Buy_pass() {
  auto& rec = ctx_.save.save;
  // The paid row is bought once; a second press would take the price for nothing.
  if (rec.buy_pass) return;
  if (rec.cristals_count >= kPassPrice) {
    // The pass card is the reward: when the hub would drop it, nothing is taken.
    if (!ctx_.save.Takes_reward()) return;
    rec.cristals_count -= kPassPrice;
    rec.buy_pass = true;
    ctx_.ev.addReward_event.publish({"pass", 0, 0});
  } else {
    ctx_.ev.info_event.publish(ctx_.pf.localization.text("Info.NoCristal"));
  }
}

void Pass_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Pass_panel");
  s.element("pass_t", pass_t)
      .element("lv_pass_t", lv_pass_t)
      .element("pass_t_2", pass_t_2)
      .element("lv_pass_t_2", lv_pass_t_2)
      .element("slider", slider)
      .element("slider_2", slider_2)
      .element("buy_pass", buy_pass)
      .element("no_buy_pass", no_buy_pass)
      .element("line_active_mass", line_active_mass)
      .element("n_line_active_mass", n_line_active_mass)
      .element("buy_lv", buy_lv)
      .element("scrollbar", scrollbar)
      .element("reward_mass", reward_mass)
      .element("reward_add", reward_add);
  for (std::size_t i = 0; i < line_mass.size(); ++i) {
    s.element("line_mass_" + std::to_string(i), line_mass[i]);
    s.element("n_line_mass_" + std::to_string(i), n_line_mass[i]);
  }
  for (auto& r : list_reward) r->bind(ui);
  using Op = std::function<void()>;
  s.operation("Open", Op([this] { Open(); }))
      .operation("Buy_pass", Op([this] { Buy_pass(); }));
  // The level comes from the window with the press, so it may be out of date; Buy_lv() compares it
  // with the save.
  s.operation_int("Buy_lv", [this](int level) { Buy_lv(level); });
  ui.scope("Pass_reward").operation_int("Add_reward", [this](int n) {
    // The number comes from the window, so it is checked against the list before it is used as an
    // index.
    if (n >= 0 && n < static_cast<int>(list_reward.size())) list_reward[static_cast<std::size_t>(n)]->Add_reward();
  });
}

}  // namespace progression
