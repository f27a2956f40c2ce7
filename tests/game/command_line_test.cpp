#include "game/command_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "game/desktop_platform.h"
#include "platform/debug_log.h"

namespace {

std::optional<game::Options> parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "chestbound");
  return game::parse_command_line(args, error);
}

TEST(CommandLine, AdFlagsWinOverTheSettingsFile) {
  const auto dir = std::filesystem::temp_directory_path() / ("chestbound_flags_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "settings.json") << R"({"ads": {"fill": 0.5, "latency": 4, "units": {"reward": "r"}}})";
  platform::MemoryDebugLog log;
  std::string error;

  auto plain = parse({}, error);
  ASSERT_TRUE(plain);
  auto s = game::read_app_settings(*plain, dir, log);
  EXPECT_DOUBLE_EQ(s.ads_fill, 0.5);
  EXPECT_DOUBLE_EQ(s.ads_latency, 4);
  EXPECT_FALSE(s.ads_test);

  auto flags = parse({"--ads-fill", "0", "--ads-latency", "0.5", "--ads-test"}, error);
  ASSERT_TRUE(flags) << error;
  s = game::read_app_settings(*flags, dir, log);
  EXPECT_DOUBLE_EQ(s.ads_fill, 0);
  EXPECT_DOUBLE_EQ(s.ads_latency, 0.5);
  EXPECT_TRUE(s.ads_test);
  EXPECT_EQ(s.ad_units.reward, "r");
  EXPECT_TRUE(log.lines.empty());
  std::filesystem::remove_all(dir);
}

TEST(CommandLine, WrongAdFlagIsNamed) {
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
