// The game on a phone's shell: phoc, the compositor phones' shells run on, started headless with one
// output of a phone's size and scale. The window takes the whole screen, upright, with no title
// bar, and a chest opens by touch.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdlib.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>

#include "support/app_run.h"
#include "support/compositor.h"

namespace {

using json = nlohmann::json;
using testing_support::Compositor;
using testing_support::on_path;

// Width and height of a PNG picture, from its header.
std::pair<int, int> png_size(const std::filesystem::path& file) {
  const std::string head = testing_support::read_file(file).substr(0, 24);
  if (head.size() < 24) return {0, 0};
  const auto be = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(head[at + i]);
    return static_cast<int>(v);
  };
  return {be(16), be(20)};
}

class PhoneShell : public testing_support::WindowTest {};

TEST_F(PhoneShell, TheWindowFillsAPhonesScreenUprightAndAChestOpensByTouch) {
  const std::string phoc = on_path("phoc");
  if (phoc.empty()) GTEST_SKIP() << "phoc is not installed (scripts/deps.sh installs it): no phone shell to run in";
  struct Case {
    int width, height, scale;
  };
  const Case cases[] = {{720, 1440, 2}, {1080, 2340, 3}, {480, 854, 1}};
  for (const auto& c : cases) {
    const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
    SCOPED_TRACE(size + " at scale " + std::to_string(c.scale));
    auto& a = app(size);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ASSERT_TRUE(a.player([](json& r) { r["cristals_count"] = 1000; }));

    std::ofstream(a.dir() / "phoc.ini") << "[core]\nxwayland=false\n\n[output:HEADLESS-1]\nmode=" << size
                                        << "\nscale=" << c.scale << "\n";
    ::setenv("WLR_BACKENDS", "headless", 1);
    ::setenv("WLR_RENDERER", "pixman", 1);
    ::setenv("GSETTINGS_BACKEND", "memory", 1);
    Compositor shell(a.dir(), {phoc, "-C", (a.dir() / "phoc.ini").string()});
    if (!shell.listening("wayland-0")) GTEST_SKIP() << "phoc cannot run here:\n" << shell.log();
    ::setenv("QT_QPA_PLATFORM", "wayland", 1);
    ::setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    ::unsetenv("QT_IM_MODULE");
    const auto out = a.run("wait 1\n" + a.shot("main") + "tap Chest_panel.Open_chest_3\nwait 2\n" + a.shot("chest") +
                           "tap Add_reward.Show_open_chest\nwait 1\nquit\n");
    ::unsetenv("WAYLAND_DISPLAY");
    ASSERT_EQ(out.status, 0) << out.err << shell.log();
    // The picture is the window's inside at the screen's pixels: as large as the screen, so no
    // title bar or border takes any of it.
    for (const char* shot : {"main", "chest"}) {
      SCOPED_TRACE(shot);
      EXPECT_EQ(png_size(a.dir() / (std::string(shot) + ".png")), std::make_pair(c.width, c.height));
      EXPECT_EQ(testing_support::read_file(a.dir() / (std::string(shot) + ".png.cut.txt")), "");
    }
    EXPECT_TRUE(a.read_shot("main").has("#main_panel"));
    EXPECT_TRUE(a.read_shot("chest").has("#addreward_panel"));
    EXPECT_EQ(a.record().at("open_chest")[2].get<int>(), 1) << "the royal chest was not opened";
  }
}

}  // namespace
