/*
 * Colours the backdrop and spot light to match what is happening, and scrolls the texture over
 * them. Words from the hub arrive in New_anima, which picks a colour set and then adjusts it; a
 * newly added hero goes through Color_rarity, which stores the hero's colour first and then uses
 * the same path. One resting scheme is drawn at construction and comes back with each "normal".
 * The scroll is separate from the colours and runs as a fixed step only while the layout asks for
 * it.
 */
#include "rewards/back_anima.h"

#include "core/hero_list.h"

namespace rewards {

namespace {
const Color32 kWhite{255, 255, 255, 255};
}  // namespace

// The two tables are paired by index: row i of color_spot is the light for row i of color_back, so
// a set must be added or moved in both.
Back_anima::Back_anima(core::Context& ctx)
    : color_back{{
          {34, 26, 104, 255},   // 0 indigo night (resting)
          {66, 22, 116, 255},   // 1 royal violet (resting)
          {16, 46, 118, 255},   // 2 deep sea blue (resting, sun)
          {118, 58, 18, 255},   // 3 chest: warm amber
          {146, 98, 8, 255},    // 4 coins: old gold
          {126, 18, 104, 255},  // 5 cristals: berry
          {10, 96, 108, 255},   // 6 power, pass: deep teal
          {148, 46, 28, 255},   // 7 tickets: ember
          {18, 106, 58, 255},   // 8 token doubler: emerald
      }},
      color_spot{{
          {118, 92, 255, 255},
          {200, 112, 255, 255},
          {92, 172, 255, 255},
          {255, 192, 84, 255},
          {255, 224, 96, 255},
          {255, 104, 222, 255},
          {84, 255, 222, 255},
          {255, 142, 92, 255},
          {112, 255, 146, 255},
      }},
      ctx_(ctx) {
  ctx.ev.new_back_anima_event.subscribe([this](const std::string& word) { New_anima(word); });
  ctx.ev.add_hero_event.subscribe([this](int n) { Color_rarity(n); });
  // The resting scheme of this run.
  const int c = ctx.pf.random.range(0, 3);
  normal = color_back[static_cast<std::size_t>(c)];
  normal_spot = color_spot[static_cast<std::size_t>(c)];
  Backdrop(normal);
  Spot_color(normal_spot);
  back_i.set_sprite(std::string{});
  // Gives the layout its starting coordinates before any scroll step has run.
  Show_rect();
  bind(ctx.ui);
}

// The fixed step's callback holds this object, so it has to be stopped before the object goes.
Back_anima::~Back_anima() { Drive_scroll(false); }

void Back_anima::Drive_scroll(bool on) {
  // Repeated reports of the same state do nothing, so the step is not registered twice.
  if (on == scrolling_) return;
  scrolling_ = on;
  if (on)
    ctx_.pf.scheduler.add_fixed_step(this, "Scroll", [this](double) { Scroll(); });
  else
    ctx_.pf.scheduler.stop_fixed_step(this, "Scroll");
}

void Back_anima::Backdrop(const Color32& c) { back_i.set_color(c.hex()); }
void Back_anima::Spot_color(const Color32& c) { spot_i.set_color(c.hex()); }

// Sets both colours, both lights and the sprite, so nothing from the previous word remains.
// Callers make their own changes after it, because it would overwrite them.
void Back_anima::Set(int set, bool spot_on, bool sun_on) {
  Backdrop(color_back[static_cast<std::size_t>(set)]);
  Spot_color(color_spot[static_cast<std::size_t>(set)]);
  spot.set_visible(spot_on);
  sun.set_visible(sun_on);
  back_i.set_sprite(std::string{});
}

void Back_anima::New_anima(const std::string& word) {
  // Nothing here but colours: with no window they are left as they were.
  if (!ctx_.ui.shown()) return;
  if (word == "normal") {
    // Set 0 only resets the lights and the sprite here; its colours are replaced at once by this
    // run's resting pair.
    Set(0, true, false);
    Spot_color(normal_spot);
    Backdrop(normal);
  } else if (word == "chest") {
    Set(3, true, false);
  } else if (word == "coint") {
    Set(4, true, false);
  } else if (word == "cristal") {
    Set(5, true, false);
  } else if (word == "power") {
    Set(6, true, true);
  } else if (word == "sun") {
    Set(2, true, true);
  } else if (word == "add_hero") {
    Set(0, false, true);
    // Uses the colour Color_rarity stored last. White stands for a hero without a colour of its
    // own and brings in the chrome picture.
    Backdrop(rarity);
    if (rarity == kWhite) back_i.set_sprite(chrome_s);
  } else if (word == "ticket") {
    Set(7, true, false);
  } else if (word == "tokenX2") {
    Set(8, true, false);
  } else if (word == "pass") {
    Set(6, true, true);
    // Only the backdrop turns white under the chrome; the spot light keeps the teal of set 6.
    Backdrop(kWhite);
    back_i.set_sprite(chrome_s);
  }
  // Any other word ("multi") leaves the background as it is.
}

void Back_anima::Color_rarity(int hero_id) {
  const auto* row = ctx_.heroes.row(hero_id);
  // A hero id without a catalogue row is treated as rarity 6. The colour is stored even when no
  // window is shown, although New_anima then returns without painting.
  const auto colour = heroes::Hero_info_panel::Rarity_color(row ? row->rarity : 6);
  rarity = colour ? *colour : kWhite;
  New_anima("add_hero");
}

void Back_anima::Scroll() {
  // y is never wrapped: after 10000 steps it stands at about -3, so the layout has to draw with
  // coordinates outside 0 to 1.
  rect.y -= kScrollPerStep;
  Show_rect();
}

// The layout sees only these four properties, so a change to `rect` has no effect on screen until
// this runs.
void Back_anima::Show_rect() {
  anima_back.set("x", rect.x);
  anima_back.set("y", rect.y);
  anima_back.set("width", rect.width);
  anima_back.set("height", rect.height);
}

void Back_anima::bind(ui::Registry& ui) {
  auto s = ui.scope("Back_anima");
  s.element("back_i", back_i)
      .element("spot_i", spot_i)
      .element("sun", sun)
      .element("spot", spot)
      .element("anima_back", anima_back);
  s.operation_int("Color_rarity", [this](int n) { Color_rarity(n); });
  // The layout passes a number: 0 stops the scroll, anything else starts it.
  s.operation_int("Drive_scroll", [this](int on) { Drive_scroll(on != 0); });
}

}  // namespace rewards
