#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/context.h"
#include "ui/elements.h"

namespace shell {

// The name and avatar of the player: first chosen on the first run, changed later from the
// statistics page. Only confirming the first name makes the player a returning one.
class Name_panel {
 public:
  // 16 box pictures, then the 47 hero pictures.
  static constexpr int kBoxIcons = 16;
  static constexpr int kIcons = 63;
  static constexpr int kColumns = 7;  // the avatar grid, for placing the selection frame
  // Avatar n's picture.
  static std::string icon_name(int n);

  explicit Name_panel(core::Context& ctx);
  Name_panel(const Name_panel&) = delete;
  Name_panel& operator=(const Name_panel&) = delete;
  ~Name_panel();

  std::array<ui::Image, kIcons> icon_list;
  // The selection frame: x and y are the column and row of the chosen avatar in a grid of
  // kColumns, "target" is its index.
  ui::Placed chose;
  ui::Panel icon_mass;
  ui::Input inputField;
  int icon_n = 0;
  ui::Text text_new_game{"", false};
  ui::Text text_next_game{"", false};
  ui::Image button_ok;
  std::string ok_s = "ui/Button_ok";
  std::string no_ok_s = "ui/Button_ok_off";
  // The generated players' names (the match results' and the leaderboard's), for Pick_name.
  std::vector<std::string> name_list;

  void Open();
  void Show();
  void Input_name();
  void Chose(int n);
  void Ok();
  // Puts a generated name into the field, for a player with no keyboard to type one; OK then
  // takes it as any typed name. Another name than the one shown, when the list has one.
  void Pick_name();

  // "Name_panel.icon_list_0".."_62", the other fields and the operations
  void bind(ui::Registry& ui);

 private:
  void retext();
  core::Context& ctx_;
  unsigned language_token_ = 0;
};

}  // namespace shell
