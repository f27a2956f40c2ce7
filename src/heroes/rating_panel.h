#pragma once
#include <array>
#include <string>
#include <vector>

#include "heroes/hero_info_panel.h"

namespace heroes {

// The leaderboard: a top 100 of generated players whose scores follow the player's booty, and the
// player's own line far below them. Names are the generated names in their resource order; icons
// are drawn afresh at every opening.
class Rating_panel : public Hero_info_panel {
 public:
  static constexpr int kRows = 100;
  static constexpr int kIcons = 55;    // the row icons: 16 emblems and the boxed heroes 0 to 38
  static constexpr int kAvatars = 63;  // every avatar a player can choose: 16 emblems, 47 heroes
  static constexpr int kLowest = 46678;
  static constexpr int kStep = 233;
  static constexpr long long kRankBase = 100199;
  // The generated top 100 always stays ahead of the player.
  static constexpr long long kBestShownRank = kRows + 1;

  explicit Rating_panel(core::Context& ctx);

  ui::Text n_hero;
  ui::Image icon_hero;
  std::array<std::string, kIcons> icon_mass{};
  std::array<ui::Image, kRows> icon_player;
  std::array<ui::Text, kRows> name_player;
  std::array<ui::Text, kRows> booty_player;
  std::array<ui::Text, kRows> n_player;
  // The generated player names, in resource order.
  std::vector<std::string> name_list;

  void Open();
  void Show();
  void Load_icon();

  // The picture of avatar n (0 to 62); an avatar outside the set shows as avatar 0.
  static std::string Avatar(int n);

  // "Rating_panel.<name>"; the rows as "<field>_<row>", row 0 being rank 1.
  void bind(ui::Registry& ui);
};

}  // namespace heroes
