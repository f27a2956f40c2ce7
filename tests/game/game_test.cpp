// The whole game without a window, over the real file store in a temporary data directory.
#include "game/game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/hero_list.h"
#include "core/save.h"
#include "game/desktop_platform.h"
#include "progression/tracks.h"
#include "support/event_trace.h"
#include "support/files.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;
using testing_support::read_file;
using nlohmann::json;
using ::testing::Each;
using ::testing::ElementsAre;

// Binary mode keeps the bytes exactly as given, which the tests comparing whole file texts need.
// The stream closes on return, so an AppRun made next reads the full text.
void write_file(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// One run of the app in `dir`: the desktop platform with its system clock and file store.
struct AppRun {
  // The order of these members matters: desktop is built from options, game from desktop's
  // platform and trace from game's events. Destruction runs the other way, so the game is gone
  // before the platform it uses.
  game::Options options;
  game::DesktopPlatform desktop;
  game::Game game;
  testing_support::EventTrace trace;

  explicit AppRun(const fs::path& dir)
      : options(make_options(dir)),
        desktop(options, dir, testing_support::data_dir(), false),
        game(desktop.platform(), testing_support::data_dir()),
        trace(game.events()) {}

  // Loading screen, main screen with start-up, a moment of play, then a normal quit.
  void start_and_quit() {
    // The record has to be read before the main screen starts, and quit writes nothing for a
    // record that was never read.
    game.load_save();
    game.start_main_screen();
    desktop.scheduler().advance(0.1);
    game.quit();
  }

 private:
  // Static because it runs in the initializer list, before any member exists. The fixed language
  // and seed keep a run from depending on the machine's language or on chance.
  static game::Options make_options(const fs::path& dir) {
    game::Options o;
    o.data_dir = dir;
    o.lang = "English";
    o.seed = 7;
    return o;
  }
};

json stored(const fs::path& dir) { return json::parse(read_file(dir / "Save")); }

TEST(Game, FirstStartWritesTheNewGameRecordOnQuit) {
  TempDir dir{"chestbound_game"};
  AppRun run(dir.path);
  ASSERT_TRUE(run.game.ok()) << run.game.error();
  run.start_and_quit();
  EXPECT_EQ(run.trace.count("open_language_panel"), 1);
  EXPECT_EQ(run.trace.count("open_main_panel"), 0);
  ASSERT_TRUE(fs::exists(dir.path / "Save"));

  const std::string text = read_file(dir.path / "Save");
  EXPECT_NE(text.find('\n'), std::string::npos) << "written indented";
  const json j = json::parse(text);
  EXPECT_EQ(j.at("new_game"), false);
  ASSERT_EQ(j.at("list_hero").size(), 1u);
  EXPECT_EQ(j.at("list_hero")[0].at("id"), 0);
  EXPECT_EQ(j.at("hero_active_n"), 0);
  EXPECT_EQ(j.at("game_play_count"), 5);
  EXPECT_EQ(j.at("multiplier_max_count"), 5);
  EXPECT_EQ(j.at("music"), true);
  EXPECT_EQ(j.at("sound"), true);
  EXPECT_EQ(j.at("pass_2"), true);
  EXPECT_EQ(j.at("game_count"), 1000000);
  // Each also holds for an empty array, so the size is checked along with it.
  EXPECT_THAT(j.at("new_gameEvent").get<std::vector<bool>>(), ::testing::AllOf(::testing::SizeIs(12), Each(true)));
  // The weights' key carries a Cyrillic letter; nothing is written under the Latin spelling.
  EXPECT_THAT(j.at("chest_chanсe").get<std::vector<int>>(),
              ElementsAre(65717, 4000, 2667, 61333, 667, 333, 167, 117, 2000, 3000, 10000, 10000));
  EXPECT_FALSE(j.contains("chest_chance"));
  EXPECT_EQ(j.at("reward_add").size(), 128u);
  EXPECT_EQ(j.at("pass_free_reward_add").size(), 71u);
  EXPECT_EQ(j.at("pass_active_reward_add").size(), 50u);
}

TEST(Game, StoredDeadlinesReadBackAsTheNewGameSetThem) {
  TempDir dir{"chestbound_game"};
  platform::DateTime event, shop, gifts;
  {
    // The inner block ends the first run before a second one opens the same directory; the three
    // times are declared outside so that they outlive it.
    AppRun first(dir.path);
    first.start_and_quit();
    event = first.game.save().save.dateTime_event;
    shop = first.game.save().save.dateTime_shop_free;
    gifts = first.game.save().save.dateTime_ads_reward;
  }
  // The real clock runs here, so the deadlines are measured from the ads reward time, which a new
  // game sets to the current moment: 3 * 3600 = 10800 seconds for the event, give or take one.
  EXPECT_NEAR(event.seconds_since(gifts), 3 * 3600, 1);
  EXPECT_NEAR(shop.seconds_since(gifts), 1800, 1);

  AppRun again(dir.path);
  // Stops after loading on purpose: the name is still unconfirmed, so start-up would set new
  // deadlines and hide what was read back.
  again.game.load_save();
  const core::Save_json& s = again.game.save().save;
  EXPECT_EQ(s.dateTime_event, event);
  EXPECT_EQ(s.dateTime_shop_free, shop);
  EXPECT_EQ(s.dateTime_ads_reward, gifts);
}

TEST(Game, PlayerWhoNeverConfirmedANameStartsOverOnTheLanguagePanel) {
  TempDir dir{"chestbound_game"};
  // The unnamed AppRun is destroyed at the end of this statement, so the whole run is over before
  // the file is read and edited.
  AppRun(dir.path).start_and_quit();
  json j = stored(dir.path);
  j["cristals_count"] = 75;
  write_file(dir.path / "Save", j.dump(2));

  AppRun second(dir.path);
  second.start_and_quit();
  EXPECT_EQ(second.trace.count("open_language_panel"), 1);
  const json k = stored(dir.path);
  EXPECT_EQ(k.at("cristals_count"), 75);
  // Starting over must not add a second starting hero to a list that already has one.
  EXPECT_EQ(k.at("list_hero").size(), 1u);
}

TEST(Game, ReturningPlayerWithAnOlderRecordHasThePassResetOnce) {
  TempDir dir{"chestbound_game"};
  AppRun(dir.path).start_and_quit();
  json j = stored(dir.path);
  j["new_game"] = true;
  j["name_hero"] = "Tamsin";
  j.erase("pass_2");  // a record from before the reset mark existed
  j["buy_pass"] = true;
  j["lv_pass_count"] = 12;
  j["pass_count"] = 180;
  j["pass_free_reward_add"][0] = true;
  j["pass_active_reward_add"][7] = true;
  // A balance outside the pass, there to show that the reset leaves the rest of the record alone.
  j["booty_count"] = 640;
  write_file(dir.path / "Save", j.dump(2));

  {
    AppRun returning(dir.path);
    returning.start_and_quit();
    EXPECT_GE(returning.trace.count("open_main_panel"), 1);
    EXPECT_EQ(returning.trace.count("open_language_panel"), 0);
  }
  json k = stored(dir.path);
  EXPECT_EQ(k.at("pass_2"), true);
  EXPECT_EQ(k.at("buy_pass"), false);
  EXPECT_EQ(k.at("lv_pass_count"), 0);
  EXPECT_EQ(k.at("pass_count"), 0);
  EXPECT_THAT(k.at("pass_free_reward_add").get<std::vector<bool>>(), Each(false));
  EXPECT_THAT(k.at("pass_active_reward_add").get<std::vector<bool>>(), Each(false));
  EXPECT_EQ(k.at("booty_count"), 640);
  EXPECT_EQ(k.at("name_hero"), "Tamsin");

  // With the mark set, a bought pass stays bought.
  k["buy_pass"] = true;
  k["lv_pass_count"] = 3;
  write_file(dir.path / "Save", k.dump(2));
  AppRun(dir.path).start_and_quit();
  const json m = stored(dir.path);
  EXPECT_EQ(m.at("buy_pass"), true);
  EXPECT_EQ(m.at("lv_pass_count"), 3);
}

TEST(Game, DamagedSaveStartsANewGameAndKeepsTheDamagedText) {
  TempDir dir{"chestbound_game"};
  const std::string damaged = "{\"new_game\": true, \"coint_count\": 55";  // cut off mid-write
  write_file(dir.path / "Save", damaged);
  AppRun run(dir.path);
  run.start_and_quit();
  EXPECT_EQ(run.trace.count("open_language_panel"), 1);
  EXPECT_EQ(stored(dir.path).at("list_hero").size(), 1u);
  bool kept = false;
  // Searches at any depth and under any other name. Save itself holds the new game by now, and a
  // copy in Save.bak does not count as kept.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path))
    if (entry.is_regular_file() && entry.path().filename() != "Save" && entry.path().filename() != "Save.bak" &&
        read_file(entry.path()) == damaged) kept = true;
  EXPECT_TRUE(kept) << "the unreadable text must survive somewhere in the data directory";
}

TEST(Game, QuitBeforeTheRecordWasReadWritesNothing) {
  TempDir dir{"chestbound_game"};
  AppRun(dir.path).start_and_quit();
  json j = stored(dir.path);
  j["coint_count"] = 4321;
  const std::string before = j.dump(2);
  write_file(dir.path / "Save", before);

  AppRun early(dir.path);
  // load_save() has not run, so the record in memory holds none of the stored values; writing it
  // would replace the 4321 coins.
  early.game.quit();
  EXPECT_EQ(early.trace.count("save"), 0);
  EXPECT_EQ(read_file(dir.path / "Save"), before);
}

TEST(Game, PauseBeforeStartUpWritesNothingAndAfterItWritesTheRecord) {
  TempDir dir{"chestbound_game"};
  AppRun run(dir.path);
  run.game.load_save();
  run.game.pause();
  EXPECT_FALSE(fs::exists(dir.path / "Save"));
  run.game.start_main_screen();
  run.game.pause();
  // Waits for that write to finish; otherwise the check below could look before the file is there.
  run.desktop.store().flush();  // written off the game's thread
  EXPECT_TRUE(fs::exists(dir.path / "Save"));
  EXPECT_EQ(run.trace.count("push_notisication"), 1);
}

}  // namespace

