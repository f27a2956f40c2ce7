// The hero pages in the real window offscreen: from the main panel through the roster to a hero's
// page, a level-up, a new look and a new active hero, back to the roster and the main panel, and
// the record on disk afterwards.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/files.h"
#include "support/text_sheet.h"

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::read_file;
using testing_support::Sheet;
using testing_support::split;

namespace {

// The texts of one picture: a text, then "#name" when its item is named; a named container comes
// before the texts inside it.
struct Shot {
  std::vector<std::string> lines;
  bool has(const std::string& l) const { return std::find(lines.begin(), lines.end(), l) != lines.end(); }
  std::string named(const std::string& name) const {
    for (std::size_t i = 1; i < lines.size(); ++i)
      if (lines[i] == "#" + name && !lines[i - 1].empty() && lines[i - 1][0] != '#') return lines[i - 1];
    return {};
  }
  // The first text inside a named container.
  std::string inside(const std::string& name) const {
    auto it = std::find(lines.begin(), lines.end(), "#" + name);
    for (; it != lines.end(); ++it)
      if (!it->empty() && (*it)[0] != '#') return *it;
    return {};
  }
  // The coins of the balance strip (the second of its four counters).
  std::string coins() const {
    auto it = std::find(lines.begin(), lines.end(), "#score");
    return lines.end() - it > 2 ? *(it + 2) : std::string{};
  }
};

class HeroWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("chestbound-heroes-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("CHESTBOUND_SILENT", "1", 1);
    ::setenv("CHESTBOUND_SCENE_TEXTS", "1", 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  int launch(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    const std::string app = CHESTBOUND_APP_BIN;
    const std::string data = (dir_ / "data").string(), s = (dir_ / "script.txt").string();
    const std::string err = (dir_ / "stderr.txt").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (std::freopen(err.c_str(), "w", stderr) == nullptr) ::_exit(127);
      // No ad fills: a level-up then goes on 1.05 s later instead of waiting behind an interstitial.
      ::execl(app.c_str(), app.c_str(), "--data-dir", data.c_str(), "--script", s.c_str(), "--seed", "1",
              "--ads-fill", "0", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline) {
      if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    ADD_FAILURE() << "the app did not finish its script";
    return -1;
  }
  // Pictures of one moment: a few, ever further apart, so that a slow machine still shows the
  // step; the test reads the first that shows what it waits for.
  std::string shots(const std::string& name) const {
    std::string out;
    for (int i = 0; i < kTries; ++i)
      out += "wait " + std::string(i == 0 ? "0.4" : i == 1 ? "0.6" : "1.6") + "\nscreenshot " +
             (dir_ / (name + std::to_string(i) + ".png")).string() + "\n";
    return out;
  }
  Shot read_shot(const std::string& name, int i) const {
    const fs::path p = dir_ / (name + std::to_string(i) + ".png.txt");
    EXPECT_TRUE(fs::exists(p)) << p;
    return Shot{split(read_file(p), '\n')};
  }
  Shot first_shot(const std::string& name, const std::function<bool(const Shot&)>& ready) const {
    for (int i = 0; i < kTries - 1; ++i)
      if (Shot s = read_shot(name, i); ready(s)) return s;
    return read_shot(name, kTries - 1);
  }
  static constexpr int kTries = 3;
  json record() const { return json::parse(read_file(dir_ / "data" / "Save")); }

  fs::path dir_;
  Sheet sheet_;
};

TEST_F(HeroWindow, LevelUpLookAndChoiceShowOnEveryPageAndStayInTheRecord) {
  // A player with a name, then a second hero ready to rise and coins for it.
  ASSERT_EQ(launch("wait 1\npress language_panel.New_Language 0\nwait 0.3\ntype Ash\npress Name_panel.Ok\n"
                   "wait 0.4\nquit\n"),
            0)
      << read_file(dir_ / "stderr.txt");
  json rec = record();
  json knight = rec["list_hero"][0];
  knight["id"] = 14;
  knight["rarity"] = 2;
  knight["power"] = 30;
  knight["skin_open"] = {0, 1};
  rec["list_hero"].push_back(knight);
  rec["coint_count"] = 100;
  std::ofstream(dir_ / "data" / "Save") << rec.dump();

  const std::string script = "wait 0.6\n" + shots("main") +
                             "press Hero_check_index.Open\n" + shots("roster") +
                             "press Hero_full_info.Open_panel 14\n" + shots("before") +
                             "press Hero_full_info.Up_LV\nwait 0.3\npress Hero_full_info.Up_LV\nwait 0.8\n" +
                             shots("after") + "press Hero_full_info.Skin_right\n" + shots("look") +
                             "press Hero_full_info.Chose\n" + shots("chosen") +
                             "press Hero_check_index.Open\n" + shots("roster_again") + "back\n" +
                             shots("main_again") + "quit\n";
  ASSERT_EQ(launch(script), 0) << read_file(dir_ / "stderr.txt");
  const std::string err = read_file(dir_ / "stderr.txt");
  EXPECT_EQ(err.find("qrc:"), std::string::npos) << err;
  EXPECT_EQ(err.find("UI: no"), std::string::npos) << err;

  const std::string first = sheet_.text("Hero.Name_0"), second = sheet_.text("Hero.Name_14");
  auto on = [](const char* panel) { return [panel](const Shot& s) { return s.has(std::string("#") + panel); }; };
  const Shot main = first_shot("main", on("main_panel"));
  EXPECT_EQ(main.named("active_name_t"), first);

  const Shot roster = first_shot("roster", [](const Shot& s) { return s.has("#card_14"); });
  EXPECT_TRUE(roster.has("#chose_0"));
  EXPECT_FALSE(roster.has("#chose_14"));
  EXPECT_EQ(roster.named("count_hero_t"), "2/47");
  EXPECT_TRUE(roster.has("#ready_14"));

  const Shot before = first_shot("before", [&](const Shot& s) { return s.named("name_t") == second; });
  EXPECT_EQ(before.named("name_t"), second);
  EXPECT_EQ(before.named("power_lv_t"), "1");
  EXPECT_EQ(before.inside("power_t"), "30/20");
  EXPECT_EQ(before.named("price_t"), "20");
  EXPECT_EQ(before.coins(), "100");

  // One level-up for two presses within the guard, also in the last picture of that moment.
  const Shot after = first_shot("after", [](const Shot& s) { return s.named("power_lv_t") == "2"; });
  EXPECT_EQ(after.named("power_lv_t"), "2");
  EXPECT_EQ(after.inside("power_t"), "10/30");
  EXPECT_EQ(after.named("price_t"), "35");
  EXPECT_EQ(after.coins(), "80");
  EXPECT_EQ(read_shot("after", kTries - 1).named("power_lv_t"), "2");

  const std::string look_name = sheet_.text("Hero.SkinName_14_1");
  const Shot look = first_shot("look", [&](const Shot& s) { return s.named("skin_t") == look_name; });
  EXPECT_EQ(look.named("skin_t"), look_name);

  const Shot chosen = first_shot("chosen", on("main_panel"));
  EXPECT_TRUE(chosen.has("#main_panel"));
  EXPECT_EQ(chosen.named("active_name_t"), second);
  EXPECT_EQ(chosen.named("active_power_lv_t"), "2");

  const Shot again = first_shot("roster_again", on("hero_panel"));
  EXPECT_TRUE(again.has("#chose_14"));
  EXPECT_FALSE(again.has("#chose_0"));

  const Shot back = first_shot("main_again", on("main_panel"));
  EXPECT_TRUE(back.has("#main_panel"));
  EXPECT_EQ(back.named("active_name_t"), second);

  const json saved = record();
  EXPECT_EQ(saved["coint_count"], 80);
  EXPECT_EQ(saved["hero_active_n"], 1);
  const json& h = saved["list_hero"][1];
  EXPECT_EQ(h["id"], 14);
  EXPECT_EQ(h["power_lv"], 2);
  EXPECT_EQ(h["power"], 10);
  EXPECT_EQ(h["skin_active"], 1);
}

}  // namespace
