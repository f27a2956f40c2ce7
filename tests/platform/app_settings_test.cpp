/*
 * Checks how settings text becomes an AppSettings, and what is logged when it can't. Parsing
 * starts from the defaults and replaces a value only where the text holds a usable one; bad values
 * are gathered into one log line. Loading adds the file's own cases: a missing file is normal and
 * silent, while something unreadable as settings leaves the given base as it was.
 */
#include "platform/app_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/debug_log.h"
#include "support/files.h"

namespace {

using platform::AppSettings;
using platform::MemoryDebugLog;
using platform::parse_app_settings;

TEST(AppSettings, FileValuesReplaceTheDefaultsAndUnknownKeysAreLeftAlone) {
  MemoryDebugLog log;
  const auto s = parse_app_settings(R"({"ads": {"test": true, "fill": 0.25, "latency": 3,
      "units": {"game": "g", "lvup": "l", "reward": "r", "banner_chest": "bc", "banner_game": "bg",
                "native": "n", "later": 1}},
      "probe": "left for later", "reduced_motion": true, "text_size": 150})",
                                    log);
  EXPECT_TRUE(s.ads_test);
  EXPECT_DOUBLE_EQ(s.ads_fill, 0.25);
  EXPECT_DOUBLE_EQ(s.ads_latency, 3);
  EXPECT_EQ(s.ad_units.game, "g");
  EXPECT_EQ(s.ad_units.lvup, "l");
  EXPECT_EQ(s.ad_units.reward, "r");
  EXPECT_EQ(s.ad_units.banner_chest, "bc");
  EXPECT_EQ(s.ad_units.banner_game, "bg");
  EXPECT_EQ(s.ad_units.native, "n");
  EXPECT_EQ(s.reduced_motion, true);
  EXPECT_EQ(s.text_size, 150);
  // The unknown keys, "later" inside units and "probe" at the top, must pass without a log line.
  EXPECT_TRUE(log.lines.empty());
  // What the writer gives back reads as the same settings.
  EXPECT_EQ(parse_app_settings(platform::app_settings_json(s), log), s);
}

TEST(AppSettings, DamagedTextGivesOneLineAndTheDefaults) {
  // The array and the bare string are valid JSON but not objects, so they count as damaged just
  // like the cut-off text.
  for (const char* text : {"", "{\"ads\": {\"test\": tru", "[1, 2]", "\"ads\"", "\xff\xfe{}"}) {
    SCOPED_TRACE(text);
    MemoryDebugLog log;
    EXPECT_EQ(parse_app_settings(text, log), AppSettings{});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("settings.json is not a JSON object"), std::string::npos);
  }
}

TEST(AppSettings, ValueOfTheWrongKindKeepsItsDefaultAndIsNamed) {
  MemoryDebugLog log;
  // A value can fail by type or by range: "yes" is no boolean, while 1.5 and -1 are numbers
  // outside what fill and latency accept. The good reward beside the bad game is still taken, so
  // one bad key does not spoil its neighbours.
  const auto s = parse_app_settings(
      R"({"ads": {"test": "yes", "fill": 1.5, "latency": -1, "units": {"game": 7, "reward": "r"}},
          "reduced_motion": 1, "text_size": 120})",
      log);
  AppSettings want;
  want.ad_units.reward = "r";
  EXPECT_EQ(s, want);
  ASSERT_EQ(log.lines.size(), 1u);
  // The exact match also fixes the dotted key paths and their order, six keys in a single line.
  EXPECT_EQ(log.lines[0],
            "Settings: unusable value for ads.test ads.fill ads.latency ads.units.game reduced_motion text_size in settings.json; those keys "
            "are ignored");

  MemoryDebugLog log2;
  EXPECT_EQ(parse_app_settings(R"({"ads": {"units": []}})", log2), AppSettings{});
  EXPECT_EQ(log2.lines.size(), 1u);
}

TEST(AppSettings, MissingFileIsAllDefaultsWithoutALogLine) {
  MemoryDebugLog log;
  const auto dir = std::filesystem::temp_directory_path() / ("chestbound_settings_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  EXPECT_EQ(platform::load_app_settings(dir / "settings.json", log), AppSettings{});
  EXPECT_TRUE(log.lines.empty());
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // next line loads it.
  std::ofstream(dir / "settings.json") << R"({"ads": {"test": true}})";
  EXPECT_TRUE(platform::load_app_settings(dir / "settings.json", log).ads_test);
  std::filesystem::remove_all(dir);
}

// A pipe would hold the start for ever and a huge file would be read whole: neither is opened for
// long, each keeps the settings it would have replaced and names itself and why in one line.
TEST(AppSettings, FileThatIsNoSettingsChangesNothingAndIsNamed) {
  testing_support::TempDir dir;
  AppSettings base;
  base.ads_fill = 0.5;
  struct Case {
    const char* name;
    // ASSERT_EQ needs a function returning void, and lambdas without captures convert to this
    // plain pointer.
    void (*make)(const std::filesystem::path&);
    const char* why;
  };
  const Case cases[] = {
      {"fifo", [](const std::filesystem::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }, "not a regular file"},
      {"400 MB", [](const std::filesystem::path& f) {
         std::ofstream(f) << R"({"ads": {"test": true}})";
         // 400u << 20 is 419,430,400 bytes. The file still begins with valid settings, so the
         // refusal has to come from its size.
         std::filesystem::resize_file(f, 400u << 20);  // sparse: nothing written
       }, "too large"},
      {"folder", [](const std::filesystem::path& f) { std::filesystem::create_directory(f); }, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = dir.path / c.name / "settings.json";
    std::filesystem::create_directory(file.parent_path());
    c.make(file);
    MemoryDebugLog log;
    // The base must come back whole, its fill of 0.5 included, rather than a fresh set of
    // defaults.
    EXPECT_EQ(platform::load_app_settings(file, log, base), base);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(file.string()), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(c.why), std::string::npos) << log.lines[0];
  }
}

}  // namespace
