#pragma once
#include <array>
#include <string>
#include <vector>

#include "heroes/hero_info_panel.h"

namespace matches {

// One result row of the play screen: the match's outcome in its mode's form, its value, the
// player's own line and the generated fellow players.
class Hero_game_result : public heroes::Hero_info_panel {
 public:
  // `players`: how many generated players the row's layout holds; `names` is the play screen's
  // list of generated names, read when the row is filled.
  Hero_game_result(core::Context& ctx, int players, const std::vector<std::string>& names);

  ui::Panel row{false};  // the row's element; its "place" is the player's line among the lines
  ui::Text result_t;
  ui::Text booty_add_t;
  std::vector<ui::Text> booty_players_t;
  std::vector<ui::Text> lv_players_t;
  std::vector<ui::Text> name_players_t;
  std::vector<ui::Image> icon_players;
  ui::Image hero_i;
  std::array<heroes::Color32, 12> color;
  bool load = false;

  void Show(bool win, int booty, float add);
  void Rand_player();

  // The generated players shown in the current mode: the five-place mode shares its rows with
  // the ten-place one and shows only four of them.
  int Players_shown() const;
  // The same for a row of `players` generated players in mode `event_n`.
  static int Players_shown(int players, int event_n);

  // "<component>.<field>"; generated player i's fields as "<component>_p<i>.<field>".
  void bind(ui::Registry& ui, const std::string& component);

 private:
  const std::vector<std::string>& names_;
};

// The active hero's card on the result part: when a play ends the hero's booty moves to its new
// value one point a step, rank and progress following.
class Hero_game_info : public heroes::Hero_info_panel {
 public:
  explicit Hero_game_info(core::Context& ctx);
  ~Hero_game_info() override;

  int new_orden = 0;
  int end_booty = 0;
  int count_add = 0;

  void Add_booty(int count);
  void Show_booty_start();
  void Show_booty();
  // Puts the hero's booty at its end value at once (the screen is left or the app stops
  // mid-count): the record is never written with the change half made.
  void Finish();
  bool counting() const { return counting_; }

  void bind(ui::Registry& ui);

 private:
  platform::Routine IAdd_booty(double interval);
  bool counting_ = false;  // from Add_booty until the end value is reached
};

// Shortest decimal form of a place or a time: 1, 0.7, 2.3, 4.1.
std::string Short_number(float value);

}  // namespace matches
