// Damaged records, hostile files and failing disks under the record's name, as a table: what the
// game starts from, what it keeps aside, what it tells the player, and what the next saves do.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/save.h"
#include "core/save_codec.h"
#include "core/save_repair.h"
#include "game/desktop_platform.h"
#include "game/game.h"
#include "support/files.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;
using core::Save_json;
using testing_support::read_file;
using testing_support::TempDir;

// A returning player with progress worth keeping.
Save_json good_record() {
  Save_json s;
  s.new_game = true;
  s.pass_2 = true;
  s.name_hero = "Tarnel";
  // The cases that fall back to Save.bak look for 777 to know that this record was loaded.
  s.coint_count = 777;
  s.cristals_count = 55;
  // This 20 and the active hero 1 are looked for again in the case that erases new_game.
  s.multiplier_max_count = 20;
  s.game_play_count = 20;
  s.hero_active_n = 1;
  s.list_hero.push_back(std::make_shared<core::Hero>(core::Hero{0, 0, 1, 0, 0, 0, 0, 1, {}, {0}}));
  s.list_hero.push_back(std::make_shared<core::Hero>(core::Hero{16, 40, 3, 12, 0, 2, 1, 1, {1, 2, 3, 4}, {0}}));
  return s;
}

// The same player with its counters, balances and a hero's power and booty at the ends of 32 bits.
std::string at_the_limit(const std::string& good) {
  auto j = nlohmann::ordered_json::parse(good);
  for (const char* k : {"cristals_count", "coint_count", "star_count", "ticket_count", "chest_1_count", "chest_2_count",
                        "tokens_count", "token_x2_count", "game_count", "pass_count", "lv_pass_count",
                        "game_timer_minutes"})
    j[k] = 2147483647;
  // The literal is 64 bits wide because 2147483648 is one more than a 32-bit int can hold before
  // the minus is applied.
  j["booty_count"] = -2147483648LL;
  for (auto& v : j["statistics"]) v = 2147483647;
  for (auto& v : j["open_chest"]) v = 2147483647;
  for (auto& v : j["hero_rarity_count"]) v = 2147483647;
  j["list_hero"][1]["power"] = 2147483647;
  j["list_hero"][1]["booty"] = 2147483647;
  return j.dump(4);
}

// The temporary stream is closed at the end of the statement, so the file is complete when this
// returns. Existing content is replaced, and binary mode keeps the bytes as given.
void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A temporary save directory with a Save wired to the real file store and a simulated rest.
// Members are built from those above them, so their order matters: dir before files, files before
// pf, and ev and pf before save.
struct World {
  TempDir dir{"chestbound_hostile"};
  testing_support::TestWorld w;
  platform::FileSettingsStore files{dir.path};
  platform::Platform pf{w.clock, w.scheduler, w.random, files, w.log, w.localization, w.audio,
                        w.game_services, w.update, w.share, w.device};
  core::Events ev;
  core::Save save{ev, pf};
  std::vector<std::string> notices;
  World() {
    // Set before any load, so that the record is read against the test world's heroes.
    save.catalogue = &w.heroes.hero_List;
    // Both kinds of notice go into one list, so told counts a message whichever event carried it.
    ev.info_event.subscribe([this](const std::string& t) { notices.push_back(t); });
    ev.info_wait_event.subscribe([this](const std::string& t) { notices.push_back(t); });
  }
  fs::path at(const char* name) const { return dir.path / name; }
  // Counts the damaged copies by file name prefix, so Save and Save.bak are not included.
  int kept_aside() const {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir.path)) n += e.path().filename().string().starts_with("Save.damaged-");
    return n;
  }
  // Matches on the localized text, since the events carry the finished text and not its key.
  int told(const char* key) {
    return static_cast<int>(std::count(notices.begin(), notices.end(), w.localization.text(key)));
  }
};

// Where the loaded record comes from: previous is Save.bak, fresh is a default record, and current
// is Save itself, repaired if need be.
enum class Start { previous, fresh, current };

// One row of the table: setup puts the files in place before the load, and the other fields say
// what must be seen afterwards.
struct Case {
  const char* name;
  std::function<void(World&)> setup;
  Start start;
  int kept;                // copies kept aside at load
  bool restored_notice;    // the player is told the previous version was restored
  const char* failure;     // the notice of a save that cannot happen, or null when saves work
  std::function<bool(const Save_json&)> check = nullptr;  // more about the record started from
};

