/*
 * Checks that the probe address is taken from the command line flag or the settings file, and that
 * other schemes than web ones are turned away in both places.
 */
#include <gtest/gtest.h>

#include "game/command_line.h"
#include "platform/app_settings.h"
#include "platform/debug_log.h"

namespace {

TEST(ProbeAddress, FromTheFlagOrTheSettingsFileAndOnlyAWebAddress) {
  std::string error;
  auto o = game::parse_command_line({"chestbound", "--probe-url", "http://127.0.0.1:8080/up"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->probe_url, "http://127.0.0.1:8080/up");
  // On the command line a wrong scheme stops parsing, with an error naming the flag; in the
  // settings file it is logged and the default is used.
  EXPECT_FALSE(game::parse_command_line({"chestbound", "--probe-url", "file:///etc/passwd"}, error));
  EXPECT_NE(error.find("--probe-url"), std::string::npos);
  EXPECT_NE(game::usage("chestbound").find("--probe-url"), std::string::npos);

  platform::MemoryDebugLog log;
  EXPECT_EQ(platform::parse_app_settings(R"({"probe_url":"https://probe.chestbound.test/"})", log).probe_url,
            "https://probe.chestbound.test/");
  EXPECT_TRUE(log.lines.empty());
  // Taken from a default object, so changing the default address does not break the test.
  const std::string fallback = platform::AppSettings{}.probe_url;
  EXPECT_EQ(platform::parse_app_settings(R"({"probe_url":"gopher://x"})", log).probe_url, fallback);
  EXPECT_TRUE(log.contains("probe_url"));
  // Default settings written out and read back must give the same address.
  EXPECT_EQ(platform::parse_app_settings(platform::app_settings_json(platform::AppSettings{}), log).probe_url, fallback);
}

}  // namespace
