// The Qt pieces of the platform, over a real event loop offscreen.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <string>
#include <vector>

#include "platform/debug_log.h"
#include "platform/scheduler.h"
#include "qt/qt_audio.h"
#include "qt/qt_services.h"
#include "qt/scheduler_driver.h"
#include "support/qt_loop.h"

namespace {

using testing_support::run_until;

// Checks the scheduler's driver, the audio, the share sheet and the device, with logs kept in
// memory so that a test can read what was reported. Each test calls app() first, as the event loop
// and the clipboard need a QGuiApplication.
QGuiApplication& app() { return testing_support::qt_app<QGuiApplication>("qt_platform_test"); }

// Ticks reaches seen through its Owner again after each wait, so both the Owner and the vector
// must outlive the routine.
struct Owner {
  std::vector<std::string>* seen;
  platform::Routine Ticks() {
    for (int i = 0; i < 3; ++i) {
      seen->push_back("tick " + std::to_string(i));
      co_await platform::Wait{0.01};
    }
  }
};

TEST(SchedulerDriver, RunsDelayedCallsAndRoutinesInTimeOrderOnTheEventLoop) {
  app();
  platform::Scheduler s;
  qtfront::SchedulerDriver driver(s);
  std::vector<std::string> seen;
  Owner owner{&seen};
  s.invoke(&owner, "late", 0.05, [&] { seen.push_back("late"); });
  s.invoke(&owner, "soon", 0.0, [&] {
    seen.push_back("soon");
    // Added while the driver is running an entry: still picked up.
    s.invoke(&owner, "nested", 0.02, [&] { seen.push_back("nested"); });
  });
  s.start_routine(&owner, "Ticks", owner.Ticks());
  // Six entries are three ticks, soon, nested and late. Nested falls due about 0.02 after soon,
  // well before late at 0.05.
  ASSERT_TRUE(run_until([&] { return seen.size() == 6; }));
  EXPECT_EQ(seen.front(), "tick 0");  // a routine runs at once up to its first wait
  EXPECT_EQ(seen.back(), "late");
  EXPECT_GE(s.now(), 0.05);
}

TEST(QtAudio, MissingClipsStaySilentAndAreLoggedOnce) {
  app();
  platform::MemoryDebugLog log;
  qtfront::QtAudio audio("/nonexistent/chestbound/clips", log, true);
  for (int n = 0; n < platform::Audio::kClips; ++n) EXPECT_FALSE(audio.load_clip(n));
  // Every clip fails to load, but the log gets a single line for all of them.
  EXPECT_EQ(log.lines.size(), 1u);
  audio.play_effect(0, 2);
  audio.play_music(18, true);
  EXPECT_FALSE(audio.effect_playing(0));
  EXPECT_FALSE(audio.music_playing());
  // Valid clip numbers run from 0 to kClips - 1; the numbers just outside both ends are refused.
  EXPECT_FALSE(audio.load_clip(-1));
  EXPECT_FALSE(audio.load_clip(platform::Audio::kClips));
}

TEST(ClipboardShareSheet, PutsTheTextOnTheClipboardAndSaysSo) {
  app();
  platform::MemoryDebugLog log;
  qtfront::ClipboardShareSheet share(log);
  int told = 0;
  bool copied = false;
  share.on_shared = [&](bool c) {
    ++told;
    copied = c;
  };
  share.share("Subject", "Come and play <b>now</b>: https://chestbound.example/get");
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(copied);
  // Subject and text are joined by a line break, and the tags stay as typed.
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "Subject\nCome and play <b>now</b>: https://chestbound.example/get");
}

TEST(QtDevice, WithoutASessionBusTheScreenRequestIsLoggedAndQuitIsReported) {
  app();
  // Removed before the device is made, so a desktop's own session bus address does not decide the
  // result.
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  platform::MemoryDebugLog log;
  qtfront::QtDevice device(log);
  int quits = 0;
  device.on_quit = [&] { ++quits; };
  device.keep_screen_on();
  device.disable_multitouch();
  EXPECT_TRUE(device.multitouch_off());
  device.quit_app();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(log.contains("Screen:"));
}

}  // namespace
