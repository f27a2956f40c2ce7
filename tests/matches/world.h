#pragma once
#include <string>
#include <vector>

#include "core/event_manager.h"
#include "matches/event_chose_panel.h"
#include "matches/hero_game_result.h"
#include "matches/play_panel.h"
#include "matches/statistics_panel.h"
#include "support/world.h"

namespace matches_testing {

// The hub and the four match components over scripted draws, with the player owning hero 0.
struct World : testing_support::TestWorld {
  core::Event_manager hub{ctx};
  matches::Hero_game_info info{ctx};
  matches::Play_panel panel{ctx, info};
  matches::Event_chose_panel modes{ctx};
  matches::Statistics_panel stats{ctx};
  std::vector<int> sounds;
  std::vector<std::string> notices;

  World() {
    pf.localization.read_sheets("Localization");
    ev.sound_event.subscribe([this](int n) { sounds.push_back(n); });
    ev.info_event.subscribe([this](const std::string& s) { notices.push_back(s); });
    rec().list_hero.push_back(heroes.list_hero[0]);
    rec().hero_active_n = 0;
    rec().game_count = matches::Play_panel::kGameCountStart;
    rec().multiplier_max_count = 5;
    rec().game_play_count = 1;
    rec().name_hero = "Tester";
    // The play screen's counts, looked at as the window does: each step of them shows.
    for (ui::Element* e : {static_cast<ui::Element*>(&info.booty_t), static_cast<ui::Element*>(&panel.token_t)})
      e->listen([](const ui::Element&) {});
  }
  core::Hero& hero() { return *rec().list_hero[0]; }
  std::string text(const std::string& key) { return pf.localization.text(key); }

  // The draws of one match, then the row's draws for its generated players (all 0).
  World& match(std::initializer_list<int> draws) {
    random.push(draws);
    const int list = matches::Play_panel::List_of(rec().event_n);
    const int players = matches::Hero_game_result::Players_shown(
        matches::Play_panel::kPlayers[static_cast<std::size_t>(list)], rec().event_n);
    for (int i = 0; i < players * 5; ++i) random.push(0);
    return *this;
  }
  // Standard matches: a win with its star draw, token award and star token; a loss with its star token.
  World& win(int award = 20, int star_token = 0, int star = 50) { return match({0, star, award, star_token}); }
  World& loss(int star_token = 0) { return match({100, star_token}); }

  // Plays `games` matches of the current mode through the play button.
  void play(int games) {
    rec().game_play_count = games;
    panel.Check_start_game();
  }
  // Row n of the current mode's list, looked at as the window would: a row nobody watches is
  // never filled.
  matches::Hero_game_result& row(int n) {
    auto& r = *panel.Rows(matches::Play_panel::List_of(rec().event_n))[static_cast<std::size_t>(n)];
    if (!r.row.watched()) r.row.listen([](const ui::Element&) {});
    return r;
  }
};

}  // namespace matches_testing
