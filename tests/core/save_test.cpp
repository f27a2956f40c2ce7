/*
 * Follows a saved record from its struct to JSON text, into a settings store and back. Most tests
 * start from full_record, damage one thing in the struct or its text, and check the resulting
 * record together with the notes that report the change. There are three levels of reading:
 * from_text parses and mends types and lengths, repair fixes indexes and other values in place,
 * and read_record takes a text and also holds members to their ranges. Save sits on top, writing
 * through Save_game or save_event and reading through Load_game. OnDisk swaps in a file-backed
 * store, so that tests can plant damaged text and look for the copy kept aside.
 */
#include "core/save.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>

#include "core/save_codec.h"
#include "core/save_repair.h"
#include "support/world.h"

namespace {

using core::Hero;
using core::Save_json;
using platform::DateTime;
using Json = nlohmann::ordered_json;

// A record with a distinct, non-fresh value in every field.
Save_json full_record() {
  Save_json s;
  s.new_game = true;
  s.shop_free_add = true;
  s.buy_pass = false;
  s.music = true;
  s.sound = false;
  s.show_ads = true;
  s.start_ads_timer = true;
  s.rate = false;
  s.pass_2 = true;
  s.icon_hero_n = 62;
  s.event_n = 11;
  s.hero_n = 3;
  s.cristals_count = 1234;
  // This is the largest int, and the second hero below has a booty of -3. Both survive to_text,
  // from_text and repair, but not the ranges that read_record applies, so tests of a full load
  // replace them first.
  s.coint_count = 2147483647;
  s.ticket_count = 5;
  s.star_count = 700;
  s.tokens_count = 99;
  s.tokens_star_count = 9;
  s.booty_count = 4321;
  s.game_play_count = 30;
  s.chest_1_count = 2;
  s.chest_2_count = 1;
  s.pass_count = 399;
  s.lv_pass_count = 71;
  s.hero_active_n = 1;
  s.token_x2_count = 1500;
  s.multiplier_max_count = 30;
  s.shop_free = 1;
  s.shop_free_count = 25;
  s.language_n = 8;
  s.game_count = 1000000;
  s.game_timer_minutes = 47;
  // Quotes, a line break, markup and non-Latin letters in one name, so the writer's escaping and
  // its UTF-8 output are both exercised wherever this record is used.
  s.name_hero = "Ölfa \"the\" <b>quick</b>\n日本";
  // The quarter second is there to show that fractions are kept: it is stored as 03.250000.
  s.dateTime_event = DateTime::from_civil(2026, 12, 22, 18, 40, 3.25);
  s.dateTime_shop_free = DateTime::from_civil(2027, 1, 1, 0, 0, 0);
  s.dateTime_ads_reward = DateTime::min();
  for (int i = 0; i < 9; ++i) s.statistics[i] = 10 * i + 1;
  // The c before the final e in this member's name is the Cyrillic letter. A Latin spelling is a
  // different identifier and does not compile.
  for (int i = 0; i < 12; ++i) s.chest_chanсe[i] = 1000 + i;
  for (int i = 0; i < 7; ++i) s.hero_rarity_count[i] = i * i;
  s.open_chest = {4, 5, 6};
  for (std::size_t i = 0; i < s.reward_add.size(); ++i) s.reward_add[i] = i % 3 == 0;
  for (std::size_t i = 0; i < s.new_gameEvent.size(); ++i) s.new_gameEvent[i] = i % 2 == 1;
  for (std::size_t i = 0; i < s.pass_free_reward_add.size(); ++i) s.pass_free_reward_add[i] = i % 5 != 2;
  // Index 49 is the last of the 50 flags, so a reader or writer that lost the end of the list
  // would be caught.
  for (std::size_t i = 0; i < s.pass_active_reward_add.size(); ++i) s.pass_active_reward_add[i] = i == 49 || i < 3;
  s.ads_reward_show = {true, false, true};
  // The values follow the order id, booty, power_lv, power, skin_active, rarity, class_n,
  // skin_max, statistics, skin_open. Each call makes new Hero objects, so two full records share
  // none and changing one leaves the other alone.
  s.list_hero.push_back(std::make_shared<Hero>(Hero{0, 250, 4, 17, 2, 0, 0, 3, {1, 3, 0, 2}, {0, 2}}));
  // The looks are deliberately out of numeric order: 0, 3, 1, 2 must come back in that order, not
  // sorted.
  s.list_hero.push_back(std::make_shared<Hero>(Hero{16, -3, 9, 0, 3, 2, 4, 4, {5, 5, 4, 0}, {0, 3, 1, 2}}));
  return s;
}

// The platform of the test world, but with the settings kept in files.
struct OnDisk : testing_support::TestPlatform {
  // Declaration order matters from here down, because members are built in that order: files needs
  // dir, disk needs files, and save needs ev and disk.
  std::filesystem::path dir;
  platform::FileSettingsStore files;
  platform::Platform disk{clock, scheduler, random, files, log, localization, audio, game_services, update, share, device};
  core::Events ev;
  core::Save save{ev, disk};

