/*
 * Checks the hero list and the main panel's card, both driven by panel events as in a run. The
 * tests change the saved record, publish the opening of a panel and then read the widgets, because
 * a change to the record shows only at the next opening. Which panel opened also matters: it
 * decides whether the scroll position is kept.
 */
#include "heroes/hero_roster.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "heroes/hero_full_info.h"
#include "support/world.h"

namespace {

using heroes::Hero_check_index;
using testing::ElementsAre;

struct Roster : testing_support::TestWorld {
  Hero_check_index roster{ctx};
  heroes::Hero_main_panel_info main_card{ctx};

  core::Hero& own(int id, int level = 1, int power = 0) {
    rec().list_hero.push_back(heroes.list_hero[static_cast<std::size_t>(id)]);
    auto& h = *rec().list_hero.back();
    h.power_lv = level;
    h.power = power;
    return h;
  }
  // Cards are indexed by hero id whatever order they are shown in, so card(14) is hero 14 even
  // after the owned heroes have moved to the front.
  heroes::Hero_info_chose& card(int id) { return *roster.hero[static_cast<std::size_t>(id)]; }
};

TEST(HeroRoster, OwnedHeroesComeFirstInCardOrderAndTheCountFollows) {
  Roster w;
  w.own(5);
  w.own(2);
  w.ev.open_hero_panel_event.publish();
  const auto order = w.roster.order();
  ASSERT_EQ(order.size(), 47u);
  // Hero 5 joined before hero 2, yet 2 comes first: both the owned group and the locked group are
  // sorted by card, not by time of joining.
  EXPECT_THAT(std::vector<int>(order.begin(), order.begin() + 7), ElementsAre(2, 5, 0, 1, 3, 4, 6));
  EXPECT_EQ(order.back(), 46);
  EXPECT_EQ(w.roster.count_hero_t.text(), "2/47");
  // rfind with position 0 can match only at the start, so this is a prefix test on the order
  // string.
  EXPECT_EQ(w.roster.mass_hero.get_string("order").rfind("2,5,0,1,3,4,6,7,", 0), 0u);

  w.ev.open_hero_panel_event.publish();  // the same order again
  EXPECT_EQ(w.roster.order(), order);

  w.own(40);  // a hero joins: it takes its card place among the owned
  w.ev.open_hero_panel_event.publish();
  const auto after = w.roster.order();
  EXPECT_THAT(std::vector<int>(after.begin(), after.begin() + 5), ElementsAre(2, 5, 40, 0, 1));
  EXPECT_EQ(w.roster.count_hero_t.text(), "3/47");
}

TEST(HeroRoster, CardsShowOwnedOrLockedLooksAndTheActiveMark) {
  Roster w;
  auto& first = w.own(0, 2, 45);
  first.booty = 130;
  w.own(14);
  w.ev.open_hero_panel_event.publish();
  auto& card = w.card(0);
  EXPECT_TRUE(card.chose.visible());
  EXPECT_TRUE(card.no_block.visible());
  EXPECT_FALSE(card.block.visible());
  EXPECT_EQ(card.power_t.text(), "45/30");
  EXPECT_TRUE(card.icon_up_power_lv->visible());
  EXPECT_EQ(card.power_lv_t.text(), "2");
  EXPECT_EQ(card.booty_t.text(), "130");
  EXPECT_EQ(card.rank_icon.sprite(), "rank/rank_9");
  EXPECT_EQ(card.icon.sprite(), "Hero_icon/Icon_hero_0");
  EXPECT_FALSE(w.card(14).chose.visible());
  EXPECT_TRUE(w.card(30).block.visible());
  EXPECT_FALSE(w.card(30).no_block.visible());
  EXPECT_EQ(w.card(30).name_t.text(), w.localization.text("Hero.Name_30"));
  EXPECT_EQ(w.card(30).rarity_i.get_string("color"), "#ef4140");

  // Choosing another hero on the detail page moves the mark at the next showing.
  heroes::Hero_full_info page{w.ctx};
  page.Open_panel(14);
  page.Chose();
  // Chose changes the active place in the record; the cards move their mark when the panel is
  // opened again.
  w.ev.open_hero_panel_event.publish();
  EXPECT_FALSE(w.card(0).chose.visible());
  EXPECT_TRUE(w.card(14).chose.visible());
}

TEST(HeroRoster, ScrollIsKeptBackFromADetailPageAndResetFromTheMainPanel) {
  Roster w;
  w.own(0);
  w.ev.open_main_panel_event.publish();
  w.ev.open_hero_panel_event.publish();
  EXPECT_EQ(w.roster.scrollBar.value(), 1.0);
  // Scroll takes thousandths, so 350 becomes 0.35 on the bar, where 1.0 is the position after a
  // reset.
  w.roster.Scroll(350);
  w.ev.open_hero_info_panel_event.publish();  // a card opens a detail page...
  w.ev.open_hero_panel_event.publish();       // ...whose back key returns here
  EXPECT_DOUBLE_EQ(w.roster.scrollBar.value(), 0.35);
  w.ev.open_main_panel_event.publish();
  w.ev.open_hero_panel_event.publish();
  EXPECT_EQ(w.roster.scrollBar.value(), 1.0);
}

TEST(HeroRoster, BadgeCountsHeroesReadyToLevelUpAndHidesAtNone) {
  struct Case {
    std::vector<std::pair<int, int>> heroes;  // level, power
    bool shown;
    std::string count;
  };
  // In the first row 550 meets the need of level 9 and 30 that of level 2, but 19 is one short of
  // 20, so the badge shows 2.
  const Case cases[] = {
      {{{9, 550}, {2, 30}, {1, 19}}, true, "2"},  // the top level counts once its bar is full
      {{{1, 19}, {9, 549}, {4, 10}}, false, ""},
      {{{1, 20}}, true, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Roster w;
    int id = 0;
    for (auto [level, power] : c.heroes) w.own(id++, level, power);
    w.ev.open_main_panel_event.publish();
    EXPECT_EQ(w.roster.count_hero_up_lv.visible(), c.shown);
    // The text is not checked for a hidden badge, so it may keep any value.
    if (c.shown) {
      EXPECT_EQ(w.roster.count_hero_up_lv_t.text(), c.count);
    }
  }
  Roster w;
  w.own(0);
  // The argument is a place in the owned list, and with one hero only place 0 exists; a place past
  // the end gives 0 instead of reading outside the list.
  EXPECT_EQ(w.roster.Check_power(5), 0);  // no such place
}

TEST(HeroMainPanelCard, ShowsTheActiveHeroInItsWornLook) {
  Roster w;
  w.own(0);
  auto& knight = w.own(16, 4);
  knight.skin_open = {0, 2};
  knight.skin_active = 2;
  knight.booty = 75;
  // The second owned hero is made active, so a card that took the first place would show hero 0
  // and fail.
  w.rec().hero_active_n = 1;
  w.ev.open_main_panel_event.publish();
  EXPECT_EQ(w.main_card.hero_tr.sprite(), "Hero/Hero_16_2");
  EXPECT_EQ(w.main_card.power_lv_t.text(), "4");
  EXPECT_EQ(w.main_card.booty_t.text(), "75");
  EXPECT_EQ(w.main_card.rank_icon.sprite(), "rank/rank_6");
  EXPECT_EQ(w.main_card.name_t.text(), w.localization.text("Hero.Name_16"));
}

}  // namespace
