#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/context.h"
#include "ui/elements.h"

namespace shell {

// The nine languages by index (language_n of the save record); each is a column of the text sheet.
inline constexpr std::array<std::string_view, 9> kLanguages = {
    "English", "Spanish", "Italian", "French", "German", "Russian", "Portuguese", "ChineseTr", "ChineseUp"};
// Index of a language name, or -1.
int language_index(std::string_view name);
// The language the game starts in on a device of that language: Russian, German, else English.
std::string starting_language(std::string_view device);

// The language chooser: nine buttons, the chosen one marked.
class language_panel {
 public:
  explicit language_panel(core::Context& ctx);

  std::array<ui::Image, 9> button_i;  // "label": the text key of the language button i chooses
  std::string chose_sprite = "ui/Button_lang_chose";
  std::string normal_sprite = "ui/Button_lang_normal";

  void Open();
  void New_Language(int n);
  void Close();
  void Chose(int n);
  void StartGame();

  // "language_panel.button_i_0".."_8" and the operations
  void bind(ui::Registry& ui);

 private:
  core::Context& ctx_;
};

// Picks the starting language when the main screen is created.
class Settings_panel {
 public:
  explicit Settings_panel(core::Context& ctx);
};

}  // namespace shell
