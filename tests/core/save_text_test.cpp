#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "core/save.h"
#include "core/save_codec.h"
#include "core/save_json.h"
#include "support/world.h"

namespace {

using Json = nlohmann::ordered_json;

// The stored form as the JSON library's pretty print makes it from a tree of the same members:
// the writer must give these bytes for any record, odd names and empty lists included.
template <typename T>
Json tree(const T& v) {
  return v;
}
Json tree(const core::DateTime& v) { return v.iso(); }
Json tree(const core::Power_wait& v) { return Json{{"count", v.count}, {"from", v.from}}; }
// A power reward is written only while it waits.
template <typename T>
bool written(const T&) {
  return true;
}
bool written(const core::Power_wait& v) { return v.waiting(); }
Json tree(const core::Hero& h) {
  Json j = Json::object();
  core::visit_hero_fields([&j](std::string_view name, const auto& f) { j[std::string(name)] = tree(f); }, h);
  return j;
}
Json tree(const std::vector<core::HeroPtr>& heroes) {
  Json out = Json::array();
  for (const auto& h : heroes)
    if (h) out.push_back(tree(*h));
  return out;
}
std::string library_text(const core::Save_json& s) {
  Json j = Json::object();
  core::visit_fields(
      [&j](std::string_view name, const auto& f) {
        if (written(f)) j[std::string(name)] = tree(f);
      },
      s);
  return j.dump(4, ' ', false, Json::error_handler_t::replace);
}

TEST(SaveText, WritesWhatTheLibrarysPrettyPrintWrites) {
  struct Case {
    const char* what;
    void (*change)(core::Save_json&);
  };
  const Case cases[] = {
      {"a fresh record", [](core::Save_json&) {}},
      {"heroes, one with no looks and an empty place",
       [](core::Save_json& s) {
         auto a = std::make_shared<core::Hero>();
         a->id = 46;
         a->booty = -3;
         a->skin_open = {0, 2, 1};
         auto b = std::make_shared<core::Hero>();
         b->skin_open.clear();
         b->statistics = {INT_MIN, INT_MAX, 0, 7};
         s.list_hero = {a, nullptr, b};
       }},
      {"only empty places", [](core::Save_json& s) { s.list_hero = {nullptr}; }},
      {"numbers at their ends",
       [](core::Save_json& s) {
         s.coint_count = INT_MAX;
         s.booty_count = INT_MIN;
         s.reward_add.fill(true);
         s.dateTime_event = core::DateTime::parse_iso("2031-02-28T23:59:59.999999").value();
       }},
      {"a name with quotes and a backslash", [](core::Save_json& s) { s.name_hero = "say \"hi\" \\o/"; }},
      {"a name with control characters", [](core::Save_json& s) { s.name_hero = "a\nb\tc\x01\x1f\x7f end"; }},
      {"a name in other scripts", [](core::Save_json& s) { s.name_hero = "Zo\xC3\xAB \xE5\x8B\x87\xE8\x80\x85"; }},
      {"a power reward waiting", [](core::Save_json& s) { s.power_wait = {220, "shop"}; }},
      {"a name that is not UTF-8", [](core::Save_json& s) { s.name_hero = "bad \xC3 \xFF\xFE tail \xE5\x8B"; }},
  };
  for (const Case& c : cases) {
    core::Save_json s;
    c.change(s);
    EXPECT_EQ(core::to_text(s), library_text(s)) << c.what;
  }
}

// A run that holds its writes turns nothing into text until it lets go, then writes the record
// as it stands, once.
TEST(SaveHold, NothingIsWrittenUntilReleasedThenTheLatestOnce) {
  testing_support::TestWorld w;
  w.save.Hold_writes();
  w.rec().coint_count = 5;
  w.ev.save_event.publish();
  w.rec().coint_count = 9;
  w.ev.save_event.publish();
  EXPECT_FALSE(w.store.get("Save"));
  EXPECT_TRUE(w.save.save_json.empty());
  w.save.Release_writes();
  ASSERT_TRUE(w.store.get("Save"));
  EXPECT_EQ(*w.store.get("Save"), core::to_text(w.rec()));
  EXPECT_FALSE(w.store.get_previous("Save"));  // one write, not one a change
  w.save.Release_writes();  // nothing new: nothing written
  EXPECT_FALSE(w.store.get_previous("Save"));
}

}  // namespace
