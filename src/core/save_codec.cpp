#include "core/save_codec.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace core {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kHeroIdMax = 46;
constexpr int kEventMax = 11;
constexpr int kLanguageMax = 8;
constexpr int kIconMax = 62;
constexpr int kMultiplierMax = 30;
constexpr int kLevelMax = 9;

template <std::size_t N, typename T>
Json array_json(const std::array<T, N>& a) {
  Json out = Json::array();
  for (const T& v : a) out.push_back(v);
  return out;
}

Json hero_json(const Hero& h) {
  Json j;
  j["id"] = h.id;
  j["booty"] = h.booty;
  j["power_lv"] = h.power_lv;
  j["power"] = h.power;
  j["skin_active"] = h.skin_active;
  j["rarity"] = h.rarity;
  j["class_n"] = h.class_n;
  j["skin_max"] = h.skin_max;
  j["statistics"] = array_json(h.statistics);
  j["skin_open"] = h.skin_open;
  return j;
}

// Reads members of one JSON object into fields, keeping the fresh value of anything missing and
// noting anything present but unusable.
class Reader {
 public:
  Reader(const Json& obj, std::string where, std::vector<std::string>& notes)
      : obj_(obj), where_(std::move(where)), notes_(notes) {}

  void get(std::string_view name, bool& out) {
    const Json* v = find(name);
    if (!v) return;
    if (v->is_boolean()) out = v->get<bool>();
    else note(name, "is not a boolean");
  }

  void get(std::string_view name, int& out) {
    const Json* v = find(name);
    if (!v) return;
    if (!to_int(*v, out)) note(name, "is not an integer");
  }

  void get(std::string_view name, std::string& out) {
    const Json* v = find(name);
    if (!v) return;
    if (v->is_string()) out = v->get<std::string>();
    else note(name, "is not a string");
  }

  // Absent or unreadable date-times read as the minimum, so a timer counts them as long past.
  void get(std::string_view name, DateTime& out) {
    const Json* v = find(name);
    if (!v) return;
    std::optional<DateTime> t;
    if (v->is_string()) t = DateTime::parse_iso(v->get<std::string>());
    if (t) {
      out = *t;
    } else {
      out = DateTime::min();
      note(name, "is not a date-time");
    }
  }

  template <typename T, std::size_t N>
  void get(std::string_view name, std::array<T, N>& out) {
    const Json* v = find(name);
    if (!v) return;
    if (!v->is_array()) {
      note(name, "is not an array");
      return;
    }
    if (v->size() != N)
      note(name, "holds " + std::to_string(v->size()) + " elements, not " + std::to_string(N));
    const std::size_t n = std::min(N, v->size());
    bool bad = false;
    for (std::size_t i = 0; i < n; ++i) bad |= !element((*v)[i], out[i]);
    if (bad) note(name, "has elements of the wrong type");
  }

  void get(std::string_view name, std::vector<int>& out) {
    const Json* v = find(name);
    if (!v) return;
    if (!v->is_array()) {
      note(name, "is not an array");
      return;
    }
    std::vector<int> items;
    bool bad = false;
    for (const Json& e : *v) {
      int x = 0;
      if (to_int(e, x)) items.push_back(x);
      else bad = true;
    }
    if (bad) note(name, "has elements that are not integers");
    out = std::move(items);
  }

  const Json* find(std::string_view name) const {
    auto it = obj_.find(name);
    return it == obj_.end() ? nullptr : &*it;
  }

  void note(std::string_view name, const std::string& what) {
    notes_.push_back(where_ + std::string(name) + " " + what);
  }

 private:
  // Whole numbers only; values beyond 32 bits are held at the nearest end.
  static bool to_int(const Json& v, int& out) {
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      out = u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                             : static_cast<int>(u);
      return true;
    }
    if (v.is_number_integer()) {
      const auto s = v.get<std::int64_t>();
      out = static_cast<int>(std::clamp<std::int64_t>(s, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
      return true;
    }
    return false;
  }
  static bool element(const Json& v, int& out) { return to_int(v, out); }
  static bool element(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
  }

  const Json& obj_;
  std::string where_;
  std::vector<std::string>& notes_;
};

HeroPtr read_hero(const Json& j, std::size_t place, std::vector<std::string>& notes) {
  auto h = std::make_shared<Hero>();
  Reader r(j, "list_hero[" + std::to_string(place) + "].", notes);
  r.get("id", h->id);
  r.get("booty", h->booty);
  r.get("power_lv", h->power_lv);
  r.get("power", h->power);
  r.get("skin_active", h->skin_active);
  r.get("rarity", h->rarity);
  r.get("class_n", h->class_n);
  r.get("skin_max", h->skin_max);
  r.get("statistics", h->statistics);
  r.get("skin_open", h->skin_open);
  return h;
}

template <typename T>
void clamp_field(const char* name, T& v, T lo, T hi, std::vector<std::string>& notes) {
  const T fixed = std::clamp(v, lo, hi);
  if (fixed == v) return;
  notes.push_back(std::string(name) + " " + std::to_string(v) + " set to " + std::to_string(fixed));
  v = fixed;
}

}  // namespace

