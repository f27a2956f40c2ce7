/*
 * Drives a Panel_Manager through hub events, direct calls and key presses, and checks where it
 * ends up: the current panel, the visible elements, the events it publishes in answer, the sounds
 * and the quits. Each test builds its own Nav, so no state passes between tests or table rows.
 * Delayed work such as key presses and the menu's return runs when the test advances the world's
 * clock. Tests often clear the log after their setup, so the comparison covers just the reaction
 * to the step under test.
 */
#include "shell/panel_manager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/spy.h"
#include "support/world.h"

namespace {

using shell::panel;
using shell::Panel_Manager;
using testing_support::EventLog;

// A world with one manager wired to it and recorders around it. The callbacks capture this, so a
// Nav must stay where it was built.
struct Nav : testing_support::TestWorld {
  Panel_Manager pm{ctx};
  EventLog log;
  std::vector<int> sounds;
  int quits = 0;

  Nav() {
    pm.quit = [this] { ++quits; };
    ev.sound_event.subscribe([this](int n) { sounds.push_back(n); });
    // An empty log proves only that none of the events watched here was published. The openers for
    // hero info, rules and play are not among them, nor is stop_connect_ads, so a test that needs
    // another event has to add its own watch.
    CB_WATCH(log, ev, open_main_panel_event);
    CB_WATCH(log, ev, open_statistics_panel_event);
    CB_WATCH(log, ev, open_hero_panel_event);
    CB_WATCH(log, ev, open_rewards_panel_event);
    CB_WATCH(log, ev, open_shop_panel_event);
    CB_WATCH(log, ev, open_ads_panel_event);
    CB_WATCH(log, ev, open_pass_panel_event);
    CB_WATCH(log, ev, close_menu_panel_event);
  }

