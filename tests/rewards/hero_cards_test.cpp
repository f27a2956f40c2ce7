#include "rewards/hero_cards.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/world.h"

namespace {

using ::testing::Each;
using ::testing::Eq;

struct Cards : testing_support::TestWorld {
  // The reward panel's power gain step, as the reward panel lists it.
  ui::Panel step_9;
  std::vector<int> sounds;

  Cards() {
    ui.element("Add_reward.reward_9", step_9);
    ev.sound_event.subscribe([this](int n) { sounds.push_back(n); });
  }
  core::Hero& own(int id) {
    rec().list_hero.push_back(heroes.list_hero[static_cast<std::size_t>(id)]);
    return *rec().list_hero.back();
  }
  std::string text(const std::string& key) { return pf.localization.text(key); }
};

struct NewHero : Cards {
  rewards::Add_hero card{ctx};
};

// A look card names the hero and the look, and its corner shows the head in that look; a new-hero
// card after it names only the hero.
TEST(NewHeroCard, ASecondLookNamesTheHeroAndTheLookAndShowsItsCount) {
  NewHero w;
  w.own(0);
  auto& hero = w.own(16);
  ASSERT_EQ(w.heroes.row(16)->skins, 4);
  hero.skin_open = {0, 2};
  hero.skin_active = 2;
  w.ev.add_hero_event.publish(16);

  EXPECT_EQ(w.card.orden, 1);
  EXPECT_EQ(w.card.skin, 2);
  EXPECT_EQ(w.card.info_t.text(), w.text("AddHero.Skin"));
  EXPECT_EQ(w.card.rarity_t.text(), w.text("AddHero.Open") + " 2/4");
  EXPECT_EQ(w.card.name_t.text(), w.text("Hero.SkinName_16_2"));
  EXPECT_EQ(w.card.hero_name_t.text(), w.text("Hero.Name_16"));
  EXPECT_EQ(w.card.hero_tr.sprite(), "Hero/Hero_16_2");
  EXPECT_EQ(w.card.icon.sprite(), "Hero_icon/Icon_hero_16_2");

  w.own(20);
  w.card.Show(20);
  EXPECT_EQ(w.card.name_t.text(), w.text("Hero.Name_20"));
  EXPECT_EQ(w.card.hero_name_t.text(), "");
  EXPECT_EQ(w.card.icon.sprite(), "Hero_icon/Icon_hero_20");
}

// Any look a chest can draw has the head picture its card shows in the corner.
TEST(NewHeroCard, EveryLookOfEveryHeroHasItsHeadPicture) {
  Cards w;
  int looks = 0;
  for (int id = 0; id < w.heroes.count(); ++id)
    for (int s = 1; s < w.heroes.row(id)->skins; ++s, ++looks)
      EXPECT_TRUE(std::filesystem::exists(testing_support::data_dir() / "art" / "Hero_icon" /
                                          ("Icon_hero_" + std::to_string(id) + "_" + std::to_string(s) + ".svg")))
          << id << " look " << s;
  EXPECT_GT(looks, 40);
}

TEST(NewHeroCard, RarityLinesCountTheOwnedHeroesOfThatRarity) {
  NewHero w;
  for (int id : {0, 1, 2, 3}) w.own(id);
  w.card.Show(3);
  EXPECT_EQ(w.card.info_t.text(), w.text("AddHero.Unlock"));
  EXPECT_EQ(w.card.rarity_t.text(), "3/11 " + w.text("Hero.Rarity_0_2"));
  EXPECT_EQ(w.card.name_t.text(), w.text("Hero.Name_3"));

  w.own(26);
  w.own(27);
  w.card.Show(27);
  EXPECT_EQ(w.card.rarity_t.text(), "2/10 " + w.text("Hero.Rarity_4"));

  // The starting hero counts as none of the rarity 0 heroes to find.
  NewHero first;
  first.own(0);
  first.card.Show(0);
  EXPECT_EQ(first.card.rarity_t.text(), "0/11 " + first.text("Hero.Rarity_0_2"));
}

TEST(NewHeroCard, RaritySixGetsTheFrameOthersTheRarityColour) {
  NewHero w;
  w.own(0);
  w.own(19);
  w.card.Show(19);
  EXPECT_FALSE(w.card.chrome.visible());
  EXPECT_EQ(w.card.rarity_i.get_string("color"), "#b116ee");
  EXPECT_EQ(w.card.rarity_t.get_string("color"), "#b116ee");

  ASSERT_EQ(w.heroes.row(39)->rarity, 6);
  w.own(39);
  w.card.Show(39);
  EXPECT_TRUE(w.card.chrome.visible());
  EXPECT_EQ(w.card.rarity_i.get_string("color"), "#b116ee");  // kept from the card before
  EXPECT_EQ(w.card.rarity_i.get_string("mark"), heroes::Hero_info_panel::Rarity_mark(6));
  EXPECT_EQ(w.card.rarity_t.text(), "1/5 " + w.text("Hero.Rarity_6"));
}

TEST(NewHeroCard, ThePortraitIsHighlightedForAMoment) {
  NewHero w;
  w.own(0);
  w.own(12);
  w.card.Show(12);
  EXPECT_EQ(w.card.hero_tr.get_string("material"), w.card.mat);
  EXPECT_EQ(w.card.hero_tr.get_string("color"), "#0000ff");
  w.advance(1.4);
  EXPECT_EQ(w.card.hero_tr.get_string("color"), "#0000ff");
  w.advance(0.2);
  EXPECT_EQ(w.card.hero_tr.get_string("material"), "");
  EXPECT_EQ(w.card.hero_tr.get_string("color"), "#ffffff");
}

struct PowerGain : Cards {
  rewards::Hero_add_power card{ctx};
};

TEST(PowerGainCard, CreditsAtOnceAndTicksOncePerPowerOverTwoSeconds) {
  PowerGain w;
  w.own(0);
  auto& hero = w.own(14);
  hero.power = 5;
  hero.power_lv = 3;
  w.ev.add_power_event.publish(14, 220);
  EXPECT_EQ(w.card.power_lv_t.text(), "3");

  EXPECT_EQ(hero.power, 225);
  EXPECT_EQ(w.card.power_t.text(), "5/40");  // before the gain, until the first tick (level 3 needs 40)
  EXPECT_EQ(w.card.name_t.text(), w.text("Hero.Name_14"));
  EXPECT_EQ(w.card.icon_hero.sprite(), "User_badges/Box_icon_hero_14");
  EXPECT_EQ(w.card.new_orden, 1);

  w.advance(0.01);
  EXPECT_EQ(w.card.power_t.text(), "225/40");
  EXPECT_TRUE(w.card.anima_power.visible());
  w.advance(2.1);
  EXPECT_EQ(w.sounds.size(), 220u);
  EXPECT_THAT(w.sounds, Each(Eq(30)));
  EXPECT_FALSE(w.pf.scheduler.routine_running(&w.card, "IAdd_power"));
  EXPECT_EQ(hero.power, 225);
}

TEST(PowerGainCard, HidingTheRewardPanelStopsTheTicksButKeepsThePower) {
  PowerGain w;
  auto& hero = w.own(0);
  w.card.Show(0, 10);  // interval 0.2 s
  w.advance(0.5);
  EXPECT_EQ(w.sounds.size(), 2u);
  w.step_9.set_visible(false);
  w.advance(3.0);
  EXPECT_EQ(w.sounds.size(), 2u);
  EXPECT_FALSE(w.pf.scheduler.routine_running(&w.card, "IAdd_power"));
  EXPECT_EQ(hero.power, 10);
}

TEST(PowerGainCard, AGainDuringTicksSharesTheCountAndAllStopTogether) {
  PowerGain w;
  auto& hero = w.own(0);
  w.card.Show(0, 10);
  w.advance(0.5);  // two ticks of the first gain
  w.card.Show(0, 4);
  EXPECT_EQ(hero.power, 14);
  w.advance(3.0);
  EXPECT_EQ(w.sounds.size(), 2u + 4u);
  EXPECT_EQ(w.card.power_t.text(), "14/20");
  EXPECT_FALSE(w.pf.scheduler.routine_running(&w.card, "IAdd_power"));
}

TEST(PowerGainCard, PowerForAHeroNotOwnedGoesToNobodyElse) {
  PowerGain w;
  auto& first = w.own(0);
  w.card.Show(30, 9);
  EXPECT_EQ(first.power, 0);
  EXPECT_EQ(w.heroes.list_hero[30]->power, 0);
  w.advance(3.0);
  EXPECT_TRUE(w.sounds.empty());
}

// The scheduler belongs to the platform and outlives the game's components: a card that goes away
// must take its pending highlight and its ticks with it, or they would run on freed memory.
TEST(CardLifetime, ACardThatGoesAwayLeavesNothingScheduled) {
  Cards w;
  w.own(0);
  w.own(12);
  const void* new_hero = nullptr;
  const void* power_gain = nullptr;
  {
    rewards::Add_hero card{w.ctx};
    new_hero = &card;
    card.Show(12);
    ASSERT_TRUE(w.pf.scheduler.is_invoking(new_hero, "Normal_mat"));
  }
  {
    rewards::Hero_add_power card{w.ctx};
    power_gain = &card;
    card.Show(0, 10);
    ASSERT_TRUE(w.pf.scheduler.routine_running(power_gain, "IAdd_power"));
  }
  EXPECT_FALSE(w.pf.scheduler.is_invoking(new_hero, "Normal_mat"));
  EXPECT_FALSE(w.pf.scheduler.routine_running(power_gain, "IAdd_power"));
  w.advance(3.0);
  EXPECT_TRUE(w.sounds.empty());
}

}  // namespace
