// Drives the real window offscreen with play scripts and checks what it showed and what it stored.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/app_run.h"
#include "support/files.h"

namespace fs = std::filesystem;
using testing_support::read_file;

namespace {

// One run of the app in a data directory of its own.
class AppRun : public testing_support::WindowTest {
 protected:
  auto run(const std::string& script, const std::string& flags = "") { return app().run(script, flags); }
  // Whether the named screenshot showed a text or a "#name" line.
  bool shows(const std::string& shot, const std::string& what) { return app().read_shot(shot).has(what); }
  nlohmann::json record() { return app().record(); }
  std::string shot(const std::string& name) { return app().shot(name); }
};

TEST_F(AppRun, FirstRunChoosesLanguageAndNameThenReturnsToMainPanel) {
  const auto first = run(shot("loading") + "wait 1\n" + shot("language") +
                        "press language_panel.New_Language 8\n"
                        "wait 0.4\n" + shot("name") +
                        "press Name_panel.Ok\n"
                        "wait 0.3\n" + shot("empty") +
                        "type Mira <b>of the North</b>\n"
                        "press Name_panel.Chose 20\n"
                        "wait 0.3\n"
                        "press Name_panel.Ok\n"
                        "wait 0.5\n" + shot("main") + "quit\n",
                        "--lang English");
  ASSERT_EQ(first.status, 0) << first.err;

  EXPECT_TRUE(shows("loading", sheet_.text("Load.Title", "English")));
  EXPECT_TRUE(shows("language", "#language_panel"));
  EXPECT_TRUE(shows("language", sheet_.text("Language.Title", "English")));

  EXPECT_TRUE(shows("name", "#name_panel"));
  EXPECT_TRUE(shows("name", sheet_.text("Name.Title_new", "ChineseUp")));
  EXPECT_FALSE(shows("name", "#back_b"));
  EXPECT_FALSE(shows("name", "#menu_b"));
  EXPECT_TRUE(shows("empty", sheet_.text("Info.Name", "ChineseUp")));
  EXPECT_TRUE(shows("empty", "#name_panel"));

  EXPECT_TRUE(shows("main", "#main_panel"));
  EXPECT_FALSE(shows("main", "#name_panel"));
  EXPECT_TRUE(shows("main", sheet_.text("Page.Play", "ChineseUp")));

  const auto rec = record();
  EXPECT_TRUE(rec.at("new_game").get<bool>());
  EXPECT_EQ(rec.at("language_n").get<int>(), 8);
  EXPECT_EQ(rec.at("icon_hero_n").get<int>(), 20);
  // Typed text is kept as typed, markup and all: it is never read as markup.
  EXPECT_EQ(rec.at("name_hero").get<std::string>(), "Mira <b>of the North</b>");

  for (int again = 0; again < 2; ++again) {
    const auto next = run("wait 1\n" + shot("returning") + "quit\n", "--lang Russian");
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_TRUE(shows("returning", "#main_panel"));
    EXPECT_FALSE(shows("returning", "#language_panel"));
    EXPECT_TRUE(shows("returning", sheet_.text("Page.Play", "ChineseUp")));
    EXPECT_EQ(record().at("language_n").get<int>(), 8);
  }
}

TEST_F(AppRun, BackFollowsThePagesAndQuitsFromTheMainPanelWritingTheRecord) {
  ASSERT_EQ(run("wait 1\npress language_panel.New_Language 0\nwait 0.3\ntype Ash\npress Name_panel.Ok\nwait 0.4\nquit\n")
                .status,
            0);
  const auto r = run("wait 1\n"
                    "press Statistics_panel.Open\nwait 0.3\n" + shot("stats") +
                    "press Name_panel.Open\nwait 0.3\n" + shot("rename") +
                    "back\nwait 0.3\n" + shot("stats_again") +
                    "back\nwait 0.3\n" + shot("main") +
                    "press Menu_panel.Open\nwait 0.3\n"
                    "press Menu_panel.Music\nwait 0.3\n" + shot("menu") +
                    "back\nwait 1.3\n" + shot("menu_closed") +
                    "press Shop_panel.Open\nwait 0.3\n" + shot("shop") +
                    "back\nwait 0.3\n"
                    "back\nwait 5\n" + shot("too_late"));
  ASSERT_EQ(r.status, 0) << r.err;

  EXPECT_TRUE(shows("stats", "#statistics_panel"));
  EXPECT_TRUE(shows("stats", "#back_b"));
  EXPECT_TRUE(shows("rename", "#name_panel"));
  EXPECT_TRUE(shows("rename", "#back_b"));  // reached later, the name panel has both buttons
  EXPECT_TRUE(shows("rename", "#menu_b"));
  EXPECT_TRUE(shows("rename", sheet_.text("Name.Title_change", "English")));
  EXPECT_TRUE(shows("stats_again", "#statistics_panel"));
  EXPECT_TRUE(shows("main", "#main_panel"));
  EXPECT_FALSE(shows("main", "#statistics_panel"));
  EXPECT_TRUE(shows("menu", "#menu_panel"));
  EXPECT_FALSE(shows("menu_closed", "#menu_panel"));
  EXPECT_TRUE(shows("menu_closed", "#main_panel"));
  EXPECT_TRUE(shows("shop", "#shop_panel"));
  EXPECT_TRUE(shows("shop", "#score"));
  // Back on the main panel ended the game before the long wait was over, and wrote the record.
  EXPECT_FALSE(fs::exists(dir_ / "too_late.png"));
  EXPECT_FALSE(record().at("music").get<bool>());
}

// Width and height of a PNG file, from its header.
std::pair<int, int> png_size(const fs::path& file) {
  const std::string b = read_file(file);
  if (b.size() < 24) return {0, 0};
  auto be32 = [&](std::size_t at) {
    return (static_cast<unsigned char>(b[at]) << 24) | (static_cast<unsigned char>(b[at + 1]) << 16) |
           (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
  };
  return {be32(16), be32(20)};
}

TEST_F(AppRun, AFirstRunWithTheKeyboardAlone) {
  // Tab moves the focus, Return or Space presses; the name is typed as keys; Esc is the back key,
  // which asks before it quits.
  const auto r = run("wait 1\n" + shot("language") +
                        "key Tab Return\nwait 0.6\n" + shot("name") +
                        "keys Mira\n"
                        "key Tab Tab Tab Tab Space\nwait 0.3\n"
                        "key Shift+Tab Shift+Tab Shift+Tab Shift+Tab Return\nwait 0.6\n" + shot("main") +
                        "key Tab Return\nwait 0.5\n" + shot("menu") +
                        "key F11\nwait 0.3\n" + shot("full") +
                        "key F11\nwait 0.3\n" + shot("windowed") +
                        "key Escape\nwait 1.5\n" + shot("menu_closed") +
                        // On the main panel one Esc only asks; once the question has gone, the
                        // next asks again, and a second within two seconds quits.
                        "key Escape\nwait 0.5\n" + shot("asked") +
                        "wait 2\n" + shot("asked_no_more") +
                        "key Escape\nwait 0.5\n" + shot("asked_again") +
                        "key Escape\nwait 5\n" + shot("too_late"),
                        "--lang English");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(shows("language", "#language_panel"));
  EXPECT_TRUE(shows("name", "#name_panel"));
  EXPECT_TRUE(shows("main", "#main_panel"));
  EXPECT_FALSE(shows("main", "#name_panel"));
  EXPECT_TRUE(shows("menu", "#menu_panel"));
  EXPECT_NE(png_size(dir_ / "full.png"), png_size(dir_ / "windowed.png"));
  EXPECT_EQ(png_size(dir_ / "windowed.png"), png_size(dir_ / "main.png"));
  EXPECT_FALSE(shows("menu_closed", "#menu_panel"));
  const std::string ask = sheet_.text("Info.QuitAgain", "English");
  EXPECT_TRUE(shows("asked", ask));
  EXPECT_TRUE(shows("asked", "#main_panel"));
  EXPECT_FALSE(shows("asked_no_more", ask));
  EXPECT_TRUE(shows("asked_again", ask));
  EXPECT_FALSE(fs::exists(dir_ / "too_late.png"));  // the second Esc quit the game
  const auto rec = record();
  EXPECT_EQ(rec.at("name_hero").get<std::string>(), "Mira");
  EXPECT_EQ(rec.at("icon_hero_n").get<int>(), 2);
  EXPECT_EQ(rec.at("language_n").get<int>(), 0);
}

TEST_F(AppRun, TheWindowOpensWhereThePlayerLeftIt) {
  ASSERT_EQ(run("wait 0.5\nquit\n").status, 0);
  ASSERT_TRUE(fs::exists(dir_ / "data" / "Window.ini"));
  std::ofstream(dir_ / "data" / "Window.ini") << "[window]\ngeometry=@Rect(20 30 360 640)\n";
  ASSERT_EQ(run("wait 0.5\n" + shot("placed") + "quit\n").status, 0);
  EXPECT_EQ(png_size(dir_ / "placed.png"), std::make_pair(360, 640));
  // A place no screen can show is not used.
  std::ofstream(dir_ / "data" / "Window.ini") << "[window]\ngeometry=@Rect(90000 90000 360 640)\n";
  ASSERT_EQ(run("wait 0.5\n" + shot("lost") + "quit\n").status, 0);
  EXPECT_NE(png_size(dir_ / "lost.png"), std::make_pair(360, 640));
}

// Under an umask that opens everything to everyone, the folder the game makes and every file it
// writes there (the record, its copies, the log, the window's place) stay the player's alone.
TEST_F(AppRun, TheDataFolderStaysThePlayersAloneWhateverTheUmask) {
  fs::remove_all(app().data());
  const mode_t old = ::umask(0);
  const auto r = run("wait 0.5\nquit\n");
  ::umask(old);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_TRUE(fs::exists(app().data() / "Window.ini"));
  std::vector<fs::path> all{app().data()};
  for (const auto& e : fs::recursive_directory_iterator(app().data())) all.push_back(e.path());
  for (const fs::path& p : all) {
    struct stat st {};
    ASSERT_EQ(::lstat(p.c_str(), &st), 0) << p;
    EXPECT_EQ(st.st_mode & 07777, S_ISDIR(st.st_mode) ? 0700u : 0600u) << std::oct << (st.st_mode & 07777) << " " << p;
  }
}

TEST_F(AppRun, ScriptMistakesStopTheGameNamingTheLine) {
  struct Case {
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"wait 0.2\njump high\n", "script.txt:2: unknown command 'jump'"},
      {"wait 0.2\n\npress Nobody.Open\n", "script.txt:3: unknown component 'Nobody'"},
      {"press Menu_panel.Fly\n", "script.txt:1: unknown operation 'Menu_panel.Fly'"},
      {"wait soon\n", "script.txt:1: wait wants seconds"},
      {"type Nobody.field hello\n", "script.txt:1: no input field has the focus"},
  };
  for (const auto& c : cases) {
    const auto r = run(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.script << " gave: " << r.err;
  }
}

TEST_F(AppRun, WrongFlagsGetOneLineAndStatusTwo) {
  for (const std::string flags : {"--fly", "--lang Klingon", "--seed -3", "--quit-after"}) {
    const auto r = run("quit\n", flags);
    EXPECT_EQ(r.status, 2) << flags;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << flags << ": " << r.err;
  }
}

}  // namespace
