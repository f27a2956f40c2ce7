/*
 * Turns the save record into JSON text and back, and brings a record that was read into the ranges
 * the game can use. Writer and Reader both go through visit_fields and visit_hero_fields, so a
 * member's name and its field are paired in one place for both directions. from_text gives nullopt
 * for text that is not a JSON object, and leaves default values where members are missing. repair
 * is a separate step that changes the record in place. Unusable members and the repairs made are
 * told in notes, which the caller collects.
 */
#include "core/save_codec.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/events.h"
#include "core/hero_list.h"

namespace core {
namespace {

using Json = nlohmann::ordered_json;

// Used when repair gets no catalogue or an empty one; it matches a catalogue of 47 heroes with ids
// 0 to 46.
constexpr int kHeroIdMax = 46;
constexpr int kEventMax = 11;
constexpr int kLanguageMax = 8;
constexpr int kIconMax = 62;
constexpr int kMultiplierMax = 30;
constexpr int kLevelMax = 9;

// Members written only when they hold something.
template <typename T>
bool stored(const T&) {
  return true;
}
// Not a template, so overload resolution picks it over the one above for a Power_wait; a record
// without a waiting reward then has no such member in its text.
bool stored(const Power_wait& v) { return v.waiting(); }

// The stored text is written straight into one string, in the very form of the JSON library's
// pretty print with an indent of 4: building its document tree first cost more than the disk
// write of the record.
class Writer {
 public:
  // A starting size, not a limit: for 47 heroes it is 4096 + 320 * 47 = 19136 bytes, and a longer
  // text just makes the string grow.
  explicit Writer(std::size_t heroes) { out_.reserve(4096 + 320 * heroes); }
  std::string take() { return std::move(out_); }

  void value(bool v, int) { out_ += v ? "true" : "false"; }
  void value(int v, int) {
    // The longest int, -2147483648, takes 11 characters, so to_chars cannot run out of room.
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    out_.append(buf, res.ptr);
  }
  void value(const std::string& v, int) {
    if (plain(v)) {
      out_ += '"';
      out_ += v;
      out_ += '"';
    } else {
      // Escapes, and bytes that are not UTF-8 (written as U+FFFD), the library's own way.
      out_ += Json(v).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
  }
  // Digits and separators only.
  void value(const DateTime& v, int) {
    out_ += '"';
    out_ += v.iso();
    out_ += '"';
  }
  template <typename T, std::size_t N>
  void value(const std::array<T, N>& a, int depth) {
    list(a, depth, [this](const T& v, int d) { value(v, d); });
  }
  void value(const std::vector<int>& a, int depth) {
    list(a, depth, [this](int v, int d) { value(v, d); });
  }
  void value(const std::vector<HeroPtr>& heroes, int depth) {
    // Empty places are not written.
    const bool any = std::any_of(heroes.begin(), heroes.end(), [](const HeroPtr& h) { return h != nullptr; });
    // A list of nulls only must come out as [] like an empty one, not as two brackets on separate
    // lines.
    if (!any) {
      out_ += "[]";
      return;
    }
    out_ += '[';
    bool first = true;
    for (const HeroPtr& h : heroes) {
      if (!h) continue;
      next(first, depth + 1);
      value(*h, depth + 1);
    }
    close(']', depth);
  }
  void value(const Power_wait& p, int depth) {
    out_ += '{';
    bool first = true;
    member(first, "count", p.count, depth + 1);
    member(first, "from", p.from, depth + 1);
    close('}', depth);
  }
  void value(const Save_json& s) {
    out_ += '{';
    bool first = true;
    visit_fields(
        [&](std::string_view name, const auto& field) {
          if (stored(field)) member(first, name, field, 1);
        },
        s);
    close('}', 0);
  }
  void value(const Hero& h, int depth) {
    out_ += '{';
    bool first = true;
    visit_hero_fields([&](std::string_view name, const auto& field) { member(first, name, field, depth + 1); }, h);
    close('}', depth);
  }
  template <typename T>
  void member(bool& first, std::string_view name, const T& field, int depth) {
    next(first, depth);
    // Member names are the record's own: no character in them needs escaping.
    out_ += '"';
    out_ += name;
    out_ += "\": ";
    value(field, depth);
  }
  // Puts the bracket on its own line. depth is that of the member being closed, one less than its
  // content's: depth 1 gives 4 spaces.
  void close(char c, int depth) {
    out_ += '\n';
    out_.append(static_cast<std::size_t>(4 * depth), ' ');
    out_ += c;
  }

 private:
  // Printable ASCII without the quote and the backslash reads the same in JSON as in memory;
  // anything else, accented letters included, takes the library's path.
  static bool plain(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) {
      const auto u = static_cast<unsigned char>(c);
      return u >= 0x20 && u < 0x7f && c != '"' && c != '\\';
    });
  }
  // The comma goes in front of an item rather than after it, so the last one needs no special
  // care; depth 2 indents by 8 spaces.
  void next(bool& first, int depth) {
    if (!first) out_ += ',';
    first = false;
    out_ += '\n';
    out_.append(static_cast<std::size_t>(4 * depth), ' ');
  }
  template <typename List, typename F>
  void list(const List& a, int depth, F&& item) {
    if (a.empty()) {
      out_ += "[]";
      return;
    }
    out_ += '[';
    bool first = true;
    for (const auto& v : a) {
      next(first, depth + 1);
      item(v, depth + 1);
    }
    close(']', depth);
  }

