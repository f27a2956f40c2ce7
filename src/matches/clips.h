#pragma once

namespace matches::clip {

// Effect clips the match screens play.
inline constexpr int play_win = 25;    // the play's overall result is a win
inline constexpr int play_los = 26;    // the play's overall result is a loss
inline constexpr int token_tick = 28;  // one step of the token count-up
inline constexpr int booty_tick = 29;  // one step of the hero's booty

}  // namespace matches::clip
