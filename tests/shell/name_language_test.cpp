/*
 * Runs the language, name and settings panels through a first start, a returning player's start
 * and later changes of name or language. Shell puts the panel manager and the language and name
 * panels on one context, where they meet through the world's events and the save record. A choice
 * in one panel therefore appears as a different open panel, a changed record and a sequence of
 * event names. The tests compare that sequence exactly, and clear it first where earlier steps
 * would have added to it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/start_game.h"
#include "shell/language_panel.h"
#include "shell/name_panel.h"
#include "shell/panel_manager.h"
#include "support/spy.h"
#include "support/world.h"

namespace {

using shell::panel;

struct Shell : testing_support::TestWorld {
  platform::TsvLocalization& loc = localization;
  shell::Panel_Manager pm{ctx};
  shell::language_panel lang{ctx};
  shell::Name_panel name{ctx};
  // Hides the base world's debug log of the same name, so w.log in these tests holds event names,
  // not log lines.
  testing_support::EventLog log;
  std::vector<std::string> notices;

  Shell() {
    ev.info_event.subscribe([this](const std::string& s) { notices.push_back(s); });
    // Only these four events are recorded. Notices go to their own list, so a refused name leaves
    // this log empty.
    CB_WATCH(log, ev, open_main_panel_event);
    CB_WATCH(log, ev, open_name_panel_event);
    CB_WATCH(log, ev, open_statistics_panel_event);
    CB_WATCH(log, ev, new_name_event);
  }
  // Gives one entry per language button, "x" for the one wearing the chosen sprite and "." for the
  // others, so a test can check both the place and the number of marks.
  std::vector<std::string> sprites() {
    std::vector<std::string> out;
    for (auto& b : lang.button_i) out.push_back(b.sprite() == lang.chose_sprite ? "x" : ".");
    return out;
  }
};

TEST(LanguagePanel, EveryButtonSetsItsLanguageAndMarksItself) {
  for (int n = 0; n < 9; ++n) {
    Shell w;
    w.lang.New_Language(n);
    EXPECT_EQ(w.rec().language_n, n);
    EXPECT_EQ(w.loc.language(), shell::kLanguages[static_cast<std::size_t>(n)]);
    // The button the window labels with this language is the one that chose it.
    EXPECT_EQ(w.lang.button_i[static_cast<std::size_t>(n)].get_string("label"), "Language." + w.loc.language());
    auto marks = w.sprites();
    EXPECT_EQ(std::count(marks.begin(), marks.end(), "x"), 1);
    EXPECT_EQ(marks[static_cast<std::size_t>(n)], "x");
  }
}

TEST(LanguagePanel, ButtonOutsideTheNineChangesNothing) {
  Shell w;
  w.rec().language_n = 3;
  // Valid numbers run from 0 to 8, so 9 and -1 lie just outside either end. The 3 set beforehand
  // would reveal a reset to 0 as well as a wrong store.
  w.lang.New_Language(9);
  w.lang.New_Language(-1);
  EXPECT_EQ(w.rec().language_n, 3);
  EXPECT_TRUE(w.log.names.empty());
}

TEST(ShellFirstRun, LanguageThenNameThenMainPanel) {
  Shell w;
  // Shell is built first so that its panels are already listening when Start_Game runs.
  core::StartGame start{w.ctx};
  start.Start_Game();
  // In the record, false means the first run is not finished. It stays false through the language
  // choice and a refused name, and turns true when Ok accepts a name.
  ASSERT_FALSE(w.rec().new_game);
  EXPECT_EQ(w.pm.open_panel, panel::language);
  EXPECT_TRUE(w.pm.language_panel.visible());
  EXPECT_EQ(w.sprites()[0], "x");  // the first button is marked until a language is chosen

  w.ui.find_operation("language_panel.New_Language")->operator()({5});
  EXPECT_EQ(w.loc.language(), "Russian");
  EXPECT_EQ(w.pm.open_panel, panel::name_hero);
  // Back and menu are hidden on the first run, so neither offers a way past the name.
  EXPECT_FALSE(w.pm.back_b.visible());
  EXPECT_FALSE(w.pm.menu_b.visible());
  EXPECT_TRUE(w.name.text_new_game.visible());
  EXPECT_FALSE(w.name.text_next_game.visible());
  EXPECT_EQ(w.name.button_ok.sprite(), w.name.no_ok_s);

  // Empty name: a notice and nothing else.
  w.log.clear();
  w.name.Ok();
  EXPECT_EQ(w.notices, std::vector<std::string>{w.loc.text("Info.Name")});
  EXPECT_TRUE(w.log.names.empty());
  EXPECT_FALSE(w.rec().new_game);

  w.name.inputField.edit("Mira <b>the</b> Bold");
  EXPECT_EQ(w.name.button_ok.sprite(), w.name.ok_s);
  w.name.Chose(40);
  w.name.Ok();
  EXPECT_TRUE(w.rec().new_game);
  // The typed name is stored character for character, including the tags.
  EXPECT_EQ(w.rec().name_hero, "Mira <b>the</b> Bold");
  EXPECT_EQ(w.rec().icon_hero_n, 40);
  // The new name is announced before the main panel opens, and the comparison fixes that order.
  EXPECT_EQ(w.log.names, (std::vector<std::string>{"new_name_event", "open_main_panel_event"}));
  EXPECT_EQ(w.pm.open_panel, panel::main);
}

TEST(ShellFirstRun, DeviceLanguageHoldsUntilALanguageIsChosen) {
  Shell w;
  w.loc.set_device_language("Russian");
  // The device language has to be set before this is built, since the starting language is checked
  // with no event in between.
  shell::Settings_panel settings{w.ctx};
  EXPECT_EQ(w.loc.language(), "Russian");
  w.ev.startGame_event.publish();  // first run: new_game false
  EXPECT_EQ(w.loc.language(), "Russian");
  // Russian is in use and belongs to button 5, yet the first button keeps the mark because the
  // player has not chosen yet.
  EXPECT_EQ(w.sprites()[0], "x");
}

TEST(SettingsPanel, StartingLanguageFromTheDevice) {
  // The starting language is not a plain copy of the device's: Spanish and ChineseUp end in
  // English, just like an unknown or empty name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Russian", "Russian"}, {"German", "German"},   {"English", "English"}, {"Spanish", "English"},
      {"ChineseUp", "English"}, {"Klingon", "English"}, {"", "English"}};
  for (const auto& [device, expected] : cases) {
    testing_support::TestWorld w;
    w.localization.set_device_language(device);
    shell::Settings_panel settings{w.ctx};
    EXPECT_EQ(w.localization.language(), expected) << device;
  }
}

TEST(ShellReturningPlayer, StoredLanguageComesBackAtEveryStart) {
  // Takes the first, a middle and the last language number. With new_game true the start goes
  // straight to the main panel, without asking for language or name.
  for (int n : {0, 5, 8}) {
    Shell w;
    w.rec().new_game = true;
    w.rec().language_n = n;
    w.ev.startGame_event.publish();
    EXPECT_EQ(w.loc.language(), shell::kLanguages[static_cast<std::size_t>(n)]);
    EXPECT_EQ(w.log.names, std::vector<std::string>{"open_main_panel_event"});
    EXPECT_EQ(w.pm.open_panel, panel::main);
  }
}

TEST(ShellReturningPlayer, DamagedStoredLanguageFallsBackToEnglish) {
  Shell w;
  w.rec().new_game = true;
  w.rec().language_n = 42;
  w.ev.startGame_event.publish();
  EXPECT_EQ(w.loc.language(), "English");
  // The fallback also repairs the record, so the bad 42 is replaced by 0 and not just ignored.
  EXPECT_EQ(w.rec().language_n, 0);
  EXPECT_EQ(w.pm.open_panel, panel::main);
}

TEST(NamePanel, ChangingTheNameLaterReturnsToTheStatistics) {
  Shell w;
  w.rec().new_game = true;
  w.rec().name_hero = "Old";
  w.rec().icon_hero_n = 20;
  w.ev.open_statistics_panel_event.publish();
  w.ui.find_operation("Name_panel.Open")->operator()({});
  EXPECT_TRUE(w.pm.back_b.visible());
  EXPECT_TRUE(w.name.text_next_game.visible());
  EXPECT_FALSE(w.name.text_new_game.visible());
  EXPECT_EQ(w.name.inputField.text(), "Old");
  EXPECT_EQ(w.name.icon_n, 20);
  // The selection marker carries the index of the avatar it sits on, so it has to agree with
  // icon_n.
  EXPECT_EQ(w.name.chose.get_int("target"), 20);
  EXPECT_EQ(w.name.button_ok.sprite(), w.name.ok_s);

  w.name.inputField.edit("New");
  w.ui.find_operation("Name_panel.Chose")->operator()({3});
  w.log.clear();
  w.name.Ok();
  EXPECT_EQ(w.rec().name_hero, "New");
  EXPECT_EQ(w.rec().icon_hero_n, 3);
  // With the first run finished, Ok leads back to the statistics; in the first run the same call
  // opens the main panel.
  EXPECT_EQ(w.log.names, (std::vector<std::string>{"new_name_event", "open_statistics_panel_event"}));
  EXPECT_EQ(w.pm.open_panel, panel::statistics);
  // Back from the name panel also goes to the statistics page.
  w.ev.open_name_panel_event.publish();
  w.pm.Back();
  EXPECT_EQ(w.pm.open_panel, panel::statistics);
}

// A player with no keyboard takes a generated player's name: drawn through the game's draws,
// never the one already shown, and confirmed like a typed name. An empty field is still refused.
TEST(NamePanel, APickedNameIsAGeneratedPlayersAndOkTakesIt) {
  struct Case {
    std::vector<std::string> names;
    std::vector<int> draws;
    std::vector<std::string> shown;  // the field after each pick
  };
  // Each draw is an index into the names that are neither empty nor already shown. In the first
  // case 1 picks Tivump from Zory, Tivump, Drakem; then 1 picks Drakem from Zory, Drakem; then 0
  // picks Zory from Zory, Tivump.
  const std::vector<Case> cases = {
      {{"", "Zory", "Tivump", "Drakem"}, {1, 1, 0}, {"Tivump", "Drakem", "Zory"}},
      {{"Zory"}, {0, 0}, {"Zory", "Zory"}},  // a single name stays
      {std::vector<std::string>(205), {0}, {""}},  // no names read: nothing to pick
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.size());
    Shell w;
    core::StartGame start{w.ctx};
    start.Start_Game();
    w.lang.New_Language(0);
    // Replaces the list after the start, so the picks depend only on the case's names.
    w.name.name_list = c.names;
    for (std::size_t i = 0; i < c.draws.size(); ++i) {
      // Queues the number the coming pick will draw, one for each pick.
      w.random.push(c.draws[i]);
      w.ui.find_operation("Name_panel.Pick_name")->operator()({});
      EXPECT_EQ(w.name.inputField.text(), c.shown[i]) << i;
    }
    w.log.clear();
    w.name.Ok();
    // The last pick decides the outcome: with nothing in the field Ok must refuse as it does for
    // an empty typed name.
    if (c.shown.back().empty()) {
      EXPECT_EQ(w.name.button_ok.sprite(), w.name.no_ok_s);
      EXPECT_EQ(w.notices, std::vector<std::string>{w.loc.text("Info.Name")});
      EXPECT_FALSE(w.rec().new_game);
      EXPECT_TRUE(w.log.names.empty());
    } else {
      EXPECT_TRUE(w.notices.empty());
      EXPECT_TRUE(w.rec().new_game);
      EXPECT_EQ(w.rec().name_hero, c.shown.back());
      EXPECT_EQ(w.log.names, (std::vector<std::string>{"new_name_event", "open_main_panel_event"}));
    }
  }
}

TEST(NamePanel, SixtyThreeAvatarsBoxesFirstThenHeroes) {
  Shell w;
  EXPECT_EQ(w.name.icon_list[0].sprite(), "User_badges/Box_icon_0");
  EXPECT_EQ(w.name.icon_list[15].sprite(), "User_badges/Box_icon_15");
  // Indices 0 to 15 are boxes and heroes start at 16, so index 62 is hero 62 - 16 = 46, the last
  // of 16 + 47 = 63.
  EXPECT_EQ(w.name.icon_list[16].sprite(), "User_badges/Box_icon_hero_0");
  EXPECT_EQ(w.name.icon_list[62].sprite(), "User_badges/Box_icon_hero_46");
  EXPECT_NE(w.ui.find_element("Name_panel.icon_list_62"), nullptr);
  EXPECT_EQ(w.ui.find_element("Name_panel.icon_list_63"), nullptr);

  // Choices outside the list leave the selection where it was.
  w.name.Chose(62);
  w.name.Chose(63);
  w.name.Chose(-1);
  EXPECT_EQ(w.name.icon_n, 62);
  // A damaged stored avatar shows the first one.
  w.rec().icon_hero_n = 500;
  w.name.Show();
  EXPECT_EQ(w.name.icon_n, 0);
}

TEST(NamePanel, HeadingsFollowTheLanguage) {
  Shell w;
  w.lang.New_Language(0);
  const std::string en = w.name.text_new_game.text();
  w.lang.New_Language(5);
  // The texts can be expected to differ only if the sheet has a Russian one; the check after this
  // block holds either way.
  if (w.loc.has_text("Name.Title_new", "Russian")) {
    EXPECT_NE(w.name.text_new_game.text(), en);
  }
  EXPECT_EQ(w.name.text_new_game.text(), w.loc.text("Name.Title_new"));
}

}  // namespace
