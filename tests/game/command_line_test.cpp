/*
 * Checks how command line flags and settings.json files combine into one set of app settings, and
 * what a bad flag is answered with. parse() turns arguments into Options, which read_app_settings
 * then lays over the files of a data directory and a config directory, reporting to a log. The
 * tests read both the resulting values and the log, since an unusable file shows up as a log line
 * and not as a failure.
 */
#include "game/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "game/desktop_platform.h"
#include "platform/debug_log.h"
#include "support/files.h"

namespace {

// Puts the program name in front, where a real argument list has it. args is taken by value, so
// the insert leaves the caller's case table alone.
std::optional<game::Options> parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "chestbound");
  return game::parse_command_line(args, error);
}

TEST(CommandLine, AdFlagsWinOverTheSettingsFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("chestbound_flags_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the semicolon, so the file is complete before it is read.
  std::ofstream(dir / "settings.json") << R"({"ads": {"fill": 0.5, "latency": 4, "units": {"reward": "r"}}})";
  platform::MemoryDebugLog log;
  std::string error;

  auto plain = parse({}, error);
  ASSERT_TRUE(plain);
  // The no-config directory is never created; a missing file is normal and must leave the log
  // empty.
  auto s = game::read_app_settings(*plain, dir, dir / "no-config", log);
  EXPECT_DOUBLE_EQ(s.ads_fill, 0.5);
  EXPECT_DOUBLE_EQ(s.ads_latency, 4);
  EXPECT_FALSE(s.ads_test);

  // A fill of 0 has to beat the file's 0.5, so a flag counts by being given and not by being
  // nonzero.
  auto flags = parse({"--ads-fill", "0", "--ads-latency", "0.5", "--ads-test"}, error);
  ASSERT_TRUE(flags) << error;
  s = game::read_app_settings(*flags, dir, dir / "no-config", log);
  EXPECT_DOUBLE_EQ(s.ads_fill, 0);
  EXPECT_DOUBLE_EQ(s.ads_latency, 0.5);
  EXPECT_TRUE(s.ads_test);
  EXPECT_EQ(s.ad_units.reward, "r");
  EXPECT_TRUE(log.lines.empty());
  std::filesystem::remove_all(dir);
}

// Key by key: the flags over the data directory's file over the config directory's file over the
// defaults. A file that cannot be used is named in one log line and the layer beneath it holds.
TEST(CommandLine, SettingsLayersAndFilesThatCannotBeUsed) {
  const char* kConfig = R"({"ads": {"fill": 0.25, "latency": 7}, "probe_url": "https://c.test/"})";
  const std::string kProbe = platform::AppSettings{}.probe_url;
  // Recognised by its address and not its text, so a case must use this very pointer.
  const char* kPipe = "<a pipe nobody writes to>";
  struct Case {
    const char* what;
    const char* config;  // null: no file
    const char* data;
    std::vector<std::string> flags;
    double fill, latency;
    std::string probe;
    const char* logged;  // which file the one log line names, if any
  };
  // Layers merge by key: with data over config, fill is the data file's 0.5 while latency stays
  // the config file's 7. The config text "[]" is valid JSON but no object, so its layer falls away
  // and latency drops to the default 1.
  const Case cases[] = {
      {"no files", nullptr, nullptr, {}, 1, 1, kProbe, nullptr},
      {"config alone", kConfig, nullptr, {}, 0.25, 7, "https://c.test/", nullptr},
      {"data over config", kConfig, R"({"ads": {"fill": 0.5}})", {}, 0.5, 7, "https://c.test/", nullptr},
      {"flags over both", kConfig, R"({"ads": {"fill": 0.5}})", {"--ads-fill", "0", "--probe-url", "https://f.test/"},
       0, 7, "https://f.test/", nullptr},
      {"damaged data file", kConfig, R"({"ads": {"fill")", {}, 0.25, 7, "https://c.test/", "data"},
      {"damaged config file", "[]", R"({"ads": {"fill": 0.5}})", {}, 0.5, 1, kProbe, "config"},
      {"wrong kind in the data file", kConfig, R"({"ads": {"fill": "most"}})", {}, 0.25, 7, "https://c.test/", "data"},
      {"a pipe for the data file", kConfig, kPipe, {}, 0.25, 7, "https://c.test/", "data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TempDir root{"chestbound_layers"};
    const auto data = root.path / "data", config = root.path / "config";
    for (auto [dir, text] : {std::pair{data, c.data}, std::pair{config, c.config}}) {
      std::filesystem::create_directories(dir);
      // Opening a pipe for reading normally blocks until a writer appears, so a reader that does
      // not check the file type would hang here rather than fail.
      if (text == kPipe)
        ASSERT_EQ(::mkfifo((dir / "settings.json").c_str(), 0600), 0);
      else if (text)
        std::ofstream(dir / "settings.json") << text;
    }
    std::string error;
    const auto options = parse(c.flags, error);
    ASSERT_TRUE(options) << error;
    platform::MemoryDebugLog log;
    const auto s = game::read_app_settings(*options, data, config, log);
    EXPECT_DOUBLE_EQ(s.ads_fill, c.fill);
    EXPECT_DOUBLE_EQ(s.ads_latency, c.latency);
    EXPECT_EQ(s.probe_url, c.probe);
    if (!c.logged) {
      EXPECT_TRUE(log.lines.empty()) << log.lines[0];
      continue;
    }
    ASSERT_EQ(log.lines.size(), 1u);
    // Both files are called settings.json, so only the full path shows which one the log means.
    const auto named = (std::string(c.logged) == "data" ? data : config) / "settings.json";
    EXPECT_NE(log.lines[0].find(named.string()), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find("ignored"), std::string::npos) << log.lines[0];
  }
}

TEST(CommandLine, WrongAdFlagIsNamed) {
  // Messages are compared whole. "-1" is taken as the value of --ads-latency and refused by range,
  // not read as another option, and --ads-test accepts no "=1" form.
  const struct {
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {{"--ads-fill", "1.5"}, "--ads-fill wants a number from 0 to 1, not '1.5'"},
      {{"--ads-latency", "-1"}, "--ads-latency wants a number from 0 to 60, not '-1'"},
      {{"--ads-latency", "soon"}, "--ads-latency wants a number from 0 to 60, not 'soon'"},
      {{"--ads-latency"}, "--ads-latency needs a value"},
      {{"--ads-test=1"}, "unknown option '--ads-test=1' (try --help)"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.args, error));
    EXPECT_EQ(error, c.error);
  }
  EXPECT_NE(game::usage("cb").find("--ads-latency S"), std::string::npos);
  EXPECT_NE(game::usage("cb").find("--ads-test"), std::string::npos);
}

}  // namespace