  // Selects by the ending of the registered name, which leaves out back_b, menu_b and score. The
  // 14 characters of "Panel_Manager." are cut off unchecked, so a panel registered in a Nav must
  // carry that prefix. The result follows the registry's order, not the order of opening: the
  // expected lists put ads_panel before main_panel although the main panel opens first.
  std::vector<std::string> visible_panels() {
    std::vector<std::string> out;
    for (const auto& [name, e] : ui.elements())
      if (name.ends_with("_panel") && e->visible()) out.emplace_back(name.substr(std::string("Panel_Manager.").size()));
    return out;
  }
};

struct OpenCase {
  // A pointer to member lets a row name its event before any hub exists; it is bound to the hub of
  // that row's Nav when published.
  platform::Event<> core::Events::*event;
  panel open;
  // One value covers back_b and menu_b together: 1 means both shown, 0 both hidden.
  int buttons;  // -1 unchanged
  int strip;    // -1 unchanged
  const char* shown;
};

TEST(PanelManager, EachOpenerFollowsItsRowOfTheTable) {
  const std::vector<OpenCase> cases = {
      {&core::Events::open_main_panel_event, panel::main, 0, 1, "main_panel"},
      {&core::Events::open_statistics_panel_event, panel::statistics, 1, 0, "statistics_panel"},
      {&core::Events::open_hero_panel_event, panel::hero, 1, 0, "hero_panel"},
      {&core::Events::open_hero_info_panel_event, panel::hero_info, 1, 1, "hero_info_panel"},
      {&core::Events::open_shop_panel_event, panel::shop, 1, 1, "shop_panel"},
      {&core::Events::open_rewards_panel_event, panel::rewards, 1, 1, "rewards_panel"},
      {&core::Events::open_event_panel_event, panel::events, 1, 1, "event_panel"},
      {&core::Events::open_pass_panel_event, panel::pass, 1, 1, "pass_panel"},
      {&core::Events::open_play_panel_event, panel::play, 0, 0, "play_panel"},
      {&core::Events::open_panel_addreward_event, panel::addreward, 0, 0, "addreward_panel"},
      {&core::Events::open_rules_panel_event, panel::rules, 1, 0, "rules_panel"},
      {&core::Events::open_rating_panel_event, panel::rating, 1, 0, "rating_panel"},
      {&core::Events::open_send_panel_event, panel::send, 1, 0, "send_panel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    Nav w;
    // Start from a state where the two buttons and the strip disagree with every row.
    w.pm.Open_menu_panel();
    // For the main row (0, 1) the two buttons start visible and the strip hidden, so an opener
    // that left either alone would fail the checks below.
    w.pm.back_b.set_visible(c.buttons == 0);
    w.pm.menu_b.set_visible(c.buttons == 0);
    w.pm.score.set_visible(c.strip == 0);
    (w.ev.*c.event).publish();
    EXPECT_EQ(w.pm.open_panel, c.open);
    EXPECT_EQ(w.pm.back_b.visible(), c.buttons == 1);
    EXPECT_EQ(w.pm.menu_b.visible(), c.buttons == 1);
    EXPECT_EQ(w.pm.score.visible(), c.strip == 1);
    // The menu was opened first and no time has passed, so a single name here also proves that the
    // opener hides the menu at once.
    EXPECT_EQ(w.visible_panels(), std::vector<std::string>{c.shown});
  }
}

TEST(PanelManager, OverlaysLieOverThePanelBelowAndLeaveTheButtonsAlone) {
  for (auto event : {&core::Events::open_menu_panel_event, &core::Events::open_language_panel_event,
                     &core::Events::open_ads_panel_event}) {
    Nav w;
    w.ev.open_main_panel_event.publish();
    // Opening the main panel hides both buttons, so they are switched on by hand. An overlay that
    // applied button settings of its own would then show up as a hidden back_b.
    w.pm.Button(true);
    (w.ev.*event).publish();
    EXPECT_TRUE(w.pm.main_panel.visible());
    EXPECT_TRUE(w.pm.back_b.visible());
    EXPECT_TRUE(w.pm.score.visible());
    // The two are the main panel and the overlay itself.
    EXPECT_EQ(w.visible_panels().size(), 2u);
  }
}

TEST(PanelManager, NamePanelShowsBackAndMenuOnlyForAReturningPlayer) {
  Nav w;
  // The flag reads the other way round from its name: false is a player who has not taken a name
  // yet, true one who has.
  w.rec().new_game = false;
  w.ev.open_name_panel_event.publish();
  EXPECT_EQ(w.pm.open_panel, panel::name_hero);
  EXPECT_FALSE(w.pm.back_b.visible());
  EXPECT_FALSE(w.pm.menu_b.visible());
  EXPECT_FALSE(w.pm.score.visible());

  w.rec().new_game = true;
  // The name panel is already the current one here, so opening it again must still read the record
  // afresh.
  w.ev.open_name_panel_event.publish();
  EXPECT_TRUE(w.pm.back_b.visible());
  EXPECT_TRUE(w.pm.menu_b.visible());
}

// Sounds are collected apart from the log, so published lists panel events alone, and an empty
// list means that Back moved nowhere.
struct BackCase {
  panel from;
  std::vector<std::string> published;  // events before the final sound
  int quits;
};

// The reward panel has no row because its way back depends on close_panel; the next test covers
// it.
TEST(PanelManager, BackFollowsTheTableAndAlwaysEndsWithSound27) {
  const std::vector<std::string> main = {"open_main_panel_event"};
  const std::vector<BackCase> cases = {
      {panel::start, {}, 0},
      {panel::load_ads, {}, 0},
      {panel::main, {}, 1},
      {panel::name_hero, {"open_statistics_panel_event"}, 0},
      {panel::hero_info, {"open_hero_panel_event"}, 0},
      {panel::menu, {"close_menu_panel_event"}, 0},
      {panel::statistics, main, 0},
      {panel::hero, main, 0},
      {panel::rewards, main, 0},
      {panel::events, main, 0},
      {panel::shop, main, 0},
      {panel::ads, main, 0},
      {panel::pass, main, 0},
      {panel::play, main, 0},
      {panel::language, main, 0},
      {panel::rating, main, 0},
      {panel::rules, main, 0},
      {panel::send, main, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    Nav w;
    // Only the state is set and no panel is shown, so Back has to decide from open_panel alone.
    w.pm.open_panel = c.from;
    w.pm.Back();
    EXPECT_EQ(w.log.names, c.published);
    // Exactly one 27 is expected even where Back publishes nothing, and the opener it triggers
    // must not add a second sound.
    EXPECT_EQ(w.sounds, std::vector<int>{27});
    EXPECT_EQ(w.quits, c.quits);
  }
}

// Opening the reward panel stores the current panel in close_panel, and back_event picks the way
// back from it. The gifts are an overlay, so returning to them takes two events, the main panel
// first and then ads over it. The hero row has no way back: nothing is published and the reward
// panel stays.
TEST(PanelManager, RewardPanelReturnsToWhereTheRewardCameFrom) {
  struct Case {
    panel from;
    std::vector<std::string> published;
    std::vector<std::string> visible;
  };
  const std::vector<Case> cases = {
      {panel::main, {"open_main_panel_event"}, {"main_panel"}},
      {panel::rewards, {"open_rewards_panel_event"}, {"rewards_panel"}},
      {panel::shop, {"open_shop_panel_event"}, {"shop_panel"}},
      {panel::ads, {"open_main_panel_event", "open_ads_panel_event"}, {"ads_panel", "main_panel"}},
      {panel::pass, {"open_pass_panel_event"}, {"pass_panel"}},
      {panel::hero, {}, {"addreward_panel"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    Nav w;
    w.pm.open_panel = c.from;
    w.ev.open_panel_addreward_event.publish();
    EXPECT_EQ(w.pm.close_panel, c.from);
    w.log.clear();
    w.ev.back_event.publish();  // the hub, once the reward panel has finished
    EXPECT_EQ(w.log.names, c.published);
    EXPECT_EQ(w.visible_panels(), c.visible);
  }
}

TEST(PanelManager, MenuClosedByItsOwnControlShowsTheMainPanelOneSecondLater) {
  Nav w;
  w.ev.open_main_panel_event.publish();
  w.ev.open_menu_panel_event.publish();
  w.ev.close_menu_panel_event.publish();
  // The two steps bracket the delay: at 0.99 s the menu is still current and visible, at 1.01 s
  // the main panel has replaced it.
  w.advance(0.99);
  EXPECT_EQ(w.pm.open_panel, panel::menu);
  EXPECT_TRUE(w.pm.menu_panel.visible());
  w.advance(0.02);
  EXPECT_EQ(w.pm.open_panel, panel::main);
  EXPECT_EQ(w.visible_panels(), std::vector<std::string>{"main_panel"});
}

TEST(PanelManager, PanelOpenedFromTheMenuIsNotReplacedByTheDelayedReturn) {
  Nav w;
  w.ev.open_main_panel_event.publish();
  w.ev.open_menu_panel_event.publish();
  w.log.clear();
  w.ev.open_rules_panel_event.publish();
  // The rules opener publishes the menu's closing event itself. That same event normally starts
  // the one-second return to the main panel, which must not take effect here.
  EXPECT_EQ(w.log.names, std::vector<std::string>{"close_menu_panel_event"});
  // Two seconds go well past the moment when the delayed return would have run.
  w.advance(2);
  EXPECT_EQ(w.pm.open_panel, panel::rules);
  EXPECT_EQ(w.visible_panels(), std::vector<std::string>{"rules_panel"});
}

TEST(PanelManager, ARewardOpenedWhileTheMenuSlidesAwayStaysAndThenReturnsToTheMainPanel) {
  Nav w;
  w.ev.open_main_panel_event.publish();
  w.ev.open_menu_panel_event.publish();
  w.ev.close_menu_panel_event.publish();
  w.advance(0.3);
  w.ev.open_panel_addreward_event.publish();  // a chest pressed as the menu slides away
  // This reaches 1.3 s after the menu was closed, so the one-second return has come due while the
  // reward panel is open and must leave it in place.
  w.advance(1);
  EXPECT_EQ(w.pm.open_panel, panel::addreward);
  EXPECT_EQ(w.visible_panels(), std::vector<std::string>{"addreward_panel"});
  w.log.clear();
  w.ev.back_event.publish();  // the hub, once the reward closed
  // The reward was opened while the menu was still current, yet the way back leads to the main
  // panel and not to the menu.
  EXPECT_EQ(w.log.names, std::vector<std::string>{"open_main_panel_event"});
}

TEST(PanelManager, AdvertisementWaitNestsInsideTheGiftsOverlay) {
  Nav w;
  w.ev.open_main_panel_event.publish();
  w.ev.open_ads_panel_event.publish();
  // The wait is a state above the gifts: it keeps ads in close_panel so that ending the wait can
  // restore it.
  w.ev.open_connect_ads_event.publish();
  EXPECT_EQ(w.pm.open_panel, panel::load_ads);
  EXPECT_EQ(w.pm.close_panel, panel::ads);

  // Nothing but the sound while the advertisement is awaited.
  w.log.clear();
  w.pm.Back();
  EXPECT_TRUE(w.log.names.empty());
  EXPECT_EQ(w.sounds, std::vector<int>{27});
  EXPECT_EQ(w.pm.open_panel, panel::load_ads);

  // A wait ends in either of two ways, given up through stop_connect_ads or answered by
  // open_ads_event. Both must lead back to the gifts, so the wait is started twice.
  w.ev.stop_connect_ads.publish();
  EXPECT_EQ(w.pm.open_panel, panel::ads);
  w.ev.open_connect_ads_event.publish();
  w.ev.open_ads_event.publish();
  EXPECT_EQ(w.pm.open_panel, panel::ads);
  // A second notice outside a wait changes nothing.
  w.ev.open_ads_event.publish();
  EXPECT_EQ(w.pm.open_panel, panel::ads);

  // The reward then returns to the main panel with the gifts open.
  w.ev.open_panel_addreward_event.publish();
  // Opening the reward has stored ads in close_panel again, so leaving it reopens the main panel
  // and then the gifts.
  w.ev.back_event.publish();
  EXPECT_EQ(w.pm.open_panel, panel::ads);
  EXPECT_EQ(w.visible_panels(), (std::vector<std::string>{"ads_panel", "main_panel"}));
}

TEST(PanelManager, BackKeyRunsBackOnceOnTheNextFrame) {
  Nav w;
  w.ev.open_statistics_panel_event.publish();
  w.log.clear();
  // A press is only noted and Back runs on the next frame, so two presses before that frame count
  // as one. Without this the second would act on the main panel and quit.
  w.pm.Back_key();
  w.pm.Back_key();
  EXPECT_TRUE(w.log.names.empty());
  w.advance(platform::Scheduler::kFrame);
  EXPECT_EQ(w.log.names, std::vector<std::string>{"open_main_panel_event"});
  EXPECT_EQ(w.sounds, std::vector<int>{27});

  // Back has led to the main panel, so a new press quits. It also shows that the noted press was
  // cleared when it ran.
  w.pm.Back_key();
  w.advance(platform::Scheduler::kFrame);
  EXPECT_EQ(w.quits, 1);
}

// Esc stands for the back key on the desktop, where players also press it to close things: on the
// main panel it asks first, and only a second press within the window quits.
TEST(PanelManager, EscOnTheMainPanelAsksFirstAndASecondWithinTwoSecondsQuits) {
  enum Key { esc, phone_back, shop_and_back };
  struct Step {
    Key key;
    double then = 0;  // seconds waited after the key's frame
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    int quits;
    bool asking;  // the question stands at the end
  };
  // The window is measured from the first Esc: 1.8 s and a frame later a second one quits, 2.1 s
  // later it starts a new question. In the last row both Esc presses fall well within two seconds,
  // so the count of 0 quits comes from leaving the main panel, not from the time running out.
  const Case cases[] = {
      {"one Esc only asks", {{esc}}, 0, true},
      {"the question goes after two seconds", {{esc, 2.1}}, 0, false},
      {"a second Esc within the window quits", {{esc, 1.8}, {esc}}, 1, true},
      {"a second Esc after it asks again", {{esc, 2.1}, {esc}}, 0, true},
      {"the phone's back key quits at once", {{phone_back}}, 1, false},
      {"leaving the main panel drops the question", {{esc, 0.2}, {shop_and_back}, {esc}}, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Nav w;
    w.ev.open_main_panel_event.publish();
    for (const Step& s : c.steps) {
      if (s.key == esc) w.pm.Esc_key();
      if (s.key == phone_back) w.pm.Back_key();
      if (s.key == shop_and_back) {
        w.ev.open_shop_panel_event.publish();
        w.pm.Esc_key();  // on another panel Esc goes back at once
      }
      w.advance(platform::Scheduler::kFrame);
      // Checked right after the frame, before the step's own wait, because Esc on the shop must go
      // back without asking.
      if (s.key == shop_and_back) EXPECT_EQ(w.pm.open_panel, panel::main);
      w.advance(s.then);
    }
    EXPECT_EQ(w.quits, c.quits);
    // A question that was answered by the second Esc is still visible after the quit, while the
    // phone's key never brings it up.
    EXPECT_EQ(w.pm.quit_ask.visible(), c.asking);
    // One 27 per step, so an Esc that only asks sounds as well. The parentheses matter: (2, 27)
    // makes two entries of 27, where braces would make the entries 2 and 27.
    EXPECT_EQ(w.sounds, std::vector<int>(c.steps.size(), 27));
  }
}

// The key gives up the wait for a rewarded ad as the wait's close control does.
TEST(PanelManager, BackKeyOrEscGivesUpTheWaitForAnAd) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Esc" : "back key");
    Nav w;
    // Nav does not watch this event, so the test adds it to the same log.
    CB_WATCH(w.log, w.ev, stop_connect_ads);
    w.ev.open_main_panel_event.publish();
    w.ev.open_ads_panel_event.publish();
    w.ev.open_connect_ads_event.publish();
    w.log.clear();
    escape ? w.pm.Esc_key() : w.pm.Back_key();
    w.advance(platform::Scheduler::kFrame);
    // Back called directly during the wait publishes nothing, so the keys must take a path of
    // their own here.
    EXPECT_EQ(w.log.names, std::vector<std::string>{"stop_connect_ads"});
    EXPECT_EQ(w.pm.open_panel, panel::ads);
    EXPECT_EQ(w.sounds, std::vector<int>{27});
    EXPECT_EQ(w.quits, 0);
  }
}

TEST(PanelManager, BackKeyOnTheRewardPanelAsksItToFinishInsteadOfLeaving) {
  Nav w;
  int finished = 0;
  // The manager cannot close the reward panel by itself; the key hands over to this callback, and
  // the panel is left when back_event arrives.
  w.pm.finish_reward = [&] { ++finished; };
  w.ev.open_shop_panel_event.publish();
  w.ev.open_panel_addreward_event.publish();
  w.log.clear();
  w.pm.Back_key();
  w.advance(platform::Scheduler::kFrame);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(w.log.names.empty());
  // Leaving on the key press would go to the shop before the reward had finished.
  EXPECT_EQ(w.pm.open_panel, panel::addreward);
  EXPECT_EQ(w.sounds, std::vector<int>{27});
  // The hub's back_event after the panel has finished still leaves it.
  w.ev.back_event.publish();
  EXPECT_EQ(w.pm.open_panel, panel::shop);
}

TEST(PanelManager, RegistersEveryPanelAndTheBackControls) {
  Nav w;
  // These strings are the names by which the front end finds the elements, so renaming one in the
  // manager breaks callers that the compiler cannot check.
  for (const char* name : {"name_panel", "main_panel", "statistics_panel", "hero_panel", "rewards_panel", "event_panel",
                           "shop_panel", "hero_info_panel", "ads_panel", "pass_panel", "play_panel", "addreward_panel",
                           "rules_panel", "menu_panel", "language_panel", "rating_panel", "send_panel", "back_b",
                           "menu_b", "score"})
    EXPECT_NE(w.ui.find_element(std::string("Panel_Manager.") + name), nullptr) << name;
  EXPECT_NE(w.ui.find_operation("Panel_Manager.Back"), nullptr);
  EXPECT_NE(w.ui.find_operation("Panel_Manager.Back_main"), nullptr);
}

}  // namespace
