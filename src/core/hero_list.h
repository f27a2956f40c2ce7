#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/hero.h"

namespace core {

// Reads the hero catalogue (data/heroes.json). On failure returns nullopt and says why in `error`.
std::optional<Hero_excel_list> load_catalogue(const std::filesystem::path& file, std::string& error);
// The same over a text already read; `name` is the file's name used in messages.
std::optional<Hero_excel_list> parse_catalogue(const std::string& text, const std::string& name, std::string& error);

// A fresh hero record of a catalogue row: level 1, no power, the default look.
HeroPtr hero_from_row(const Hero_excel& row);

// Turns every catalogue row into a hero record, kept in the catalogue list in id order.
class Hero_list {
 public:
  explicit Hero_list(Hero_excel_list catalogue);
  // hero_List refers to this object's own catalogue: a copy would refer to the original's.
  Hero_list(const Hero_list&) = delete;
  Hero_list& operator=(const Hero_list&) = delete;

  Hero_excel_list hero_Excel_List;   // the catalogue
  const Hero_excel_list& hero_List;  // the same catalogue, as every component reads it
  std::vector<HeroPtr> list_hero;    // the catalogue list: element i is the hero of id i

  void New_hero(int n);
  int count() const { return static_cast<int>(list_hero.size()); }
  // Row of a catalogue id, or null when the id is outside the catalogue.
  const Hero_excel* row(int id) const;
};

}  // namespace core