  std::string out_;
};

// Reads members of one JSON object into fields, keeping the fresh value of anything missing and
// noting anything present but unusable.
class Reader {
 public:
  // obj and notes are kept by reference and must outlive the reader. where is put before the name
  // in a note, as in "list_hero[2].id is not an integer".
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
    // A wrong length does not reject the array: with N of 4 and two stored elements, the first two
    // are read and the last two keep their fresh values. Elements past N are ignored.
    if (v->size() != N)
      note(name, "holds " + std::to_string(v->size()) + " elements, not " + std::to_string(N));
    const std::size_t n = std::min(N, v->size());
    bool bad = false;
    // element runs for each place even after a failure, so one bad element costs only itself, and
    // the array gets a single note for all of them.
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
    // Unlike in the fixed arrays, bad elements are left out and the rest move up: [1, "x", 3]
    // reads as 1, 3. The fresh content is replaced, even by an empty list.
    out = std::move(items);
  }

  void get(std::string_view name, std::vector<HeroPtr>& out);

  void get(std::string_view name, Power_wait& out) {
    const Json* v = find(name);
    if (!v) return;
    if (!v->is_object()) {
      note(name, "is not an object");
      return;
    }
    // The nested reader gets a longer prefix and the same notes, so a fault inside is told as
    // "power_wait.count is not an integer".
    Reader inner(*v, where_ + std::string(name) + ".", notes_);
    inner.get("count", out.count);
    inner.get("from", out.from);
  }

