/*
 * Checks the card that shows one hero: rank band, power need, name, ownership, look and rarity
 * tint. Each test fills a world's owned list, sets the booty, power or looks it needs, calls the
 * card's Show_ methods and reads back the texts, sprites and sliders. The flag those methods take
 * picks the hero: true means the active one, at place hero_active_n of the owned list, false the
 * one whose id the card holds. Picture names come from the loaders, so the rank tests call
 * Load_Rang, and the look tests StartSkin, before anything is shown.
 */
#include "heroes/hero_info_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "support/world.h"

namespace {

using heroes::Hero_info_panel;

// A world whose player owns the given catalogue heroes (their catalogue records, as in a run).
struct Card : testing_support::TestWorld {
  Hero_info_panel card{ctx};

  // Appends the catalogue's own record, not a copy, so a change through the returned reference
  // also shows in heroes.list_hero and the other way round. The order of the calls is the order of
  // places in the owned list, and id must be a valid catalogue index.
  core::Hero& own(int id) {
    rec().list_hero.push_back(heroes.list_hero[static_cast<std::size_t>(id)]);
    return *rec().list_hero.back();
  }
};

// progress is the booty gained since the band began and band_size the slider's maximum, while
// progress_text shows the whole booty against the next band's start. Booty 59 lies in the band 40
// to 60: progress 19 of 20, text "59/60".
struct RankCase {
  int booty;
  int rank;
  int progress;
  int band_size;
  std::string progress_text;
};

TEST(HeroCardRank, BandsTakeTheirLowerBoundAndTopOut) {
  // A booty equal to a bound belongs to the higher band: 9 is rank 0, 10 is rank 1. The top band
  // starts at 1500 and has no end, so its size is 0 while progress still grows, 2000 - 1500 = 500.
  // A negative booty stays in rank 0 with negative progress.
  const RankCase cases[] = {
      {0, 0, 0, 10, "0/10"},         {9, 0, 9, 10, "9/10"},          {10, 1, 0, 10, "10/20"},
      {59, 4, 19, 20, "59/60"},      {599, 20, 49, 50, "599/600"},   {600, 21, 0, 50, "600/650"},
      {1099, 29, 99, 100, "1099/1100"}, {1499, 33, 99, 100, "1499/1500"}, {1500, 34, 0, 0, "1500/1500"},
      {2000, 34, 500, 0, "2000/1500"}, {-7, 0, -7, 10, "-7/10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.booty);
    Card w;
    w.card.Load_Rang();
    w.own(0).booty = c.booty;
    w.card.Show_rank(true);
    w.card.Show_booty_progress(true);
    // Ranks count from 0 but pictures from 1, so rank 34 shows rank_35.
    EXPECT_EQ(w.card.rank_icon.sprite(), "rank/rank_" + std::to_string(c.rank + 1));
    EXPECT_EQ(w.card.slider_rank.value(), c.progress);
    EXPECT_EQ(w.card.slider_rank.get_double("max"), c.band_size);
    EXPECT_EQ(w.card.booty_t.text(), c.progress_text);
  }
}

// One card is reused for two heroes: 700 booty ends its band at 750, then 5 booty must give the
// first band again, with nothing left over from the hero before.
TEST(HeroCardRank, EachShowComputesTheBandAfresh) {
  Card w;
  w.card.Load_Rang();
  w.own(0).booty = 700;
  w.own(11).booty = 5;
  w.card.id = 0;
  w.card.Show_rank(false);
  EXPECT_EQ(w.card.max, 750);
  w.card.id = 11;
  w.card.Show_rank(false);
  w.card.Show_booty_progress(false);
  EXPECT_EQ(w.card.rank_icon.sprite(), "rank/rank_1");
  EXPECT_EQ(w.card.booty_t.text(), "5/10");
}

struct PowerCase {
  int level;
  int power;
  std::string text;
  bool ready;
};

TEST(HeroCardPower, ReadyWhenThePowerReachesTheLevelsNeed) {
  // The need depends on the level, here 20, 30, 340 and 550 for levels 1, 2, 8 and 9. Reaching it
  // exactly is enough, and power beyond it is still shown in full, as in "45/30".
  const PowerCase cases[] = {
      {1, 20, "20/20", true}, {1, 19, "19/20", false}, {2, 45, "45/30", true},
      {8, 339, "339/340", false}, {9, 550, "550/550", true}, {9, 600, "600/550", true}, {9, 549, "549/550", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Card w;
    // The ready mark is optional on a card, so it has to be created before it is dereferenced
    // below.
    w.card.icon_up_power_lv.emplace(false);
    auto& hero = w.own(0);
    hero.power_lv = c.level;
    hero.power = c.power;
    w.card.Show_power(true);
    EXPECT_EQ(w.card.power_t.text(), c.text);
    EXPECT_EQ(w.card.new_lv, c.ready);
    EXPECT_EQ(w.card.anima_power.visible(), c.ready);
    EXPECT_EQ(w.card.icon_up_power_lv->visible(), c.ready);
    EXPECT_EQ(w.card.slider_i.get_string("color"), c.ready ? "#00ff22" : "#ff41e7");
    EXPECT_EQ(w.card.slider_power.value(), c.power);
  }
}

TEST(HeroCardPower, CardsWithoutTheReadyMarkAndDamagedLevelsDoNotBreak) {
  Card w;
  auto& hero = w.own(0);
  // Levels outside the table take its nearest end: level 0 uses the need of level 1, which is 20,
  // and level 14 uses 550, the need of level 9.
  hero.power_lv = 0;  // a damaged record
  hero.power = 25;
  w.card.Show_power(true);  // no ready mark on this card
  EXPECT_EQ(w.card.power_t.text(), "25/20");
  hero.power_lv = 14;
  w.card.Show_power(true);
  EXPECT_EQ(w.card.power_t.text(), "25/550");
}

TEST(HeroCardLookup, PlacesIdsAndOwnership) {
  Card w;
  w.own(0);
  w.own(14);
  w.own(20);
  w.rec().hero_active_n = 2;
  // With true the id is ignored and the active place comes back. With false the id is searched
  // for, and since a missing hero also yields 0, only Check_add tells it apart from the first
  // owned one.
  EXPECT_EQ(w.card.Check_order(true, 14), 2);
  EXPECT_EQ(w.card.Check_order(false, 14), 1);
  EXPECT_EQ(w.card.Check_order(false, 30), 0);  // not owned: the place of the first hero
  EXPECT_EQ(w.card.Check_id(true, 14), 20);
  EXPECT_EQ(w.card.Check_id(false, 14), 14);
  EXPECT_TRUE(w.card.Check_add(20));
  EXPECT_FALSE(w.card.Check_add(30));

  w.card.id = 14;
  w.card.Show_name(false);
  EXPECT_EQ(w.card.name_t.text(), w.pf.localization.text("Hero.Name_14"));
  w.card.Show_name(true);
  EXPECT_EQ(w.card.name_t.text(), w.pf.localization.text("Hero.Name_20"));
  w.heroes.list_hero[20]->power_lv = 4;
  w.heroes.list_hero[20]->booty = 321;
  w.card.Show_lv_power(true);
  w.card.Show_booty(true);
  EXPECT_EQ(w.card.power_lv_t.text(), "4");
  EXPECT_EQ(w.card.booty_t.text(), "321");
}

TEST(HeroCardSkins, PortraitsComeFromTheCatalogueLookCounts) {
  Card w;
  ASSERT_EQ(w.heroes.count(), 47);
  // Cleared first so that the counts checked below can only have come from StartSkin.
  for (auto& h : w.heroes.list_hero) h->skin_max = 0;
  w.card.StartSkin();
  for (int i = 0; i < w.heroes.count(); ++i) {
    const int looks = w.heroes.row(i)->skins;
    EXPECT_EQ(w.heroes.list_hero[static_cast<std::size_t>(i)]->skin_max, looks);
    EXPECT_EQ(w.card.skins_mass[static_cast<std::size_t>(i)].skin_list.size(), static_cast<std::size_t>(looks));
    EXPECT_EQ(w.card.skins_mass[static_cast<std::size_t>(i)].skin_list_i.size(), static_cast<std::size_t>(looks));
  }
  EXPECT_EQ(w.card.hero_mass[16], "Hero/Hero_16_0");
  // Looks are numbered from 0, so the last picture is the look count minus one.
  EXPECT_EQ(w.card.skins_mass[16].skin_list.back(), "Hero/Hero_16_" + std::to_string(w.heroes.row(16)->skins - 1));
}

TEST(HeroCardSkins, ShowsTheOwnedLookOrTheDefaultOne) {
  Card w;
  w.card.StartSkin();
  auto& first = w.own(0);
  auto& knight = w.own(16);
  first.skin_open = {0, 1};
  first.skin_active = 1;
  // skin_active is a look number, not a position in skin_open: with looks 0 and 3 open, 3 selects
  // Hero_16_3.
  knight.skin_open = {0, 3};
  knight.skin_active = 3;

  w.card.Show_skin(true);
  EXPECT_EQ(w.card.hero_tr.sprite(), "Hero/Hero_0_1");
  w.card.id = 16;
  w.card.Show_skin(false);
  EXPECT_EQ(w.card.hero_tr.sprite(), "Hero/Hero_16_3");
  w.card.id = 30;  // not owned
  w.card.Show_skin(false);
  EXPECT_EQ(w.card.hero_tr.sprite(), "Hero/Hero_30_0");

  knight.skin_active = 40;  // a look the hero does not have
  w.card.id = 16;
  w.card.Show_skin(false);
  EXPECT_EQ(w.card.hero_tr.sprite(), "Hero/Hero_16_0");
}

TEST(HeroCardColours, EachRarityHasItsTintAndAMarkOfItsOwn) {
  Card w;
  struct Case {
    int hero_id;
    int rarity;
    std::string colour;  // rarity 6 keeps the colour of the card before
  };
  // The order matters. One card serves all the rows, and rarity 6 sets no colour, so its row
  // expects the tint left by the rarity 5 row just before it.
  const Case cases[] = {{0, 0, "#95d6f4"},  {11, 1, "#2edd1c"}, {14, 2, "#0386f8"}, {19, 3, "#b116ee"},
                        {26, 4, "#ef4140"}, {36, 5, "#f8c820"}, {39, 6, "#f8c820"}};
  std::set<std::string> marks;
  for (const auto& c : cases) {
    ASSERT_EQ(w.heroes.row(c.hero_id)->rarity, c.rarity);
    w.card.id = c.hero_id;
    w.card.Color_rarity();
    EXPECT_EQ(w.card.rarity_i.get_string("color"), c.colour) << c.hero_id;
    const std::string mark = w.card.rarity_i.get_string("mark");
    EXPECT_EQ(mark, heroes::Hero_info_panel::Rarity_mark(c.rarity)) << c.hero_id;
    EXPECT_FALSE(mark.empty()) << c.hero_id;
    marks.insert(mark);
  }
  EXPECT_EQ(marks.size(), 7u);  // no two rarities share a mark
}

TEST(HeroCardResources, LoadersNameEveryPicture) {
  Card w;
  w.card.Load_Rang();
  w.card.Load_Icon();
  w.card.Load_Icon_box();
  // Rank pictures run from 1 to 35, hero icons from 0 to 46.
  EXPECT_EQ(w.card.rank_sprite.front(), "rank/rank_1");
  EXPECT_EQ(w.card.rank_sprite.back(), "rank/rank_35");
  ASSERT_EQ(w.card.icon_sprite.size(), 47u);
  EXPECT_EQ(w.card.icon_sprite[46], "Hero_icon/Icon_hero_46");
  EXPECT_EQ(w.card.icon_box_sprite[0], "User_badges/Box_icon_hero_0");
}

}  // namespace
