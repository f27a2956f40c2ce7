/*
 * Turns the JSON texts of the booty road and the pass into one checked Tracks value, or into
 * nothing plus one message saying what is wrong and where. load_tracks reads the files for
 * parse_tracks, which parses both, checks them node by node through read_road and read_pass, and
 * last compares the two tracks for heroes granted twice. The first failure ends the work and the
 * partly filled Tracks is dropped. The functions at the end map kind words to types, pictures and
 * shown amounts, so a new kind needs a place there as well as in the kind lists.
 */
#include "progression/tracks.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace progression {
namespace {

using nlohmann::json;

// Used twice by read_road: a node's kind must be listed here, and each listed kind must appear on
// the road. A word added here becomes mandatory in the file.
constexpr std::array<const char*, 8> kRoadKinds = {"chest", "hero", "cristal", "power",
                                                   "token", "coins", "multiplier", "tickets"};
constexpr std::array<const char*, 6> kPassKinds = {"chest", "hero", "cristal", "power", "coins", "skin"};
// The message in check_count spells out 0, 1 and 2, so change both together.
constexpr int kChestKinds = 3;

template <std::size_t N>
bool one_of(const std::string& kind, const std::array<const char*, N>& kinds) {
  return std::any_of(kinds.begin(), kinds.end(), [&](const char* k) { return kind == k; });
}

// Says what is wrong with one node; empty when nothing is.
class Checker {
 public:
  Checker(std::string& error) : error_(error) {}
  // Returns false so that a check can report and leave in one statement.
  bool fail(const std::string& where, const std::string& what) {
    error_ = where + ": " + what;
    return false;
  }
  bool read_int(const json& node, const char* key, const std::string& where, int& out) {
    const auto it = node.find(key);
    if (it == node.end() || !it->is_number_integer())
      return fail(where, std::string("\"") + key + "\" must be a whole number");
    const auto v = it->get<long long>();
    // Tested as long long before the cast: 3000000000 is refused here instead of being narrowed to
    // a wrong int.
    if (v < -1'000'000'000LL || v > 1'000'000'000LL) return fail(where, std::string("\"") + key + "\" is out of range");
    out = static_cast<int>(v);
    return true;
  }
  bool read_kind(const json& node, const std::string& where, std::string& out) {
    const auto it = node.find("kind");
    if (it == node.end() || !it->is_string()) return fail(where, "\"kind\" must be a kind word");
    out = it->get<std::string>();
    return true;
  }

 private:
  std::string& error_;
};

// With exceptions off, bad JSON comes back as a discarded value. The object test must precede the
// key lookup, and the const lookups of this array in read_road and read_pass rely on the key
// having been found here.
std::optional<json> parse(const std::string& text, const std::string& name, const char* array_key,
                          std::string& error) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = name + ": not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object() || !doc.contains(array_key) || !doc[array_key].is_array()) {
    error = name + ": no \"" + array_key + "\" array";
    return std::nullopt;
  }
  return doc;
}

// The count of a kind that grants an amount, a chest or a hero.
bool check_count(Checker& c, const std::string& where, const std::string& kind, int count,
                 const core::Hero_excel_list& heroes) {
  // The meaning of `count` depends on the kind: which chest, an index into Hero_list for a hero or
  // a look, an amount for the rest. With 12 heroes, 11 passes and 12 fails.
  const int hero_count = static_cast<int>(heroes.Hero_list.size());
  if (kind == "chest") {
    if (count < 0 || count >= kChestKinds) return c.fail(where, "chest kind " + std::to_string(count) + " is not 0, 1 or 2");
  } else if (kind == "hero" || kind == "skin") {
    // Hero 0 is every player's first hero: granting it again would give a second copy.
    if (count < 0 || count >= hero_count) return c.fail(where, "hero " + std::to_string(count) + " is not in the catalogue");
    if (kind == "hero" && count == 0) return c.fail(where, "hero 0 is owned from the start");
  } else if (count < 1) {
    return c.fail(where, kind + " count " + std::to_string(count) + " must be at least 1");
  }
  return true;
}

