/*
 * Guards the hero catalogue from two sides. The shipped data files are held to the counts, clips
 * and texts that the game relies on, while small or damaged catalogues show how loading and list
 * building behave. load_catalogue gives either a whole list or nothing plus a reason; Hero_list
 * takes such a list and makes one starting Hero for each row, in the same order, so that an id is
 * also an index.
 */
#include "core/hero_list.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "support/world.h"

namespace {

using core::Hero_excel;
using core::Hero_excel_list;
using testing_support::data_dir;

Hero_excel_list real_catalogue() {
  std::string error;
  auto c = core::load_catalogue(data_dir() / "heroes.json", error);
  EXPECT_TRUE(c) << error;
  // On failure the reason is already recorded, and an empty list comes back so that nothing is
  // dereferenced. Callers that index the rows must assert the size first.
  return c ? *c : Hero_excel_list{};
}

// The numbers the rest of the game counts on: rarity 0 is ids 0 to 10 and 44; the new-hero card
// shows 3, 5, 7, 10, 3 and 5 heroes for rarities 1 to 6, with two heroes (43 among them) beyond.
TEST(HeroCatalogue, DataAgreesWithTheRestOfTheGame) {
  const auto rows = real_catalogue().Hero_list;
  ASSERT_EQ(rows.size(), 47u);
  std::map<int, int> per_rarity;
  std::multiset<int> clips;
  for (int i = 0; i < 47; ++i) {
    const Hero_excel& h = rows[static_cast<std::size_t>(i)];
    SCOPED_TRACE(i);
    EXPECT_EQ(h.id, i);
    // Ids 0 to 10 are eleven heroes, and 44 makes twelve, the first number in shown below.
    EXPECT_EQ(h.rarity == 0, i <= 10 || i == 44);
    ++per_rarity[h.rarity];
    for (int s : {h.statistics_1, h.statistics_2, h.statistics_3, h.statistics_4}) EXPECT_TRUE(s >= 0 && s <= 5);
    EXPECT_GE(h.skins, 1);
    clips.insert(h.music_win);
    clips.insert(h.music_los);
  }
  // These add up to 45 of the 47 rows, which leaves 2 beyond. The check for each rarity is needed
  // as well, because a surplus in one could otherwise hide a shortage in another.
  const int shown[7] = {12, 3, 5, 7, 10, 3, 5};
  int beyond = 0;
  for (int r = 0; r <= 6; ++r) {
    EXPECT_GE(per_rarity[r], shown[r]) << "rarity " << r;
    beyond += per_rarity[r] - shown[r];
  }
  EXPECT_EQ(beyond, 2);
  // Each hero has a win clip and a loss clip of its own, together exactly clips 31 to 124.
  std::multiset<int> expected;
  // Clips 31 to 124 are 94 numbers, two for each of the 47 heroes. Multisets keep duplicates, so a
  // clip used twice makes the comparison fail.
  for (int c = 31; c <= 124; ++c) expected.insert(c);
  EXPECT_EQ(clips, expected);
  // Their pass-only looks must leave other looks for the chest to find.
  EXPECT_GE(rows[16].skins, 4);
  EXPECT_GE(rows[43].skins, 4);
}

TEST(HeroCatalogue, EveryHeroHasItsTextsInEveryLanguage) {
  std::ifstream in(data_dir() / "Localization.tsv");
  ASSERT_TRUE(in);
  std::map<std::string, std::vector<std::string>> sheet;
  std::string line;
  std::getline(in, line);
  EXPECT_TRUE(line.starts_with("Key\tEnglish\tSpanish\tItalian\tFrench\tGerman\tRussian\tPortuguese\tChineseTr\tChineseUp"));
  while (std::getline(in, line)) {
    std::vector<std::string> cells;
    std::stringstream ss(line);
    // getline yields no cell after a final tab, so a row with a blank last column has 9 cells and
    // already fails the count of 10, which is the key plus nine languages.
    for (std::string cell; std::getline(ss, cell, '\t');) cells.push_back(cell);
    ASSERT_EQ(cells.size(), 10u) << line;
    for (const auto& c : cells) EXPECT_FALSE(c.empty()) << line;
    // emplace reports false when the key is already there, which is how a repeated row is found.
    EXPECT_TRUE(sheet.emplace(cells[0], cells).second) << "twice: " << cells[0];
  }
  std::set<std::string> wanted;
  // The loop binds to a member of the temporary catalogue, which keeps the whole temporary alive
  // until the loop ends.
  for (const Hero_excel& h : real_catalogue().Hero_list) {
    const std::string id = std::to_string(h.id);
    wanted.insert("Hero.Name_" + id);
    wanted.insert("Hero.Description_" + id);
    wanted.insert("Hero.Class_" + std::to_string(h.class_n));
    for (int s = 0; s < h.skins; ++s) wanted.insert("Hero.SkinName_" + id + "_" + std::to_string(s));
  }
  for (const char* r : {"0", "0_1", "0_2", "1", "2", "3", "4", "5", "6"}) wanted.insert(std::string("Hero.Rarity_") + r);
  for (const auto& key : wanted) EXPECT_TRUE(sheet.count(key)) << "no text: " << key;
  // No look is named that no hero has.
  for (const auto& [key, cells] : sheet)
    if (key.starts_with("Hero.SkinName_")) {
      EXPECT_TRUE(wanted.count(key)) << "stray look: " << key;
    }
}

TEST(Hero_list, NewHeroStartsFromItsRow) {
  Hero_excel_list c;
  // The values are id, rarity, class_n, four statistics, music_win, music_los and skins. This row
  // is therefore rarity 2, class 4, statistics 3 5 2 4, clips 31 and 32, with 3 looks.
  c.Hero_list.push_back(Hero_excel{0, 2, 4, 3, 5, 2, 4, 31, 32, 3});
  c.Hero_list.push_back(Hero_excel{1, 6, 1, 0, 0, 5, 5, 33, 34, 1});
  core::Hero_list heroes(c);
  ASSERT_EQ(heroes.count(), 2);
  const core::Hero& h = *heroes.list_hero[0];
  EXPECT_EQ(h.id, 0);
  EXPECT_EQ(h.rarity, 2);
  EXPECT_EQ(h.class_n, 4);
  EXPECT_EQ(h.statistics, (std::array<int, 4>{3, 5, 2, 4}));
  // Only look 0 is open at the start, although the row allows three; the number of looks goes into
  // skin_max.
  EXPECT_EQ(h.skin_open, std::vector<int>{0});
  EXPECT_EQ(h.power_lv, 1);
  EXPECT_EQ(h.power, 0);
  EXPECT_EQ(h.booty, 0);
  EXPECT_EQ(h.skin_active, 0);
  EXPECT_EQ(h.skin_max, 3);
  EXPECT_EQ(heroes.list_hero[1]->id, 1);
  EXPECT_NE(heroes.list_hero[0], heroes.list_hero[1]);
  // Two names for one object, so a change through either shows in both.
  EXPECT_EQ(&heroes.hero_List, &heroes.hero_Excel_List);
  EXPECT_EQ(heroes.row(1)->music_win, 33);
  EXPECT_EQ(heroes.row(2), nullptr);
  EXPECT_EQ(heroes.row(-1), nullptr);
}

TEST(Hero_list, CatalogueListIsInIdOrder) {
  core::Hero_list heroes(real_catalogue());
  ASSERT_EQ(heroes.count(), 47);
  for (int i = 0; i < 47; ++i) EXPECT_EQ(heroes.list_hero[static_cast<std::size_t>(i)]->id, i);
  EXPECT_EQ(&heroes.hero_List, &heroes.hero_Excel_List);
  // A copy's hero_List would point into the original, which may die first.
  static_assert(!std::is_copy_constructible_v<core::Hero_list>);
}

TEST(HeroCatalogue, BadFilesAreRefusedWithAReason) {
  // The process id in the name keeps test runs that overlap from sharing a directory.
  const auto dir = std::filesystem::temp_directory_path() / ("chestbound_heroes_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  nlohmann::json good = nlohmann::json::parse(std::ifstream(data_dir() / "heroes.json"));
  // Copies the valid catalogue and applies one change, so each such case differs from a loadable
  // file by a single defect.
  auto with = [&](auto change) {
    nlohmann::json j = good;
    change(j);
    return j.dump();
  };
  struct Case {
    std::string text, reason;
  };
  // The numbers lie one step outside the allowed range: rarity 7 after 6, statistic 6 after 5,
  // skins 0 before 1. Swapping rows 3 and 4 is reported at row 3, the first place where the id
  // differs from the position.
  const std::vector<Case> cases = {
      {"{\"Hero_list\": [", "not valid JSON"},
      {"[]", "no \"Hero_list\""},
      {with([](auto& j) { j["Hero_list"].erase(46); }), "holds 46 heroes"},
      {with([](auto& j) { std::swap(j["Hero_list"][3], j["Hero_list"][4]); }), "row 3: id 4 out of order"},
      {with([](auto& j) { j["Hero_list"][5].erase("music_los"); }), "row 5: member \"music_los\""},
      {with([](auto& j) { j["Hero_list"][6]["rarity"] = 7; }), "row 6: rarity"},
      {with([](auto& j) { j["Hero_list"][7]["statistics_2"] = 6; }), "row 7: statistic"},
      {with([](auto& j) { j["Hero_list"][8]["skins"] = 0; }), "row 8: a hero needs"},
      {with([](auto& j) { j["Hero_list"][9]["class_n"] = "mage"; }), "row 9: member \"class_n\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before load_catalogue opens it.
    std::ofstream(dir / "heroes.json", std::ios::trunc) << c.text;
    std::string error;
    EXPECT_FALSE(core::load_catalogue(dir / "heroes.json", error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(core::load_catalogue(dir / "missing.json", error));
  EXPECT_NE(error.find("not found"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
