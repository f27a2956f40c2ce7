// The road, the pass and the shop in the real window offscreen: a road claim tapped through and
// back on the road, the pass bought and a level bought, a bundle bought and the free gift taken,
// back in the shop after each, then the record on disk.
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

// The texts of one picture: a text, then "#name" when its item is named.
struct Shot {
  std::vector<std::string> lines;
  bool has(const std::string& l) const { return std::find(lines.begin(), lines.end(), l) != lines.end(); }
  std::string named(const std::string& name) const {
    for (std::size_t i = 1; i < lines.size(); ++i)
      if (lines[i] == "#" + name && !lines[i - 1].empty() && lines[i - 1][0] != '#') return lines[i - 1];
    return {};
  }
};

class ProgressionWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("chestbound-progression-" + std::to_string(::getpid()));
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
      ::execl(app.c_str(), app.c_str(), "--data-dir", data.c_str(), "--script", s.c_str(), "--seed", "1",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
    while (std::chrono::steady_clock::now() < deadline) {
      if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    ADD_FAILURE() << "the app did not finish its script";
    return -1;
  }
  std::string shot(const std::string& name) const { return "screenshot " + (dir_ / (name + ".png")).string() + "\n"; }
  Shot read_shot(const std::string& name) const {
    EXPECT_TRUE(fs::exists(dir_ / (name + ".png"))) << name;
    return Shot{split(read_file(dir_ / (name + ".png.txt")), '\n')};
  }
  json record() const { return json::parse(read_file(dir_ / "data" / "Save")); }

  fs::path dir_;
  Sheet sheet_;
};

// The reward panel shows one picture for a single reward; a tap after its block closes it.
const char* kTapAway = "wait 1.2\npress Add_reward.Show_open_chest\nwait 1.2\n";

TEST_F(ProgressionWindow, ClaimBuyAndTakeThenBackOnThePageAndInTheRecord) {
  ASSERT_EQ(launch("wait 1\npress language_panel.New_Language 0\nwait 0.3\ntype Ash\npress Name_panel.Ok\n"
                   "wait 0.4\nquit\n"),
            0)
      << read_file(dir_ / "stderr.txt");
  const json road = json::parse(read_file(fs::path(CHESTBOUND_DATA_DIR) / "booty_road.json"));
  const int threshold = road["nodes"][0]["threshold"];
  const int road_coins = road["nodes"][0]["count"];
  ASSERT_EQ(road["nodes"][0]["kind"], "coins");
  json rec = record();
  rec["booty_count"] = threshold;
  rec["cristals_count"] = 500;
  rec["coint_count"] = 0;
  rec["ticket_count"] = 0;
  rec["shop_free_add"] = false;
  rec["shop_free"] = 0;
  rec["shop_free_count"] = 30;
  rec["dateTime_shop_free"] = "2999-01-01T00:00:00";
  std::ofstream(dir_ / "data" / "Save") << rec.dump();

  const std::string script =
      "wait 1\npress Rewards_panel.Open\nwait 0.8\n" + shot("road") +
      "press Reward.Add_reward 0\n" + kTapAway + shot("road_after") +
      "press Panel_Manager.Back\nwait 0.5\npress Pass_panel.Open\nwait 0.8\n" + shot("pass") +
      "press Pass_panel.Buy_pass\n" + kTapAway + shot("pass_bought") +
      "press Pass_panel.Buy_lv\nwait 0.6\n" + shot("pass_level") +
      "press Panel_Manager.Back\nwait 0.5\npress Shop_panel.Open\nwait 0.8\n" +
      "press Shop_panel.Buy_ticket\n" + kTapAway + shot("shop_bought") +
      "press Shop_panel.Add_Free\n" + kTapAway + shot("shop_gift") + "quit\n";
  ASSERT_EQ(launch(script), 0) << read_file(dir_ / "stderr.txt");
  const std::string err = read_file(dir_ / "stderr.txt");
  EXPECT_EQ(err.find("qrc:"), std::string::npos) << err;

  const Shot before = read_shot("road");
  EXPECT_TRUE(before.has("#rewards_panel"));
  EXPECT_TRUE(before.has(sheet_.text("Road.Claim")));
  EXPECT_EQ(before.named("road_booty"), std::to_string(threshold));
  const Shot after = read_shot("road_after");
  EXPECT_TRUE(after.has("#rewards_panel")) << "the reward returns to the road";
  EXPECT_TRUE(after.has("#road_claimed_0"));

  EXPECT_TRUE(read_shot("pass").has("#pass_buy_offer"));
  const Shot bought = read_shot("pass_bought");
  EXPECT_TRUE(bought.has("#pass_panel"));
  EXPECT_TRUE(bought.has("#pass_bought"));
  EXPECT_FALSE(bought.has("#pass_buy_offer"));
  EXPECT_EQ(read_shot("pass_level").named("pass_level"), "1");

  EXPECT_TRUE(read_shot("shop_bought").has("#shop_panel"));
  const Shot gift = read_shot("shop_gift");
  EXPECT_TRUE(gift.has("#shop_panel"));
  const std::string timer = gift.named("gift_timer");
  EXPECT_EQ(timer.size(), 8u) << timer;  // hh:mm:ss until the next gift
  EXPECT_NE(timer, sheet_.text("Shop.Free"));

  const json saved = record();
  EXPECT_TRUE(saved["reward_add"][0]);
  EXPECT_FALSE(saved["reward_add"][1]);
  EXPECT_TRUE(saved["buy_pass"]);
  EXPECT_EQ(saved["lv_pass_count"], 1);
  EXPECT_EQ(saved["cristals_count"], 500 - 400 - 50 - 30);
  EXPECT_EQ(saved["ticket_count"], 20);
  EXPECT_EQ(saved["coint_count"], road_coins + 30);
  EXPECT_TRUE(saved["shop_free_add"]);
}

}  // namespace