namespace {

// A returning player with stars to spend.
void returning_player(const fs::path& dir) {
  // A full first run supplies a complete record, and only a few fields are then changed. The 2000
  // stars cover the purchases below at 500 each. new_game keeps the false that the first run
  // wrote.
  AppRun(dir).start_and_quit();
  json j = stored(dir);
  j["name_hero"] = "Tamsin";
  j["star_count"] = 2000;
  j["chest_2_count"] = 0;
  write_file(dir / "Save", j.dump(2));
}

// The value of what the player owns beside stars: what a chest can give.
long owned(const core::Save_json& s) {
  // The sum mixes units, so it is good only for comparing before with after. A hero with power 5
  // and two open skins adds 1000 + 5 + 2 = 1007. Stars stay out, or the price paid would hide what
  // the chest gave.
  long v = s.coint_count + s.cristals_count + s.ticket_count + s.token_x2_count;
  for (const auto& h : s.list_hero) v += 1000 + h->power + static_cast<long>(h->skin_open.size());
  return v;
}

TEST(Game, BackButtonPressedWithAShopChestCreditsTheChestAndFreesTheNextReward) {
  TempDir dir{"chestbound_game"};
  returning_player(dir.path);
  AppRun run(dir.path);
  auto& sched = run.desktop.scheduler();
  run.game.load_save();
  run.game.start_main_screen();
  sched.advance(0.1);
  // Refers to the live record, so the checks further down see each change without fetching it
  // again.
  const core::Save_json& s = run.game.save().save;
  ASSERT_TRUE(run.game.press("Shop_panel.Open"));
  sched.advance(0.5);
  const long before = owned(s);
  // Both clicks land after the buttons' delay, the back one just after the chest's panel opened.
  ASSERT_TRUE(run.game.press("Shop_panel.Buy_chest_2"));
  // Pressed before the scheduler moves again, so both clicks are still waiting and come due within
  // the same advance below.
  ASSERT_TRUE(run.game.press("Panel_Manager.Back"));
  sched.advance(0.2);
  EXPECT_EQ(s.star_count, 1500);
  EXPECT_EQ(s.open_chest[1], 1);
  EXPECT_GT(owned(s), before) << "the chest's items are credited";
  // The summary closes, and the next reward is taken.
  run.game.back_key();
  for (int i = 0; i < 30; ++i) sched.advance(0.1);
  // A reward left unfinished by the back button would keep this false and block the second
  // purchase, which takes the stars from 1500 to 1000.
  EXPECT_TRUE(run.game.save().Takes_reward());
  ASSERT_TRUE(run.game.press("Shop_panel.Buy_chest_2"));
  sched.advance(0.2);
  EXPECT_EQ(s.star_count, 1000);
  EXPECT_EQ(s.open_chest[1], 2);
  run.game.quit();
  EXPECT_EQ(stored(dir.path).at("open_chest")[1], 2);
}

// What a player owns in a stored record beside stars, as owned() counts it.
long owned(const json& k) {
  // Must add up the same fields with the same weights as the overload for Save_json, because the
  // quit test compares a sum from memory with one from the file.
  long v = k.at("coint_count").get<long>() + k.at("cristals_count").get<long>() + k.at("ticket_count").get<long>() +
           k.at("token_x2_count").get<long>();
  for (const auto& h : k.at("list_hero")) v += 1000 + h.at("power").get<long>() + static_cast<long>(h.at("skin_open").size());
  return v;
}

TEST(Game, QuitWhileTheAdBeforeAChestIsOnScreenCreditsTheChest) {
  TempDir dir{"chestbound_game"};
  returning_player(dir.path);
  AppRun run(dir.path);
  auto& sched = run.desktop.scheduler();
  run.game.load_save();
  run.game.start_main_screen();
  core::Save& save = run.game.save();
  // The grace after start-up is over and an interstitial has loaded.
  save.dateTime_ads = platform::DateTime::min();
  // Four seconds in small steps, so that work scheduled during one step can run in a later one.
  for (int i = 0; i < 40; ++i) sched.advance(0.1);
  ASSERT_TRUE(save.save.show_ads);
  ASSERT_TRUE(run.game.press("Shop_panel.Open"));
  sched.advance(0.5);
  const long before = owned(save.save);
  ASSERT_TRUE(run.game.press("Shop_panel.Buy_chest_2"));
  sched.advance(0.5);
  // Proves that the quit comes while the chest is still waiting behind the ad. Without it the test
  // could pass on a chest that had already been opened normally.
  ASSERT_TRUE(save.ads) << "the interstitial stands before the chest";
  run.game.quit();
  const json k = stored(dir.path);
  // The stars went down by 500, so the stored record must hold the chest's items too, or the
  // player would have paid for nothing.
  EXPECT_EQ(k.at("star_count"), 1500);
  EXPECT_EQ(k.at("open_chest")[1], 1);
  EXPECT_GT(owned(k), before) << "the chest's items are credited before the record is written";
}

// Games of one process share what a data folder's files parse to, as long as the files hold the
// same texts: one written anew between two games is read anew, and a broken one stops the next game.
TEST(Game, ADataFileWrittenAnewIsReadAnewByTheNextGame) {
  struct Case {
    const char* file;
    std::string from, to;  // the first match in the file is replaced
    bool starts;
    int road_0, pass_1, rarity_0;  // what the later game reads
  };
  const Case cases[] = {
      {"booty_road.json", R"("threshold": 20, "kind": "coins", "count": 100)",
       R"("threshold": 20, "kind": "coins", "count": 170)", true, 170, 110, 0},
      {"pass.json", R"("id": 1, "level": 1, "kind": "coins", "count": 110)",
       R"("id": 1, "level": 1, "kind": "coins", "count": 130)", true, 100, 130, 0},
      {"heroes.json", R"({"id": 0, "rarity": 0,)", R"({"id": 0, "rarity": 2,)", true, 100, 110, 2},
      {"pass.json", R"("free": [)", R"("free": {)", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + (" to " + c.to));
    TempDir dir;
    for (const char* f : {"heroes.json", "booty_road.json", "pass.json"})
      fs::copy_file(testing_support::data_dir() / f, dir.path / f);
    testing_support::TestPlatform tp;
    game::Game first(tp.pf, dir.path);
    ASSERT_TRUE(first.ok()) << first.error();
    std::string text = read_file(dir.path / c.file);
    const auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    write_file(dir.path / c.file, text.replace(at, c.from.size(), c.to));
    game::Game later(tp.pf, dir.path);
    ASSERT_EQ(later.ok(), c.starts) << later.error();
    if (c.starts) {
      EXPECT_EQ(later.tracks()->road[0].count, c.road_0);
      EXPECT_EQ(later.tracks()->pass[1].count, c.pass_1);
      EXPECT_EQ(later.heroes().hero_Excel_List.Hero_list[0].rarity, c.rarity_0);
    }
    // The first game keeps what it read.
    EXPECT_EQ(first.tracks()->road[0].count, 100);
    EXPECT_EQ(first.tracks()->pass[1].count, 110);
    EXPECT_EQ(first.heroes().hero_Excel_List.Hero_list[0].rarity, 0);
  }
}

TEST(Game, ARelativeDataDirectoryExportsWhereThePageSays) {
  game::Options o;
  o.data_dir = "rel/data";
  platform::DirBackupShelf shelf("rel/data/backups", game::export_dir(o, o.data_dir));
  const std::string shown = shelf.where(platform::Shelf::exports, "mine.json");
  // Feeding the shown path back in must give the same file, without the export directory being put
  // in front a second time. A bare name, as in the next check, does get that directory. Exports
  // land in the data directory itself, not in backups.
  EXPECT_EQ(shelf.resolve(shown), (fs::current_path() / "rel/data/mine.json").string());
  EXPECT_EQ(shelf.resolve("other.json"), (fs::current_path() / "rel/data/other.json").string());
}

}  // namespace

