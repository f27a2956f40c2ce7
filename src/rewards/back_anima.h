#pragma once
#include <array>
#include <string>

#include "core/context.h"
#include "heroes/hero_info_panel.h"
#include "ui/elements.h"

namespace rewards {

using heroes::Color32;

// The animated background behind every panel: a tinted backdrop, a tinted spot light, an optional
// sun and a slowly scrolling texture. Its colours follow what is happening (background words
// from the hub, and the rarity of a hero just shown).
class Back_anima {
 public:
  static constexpr int kSets = 9;
  static constexpr double kScrollPerStep = 0.0003;

  // Texture coordinates of the scrolling texture.
  struct Rect {
    double x = 0;
    double y = 0;
    double width = 1;
    double height = 1;
  };

  explicit Back_anima(core::Context& ctx);
  ~Back_anima();
  Back_anima(const Back_anima&) = delete;
  Back_anima& operator=(const Back_anima&) = delete;

  ui::Image back_i;
  ui::Image spot_i;
  std::array<Color32, kSets> color_back{};
  std::array<Color32, kSets> color_spot{};
  ui::Panel sun{false};
  ui::Panel spot;
  // Its "x", "y", "width" and "height" are the texture coordinates the layout draws with.
  ui::Image anima_back;
  std::string chrome_s = "Back/chrome";
  Rect rect;
  Color32 normal;
  Color32 normal_spot;
  Color32 rarity;

  void New_anima(const std::string& word);
  void Color_rarity(int hero_id);
  // One fixed time step of the scroll.
  void Scroll();
  // The layout says whether the scrolling texture is moving on screen: the fixed step runs only
  // then, so a hidden or resting window costs no steps.
  void Drive_scroll(bool on);

  // "Back_anima.<name>"
  void bind(ui::Registry& ui);

 private:
  void Set(int set, bool spot_on, bool sun_on);
  void Backdrop(const Color32& c);
  void Spot_color(const Color32& c);
  void Show_rect();

  core::Context& ctx_;
  bool scrolling_ = false;
};

}  // namespace rewards
