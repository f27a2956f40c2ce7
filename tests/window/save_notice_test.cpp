// What the player sees when the record cannot be used as stored or cannot be saved: the real app
// and its QML window offscreen, over the desktop file store in a data directory of its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "core/events.h"
#include "core/save.h"
#include "game/game.h"
#include "qt/app.h"
#include "support/app_run.h"
#include "support/files.h"
#include "support/qt_loop.h"
#include "support/text_sheet.h"

Q_IMPORT_QML_PLUGIN(ChestboundPlugin)

namespace fs = std::filesystem;
using testing_support::read_file;
using testing_support::run_until;

namespace {

bool on_screen(QQuickItem* item, const QString& text) {
  if (!item || !item->isVisible() || item->opacity() <= 0.01) return false;
  if (item->inherits("QQuickText") && item->property("text").toString() == text) return true;
  for (QQuickItem* child : item->childItems())
    if (on_screen(child, text)) return true;
  return false;
}

// A returning player's record, from the sample of a first run.
std::string returning_record(int language_n) {
  auto j = nlohmann::ordered_json::parse(read_file(fs::path(CHESTBOUND_DATA_DIR) / ".." / "fuzz" / "seeds" / "first_run.json"));
  j["new_game"] = true;
  j["name_hero"] = "Tarnel";
  j["coint_count"] = 777;
  j["language_n"] = language_n;
  return j.dump(4);
}

class SaveNotice : public testing_support::WindowTest {};

TEST_F(SaveNotice, RestoredRecordAndFailingSavesAreToldOnceInTheWindow) {
  testing_support::TempDir dir{"chestbound_notice"};
  // Pictures for other languages on request; the texts are looked up in the same one.
  const std::string lang = std::getenv("CHESTBOUND_NOTICE_LANG") ? std::getenv("CHESTBOUND_NOTICE_LANG") : "English";
  const char* const languages[] = {"English", "Spanish", "Italian", "French", "German", "Russian", "Portuguese", "ChineseTr", "ChineseUp"};
  const int language_n = static_cast<int>(std::find(std::begin(languages), std::end(languages), lang) - std::begin(languages));
  const std::string good = returning_record(language_n);
  std::ofstream(dir.path / "Save.bak") << good;
  fs::create_directory(dir.path / "Save");  // every save fails, the backup is the progress

  game::Options o;
  o.data_dir = dir.path;
  o.lang = lang;
  o.seed = 3;
  std::vector<int> exits;
  qtfront::AppParts parts;
  parts.exit = [&](int status) { exits.push_back(status); };
  auto& qt = testing_support::qt_app<QGuiApplication>("save_notice_test");
  qt.setQuitOnLastWindowClosed(false);
  auto app = std::make_unique<qtfront::App>(qt, o, parts);
  // As the program starts: the record is read off the window's thread.
  ASSERT_FALSE(app->start("save_notice_test", qtfront::App::Start::window_first).has_value());
  ASSERT_TRUE(run_until([&] { return app->main_started(); }));
  core::Save& save = app->game()->save();
  EXPECT_EQ(save.save.coint_count, 777);

  testing_support::Sheet sheet;
  const QString restored = QString::fromStdString(sheet.text("Info.SaveRestored", lang));
  const QString failed = QString::fromStdString(sheet.text("Info.SaveFailed.NotAFile", lang));
  int failures_told = 0;
  app->game()->events().info_wait_event.subscribe([&](const std::string& t) { failures_told += t == failed.toStdString(); });
  const auto shows = [&](const QString& t) { return on_screen(app->window()->contentItem(), t); };
  const auto keep_picture = [&](const char* name) {
    const char* to = std::getenv("CHESTBOUND_KEEP_SHOTS");
    if (!to) return;
    run_until([] { return false; }, 400);  // the notice fades in
    app->window()->grabWindow().save(QString::fromStdString((fs::path(to) / name).string()));
  };

  ASSERT_TRUE(run_until([&] { return shows(restored); })) << "the restored record was not told";
  keep_picture(("notice_restored_" + lang + ".png").c_str());
  ASSERT_TRUE(run_until([&] { return !shows(restored); }));

  // A save moment: the write fails on the writer's thread, the window hears of it.
  app->game()->pause();
  ASSERT_TRUE(run_until([&] { return shows(failed); })) << "the failing save was not told";
  keep_picture(("notice_save_failed_" + lang + ".png").c_str());
  EXPECT_TRUE(save.save_failed());
  app->game()->resume();
  ASSERT_TRUE(run_until([&] { return !shows(failed); }));

  // The game keeps trying at each save moment, without telling again.
  app->game()->pause();
  app->game()->resume();
  app->game()->quit();
  EXPECT_TRUE(save.save_failed());
  EXPECT_EQ(failures_told, 1);
  EXPECT_EQ(read_file(dir.path / "Save.bak"), good);
  app.reset();
}

// Runs a program on a data directory until it ends or `seconds` pass; the exit status, or -1
// when it had to be killed.
int run_binary(const std::string& bin, const fs::path& data, double seconds) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(bin.c_str(), bin.c_str(), "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  return -1;
}

// A FIFO under the record's name never holds the game up: it starts, and a stop signal ends it
// as a normal quit, which writes the record in the FIFO's place.
TEST_F(SaveNotice, FifoUnderTheRecordsNameNeverBlocksAndASignalEndsTheGame) {
  auto& a = app();
  ASSERT_EQ(::mkfifo((a.data() / "Save").c_str(), 0644), 0);
  a.limit = std::chrono::seconds(60);
  // Pictures until the first run's language panel is up, then the signal the desktop sends.
  constexpr int kShots = 150;
  const auto up = [&] {
    for (int i = 0; i < kShots; ++i)
      if (read_file(a.dir() / ("up" + std::to_string(i) + ".png.txt")).find("#language_panel") != std::string::npos)
        return true;
    return false;
  };
  const auto run = a.run_to(a.shots("up", std::vector<double>(kShots, 0.2)) + "wait 3600\n", up, SIGTERM);
  EXPECT_EQ(run.status, 0) << run.err;
  ASSERT_TRUE(fs::is_regular_file(a.data() / "Save"));
  EXPECT_NO_THROW(nlohmann::json::parse(read_file(a.data() / "Save")));
}

// Without a window, a record that cannot be written makes the runner fail.
TEST_F(SaveNotice, HeadlessRunnerFailsWhenTheRecordCannotBeWritten) {
  testing_support::TempDir dir{"chestbound_headless"};
  EXPECT_EQ(run_binary(CHESTBOUND_HEADLESS_BIN, dir.path, 60), 0);
  fs::remove(dir.path / "Save");
  fs::create_directory(dir.path / "Save");
  EXPECT_EQ(run_binary(CHESTBOUND_HEADLESS_BIN, dir.path, 60), 1);
}

}  // namespace
