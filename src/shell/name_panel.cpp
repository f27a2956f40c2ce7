/*
 * Edits the player's name and avatar, and writes them to the save record only when Ok accepts
 * them. Show loads the panel from the record; typing, Pick_name and Chose change just the panel.
 * The record's new_game is false until the first name is confirmed, and it selects both the
 * heading and the page that follows.
 */
#include "shell/name_panel.h"

#include "core/save.h"

namespace shell {

std::string Name_panel::icon_name(int n) {
  // Hero pictures count from zero again: 15 gives Box_icon_15, 16 gives Box_icon_hero_0 and 62
  // gives Box_icon_hero_46.
  if (n < kBoxIcons) return "User_badges/Box_icon_" + std::to_string(n);
  return "User_badges/Box_icon_hero_" + std::to_string(n - kBoxIcons);
}

Name_panel::Name_panel(core::Context& ctx) : ctx_(ctx) {
  for (int n = 0; n < kIcons; ++n) icon_list[static_cast<std::size_t>(n)].set_sprite(icon_name(n));
  inputField.on_edit = [this](const std::string&) { Input_name(); };
  ctx.ev.open_name_panel_event.subscribe([this] { Show(); });
  // The headings follow the language; the localization service outlives us, so we leave it on exit.
  language_token_ = ctx.pf.localization.language_changed.subscribe([this] { retext(); });
  retext();
  Input_name();
  Chose(0);
  bind(ctx.ui);
}

Name_panel::~Name_panel() { ctx_.pf.localization.language_changed.unsubscribe(language_token_); }

void Name_panel::retext() {
  auto& loc = ctx_.pf.localization;
  text_new_game.set_text(loc.text("Name.Title_new"));
  text_next_game.set_text(loc.text("Name.Title_change"));
}

void Name_panel::Open() { ctx_.ev.open_name_panel_event.publish(); }

void Name_panel::Show() {
  const auto& rec = ctx_.save.save;
  text_next_game.set_visible(rec.new_game);
  text_new_game.set_visible(!rec.new_game);
  // A stored avatar outside the list (a damaged record) selects the first one.
  Chose(rec.icon_hero_n >= 0 && rec.icon_hero_n < kIcons ? rec.icon_hero_n : 0);
  inputField.set_text(rec.name_hero);
  // Matches the button to the loaded name without relying on set_text to raise on_edit.
  Input_name();
}

void Name_panel::Input_name() { button_ok.set_sprite(inputField.text().empty() ? no_ok_s : ok_s); }

void Name_panel::Chose(int n) {
  // An index outside the list leaves the earlier selection in place, so Ok does not store it.
  if (n < 0 || n >= kIcons) return;
  icon_n = n;
  // Avatar 23 in seven columns lands in column 2, row 3, both counted from zero.
  chose.place(n % kColumns, n / kColumns, 1.0);
  chose.set("target", n);
}

void Name_panel::Ok() {
  auto& rec = ctx_.save.save;
  const std::string name = inputField.text();
  if (name.empty()) {
    ctx_.ev.info_event.publish(ctx_.pf.localization.text("Info.Name"));
    return;
  }
  rec.icon_hero_n = icon_n;
  rec.name_hero = name;
  // Published after both values are in the record, so a listener reading it finds the new ones;
  // new_game still has its old value here.
  ctx_.ev.new_name_event.publish();
  if (!rec.new_game) {
    rec.new_game = true;
    ctx_.ev.open_main_panel_event.publish();
  } else {
    ctx_.ev.open_statistics_panel_event.publish();
  }
}

void Name_panel::Pick_name() {
  const std::string shown = inputField.text();
  // Pointers spare copying the names and stay valid because name_list is not changed before the
  // pick. A name listed twice is kept twice and so has two chances.
  std::vector<const std::string*> names;
  for (const auto& n : name_list)
    if (!n.empty() && n != shown) names.push_back(&n);
  if (names.empty()) return;
  // The upper bound is used as exclusive: three candidates give index 0, 1 or 2.
  inputField.set_text(*names[static_cast<std::size_t>(ctx_.pf.random.range(0, static_cast<int>(names.size())))]);
  Input_name();
}

void Name_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Name_panel");
  for (int n = 0; n < kIcons; ++n) s.element("icon_list_" + std::to_string(n), icon_list[static_cast<std::size_t>(n)]);
  s.element("chose", chose)
      .element("icon_mass", icon_mass)
      .element("inputField", inputField)
      .element("text_new_game", text_new_game)
      .element("text_next_game", text_next_game)
      .element("button_ok", button_ok);
  s.operation("Open", std::function<void()>([this] { Open(); }))
      .operation("Ok", std::function<void()>([this] { Ok(); }))
      .operation("Pick_name", std::function<void()>([this] { Pick_name(); }))
      .operation_int("Chose", [this](int n) { Chose(n); });
}

}  // namespace shell
