/*
 * Plays a batch of matches, pays their rewards and then presents the result in timed stages.
 * Check_start_game takes the tickets and announces the play; the open event leads to Play, which
 * settles all matches at once through Game and AddReward. Tokens, stars and chests enter the save
 * record during the matches and the player's booty right after them. What follows is display:
 * Result after 3 seconds, then the token count-up, while Hero_game_info moves the hero's own
 * booty. Finish brings a pending result and the hero's count to their end early, so leaving the
 * screen loses nothing.
 */
#include "matches/play_panel.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "core/hero_list.h"
#include "core/save.h"
#include "platform/clips.h"

namespace matches {

namespace {

// A band of a draw (both ends included) and what it gives.
struct Band {
  // A band starts just after the previous band's last draw, so the bands of a table must stand in
  // rising order.
  int to;  // last draw of the band
  bool win;
  int value;  // booty, or the token value of the timed modes
  float extra;  // place, or time in minutes
};

// Drawn from 0 to 1000. A draw of 700 lies above 618 and within 727, so it gives place 5, 3 booty
// and a win. The chance of a band is its width: the first holds 183 of the 1001 draws.
constexpr std::array<Band, 10> kCollision{{
    {182, true, 10, 1}, {346, true, 8, 2}, {491, true, 7, 3}, {618, true, 6, 4}, {727, true, 3, 5},
    {818, true, 1, 6}, {891, false, 0, 7}, {946, false, -2, 8}, {982, false, -3, 9}, {1000, false, -3, 10},
}};
// Drawn from 0 to 100, unlike the other tables, so its limits are on a smaller scale.
constexpr std::array<Band, 5> kCollision2{{
    {40, true, 9, 1}, {68, true, 7, 2}, {86, false, 0, 3}, {95, false, -5, 4}, {100, false, -6, 5},
}};
// Only the first band is a win. A draw of 500 is a loss after 1.5 minutes with a token value of
// 30.
constexpr std::array<Band, 5> kRobo{{
    {333, true, 40, 0.0f}, {600, false, 30, 1.5f}, {800, false, 20, 2.3f}, {933, false, 10, 3.0f}, {1000, false, 1, 4.1f},
}};
constexpr std::array<Band, 5> kBigGame{{
    {200, true, 40, 2.6f}, {467, true, 30, 2.1f}, {800, true, 15, 1.8f}, {933, true, 10, 1.2f}, {1000, true, 5, 0.7f},
}};

// Takes the first band whose limit reaches the draw. A draw above the last limit falls into the
// last band, so there is a result for any number.
template <std::size_t N>
const Band& band_of(const std::array<Band, N>& bands, int d) {
  for (const Band& b : bands)
    if (d <= b.to) return b;
  return bands.back();
}

}  // namespace

Play_panel::Play_panel(core::Context& ctx, Hero_game_info& info) : ctx_(ctx), info_(info) {
  for (int l = 0; l < kLists; ++l) {
    result_game_mass[static_cast<std::size_t>(l)].set_visible(false);
    result_game_mass[static_cast<std::size_t>(l)].set("count", 0);
  }
  ctx.ev.open_main_panel_event.subscribe([this] { Show_game_play_count(); });
  ctx.ev.open_play_panel_event.subscribe([this] { Play(); });
  bind(ctx.ui);
}

// The delayed calls and the routine hold this object, so they must not outlive it.
Play_panel::~Play_panel() {
  auto& s = ctx_.pf.scheduler;
  for (const char* name : {"Result", "Music_hero_win", "Music_hero_los", "Start_add", "Normal_click"})
    s.cancel_invoke(this, name);
  s.stop_routine(this, "IAdd_token");
}

// The loop runs one step past the text so that a last name without a separator is stored too.
// Separators in a row give no empty names: "ab, cd" yields "ab" and "cd".
std::vector<std::string> Play_panel::Split_names(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == ',' || text[i] == ' ' || text[i] == '\n' || text[i] == '\r' ||
        text[i] == '\t') {
      if (i > start) out.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// A text without names keeps the present list. The vector itself stays in place, which matters
// because the result rows hold a reference to it.
void Play_panel::Load_names(std::string_view text) {
  auto names = Split_names(text);
  if (!names.empty()) name_list = std::move(names);
}

// A file that cannot be read is logged and leaves the list as it was.
void Play_panel::Load_names_file(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in) {
    ctx_.pf.log.log("Data: cannot read " + file.string() + "; generated players stay nameless");
    return;
  }
  Load_names(text.str());
}

int Play_panel::mode() const {
  const int n = ctx_.save.save.event_n;
  return n >= 0 && n < kModes ? n : 0;
}

// Builds all rows of a list at its first use and returns the same ones afterwards. The list number
// is clamped. Names count lists from 1 and rows from 0, so the very first row is
// "Hero_game_result_1_0".
std::vector<std::unique_ptr<Hero_game_result>>& Play_panel::Rows(int list) {
  const auto l = static_cast<std::size_t>(std::clamp(list, 0, kLists - 1));
  auto& rows = hero_Game_Result[l];
  if (!rows.empty()) return rows;
  rows.reserve(kMaxGames);
  const std::string prefix = "Hero_game_result_" + std::to_string(l + 1) + "_";
  for (int r = 0; r < kMaxGames; ++r) {
    rows.push_back(std::make_unique<Hero_game_result>(ctx_, kPlayers[l], name_list));
    if (ui_) rows.back()->bind(*ui_, prefix + std::to_string(r));
  }
  return rows;
}

// With no window, one unbound row per list is reused by every match. It still makes the row's
// random draws, so the results do not depend on whether anyone looks.
Hero_game_result& Play_panel::Unseen_row(int list) {
  const auto l = static_cast<std::size_t>(std::clamp(list, 0, kLists - 1));
  auto& row = unseen_[l];
  if (!row) row = std::make_unique<Hero_game_result>(ctx_, kPlayers[l], name_list);
  return *row;
}

int Play_panel::List_of(int event_n) { return mode_of(event_n).list; }

// Stepper

void Play_panel::Plus_game() {
  auto& rec = ctx_.save.save;
  // A play holds at most 30 matches, whatever cap the record holds.
  if (rec.game_play_count < std::min(rec.multiplier_max_count, kMaxGames)) {
    // Steps by 1 up to 5 and by 5 from there: 4, 5, 10, 15. In a ticket mode a step the tickets
    // cannot cover is refused whole: with 7 tickets a count of 5 stays at 5.
    const int next = rec.game_play_count + (rec.game_play_count <= 4 ? 1 : 5);
    if (!Ticket_mode(mode()) || rec.ticket_count >= next) rec.game_play_count = next;
  }
  Show_game_play_count();
}

void Play_panel::Minus_game() {
  auto& rec = ctx_.save.save;
  // Goes down 10, 5, 4 and so on to 1. A count of 6 drops to 1, and 1 is left alone, so the count
  // cannot reach 0 here.
  if (rec.game_play_count >= 2) rec.game_play_count -= rec.game_play_count <= 5 ? 1 : 5;
  Show_game_play_count();
}

// Corrects the record as well as drawing it, so a count made too high by a mode change or spent
// tickets is lowered here.
void Play_panel::Show_game_play_count() {
  auto& rec = ctx_.save.save;
  if (rec.game_play_count > kMaxGames) rec.game_play_count = kMaxGames;
  if (Ticket_mode(mode())) {
    icon_token.set_visible(true);
    // Without tickets the count still shows 1; Pay_play then refuses the play.
    if (rec.ticket_count < rec.game_play_count) rec.game_play_count = std::max(rec.ticket_count, 1);
  } else {
    icon_token.set_visible(false);
  }
  game_count_t.set_text("x" + std::to_string(rec.game_play_count));
  game_max_count_t.set_text(std::to_string(rec.game_count));
}

// Play button

void Play_panel::Normal_click() { no_click = false; }

// Returns whether the play may start, taking one ticket a match in the ticket modes. On a refusal
// no ticket is taken.
bool Play_panel::Pay_play() {
  auto& rec = ctx_.save.save;
  if (!Ticket_mode(mode())) return true;
  // Tickets are spent only while no reward is pending or on screen.
  if (!ctx_.save.Takes_reward()) return false;
  if (rec.ticket_count < rec.game_play_count) {
    // The switch to mode 0 goes first, so that the main panel opens with the new mode and its
    // count.
    ctx_.ev.first_game_chose_event.publish();
    ctx_.ev.open_main_panel_event.publish();
    ctx_.ev.info_event.publish(ctx_.pf.localization.text("Info.NoTicket"));
    return false;
  }
  rec.ticket_count -= rec.game_play_count;
  return true;
}

void Play_panel::Check_start_game() {
  // A second press within a second, while a play runs or while the advertisement before a play is
  // on screen, would take a ticket mode's tickets again for a play that never comes.
  if (no_click || playing_ || ctx_.save.ads) return;
  // The lock is set before paying and falls after a second even when the payment is refused, so a
  // refused press can be repeated.
  no_click = true;
  ctx_.pf.scheduler.invoke(this, "Normal_click", 1.0, [this] { Normal_click(); });
  auto& rec = ctx_.save.save;
  // Cut before paying, because Play runs at most 30 matches: a stored 35 would otherwise cost 35
  // tickets for 30 matches.
  if (rec.game_play_count > kMaxGames) rec.game_play_count = kMaxGames;
  if (!Pay_play()) return;
  ctx_.ev.play_event.publish();
}

// The play

void Play_panel::Play() {
  auto& rec = ctx_.save.save;
  const int m = mode();
  // Before anything the layout follows changes: the list it is about to show reads its rows at once.
  if (ctx_.ui.shown()) Rows(List_of(m));
  // An earlier play's pending result reads the counters that are zeroed below, so it has to be
  // settled first.
  Finish();
  playing_ = true;
  exit_b.set_visible(false);
  play_panel.set_visible(true);
  result_panel.set_visible(false);
  for (int i = 0; i < kModes; ++i) {
    icon_mass_1[static_cast<std::size_t>(i)].set_visible(i == m);
    icon_mass_2[static_cast<std::size_t>(i)].set_visible(i == m);
  }
  star.set_visible(false);
  // These are the totals of one play. The streak counters win_count and los_count are left alone,
  // so a streak carries over into the next play.
  token_star_count = booty_count = token_count = star_count = n_game = 0;
  win_count_result = los_count_result = 0;
  for (int l = 0; l < kLists; ++l) {
    for (auto& row : hero_Game_Result[static_cast<std::size_t>(l)]) row->row.set_visible(false);
    result_game_mass[static_cast<std::size_t>(l)].set_visible(l == List_of(m));
    result_game_mass[static_cast<std::size_t>(l)].set("count", 0);
  }
  const int games = std::min(rec.game_play_count, kMaxGames);
  // AddReward uses n_game as the row number, so it is raised only after the match is settled.
  for (int g = 0; g < games; ++g) {
    Game();
    ++n_game;
  }
  if (games > 0) result_game_t.set_text(ctx_.pf.localization.text(last_won_ ? "Game.Win" : "Game.Los"));
  result_game_mass[static_cast<std::size_t>(List_of(m))].set("count", n_game);
  booty_t.set_text(booty_count >= 1 ? "+" + std::to_string(booty_count) : std::to_string(booty_count));
  // Read after the matches, since AddToken uses up this stock while they run.
  if (rec.token_x2_count >= 1) {
    token_x2.set_visible(true);
    token_x2_t.set_text(std::to_string(rec.token_x2_count));
  } else {
    token_x2.set_visible(false);
  }
  // The tokens are already in the record; the display starts from 0 and is counted up later by
  // Add_token.
  token_t.set_text("0");
  token_star__t.set_text("0");
  show_token_count = show_token_star_count = 0;
  if (star_count >= 1) {
    star.set_visible(true);
    star_t.set_text("+" + std::to_string(star_count));
  }
  // The player's total takes the sum in one go. The hero's own booty follows separately, once
  // Result announces the end of the play.
  core::grant(rec.booty_count, booty_count, core::range_of("booty_count"));
  game_max_count_t.set_text(std::to_string(rec.game_count));
  ctx_.pf.scheduler.invoke(this, "Result", 3.0, [this] { Result(); });
}

void Play_panel::Game() {
  switch (mode_of(mode()).rule) {
    case Rule::ten_places: Сollision(); break;
    case Rule::five_places: Сollision_2(); break;
    case Rule::timed_run: Robo(); break;
    case Rule::big_game: BigGame(); break;
    case Rule::standard:
      // The draw is 0 to 100. With win_count at 0 a draw up to 70 wins, which is 71 of 101; at 4
      // the limit is 50. From 15 on the limit is below 0 and no draw wins, until Los resets the
      // count.
      if (ctx_.pf.random.range(0, 101) <= 70 - 5 * win_count)
        Win();
      else
        Los();
  }
}

void Play_panel::Win() { AddReward(true, mode_of(mode()).win_booty, 0); }

void Play_panel::Los() {
  // Checked before AddReward counts this loss, so with three losses already counted the next one
  // clears both counters and then stands as the first. Wins in between do not clear los_count.
  if (los_count >= 3) win_count = los_count = 0;
  AddReward(false, mode_of(mode()).loss_booty, 0);
}

// The place is set before AddReward, which needs it for the heading and the row.
void Play_panel::Сollision() {
  const Band& b = band_of(kCollision, ctx_.pf.random.range(0, 1001));
  place_n = static_cast<int>(b.extra);
  AddReward(b.win, b.value, 0);
}

void Play_panel::Сollision_2() {
  // The upper bound must match this table's scale of 0 to 100. A draw of 90 gives place 4, a loss
  // and -5 booty.
  const Band& b = band_of(kCollision2, ctx_.pf.random.range(0, 101));
  place_n = static_cast<int>(b.extra);
  AddReward(b.win, b.value, 0);
}

// The band's value is passed as tokens and the booty stays 0. The time must be set first, because
// the row reads it.
void Play_panel::Robo() {
  const Band& b = band_of(kRobo, ctx_.pf.random.range(0, 1001));
  timeGame = b.extra;
  AddReward(b.win, 0, b.value);
}

// Passes a win whatever the band. A draw of 500 gives 15 tokens and 1.8 minutes.
void Play_panel::BigGame() {
  const Band& b = band_of(kBigGame, ctx_.pf.random.range(0, 1001));
  timeGame = b.extra;
  AddReward(true, 0, b.value);
}

// Settles one match: counters, rewards, its result row and the end event. The place or time of the
// match must already be set. Wins and losses of all modes feed the streak counters that Game reads
// under the standard rule.
void Play_panel::AddReward(bool win, int booty, int token) {
  const Rule rule = mode_of(mode()).rule;
  if (win) {
    ++win_count_result;
    ++win_count;
    AddStar();
    // A win without a token value of its own draws 20 to 29 tokens.
    if (token == 0) AddToken(20, 30);
  } else {
    ++los_count_result;
    ++los_count;
  }
  // The upper end is left out of the draw, so this awards exactly `token`; 0 and 1 draw nothing
  // here.
  if (token >= 2) AddToken(token, token + 1);
  AddStarToken();
  booty_count += booty;

  // The heading shows the last match's outcome until the result: written once the matches are
  // played, not once a match.
  const bool places = rule == Rule::ten_places || rule == Rule::five_places;
  // With places only first place reads as won, although the counters above follow the band's flag:
  // place 2 adds to the wins but not to this heading. A match of the last mode always reads as
  // won.
  last_won_ = rule == Rule::big_game || (places ? place_n == 1 : win);

  const int list = List_of(mode());
  if (n_game >= 0 && n_game < kMaxGames) {
    Hero_game_result& row = ctx_.ui.shown() ? *Rows(list)[static_cast<std::size_t>(n_game)] : Unseen_row(list);
    row.row.set_visible(true);
    // The third value depends on the list: nothing for list 0, the place for list 1, the time for
    // the rest, where the tokens stand in for the booty.
    if (list == 0)
      row.Show(win, booty, 0);
    else if (list == 1)
      row.Show(win, booty, static_cast<float>(place_n));
    else
      row.Show(win, token, timeGame);
  }
  ctx_.ev.end_game_event.publish(win);
}

// Draws from min to max - 1, then doubles as much as the stock of double tokens covers. An award
// of 25 with 40 in stock becomes 50 and leaves 15; with 10 in stock it becomes 35 and leaves 0.
// The pass gets the same number of points.
void Play_panel::AddToken(int min, int max) {
  auto& rec = ctx_.save.save;
  int award = ctx_.pf.random.range(min, max);
  if (rec.token_x2_count >= 1) {
    if (rec.token_x2_count < award) {
      award += rec.token_x2_count;
      rec.token_x2_count = 0;
    } else {
      rec.token_x2_count -= award;
      award *= 2;
    }
  }
  core::grant(rec.tokens_count, award, core::range_of("tokens_count"));
  core::grant(rec.pass_count, award, core::range_of("pass_count"));
  rec.game_count -= award;
  // The countdown restarts from its full value once used up, and what went past zero is dropped:
  // 10 left and an award of 25 start it afresh.
  if (rec.game_count <= 0) rec.game_count = kGameCountStart;
  // Kept for the count-up after the play, which runs it back down to 0.
  token_count += award;
}

void Play_panel::AddStarToken() {
  auto& rec = ctx_.save.save;
  // Gives 0 or 1.
  const int d = ctx_.pf.random.range(0, 2);
  // The meter reaches 10 only until the chest it fills is taken out, here.
  rec.tokens_star_count += d;
  token_star_count += d;
  // Each 10 on the meter become one chest: 25 leaves 5 and gives two. The limit of 1000 rounds
  // keeps a huge stored value from holding up the match; the rest is taken at later matches.
  for (int i = 0; i < 1000 && rec.tokens_star_count >= 10; ++i) {
    rec.tokens_star_count -= 10;
    core::grant(rec.chest_2_count, 1, core::range_of("chest_2_count"));
  }
}

void Play_panel::AddStar() {
  // Draws 0 to 5 out of 0 to 100 pay, so about 6 wins in 101 bring 100 stars.
  if (ctx_.pf.random.range(0, 101) <= 5) {
    core::grant(ctx_.save.save.star_count, 100, core::range_of("star_count"));
    star_count += 100;
  }
}

// After the matches

void Play_panel::Result() {
  play_panel.set_visible(false);
  result_panel.set_visible(true);
  auto& s = ctx_.pf.scheduler;
  // Compares the counters of this play only, and a tie counts as a win. This replaces the last
  // match's outcome in the heading.
  if (win_count_result < los_count_result) {
    result_game_t.set_text(ctx_.pf.localization.text("Game.Los"));
    ctx_.ev.sound_event.publish(platform::clip::Match_loss);
    s.invoke(this, "Music_hero_los", 0.5, [this] { Music_hero_los(); });
  } else {
    result_game_t.set_text(ctx_.pf.localization.text("Game.Win"));
    ctx_.ev.sound_event.publish(platform::clip::Match_win);
    s.invoke(this, "Music_hero_win", 0.5, [this] { Music_hero_win(); });
  }
  s.invoke(this, "Start_add", 1.6, [this] { Start_add(); });
  // Hands the booty sum to Hero_game_info, which starts moving the hero's booty.
  ctx_.ev.end_full_game_event.publish(booty_count);
}

// Without an active hero, or a table row for it, no sound is sent.
void Play_panel::Music_hero_win() {
  const auto* hero = ctx_.save.save.active_hero();
  if (const core::Hero_excel* row = hero ? ctx_.heroes.row(hero->id) : nullptr)
    ctx_.ev.sound_event.publish(row->music_win);
}

void Play_panel::Music_hero_los() {
  const auto* hero = ctx_.save.save.active_hero();
  if (const core::Hero_excel* row = hero ? ctx_.heroes.row(hero->id) : nullptr)
    ctx_.ev.sound_event.publish(row->music_los);
}

void Play_panel::Start_add() {
  // Add_token moves 10 tokens a step, so this spreads the count over about two seconds: 200 tokens
  // take 20 steps of 0.1 seconds. With none, a short wait leads to the one step that ends the
  // play.
  const double interval = token_count >= 1 ? 2.0 / (token_count / 10.0) : 0.01;
  ctx_.pf.scheduler.start_routine(this, "IAdd_token", IAdd_token(interval));
}

platform::Routine Play_panel::IAdd_token(double interval) {
  for (;;) {
    co_await platform::Wait{interval};
    Add_token();
  }
}

// Moves the totals of the play into the shown numbers, up to 10 tokens and one star token a step.
// 25 tokens show as 10, 20, 25 and end at the third step; 20 end at the second, with no empty step
// after it.
void Play_panel::Add_token() {
  if (token_star_count >= 1) {
    --token_star_count;
    ++show_token_star_count;
  }
  bool end = false;
  if (token_count > 9) {
    token_count -= 10;
    show_token_count += 10;
    end = token_count == 0;
  } else {
    show_token_count += token_count;
    token_count = 0;
    end = true;
  }
  if (end) {
    // The exit button and the next play become available together, only after the last step.
    exit_b.set_visible(true);
    playing_ = false;
    ctx_.pf.scheduler.stop_routine(this, "IAdd_token");
  }
  // The count shows at each step only while it is looked at; its end always shows.
  if (end || token_t.watched() || token_star__t.watched()) {
    token_t.set_text(std::to_string(show_token_count));
    token_star__t.set_text(std::to_string(show_token_star_count));
  }
  ctx_.ev.sound_event.publish(platform::clip::Tokens);
}

// Result goes first, because its event starts the hero's count that the last line then completes;
// the other way round that count would be left running. The check keeps a result already shown
// from being announced twice. The token count-up is not cut short here.
void Play_panel::Finish() {
  auto& s = ctx_.pf.scheduler;
  if (s.is_invoking(this, "Result")) {
    s.cancel_invoke(this, "Result");
    Result();
  }
  info_.Finish();
}

// The booty is settled before others hear that the panel closes.
void Play_panel::Close_panel() {
  Finish();
  ctx_.ev.close_game_panel_event.publish();
}

void Play_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Play_panel");
  s.element("result_panel", result_panel)
      .element("play_panel", play_panel)
      .element("star", star)
      .element("token_x2", token_x2)
      .element("icon_token", icon_token)
      .element("exit_b", exit_b)
      .element("result_game_t", result_game_t)
      .element("booty_t", booty_t)
      .element("token_t", token_t)
      .element("token_star__t", token_star__t)
      .element("star_t", star_t)
      .element("game_count_t", game_count_t)
      .element("token_x2_t", token_x2_t)
      .element("game_max_count_t", game_max_count_t);
  for (int i = 0; i < kModes; ++i) {
    s.element("icon_mass_1_" + std::to_string(i), icon_mass_1[static_cast<std::size_t>(i)]);
    s.element("icon_mass_2_" + std::to_string(i), icon_mass_2[static_cast<std::size_t>(i)]);
  }
  for (int l = 0; l < kLists; ++l)
    s.element("result_game_mass_" + std::to_string(l + 1), result_game_mass[static_cast<std::size_t>(l)]);
  // Kept for Rows, which builds its rows later and registers them then.
  ui_ = &ui;
  using Op = std::function<void()>;
  // Play is not listed: it grants the rewards of a play, and only the play button may start one.
  s.operation("Plus_game", Op([this] { Plus_game(); }))
      .operation("Minus_game", Op([this] { Minus_game(); }))
      .operation("Check_start_game", Op([this] { Check_start_game(); }))
      .operation("Close_panel", Op([this] { Close_panel(); }));
}

}  // namespace matches
