/*
 * Drives the hero detail page through its public calls and checks the saved record, the widgets
 * and the order of events. A level-up is asynchronous: Up_LV checks the hero and publishes a
 * request, the interstitial answers 1.05 s later on the simulated clock, and the cost is taken
 * only at that answer. The tests therefore advance time before they look at results. Each test
 * builds new Detail worlds, which keeps records, timers and logs apart.
 */
#include "heroes/hero_full_info.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ads.h"
#include "core/event_manager.h"
#include "support/spy.h"
#include "support/world.h"

namespace {

using heroes::Hero_full_info;
using testing::ElementsAre;

// The detail page with the hub and the interstitial stand-in that answers its level-up requests.
struct Detail : testing_support::TestWorld {
  // Watching before the components subscribe: an event shows before those its handlers publish.
  testing_support::EventLog seen;
  // The bool only gives the lambda a place in the member initialisation order, which follows the
  // declarations; moving it below hub, interstitial or page would change the logged order.
  bool watched = [this] {
    CB_WATCH(seen, ev, chose_full_info_event);
    CB_WATCH(seen, ev, open_hero_info_panel_event);
    CB_WATCH(seen, ev, check_ads_lvUp_event);
    CB_WATCH(seen, ev, block_ads_event);
    CB_WATCH(seen, ev, hero_lv_up_event);
    CB_WATCH(seen, ev, no_block_ads_event);
    CB_WATCH(seen, ev, new_score_event);
    CB_WATCH(seen, ev, chose_hero_event);
    CB_WATCH(seen, ev, open_main_panel_event);
    return true;
  }();
  core::Event_manager hub{ctx};
  platform::FakeAdNetwork ad_net;  // nothing loads: every level-up goes on 1.05 s later
  ads::ADS_LvUp interstitial{ctx, ad_net, "lvup"};
  Hero_full_info page{ctx};
  std::vector<std::string> notices;

