#include "shell/saves_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save_codec.h"
#include "support/world.h"

namespace {

using testing_support::TestWorld;

struct SavesWorld : TestWorld {
  platform::MemoryBackupShelf shelf;
  shell::Saves_panel panel{ctx, shelf};
  std::vector<std::string> notices;
  int quits = 0;

  SavesWorld() {
    save.catalogue = &heroes.hero_Excel_List;
    ev.info_event.subscribe([this](const std::string& t) { notices.push_back(t); });
    ev.info_wait_event.subscribe([this](const std::string& t) { notices.push_back(t); });
    panel.quit = [this] { ++quits; };
    rec().coint_count = 1234;
    rec().cristals_count = 56;
    save.Save_game();
  }
  std::string stored() { return store.get("Save").value_or(""); }
  std::string text(const char* key) { return localization.text(key); }
  bool told(const char* key) {
    for (const auto& n : notices)
      if (n.rfind(text(key), 0) == 0) return true;
    return false;
  }
  // Lists the exports and takes the first (the newest).
  void import_newest() {
    panel.Open();
    panel.Import_list();
    panel.Pick(0);
  }
};

TEST(SavesPanel, ExportThenImportRoundTripsTheRecordByteForByte) {
  SavesWorld w;
  w.panel.Export();
  ASSERT_EQ(w.shelf.exports.count("chestbound-2026-12-22.json"), 1u);
  const std::string exported = w.shelf.exports["chestbound-2026-12-22.json"];
  EXPECT_EQ(exported, w.stored());
  EXPECT_TRUE(w.told("Saves.Exported"));
  // A second export the same day keeps the first.
  w.panel.Export();
  EXPECT_EQ(w.shelf.exports.count("chestbound-2026-12-22-2.json"), 1u);
  // With the second export gone, the list has one entry, and picking the first row must take the
  // file compared above.
  w.shelf.exports.erase("chestbound-2026-12-22-2.json");

  // The player plays on, then takes the exported file back.
  w.rec().coint_count = 99;
  // The 99 coins exist only in memory; the store still holds 1234. Comparing the backup with this
  // text shows that it is made from the running record and not from the stored one.
  const std::string played = core::to_text(w.rec());
  w.import_newest();
  EXPECT_EQ(w.stored(), exported);
  EXPECT_TRUE(w.save.replaced());
  EXPECT_TRUE(w.told("Saves.Imported"));
  // The record it replaced is kept first, with the progress not yet saved.
  ASSERT_EQ(w.shelf.backups.size(), 1u);
  EXPECT_EQ(w.shelf.backups.begin()->first.rfind("before-import-20261222-", 0), 0u);
  EXPECT_EQ(w.shelf.backups.begin()->second, played);

  // Nothing the running game holds overwrites it; it closes and the next start reads it.
  w.ev.save_event.publish();
  // The running game still holds 99 coins, so an ordinary save here would undo the import.
  EXPECT_EQ(w.stored(), exported);
  w.advance(shell::Saves_panel::kCloseDelay + 0.1);
  EXPECT_EQ(w.quits, 1);
  core::Events ev2;
  // A second Save on the same platform plays the part of the next start, and reads the 1234 coins
  // that were exported.
  core::Save next(ev2, w.pf);
  next.Load_game();
  EXPECT_EQ(next.save_json, exported);
  EXPECT_EQ(next.save.coint_count, 1234);
}

TEST(SavesPanel, AFileThePlayerNamesIsWrittenBesideAnyThereAndReadBack) {
  SavesWorld w;
  w.panel.Open();
  w.panel.Export_page();
  // The field is filled with the default export path before the player edits it.
  EXPECT_EQ(w.panel.path_field.text(), "exports/chestbound-2026-12-22.json");
  w.panel.path_field.edit("/home/p/mine.json");
  w.panel.Export();
  ASSERT_EQ(w.shelf.elsewhere.count("/home/p/mine.json"), 1u);
  const std::string exported = w.shelf.elsewhere["/home/p/mine.json"];
  EXPECT_EQ(exported, w.stored());
  EXPECT_EQ(w.panel.page.state(), "menu");
  // The same name again leaves the first file as it was.
  w.rec().coint_count = 99;
  w.panel.Export_page();
  w.panel.path_field.edit("/home/p/mine.json");
  w.panel.Export();
  EXPECT_EQ(w.shelf.elsewhere["/home/p/mine.json"], exported);
  // A taken name gets its number before the extension: mine.json becomes mine-2.json, and the
  // notice names the file really written.
  EXPECT_EQ(w.shelf.elsewhere.count("/home/p/mine-2.json"), 1u);
  EXPECT_NE(w.notices.back().find("/home/p/mine-2.json"), std::string::npos);
  // A path typed up to a folder means today's file in it.
  w.shelf.folders.insert("/home/p");
  w.panel.Export_page();
  w.panel.path_field.edit("/home/p");
  w.panel.Export();
  EXPECT_EQ(w.shelf.elsewhere.count("/home/p/chestbound-2026-12-22.json"), 1u);
  // Without the folder rule, the existing "/home/p" would count as a taken name and be numbered
  // like one.
  EXPECT_EQ(w.shelf.elsewhere.count("/home/p-2"), 0u);

  // A path with no file is told as such; nothing changes.
  w.panel.Import_list();
  for (const char* path : {"/home/p/mnie.json", "/home/p"}) {
    // Cleared in each pass, so the second path cannot pass on the notice of the first.
    w.notices.clear();
    w.panel.path_field.edit(path);
    w.panel.Import();
    EXPECT_TRUE(w.told("Saves.NotFound")) << path;
  }
  EXPECT_FALSE(w.save.replaced());
  EXPECT_TRUE(w.shelf.backups.empty());
  w.panel.path_field.edit("/home/p/mine.json");
  w.panel.Import();
  EXPECT_EQ(w.stored(), exported);
  EXPECT_TRUE(w.told("Saves.Imported"));
}

// Each bad text gets its own world and goes through the normal import. The checks cover the store,
// the running record, the backups and the delayed quit, since a refusal must come before all of
// these steps.
TEST(SavesPanel, ADamagedOrHostileImportIsRefusedAndChangesNothing) {
  // Nesting this deep can exhaust the stack of a parser that recurses without a limit, so it has
  // to be refused and not merely fail to parse.
  std::string deep(100000, '[');
  const std::string good = [] {
    core::Save_json s;
    s.coint_count = 5;
    return core::to_text(s);
  }();
  // The last text is a valid record behind spaces, which JSON allows, so its size of more than
  // kMaxFile is the only reason to refuse it. The half record covers a file whose writing was
  // broken off.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"not json", "chests and coins"},
      {"an array", "[1, 2, 3]"},
      {"an object of nothing", "{}"},
      {"a stranger's object", R"({"name": "x", "level": 3, "items": []})"},
      {"cut short", good.substr(0, good.size() / 2)},
      {"nested without end", "{\"heroes\": " + deep},
      {"larger than any record", std::string(platform::BackupShelf::kMaxFile + 1, ' ') + good},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    SavesWorld w;
    const std::string before = w.stored();
    // A copy, since auto drops the reference; later changes to the running record do not reach it.
    const auto record = w.rec();
    w.shelf.exports["chestbound-2026-12-21.json"] = text;
    w.import_newest();
    EXPECT_TRUE(w.told("Saves.Refused"));
    EXPECT_EQ(w.stored(), before);
    EXPECT_EQ(w.rec().coint_count, record.coint_count);
    EXPECT_FALSE(w.save.replaced());
    EXPECT_TRUE(w.shelf.backups.empty());
    // Waits past the closing delay, as a quit that had been scheduled by mistake would show only
    // then.
    w.advance(shell::Saves_panel::kCloseDelay + 0.1);
    EXPECT_EQ(w.quits, 0);
    // The game still saves as before.
    w.rec().coint_count = 7;
    w.save.Save_game();
    EXPECT_EQ(w.save.save.coint_count, 7);
    EXPECT_NE(w.stored(), before);
  }
}

