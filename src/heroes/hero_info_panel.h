#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/hero.h"
#include "ui/elements.h"
#include "ui/registry.h"

namespace heroes {

// A colour of 8 bits per channel.
struct Color32 {
  int r = 255;
  int g = 255;
  int b = 255;
  int a = 255;
  bool operator==(const Color32&) const = default;
  // "#rrggbb", or "#aarrggbb" when not opaque: the form the view elements take.
  std::string hex() const;
};

// A read-only table that views share: the names of pictures by catalogue id are the same for
// every card, and a copy in each of a few hundred views came to a megabyte.
template <class T>
class Shared_list {
 public:
  Shared_list() = default;
  explicit Shared_list(std::shared_ptr<const std::vector<T>> items) : items_(std::move(items)) {}
  std::size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }
  const T& operator[](std::size_t i) const { return (*items_)[i]; }
  const T& front() const { return items_->front(); }
  const T& back() const { return items_->back(); }

 private:
  std::shared_ptr<const std::vector<T>> items_;
};

// The base of every view that shows one hero. A card shows either the player's active hero
// (active = true) or the hero of catalogue id `id`; the operations fill the card's elements from
// the save record and the catalogue. The picture tables are shared: the loaders hand each view the
// same table.
class Hero_info_panel {
 public:
  static constexpr int kRanks = 35;
  static constexpr int kLevels = 9;

  // The looks of one hero: its portrait resources in look order, and the images of those looks.
  struct Skins {
    std::vector<std::string> skin_list;
    std::vector<std::string> skin_list_i;
  };

  explicit Hero_info_panel(core::Context& ctx);
  virtual ~Hero_info_panel() = default;
  Hero_info_panel(const Hero_info_panel&) = delete;
  Hero_info_panel& operator=(const Hero_info_panel&) = delete;

  int id = 0;
  ui::Text name_t;
  ui::Text power_t;
  ui::Text power_lv_t;
  ui::Text booty_t;
  // The portrait on the card: one hero in one look (its sprite is that look's resource).
  ui::Image hero_tr;
  ui::Image rank_icon;
  ui::Image slider_i;
  ui::Slider slider_rank{0, 10, 0};
  ui::Slider slider_power{0, 20, 0};
  // Only some cards have the ready-to-level-up mark; they emplace it when created.
  std::optional<ui::Panel> icon_up_power_lv;
  ui::Panel anima_power{false};
  ui::Image rarity_i;
  // Per catalogue hero: the resource of its portrait in the default look, and all its looks.
  // Until its loader runs, a table holds an empty name for each entry.
  Shared_list<std::string> hero_mass;
  Shared_list<Skins> skins_mass;
  Shared_list<std::string> rank_sprite;
  Shared_list<std::string> icon_sprite;
  Shared_list<std::string> icon_box_sprite;
  bool new_lv = false;
  int max = 10;
  // The power a level-up takes, by the level it starts from.
  static constexpr std::array<int, kLevels> up_lv_power{20, 30, 40, 50, 80, 130, 210, 340, 550};

  int Check_order(bool active, int check_id) const;
  int Check_id(bool active, int check_id) const;
  bool Check_add(int check_id) const;
  void Show_name(bool active);
  void Show_power(bool active);
  void Show_lv_power(bool active);
  void Show_booty(bool active);
  void Show_booty_progress(bool active);
  void Show_rank(bool active);
  void Color_rarity();
  void Show_skin(bool active);
  void StartSkin();
  void Load_Rang();
  void Load_Icon();
  void Load_Icon_box();

  // The rank of a booty (0 to 34) with the bounds of its band; negative booty counts as rank 0.
  struct Band {
    int rank;
    int from;
    int upper;
  };
  static Band Rank_band(int booty);
  // Backdrop and card colour of a catalogue rarity; nullopt for rarity 6, which keeps its colour.
  static std::optional<Color32> Rarity_color(int rarity);
  // The mark shown beside the colour, so that no rarity is told by its colour alone ("I" to
  // "VII"); empty outside the seven rarities. Published with the colour as rarity_i's "mark".
  static std::string Rarity_mark(int rarity);
  // "Hero/Hero_<id>_<skin>"
  static std::string Portrait(int hero_id, int skin);

  // Lists the base fields under "<component>.<field>".
  void bind_base(ui::Registry::Scope& s);

 protected:
  // The owned record that the card shows, or null when the list has no such place.
  core::Hero* record(bool active) const;
  // Catalogue rarity of a catalogue id, or -1 when the id is outside the catalogue.
  int catalogue_rarity(int hero_id) const;

  core::Context& ctx_;
};

}  // namespace heroes
