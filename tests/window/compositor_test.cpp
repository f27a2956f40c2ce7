// The game's window on real Wayland compositors, started headless for the test: one without a seat
// (weston's headless back end), where the window must open all the same.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "support/app_run.h"
#include "support/compositor.h"

namespace {

using testing_support::Compositor;
using testing_support::on_path;

class CompositorWindow : public testing_support::WindowTest {};

TEST_F(CompositorWindow, OpensOnACompositorWithoutASeat) {
  const std::string weston = on_path("weston");
  if (weston.empty()) GTEST_SKIP() << "weston is not installed (scripts/deps.sh installs it): no seatless compositor";
  auto& a = app();
  Compositor c(a.dir(), {weston, "--backend=headless-backend.so", "--socket=wl-chestbound", "--width=540",
                         "--height=960", "--idle-time=0", "--no-config"});
  ASSERT_TRUE(c.listening("wl-chestbound")) << testing_support::read_file(a.dir() / "compositor.log");
  ::setenv("QT_QPA_PLATFORM", "wayland", 1);
  ::setenv("WAYLAND_DISPLAY", "wl-chestbound", 1);
  ::unsetenv("QT_IM_MODULE");
  const auto out = a.run("wait 1\n" + a.shot("language") + "press language_panel.New_Language 0\nwait 0.5\n" +
                         a.shot("name") + "quit\n");
  ASSERT_EQ(out.status, 0) << out.err;
  EXPECT_TRUE(a.read_shot("language").has("#language_panel"));
  EXPECT_TRUE(a.read_shot("name").has("#name_panel"));
}

}  // namespace
