#include "core/save_repair.h"

#include "core/save_codec.h"

#include <algorithm>

namespace core {

namespace {

// One pass over the text without building anything: how deep it nests, and the member names of
// the outermost object.
struct Shape {
  bool too_deep = false;
  std::vector<std::string_view> top_keys;
};

Shape shape_of(std::string_view text, int max_depth) {
  Shape shape;
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      const std::size_t start = i + 1;
      for (++i; i < text.size() && text[i] != '"'; ++i)
        if (text[i] == '\\') ++i;
      if (depth != 1 || i >= text.size()) continue;
      std::size_t j = i + 1;
      while (j < text.size() && (text[j] == ' ' || text[j] == '\n' || text[j] == '\r' || text[j] == '\t')) ++j;
      if (j < text.size() && text[j] == ':') shape.top_keys.push_back(text.substr(start, i - start));
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth) {
        shape.too_deep = true;
        return shape;
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return shape;
}

// Visits the whole numbers of a record's members and holds each to its member's range.
template <std::size_t N>
struct Holder {
  const Member_range (&table)[N];
  std::vector<std::string>& notes;
  std::string where;

  void hold(std::string_view member, std::string name, int& v) {
    const Range* r = find_range(table, member);
    // Every member has a range (a test sees to it); one added without is at least kept from overflow.
    const Range range = r ? *r : Range{-kCountMax, kCountMax};
    const int held = std::clamp(v, range.lo, range.hi);
    if (held == v) return;
    notes.push_back(where + name + " " + std::to_string(v) + " held to " + std::to_string(held));
    v = held;
  }
  void operator()(std::string_view name, int& v) { hold(name, std::string(name), v); }
  template <std::size_t M>
  void operator()(std::string_view name, std::array<int, M>& a) {
    for (std::size_t i = 0; i < M; ++i) hold(name, std::string(name) + "[" + std::to_string(i) + "]", a[i]);
  }
  void operator()(std::string_view name, std::vector<int>& a) {
    for (std::size_t i = 0; i < a.size(); ++i) hold(name, std::string(name) + "[" + std::to_string(i) + "]", a[i]);
  }
  void operator()(std::string_view name, std::vector<HeroPtr>& heroes) {
    for (std::size_t i = 0; i < heroes.size(); ++i) {
      if (!heroes[i]) continue;
      Holder<std::size(kHeroRanges)> inner{kHeroRanges, notes, std::string(name) + "[" + std::to_string(i) + "]."};
      visit_hero_fields(inner, *heroes[i]);
    }
  }
  void operator()(std::string_view name, Power_wait& p) { hold(name, std::string(name) + ".count", p.count); }
  // Flags, texts and date-times cannot overflow.
  template <typename T>
  void operator()(std::string_view, T&) {}
};

}  // namespace

void hold_ranges(Save_json& save, std::vector<std::string>& notes) {
  Holder<std::size(kRecordRanges)> h{kRecordRanges, notes, ""};
  visit_fields(h, save);
}

bool nesting_within(std::string_view text, int max_depth) { return !shape_of(text, max_depth).too_deep; }

std::optional<Save_json> read_record(std::string_view text, std::vector<std::string>& notes,
                                     const Hero_excel_list* catalogue) {
  // The JSON reader nests as deep as the text does; a hostile text would exhaust the stack.
  const Shape shape = shape_of(text, kMaxRecordDepth);
  if (shape.too_deep) {
    notes.push_back("the text nests deeper than " + std::to_string(kMaxRecordDepth) + " levels");
    return std::nullopt;
  }
  const std::size_t first_note = notes.size();
  std::optional<Save_json> read = from_text(text, notes);
  if (!read) return read;
  // The flag is set when a name is first confirmed; a record that lost it but has the name is a
  // returning player's, and must not get the new-game values over its progress.
  const bool flag_read =
      std::find(shape.top_keys.begin(), shape.top_keys.end(), "new_game") != shape.top_keys.end() &&
      std::none_of(notes.begin() + static_cast<std::ptrdiff_t>(first_note), notes.end(),
                   [](const std::string& n) { return n.starts_with("new_game "); });
  if (!flag_read && !read->new_game && !read->name_hero.empty()) {
    read->new_game = true;
    notes.push_back("new_game could not be read; the record has a confirmed name, so new_game set to true");
  }
  hold_ranges(*read, notes);
  repair(*read, notes, catalogue);
  return read;
}

}  // namespace core