  // Null means that the member is absent, which is not noted. A member that holds a JSON null is
  // found, and its getter notes it as the wrong type.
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
    // Asked first because is_number_integer is true for unsigned numbers as well, and the largest
    // of those do not fit the signed 64-bit path. 3000000000 becomes 2147483647.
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

// Starts from a default Hero, so an entry with no power_lv is level 1 and one without skin_open
// has the default look.
HeroPtr read_hero(const Json& j, std::size_t place, std::vector<std::string>& notes) {
  auto h = std::make_shared<Hero>();
  Reader r(j, "list_hero[" + std::to_string(place) + "].", notes);
  visit_hero_fields([&r](std::string_view name, auto& field) { r.get(name, field); }, *h);
  return h;
}

void Reader::get(std::string_view name, std::vector<HeroPtr>& out) {
  const Json* heroes = find(name);
  if (!heroes) return;
  if (!heroes->is_array()) {
    note(name, "is not an array");
    return;
  }
  for (std::size_t i = 0; i < heroes->size(); ++i) {
    const Json& h = (*heroes)[i];
    if (h.is_object()) out.push_back(read_hero(h, i, notes_));
    else notes_.push_back(where_ + std::string(name) + "[" + std::to_string(i) + "] is not a hero, dropped");
  }
}

template <typename T>
void clamp_field(const char* name, T& v, T lo, T hi, std::vector<std::string>& notes) {
  // lo must not be above hi, or std::clamp is undefined. A value already in range is neither
  // changed nor noted.
  const T fixed = std::clamp(v, lo, hi);
  if (fixed == v) return;
  notes.push_back(std::string(name) + " " + std::to_string(v) + " set to " + std::to_string(fixed));
  v = fixed;
}

}  // namespace

std::string to_text(const Save_json& s) {
  Writer w(s.list_hero.size());
  w.value(s);
  return w.take();
}

std::optional<Save_json> from_text(std::string_view text, std::vector<std::string>& notes) {
  // A member given twice in one object is read from its first copy, and said: the reader would
  // otherwise take the last one without a word.
  std::vector<std::vector<std::string>> seen;
  std::vector<std::string> twice;
  const auto once = [&](int, Json::parse_event_t e, Json& parsed) {
    // Each object gets its own list of names, so the "id" of one hero is not taken for a second
    // copy of another's.
    if (e == Json::parse_event_t::object_start) {
      seen.emplace_back();
    } else if (e == Json::parse_event_t::object_end) {
      if (!seen.empty()) seen.pop_back();
    } else if (e == Json::parse_event_t::key && !seen.empty()) {
      std::string key = parsed.get<std::string>();
      auto& keys = seen.back();
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
        twice.push_back(std::move(key));
        // False makes the parser drop the value of this key, so {"a": 1, "a": 2} reads as 1.
        return false;
      }
      keys.push_back(std::move(key));
    }
    return true;
  };
  const Json j = Json::parse(text.begin(), text.end(), once, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  for (const std::string& key : twice) notes.push_back(key + " is given more than once, the first copy read");
  Save_json s;
  Reader r(j, "", notes);
  visit_fields([&r](std::string_view name, auto& field) { r.get(name, field); }, s);
  return s;
}

