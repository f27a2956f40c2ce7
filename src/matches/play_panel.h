#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.h"
#include "matches/hero_game_result.h"
#include "matches/modes.h"
#include "ui/elements.h"

namespace matches {

// The play screen and the match simulator: the stepper sets how many matches a play holds, the
// play button starts it, and Play simulates every match at once; the rows, the totals and the
// count-up follow over time.
class Play_panel {
 public:
  static constexpr int kModes = static_cast<int>(kModeTable.size());
  static constexpr int kLists = 4;
  static constexpr int kMaxGames = 30;  // rows of each list
  static constexpr int kGameCountStart = 1'000'000;
  static constexpr int kNoNames = 205;
  // Generated players per row of each list: a standard match has two teams of three, the
  // ten-place mode ten lines, a timed run five, the big game eight.
  static constexpr std::array<int, kLists> kPlayers{5, 9, 4, 7};

  Play_panel(core::Context& ctx, Hero_game_info& info);
  ~Play_panel();
  Play_panel(const Play_panel&) = delete;
  Play_panel& operator=(const Play_panel&) = delete;

  ui::Panel result_panel{false};
  ui::Panel play_panel{true};
  ui::Panel star{false};
  ui::Panel token_x2{false};
  ui::Panel icon_token{false};
  ui::Panel exit_b{false};
  std::array<ui::Panel, kLists> result_game_mass;  // result_game_mass_1 … _4
  std::array<ui::Panel, kModes> icon_mass_1;
  std::array<ui::Panel, kModes> icon_mass_2;
  ui::Text result_game_t;
  ui::Text booty_t;
  ui::Text token_t;
  ui::Text token_star__t;
  ui::Text star_t;
  ui::Text game_count_t;
  ui::Text token_x2_t;
  ui::Text game_max_count_t;

  // Empty until a play of the list's modes needs them (see Rows).
  std::array<std::vector<std::unique_ptr<Hero_game_result>>, kLists> hero_Game_Result;
  int win_count_result = 0;
  int los_count_result = 0;
  int win_count = 0;
  int los_count = 0;
  int booty_count = 0;
  int token_count = 0;
  int show_token_count = 0;
  int token_star_count = 0;
  int show_token_star_count = 0;
  int star_count = 0;
  int n_game = 0;
  int place_n = 0;
  float timeGame = 0;
  std::vector<std::string> name_list = std::vector<std::string>(kNoNames);

  // The "Name" resource: pieces between commas and spaces. A text without any keeps the list as
  // it was, so a row always has a name to draw.
  void Load_names(std::string_view text);
  static std::vector<std::string> Split_names(std::string_view text);
  // Reads the resource from a file; a file that cannot be read is logged and changes nothing.
  void Load_names_file(const std::filesystem::path& file);

  void Plus_game();
  void Minus_game();
  void Show_game_play_count();
  void Check_start_game();
  void Play();
  void Close_panel();
  void Result();
  void Music_hero_win();
  void Music_hero_los();
  void Start_add();
  void Game();
  void Win();
  void Los();
  void Сollision();
  void Сollision_2();
  void Robo();
  void BigGame();
  void AddReward(bool win, int booty, int token);
  void AddToken(int min, int max);
  void AddStarToken();
  void AddStar();
  void Add_token();
  void Normal_click();
  // The app stops or the screen is left before the play has shown its result: the result is
  // announced at once and the hero's booty put at its end value, so the record written then
  // holds the whole play.
  void Finish();

  static bool Ticket_mode(int event_n) { return mode_of(event_n).tickets; }
  // 0 to 3: the result list of a mode (see kModeTable).
  static int List_of(int event_n);
  // The 30 rows of list 0 to 3, made and listed in the registry the first time they are asked for:
  // most players see one or two of the four lists, and all 120 rows would hold two megabytes
  // from the start.
  std::vector<std::unique_ptr<Hero_game_result>>& Rows(int list);
  // Where no window shows the rows (the simulator), one row of each list, never listed, takes
  // every match of that list: its draws are a row's own, and thirty rows are not made for nobody.
  Hero_game_result& Unseen_row(int list);
  // From Play until the exit button shows.
  bool playing() const { return playing_; }
  bool no_click = false;

  void bind(ui::Registry& ui);

 private:
  // The one place a play spends: the tickets of a ticket mode.
  bool Pay_play();
  // The event_n of the record, read as mode 0 when a damaged record holds another number.
  int mode() const;
  platform::Routine IAdd_token(double interval);

  core::Context& ctx_;
  Hero_game_info& info_;
  ui::Registry* ui_ = nullptr;  // where rows made later are listed
  std::array<std::unique_ptr<Hero_game_result>, kLists> unseen_;
  bool playing_ = false;
  bool last_won_ = false;  // the heading's outcome of the last match played
};

}  // namespace matches