// Appends nodes to `out` as they pass, so after a false return it holds the ones before the bad
// node and must not be used.
bool read_road(const json& doc, const std::string& name, const core::Hero_excel_list& heroes, Tracks& out,
               std::string& error) {
  Checker c(error);
  const json& nodes = doc["nodes"];
  if (nodes.empty()) return c.fail(name, "the road has no nodes");
  if (nodes.size() > kRoadMax) return c.fail(name, "more than " + std::to_string(kRoadMax) + " nodes");
  // Starting from 0 makes the first threshold at least 1. Thresholds 10, 25, 25 fail at node 2,
  // since an equal one does not rise.
  int last_threshold = 0;
  // Compared from one multiplier node to the next, whatever stands between: 3, some coins, then 5
  // passes; 3, some coins, then 3 fails.
  int last_multiplier = 0;
  std::set<std::string> kinds;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const std::string where = name + ": node " + std::to_string(i);
    const json& node = nodes[i];
    if (!node.is_object()) return c.fail(where, "not an object");
    Road_node r;
    if (!c.read_int(node, "threshold", where, r.threshold) || !c.read_kind(node, where, r.kind) ||
        !c.read_int(node, "count", where, r.count))
      return false;
    if (!one_of(r.kind, kRoadKinds)) return c.fail(where, "\"" + r.kind + "\" is not a kind of the road");
    // Nodes are walked in order to find the next reward: thresholds must rise.
    if (r.threshold <= last_threshold)
      return c.fail(where, "threshold " + std::to_string(r.threshold) + " does not rise above " +
                               std::to_string(last_threshold));
    if (!check_count(c, where, r.kind, r.count, heroes)) return false;
    if (r.kind == "multiplier") {
      // A claim sets the cap; more than 30 matches do not fit in a play.
      if (r.count > kMultiplierMax)
        return c.fail(where, "multiplier " + std::to_string(r.count) + " is above " + std::to_string(kMultiplierMax));
      if (r.count <= last_multiplier)
        return c.fail(where, "multiplier " + std::to_string(r.count) + " does not rise above " +
                                 std::to_string(last_multiplier));
      last_multiplier = r.count;
    }
    last_threshold = r.threshold;
    // Must stay above the push_back, which moves `r` and leaves its kind unspecified.
    kinds.insert(r.kind);
    out.road.push_back(std::move(r));
  }
  for (const char* k : kRoadKinds)
    if (!kinds.count(k)) return c.fail(name, std::string("no \"") + k + "\" node");
  return true;
}