// The order matters: empty entries go first because the later steps dereference every entry, then
// each hero is put in range, then copies are dropped, and the active place is checked last against
// the final list. catalogue may be null; looks then have no upper limit to be held to.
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
    s.list_hero.push_back(catalogue && !catalogue->Hero_list.empty() ? hero_from_row(catalogue->Hero_list.front())
                                                                      : std::make_shared<Hero>());
    notes.push_back("list_hero was empty: the starting hero was given");
  }
  for (std::size_t i = 0; i < s.list_hero.size(); ++i) {
    Hero& h = *s.list_hero[i];
    const std::string where = "list_hero[" + std::to_string(i) + "].";
    // Must come before the row lookup, which uses the id as an index, and before the search for
    // copies: with 47 heroes, ids 50 and 60 both become 46, and the second is then dropped as a
    // copy.
    clamp_field((where + "id").c_str(), h.id, 0, catalogue_max, notes);
    clamp_field((where + "power_lv").c_str(), h.power_lv, 1, kLevelMax, notes);
    const Hero_excel* row = catalogue && h.id < static_cast<int>(catalogue->Hero_list.size())
                                ? &catalogue->Hero_list[static_cast<std::size_t>(h.id)]
                                : nullptr;
    // Looks are shown by number: a number past the hero's looks has nothing to show.
    const int looks = row ? row->skins : std::numeric_limits<int>::max();
    if (row) clamp_field((where + "skin_max").c_str(), h.skin_max, 1, looks, notes);
    const auto before = h.skin_open.size();
    // For a hero with 3 looks, 0, 1 and 2 stay and 3 goes. Without a catalogue row the limit is
    // the largest int, so it is the negative numbers that go.
    std::erase_if(h.skin_open, [&](int skin) { return skin < 0 || skin >= looks; });
    if (h.skin_open.size() != before) notes.push_back(where + "skin_open: looks that do not exist dropped");
    // A look is owned once; its first place in the list is the order it was obtained.
    std::vector<int> once;
    for (int skin : h.skin_open)
      if (std::find(once.begin(), once.end(), skin) == once.end()) once.push_back(skin);
    if (once.size() != h.skin_open.size()) {
      notes.push_back(where + "skin_open: looks listed more than once, the later copies dropped");
      h.skin_open = std::move(once);
    }
    if (h.skin_open.empty()) {
      h.skin_open = {0};
      notes.push_back(where + "skin_open was empty: the default look was restored");
    }
    if (h.skin_active < 0 || h.skin_active >= looks) {
      notes.push_back(where + "skin_active " + std::to_string(h.skin_active) + " is not a look, set to 0");
      h.skin_active = 0;
    }
  }
  // A hero is owned once: a later copy of an id is dropped (the first is the one obtained), and the
  // active place follows the hero it pointed at.
  const HeroPtr active = s.active_hero() ? s.list_hero[static_cast<std::size_t>(s.hero_active_n)] : nullptr;
  HeroPtr active_kept = active;
  std::vector<HeroPtr> kept;
  for (std::size_t i = 0; i < s.list_hero.size(); ++i) {
    const HeroPtr& h = s.list_hero[i];
    const auto first = std::find_if(kept.begin(), kept.end(), [&](const HeroPtr& k) { return k->id == h->id; });
    if (first == kept.end()) {
      kept.push_back(h);
      continue;
    }
    notes.push_back("list_hero[" + std::to_string(i) + "]: hero " + std::to_string(h->id) +
                    " is owned already, the later copy dropped");
    // When the active entry is itself a dropped copy, the first one takes over: ids 5, 7, 5 with
    // place 2 active end as 5, 7 with place 0 active.
    if (h == active) active_kept = *first;
  }
  if (kept.size() != s.list_hero.size()) {
    s.list_hero = std::move(kept);
    if (active_kept) {
      const int place = static_cast<int>(std::find(s.list_hero.begin(), s.list_hero.end(), active_kept) - s.list_hero.begin());
      if (place != s.hero_active_n) {
        notes.push_back("hero_active_n " + std::to_string(s.hero_active_n) + " set to " + std::to_string(place) +
                        ", the same hero's place");
        s.hero_active_n = place;
      }
    }
  }
  // Worked out after the copies are gone, since the list may be shorter now. With no heroes the
  // range is 0 to 0, so the place becomes 0.
  const int last = s.list_hero.empty() ? 0 : static_cast<int>(s.list_hero.size()) - 1;
  clamp_field("hero_active_n", s.hero_active_n, 0, last, notes);
  clamp_field("event_n", s.event_n, 0, kEventMax, notes);
  clamp_field("language_n", s.language_n, 0, kLanguageMax, notes);
  clamp_field("icon_hero_n", s.icon_hero_n, 0, kIconMax, notes);
  // Only the upper end is held: -5 stays, 31 becomes 30.
  clamp_field("game_play_count", s.game_play_count, std::numeric_limits<int>::min(), kMultiplierMax, notes);
  clamp_field("multiplier_max_count", s.multiplier_max_count, std::numeric_limits<int>::min(), kMultiplierMax,
              notes);
  // A waiting power reward names who granted it with one of the words the game writes.
  const std::string& from = s.power_wait.from;
  if (!from.empty() && !reward_from::known(from)) {
    notes.push_back("power_wait.from is not a source the game knows, cleared");
    s.power_wait.from.clear();
  }
}

}  // namespace core
