// Every language's texts fit where the window shows them, at each text size the player can choose:
// on the main panel and the pages most players open, no text is elided, cut at its line limit, or
// runs past its box or a clipping parent.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/app_run.h"
#include "support/files.h"

using nlohmann::json;
using testing_support::read_file;

namespace {

class TextFit : public testing_support::WindowTest {};

// The panels visited in each language: the operation that opens one, and the one that leaves it.
struct Page {
  const char* name;
  const char* open;
  const char* leave;
};
const std::vector<Page> kPages = {
    {"modes", "press Event_chose_panel.Open", "press Panel_Manager.Back_main"},
    {"stats", "press Statistics_panel.Open", "press Panel_Manager.Back_main"},
    {"pass", "press Pass_panel.Open", "press Panel_Manager.Back_main"},
    {"shop", "press Shop_panel.Open", "press Panel_Manager.Back_main"},
    {"hero", "press Hero_full_info.Open_panel 0", "press Panel_Manager.Back_main"},
    {"odds", "press Odds_panel.Open 0", "press Odds_panel.Close"},
    {"menu", "press Menu_panel.Open", "press Menu_panel.Close"},
    {"name", "press Name_panel.Open", "press Panel_Manager.Back_main"},
};

TEST_F(TextFit, EveryLanguageFitsTheMainPanelAndTheCommonPages) {
  auto& a = app();
  a.flags = {"--seed", "1"};
  // A returning player in the longest-named mode, with timers on every mode and the pass to buy.
  ASSERT_TRUE(a.player([](json& r) {
    r["event_n"] = 11;
    r["ticket_count"] = 20;
    r["new_gameEvent"] = std::vector<bool>(12, false);
    r["coint_count"] = 12850;
    r["cristals_count"] = 950;
  }));
  for (const int size : {100, 150}) {
    SCOPED_TRACE("text at " + std::to_string(size) + " %");
    std::ofstream(a.data() / "settings.json") << "{\"text_size\": " << size << "}";
    std::string script = "wait 1\n";
    std::vector<std::string> shots;
    for (int lang = 0; lang < 9; ++lang) {
      const std::string l = std::to_string(lang);
      script += "press language_panel.New_Language " + l + "\nwait 0.5\n" + a.shot("main_" + l);
      shots.push_back("main_" + l);
      for (const Page& p : kPages) {
        const std::string name = std::string(p.name) + "_" + l;
        script += std::string(p.open) + "\nwait 0.5\n" + a.shot(name) + p.leave + "\nwait 0.3\n";
        shots.push_back(name);
      }
    }
    const auto run = a.run(script + "quit\n");
    ASSERT_EQ(run.status, 0) << run.err;

    for (const std::string& s : shots) {
      const auto cut = a.dir() / (s + ".png.cut.txt");
      ASSERT_TRUE(std::filesystem::exists(cut)) << s;
      const std::string misfits = read_file(cut);
      EXPECT_TRUE(misfits.empty()) << "texts that do not fit on " << s << " (language " << s.substr(s.size() - 1)
                                   << ", text at " << size << " %):\n" << misfits;
    }
  }
}

}  // namespace