std::string to_text(const Save_json& s) {
  Json j;
  j["new_game"] = s.new_game;
  j["shop_free_add"] = s.shop_free_add;
  j["buy_pass"] = s.buy_pass;
  j["music"] = s.music;
  j["sound"] = s.sound;
  j["show_ads"] = s.show_ads;
  j["start_ads_timer"] = s.start_ads_timer;
  j["rate"] = s.rate;
  j["pass_2"] = s.pass_2;
  j["icon_hero_n"] = s.icon_hero_n;
  j["event_n"] = s.event_n;
  j["hero_n"] = s.hero_n;
  j["cristals_count"] = s.cristals_count;
  j["coint_count"] = s.coint_count;
  j["ticket_count"] = s.ticket_count;
  j["star_count"] = s.star_count;
  j["tokens_count"] = s.tokens_count;
  j["tokens_star_count"] = s.tokens_star_count;
  j["booty_count"] = s.booty_count;
  j["game_play_count"] = s.game_play_count;
  j["chest_1_count"] = s.chest_1_count;
  j["chest_2_count"] = s.chest_2_count;
  j["pass_count"] = s.pass_count;
  j["lv_pass_count"] = s.lv_pass_count;
  j["hero_active_n"] = s.hero_active_n;
  j["token_x2_count"] = s.token_x2_count;
  j["multiplier_max_count"] = s.multiplier_max_count;
  j["shop_free"] = s.shop_free;
  j["shop_free_count"] = s.shop_free_count;
  j["language_n"] = s.language_n;
  j["game_count"] = s.game_count;
  j["game_timer_minutes"] = s.game_timer_minutes;
  j["name_hero"] = s.name_hero;
  j["dateTime_event"] = s.dateTime_event.iso();
  j["dateTime_shop_free"] = s.dateTime_shop_free.iso();
  j["dateTime_ads_reward"] = s.dateTime_ads_reward.iso();
  j["statistics"] = array_json(s.statistics);
  j[std::string(kChestChanceKey)] = array_json(s.chest_chanсe);
  j["hero_rarity_count"] = array_json(s.hero_rarity_count);
  j["open_chest"] = array_json(s.open_chest);
  j["reward_add"] = array_json(s.reward_add);
  j["new_gameEvent"] = array_json(s.new_gameEvent);
  j["pass_free_reward_add"] = array_json(s.pass_free_reward_add);
  j["pass_active_reward_add"] = array_json(s.pass_active_reward_add);
  j["ads_reward_show"] = array_json(s.ads_reward_show);
  Json heroes = Json::array();
  for (const HeroPtr& h : s.list_hero)
    if (h) heroes.push_back(hero_json(*h));
  j["list_hero"] = std::move(heroes);
  // A name that is not valid UTF-8 must not stop the save: such bytes are written as U+FFFD.
  return j.dump(4, ' ', false, Json::error_handler_t::replace);
}

std::optional<Save_json> from_text(std::string_view text, std::vector<std::string>& notes) {
  const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  Save_json s;
  Reader r(j, "", notes);
  r.get("new_game", s.new_game);
  r.get("shop_free_add", s.shop_free_add);
  r.get("buy_pass", s.buy_pass);
  r.get("music", s.music);
  r.get("sound", s.sound);
  r.get("show_ads", s.show_ads);
  r.get("start_ads_timer", s.start_ads_timer);
  r.get("rate", s.rate);
  r.get("pass_2", s.pass_2);
  r.get("icon_hero_n", s.icon_hero_n);
  r.get("event_n", s.event_n);
  r.get("hero_n", s.hero_n);
  r.get("cristals_count", s.cristals_count);
  r.get("coint_count", s.coint_count);
  r.get("ticket_count", s.ticket_count);
  r.get("star_count", s.star_count);
  r.get("tokens_count", s.tokens_count);
  r.get("tokens_star_count", s.tokens_star_count);
  r.get("booty_count", s.booty_count);
  r.get("game_play_count", s.game_play_count);
  r.get("chest_1_count", s.chest_1_count);
  r.get("chest_2_count", s.chest_2_count);
  r.get("pass_count", s.pass_count);
  r.get("lv_pass_count", s.lv_pass_count);
  r.get("hero_active_n", s.hero_active_n);
  r.get("token_x2_count", s.token_x2_count);
  r.get("multiplier_max_count", s.multiplier_max_count);
  r.get("shop_free", s.shop_free);
  r.get("shop_free_count", s.shop_free_count);
  r.get("language_n", s.language_n);
  r.get("game_count", s.game_count);
  r.get("game_timer_minutes", s.game_timer_minutes);
  r.get("name_hero", s.name_hero);
  r.get("dateTime_event", s.dateTime_event);
  r.get("dateTime_shop_free", s.dateTime_shop_free);
  r.get("dateTime_ads_reward", s.dateTime_ads_reward);
  r.get("statistics", s.statistics);
  r.get(kChestChanceKey, s.chest_chanсe);
  r.get("hero_rarity_count", s.hero_rarity_count);
  r.get("open_chest", s.open_chest);
  r.get("reward_add", s.reward_add);
  r.get("new_gameEvent", s.new_gameEvent);
  r.get("pass_free_reward_add", s.pass_free_reward_add);
  r.get("pass_active_reward_add", s.pass_active_reward_add);
  r.get("ads_reward_show", s.ads_reward_show);
  if (const Json* heroes = r.find("list_hero")) {
    if (!heroes->is_array()) {
      r.note("list_hero", "is not an array");
    } else {
      for (std::size_t i = 0; i < heroes->size(); ++i) {
        const Json& h = (*heroes)[i];
        if (h.is_object()) s.list_hero.push_back(read_hero(h, i, notes));
        else notes.push_back("list_hero[" + std::to_string(i) + "] is not a hero, dropped");
      }
    }
  }
  return s;
}

