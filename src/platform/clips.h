#pragma once

namespace platform {

// The sound clips the game asks for by name. A clip's number is its resource name ("Music/Music_<n>"),
// so the numbers never change; sound_event carries the number, which the names convert to.
namespace clip {
enum Clip : int {
  Start_game = 0,      // start-up has finished
  Match_open = 1,      // the match panel opens
  Button = 2,          // a game button is clicked
  Play_end_music = 3,  // on the music source: a full play has ended
  Play_end = 4,        // a full play has ended
  Chest_open = 5,
  Coins = 6,           // coins received; also the end of a reward sequence
  Power = 7,           // power received; also a token doubler
  Cristals = 8,
  Tickets = 9,
  Hero = 10,           // a hero or a look received
  Multiplier = 11,
  Level_up = 12,
  Pass_bought = 13,
  Pass_level = 15,     // a pass level bought
  Hero_chosen = 16,
  Match_close = 17,
  Menu_music_first = 18,  // on the music source: menu music, one of 18 to 24 at random
  Menu_music_last = 24,
  Match_win = 25,
  Match_loss = 26,
  Back = 27,
  Tokens = 28,         // tokens earned in a match; a new-mode bonus
  Booty_count = 29,    // booty counting up on a result row
  Power_tick = 30,     // a power gain counting up on its card
  Count = 125,         // clips 0 to 124 exist; hero rows name their win and loss clips among them
};
}  // namespace clip

}  // namespace platform
