// The gifts and the interstitials in the real window offscreen, through the desktop's house ads:
// a gift watched to its end pays into the record; with nothing to show, a due interstitial lets
// the chest open 1.05 s later.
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

// A screenshot's visible texts: a named container's "#name" comes before the texts inside it.
struct Shot {
  std::vector<std::string> lines;
  bool has(const std::string& l) const { return std::find(lines.begin(), lines.end(), l) != lines.end(); }
  // The text of a named text item (its name follows it).
  std::string named(const std::string& name) const {
    for (std::size_t i = 1; i < lines.size(); ++i)
      if (lines[i] == "#" + name && !lines[i - 1].empty() && lines[i - 1][0] != '#') return lines[i - 1];
    return {};
  }
  // The n-th text after a named item.
  std::string after(const std::string& name, std::size_t n = 1) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] != "#" + name) continue;
      for (std::size_t j = i + 1; j < lines.size(); ++j)
        if (!lines[j].empty() && lines[j][0] != '#' && --n == 0) return lines[j];
    }
    return {};
  }
};

class AdsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("chestbound-ads-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("CHESTBOUND_SILENT", "1", 1);
    ::setenv("CHESTBOUND_SCENE_TEXTS", "1", 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir_);
  }

  // A player who has chosen a language and a name, with the record changed by `change`.
  fs::path player(const std::function<void(json&)>& change) {
    const fs::path d = dir_;
    fs::create_directories(d / "data");
    EXPECT_EQ(launch(d, "wait 1\npress language_panel.New_Language 0\nwait 0.3\ntype Ash\npress Name_panel.Ok\n"
                        "wait 0.4\nquit\n", {}, false),
              0)
        << read_file(d / "stderr.txt");
    json rec = json::parse(read_file(d / "data" / "Save"));
    change(rec);
    std::ofstream(d / "data" / "Save") << rec.dump();
    return d;
  }

  // Runs the app on a script; with `until_done` the screenshot "done" ends the run (the app is
  // killed, so what is on disk is what the game wrote by itself).
  int launch(const fs::path& d, const std::string& script, std::vector<std::string> flags, bool until_done) {
    std::ofstream(d / "script.txt") << script;
    const std::string app = CHESTBOUND_APP_BIN;
    std::vector<std::string> args{app, "--data-dir", (d / "data").string(), "--script", (d / "script.txt").string(),
                                  "--seed", "1"};
    args.insert(args.end(), flags.begin(), flags.end());
    const std::string err = (d / "stderr.txt").string();
    const pid_t pid = ::fork();
    if (pid == 0) {
      if (std::freopen(err.c_str(), "w", stderr) == nullptr) ::_exit(127);
      std::vector<char*> argv;
      for (auto& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(app.c_str(), argv.data());
      ::_exit(127);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    while (std::chrono::steady_clock::now() < deadline) {
      if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      if (until_done && fs::exists(d / "done.png.txt")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return 0;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    ADD_FAILURE() << "the app did not finish its script";
    return -1;
  }

  std::string shot(const std::string& name) const { return "screenshot " + (dir_ / (name + ".png")).string() + "\n"; }
  Shot read_shot(const std::string& name) const {
    return Shot{split(read_file(dir_ / (name + ".png.txt")), '\n')};
  }

  fs::path dir_;
  Sheet sheet_;
};

TEST_F(AdsWindow, GiftWatchedToItsEndPaysAndIsTakenWithTheCountdownRunning) {
  const fs::path d = player([](json&) {});
  const std::string script = "wait 2.5\npress Ads_panel.Open\nwait 0.6\n" + shot("gifts") +
                             "press Ads_panel.Show_ads_reward 1\nwait 4\n" + shot("watching") +
                             "wait 8.5\n" + shot("reward") + "press Add_reward.Show_open_chest\nwait 1.5\n" +
                             shot("back") + "wait 1.2\n" + shot("done") + "wait 600\n";
  ASSERT_EQ(launch(d, script, {"--ads-fill", "1"}, true), 0);
  const std::string err = read_file(d / "stderr.txt");
  EXPECT_EQ(err.find("qrc:"), std::string::npos) << err;

  const Shot gifts = read_shot("gifts");
  EXPECT_EQ(gifts.after("gift_button_1"), sheet_.text("Ads.Watch"));

  // Mid-way the ad counts down to the gift and pays nothing yet.
  const Shot watching = read_shot("watching");
  ASSERT_TRUE(watching.has("#house_rewarded"));
  EXPECT_TRUE(watching.has("#ad_close"));
  EXPECT_FALSE(watching.has("#test_mark"));
  const std::string left = watching.after("countdown");
  EXPECT_TRUE(left == "7 s" || left == "6 s" || left == "5 s") << left;

  // Paid: the reward panel shows the cristals with the banner under it.
  const Shot reward = read_shot("reward");
  EXPECT_FALSE(reward.has("#house_rewarded"));
  EXPECT_TRUE(reward.has("#addreward_panel"));
  EXPECT_TRUE(reward.has("+100"));
  EXPECT_TRUE(reward.has("#house_banner"));

  // Back on the gifts, gift 1 taken and the countdown running.
  const Shot back = read_shot("back");
  const Shot done = read_shot("done");
  ASSERT_TRUE(back.has("#ads_panel"));
  EXPECT_EQ(back.after("gift_button_1"), sheet_.text("Ads.Taken"));
  EXPECT_EQ(back.after("gift_button_0"), sheet_.text("Ads.Watch"));
  const std::string timer = sheet_.text("Ads.Timer") + " 00:01:5";
  EXPECT_EQ(back.named("gifts_timer").rfind(timer, 0), 0u) << back.named("gifts_timer");
  EXPECT_NE(back.named("gifts_timer"), done.named("gifts_timer"));
  EXPECT_FALSE(back.has("#house_banner"));

  const json rec = json::parse(read_file(d / "data" / "Save"));
  EXPECT_EQ(rec["cristals_count"], 100);
  EXPECT_EQ(rec["ads_reward_show"], json({false, true, false}));
  EXPECT_EQ(rec["start_ads_timer"], true);
}

TEST_F(AdsWindow, WithNothingToShowADueInterstitialLetsTheChestOpenAfterItsDelay) {
  const fs::path d = player([](json& r) { r["cristals_count"] = 80; });
  // Past the 42-second grace; the press runs 0.1 s after the click, the chest 1.05 s later.
  const std::string script = "wait 48\npress Chest_panel.Open_chest_3\nwait 0.6\n" + shot("waiting") + "wait 1.2\n" +
                             shot("done") + "wait 600\n";
  ASSERT_EQ(launch(d, script, {"--ads-fill", "0"}, true), 0);
  const Shot waiting = read_shot("waiting");
  EXPECT_TRUE(waiting.has("#ads_cover"));
  EXPECT_FALSE(waiting.has("#house_interstitial"));
  EXPECT_FALSE(waiting.has("#addreward_panel"));
  const Shot done = read_shot("done");
  EXPECT_TRUE(done.has("#addreward_panel"));
  EXPECT_FALSE(done.has("#house_interstitial"));
  EXPECT_FALSE(done.has("#ads_cover"));
}

}  // namespace
