// Play scripts on a layout whose panels are built when first shown: a picture, typing or a key on
// the main screen waits while a panel is still being built; on the loading screen nothing waits.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <fstream>
#include <string>
#include <vector>

#include "qt/script_runner.h"
#include "support/files.h"
#include "support/qt_loop.h"

namespace {

QCoreApplication& app() { return testing_support::qt_app<QCoreApplication>("script_runner_test"); }

struct Played {
  std::vector<std::string> done;  // "shot NAME" and "type TEXT", in order
  bool settled_when_shot = false;
  int polls = 0;  // how often the layout was asked whether it is settled
};

Played play(const std::string& script, bool ready, int busy_polls) {
  app();
  // A folder per run: ctest runs the tests of this program side by side, and two builds' suites
  // may run at once on one machine.
  const testing_support::TempDir dir{"chestbound_script"};
  const std::string file = (dir.path / "script.txt").string();
  std::ofstream(file) << script;
  Played p;
  int polls = 0;
  bool quit = false;
  qtfront::ScriptHost h;
  h.ready = [&] { return ready; };
  h.settled = [&] { return ++polls > busy_polls; };
  h.press = [](const std::string&, const std::vector<int>&) { return true; };
  h.has_component = [](const std::string&) { return true; };
  h.is_input = [](const std::string&) { return false; };
  h.type = [&](const std::string&, const std::string& text) {
    p.done.push_back("type " + text);
    return true;
  };
  h.back = [] {};
  h.key = [](const std::string&) { return true; };
  h.key_text = [](const std::string&) {};
  h.screenshot = [&](const std::string& f, std::string&) {
    p.done.push_back("shot " + f);
    p.settled_when_shot = polls > busy_polls;
    return true;
  };
  h.quit = [&] { quit = true; };
  h.fail = [&](const std::string& m) {
    p.done.push_back("fail " + m);
    quit = true;
  };
  qtfront::ScriptRunner r(QString::fromStdString(file), h);
  EXPECT_TRUE(r.load());
  r.start();
  EXPECT_TRUE(testing_support::run_until([&] { return quit; }));
  p.polls = polls;
  return p;
}

TEST(ScriptLayout, PicturesAndTypingOnTheMainScreenWaitForPanelsBeingBuilt) {
  const Played p = play("type Mira\nscreenshot a.png\nquit\n", true, 5);
  EXPECT_EQ(p.done, (std::vector<std::string>{"type Mira", "shot a.png"}));
  EXPECT_TRUE(p.settled_when_shot);
}

TEST(ScriptLayout, TheLoadingScreenIsPicturedAsItIs) {
  const Played p = play("screenshot loading.png\nquit\n", false, 1000000);
  EXPECT_EQ(p.done, (std::vector<std::string>{"shot loading.png"}));
  EXPECT_EQ(p.polls, 0);
}

}  // namespace
