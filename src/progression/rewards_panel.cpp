/*
 * Runs the booty road, where each node opens at a booty threshold and can be claimed once, and
 * keeps a summary of it for the main panel. Two refreshes work separately: opening the road
 * updates the state of each node, while a booty change or the start of a game updates only the
 * summary. Both read booty and claims from the save record. A tap reaches its node by id, is
 * judged by the state the last refresh left, marks the claim in the save and then publishes the
 * reward request.
 */
#include "progression/rewards_panel.h"

#include <algorithm>

#include "core/save.h"

namespace progression {
namespace {

// The league pictures, by rising badge.
constexpr std::array<int, Rewards_panel::kLeagues> kLeagueBadge = {1, 3, 7, 11, 15, 19, 24, 29, 35};

}  // namespace

// prev is the threshold of the node before, so that the bar measures only the stretch between the
// two nodes and not the whole road.
Reward::Reward(core::Context& ctx, int id_, const Road_node& node, int prev, const bool& blocked)
    : id(id_),
      type_Reward(type_of_kind(node.kind)),
      reward_count(node.count),
      booty_count(node.threshold),
      prev_booty_count(prev),
      icon(reward_picture(node.kind, node.count, 0)),
      ctx_(ctx),
      blocked_(blocked) {}

// Leaves a node in one of three states: not reached, reached and unclaimed, or claimed. Only the
// second sets active, which Add_reward() relies on, so active is updated even when no window is
// shown.
void Reward::Check_Reward() {
  const auto& rec = ctx_.save.save;
  // Reached and claimed are the node's state; its figures, bar, tint and animation are only looked
  // at, and with no window they are left as they were.
  const bool shown = ctx_.ui.shown();
  // These texts do not change during the node's life, so they are written once, at the first
  // refresh with a window. Chests and heroes get no number.
  if (shown && !start) {
    start = true;
    booty_t.set_text(std::to_string(booty_count));
    if (type_Reward != Type_reward::chest && type_Reward != Type_reward::hero)
      reward_t.set_text(std::to_string(reward_count));
  }
  if (shown) {
    // With a previous threshold of 200, a threshold of 500 and a booty of 350, the bar runs to 300
    // and stands at 150.
    slider.set_max(booty_count - prev_booty_count);
    slider.set_value(rec.booty_count - prev_booty_count);
  }
  if (rec.booty_count < booty_count) {
    active = false;
    reward_ok_panel.set_visible(false);
    if (shown) anima.play("Normal");
    return;
  }
  reward_ok_panel.set_visible(true);
  if (rec.reward_add[static_cast<std::size_t>(id)]) {
    active = false;
    reward_ok.set_visible(true);
    if (!shown) return;
    reward_ok_panel.set_color(kClaimedColor);
    anima.play("Normal");
  } else {
    active = true;
    reward_ok.set_visible(false);
    if (!shown) return;
    reward_ok_panel.set_color(kActiveColor);
    anima.play("Active");
  }
}

// The tap goes by active, not by the booty itself, so Check_Reward() must have run since the
// threshold was passed for the node to grant. A tap on a claimed node does nothing, without a
// notice.
void Reward::Add_reward() {
  if (blocked_) return;
  auto& claimed = ctx_.save.save.reward_add[static_cast<std::size_t>(id)];
  if (active && !claimed) {
    // A request the hub would drop must not use up the node.
    if (!ctx_.save.Takes_reward()) return;
    // Set before Check_Reward(), which reads the same slot of the save and so turns active off and
    // shows the claimed look. The request is published last, when the node can no longer be
    // claimed again.
    claimed = true;
    Check_Reward();
    ctx_.ev.addReward_event.publish({kind_name(type_Reward), reward_count, 0, core::reward_from::road});
  } else if (!claimed) {
    ctx_.ev.info_event.publish(ctx_.pf.localization.text("Info.NoBooty"));
  }
}

void Reward::bind(ui::Registry& ui) {
  const std::string n = "_" + std::to_string(id);
  ui.scope("Reward")
      .element("slider" + n, slider)
      .element("booty_t" + n, booty_t)
      .element("reward_t" + n, reward_t)
      .element("anima" + n, anima)
      .element("reward_ok" + n, reward_ok)
      .element("reward_ok_panel" + n, reward_ok_panel)
      .element("icon" + n, icon);
}

Rewards_panel::Rewards_panel(core::Context& ctx, const std::vector<Road_node>& road) : ctx_(ctx) {
  ctx.ev.new_reward_event.subscribe([this] { New_booty(); });
  ctx.ev.startGame_event.subscribe([this] { Start_game(); });
  ctx.ev.open_rewards_panel_event.subscribe([this] { Check_all(); });
  ctx.ev.block_ads_event.subscribe([this] { blocked_ = true; });
  ctx.ev.no_block_ads_event.subscribe([this] { blocked_ = false; });
  int prev = 0;
  // Nodes beyond kRoadMax are left out. A node's id is its index in the list, and the two picture
  // lists grow in step with it, so one number serves for the node, its claim slot and its
  // pictures.
  for (std::size_t i = 0; i < road.size() && i < static_cast<std::size_t>(kRoadMax); ++i) {
    list_reward.push_back(std::make_unique<Reward>(ctx, static_cast<int>(i), road[i], prev, blocked_));
    prev = road[i].threshold;
    const std::string picture = list_reward.back()->icon.sprite();
    icon_reward_add.push_back(std::make_unique<ui::Image>(picture, false));
    icon_reward_next.push_back(std::make_unique<ui::Image>(picture, false));
  }
  reward_mass.set("count", static_cast<int>(list_reward.size()));
  focus.set("node", 0);
  for (int i = 0; i < kLeagues; ++i) {
    // Index 2, for example, takes badge 7 and so the picture "rank/rank_7".
    icon_rand[static_cast<std::size_t>(i)].set_sprite("rank/rank_" + std::to_string(kLeagueBadge[static_cast<std::size_t>(i)]));
    icon_rand[static_cast<std::size_t>(i)].set_visible(false);
  }
  bind(ctx.ui);
}

// Only publishes: the panel hears its own event and refreshes the nodes, so an opening announced
// from elsewhere takes the same path.
void Rewards_panel::Open() { ctx_.ev.open_rewards_panel_event.publish(); }

void Rewards_panel::Check_all() {
  for (auto& r : list_reward) r->Check_Reward();
}

// Each bound belongs to the league above it: 1999 is league 2 and 2000 is league 3. The result
// indexes icon_rand, so it must stay below kLeagues.
int Rewards_panel::League(int booty) {
  if (booty < 1000) return 1;
  if (booty < 2000) return 2;
  if (booty < 3000) return 3;
  if (booty < 4000) return 4;
  if (booty < 6000) return 5;
  if (booty < 8000) return 6;
  if (booty < 15000) return 7;
  return 8;
}

void Rewards_panel::New_booty() {
  // The main panel's summary of the road: only looked at.
  if (!ctx_.ui.shown()) return;
  const auto& rec = ctx_.save.save;
  const int booty = rec.booty_count;
  booty_t.set_text(std::to_string(booty));

  // Hidden first, so the marker stays off when the search below finds nothing to claim.
  reward_add.set_visible(false);
  // The search stops at the first match, so the earliest reached and unclaimed node on the road
  // wins.
  int claimable = -1;
  for (const auto& r : list_reward)
    if (!rec.reward_add[static_cast<std::size_t>(r->id)] && r->booty_count <= booty) {
      claimable = r->id;
      break;
    }
  if (claimable >= 0) {
    // One picture shows at a time: the one shown before is hidden, not every one.
    if (shown_add_ >= 0) icon_reward_add[static_cast<std::size_t>(shown_add_)]->set_visible(false);
    // Shown after the old picture is hidden: when both are the same node, the reverse order would
    // leave it hidden.
    icon_reward_add[static_cast<std::size_t>(claimable)]->set_visible(true);
    shown_add_ = claimable;
    reward_add.set_visible(true);
  }

  int next = -1;
  for (const auto& r : list_reward)
    if (r->booty_count > booty && !rec.reward_add[static_cast<std::size_t>(r->id)]) {
      next = r->id;
      break;
    }
  // With nothing left ahead, the picture and the bar keep what they showed.
  if (next >= 0) {
    if (shown_next_ >= 0) icon_reward_next[static_cast<std::size_t>(shown_next_)]->set_visible(false);
    icon_reward_next[static_cast<std::size_t>(next)]->set_visible(true);
    shown_next_ = next;
    const Reward& r = *list_reward[static_cast<std::size_t>(next)];
    // The same stretch as on the node's own bar: only the booty gained since the previous
    // threshold counts.
    slider.set_max(r.booty_count - r.prev_booty_count);
    slider.set_value(booty - r.prev_booty_count);
  }
  // With everything reached and claimed, the road opens on its last node.
  const int last = static_cast<int>(list_reward.size()) - 1;
  // A reward waiting to be claimed comes before the next one ahead. On an empty road last is -1,
  // and the maximum keeps the focus at 0.
  focus.set("node", claimable >= 0 ? claimable : next >= 0 ? next : std::max(0, last));

  for (auto& icon : icon_rand) icon.set_visible(false);
  // A booty of 3500 is league 4, which shows "rank/rank_15".
  icon_rand[static_cast<std::size_t>(League(booty))].set_visible(true);
}

void Rewards_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Rewards_panel");
  s.element("booty_t", booty_t)
      .element("slider", slider)
      .element("reward_mass", reward_mass)
      .element("reward_add", reward_add)
      .element("focus", focus);
  for (std::size_t i = 0; i < list_reward.size(); ++i) {
    s.element("icon_reward_add_" + std::to_string(i), *icon_reward_add[i]);
    s.element("icon_reward_next_" + std::to_string(i), *icon_reward_next[i]);
    list_reward[i]->bind(ui);
  }
  for (std::size_t i = 0; i < icon_rand.size(); ++i) s.element("icon_rand_" + std::to_string(i), icon_rand[i]);
  using Op = std::function<void()>;
  s.operation("Open", Op([this] { Open(); })).operation("New_booty", Op([this] { New_booty(); }));
  // A tap on a node, by its id.
  ui.scope("Reward").operation_int("Add_reward", [this](int id) {
    // The id comes from the window, so one outside the list is ignored.
    if (id >= 0 && id < static_cast<int>(list_reward.size())) list_reward[static_cast<std::size_t>(id)]->Add_reward();
  });
}

}  // namespace progression
