#pragma once
#include <string>

#include "core/context.h"
#include "ui/elements.h"

namespace shell {

// The menu overlay: music and sound switches, review, rules, share. The switches change the save
// record in place; it is written at the next save moment.
class Menu_panel {
 public:
  // Used when the settings store has no "store_link".
  static constexpr const char* kDefaultStoreLink = "https://chestbound.example/get";

  explicit Menu_panel(core::Context& ctx);

  ui::Image music_i;
  ui::Image sound_i;
  std::string on_s = "ui/Switch_on";
  std::string off_s = "ui/Switch_off";
  ui::Animator anima;
  bool open = false;
  bool close = false;

  void Open();
  void Close();
  void Show();
  void No_show();
  void Show_b();
  void Music();
  void Sound();
  void Review();
  void Rules();
  void Share();

  // "Menu_panel.<name>"
  void bind(ui::Registry& ui);

 private:
  core::Context& ctx_;
};

}  // namespace shell
