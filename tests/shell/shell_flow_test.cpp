// The first run and the return of a player, played through the whole game as the front end drives
// it: button presses by operation name, typing into the registry's input, the back key.
#include <gtest/gtest.h>

#include "core/save.h"
#include "game/game.h"
#include "platform/services.h"
#include "services/load_data.h"
#include "support/world.h"

namespace {

// The lookup result is used unchecked, so the name must already be registered, which for the
// panels means after the main screen has started.
bool shown(game::Game& g, const std::string& name) { return g.registry().find_element(name)->visible(); }

// Brings a game up to its main screen. ASSERT needs a function returning void, and a failure ends
// this helper but not the test that called it.
void start(game::Game& g, testing_support::TestPlatform& tp, platform::SceneLoader& loader) {
  ASSERT_TRUE(g.ok()) << g.error();
  g.start_loading_screen(loader);
  tp.advance(0.3);
  ASSERT_TRUE(g.main_screen_started());
}

// Both games run on the same platform object, so what the second one knows can only come from what
// the first one stored. The inner block destroys the first game before the second is built.
TEST(ShellFlow, FirstRunThenReturningPlayerWithTheChosenLanguage) {
  testing_support::TestPlatform tp;
  platform::InstantSceneLoader loader;
  {
    game::Game g{tp.pf, testing_support::data_dir()};
    start(g, tp, loader);
    EXPECT_EQ(g.loading_screen()->load_t.text(), "100%");
    EXPECT_TRUE(tp.log.contains("Auth true"));
    EXPECT_TRUE(shown(g, "Panel_Manager.language_panel"));

    ASSERT_TRUE(g.press("language_panel.New_Language", {8}));
    tp.advance(0.1);
    EXPECT_EQ(tp.localization.language(), "ChineseUp");
    EXPECT_TRUE(shown(g, "Panel_Manager.name_panel"));
    EXPECT_FALSE(shown(g, "Panel_Manager.back_b"));
    EXPECT_FALSE(shown(g, "Panel_Manager.menu_b"));

    // Pressed with no name typed: the warning appears and new_game stays false, which marks a
    // player without a name.
    ASSERT_TRUE(g.press("Name_panel.Ok"));
    tp.advance(0.1);
    EXPECT_TRUE(shown(g, "Info_text.info_t"));
    EXPECT_FALSE(g.save().save.new_game);

    // The registry hands out general elements, so the cast also checks that this one takes typing.
    auto* input = dynamic_cast<ui::Input*>(g.registry().find_element("Name_panel.inputField"));
    ASSERT_NE(input, nullptr);
    input->edit("Kestrel");
    g.press("Name_panel.Chose", {17});
    tp.advance(0.1);
    g.press("Name_panel.Ok");
    tp.advance(0.1);
    EXPECT_TRUE(g.save().save.new_game);
    EXPECT_TRUE(shown(g, "Panel_Manager.main_panel"));
    EXPECT_FALSE(shown(g, "Panel_Manager.name_panel"));
    EXPECT_FALSE(shown(g, "Info_text.info_t")) << "the empty-name warning goes once a name is taken";

    // Esc on the main panel writes the record and leaves.
    g.back_key();
    // The key acts on a later frame, so the quit and the stored record exist only after some time
    // has passed.
    tp.advance(0.05);
    EXPECT_EQ(tp.device.quits, 1);
    ASSERT_TRUE(tp.store.has_key("Save"));
  }
  // The platform is set to another language, so finding ChineseUp again proves that the game
  // restored it from the record.
  tp.localization.set_language("English");
  {
    game::Game g{tp.pf, testing_support::data_dir()};
    start(g, tp, loader);
    EXPECT_TRUE(shown(g, "Panel_Manager.main_panel"));
    EXPECT_FALSE(shown(g, "Panel_Manager.language_panel"));
    EXPECT_EQ(tp.localization.language(), "ChineseUp");
    EXPECT_EQ(g.save().save.name_hero, "Kestrel");
    EXPECT_EQ(g.save().save.icon_hero_n, 17);
  }
}

TEST(ShellFlow, UnknownButtonIsRefusedAndNothingRuns) {
  testing_support::TestPlatform tp;
  platform::InstantSceneLoader loader;
  game::Game g{tp.pf, testing_support::data_dir()};
  EXPECT_FALSE(g.press("Panel_Manager.Back"));  // no main screen yet
  start(g, tp, loader);
  // With the main screen up, a false result now means an unknown name, where the earlier one came
  // from pressing too soon.
  EXPECT_FALSE(g.press("Panel_Manager.Nothing"));
  EXPECT_TRUE(g.press("Panel_Manager.Back"));
}

}  // namespace
