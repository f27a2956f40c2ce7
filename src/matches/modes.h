#pragma once
#include <array>

namespace matches {

// How a match of a mode is decided, and how its result row reads.
enum class Rule {
  standard,     // a win or a loss, the win less likely after each win of a streak
  ten_places,   // a place among ten
  five_places,  // a place among five, on the ten-place rows
  timed_run,    // a win, or a loss after a time
  big_game,     // always a win, with a time
};

// One game mode (the record's event_n). A designer changes a mode in its row.
struct Mode {
  Rule rule;
  int list;        // the result list its rows are shown in, 0 to 3
  bool tickets;    // a play costs one ticket a match
  int win_booty;   // booty of a win under the standard rule
  int loss_booty;  // booty of a loss under the standard rule
  int players;     // generated players shown on a row; 0: all the row holds
};

inline constexpr std::array<Mode, 12> kModeTable{{
    //  rule               list  tickets  win  loss  players
    {Rule::standard,     0,    false,   8,   -1,   0},  // 0
    {Rule::ten_places,   1,    false,   0,   0,    0},  // 1
    {Rule::standard,     0,    false,   8,   -1,   0},  // 2
    {Rule::standard,     0,    false,   8,   -4,   0},  // 3
    {Rule::standard,     0,    false,   8,   -4,   0},  // 4
    {Rule::standard,     0,    false,   8,   -5,   0},  // 5
    {Rule::standard,     0,    false,   8,   -5,   0},  // 6
    {Rule::five_places,  1,    false,   0,   0,    4},  // 7
    {Rule::standard,     0,    false,   8,   -6,   0},  // 8
    {Rule::standard,     0,    false,   8,   -7,   0},  // 9
    {Rule::timed_run,    2,    true,    0,   0,    0},  // 10
    {Rule::big_game,     3,    true,    0,   0,    0},  // 11
}};

// The row of `event_n`; a number outside the table (a damaged record) reads as mode 0.
constexpr const Mode& mode_of(int event_n) {
  return kModeTable[event_n >= 0 && event_n < static_cast<int>(kModeTable.size()) ? static_cast<unsigned>(event_n) : 0u];
}

}  // namespace matches