TEST(SavesPanel, NothingIsReplacedWhenTheCurrentRecordCannotBeKeptFirst) {
  SavesWorld w;
  w.panel.Export();
  const std::string before = w.stored();
  w.rec().coint_count = 99;
  // Set after the export, which needs a working shelf to leave something to import.
  w.shelf.fail_writes = true;
  w.import_newest();
  EXPECT_TRUE(w.told("Saves.BackupFailed"));
  EXPECT_FALSE(w.save.replaced());
  EXPECT_EQ(w.stored(), before);
  // The reset obeys the same rule: with no copy written, the 99 coins stay in the running record.
  w.panel.Open();
  w.panel.Reset();
  w.panel.Reset_confirm();
  EXPECT_FALSE(w.save.replaced());
  EXPECT_EQ(w.rec().coint_count, 99);
}

TEST(SavesPanel, SevenDailyBackupsAreKeptTheEighthDropsTheOldest) {
  SavesWorld w;
  w.clock.set(platform::DateTime::from_civil(2026, 12, 1, 9, 0, 0));
  std::vector<std::string> texts;
  for (int day = 1; day <= 8; ++day) {
    w.clock.set(platform::DateTime::from_civil(2026, 12, day, 9, 0, 0));
    w.rec().coint_count = day;
    // The daily copy is made on save_event. The fixture's own Save_game call leaves the backups
    // empty.
    w.ev.save_event.publish();
    // Day 1 is texts[0], so the copy of day n must equal texts[n - 1]. The evening save with 100 +
    // n coins must not show up in it.
    texts.push_back(w.stored());
    // Later saves of the same day leave its copy as it was.
    w.clock.set(platform::DateTime::from_civil(2026, 12, day, 21, 0, 0));
    w.rec().coint_count = 100 + day;
    w.ev.save_event.publish();
  }
  std::vector<std::string> names;
  for (const auto& [name, text] : w.shelf.backups) names.push_back(name);
  ASSERT_EQ(names.size(), 7u);
  // Eight days were saved and seven copies are kept, so the 1st is gone. Year, month and day in
  // the name make name order the same as date order.
  EXPECT_EQ(names.front(), "daily-20261202.json");
  EXPECT_EQ(names.back(), "daily-20261208.json");
  EXPECT_EQ(w.shelf.backups["daily-20261202.json"], texts[1]);
  EXPECT_EQ(w.shelf.backups["daily-20261208.json"], texts[7]);
  // A day whose copy cannot be written drops none of the old ones.
  w.shelf.fail_writes = true;
  w.clock.set(platform::DateTime::from_civil(2026, 12, 9, 9, 0, 0));
  w.ev.save_event.publish();
  // The new copy has to be written before the oldest is dropped; the other way round, a full disk
  // would cost one backup a day.
  EXPECT_EQ(w.shelf.backups.size(), 7u);
  w.shelf.fail_writes = false;

  // Restorable from the same place, the newest first.
  w.panel.Open();
  w.panel.Restore_list();
  EXPECT_EQ(w.panel.row_t[0].text(), "daily-20261208.json");
  EXPECT_EQ(w.panel.row_t[6].text(), "daily-20261202.json");
  // Seven copies fill rows 0 to 6, so the next row must be hidden.
  EXPECT_FALSE(w.panel.row_t[7].get_bool("visible"));
  // The last row is the oldest copy, from the 2nd, whose text is texts[1].
  w.panel.Pick(6);
  EXPECT_EQ(w.stored(), texts[1]);
  EXPECT_TRUE(w.told("Saves.Restored"));
  // The copy taken before it is no daily one and is not dropped with them.
  EXPECT_EQ(w.shelf.backups.size(), 8u);
}