  Detail() {
    ev.info_event.subscribe([this](const std::string& s) { notices.push_back(s); });
  }
  // Adds the catalogue's own record, not a copy, so a change through the returned reference shows
  // in the saved list and in the catalogue. The place in list_hero follows the order of these
  // calls, not the id, and the id must be a valid catalogue index.
  core::Hero& own(int id, int level = 1, int power = 0) {
    rec().list_hero.push_back(heroes.list_hero[static_cast<std::size_t>(id)]);
    auto& h = *rec().list_hero.back();
    h.power_lv = level;
    h.power = power;
    return h;
  }
  std::string text(const std::string& key) { return localization.text(key); }
  int pips(const std::array<ui::Panel, 5>& bar) const {
    int n = 0;
    for (const auto& p : bar) n += p.visible();
    return n;
  }
};

// A row holds the state before the press, the state after the answer and the texts then shown.
// price_after is the price of the next step, "0" at the top level, where the button is hidden too.
struct LevelUpCase {
  const char* what;
  int level, power, coins;
  int level_after, power_after, coins_after;
  std::vector<std::string> notices;  // keys
  std::string price_after, power_text_after;
  bool button_after;
};

// Level 1 asks for 20 power and 20 coins, level 2 for 30 and 35. With 25 power and 100 coins the
// hero ends at level 2 with 25 - 20 = 5 power and 100 - 20 = 80 coins, and the page shows 5/30 at
// price 35. Power is checked before coins, so a hero short of both gives one notice.
TEST(HeroDetailLevelUp, EachCaseSpendsOrRefusesAsItShould) {
  const LevelUpCase cases[] = {
      {"exact power and coins", 1, 20, 20, 2, 0, 0, {}, "35", "0/30", true},
      {"surplus power is kept", 1, 25, 100, 2, 5, 80, {}, "35", "5/30", true},
      {"no power, whatever the coins", 1, 19, 5000, 1, 19, 5000, {"Info.NoPower"}, "20", "19/20", true},
      {"no power and no coins: only the power notice", 1, 0, 0, 1, 0, 0, {"Info.NoPower"}, "20", "0/20", true},
      {"power but too few coins", 1, 20, 19, 1, 20, 19, {"Info.NoCoint"}, "20", "20/20", true},
      {"to the top level", 8, 345, 1250, 9, 5, 0, {}, "0", "5/550", false},
      {"the top level offers nothing", 9, 900, 5000, 9, 900, 5000, {}, "0", "900/550", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Detail w;
    auto& hero = w.own(0, c.level, c.power);
    w.rec().coint_count = c.coins;
    w.page.Open_panel(0);
    w.page.Up_LV();
    // This passes the answer at 1.05 s; for a refused press the same wait shows that nothing
    // arrives late.
    w.advance(1.1);
    EXPECT_EQ(hero.power_lv, c.level_after);
    EXPECT_EQ(hero.power, c.power_after);
    EXPECT_EQ(w.rec().coint_count, c.coins_after);
    std::vector<std::string> expected;
    for (const auto& k : c.notices) expected.push_back(w.text(k));
    EXPECT_EQ(w.notices, expected);
    EXPECT_EQ(w.page.price_t.text(), c.price_after);
    EXPECT_EQ(w.page.power_t.text(), c.power_text_after);
    EXPECT_EQ(w.page.power_lv_t.text(), std::to_string(c.level_after));
    EXPECT_EQ(w.page.up_b.visible(), c.button_after);
  }
}

TEST(HeroDetailLevelUp, AppliesWhenTheInterstitialAnswersThenGlowsForASecond) {
  Detail w;
  auto& hero = w.own(0, 1, 20);
  w.rec().coint_count = 20;
  w.page.Open_panel(0);
  // Drops the events of the opening, so the exact lists below begin with the press.
  w.seen.clear();
  w.page.Up_LV();
  w.advance(1.0);
  EXPECT_EQ(hero.power_lv, 1) << "nothing changes before the answer";
  EXPECT_THAT(w.seen.names, ElementsAre("check_ads_lvUp_event", "block_ads_event"));
  w.advance(0.06);
  EXPECT_EQ(hero.power_lv, 2);
  EXPECT_THAT(w.seen.names, ElementsAre("check_ads_lvUp_event", "block_ads_event", "hero_lv_up_event",
                                     "no_block_ads_event", "new_score_event", "new_score_event"));
  EXPECT_TRUE(w.page.lv_up_sun.visible());
  EXPECT_EQ(w.page.hero_i.state(), "Lv_up");
  EXPECT_EQ(w.page.hero_i.get_int("plays"), 1);
  // The glow starts with the answer at 1.05 s and lasts one second, so at 2.06 s it has just gone
  // out.
  w.advance(1.0);
  EXPECT_FALSE(w.page.lv_up_sun.visible());
}

TEST(HeroDetailLevelUp, ASecondPressWithinTheGuardIsIgnored) {
  Detail w;
  // 50 power covers both steps, 20 and then 30, so only the guard can stop the second press;
  // without it the hero would already be at level 3 at the first check.
  auto& hero = w.own(0, 1, 50);
  w.rec().coint_count = 1000;  // enough for two level-ups
  w.page.Open_panel(0);
  w.page.Up_LV();
  w.advance(0.5);
  w.page.Up_LV();
  w.advance(3.0);
  EXPECT_EQ(hero.power_lv, 2);
  EXPECT_EQ(hero.power, 30);
  w.page.Up_LV();  // the guard is over
  w.advance(1.1);
  EXPECT_EQ(hero.power_lv, 3);
  EXPECT_EQ(hero.power, 0);
  EXPECT_EQ(w.rec().coint_count, 1000 - 20 - 35);
}

// The answer comes 1.05 s after a press and the guard lasts 1 s: a press in between passes the
// same checks. Its answer must be paid from what is left, or not at all.
TEST(HeroDetailLevelUp, TwoAnswersArePaidOnlyFromWhatIsLeft) {
  Detail w;
  auto& hero = w.own(0, 1, 50);
  w.rec().coint_count = 20;  // one level-up's coins
  w.page.Open_panel(0);
  w.page.Up_LV();
  w.advance(1.0);
  // The guard has ended but the first answer is still 0.05 s away, so the record reads level 1, 50
  // power and 20 coins, and the press is accepted. At its answer the hero is at level 2 with
  // enough power, 30, but no coins against a price of 35, so nothing is taken.
  w.page.Up_LV();
  w.advance(3.0);
  EXPECT_EQ(hero.power_lv, 2);
  EXPECT_EQ(hero.power, 30);
  EXPECT_EQ(w.rec().coint_count, 0);
}

TEST(HeroDetailOpen, OwnedAndLockedHeroesShowWhatTheyShould) {
  Detail w;
  auto& first = w.own(0, 3, 12);
  first.booty = 600;
  first.skin_open = {0, 1};
  w.rec().coint_count = 500;
  int clip = -1;
  w.ev.sound_event.subscribe([&](int n) { clip = n; });

  w.page.Open_panel(0);
  EXPECT_THAT(w.seen.names, ElementsAre("chose_full_info_event", "open_hero_info_panel_event"));
  EXPECT_EQ(clip, w.heroes.row(0)->music_win);
  EXPECT_TRUE(w.page.no_block.visible());
  EXPECT_FALSE(w.page.block.visible());
  EXPECT_TRUE(w.page.chose_b.visible());
  EXPECT_TRUE(w.page.skin_b_1.visible());
  EXPECT_TRUE(w.page.skin_b_2.visible());
  EXPECT_EQ(w.page.price_t.text(), "75");
  EXPECT_EQ(w.page.power_t.text(), "12/40");
  EXPECT_EQ(w.page.booty_t.text(), "600/650");
  EXPECT_EQ(w.page.rank_icon.sprite(), "rank/rank_22");
  EXPECT_EQ(w.page.class_t.text(), w.text("Hero.Class_" + std::to_string(w.heroes.row(0)->class_n)));
  EXPECT_EQ(w.page.description_t.text(), w.text("Hero.Description_0"));
  const auto* row = w.heroes.row(0);
  EXPECT_EQ(w.pips(w.page.stat_1), row->statistics_1);
  EXPECT_EQ(w.pips(w.page.stat_2), row->statistics_2);
  EXPECT_EQ(w.pips(w.page.stat_3), row->statistics_3);
  EXPECT_EQ(w.pips(w.page.stat_4), row->statistics_4);

  // A locked rarity 6 hero after the owned one: nothing of the owned hero shows through.
  ASSERT_EQ(w.heroes.row(39)->rarity, 6);
  // The same page object is used again, so a widget that is not reset for a locked hero would
  // still carry the values of hero 0.
  w.page.Open_panel(39);
  EXPECT_TRUE(w.page.block.visible());
  EXPECT_FALSE(w.page.no_block.visible());
  for (const ui::Panel* p : {&w.page.chose_b, &w.page.skin_b_1, &w.page.skin_b_2, &w.page.up_b})
    EXPECT_FALSE(p->visible());
  for (const ui::Text* t : {&w.page.price_t, &w.page.power_t, &w.page.power_lv_t, &w.page.booty_t, &w.page.skin_t})
    EXPECT_EQ(t->text(), "");
  EXPECT_EQ(w.page.hero_tr.sprite(), "Hero/Hero_39_0");
  EXPECT_EQ(w.page.name_t.text(), w.text("Hero.Name_39"));
  EXPECT_EQ(w.page.description_t.text(), w.text("Hero.Description_39"));
  EXPECT_EQ(w.page.block_t.text(), w.text("Hero.Block_11"));
  EXPECT_EQ(w.pips(w.page.stat_1), w.heroes.row(39)->statistics_1);
  EXPECT_TRUE(w.page.chromo.visible());

  w.page.Open_panel(47);  // no such hero: the page stays as it was
  EXPECT_EQ(w.page.id, 39);
  EXPECT_TRUE(w.log.contains("no hero 47"));
}

// Hero 0 has a rarity text of its own and no locked text. Ids 1, 7 and 10 take a locked text with
// their own number, 44 takes Block_10_2, and 11, 39 and 46 share Block_11.
TEST(HeroDetailOpen, RarityAndLockedTextsFollowTheId) {
  Detail w;
  struct Case {
    int id;
    std::string rarity, block;
  };
  const Case cases[] = {
      {0, "Hero.Rarity_0_1", ""},         {1, "Hero.Rarity_0_2", "Hero.Block_1"},
      {7, "Hero.Rarity_0_2", "Hero.Block_7"}, {10, "Hero.Rarity_0_2", "Hero.Block_10"},
      {44, "Hero.Rarity_0_2", "Hero.Block_10_2"}, {11, "Hero.Rarity_1", "Hero.Block_11"},
      {39, "Hero.Rarity_6", "Hero.Block_11"}, {46, "Hero.Rarity_3", "Hero.Block_11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Hero_full_info::Rarity_key(c.id, w.heroes.row(c.id)->rarity), c.rarity);
    EXPECT_EQ(Hero_full_info::Block_key(c.id), c.block);
    // No hero is owned in this test, so each id opens as locked, even hero 0, whose locked text is
    // then empty.
    w.page.Open_panel(c.id);
    EXPECT_EQ(w.page.rarity_t.text(), w.text(c.rarity));
    EXPECT_EQ(w.page.block_t.text(), c.block.empty() ? "" : w.text(c.block));
    EXPECT_EQ(w.page.chromo.visible(), w.heroes.row(c.id)->rarity == 6);
  }
  w.page.Open_panel(46);
  EXPECT_EQ(w.page.rarity_i.get_string("color"), "#b116ee");
}

TEST(HeroDetailSkins, ArrowsWrapThroughTheOpenLooksAndStoreTheWornOne) {
  struct Case {
    int worn;
    bool right;
    int after;
  };
  // With looks 0, 2 and 3 open, right from 3 wraps to 0 and left from 0 wraps to 3. Right from 0
  // gives 2, because look 1 is not open.
  const Case cases[] = {{3, true, 0}, {0, false, 3}, {0, true, 2}, {2, true, 3}, {2, false, 0}, {3, false, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.worn) + (c.right ? " right" : " left"));
    Detail w;
    // Hero 0 fills place 0, so hero 16 sits at place 1 and a mix-up of places would change the
    // wrong record.
    w.own(0);
    auto& knight = w.own(16);
    knight.skin_open = {0, 2, 3};
    knight.skin_active = c.worn;
    w.page.Open_panel(16);
    if (c.right)
      w.page.Skin_right();
    else
      w.page.Skin_left();
    EXPECT_EQ(knight.skin_active, c.after);
    EXPECT_EQ(w.rec().list_hero[1]->skin_active, c.after);
    EXPECT_EQ(w.page.hero_tr.sprite(), "Hero/Hero_16_" + std::to_string(c.after));
    EXPECT_EQ(w.page.skin_t.text(),
              c.after == 0 ? "" : w.text("Hero.SkinName_16_" + std::to_string(c.after)));
  }
}

TEST(HeroDetailSkins, ASingleLookShowsNoArrowsAndNoName) {
  Detail w;
  w.own(0);
  w.own(3);
  ASSERT_EQ(w.heroes.row(3)->skins, 1);
  w.page.Open_panel(3);
  EXPECT_FALSE(w.page.skin_b_1.visible());
  EXPECT_FALSE(w.page.skin_b_2.visible());
  EXPECT_EQ(w.page.skin_t.text(), "");
  EXPECT_EQ(w.page.Check_skin_active(), 0);
}

TEST(HeroDetailChose, MakesTheShownHeroActiveAndGoesBackToTheMainPanel) {
  Detail w;
  w.own(0);
  w.own(5);
  w.page.Open_panel(5);
  w.seen.clear();
  w.page.Chose();
  // hero_active_n holds a place in list_hero, so hero 5, added second, is stored as 1.
  EXPECT_EQ(w.rec().hero_active_n, 1);
  EXPECT_THAT(w.seen.names, ElementsAre("chose_hero_event", "open_main_panel_event"));
}

// The buttons of an owned hero are hidden for a locked one; pressed anyway (a script can), they
// would act on the first owned hero, whose place the lookup falls back to.
TEST(HeroDetailChose, ALockedHeroCannotBeChosenDressedOrLevelled) {
  Detail w;
  // Hero 5 takes place 0 with all that the three actions need: a second open look, 50 power and,
  // below, 100 coins. The active place is set to 1, so choosing by the fallback place would show
  // as a change to 0.
  auto& at_place_0 = w.own(5, 1, 50);
  at_place_0.skin_open = {0, 1};
  w.own(0);
  w.rec().hero_active_n = 1;
  w.rec().coint_count = 100;
  w.page.Open_panel(5);  // new_lv is now true: that hero is ready to rise
  w.page.Open_panel(30);
  w.page.Chose();
  w.page.Skin_right();
  w.page.Up_LV();
  w.advance(2.0);
  EXPECT_EQ(w.rec().hero_active_n, 1);
  EXPECT_EQ(at_place_0.skin_active, 0);
  EXPECT_EQ(at_place_0.power_lv, 1);
  EXPECT_EQ(w.rec().coint_count, 100);
}

}  // namespace