bool read_row(const json& nodes, bool paid, const std::string& name, const core::Hero_excel_list& heroes,
              Tracks& out, std::set<std::string>& kinds, std::string& error) {
  Checker c(error);
  const char* row = paid ? "paid" : "free";
  // Caps the ids as well as the number of nodes: 50 for the paid row means ids 0 to 49.
  const int max_id = paid ? kPaidMax : kFreeMax;
  if (nodes.size() > static_cast<std::size_t>(max_id))
    return c.fail(name, std::string("more than ") + std::to_string(max_id) + " " + row + " nodes");
  std::vector<Pass_node> rowv;
  std::set<int> ids, levels;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // Names the node by its place in the array until its id has been read, then by the id.
    std::string where = name + ": " + row + " node " + std::to_string(i);
    const json& node = nodes[i];
    if (!node.is_object()) return c.fail(where, "not an object");
    Pass_node p;
    p.paid = paid;
    if (!c.read_int(node, "id", where, p.id)) return false;
    where = name + ": " + row + " node " + std::to_string(p.id);
    if (!c.read_int(node, "level", where, p.level) || !c.read_kind(node, where, p.kind) ||
        !c.read_int(node, "count", where, p.count) || !c.read_int(node, "skin", where, p.skin))
      return false;
    if (p.id < 0 || p.id >= max_id) return c.fail(where, "id outside 0 to " + std::to_string(max_id - 1));
    if (!ids.insert(p.id).second) return c.fail(where, "id given twice");
    if (p.level < 0 || p.level > kPassLevels) return c.fail(where, "level outside 0 to 70");
    // The window places one node of a row at each level.
    if (!levels.insert(p.level).second) return c.fail(where, "a second node at level " + std::to_string(p.level));
    if (!one_of(p.kind, kPassKinds)) return c.fail(where, "\"" + p.kind + "\" is not a kind of the pass");
    if (!check_count(c, where, p.kind, p.count, heroes)) return false;
    if (p.kind == "skin") {
      // check_count has already kept p.count inside Hero_list, so this lookup must stay after it.
      // With `skins` at 3, looks 1 and 2 pass.
      const int looks = heroes.Hero_list[static_cast<std::size_t>(p.count)].skins;
      // Look 0 is the default every owned hero has.
      if (p.skin < 1 || p.skin >= looks)
        return c.fail(where, "hero " + std::to_string(p.count) + " has no look " + std::to_string(p.skin));
    } else if (p.skin != 0) {
      // The third value of a request means "from an advertisement" for other kinds.
      return c.fail(where, "skin must be 0 for a " + p.kind + " node");
    }
    kinds.insert(p.kind);
    rowv.push_back(p);
  }
  // Ids are unique by now, so the result does not depend on the file's order. Gaps are allowed:
  // ids 0, 2, 5 land at places 0, 1, 2, so a place in the row is not an id.
  std::sort(rowv.begin(), rowv.end(), [](const Pass_node& a, const Pass_node& b) { return a.id < b.id; });
  out.pass.insert(out.pass.end(), rowv.begin(), rowv.end());
  return true;
}

bool read_pass(const json& doc, const std::string& name, const core::Hero_excel_list& heroes, Tracks& out,
               std::string& error) {
  // parse looked for "free" alone, so "paid" has to be checked before read_row is given it.
  if (!doc.contains("paid") || !doc["paid"].is_array()) {
    error = name + ": no \"paid\" array";
    return false;
  }
  // Shared by both rows: a kind found in just one of them satisfies the check below.
  std::set<std::string> kinds;
  if (!read_row(doc["free"], false, name, heroes, out, kinds, error) ||
      !read_row(doc["paid"], true, name, heroes, out, kinds, error))
    return false;
  for (const char* k : kPassKinds)
    if (!kinds.count(k)) {
      error = name + ": no \"" + k + "\" node";
      return false;
    }
  return true;
}

// A "hero" grant appends the hero whether or not it is owned: a hero granted twice, or granted
// after a look of it brought it in, would stand twice in the player's list.
bool check_heroes_once(const Tracks& t, const std::string& road_name, const std::string& pass_name,
                       std::string& error) {
  // emplace leaves an existing entry alone, so each hero keeps the first place that granted it,
  // and the message can name that place.
  std::map<int, std::string> granted;
  auto claim = [&](int hero, const std::string& where) {
    auto [it, fresh] = granted.emplace(hero, where);
    if (!fresh) error = where + ": hero " + std::to_string(hero) + " is already granted by " + it->second;
    return fresh;
  };
  for (std::size_t i = 0; i < t.road.size(); ++i)
    if (t.road[i].kind == "hero" && !claim(t.road[i].count, road_name + ": node " + std::to_string(i))) return false;
  for (const auto& p : t.pass)
    if (p.kind == "hero" &&
        !claim(p.count, pass_name + ": " + (p.paid ? "paid" : "free") + " node " + std::to_string(p.id)))
      return false;
  // A second walk, once the hero nodes are all collected, so a look is caught even when its hero's
  // node comes later. Looks are not claimed themselves: several looks of one hero may stand.
  for (const auto& p : t.pass) {
    if (p.kind != "skin") continue;
    const auto it = granted.find(p.count);
    if (it != granted.end()) {
      error = pass_name + ": " + (p.paid ? "paid" : "free") + " node " + std::to_string(p.id) + ": a look of hero " +
              std::to_string(p.count) + ", who is granted by " + it->second;
      return false;
    }
  }
  return true;
}

