#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/hero.h"

namespace progression {

// What a node of the road or the pass gives: the kind word of its reward request. Each track's
// loader lets through only the kinds that track may hold.
enum class Type_reward { chest, hero, cristal, power, token, coins, multiplier, tickets, skin };
// The kind word of a type, and the type of a kind word (chest for a word that is none).
const char* kind_name(Type_reward t);
Type_reward type_of_kind(const std::string& kind);

// One node of the booty road, in track order (its place is its flag in `reward_add`).
struct Road_node {
  std::string kind;  // a reward request's kind word
  int count = 0;
  int threshold = 0;
};

// One node of the pass: a free-row node's id indexes `pass_free_reward_add`, a paid-row node's
// `pass_active_reward_add`.
struct Pass_node {
  bool paid = false;
  int id = 0;
  int level = 0;
  std::string kind;
  int count = 0;
  int skin = 0;
};

struct Tracks {
  std::vector<Road_node> road;
  std::vector<Pass_node> pass;  // the free row, then the paid row, each by id
};

inline constexpr int kRoadMax = 128;
inline constexpr int kFreeMax = 71;
inline constexpr int kPaidMax = 50;
inline constexpr int kPassLevels = 70;
inline constexpr int kMultiplierMax = 30;  // a play holds at most this many matches

// Reads and checks data/booty_road.json and data/pass.json against the hero catalogue. On a broken
// file returns nullopt and says which file and which node in `error`: the game must not start with
// a track whose claims could grant nothing, or something that breaks a play.
std::optional<Tracks> load_tracks(const std::filesystem::path& assets, const core::Hero_excel_list& heroes,
                                  std::string& error);

// The same checks over texts already read; `road_name` and `pass_name` are the names used in messages.
std::optional<Tracks> parse_tracks(const std::string& road_text, const std::string& road_name,
                                   const std::string& pass_text, const std::string& pass_name,
                                   const core::Hero_excel_list& heroes, std::string& error);

}  // namespace progression

namespace progression {
// The picture of a reward by kind word and count ("Items/coin", "Hero_icon/Icon_hero_3").
std::string reward_picture(const std::string& kind, int count, int skin);
// The count a node shows under its picture: none for chests, heroes and looks.
std::string reward_amount(const std::string& kind, int count);
}  // namespace progression
