#include "shell/language_panel.h"

#include "core/save.h"

namespace shell {

int language_index(std::string_view name) {
  for (std::size_t i = 0; i < kLanguages.size(); ++i)
    if (kLanguages[i] == name) return static_cast<int>(i);
  return -1;
}

language_panel::language_panel(core::Context& ctx) : ctx_(ctx) {
  ctx.pf.localization.read_sheets("Localization");
  ctx.ev.startGame_event.subscribe([this] { StartGame(); });
  // Each button is labelled with the language it chooses, in the table's order.
  for (std::size_t i = 0; i < button_i.size(); ++i) {
    button_i[i].set_sprite(normal_sprite);
    button_i[i].set("label", "Language." + std::string(kLanguages[i]));
  }
  bind(ctx.ui);
}

void language_panel::Open() { ctx_.ev.open_language_panel_event.publish(); }

void language_panel::New_Language(int n) {
  if (n < 0 || n >= static_cast<int>(kLanguages.size())) {
    ctx_.pf.log.log("Language: no language " + std::to_string(n));
    return;
  }
  ctx_.save.save.language_n = n;
  Chose(n);
  ctx_.pf.localization.set_language(kLanguages[static_cast<std::size_t>(n)]);
  Close();
}

void language_panel::Close() {
  // Name_panel sets new_game when the first name is confirmed, so true means a returning player
  // and false sends the player on to enter a name.
  if (ctx_.save.save.new_game)
    ctx_.ev.open_main_panel_event.publish();
  else
    ctx_.ev.open_name_panel_event.publish();
}

void language_panel::Chose(int n) {
  // Each button is labelled with the language it chooses, in the table's order.
  for (std::size_t i = 0; i < button_i.size(); ++i) {
    button_i[i].set_sprite(normal_sprite);
    button_i[i].set("label", "Language." + std::string(kLanguages[i]));
  }
  if (n >= 0 && n < static_cast<int>(button_i.size())) button_i[static_cast<std::size_t>(n)].set_sprite(chose_sprite);
}

void language_panel::StartGame() {
  auto& rec = ctx_.save.save;
  if (!rec.new_game) {
    // On a first run only the mark is set: the record, the current language and the open panel
    // stay as they are.
    Chose(0);
    return;
  }
  if (rec.language_n < 0 || rec.language_n >= static_cast<int>(kLanguages.size())) {
    // A damaged record: fall back to the first language rather than leave the player on no text.
    ctx_.pf.log.log("Language: stored language " + std::to_string(rec.language_n) + " unknown, using English");
    // Repaired before the call below, because New_Language returns early on a bad index and would
    // never reach Close to open the next panel.
    rec.language_n = 0;
  }
  New_Language(rec.language_n);
}

void language_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("language_panel");
  for (std::size_t i = 0; i < button_i.size(); ++i) s.element("button_i_" + std::to_string(i), button_i[i]);
  s.operation("Open", std::function<void()>([this] { Open(); }))
      .operation("Close", std::function<void()>([this] { Close(); }))
      .operation_int("New_Language", [this](int n) { New_Language(n); });
}

Settings_panel::Settings_panel(core::Context& ctx) {
  auto& loc = ctx.pf.localization;
  loc.read_sheets("Localization");
  loc.set_language(starting_language(loc.device_language()));
}

std::string starting_language(std::string_view device) {
  // The player picks any of the nine on the language panel; until then only these two follow the
  // device (the app's --lang stands for the device language).
  if (device == "Russian" || device == "German") return std::string(device);
  return std::string(kLanguages[0]);
}

}  // namespace shell
