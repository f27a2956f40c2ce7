/*
 * Reads the hero catalogue from JSON text, checks each row against fixed ranges, and turns the
 * rows into the hero records the game shares. load_catalogue only fetches the text and hands it to
 * parse_catalogue, which stops at the first fault and returns nothing rather than part of a list.
 * Hero_list then builds one record per row. It counts on ids equal to row positions, so the check
 * has to come before the construction.
 */
#include "core/hero_list.h"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace core {
namespace {

constexpr int kHeroCount = 47;
constexpr int kRarityMax = 6;
constexpr int kStatisticMax = 5;

// Reads one integer member of a row; says which row and member when it is missing or not a number.
bool read_int(const nlohmann::json& row, const char* name, int index, int& out, std::string& error) {
  auto it = row.find(name);
  // A value written as 3.0 or "3" is refused too, since only JSON integers pass.
  if (it == row.end() || !it->is_number_integer()) {
    error = "hero row " + std::to_string(index) + ": member \"" + name + "\" is missing or not an integer";
    return false;
  }
  // Taken as 64 bits first, so that 2147483648 is reported instead of being narrowed to a negative
  // int.
  const auto v = it->get<long long>();
  if (v < INT32_MIN || v > INT32_MAX) {
    error = "hero row " + std::to_string(index) + ": member \"" + name + "\" is out of range";
    return false;
  }
  out = static_cast<int>(v);
  return true;
}

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

std::optional<Hero_excel_list> load_catalogue(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "hero catalogue not found: " + file.string();
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parse_catalogue(text.str(), file.string(), error);
}

std::optional<Hero_excel_list> parse_catalogue(const std::string& text, const std::string& name, std::string& error) {
  // With exceptions turned off, bad text gives a discarded value instead of a throw.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = "hero catalogue is not valid JSON: " + name;
    return std::nullopt;
  }
  const auto list = doc.is_object() ? doc.find("Hero_list") : doc.end();
  if (!doc.is_object() || list == doc.end() || !list->is_array()) {
    error = "hero catalogue has no \"Hero_list\" array: " + name;
    return std::nullopt;
  }
  // The chest roll, the cards and the avatar list all count on exactly this many heroes.
  if (list->size() != kHeroCount) {
    error = "hero catalogue holds " + std::to_string(list->size()) + " heroes, expected " +
            std::to_string(kHeroCount);
    return std::nullopt;
  }
  Hero_excel_list catalogue;
  int index = 0;
  for (const auto& row : *list) {
    if (!row.is_object()) {
      error = "hero row " + std::to_string(index) + " is not an object";
      return std::nullopt;
    }
    Hero_excel h;
    // The chain stops at the first member that fails, so error names that one.
    if (!read_int(row, "id", index, h.id, error) || !read_int(row, "rarity", index, h.rarity, error) ||
        !read_int(row, "class_n", index, h.class_n, error) ||
        !read_int(row, "statistics_1", index, h.statistics_1, error) ||
        !read_int(row, "statistics_2", index, h.statistics_2, error) ||
        !read_int(row, "statistics_3", index, h.statistics_3, error) ||
        !read_int(row, "statistics_4", index, h.statistics_4, error) ||
        !read_int(row, "music_win", index, h.music_win, error) ||
        !read_int(row, "music_los", index, h.music_los, error) || !read_int(row, "skins", index, h.skins, error))
      return std::nullopt;
    const std::string where = "hero row " + std::to_string(index) + ": ";
    // Every Part indexes the catalogue by id.
    if (h.id != index) {
      // For ids 0, 1, 3 the third row fails with "hero row 2: id 3 out of order".
      error = where + "id " + std::to_string(h.id) + " out of order";
      return std::nullopt;
    }
    if (!in_range(h.rarity, 0, kRarityMax)) {
      error = where + "rarity outside 0 to 6";
      return std::nullopt;
    }
    if (h.class_n < 0) {
      error = where + "negative class";
      return std::nullopt;
    }
    for (int s : {h.statistics_1, h.statistics_2, h.statistics_3, h.statistics_4})
      if (!in_range(s, 0, kStatisticMax)) {
        error = where + "statistic outside 0 to 5";
        return std::nullopt;
      }
    if (h.music_win < 0 || h.music_los < 0) {
      error = where + "negative sound clip";
      return std::nullopt;
    }
    if (h.skins < 1) {
      error = where + "a hero needs at least its default look";
      return std::nullopt;
    }
    catalogue.Hero_list.push_back(h);
    ++index;
  }
  return catalogue;
}

// hero_List binds to the member hero_Excel_List, not to the parameter, which has been moved from
// by then.
Hero_list::Hero_list(Hero_excel_list catalogue)
    : hero_Excel_List(std::move(catalogue)), hero_List(hero_Excel_List) {
  list_hero.clear();
  // Ascending order puts the record of row n at place n.
  for (int n = 0; n < static_cast<int>(hero_List.Hero_list.size()); ++n) New_hero(n);
}

// Appends at the end whatever n is, so calls must come in id order for list_hero[i] to stay hero
// i; at() throws when n is not a row.
void Hero_list::New_hero(int n) {
  list_hero.push_back(hero_from_row(hero_List.Hero_list.at(static_cast<std::size_t>(n))));
}

// Each call makes a separate record; booty, power and skin_active keep the zeros of Hero's own
// defaults.
HeroPtr hero_from_row(const Hero_excel& row) {
  auto hero = std::make_shared<Hero>();
  hero->id = row.id;
  hero->rarity = row.rarity;
  hero->class_n = row.class_n;
  // The look count is known from the data already; the portraits' layout writes the same number.
  hero->skin_max = row.skins;
  hero->statistics = {row.statistics_1, row.statistics_2, row.statistics_3, row.statistics_4};
  hero->skin_open = {0};
  hero->power_lv = 1;
  return hero;
}

// The pointer leads into the catalogue itself, so it holds only while this object lives and its
// vector is not changed.
const Hero_excel* Hero_list::row(int id) const {
  if (id < 0 || id >= static_cast<int>(hero_List.Hero_list.size())) return nullptr;
  return &hero_List.Hero_list[static_cast<std::size_t>(id)];
}

}  // namespace core
