/*
 * Runs the menu overlay's animations, its two audio switches and its ways to other panels. Open
 * and Close only publish events, and Show and No_show react to them, so a menu event published by
 * Panel_Manager animates the overlay in the same way. The switches flip flags in the shared save
 * record, and the sprites are then redrawn from that record.
 */
#include "shell/menu_panel.h"

#include "core/save.h"

namespace shell {

Menu_panel::Menu_panel(core::Context& ctx) : ctx_(ctx) {
  ctx.ev.open_menu_panel_event.subscribe([this] { Show(); });
  ctx.ev.close_menu_panel_event.subscribe([this] { No_show(); });
  Show_b();
  bind(ctx.ui);
}

void Menu_panel::Open() { ctx_.ev.open_menu_panel_event.publish(); }
void Menu_panel::Close() { ctx_.ev.close_menu_panel_event.publish(); }

void Menu_panel::Show() {
  if (open) return;
  open = true;
  close = false;
  anima.play("Open");
  Show_b();
}

void Menu_panel::No_show() {
  // Panel_Manager publishes the close event from several places, so repeats are expected; the flag
  // keeps the animation from playing again.
  if (close) return;
  open = false;
  close = true;
  anima.play("Close");
}

void Menu_panel::Show_b() {
  const auto& rec = ctx_.save.save;
  music_i.set_sprite(rec.music ? on_s : off_s);
  sound_i.set_sprite(rec.sound ? on_s : off_s);
}

void Menu_panel::Music() {
  auto& rec = ctx_.save.save;
  rec.music = !rec.music;
  Show_b();
  // A track may be playing now, so the music manager must be told. Sound() publishes nothing, as
  // the flag is read before each effect.
  ctx_.ev.check_music_event.publish();
}

void Menu_panel::Sound() {
  auto& rec = ctx_.save.save;
  rec.sound = !rec.sound;
  Show_b();
}

void Menu_panel::Review() { ctx_.ev.rate_event.publish(); }
void Menu_panel::Rules() { ctx_.ev.open_rules_panel_event.publish(); }

void Menu_panel::Share() {
  auto& loc = ctx_.pf.localization;
  auto link = ctx_.pf.store.get("store_link");
  // A missing link and an empty one both fall back to the default.
  const std::string store_link = link && !link->empty() ? *link : kDefaultStoreLink;
  ctx_.pf.share.share(loc.text("Share.Text_1"), loc.text("Share.Text_2") + " " + store_link);
}

void Menu_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Menu_panel");
  s.element("music_i", music_i).element("sound_i", sound_i).element("anima", anima);
  using Op = std::function<void()>;
  s.operation("Open", Op([this] { Open(); }))
      .operation("Close", Op([this] { Close(); }))
      .operation("Music", Op([this] { Music(); }))
      .operation("Sound", Op([this] { Sound(); }))
      .operation("Review", Op([this] { Review(); }))
      .operation("Rules", Op([this] { Rules(); }))
      .operation("Share", Op([this] { Share(); }));
}

}  // namespace shell