namespace {

// A power reward is paid for when it is asked for and given only when its hero is picked: whatever
// ends the run at the choice, the next start gives it, or nothing was taken.
TEST(Game, APowerRewardLeftAtItsChoiceIsOfferedAtTheNextStart) {
  enum class End { quit, pause_and_kill, kill };
  struct Case {
    const char* name;
    int power;
    void (*ask)(AppRun&);  // from the main panel to the choice
    End end;
  };
  const auto shop = [](AppRun& run) {
    ASSERT_TRUE(run.game.press("Shop_panel.Open"));
    run.desktop.scheduler().advance(0.5);
    ASSERT_TRUE(run.game.press("Shop_panel.Buy_power"));
  };
  const auto ad_gift = [](AppRun& run) {
    ASSERT_TRUE(run.game.press("Ads_panel.Open"));
    run.desktop.scheduler().advance(2.0);  // the first ad has loaded
    ASSERT_TRUE(run.game.press("Ads_panel.Show_ads_reward", {0}));
    // The ad is watched to its end and closes by itself.
    for (int i = 0; i < 150; ++i) run.desktop.scheduler().advance(0.1);
  };
  const auto road_node = [](AppRun& run) {
    ASSERT_TRUE(run.game.press("Rewards_panel.Open"));
    run.desktop.scheduler().advance(0.5);
    ASSERT_TRUE(run.game.press("Reward.Add_reward", {6}));  // 40 power at 260 booty
  };
  const Case cases[] = {
      {"shop, quit", 220, shop, End::quit},
      {"shop, pause and kill", 220, shop, End::pause_and_kill},
      {"shop, kill", 220, shop, End::kill},
      {"ad gift, quit", 200, ad_gift, End::quit},
      {"ad gift, pause and kill", 200, ad_gift, End::pause_and_kill},
      {"ad gift, kill", 200, ad_gift, End::kill},
      {"road node, quit", 40, road_node, End::quit},
      {"road node, pause and kill", 40, road_node, End::pause_and_kill},
      {"road node, kill", 40, road_node, End::kill},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir{"chestbound_game"};
    AppRun(dir.path).start_and_quit();
    json j = stored(dir.path);
    j["new_game"] = true;
    j["name_hero"] = "Tamsin";
    j["cristals_count"] = 95;
    j["booty_count"] = 260;
    write_file(dir.path / "Save", j.dump(2));
    const json before = stored(dir.path);

    {
      AppRun run(dir.path);
      run.game.load_save();
      run.game.start_main_screen();
      run.desktop.scheduler().advance(0.1);
      c.ask(run);
      run.desktop.scheduler().advance(0.5);
      ASSERT_TRUE(run.game.registry().find_element("Add_reward.reward_10")->visible()) << "the choice is open";
      if (c.end == End::quit) run.game.quit();
      if (c.end == End::pause_and_kill) run.game.pause();
      run.desktop.store().flush();  // what reached the disk; a kill stops here
    }

    AppRun next(dir.path);
    next.game.load_save();
    next.game.start_main_screen();
    next.desktop.scheduler().advance(0.5);
    const core::Save_json& s = next.game.save().save;
    const bool offered = next.game.registry().find_element("Add_reward.reward_10")->visible();
    if (c.end == End::kill) {
      // Nothing of the run was written: the price is still there and nothing is offered.
      EXPECT_FALSE(offered);
      EXPECT_EQ(s.cristals_count, before.at("cristals_count"));
      EXPECT_EQ(s.ads_reward_show[0], false);
      EXPECT_EQ(s.reward_add[6], false);
      continue;
    }
    EXPECT_TRUE(offered) << "the choice opens again";
    if (!offered) continue;
    EXPECT_EQ(next.game.registry().find_element("Add_reward.count_power_add_panel_t")->get_string("text"),
              std::to_string(c.power));
    const int power = s.list_hero[0]->power;
    ASSERT_TRUE(next.game.press("Add_reward.Chose_hero_add_power", {0}));
    next.desktop.scheduler().advance(0.7);
    EXPECT_EQ(s.list_hero[0]->power, power + c.power);
    next.game.quit();
    const json after = stored(dir.path);
    EXPECT_FALSE(after.contains("power_wait")) << "given once";
    EXPECT_EQ(after.at("list_hero")[0].at("power"), power + c.power);
  }
}

}  // namespace