TEST(SaveHostile, EveryHostileFileLosesNothingAndSaysWhatHappened) {
  const std::string good = core::to_text(good_record());
  const auto with_good_backup = [good](World& x) { write(x.at("Save.bak"), good); };
  const Case cases[] = {
      {"Save emptied", [&](World& x) { with_good_backup(x); write(x.at("Save"), ""); }, Start::previous, 1, true, nullptr},
      {"Save cut off", [&](World& x) { with_good_backup(x); write(x.at("Save"), good.substr(0, good.size() / 2)); },
       Start::previous, 1, true, nullptr},
      {"Save garbled",
       [&](World& x) {
         with_good_backup(x);
         std::string g = good;
         // XOR with a value other than zero changes each byte it touches. The opening brace at
         // index 0, for example, goes from 0x7b to 0x21, an exclamation mark.
         for (std::size_t i = 0; i < g.size(); i += 7) g[i] = static_cast<char>(g[i] ^ 0x5a);
         write(x.at("Save"), g);
       },
       Start::previous, 1, true, nullptr},
      {"Save nests 100000 arrays",
       [&](World& x) {
         with_good_backup(x);
         // The brackets balance, so the text is well-formed JSON and only its depth is hostile: a
         // reader that recurses once per level could run out of stack.
         write(x.at("Save"), "{\"new_game\": true, \"list_hero\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
       },
       Start::previous, 1, true, nullptr},
      {"Save missing after a crash between the renames", with_good_backup, Start::previous, 0, true, nullptr},
      {"Save is a directory",
       [&](World& x) {
         // A directory is not kept aside and goes on blocking the name, so the backup loads but
         // later saves fail.
         with_good_backup(x);
         fs::create_directory(x.at("Save"));
       },
       Start::previous, 0, true, "Info.SaveFailed.NotAFile"},
      {"Save is a FIFO",
       [&](World& x) {
         // Opening a FIFO for reading normally blocks until a writer comes, so the load must not
         // wait on it. Unlike the directory, it does not stop later saves: Save must be a regular
         // file after the first one.
         with_good_backup(x);
         ::mkfifo(x.at("Save").c_str(), 0644);
       },
       Start::previous, 0, true, nullptr},
      {"both versions damaged",
       [&](World& x) {
         // Neither text parses, so both are kept aside, which makes two copies.
         write(x.at("Save"), "{\"new_game\": tr");
         write(x.at("Save.bak"), good.substr(0, 40));
       },
       Start::fresh, 2, false, nullptr},
      {"new_game missing but a confirmed name",
       [&](World& x) {
         auto j = nlohmann::ordered_json::parse(good);
         // The name is still there, so the load must set new_game back to true and keep the rest
         // of the progress. The unrepaired text is kept aside as one copy.
         j.erase("new_game");
         write(x.at("Save"), j.dump(4));
       },
       Start::current, 1, false, nullptr,
       [](const Save_json& s) { return s.new_game && s.multiplier_max_count == 20 && s.hero_active_n == 1; }},
      {"counters at the ends of 32 bits",
       [&](World& x) { write(x.at("Save"), at_the_limit(good)); },
       Start::current, 1, false, nullptr,
       [](const Save_json& s) {
         // Values at the top end come back as kCountMax, while the negative booty_count comes back
         // as 0.
         return s.cristals_count == core::kCountMax && s.chest_1_count == core::kCountMax && s.booty_count == 0 &&
                s.statistics[6] == core::kCountMax && s.list_hero[1]->power == core::kCountMax &&
                s.list_hero[1]->booty == core::kCountMax;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World x;
    c.setup(x);
    x.save.Load_game();
    const Save_json& got = x.save.save;
    switch (c.start) {
      case Start::previous:
        // Coins are checked for the backup only, because a current record may have had its
        // balances changed by the setup. The name must survive in both, hence the fallthrough.
        EXPECT_EQ(got.coint_count, 777);
        [[fallthrough]];
      case Start::current:
        EXPECT_EQ(got.name_hero, "Tarnel");
        break;
      case Start::fresh:
        EXPECT_TRUE(core::same_record(got, Save_json{}));
        break;
    }
    if (c.check) {
      EXPECT_TRUE(c.check(got));
    }
    EXPECT_EQ(x.kept_aside(), c.kept);
    EXPECT_EQ(x.w.log.lines.back(), "Load");
    // Told on the main screen, once.
    x.ev.startGame_event.publish();
    x.w.scheduler.advance(0.1);
    x.ev.startGame_event.publish();
    x.w.scheduler.advance(0.1);
    EXPECT_EQ(x.told("Info.SaveRestored"), c.restored_notice ? 1 : 0);

    // Two save moments: a failure is told once; a good previous version is never replaced by a
    // text that does not parse.
    const auto save_with = [&](int coins) {
      x.save.save.coint_count = coins;
      x.ev.save_event.publish();
      // The writer has to finish before the files are read below or the next save begins.
      x.save.Finish_writes();
    };
    save_with(900);
    if (c.failure) {
      // A second failing save shows that the notice is not repeated.
      save_with(901);
      EXPECT_TRUE(x.save.save_failed());
      EXPECT_EQ(x.told(c.failure), 1);
      EXPECT_TRUE(x.w.log.contains("Save failed"));
      if (c.start == Start::previous) {
        // Failed saves must leave the backup byte for byte as it was.
        EXPECT_EQ(read_file(x.at("Save.bak")), good);
      }
      continue;
    }
    EXPECT_FALSE(x.save.save_failed());
    ASSERT_TRUE(fs::is_regular_file(x.at("Save")));
    EXPECT_EQ(nlohmann::json::parse(read_file(x.at("Save"))).at("coint_count"), 900);
    if (c.start == Start::previous) {
      // The damaged or missing Save must not have taken the place of the good backup during the
      // first save.
      EXPECT_EQ(read_file(x.at("Save.bak")), good);
    }
    save_with(901);
    EXPECT_EQ(nlohmann::json::parse(read_file(x.at("Save"))).at("coint_count"), 901);
    // Now the Save being replaced is a good one, so it moves to the backup: 901 in Save, 900 in
    // Save.bak.
    EXPECT_EQ(nlohmann::json::parse(read_file(x.at("Save.bak"))).at("coint_count"), 900);
    EXPECT_EQ(x.kept_aside(), c.kept) << "kept copies stay";
  }
}

// A session of play on a record held at its limits (a royal chest, a play of matches) saturates
// every grant: what it writes needs no repair at the next start, and the balances stay at the top.
TEST(SaveHostile, ASessionAtTheLimitsWritesARecordThatNeedsNoRepair) {
  TempDir dir{"chestbound_limit"};
  write(dir.path / "Save", at_the_limit(core::to_text(good_record())));
  game::Options o;
  o.data_dir = dir.path;
  o.lang = "English";
  // A fixed seed makes the chest and the matches come out the same in each run.
  o.seed = 7;
  testing_support::TestWorld w;  // for the catalogue the game reads with
  {
    game::DesktopPlatform desktop(o, dir.path, testing_support::data_dir(), false);
    game::Game g(desktop.platform(), testing_support::data_dir());
    g.load_save();
    g.start_main_screen();
    desktop.scheduler().advance(0.1);
    // Grants are counted from the events, because a balance already at its limit cannot show that
    // anything was added.
    int coins = 0, power = 0, matches = 0;
    g.events().new_coint_event.subscribe([&](int a) { coins += a; });
    g.events().add_power_event.subscribe([&](int, int a) { power += a; });
    g.events().end_game_event.subscribe([&](bool) { ++matches; });
    // Runs an operation by its registered name with no arguments. The lookup result is
    // dereferenced directly, so the name must exist.
    const auto press = [&](const char* op) { (*g.registry().find_operation(op))({}); };
    g.events().open_main_panel_event.publish();
    press("Chest_panel.Open_chest_3");
    desktop.scheduler().advance(2.1);
    press("Add_reward.Show_open_chest");
    g.back_key();  // credits every item
    desktop.scheduler().advance(3);
    press("Play_panel.Check_start_game");
    // Ten simulated seconds give the matches time to end, and matches counts them.
    desktop.scheduler().advance(10);
    press("Play_panel.Close_panel");
    desktop.scheduler().advance(1);
    // Without real grants the limit checks below would pass without testing anything.
    ASSERT_GT(coins, 0);
    ASSERT_GT(power, 0);
    ASSERT_GT(matches, 0);
    const Save_json& s = g.save().save;
    // The balance was at the top before the grants, so an addition that did not saturate would
    // have overflowed or changed it.
    EXPECT_EQ(s.coint_count, core::kCountMax);
    EXPECT_EQ(s.statistics[1], core::kCountMax);
    g.quit();
  }
  std::vector<std::string> notes;
  // The reader adds a note for what it has to repair, so an empty list means the written record
  // was accepted as it stood.
  const auto next = core::read_record(read_file(dir.path / "Save"), notes, &w.heroes.hero_List);
  ASSERT_TRUE(next);
  // The message is evaluated only when the check fails, so front is never called on an empty list.
  EXPECT_TRUE(notes.empty()) << notes.front();
  EXPECT_EQ(next->coint_count, core::kCountMax);
}

}  // namespace