  OnDisk() : dir(make_dir()), files(dir) {}
  // The error_code overload is used because a failed removal would otherwise throw out of a
  // destructor and end the test program.
  ~OnDisk() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Static because it runs while dir, the first member, is still being built. The process id
  // separates test programs running at the same time, and the counter separates several fixtures
  // within one program.
  static std::filesystem::path make_dir() {
    static int n = 0;
    auto d = std::filesystem::temp_directory_path() /
             ("chestbound_save_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    // Process ids are reused, so a directory left behind by an earlier run could carry this very
    // name.
    std::filesystem::remove_all(d);
    return d;
  }
  // Goes around the store and puts the bytes straight into the file for the key Save. An ofstream
  // does not create directories, so dir must exist by the time this is called. Binary mode keeps
  // the bytes as given on every platform.
  void write_raw(const std::string& text) { std::ofstream(dir / "Save", std::ios::binary) << text; }
  std::string read_raw(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Directory iteration has no fixed order, so callers check that there is exactly one copy before
  // they index the result.
  std::vector<std::filesystem::path> kept_aside() {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      if (e.path().filename().string().starts_with("Save.damaged-")) out.push_back(e.path());
    return out;
  }
};

TEST(Save, WrittenRecordReadsBackEqualInEveryField) {
  testing_support::TestWorld w;
  Save_json written = full_record();
  written.coint_count = core::kCountMax;  // the highest balance a record holds once read
  written.list_hero[1]->booty = 3;        // a hero's booty is never below 0
  w.rec() = written;
  // Publishing makes w.save turn its record into text and store it; the test does not call
  // Save_game itself.
  w.ev.save_event.publish();

  core::Save reader(w.ev, w.pf);  // a second holder, as in the next run of the app
  // Starting from a fresh record means that the equality below can come only from what Load_game
  // read.
  reader.save = Save_json{};
  reader.Load_game();
  EXPECT_TRUE(core::same_record(reader.save, written));
  // After a load save_json holds the text that was read, just as after a save it holds the text
  // that was written.
  EXPECT_EQ(reader.save_json, w.save.save_json);
  EXPECT_EQ(reader.save.list_hero[1]->skin_open, (std::vector<int>{0, 3, 1, 2}));
}

TEST(Save, SaveAndLoadWriteTheirLogLines) {
  testing_support::TestWorld w;
  w.save.Load_game();  // no key yet
  // The whole log is compared, so this also shows that a missing key is not reported as damage.
  // The record simply stays fresh.
  EXPECT_EQ(w.log.lines, (std::vector<std::string>{"Load"}));
  EXPECT_TRUE(core::same_record(w.rec(), Save_json{}));
  w.ev.save_event.publish();
  EXPECT_EQ(w.log.lines.back(), "Save");
  EXPECT_EQ(*w.store.get("Save"), w.save.save_json);
}

// Loading replaces the record wholesale, and the heroes it reads are records of their own.
TEST(Save, LoadedHeroesAreTheirOwnRecords) {
  testing_support::TestWorld w;
  // Copies the shared pointer, not the hero, so the record and the catalogue now refer to one
  // object.
  w.rec().list_hero = {w.heroes.list_hero[0]};
  w.rec().list_hero[0]->power = 7;  // during the run the owned hero is the catalogue's record
  EXPECT_EQ(w.heroes.list_hero[0]->power, 7);
  w.save.Save_game();
  w.save.Load_game();
  ASSERT_EQ(w.rec().list_hero.size(), 1u);
  // Compares pointers: the loaded hero has equal values but is a new object, which is why the
  // power of 20 set next does not reach the catalogue.
  EXPECT_NE(w.rec().list_hero[0], w.heroes.list_hero[0]);
  w.rec().list_hero[0]->power = 20;
  EXPECT_EQ(w.heroes.list_hero[0]->power, 7);
}

TEST(SaveCodec, StoredFormHasEveryMemberInOrderIndentedByFour) {
  const std::string text = core::to_text(full_record());
  EXPECT_TRUE(text.starts_with("{\n    \"new_game\": true,\n    \"shop_free_add\": true,")) << text.substr(0, 80);
  // Json is the ordered variant, which keeps members in the order of the text. The plain json type
  // sorts its keys, and the order check below would then prove nothing.
  const Json j = Json::parse(text);
  std::vector<std::string> names;
  for (const auto& [k, v] : j.items()) names.push_back(k);
  // These are 46 names although visit_fields reports 47 members, because power_wait is left out
  // when no reward waits. The weights' key is split into two literals since a hex escape takes in
  // every hex digit that follows, and the letter e is one.
  const std::vector<std::string> expected = {
      "new_game", "shop_free_add", "buy_pass", "music", "sound", "show_ads", "start_ads_timer", "rate", "pass_2",
      "icon_hero_n", "event_n", "hero_n", "cristals_count", "coint_count", "ticket_count", "star_count",
      "tokens_count", "tokens_star_count", "booty_count", "game_play_count", "chest_1_count", "chest_2_count",
      "pass_count", "lv_pass_count", "hero_active_n", "token_x2_count", "multiplier_max_count", "shop_free",
      "shop_free_count", "language_n", "game_count", "game_timer_minutes", "name_hero", "dateTime_event",
      "dateTime_shop_free", "dateTime_ads_reward", "statistics", "chest_chan\xD1\x81" "e", "hero_rarity_count",
      "open_chest", "reward_add", "new_gameEvent", "pass_free_reward_add", "pass_active_reward_add",
      "ads_reward_show", "list_hero"};
  EXPECT_EQ(names, expected);

  // The weights' key carries the Cyrillic letter; the Latin spelling is not there.
  EXPECT_EQ(j["chest_chan\xD1\x81" "e"].size(), 12u);
  EXPECT_FALSE(j.contains("chest_chance"));
  EXPECT_EQ(j["reward_add"].size(), 128u);
  EXPECT_EQ(j["pass_free_reward_add"].size(), 71u);
  EXPECT_EQ(j["pass_active_reward_add"].size(), 50u);
  // Flags have to be real JSON booleans, because the reader does not accept 1 for true.
  EXPECT_TRUE(j["reward_add"][0].is_boolean());
  EXPECT_TRUE(j["coint_count"].is_number_integer());
  EXPECT_EQ(j["dateTime_event"], "2026-12-22T18:40:03.250000");
  EXPECT_EQ(j["dateTime_ads_reward"], "0001-01-01T00:00:00.000000");

  std::vector<std::string> hero_members;
  for (const auto& [k, v] : j["list_hero"][1].items()) hero_members.push_back(k);
  EXPECT_EQ(hero_members, (std::vector<std::string>{"id", "booty", "power_lv", "power", "skin_active", "rarity",
                                                    "class_n", "skin_max", "statistics", "skin_open"}));
  EXPECT_EQ(j["list_hero"][1]["skin_open"], Json::parse("[0, 3, 1, 2]"));
  // Player-typed text is stored as plain text and comes back unchanged.
  EXPECT_EQ(j["name_hero"], full_record().name_hero);
}

// The stored form is a file format: the sample was written before the members were listed once and
// must come out byte for byte, and read back to the same record.
TEST(SaveCodec, StoredFormIsByteForByteTheSample) {
  std::ifstream in(std::filesystem::path(CHESTBOUND_DATA_DIR) / ".." / "tests" / "core" / "data" / "save_sample.json",
                   std::ios::binary);
  // Without this stop a missing sample would read as an empty string and show up as a confusing
  // text difference.
  ASSERT_TRUE(in) << "tests/core/data/save_sample.json is missing";
  std::ostringstream sample;
  sample << in.rdbuf();
  EXPECT_EQ(core::to_text(full_record()), sample.str());
  std::vector<std::string> notes;
  const auto back = core::from_text(sample.str(), notes);
  ASSERT_TRUE(back);
  // The message after the check is evaluated only when the check fails, so front() is not called
  // on an empty list.
  EXPECT_TRUE(notes.empty()) << notes.front();
  EXPECT_TRUE(core::same_record(*back, full_record()));
}

// Every member counts in the comparison: a record differing in any one member is a different one.
TEST(SaveCodec, ChangingAnyOneMemberMakesADifferentRecord) {
  int members = 0;
  // The visitor takes fields by non-const reference, so it needs a record it may modify. The
  // temporary unique_ptr supplies one and lives until the call is over.
  core::visit_fields([&](std::string_view, auto&) { ++members; }, *std::make_unique<Save_json>());
  for (int k = 0; k < members; ++k) {
    Save_json changed = full_record();
    std::string name;
    int at = 0;
    // The visitor walks through the members and counts them in at, changing only the one at
    // position k. Arrays are changed through their first element: a 1000 becomes 0, a 0 becomes 1
    // and a flag flips.
    core::visit_fields(
        [&](std::string_view n, auto& field) {
          if (at++ != k) return;
          name = n;
          using T = std::decay_t<decltype(field)>;
          if constexpr (std::is_same_v<T, bool>) field = !field;
          else if constexpr (std::is_same_v<T, int>) field += 1;
          else if constexpr (std::is_same_v<T, std::string>) field += "x";
          else if constexpr (std::is_same_v<T, DateTime>) field = field.add_seconds(1);
          else if constexpr (std::is_same_v<T, std::vector<core::HeroPtr>>) field.back()->power += 1;
          else if constexpr (std::is_same_v<T, core::Power_wait>) field.count += 1;
          else field[0] = !field[0];  // arrays of ints and of flags
        },
        changed);
    EXPECT_FALSE(core::same_record(changed, full_record())) << name;
  }
  // A new member makes this count fail, which is the reminder to check that the branches above can
  // change its type.
  EXPECT_EQ(members, 47);
  // A hero differing in one member makes the records differ too.
  int hero_members = 0;
  core::visit_hero_fields([&](std::string_view, auto&) { ++hero_members; }, *full_record().list_hero[0]);
  for (int k = 0; k < hero_members; ++k) {
    // A new record for each round, so that exactly one hero member differs from the reference.
    Save_json changed = full_record();
    int at = 0;
    core::visit_hero_fields(
        [&](std::string_view, auto& field) {
          if (at++ != k) return;
          using T = std::decay_t<decltype(field)>;
          if constexpr (std::is_same_v<T, int>) field += 1;
          else if constexpr (std::is_same_v<T, std::vector<int>>) field.push_back(1);
          else field[0] += 1;
        },
        *changed.list_hero[0]);
    EXPECT_FALSE(core::same_record(changed, full_record())) << "hero member " << k;
  }
}

// A text that lacks fields (an older record, or a reader spelling the weights' key in Latin)
// gives those fields their fresh values.
TEST(SaveCodec, MissingMembersReadAsFresh) {
  Json j = Json::parse(core::to_text(full_record()));
  j.erase("pass_2");
  j.erase("dateTime_event");
  j.erase("list_hero");
  // The copy has to be made before the real key is erased. The Latin key then counts as unknown:
  // its values are ignored and it earns no note.
  j["chest_chance"] = j["chest_chan\xD1\x81" "e"];
  j.erase("chest_chan\xD1\x81" "e");
  j["dateTime_shop_free"] = "next tuesday";
  std::vector<std::string> notes;
  const auto s = core::from_text(j.dump(), notes);
  ASSERT_TRUE(s);
  // The full record has true here, so false shows that the erased member was not carried over from
  // anywhere.
  EXPECT_FALSE(s->pass_2);
  EXPECT_EQ(s->dateTime_event, DateTime::min());
  EXPECT_EQ(s->dateTime_shop_free, DateTime::min());
  EXPECT_EQ(s->chest_chanсe, (std::array<int, 12>{}));
  EXPECT_TRUE(s->list_hero.empty());
  EXPECT_EQ(s->cristals_count, 1234);
  EXPECT_EQ(notes.size(), 1u);  // only the unreadable date-time is worth a note

  notes.clear();
  const auto empty = core::from_text("{}", notes);
  ASSERT_TRUE(empty);
  EXPECT_TRUE(core::same_record(*empty, Save_json{}));
  EXPECT_TRUE(notes.empty());
}

TEST(SaveCodec, WrongTypesAndLengthsAreMendedAndNoted) {
  Json j = Json::parse(core::to_text(full_record()));
  j["cristals_count"] = "lots";
  // A number is not taken as a flag, so music reads as false and not as true.
  j["music"] = 1;
  // Three flags where 128 belong: the given ones are kept in place and the rest become false.
  j["reward_add"] = Json::parse("[true, false, true]");
  j["statistics"] = Json::array();
  // Twelve numbers for nine places: the first nine are kept, so index 8 holds 8, and the surplus
  // is dropped.
  for (int i = 0; i < 12; ++i) j["statistics"].push_back(i);
  // Too large for an int, so it is held to 2147483647. This is done without a note, which is why
  // six changes here give five notes.
  j["coint_count"] = 99999999999;
  j["list_hero"].push_back(42);
  std::vector<std::string> notes;
  const auto s = core::from_text(j.dump(), notes);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->cristals_count, 0);
  EXPECT_FALSE(s->music);
  EXPECT_TRUE(s->reward_add[0]);
  EXPECT_TRUE(s->reward_add[2]);
  EXPECT_FALSE(s->reward_add[3]);
  EXPECT_EQ(s->statistics[8], 8);
  EXPECT_EQ(s->coint_count, 2147483647);
  EXPECT_EQ(s->list_hero.size(), 2u);
  EXPECT_EQ(notes.size(), 5u);  // cristals, music, reward_add, statistics, the stray hero
}

// A power reward waiting for its hero is written last, and only while it waits: a record without one
// is stored as it always was (the sample above). What is read is written back the same.
TEST(SaveCodec, AWaitingPowerRewardIsStoredOnlyWhileItWaits) {
  struct Case {
    const char* stored;
    core::Power_wait read;
    std::size_t notes;
    bool written;
  };
  // A missing source reads as empty without a note, while a count of the wrong type becomes 0 with
  // one and leaves its source intact. The -5 is read as it stands, since from_text applies no
  // range, but a count that is not above 0 is not written back.
  const Case cases[] = {
      {R"({"count": 220, "from": "shop"})", {220, "shop"}, 0, true},
      {R"({"count": 40})", {40, ""}, 0, true},
      {R"({"count": 0, "from": "road"})", {0, "road"}, 0, false},
      {R"({"count": -5, "from": "ads"})", {-5, "ads"}, 0, false},
      {R"({"count": "lots", "from": "pass"})", {0, "pass"}, 1, false},
      {"200", {}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Json j = Json::parse(core::to_text(full_record()));
    j["power_wait"] = Json::parse(c.stored);
    std::vector<std::string> notes;
    const auto s = core::from_text(j.dump(4), notes);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->power_wait, c.read);
    EXPECT_EQ(notes.size(), c.notes);
    const Json back = Json::parse(core::to_text(*s));
    EXPECT_EQ(back.contains("power_wait"), c.written);
    if (c.written) {
      EXPECT_EQ(std::prev(back.end()).key(), "power_wait");
      // The source is written even when it is empty, so a stored {"count": 40} goes back out with
      // an empty from beside it.
      EXPECT_EQ(back["power_wait"], (Json{{"count", c.read.count}, {"from", c.read.from}}));
    }
  }
}

TEST(SaveCodec, TextsThatAreNotARecordAreRefused) {
  // Covers text that is not JSON or is cut short, and also valid JSON whose top level is not an
  // object. An empty object is different: it is accepted as a fresh record.
  for (const char* text : {"", "{", "not json", "[1, 2]", "42", "\"Save\"", "null", "{\"new_game\": tru}"}) {
    std::vector<std::string> notes;
    EXPECT_FALSE(core::from_text(text, notes)) << text;
  }
}

TEST(SaveRepair, ValuesTheGameWouldCrashOnComeBackInRange) {
  struct Case {
    const char* name;
    void (*damage)(Save_json&);
    bool (*sound)(const Save_json&);
  };
  // Most values move to the nearest valid one: hero id 99 becomes 46, and active hero 7 in a list
  // of two becomes index 1. An unknown power source is blanked but its count of 220 stays, so the
  // player keeps the reward. An empty hero list gains hero 0, and the active index then has to
  // drop from 1 to 0.
  const Case cases[] = {
      {"hero id", [](Save_json& s) { s.list_hero[1]->id = 99; }, [](const Save_json& s) { return s.list_hero[1]->id == 46; }},
      {"negative hero id", [](Save_json& s) { s.list_hero[0]->id = -4; }, [](const Save_json& s) { return s.list_hero[0]->id == 0; }},
      {"active hero", [](Save_json& s) { s.hero_active_n = 7; }, [](const Save_json& s) { return s.hero_active_n == 1; }},
      {"negative active hero", [](Save_json& s) { s.hero_active_n = -1; }, [](const Save_json& s) { return s.hero_active_n == 0; }},
      {"game mode", [](Save_json& s) { s.event_n = 12; }, [](const Save_json& s) { return s.event_n == 11; }},
      {"language", [](Save_json& s) { s.language_n = -2; }, [](const Save_json& s) { return s.language_n == 0; }},
      {"avatar", [](Save_json& s) { s.icon_hero_n = 63; }, [](const Save_json& s) { return s.icon_hero_n == 62; }},
      {"multiplier", [](Save_json& s) { s.game_play_count = 5000; }, [](const Save_json& s) { return s.game_play_count == 30; }},
      {"multiplier maximum", [](Save_json& s) { s.multiplier_max_count = 31; }, [](const Save_json& s) { return s.multiplier_max_count == 30; }},
      {"level", [](Save_json& s) { s.list_hero[0]->power_lv = 0; }, [](const Save_json& s) { return s.list_hero[0]->power_lv == 1; }},
      {"worn look", [](Save_json& s) { s.list_hero[0]->skin_active = -1; }, [](const Save_json& s) { return s.list_hero[0]->skin_active == 0; }},
      {"no looks", [](Save_json& s) { s.list_hero[0]->skin_open.clear(); }, [](const Save_json& s) { return s.list_hero[0]->skin_open == std::vector<int>{0}; }},
      {"power source", [](Save_json& s) { s.power_wait = {220, "elsewhere"}; }, [](const Save_json& s) { return s.power_wait == core::Power_wait{220, ""}; }},
      {"empty hero list", [](Save_json& s) { s.list_hero.clear(); }, [](const Save_json& s) { return s.list_hero.size() == 1 && s.list_hero[0]->id == 0 && s.hero_active_n == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save_json s = full_record();
    c.damage(s);
    std::vector<std::string> notes;
    core::repair(s, notes);
    EXPECT_TRUE(c.sound(s));
    EXPECT_FALSE(notes.empty());
  }
  // A sound record is left as it is, without a word.
  Save_json s = full_record();
  std::vector<std::string> notes;
  // The record still has its largest-int balance and its booty of -3, so this also shows that
  // repair alone does not enforce the member ranges.
  core::repair(s, notes);
  EXPECT_TRUE(core::same_record(s, full_record()));
  EXPECT_TRUE(notes.empty());
}

// With the catalogue at hand, looks a hero does not have are taken away.
TEST(SaveRepair, LooksAreCheckedAgainstTheCatalogue) {
  testing_support::TestWorld w;
  // The catalogue is indexed by hero id, and 16 is the id of the second hero in the full record.
  // Valid looks run from 0 to looks - 1. With 4 looks, for example, skin_max 9 becomes 4, the open
  // looks 0, 1, 4, 6 shrink to 0, 1, and the worn look 4 falls back to 0.
  const int looks = w.heroes.hero_List.Hero_list[16].skins;
  Save_json s = full_record();
  s.list_hero[1]->skin_max = looks + 5;
  s.list_hero[1]->skin_open = {0, 1, looks, looks + 2};
  s.list_hero[1]->skin_active = looks;
  std::vector<std::string> notes;
  core::repair(s, notes, &w.heroes.hero_List);
  EXPECT_EQ(s.list_hero[1]->skin_max, looks);
  EXPECT_EQ(s.list_hero[1]->skin_open, (std::vector<int>{0, 1}));
  EXPECT_EQ(s.list_hero[1]->skin_active, 0);

  s.list_hero.clear();
  core::repair(s, notes, &w.heroes.hero_List);
  ASSERT_EQ(s.list_hero.size(), 1u);
  EXPECT_EQ(*s.list_hero[0], *w.heroes.list_hero[0]);
  // The starting hero is a copy of the catalogue's first one. Sharing the object would let
  // progress in the record alter the catalogue.
  EXPECT_NE(s.list_hero[0], w.heroes.list_hero[0]);
}

// A record play could have written: full_record with the two values play never makes.
Save_json sound_record() {
  Save_json s = full_record();
  s.coint_count = core::kCountMax;
  s.list_hero[1]->booty = 3;
  return s;
}

bool noted(const std::vector<std::string>& notes, std::string_view what) {
  // Searches for a part of a note, so a case can name the change it cares about while other notes
  // are present.
  return std::any_of(notes.begin(), notes.end(), [&](const std::string& n) { return n.find(what) != n.npos; });
}

// Each member is held to what play can make of it, duplicates go, and each change is noted.
TEST(SaveRepair, EachMemberIsHeldToItsOwnRangeAndDuplicatesGo) {
  testing_support::TestWorld w;
  const std::string sound = core::to_text(sound_record());
  struct Case {
    const char* name;
    std::string text;
    const char* note;  // a note that names the change
    bool (*good)(const Save_json&);
  };
  // Edits the stored text and not the struct, so that each case goes through parsing as well as
  // the range checks.
  const auto with = [&](const char* key, Json value) {
    Json j = Json::parse(sound);
    j[key] = std::move(value);
    return j.dump(4);
  };
  const auto hero_list = [&](const char* heroes) {
    Json j = Json::parse(sound);
    j["list_hero"] = Json::parse(heroes);
    return j.dump(4);
  };
  // The sound text with one more copy of a member placed after its first.
  std::string twice = sound;
  // The second copy is put in as text because a Json object holds a key only once. The line break
  // and four spaces in the search match the start of a top-level member, so the copy lands right
  // after the first cristals_count. The first value, 1234, must win over 999999.
  twice.insert(twice.find("\n    \"coint_count\""), "\n    \"cristals_count\": 999999,");
  const Case cases[] = {
      {"negative tickets", with("ticket_count", -1), "ticket_count -1 held to 0",
       [](const Save_json& s) { return s.ticket_count == 0; }},
      {"negative imported cristals", with("cristals_count", -5), "cristals_count -5 held to 0",
       [](const Save_json& s) { return s.cristals_count == 0 && s.coint_count == core::kCountMax; }},
      {"free gift at the lowest int", with("shop_free_count", INT_MIN), "shop_free_count -2147483648 held to 0",
       [](const Save_json& s) { return s.shop_free_count == 0; }},
      {"free gift larger than any draw", with("shop_free_count", 56), "shop_free_count 56 held to 55",
       [](const Save_json& s) { return s.shop_free_count == 55; }},
      {"star tokens past a full meter", with("tokens_star_count", 12), "tokens_star_count 12 held to 9",
       [](const Save_json& s) { return s.tokens_star_count == 9; }},
      {"hero power below 0",
       hero_list(R"([{"id": 0, "power": -7, "skin_open": [0]}])"), "list_hero[0].power -7 held to 0",
       [](const Save_json& s) { return s.list_hero[0]->power == 0; }},
      {"a hero owned twice",
       hero_list(R"([{"id": 0, "power": 4}, {"id": 16, "power": 9}, {"id": 0, "power": 1}, {"id": 5}])"),
       "hero 0 is owned already",
       [](const Save_json& s) {
         // Ids 0, 16, 0, 5 lose their third entry, so id 5 moves up to index 2. The first copy is
         // the one kept, with power 4, and active index 1 still means hero 16.
         return s.list_hero.size() == 3 && s.list_hero[0]->power == 4 && s.list_hero[2]->id == 5 &&
                s.hero_active_n == 1;
       }},
      {"the active hero is the later copy",
       [&] {
         // Index 2 is the second hero 3, which is dropped. The active index must follow to the
         // first hero 3 at index 0; left at 2 it would silently select hero 16.
         Json j = Json::parse(hero_list(R"([{"id": 3}, {"id": 0}, {"id": 3}, {"id": 16}])"));
         j["hero_active_n"] = 2;
         return j.dump(4);
       }(),
       "hero_active_n 2 set to 0",
       [](const Save_json& s) { return s.list_hero.size() == 3 && s.hero_active_n == 0; }},
      {"a look owned twice", hero_list(R"([{"id": 0, "skin_open": [0, 2, 0, 2, 1]}])"), "looks listed more than once",
       [](const Save_json& s) { return s.list_hero[0]->skin_open == std::vector<int>{0, 2, 1}; }},
      {"a member given twice", twice, "cristals_count is given more than once",
       [](const Save_json& s) { return s.cristals_count == 1234; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> notes;
    const auto s = core::read_record(c.text, notes, &w.heroes.hero_List);
    ASSERT_TRUE(s);
    EXPECT_TRUE(c.good(*s));
    EXPECT_TRUE(noted(notes, c.note)) << (notes.empty() ? "no notes" : notes.front());
    // Repaired once, sound from then on.
    std::vector<std::string> again;
    // The mended record is written and read once more. A note here would mean that a repair leaves
    // something for the next load to repair again.
    core::read_record(core::to_text(*s), again, &w.heroes.hero_List);
    EXPECT_TRUE(again.empty()) << again.front();
  }
}

// A record play could have written comes back without a note and goes out byte for byte.
TEST(SaveRepair, ASoundRecordReadsAndWritesBackByteForByte) {
  testing_support::TestWorld w;
  const std::string text = core::to_text(sound_record());
  std::vector<std::string> notes;
  const auto s = core::read_record(text, notes, &w.heroes.hero_List);
  ASSERT_TRUE(s);
  EXPECT_TRUE(notes.empty()) << notes.front();
  // Compared inside EXPECT_TRUE so that a failure prints the short message and not two complete
  // records.
  EXPECT_TRUE(core::to_text(*s) == text) << "the stored bytes changed";
}

// True just for arrays of int. Arrays of flags fall to this general case and so need no range.
template <typename T>
struct Int_array : std::false_type {};
template <std::size_t N>
struct Int_array<std::array<int, N>> : std::true_type {};

// Every whole-number member has a range, and every range names a member.
TEST(SaveRepair, EveryWholeNumberMemberHasItsRange) {
  std::vector<std::string_view> record, hero;
  // Returns a visitor that adds the name of each member holding whole numbers. It keeps a
  // reference to the list, which must outlive it. Power_wait is included because of its count.
  const auto numbers = [](std::vector<std::string_view>& names) {
    return [&names](std::string_view name, auto& field) {
      using T = std::decay_t<decltype(field)>;
      if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::vector<int>> || Int_array<T>::value ||
                    std::is_same_v<T, core::Power_wait>)
        names.push_back(name);
    };
  };
  Save_json s = full_record();
  core::visit_fields(numbers(record), s);
  core::visit_hero_fields(numbers(hero), *s.list_hero[0]);
  const auto names_of = [](const auto& table) {
    std::vector<std::string_view> out;
    for (const core::Member_range& m : table) out.push_back(m.name);
    return out;
  };
  // Vectors compare in order, so an entry must stand in the range table at the same position as
  // its member has in the visit, not merely be present.
  EXPECT_EQ(names_of(core::kRecordRanges), record);
  EXPECT_EQ(names_of(core::kHeroRanges), hero);
}

TEST(SaveOnDisk, GarbageIsKeptAsideAndTheGameStartsFresh) {
  OnDisk d;
  // The name of the copy is made from this clock, so fixing the time makes the file name below
  // predictable.
  d.clock.set(DateTime::from_civil(2026, 12, 22, 18, 40, 3));
  const std::string garbage = "{\"new_game\": true, \"coint_count\": 12\x01\xff garbage";
  d.write_raw(garbage);
  d.save.Load_game();
  EXPECT_TRUE(core::same_record(d.save.save, Save_json{}));
  const auto kept = d.kept_aside();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].filename(), "Save.damaged-20261222-184003");
  EXPECT_EQ(d.read_raw(kept[0]), garbage);
  EXPECT_TRUE(d.log.contains(kept[0].string()));
  // Load is logged last, after the message that gives the path of the copy.
  EXPECT_EQ(d.log.lines.back(), "Load");

  // The next save overwrites the damaged text, and the copy stays.
  d.save.save.coint_count = 5;
  d.save.Save_game();
  EXPECT_EQ(d.read_raw(kept[0]), garbage);
  // Clears the record in memory, so the 5 found after loading must have come from the file.
  d.save.save = Save_json{};
  d.save.Load_game();
  EXPECT_EQ(d.save.save.coint_count, 5);
  // The second load met readable text, so it set nothing aside.
  EXPECT_EQ(d.kept_aside().size(), 1u);
}

TEST(SaveOnDisk, OutOfRangeHeroIsRepairedAndTheOriginalKept) {
  OnDisk d;
  Save_json s = full_record();
  s.list_hero[1]->id = 99;
  s.hero_active_n = 7;
  const std::string text = core::to_text(s);
  d.write_raw(text);
  d.save.Load_game();
  ASSERT_EQ(d.save.save.list_hero.size(), 2u);
  EXPECT_EQ(d.save.save.list_hero[1]->id, 46);
  EXPECT_EQ(d.save.save.hero_active_n, 1);
  EXPECT_NE(d.save.save.active_hero(), nullptr);
  EXPECT_EQ(d.save.save.cristals_count, 1234);
  EXPECT_TRUE(d.log.contains("repaired"));
  EXPECT_TRUE(d.log.contains("hero_active_n 7 set to 1"));
  ASSERT_EQ(d.kept_aside().size(), 1u);
  // The copy holds the text as it was before the repair, so values that were changed, such as hero
  // id 99, can still be looked up.
  EXPECT_EQ(d.read_raw(d.kept_aside()[0]), text);
}

}  // namespace
