#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/debug_log.h"
#include "platform/localization.h"
#include "support/files.h"

namespace {

// A sheet with what real sheets hold: comments, blank lines, Windows line ends, escapes, a row
// short of cells, a key listed twice, and keys that sort apart from the order written.
const char* const kSheet =
    "Key\tEnglish\tRussian\tGerman\r\n"
    "# a comment line\n"
    "\n"
    "Menu.Title\tMenu\tMenyu\tMenue\r\n"
    "Info.Two\tfirst\\nsecond\tone\\ttwo\tback\\\\slash\n"
    "Short.Row\tonly english\n"
    "Menu.Again\told\told\told\n"
    "A.First\ta\t\tc\n"
    "Menu.Again\tnew\tnovy\tneu\n";

// The member order matters: loc is built from dir.path and log, so both must be declared before
// it.
struct Sheet {
  testing_support::TempDir dir{"localization_sheet"};
  platform::MemoryDebugLog log;
  platform::TsvLocalization loc{dir.path, log};
  Sheet() {
    // Binary mode keeps the mixed line ends exactly as written, and the unnamed stream closes
    // before the sheet is read.
    std::ofstream(dir.path / "Texts.tsv", std::ios::binary) << kSheet;
    EXPECT_TRUE(loc.read_sheets("Texts"));
  }
};

}  // namespace

TEST(LocalizationSheet, ReadsEveryCellByKeyAndLanguage) {
  Sheet s;
  struct Case {
    const char* language;
    const char* key;
    const char* text;  // the key itself when the sheet has no text
  };
  // Menu.Again gives "neu" because the later row wins. A missing cell, an empty cell and an
  // unknown language all fall back to the key.
  const Case cases[] = {
      {"English", "Menu.Title", "Menu"},      {"German", "Menu.Title", "Menue"},
      {"English", "Info.Two", "first\nsecond"}, {"Russian", "Info.Two", "one\ttwo"},
      {"German", "Info.Two", "back\\slash"},  {"English", "Short.Row", "only english"},
      {"Russian", "Short.Row", "Short.Row"},  {"German", "Menu.Again", "neu"},
      {"English", "A.First", "a"},            {"Russian", "A.First", "A.First"},
      {"German", "A.First", "c"},             {"English", "No.Such", "No.Such"},
      {"French", "Menu.Title", "Menu.Title"},
  };
  for (const auto& c : cases) {
    s.loc.set_language(c.language);
    EXPECT_EQ(s.loc.text(c.key), c.text) << c.language << " " << c.key;
    // Wrapping the key in std::string compares characters; two plain pointers would compare
    // addresses.
    EXPECT_EQ(s.loc.has_text(c.key, c.language), std::string(c.key) != c.text) << c.language << " " << c.key;
  }
  EXPECT_EQ(s.loc.languages(), (std::vector<std::string>{"English", "Russian", "German"}));
  EXPECT_EQ(s.loc.keys(), (std::vector<std::string>{"A.First", "Info.Two", "Menu.Again", "Menu.Title", "Short.Row"}));
  // Each missing text is reported once.
  s.loc.set_language("Russian");
  // The loop above has already asked for this text in Russian, so this second request must not add
  // another line.
  s.loc.text("Short.Row");
  int reports = 0;
  for (const auto& l : s.log.lines) reports += l.find("Russian/Short.Row") != std::string::npos;
  EXPECT_EQ(reports, 1);
}

TEST(LocalizationSheet, AMissingSheetKeepsTheTextsAlreadyRead) {
  Sheet s;
  EXPECT_FALSE(s.loc.read_sheets("Gone"));
  EXPECT_TRUE(s.log.contains("cannot read"));
  EXPECT_EQ(s.loc.text("Menu.Title"), "Menu");
  // A file with no content is refused with its own message, and like the missing one it must not
  // clear what was loaded.
  std::ofstream(s.dir.path / "Empty.tsv") << "";
  EXPECT_FALSE(s.loc.read_sheets("Empty"));
  EXPECT_TRUE(s.log.contains("empty sheet"));
  EXPECT_EQ(s.loc.text("Menu.Title"), "Menu");
}

// Games of one process share a sheet they read from the same file, but only while its contents
// are the same: one written anew is read anew, and one read earlier keeps its texts.
TEST(LocalizationSheet, AFileWrittenAnewIsReadAnewByTheNextGame) {
  Sheet first;
  platform::TsvLocalization same{first.dir.path, first.log};
  ASSERT_TRUE(same.read_sheets("Texts"));
  EXPECT_EQ(same.text("Menu.Title"), "Menu");
  std::ofstream(first.dir.path / "Texts.tsv", std::ios::binary | std::ios::trunc) << "Key\tEnglish\nMenu.Title\tMain\n";
  platform::TsvLocalization later{first.dir.path, first.log};
  ASSERT_TRUE(later.read_sheets("Texts"));
  EXPECT_EQ(later.text("Menu.Title"), "Main");
  EXPECT_EQ(first.loc.text("Menu.Title"), "Menu");
}

// A later game takes the sheet without reading the file only when its size and time of writing
// are those of a reading made well after it was written: a second writing of the same size, one
// that keeps its time, or one within the clock's tick of the first, is read anew.
TEST(LocalizationSheet, AFileRewrittenInPlaceIsReadAnewWhateverItKeeps) {
  using namespace std::chrono_literals;
  struct Case {
    const char* what;
    bool written_long_ago;  // the first writing's time is an hour back, or just now
    const char* second;     // the second writing, its time then set back to the first's
    bool keep_time;
  };
  const Case cases[] = {
      {"same size, new time", true, "Key\tEnglish\nMenu.Title\tMain\n", false},
      {"other size, old time kept", true, "Key\tEnglish\nMenu.Title\tMainly\n", true},
      {"same size within the tick", false, "Key\tEnglish\nMenu.Title\tMain\n", true},
  };
  for (const auto& c : cases) {
    testing_support::TempDir dir{"localization_rewrite"};
    platform::MemoryDebugLog log;
    const auto file = dir.path / "Texts.tsv";
    std::ofstream(file, std::ios::binary) << "Key\tEnglish\nMenu.Title\tMenu\n";
    if (c.written_long_ago) std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - 1h);
    const auto first_time = std::filesystem::last_write_time(file);
    platform::TsvLocalization first{dir.path, log};
    ASSERT_TRUE(first.read_sheets("Texts")) << c.what;
    // Read twice, as games do: the second reading may be the one kept.
    platform::TsvLocalization again{dir.path, log};
    ASSERT_TRUE(again.read_sheets("Texts")) << c.what;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.second;
    if (c.keep_time) std::filesystem::last_write_time(file, first_time);
    platform::TsvLocalization later{dir.path, log};
    ASSERT_TRUE(later.read_sheets("Texts")) << c.what;
    EXPECT_NE(later.text("Menu.Title"), "Menu") << c.what;
    EXPECT_EQ(first.text("Menu.Title"), "Menu") << c.what;
  }
}
