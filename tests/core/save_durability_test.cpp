// The record on disk through kills and quits: the game over the desktop platform's file store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/events.h"
#include "core/save.h"
#include "core/save_codec.h"
#include "game/desktop_platform.h"
#include "game/game.h"
#include "support/files.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::TempDir;

struct GameRun {
  game::Options options;
  game::DesktopPlatform desktop;
  game::Game game;
  explicit GameRun(const fs::path& dir)
      : options(make(dir)), desktop(options, dir, testing_support::data_dir(), false),
        game(desktop.platform(), testing_support::data_dir()) {
    game.load_save();
    game.start_main_screen();
    desktop.scheduler().advance(0.1);
  }
  core::Save_json& rec() { return game.save().save; }
  static game::Options make(const fs::path& dir) {
    game::Options o;
    o.data_dir = dir;
    o.lang = "English";
    o.seed = 5;
    return o;
  }
};

// What a later start finds: the record as it reads it, or nothing when it starts fresh.
std::optional<core::Save_json> next_start_reads(const fs::path& dir) {
  testing_support::TestPlatform tp;
  platform::FileSettingsStore files(dir);
  platform::Platform pf{tp.clock, tp.scheduler, tp.random, files, tp.log, tp.localization, tp.audio,
                        tp.game_services, tp.update, tp.share, tp.device};
  core::Events ev;
  core::Save save(ev, pf);
  save.Load_game();
  if (tp.log.contains("starting fresh") || !files.has_key("Save")) return std::nullopt;
  return save.save;
}

// A previous record with 1111 coins; the child raises them to 2222 with a much longer hero list,
// asks for a save, and is killed at once or a moment later, anywhere in the write.
TEST(SaveDurability, KillRightAfterASaveLeavesThePreviousOrTheNewRecordWhole) {
  int saw_old = 0, saw_new = 0;
  for (int round = 0; round < 24; ++round) {
    SCOPED_TRACE(round);
    TempDir dir{"chestbound_kill"};
    {
      GameRun first(dir.path);
      first.rec().coint_count = 1111;
      first.game.quit();
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      GameRun second(dir.path);
      second.rec().coint_count = 2222;
      for (int i = 1; i <= 40; ++i) second.rec().list_hero.push_back(second.game.heroes().list_hero[i]);
      const char byte = 1;
      if (::write(ready[1], &byte, 1) != 1) ::_exit(3);
      second.game.events().save_event.publish();
      for (;;) ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    const bool asked = ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    // From at once to a few milliseconds: before, during and after the write.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(400 * (round % 12));
    while (std::chrono::steady_clock::now() < until) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(asked) << "the child never asked for the save";

    const auto found = next_start_reads(dir.path);
    ASSERT_TRUE(found) << "neither record could be read";
    ASSERT_TRUE(found->coint_count == 1111 || found->coint_count == 2222) << found->coint_count;
    if (found->coint_count == 2222) {
      ++saw_new;
      EXPECT_EQ(found->list_hero.size(), 41u);
    } else {
      ++saw_old;
      EXPECT_EQ(found->list_hero.size(), 1u);
    }
  }
  std::printf("previous record %d times, new record %d times\n", saw_old, saw_new);
}

// Quitting while the write of a pause is still on its way: the quit's own record is what is on
// disk when quit returns.
TEST(SaveDurability, QuitDuringAWriteFindsTheNewRecord) {
  TempDir dir{"chestbound_quit"};
  {
    GameRun run(dir.path);
    run.rec().coint_count = 10;
    run.game.pause();  // handed to the writer
    run.rec().coint_count = 20;
    run.game.quit();
    EXPECT_FALSE(run.game.save().save_failed());
    const auto j = nlohmann::json::parse(read_file(dir.path / "Save"));
    EXPECT_EQ(j.at("coint_count"), 20);
  }
  const auto found = next_start_reads(dir.path);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->coint_count, 20);
}

}  // namespace