TEST(SavesPanel, ResetAsksFirstAndKeepsABackup) {
  SavesWorld w;
  const std::string before = core::to_text(w.rec());
  // A confirmation counts only while the question is showing, so a stray call to this operation
  // cannot erase anything.
  w.panel.Reset_confirm();  // not asked yet
  EXPECT_FALSE(w.save.replaced());
  w.panel.Open();
  w.panel.Reset();
  EXPECT_EQ(w.panel.page.state(), "confirm");
  // Back steps out of the question, and out of the page; it answers nothing.
  EXPECT_TRUE(w.panel.Back());
  EXPECT_EQ(w.panel.page.state(), "menu");
  w.panel.Reset_confirm();
  EXPECT_FALSE(w.save.replaced());
  EXPECT_TRUE(w.panel.Back());
  EXPECT_FALSE(w.panel.saves_panel.get_bool("visible"));
  // The result tells the caller whether the page used the press: true for leaving the question and
  // for closing the page, false once it is hidden.
  EXPECT_FALSE(w.panel.Back());
  w.panel.Open();
  w.panel.Reset();
  w.panel.Reset_confirm();
  // The second press must not make another backup. By then the record has been replaced, and the
  // copy would no longer be the player's old one.
  w.panel.Reset_confirm();  // a double press
  ASSERT_EQ(w.shelf.backups.size(), 1u);
  EXPECT_EQ(w.shelf.backups.begin()->first.rfind("before-reset-", 0), 0u);
  EXPECT_EQ(w.shelf.backups.begin()->second, before);
  EXPECT_EQ(w.stored(), core::to_text(core::Save_json{}));
  EXPECT_TRUE(w.told("Saves.ResetDone"));
  w.advance(shell::Saves_panel::kCloseDelay + 0.1);
  EXPECT_EQ(w.quits, 1);
}

}  // namespace
