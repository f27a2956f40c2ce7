#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "heroes/hero_info_panel.h"

namespace matches {

// One result row of the play screen: the match's outcome in its mode's form, its value, the
// player's own line and the generated fellow players. A row keeps what it drew as numbers and
// writes its elements only while something looks at it (a listener on `row`): a play nobody
// watches, or a run with no window, formats no row.
class Hero_game_result : public heroes::Hero_info_panel {
 public:
  // The generated players' name colours, bright enough to read on the rows' dark cards.
  static constexpr std::array<std::string_view, 12> kNameColours{
      "#ffd65c", "#78e2ff", "#ff8abe", "#96ff96", "#ffaa5a", "#c4a0ff",
      "#6effdc", "#ff7878", "#e6f08c", "#8cbeff", "#ffc8f0", "#c8e6ff"};

  // `players`: how many generated players the row's layout holds; `names` is the play screen's
  // list of generated names, read when the row is filled.
  Hero_game_result(core::Context& ctx, int players, const std::vector<std::string>& names);

  // The row's element; its "place" is the player's line among the lines. Its first listener has
  // the row filled.
  class Row final : public ui::Panel {
   public:
    explicit Row(Hero_game_result& owner) : ui::Panel(false), owner_(owner) {}

   private:
    void first_watch() override { owner_.Fill(); }
    Hero_game_result& owner_;
  };
  Row row{*this};
  ui::Text result_t;
  ui::Text booty_add_t;
  std::vector<ui::Text> booty_players_t;
  std::vector<ui::Text> lv_players_t;
  std::vector<ui::Text> name_players_t;
  std::vector<ui::Image> icon_players;
  ui::Image hero_i;
  bool load = false;

  // Takes the match's outcome, with the hero's line as it stands now, and draws the fellow players.
  void Show(bool win, int booty, float add);
  // Draws the fellow players of the current mode.
  void Rand_player();
  // Writes the elements from what was drawn, when something looks at the row.
  void Fill();

  // The generated players shown in the current mode: the five-place mode shares its rows with
  // the ten-place one and shows only four of them.
  int Players_shown() const;
  // The same for a row of `players` generated players in mode `event_n`.
  static int Players_shown(int players, int event_n);

  // "<component>.<field>"; generated player i's fields as "<component>_p<i>.<field>".
  void bind(ui::Registry& ui, const std::string& component);

 private:
  // A match as drawn; the hero's line as it was when the match was played.
  struct Outcome {
    bool win = false;
    int value = 0;
    float add = 0;
    int mode = 0;
    bool hero = false;
    int hero_booty = 0;
    int hero_level = 0;
    int hero_id = -1;
    std::string name;
  };
  // One fellow player's draws; `icon` and `name` are indices into their tables.
  struct Player {
    int booty = 0;
    int level = 0;
    int icon = 0;
    int name = 0;
    int colour = 0;
  };
  void Fill_outcome();
  void Fill_players();

  const std::vector<std::string>& names_;
  Outcome outcome_;
  std::vector<Player> players_;
  int shown_ = 0;
  bool outcome_stale_ = false;
  bool players_stale_ = false;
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
  // The front end looks at the card's booty.
  bool watched() const;
  bool counting_ = false;  // from Add_booty until the end value is reached
};

// Shortest decimal form of a place or a time: 1, 0.7, 2.3, 4.1.
std::string Short_number(float value);

}  // namespace matches
