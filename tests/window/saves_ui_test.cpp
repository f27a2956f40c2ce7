// The saves page in the real window, driven with the keyboard: the reset question, an export, play
// on, the import of that file, and the next start on it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/app_run.h"
#include "support/files.h"

namespace fs = std::filesystem;
using testing_support::read_file;

namespace {

class SavesWindow : public testing_support::WindowTest {};

std::vector<fs::path> files_starting(const fs::path& dir, const std::string& prefix) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
  return out;
}

TEST_F(SavesWindow, ExportPlayOnImportWithTheKeyboardAndTheNextStartHasTheExportedRecord) {
  auto& a = app();
  ASSERT_TRUE(a.player([](nlohmann::json& r) { r["coint_count"] = 4321; }));
  const std::string open_page = "wait 1\npress Menu_panel.Open\nwait 0.4\npress Saves_panel.Open\nwait 0.8\n";

  // The page opens on its first step. Tab to the reset: the question starts on keeping the
  // progress, so Return answers no. Then Return opens the export, and Return in the path field
  // exports.
  auto out = a.run(open_page + a.shot("page") + "key Tab Tab Tab Return\nwait 0.6\n" + a.shot("confirm") +
                       "key Return\nwait 0.6\n" + a.shot("kept") + "key Return\nwait 0.6\n" + a.shot("export") +
                       "key Return\n" + a.shots("exported", {0.4, 0.8, 1.6, 3.2}) + "quit\n",
                   "--lang English");
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_TRUE(a.read_shot("page").has("#saves_panel"));
  EXPECT_TRUE(a.read_shot("page").has(sheet_.text("Saves.Reset", "English")));
  EXPECT_TRUE(a.read_shot("confirm").has(sheet_.text("Saves.ResetAsk", "English")));
  EXPECT_TRUE(a.read_shot("kept").has(sheet_.text("Saves.Reset", "English")));
  EXPECT_TRUE(files_starting(a.data() / "backups", "before-reset-").empty());
  EXPECT_TRUE(a.read_shot("export").has(sheet_.text("Saves.ExportHint", "English")));
  const auto exports = files_starting(a.data(), "chestbound-");
  ASSERT_EQ(exports.size(), 1u);
  const std::string exported = read_file(exports[0]);
  EXPECT_EQ(nlohmann::json::parse(exported)["coint_count"], 4321);
  // The file is written off the window's thread, durably: on a loaded machine that takes a while.
  const std::string told = sheet_.text("Saves.Exported", "English") + " " + exports[0].string();
  EXPECT_TRUE(a.first_shot("exported", 4, [&](const auto& shot) { return shot.has(told); }).has(told));

  // The player plays on; then Tab to the import, Return lists it with the export in the path field.
  // A file of another program typed there is refused and changes nothing; Return on the export
  // takes it, and the game closes by itself.
  nlohmann::json played = a.record();
  played["coint_count"] = 7;
  a.store(played);
  std::ofstream(a.dir() / "stranger.json") << R"({"name": "x", "level": 3})";
  out = a.run(open_page + "key Tab Return\nwait 0.8\n" + a.shot("import") + "type " +
                  (a.dir() / "stranger.json").string() + "\nkey Return\n" + a.shots("refused", {0.3, 0.6, 1.2}) +
                  // The notice line shows one notice at a time.
                  "wait 2.2\ntype " + exports[0].string() + "\nkey Return\n" + a.shots("imported", {0.5, 1, 2}) +
                  "wait 12\n" + a.shot("too_late"),
              "--lang English");
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_TRUE(a.read_shot("import").has(exports[0].string()));
  const std::string refused = sheet_.text("Saves.Refused", "English") + " stranger.json";
  EXPECT_TRUE(a.first_shot("refused", 3, [&](const auto& shot) { return shot.has(refused); }).has(refused));
  const std::string imported = sheet_.text("Saves.Imported", "English");
  EXPECT_TRUE(a.first_shot("imported", 3, [&](const auto& shot) { return shot.has(imported); }).has(imported));
  EXPECT_FALSE(a.has_shot("too_late"));
  EXPECT_EQ(read_file(a.data() / "Save"), exported);
  const auto kept = files_starting(a.data() / "backups", "before-import-");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(read_file(kept[0]))["coint_count"], 7);

  // The next start shows the exported balance.
  out = a.run("wait 1.5\n" + a.shot("next") + "quit\n", "--lang English");
  ASSERT_EQ(out.status, 0) << out.err;
  const auto score = a.read_shot("next").score();
  ASSERT_EQ(score.size(), 4u);
  EXPECT_EQ(score[1], "4321");
}

}  // namespace