std::optional<std::string> read_file(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": not found";
    return std::nullopt;
  }
  // An empty file gives an empty text, which parse then reports as not valid JSON.
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::optional<Tracks> parse_tracks(const std::string& road_text, const std::string& road_name,
                                   const std::string& pass_text, const std::string& pass_name,
                                   const core::Hero_excel_list& heroes, std::string& error) {
  // Both texts are parsed before the nodes of either are checked, so a malformed pass is reported
  // ahead of a bad road node.
  const auto road = parse(road_text, road_name, "nodes", error);
  if (!road) return std::nullopt;
  const auto pass = parse(pass_text, pass_name, "free", error);
  if (!pass) return std::nullopt;
  Tracks t;
  if (!read_road(*road, road_name, heroes, t, error) || !read_pass(*pass, pass_name, heroes, t, error) ||
      !check_heroes_once(t, road_name, pass_name, error))
    return std::nullopt;
  return t;
}

std::optional<Tracks> load_tracks(const std::filesystem::path& assets, const core::Hero_excel_list& heroes,
                                  std::string& error) {
  const auto road_file = assets / "booty_road.json";
  const auto pass_file = assets / "pass.json";
  const auto road = read_file(road_file, error);
  if (!road) return std::nullopt;
  const auto pass = read_file(pass_file, error);
  if (!pass) return std::nullopt;
  return parse_tracks(*road, road_file.string(), *pass, pass_file.string(), heroes, error);
}

}  // namespace progression

namespace progression {

const char* kind_name(Type_reward t) {
  switch (t) {
    case Type_reward::chest: return "chest";
    case Type_reward::hero: return "hero";
    case Type_reward::cristal: return "cristal";
    case Type_reward::power: return "power";
    case Type_reward::token: return "token";
    case Type_reward::coins: return "coins";
    case Type_reward::multiplier: return "multiplier";
    case Type_reward::tickets: return "tickets";
    case Type_reward::skin: return "skin";
  }
  return "";
}

Type_reward type_of_kind(const std::string& kind) {
  using T = Type_reward;
  // Inverts kind_name by trying the types in turn, which keeps the spellings in one place. A type
  // left out of this list would come back as chest.
  for (T t : {T::chest, T::hero, T::cristal, T::power, T::token, T::coins, T::multiplier, T::tickets, T::skin})
    if (kind == kind_name(t)) return t;
  return T::chest;
}

// `skin` counts for looks alone: "skin", 3, 1 gives "Hero/Hero_3_1". Item pictures are written out
// because some differ from the kind word, as "coins" and "Items/coin" do. An unknown kind gives an
// empty path.
std::string reward_picture(const std::string& kind, int count, int skin) {
  if (kind == "chest") return "Chest/Chest_" + std::to_string(count) + "_open";
  if (kind == "hero") return "Hero_icon/Icon_hero_" + std::to_string(count);
  if (kind == "skin") return "Hero/Hero_" + std::to_string(count) + "_" + std::to_string(skin);
  if (kind == "cristal") return "Items/cristal";
  if (kind == "power") return "Items/power";
  if (kind == "token") return "Items/token";
  if (kind == "coins") return "Items/coin";
  if (kind == "multiplier") return "Items/multiplier";
  if (kind == "tickets") return "Items/ticket";
  return {};
}

// For these three kinds the count says which one, not how many, so showing it would mislead. 250
// power gives "250".
std::string reward_amount(const std::string& kind, int count) {
  if (kind == "chest" || kind == "hero" || kind == "skin") return {};
  return std::to_string(count);
}

}  // namespace progression
