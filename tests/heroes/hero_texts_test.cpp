// The texts a hero's pages can show, for every hero of the catalogue, in all nine languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "heroes/hero_full_info.h"
#include "shell/language_panel.h"
#include "support/world.h"

namespace {

TEST(HeroTexts, EveryHeroHasItsTextsInEveryLanguage) {
  testing_support::TestWorld w;
  ASSERT_TRUE(w.localization.read_sheets("Localization"));
  ASSERT_EQ(w.heroes.count(), 47);
  for (int id = 0; id < w.heroes.count(); ++id) {
    const auto* row = w.heroes.row(id);
    std::vector<std::string> keys = {"Hero.Name_" + std::to_string(id), "Hero.Description_" + std::to_string(id),
                                     "Hero.Class_" + std::to_string(row->class_n),
                                     heroes::Hero_full_info::Rarity_key(id, row->rarity)};
    if (const auto block = heroes::Hero_full_info::Block_key(id); !block.empty()) keys.push_back(block);
    for (int s = 0; s < row->skins; ++s) keys.push_back("Hero.SkinName_" + std::to_string(id) + "_" + std::to_string(s));
    for (const auto& key : keys)
      for (auto lang : shell::kLanguages) EXPECT_TRUE(w.localization.has_text(key, lang)) << key << " in " << lang;

    // A description gives the hero a character: two or three sentences.
    w.localization.set_language("English");
    const std::string d = w.localization.text("Hero.Description_" + std::to_string(id));
    const auto sentences = std::count_if(d.begin(), d.end(), [](char c) { return c == '.' || c == '!' || c == '?'; });
    EXPECT_GE(sentences, 2) << d;
    EXPECT_LE(sentences, 3) << d;
  }
}

}  // namespace
