/*
 * Fills the result rows of a play and moves the active hero's booty to its new value. A row's Show
 * writes the outcome in the form of the current mode, then the player's own line, and ends with
 * Rand_player, which draws the fellow players. The hero card works over time: the end of a play
 * sets a target, a delayed call starts a routine, and each step changes the saved hero by one
 * point. Because the record itself is what counts, an interrupted count has to be closed with
 * Finish, which jumps to the target.
 */
#include "matches/hero_game_result.h"

#include <algorithm>
#include <charconv>

#include "core/save.h"
#include "platform/clips.h"

namespace matches {

namespace {

const std::string kGreen = "#00ff00";
const std::string kRed = "#ff0000";
const std::string kWhite = "#ffffff";

// The generated players' name colours: bright enough to read on the rows' dark cards.
constexpr std::array<heroes::Color32, 12> kPalette{{
    {255, 214, 92, 255},  {120, 226, 255, 255}, {255, 138, 190, 255}, {150, 255, 150, 255},
    {255, 170, 90, 255},  {196, 160, 255, 255}, {110, 255, 220, 255}, {255, 120, 120, 255},
    {230, 240, 140, 255}, {140, 190, 255, 255}, {255, 200, 240, 255}, {200, 230, 255, 255},
}};

}  // namespace

// Without a precision argument to_chars writes the fewest digits that read back as the same float,
// so 4.1f gives 4.1 and 1.0f gives 1. It adds no terminating zero, hence the string is built from
// the end pointer.
std::string Short_number(float value) {
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

// The row keeps a reference to the name list, so the list must outlive the row, and names loaded
// later are seen at the next fill.
Hero_game_result::Hero_game_result(core::Context& ctx, int players, const std::vector<std::string>& names)
    : Hero_info_panel(ctx),
      booty_players_t(static_cast<std::size_t>(players)),
      lv_players_t(static_cast<std::size_t>(players)),
      name_players_t(static_cast<std::size_t>(players)),
      icon_players(static_cast<std::size_t>(players)),
      color(kPalette),
      names_(names) {
  row.set("place", 0);
  row.set("players", players);
}

int Hero_game_result::Players_shown() const {
  return Players_shown(static_cast<int>(name_players_t.size()), ctx_.save.save.event_n);
}

// With 9 players in the layout, mode 7 gives 4 and another mode 9; a layout of fewer than 4 is not
// exceeded.
int Hero_game_result::Players_shown(int players, int event_n) { return event_n == 7 ? std::min(players, 4) : players; }

// The meaning of the arguments depends on the mode: add is a place in modes 1 and 7 and minutes in
// 10 and 11, where booty carries the token value instead.
void Hero_game_result::Show(bool win, int booty, float add) {
  // The pictures load at the first Show, not at construction, and must be there before the hero's
  // picture and Rand_player read them.
  if (!load) {
    load = true;
    Load_Icon_box();
  }
  auto& loc = ctx_.pf.localization;
  const int mode = ctx_.save.save.event_n;
  if (mode == 1 || mode == 7) {
    // The colour follows the place, not the outcome: places 1 to 3 are green.
    result_t.set_text(loc.text("Play.Place") + " " + Short_number(add));
    result_t.set_color(add < 4 ? kGreen : kRed);
    // The layout's place counts from 0: place 1 gives 0 and place 3 gives 2.
    row.set("place", std::max(0, static_cast<int>(add) - 1));
  } else if (mode == 10) {
    if (win) {
      result_t.set_text(loc.text("Game.Win"));
      result_t.set_color(kGreen);
    } else {
      result_t.set_text(loc.text("Play.TimeGame") + " " + Short_number(add) + " m");
      result_t.set_color(kRed);
    }
    row.set("place", 0);
  } else if (mode == 11) {
    result_t.set_text(loc.text("Play.TimeGame") + " " + Short_number(add) + " m");
    result_t.set_color(kWhite);
    row.set("place", 0);
  } else {
    result_t.set_text(loc.text(win ? "Game.Win" : "Game.Los"));
    result_t.set_color(win ? kGreen : kRed);
    row.set("place", 0);
  }
  row.set("win", win);
  // A negative number brings its own sign; zero shows as +0.
  booty_add_t.set_text(booty < 0 ? std::to_string(booty) : "+" + std::to_string(booty));
  Show_booty(true);
  Show_lv_power(true);
  const int hero_id = Check_id(true, id);
  // An id without a picture leaves the previous one in place.
  if (hero_id >= 0 && hero_id < static_cast<int>(icon_box_sprite.size()))
    hero_i.set_sprite(icon_box_sprite[static_cast<std::size_t>(hero_id)]);
  name_t.set_text(ctx_.save.save.name_hero);
  Rand_player();
}

void Hero_game_result::Rand_player() {
  auto& random = ctx_.pf.random;
  const auto* hero = record(true);
  // Without an active hero the rivals are drawn around 0.
  const int hb = hero ? hero->booty : 0;
  const int shown = Players_shown();
  row.set("shown", shown);
  for (int i = 0; i < static_cast<int>(name_players_t.size()); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const bool on = i < shown;
    booty_players_t[k].set_visible(on);
    lv_players_t[k].set_visible(on);
    name_players_t[k].set_visible(on);
    icon_players[k].set_visible(on);
    // Hidden players are skipped before any draw. For shown ones the upper bound of a range is not
    // drawn: a hero at 100 gets rivals from 60 to 159, a hero at 10 from 0 to 69.
    if (!on) continue;
    // A fellow player's booty starts at 0: a new player's rivals never show a negative score.
    booty_players_t[k].set_text(std::to_string(random.range(std::max(0, hb - 40), hb + 60)));
    lv_players_t[k].set_text(std::to_string(random.range(0, 10)));
    const int icon = random.range(0, 40);
    // A draw beyond the loaded pictures keeps the old picture.
    if (icon < static_cast<int>(icon_box_sprite.size()))
      icon_players[k].set_sprite(icon_box_sprite[static_cast<std::size_t>(icon)]);
    const int name = random.range(0, static_cast<int>(names_.size()));
    // With no names loaded the drawn index is not used and the text is empty.
    name_players_t[k].set_text(names_.empty() ? std::string{} : names_[static_cast<std::size_t>(name)]);
    name_players_t[k].set_color(color[static_cast<std::size_t>(random.range(0, 12))].hex());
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
  ctx.ev.end_full_game_event.subscribe([this](int count) { Add_booty(count); });
  bind(ctx.ui);
}

Hero_game_info::~Hero_game_info() {
  // The change may be waiting for its first step or already running, so both are ended.
  ctx_.pf.scheduler.cancel_invoke(this, "Show_booty_start");
  ctx_.pf.scheduler.stop_routine(this, "IAdd_booty");
}

void Hero_game_info::Add_booty(int count) {
  // A play ending while the last one still counts: the last one's end value first.
  Finish();
  count_add = count;
  new_orden = Check_order(true, id);
  const auto* hero = record(true);
  // Without an active hero there is nothing to count, and counting_ stays false.
  if (!hero) return;
  const long sum = static_cast<long>(hero->booty) + count;
  // The target is held between 0 and 2,000,000,000: booty 5 with a count of -8 ends at 0, after
  // five steps down.
  end_booty = sum < 1 ? 0 : static_cast<int>(std::min<long>(sum, 2'000'000'000));
  // Set before the one-second wait, so that Finish completes the change even if no step has run
  // yet.
  counting_ = true;
  Show_name(true);
  Show_skin(true);
  Show_rank(true);
  Show_booty_progress(true);
  ctx_.pf.scheduler.invoke(this, "Show_booty_start", 1.0, [this] { Show_booty_start(); });
}

void Hero_game_info::Show_booty_start() {
  // The steps share 2 seconds: 40 points give one every 0.05 s, -8 points one every 0.25 s. A
  // count of 0 has no share to compute and takes a fixed interval.
  const double interval = count_add > 0 ? 2.0 / count_add : count_add < 0 ? 2.0 / -static_cast<double>(count_add) : 0.05;
  ctx_.pf.scheduler.start_routine(this, "IAdd_booty", IAdd_booty(interval));
}

void Hero_game_info::Show_booty() {
  core::Hero* hero = record(true);
  // The target is tested before the step, so 3 points take three steps and a fourth that stops the
  // routine.
  if (!hero || hero->booty == end_booty) {
    ctx_.pf.scheduler.stop_routine(this, "IAdd_booty");
    counting_ = false;
  } else if (hero->booty < end_booty) {
    ++hero->booty;
  } else {
    --hero->booty;
  }
  Show_rank(true);
  Show_booty_progress(true);
  ctx_.ev.sound_event.publish(platform::clip::Booty_count);
}

void Hero_game_info::Finish() {
  // Makes the call harmless when no count is open; end_booty may then belong to an earlier play.
  if (!counting_) return;
  ctx_.pf.scheduler.cancel_invoke(this, "Show_booty_start");
  ctx_.pf.scheduler.stop_routine(this, "IAdd_booty");
  counting_ = false;
  if (core::Hero* hero = record(true)) hero->booty = end_booty;
  Show_rank(true);
  Show_booty_progress(true);
}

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