void repair(Save_json& s, std::vector<std::string>& notes, const Hero_excel_list* catalogue) {
  const int catalogue_max = catalogue && !catalogue->Hero_list.empty()
                                ? static_cast<int>(catalogue->Hero_list.size()) - 1
                                : kHeroIdMax;
  std::erase_if(s.list_hero, [&](const HeroPtr& h) {
    if (!h) notes.push_back("list_hero: empty entry dropped");
    return !h;
  });
  if (s.list_hero.empty() && s.new_game) {
    // Start-up gives the starting hero only to a player who never confirmed a name.
    auto h = std::make_shared<Hero>();
    if (catalogue && !catalogue->Hero_list.empty()) {
      const Hero_excel& row = catalogue->Hero_list.front();
      h->id = row.id;
      h->rarity = row.rarity;
      h->class_n = row.class_n;
      h->skin_max = row.skins;
      h->statistics = {row.statistics_1, row.statistics_2, row.statistics_3, row.statistics_4};
    }
    s.list_hero.push_back(std::move(h));
    notes.push_back("list_hero was empty: the starting hero was given");
  }
  for (std::size_t i = 0; i < s.list_hero.size(); ++i) {
    Hero& h = *s.list_hero[i];
    const std::string where = "list_hero[" + std::to_string(i) + "].";
    clamp_field((where + "id").c_str(), h.id, 0, catalogue_max, notes);
    clamp_field((where + "power_lv").c_str(), h.power_lv, 1, kLevelMax, notes);
    const Hero_excel* row = catalogue && h.id < static_cast<int>(catalogue->Hero_list.size())
                                ? &catalogue->Hero_list[static_cast<std::size_t>(h.id)]
                                : nullptr;
    // Looks are shown by number: a number past the hero's looks has nothing to show.
    const int looks = row ? row->skins : std::numeric_limits<int>::max();
    if (row) clamp_field((where + "skin_max").c_str(), h.skin_max, 1, looks, notes);
    const auto before = h.skin_open.size();
    std::erase_if(h.skin_open, [&](int skin) { return skin < 0 || skin >= looks; });
    if (h.skin_open.size() != before) notes.push_back(where + "skin_open: looks that do not exist dropped");
    if (h.skin_open.empty()) {
      h.skin_open = {0};
      notes.push_back(where + "skin_open was empty: the default look was restored");
    }
    if (h.skin_active < 0 || h.skin_active >= looks) {
      notes.push_back(where + "skin_active " + std::to_string(h.skin_active) + " is not a look, set to 0");
      h.skin_active = 0;
    }
  }
  const int last = s.list_hero.empty() ? 0 : static_cast<int>(s.list_hero.size()) - 1;
  clamp_field("hero_active_n", s.hero_active_n, 0, last, notes);
  clamp_field("event_n", s.event_n, 0, kEventMax, notes);
  clamp_field("language_n", s.language_n, 0, kLanguageMax, notes);
  clamp_field("icon_hero_n", s.icon_hero_n, 0, kIconMax, notes);
  clamp_field("game_play_count", s.game_play_count, std::numeric_limits<int>::min(), kMultiplierMax, notes);
  clamp_field("multiplier_max_count", s.multiplier_max_count, std::numeric_limits<int>::min(), kMultiplierMax,
              notes);
}

}  // namespace core
