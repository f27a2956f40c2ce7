#pragma once
#include <array>
#include <memory>
#include <vector>

namespace core {

// One row of the hero catalogue.
struct Hero_excel {
  int id = 0;
  int rarity = 0;
  int class_n = 0;
  int statistics_1 = 0;
  int statistics_2 = 0;
  int statistics_3 = 0;
  int statistics_4 = 0;
  int music_win = 0;
  int music_los = 0;
  int skins = 1;  // number of looks, the default look included
  bool operator==(const Hero_excel&) const = default;
};

struct Hero_excel_list {
  std::vector<Hero_excel> Hero_list;
};

// A hero record: a catalogue hero with the player's progress on it.
struct Hero {
  int id = 0;
  int booty = 0;
  int power_lv = 1;
  int power = 0;
  int skin_active = 0;
  int rarity = 0;
  int class_n = 0;
  int skin_max = 0;
  std::array<int, 4> statistics{};
  std::vector<int> skin_open{0};
  bool operator==(const Hero&) const = default;
};

// Heroes are shared: a hero obtained during a run is the very record of the catalogue list.
using HeroPtr = std::shared_ptr<Hero>;

}  // namespace core
