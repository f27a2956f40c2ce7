/*
 * Draws the result rows of a play and moves the active hero's booty to its new value afterwards. A
 * row takes each match as plain numbers in Show, adds random fellow players, and writes its
 * elements in Fill only when something watches it; two stale flags remember what is still
 * unwritten. Hero_game_info waits for the end of the whole play, works out the final booty and
 * then steps the record towards it on a timer. Finish cuts that count short, and must run before
 * the booty is read as final.
 */
#include "matches/hero_game_result.h"

#include <algorithm>
#include <charconv>

#include "core/save.h"
#include "matches/modes.h"
#include "platform/clips.h"

namespace matches {

namespace {

const std::string kGreen = "#00ff00";
const std::string kRed = "#ff0000";
const std::string kWhite = "#ffffff";

}  // namespace

// std::to_chars gives the fewest digits that read back as the same float, without regard to
// locale. It writes no closing zero, so the string is cut at the returned pointer.
std::string Short_number(float value) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

// Only a reference to `names` is kept, so the list must outlive the row, and names loaded later
// are seen by rows already built. The element vectors get their final size here.
Hero_game_result::Hero_game_result(core::Context& ctx, int players, const std::vector<std::string>& names)
    : Hero_info_panel(ctx),
      booty_players_t(static_cast<std::size_t>(players)),
      lv_players_t(static_cast<std::size_t>(players)),
      name_players_t(static_cast<std::size_t>(players)),
      icon_players(static_cast<std::size_t>(players)),
      names_(names),
      players_(static_cast<std::size_t>(players)) {
  row.set("place", 0);
  row.set("players", players);
  // Every key the layout reads exists from the start; a row's match fills them in.
  row.set("win", false);
  row.set("shown", players);
}

int Hero_game_result::Players_shown() const {
  return Players_shown(static_cast<int>(name_players_t.size()), ctx_.save.save.event_n);
}

// The smaller of the two numbers wins, so a mode cannot show more players than the row holds. A
// row built for 9 shows 4 in mode 7, and all 9 in mode 1, whose table entry is 0.
int Hero_game_result::Players_shown(int players, int event_n) {
  const int shown = mode_of(event_n).players;
  return shown > 0 ? std::min(players, shown) : players;
}

// Copies everything the row needs, because it may be drawn much later, when the mode, the hero or
// the booty have changed. In the timed modes `booty` carries the token value; `add` is the place
// or the time in minutes. Without an active hero the numbers stay 0 and the flag tells
// Fill_outcome to leave those texts alone.
void Hero_game_result::Show(bool win, int booty, float add) {
  outcome_.win = win;
  outcome_.value = booty;
  outcome_.add = add;
  outcome_.mode = ctx_.save.save.event_n;
  const core::Hero* hero = record(true);
  outcome_.hero = hero != nullptr;
  outcome_.hero_booty = hero ? hero->booty : 0;
  outcome_.hero_level = hero ? hero->power_lv : 0;
  outcome_.hero_id = Check_id(true, id);
  outcome_.name = ctx_.save.save.name_hero;
  outcome_stale_ = true;
  Rand_player();
}

void Hero_game_result::Rand_player() {
  auto& random = ctx_.pf.random;
  const auto* hero = record(true);
  const int hb = hero ? hero->booty : 0;
  shown_ = Players_shown();
  // The draws are the game's whether or not anyone looks: a run gives the same numbers either way.
  for (int i = 0; i < shown_ && i < static_cast<int>(players_.size()); ++i) {
    // The upper end of a range is not drawn. A hero with 100 booty meets rivals of 60 to 159, one
    // with 10 booty rivals of 0 to 69.
    Player& p = players_[static_cast<std::size_t>(i)];
    // A fellow player's booty starts at 0: a new player's rivals never show a negative score.
    p.booty = random.range(std::max(0, hb - 40), hb + 60);
    p.level = random.range(0, 10);
    p.icon = random.range(0, 40);
    p.name = random.range(0, static_cast<int>(names_.size()));
    p.colour = random.range(0, static_cast<int>(kNameColours.size()));
  }
  players_stale_ = true;
  Fill();
}

// Returning early leaves the stale flags set, so the first listener on `row` gets the latest match
// drawn. The sprites load once and before either part is written, since both look pictures up in
// them.
void Hero_game_result::Fill() {
  if (!row.watched()) return;
  if (!load) {
    load = true;
    Load_Icon_box();
  }
  if (outcome_stale_) Fill_outcome();
  if (players_stale_) Fill_players();
}

void Hero_game_result::Fill_outcome() {
  outcome_stale_ = false;
  const Outcome& o = outcome_;
  auto& loc = ctx_.pf.localization;
  // The rule comes from the mode stored with the match, not the one now chosen.
  const Rule rule = mode_of(o.mode).rule;
  if (rule == Rule::ten_places || rule == Rule::five_places) {
    // The colour follows the place, not the outcome: places 1 to 3 are green.
    result_t.set_text(loc.text("Play.Place") + " " + Short_number(o.add));
    result_t.set_color(o.add < 4 ? kGreen : kRed);
    row.set("place", std::max(0, static_cast<int>(o.add) - 1));
  } else if (rule == Rule::timed_run) {
    if (o.win) {
      result_t.set_text(loc.text("Game.Win"));
      result_t.set_color(kGreen);
    } else {
      result_t.set_text(loc.text("Play.TimeGame") + " " + Short_number(o.add) + " m");
      result_t.set_color(kRed);
    }
    row.set("place", 0);
  } else if (rule == Rule::big_game) {
    result_t.set_text(loc.text("Play.TimeGame") + " " + Short_number(o.add) + " m");
    result_t.set_color(kWhite);
    row.set("place", 0);
  } else {
    result_t.set_text(loc.text(o.win ? "Game.Win" : "Game.Los"));
    result_t.set_color(o.win ? kGreen : kRed);
    row.set("place", 0);
  }
  row.set("win", o.win);
  // Zero counts as a gain: 8 reads "+8", 0 reads "+0" and -4 reads "-4".
  booty_add_t.set_text(o.value < 0 ? std::to_string(o.value) : "+" + std::to_string(o.value));
  if (o.hero) {
    booty_t.set_text(std::to_string(o.hero_booty));
    power_lv_t.set_text(std::to_string(o.hero_level));
  }
  // An id without a picture leaves the previous one standing.
  if (o.hero_id >= 0 && o.hero_id < static_cast<int>(icon_box_sprite.size()))
    hero_i.set_sprite(icon_box_sprite[static_cast<std::size_t>(o.hero_id)]);
  name_t.set_text(o.name);
}

// Players beyond the shown count are hidden, not removed, so the same row can show more of them
// after a mode change.
void Hero_game_result::Fill_players() {
  players_stale_ = false;
  row.set("shown", shown_);
  for (int i = 0; i < static_cast<int>(name_players_t.size()); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool on = i < shown_;
    booty_players_t[k].set_visible(on);
    lv_players_t[k].set_visible(on);
    name_players_t[k].set_visible(on);
    icon_players[k].set_visible(on);
    if (!on) continue;
    const Player& p = players_[k];
    booty_players_t[k].set_text(std::to_string(p.booty));
    lv_players_t[k].set_text(std::to_string(p.level));
    // The draw runs from 0 to 39 whatever the table holds, so the index is checked before use.
    if (p.icon < static_cast<int>(icon_box_sprite.size()))
      icon_players[k].set_sprite(icon_box_sprite[static_cast<std::size_t>(p.icon)]);
    // The list may have been read again since the draw.
    const auto name = static_cast<std::size_t>(p.name);
    name_players_t[k].set_text(name < names_.size() ? names_[name] : std::string{});
    name_players_t[k].set_color(std::string(kNameColours[static_cast<std::size_t>(p.colour)]));
  }
}

void Hero_game_result::bind(ui::Registry& ui, const std::string& component) {
  auto s = ui.scope(component);
  s.element("row", row)
      .element("result_t", result_t)
      .element("booty_add_t", booty_add_t)
      .element("hero_i", hero_i)
      .element("name_t", name_t)
      .element("booty_t", booty_t)
      .element("power_lv_t", power_lv_t);
  // Each generated player gets a scope of its own, so the same four field names can serve them
  // all.
  for (std::size_t i = 0; i < name_players_t.size(); ++i)
    ui.scope(component + "_p" + std::to_string(i))
        .element("booty_players_t", booty_players_t[i])
        .element("lv_players_t", lv_players_t[i])
        .element("name_players_t", name_players_t[i])
        .element("icon_players", icon_players[i]);
}

// Hero_game_info

Hero_game_info::Hero_game_info(core::Context& ctx) : Hero_info_panel(ctx) {
  Load_Rang();
  StartSkin();
  // Play_panel::Result sends this with the booty sum of all matches in the play.
  ctx.ev.end_full_game_event.subscribe([this](int count) { Add_booty(count); });
  bind(ctx.ui);
}

Hero_game_info::~Hero_game_info() {
  ctx_.pf.scheduler.cancel_invoke(this, "Show_booty_start");
  ctx_.pf.scheduler.stop_routine(this, "IAdd_booty");
}

// Sets up the count without touching the hero's record: the sum goes onto the copy in end_booty,
// and the stored booty moves only in Show_booty or Finish. The first step waits a second, with the
// card showing the old value. Without an active hero nothing is started.
void Hero_game_info::Add_booty(int count) {
  // A play ending while the last one still counts: the last one's end value first.
  Finish();
  count_add = count;
  new_orden = Check_order(true, id);
  const auto* hero = record(true);
  if (!hero) return;
  end_booty = hero->booty;
  core::grant(end_booty, count, core::hero_range_of("booty"));
  counting_ = true;
  Show_name(true);
  Show_skin(true);
  Show_rank(true);
  Show_booty_progress(true);
  ctx_.pf.scheduler.invoke(this, "Show_booty_start", 1.0, [this] { Show_booty_start(); });
}

// Spreads the change over about two seconds: 40 points step every 0.05 seconds, -5 points every
// 0.4. A change of 0 would divide by zero, so it gets a fixed short wait. The cast comes before
// the minus sign so that even the lowest int can be negated.
void Hero_game_info::Show_booty_start() {
  const double interval = count_add > 0 ? 2.0 / count_add : count_add < 0 ? 2.0 / -static_cast<double>(count_add) : 0.05;
  ctx_.pf.scheduler.start_routine(this, "IAdd_booty", IAdd_booty(interval));
}

// The end is tested before the step, so the tick after the last point is the one that stops the
// routine: a gain of 3 takes four ticks. A missing hero ends the count as well.
void Hero_game_info::Show_booty() {
  core::Hero* hero = record(true);
  if (!hero || hero->booty == end_booty) {
    ctx_.pf.scheduler.stop_routine(this, "IAdd_booty");
    counting_ = false;
  } else if (hero->booty < end_booty) {
    ++hero->booty;
  } else {
    --hero->booty;
  }
  // A step shows only while the card is looked at; the last one always does, so the card is right
  // whenever it is looked at next.
  if (!counting_ || watched()) {
    Show_rank(true);
    Show_booty_progress(true);
  }
  ctx_.ev.sound_event.publish(platform::clip::Booty_count);
}

// The count may still be in its one-second wait or already stepping, so both are stopped. When no
// count runs, the call does nothing and may be repeated freely.
void Hero_game_info::Finish() {
  if (!counting_) return;
  ctx_.pf.scheduler.cancel_invoke(this, "Show_booty_start");
  ctx_.pf.scheduler.stop_routine(this, "IAdd_booty");
  counting_ = false;
  if (core::Hero* hero = record(true)) hero->booty = end_booty;
  Show_rank(true);
  Show_booty_progress(true);
}

// One watched element out of the three is enough for the steps to be drawn.
bool Hero_game_info::watched() const { return booty_t.watched() || slider_rank.watched() || rank_icon.watched(); }

platform::Routine Hero_game_info::IAdd_booty(double interval) {
  for (;;) {
    co_await platform::Wait{interval};
    Show_booty();
  }
}

void Hero_game_info::bind(ui::Registry& ui) {
  auto s = ui.scope("Hero_game_info");
  bind_base(s);
}

}  // namespace matches
