/*
 * Checks the small parts of the shell one at a time: music and effects, the delayed button, the
 * notice line, the balance counters, list scrolling, device settings and the menu panel. Each test
 * builds the part on a fresh world, drives it through hub events or direct calls, and reads the
 * result from the fake audio, device, share and store or from the part's own elements. Timed
 * behaviour moves only with advance, so the tests step to just before and just after the moment
 * they check.
 */
#include "shell/widgets.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/menu_panel.h"
#include "shell/music_manager.h"
#include "support/spy.h"
#include "support/world.h"

namespace {

// Switches sound and music on in the record, so that silence in a test has to come from what the
// test does.
struct Sounds : testing_support::TestWorld {
  std::vector<int> sounds;
  Sounds() {
    rec().sound = true;
    rec().music = true;
    ev.sound_event.subscribe([this](int n) { sounds.push_back(n); });
  }
};

// --- Music_manager

struct Audio : Sounds {
  shell::Music_manager mm{ctx};
};

TEST(MusicManager, EffectsTakeTheFirstFreeSourceAndTheEleventhIsDropped) {
  Audio w;
  // Held effects never finish, so each one keeps its source: ten play and the eleventh finds none
  // free. It is dropped, not queued.
  w.audio.hold_effects = true;
  for (int i = 0; i < 11; ++i) w.ev.sound_event.publish(5);
  EXPECT_EQ(w.audio.effects_played, 10);
  // Freeing one source in the middle is enough for the next effect, which shows that the search
  // covers them all and does not just count upwards.
  w.audio.busy[3] = false;
  w.ev.sound_event.publish(8);
  EXPECT_EQ(w.audio.effects_played, 11);
  EXPECT_EQ(w.audio.last_effect, 8);
}

TEST(MusicManager, SoundSwitchOffSilencesEveryEffect) {
  Audio w;
  w.rec().sound = false;
  for (int clip : {0, 2, 27, 124}) w.ev.sound_event.publish(clip);
  EXPECT_EQ(w.audio.effects_played, 0);
  // Clip numbers outside the set (a bad catalogue row) are ignored rather than played.
  w.rec().sound = true;
  // Valid clips run from 0 to 124, so 125 and -1 are the nearest numbers outside on either side.
  // Sound is on again here, so only the range check can stop them.
  w.ev.sound_event.publish(125);
  w.ev.sound_event.publish(-1);
  EXPECT_EQ(w.audio.effects_played, 0);
}

TEST(MusicManager, MenuMusicIsADrawFrom18To24) {
  // The scripted draws are both ends of the range, so each must be accepted and used as the clip
  // number unchanged.
  for (int draw : {18, 24}) {
    Audio w;
    w.random.push(draw);
    w.ev.close_game_panel_event.publish();
    EXPECT_EQ(w.audio.music_clip, draw);
    EXPECT_TRUE(w.audio.music_on);
    EXPECT_TRUE(w.audio.music_loop);  // menu music repeats
  }
}

TEST(MusicManager, MusicSwitchActsAtOnce) {
  Audio w;
  // The menu and the manager share nothing but the world: the menu flips the record and publishes
  // check_music_event, and the manager reacts to that.
  shell::Menu_panel menu{w.ctx};
  w.ev.startGame_event.publish();
  EXPECT_EQ(w.audio.last_effect, 0);
  EXPECT_TRUE(w.audio.music_on);

  menu.Music();  // off
  EXPECT_FALSE(w.rec().music);
  EXPECT_FALSE(w.audio.music_on);
  // With music off, neither of the events that normally start a tune may bring the source back.
  w.ev.close_game_panel_event.publish();
  w.ev.end_full_game_event.publish(300);
  EXPECT_FALSE(w.audio.music_on);

  // Switching on again draws a new menu tune instead of resuming the old one, so the draw is
  // supplied beforehand.
  w.random.push(20);
  menu.Music();  // on again
  EXPECT_TRUE(w.audio.music_on);
  EXPECT_EQ(w.audio.music_clip, 20);
}

TEST(MusicManager, EndOfPlayPutsClip3OnTheMusicSource) {
  Audio w;
  w.ev.end_full_game_event.publish(120);
  EXPECT_EQ(w.audio.music_clip, 3);
  EXPECT_FALSE(w.audio.music_loop);  // the end-of-play tune plays once
}

TEST(MusicManager, AdvertisementSilencesAndThenRestoresTheMusic) {
  Audio w;
  w.random.push(22);
  w.ev.close_game_panel_event.publish();
  w.ev.open_ads_event.publish();
  EXPECT_FALSE(w.audio.enabled);
  w.audio.music_on = false;  // the source fell silent while disabled
  w.ev.close_ads_event.publish();
  EXPECT_TRUE(w.audio.enabled);
  EXPECT_TRUE(w.audio.music_on);
  // No second draw was supplied: the clip from before the advertisement must go on.
  EXPECT_EQ(w.audio.music_clip, 22);

  // With music switched off the sources come back but nothing plays.
  w.ev.open_ads_event.publish();
  w.audio.music_on = false;
  w.rec().music = false;
  w.ev.close_ads_event.publish();
  EXPECT_TRUE(w.audio.enabled);
  EXPECT_FALSE(w.audio.music_on);
}

// --- New_Button

TEST(NewButton, ActionRunsATenthOfASecondAfterEachClick) {
  Sounds w;
  shell::New_Button button{w.ctx};
  std::vector<std::vector<int>> runs;
  w.ui.operation("Shop.Buy", [&](const std::vector<int>& a) { runs.push_back(a); });

  EXPECT_TRUE(button.Click("Shop.Buy", {4}));
  EXPECT_EQ(w.sounds, std::vector<int>{2});
  w.advance(0.05);
  EXPECT_TRUE(button.Click("Shop.Buy", {5}));
  // Each click carries its own timer. The first, at 0 s, is still waiting at 0.099 s and has run
  // by 0.101 s; the second, at 0.05 s, has run by 0.151 s. A shared timer would delay or lose one
  // of them, and the arguments 4 and 5 tell them apart.
  w.advance(0.049);
  EXPECT_TRUE(runs.empty());
  w.advance(0.002);
  EXPECT_EQ(runs, (std::vector<std::vector<int>>{{4}}));
  w.advance(0.05);
  EXPECT_EQ(runs, (std::vector<std::vector<int>>{{4}, {5}}));
  EXPECT_EQ(button.anima.state(), "Normal");
}

TEST(NewButton, UnknownOperationDoesNothing) {
  Sounds w;
  shell::New_Button button{w.ctx};
  EXPECT_FALSE(button.Click("Nobody.Nothing"));
  // The name is checked before the click sound, so a button without an action stays silent and
  // leaves its name in the log.
  EXPECT_TRUE(w.sounds.empty());
  EXPECT_TRUE(w.log.contains("Nobody.Nothing"));
}

// --- Info_text

// A press's answer that comes while another notice shows is lost; an outcome told through
// info_wait_event waits its turn, once.
TEST(InfoText, ANoticeOverAnotherIsDroppedUnlessItIsAnOutcomeThatWaits) {
  testing_support::TestWorld w;
  shell::Info_text info{w.ctx};
  // What the line shows from each moment on; "" is hidden.
  std::vector<std::string> seen;
  // Takes one sample of the line; the seven samples are compared together at the end.
  const auto look = [&] { seen.push_back(info.info_t.visible() ? info.info_t.text() : ""); };
  w.ev.info_event.publish("no coins");
  look();
  w.advance(0.5);
  w.ev.info_event.publish("no tickets");  // a press's answer over another: lost
  look();
  w.ev.info_wait_event.publish("not sent");  // an outcome: waits its turn
  w.ev.info_wait_event.publish("not sent");  // already waiting: not twice
  w.ev.info_event.publish("no stars");       // lost, and does not jump the queue
  // Two seconds after the first notice the line is hidden, although an outcome is already waiting.
  // Half a second later that outcome shows.
  w.advance(1.5);
  look();
  w.advance(0.5);  // after a moment hidden, so the change is seen
  look();
  w.ev.info_wait_event.publish("not sent");  // the one showing: not again
  // By now the repeated outcome would have appeared if it had been queued, so a hidden line shows
  // that it was discarded.
  w.advance(shell::Info_text::kShowTime);
  look();
  w.advance(1.0);
  w.ev.info_event.publish("no tickets");  // two seconds on: shown at once
  look();
  w.advance(shell::Info_text::kShowTime);
  look();
  EXPECT_EQ(seen, (std::vector<std::string>{"no coins", "no coins", "", "not sent", "", "no tickets", ""}));
}

// --- Score

TEST(Score, CountersShowTheBalances) {
  testing_support::TestWorld w;
  shell::Score score{w.ctx};
  w.rec().cristals_count = 80;
  w.rec().coint_count = 12345;
  // A balance of zero must read "0" and not leave the counter blank.
  w.rec().ticket_count = 0;
  w.rec().star_count = 7;
  w.ev.new_score_event.publish();
  EXPECT_EQ(score.cristal_t.text(), "80");
  EXPECT_EQ(score.coint_t.text(), "12345");
  EXPECT_EQ(score.ticket_t.text(), "0");
  EXPECT_EQ(score.star_t.text(), "7");
  EXPECT_EQ(w.ui.find_element("Score.coint_t"), &score.coint_t);
}

// --- Scroll_open

TEST(ScrollOpen, ListOpensAtItsStartEachTimeItIsShown) {
  testing_support::TestWorld w;
  ui::Panel list{false};
  ui::Panel row{false};
  // The last argument tells the direction, which decides the starting value: 1.0 for a vertical
  // list, 0.0 for a horizontal one.
  shell::Scroll_open vertical{w.ctx, list, false};
  shell::Scroll_open horizontal{w.ctx, row, true};
  vertical.scrollBar.set_value(0.3);
  horizontal.scrollBar.set_value(0.3);
  list.set_visible(true);
  row.set_visible(true);
  // The reset comes a moment after the list is shown: at 0.005 s the bar still holds 0.3, at 0.015
  // s it has moved.
  w.advance(0.005);
  EXPECT_DOUBLE_EQ(vertical.scrollBar.value(), 0.3);
  w.advance(0.01);
  EXPECT_DOUBLE_EQ(vertical.scrollBar.value(), 1.0);
  EXPECT_DOUBLE_EQ(horizontal.scrollBar.value(), 0.0);
  // Staying visible is not a new opening.
  vertical.scrollBar.set_value(0.5);
  // Changing a property of a visible list must not count as showing it, or the player's place
  // would be lost.
  list.set("title", std::string("x"));
  w.advance(1);
  EXPECT_DOUBLE_EQ(vertical.scrollBar.value(), 0.5);
}

// --- settings applied once

TEST(DeviceSettings, ScreenStaysOnMultiTouchOffAndOneInstanceKept) {
  testing_support::TestWorld w;
  shell::ScreenMobile screen{w.ctx};
  shell::Other_Setting other{w.ctx};
  EXPECT_TRUE(w.device.screen_on);
  EXPECT_FALSE(w.device.multitouch);

  // The first instance takes the empty slot and the second finds it taken. The slot must be empty
  // again once both are gone, so that a later instance can be kept.
  const shell::Instance* slot = nullptr;
  {
    shell::Instance first{slot};
    shell::Instance second{slot};
    EXPECT_TRUE(first.kept());
    EXPECT_FALSE(second.kept());
  }
  EXPECT_EQ(slot, nullptr);
}

// --- Menu_panel

struct Menu : Sounds {
  shell::Menu_panel menu{ctx};
  testing_support::EventLog log;
  Menu() {
    CB_WATCH(log, ev, rate_event);
    CB_WATCH(log, ev, open_rules_panel_event);
    CB_WATCH(log, ev, check_music_event);
  }
};

TEST(MenuPanel, OpeningOrClosingTwicePlaysTheAnimationOnce) {
  Menu w;
  w.menu.Open();
  w.menu.Open();
  EXPECT_EQ(w.menu.anima.state(), "Open");
  // The count of plays tells a repeated call apart from a real change, since the state alone would
  // read Open either way.
  EXPECT_EQ(w.menu.anima.get_int("plays"), 1);
  w.menu.Close();
  w.menu.Close();
  EXPECT_EQ(w.menu.anima.state(), "Close");
  EXPECT_EQ(w.menu.anima.get_int("plays"), 2);
}

TEST(MenuPanel, SwitchesFlipTheRecordAndTheirPictures) {
  Menu w;
  // Sound off and music on give the two pictures different starting values, so mixing them up
  // would fail.
  w.rec().sound = false;
  w.menu.Open();
  EXPECT_EQ(w.menu.sound_i.sprite(), w.menu.off_s);
  EXPECT_EQ(w.menu.music_i.sprite(), w.menu.on_s);
  w.menu.Sound();
  EXPECT_TRUE(w.rec().sound);
  EXPECT_EQ(w.menu.sound_i.sprite(), w.menu.on_s);
  // Sound needs no event because effects read the record when they are asked to play; music is
  // already running and has to be told.
  EXPECT_TRUE(w.log.names.empty());
  w.menu.Music();
  EXPECT_FALSE(w.rec().music);
  EXPECT_EQ(w.menu.music_i.sprite(), w.menu.off_s);
  EXPECT_EQ(w.log.names, std::vector<std::string>{"check_music_event"});
  // Nothing is written: the record waits for the next save moment.
  EXPECT_FALSE(w.store.has_key("Save"));
}

TEST(MenuPanel, ReviewAndRulesGoThroughTheHub) {
  Menu w;
  w.menu.Review();
  w.menu.Rules();
  EXPECT_EQ(w.log.names, (std::vector<std::string>{"rate_event", "open_rules_panel_event"}));
}

TEST(MenuPanel, ShareSendsTheTextsAndTheStoreLink) {
  Menu w;
  w.menu.Share();
  EXPECT_EQ(w.share.subject, w.localization.text("Share.Text_1"));
  EXPECT_EQ(w.share.text, w.localization.text("Share.Text_2") + " " + shell::Menu_panel::kDefaultStoreLink);

  // The link is read from the store on each Share, so a stored value replaces the default without
  // rebuilding the menu.
  w.store.set("store_link", "https://example.org/our-game");
  w.menu.Share();
  EXPECT_EQ(w.share.text, w.localization.text("Share.Text_2") + " https://example.org/our-game");
}

}  // namespace
