#include "services/load_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/world.h"

namespace {

using services::LoadData;

// A load that moves only when the test says so.
struct StepLoader final : platform::SceneLoader {
  void start_loading(const std::string& s) override { scene = s; }
  double progress() const override { return p; }
  bool done() const override { return finished; }
  std::string scene;
  double p = 0;
  bool finished = false;
};

// A sign-in that answers when the test says so.
struct LaterSignIn final : platform::GameServices {
  void initialize() override { ++inits; }
  void sign_in(std::function<void(bool)> d) override { done = std::move(d); }
  int inits = 0;
  std::function<void(bool)> done;
};

TEST(LoadData, ProgressShowsTheBarAndThePercentage) {
  struct Case {
    double p;
    double bar;
    const char* text;
  };
  // The bar is progress plus 0.1, capped at 1: 0.9 already fills it and 1.0 stays at 100%. 0.004
  // gives 0.104, shown as a whole 10%.
  for (const Case& c : {Case{0.0, 0.1, "10%"}, Case{0.5, 0.6, "60%"}, Case{0.9, 1.0, "100%"},
                        Case{0.004, 0.104, "10%"}, Case{1.0, 1.0, "100%"}}) {
    EXPECT_NEAR(LoadData::bar_value(c.p), c.bar, 1e-9) << c.p;
    EXPECT_EQ(LoadData::percent_text(c.p), c.text) << c.p;
  }
}

TEST(LoadData, ReadsTheRecordSignsInThenLoadsTheMainScreen) {
  testing_support::TestWorld w;
  StepLoader loader;
  LoadData load{w.ctx, loader};
  std::vector<std::string> order;
  w.ev.load_save_event.subscribe([&] { order.push_back("load"); });
  int loaded = 0;
  load.on_loaded = [&] { ++loaded; };

  load.Start();
  EXPECT_EQ(order, std::vector<std::string>{"load"});
  // The world's own sign-in answers during Start, so loading has begun before any time passes.
  EXPECT_TRUE(w.log.contains("Auth true"));
  EXPECT_EQ(loader.scene, "Main");

  loader.p = 0.5;
  w.advance(0.1);
  EXPECT_EQ(load.load_t.text(), "60%");
  EXPECT_NEAR(load.load_slider.value(), 0.6, 1e-9);
  loader.p = 0.9;
  w.advance(0.1);
  EXPECT_EQ(load.load_t.text(), "100%");
  // A full bar is not the end: at progress 0.9 the loader has not reported done, so on_loaded must
  // wait.
  EXPECT_EQ(loaded, 0);

  loader.finished = true;
  w.advance(0.1);
  w.advance(platform::Scheduler::kFrame);
  EXPECT_EQ(loaded, 1);
  // The routine has ended by now; further time must not call on_loaded again.
  w.advance(5);
  EXPECT_EQ(loaded, 1);
  EXPECT_FALSE(w.scheduler.routine_running(&load, "Load"));
}

// The loading screen over a sign-in that answers when the test says so, started.
struct LateSignInLoad {
  // Order matters: the platform is assembled from the world's services with the late sign-in
  // swapped in, the context refers to that platform, and the screen takes the context.
  testing_support::TestWorld w;
  LaterSignIn gs;
  platform::Platform pf{w.clock, w.scheduler, w.random, w.store, w.log, w.localization,
                        w.audio, gs, w.update, w.share, w.device};
  core::Context ctx{pf, w.ev, w.save, w.heroes, w.time, w.ui};
  platform::InstantSceneLoader loader;
  LoadData load{ctx, loader};
  int loaded = 0;

  LateSignInLoad() {
    // Set before Start, so no completion can be missed.
    load.on_loaded = [this] { ++loaded; };
    load.Start();
  }
};

TEST(LoadData, NothingLoadsBeforeTheSignInAnswers) {
  struct Case {
    bool ok;
    const char* line;
  };
  for (const Case& c : {Case{true, "Auth true"}, Case{false, "Auth false"}}) {
    LateSignInLoad l;
    EXPECT_EQ(l.gs.inits, 1);
    l.w.advance(1);
    // A whole second without an answer leaves the loader untouched.
    EXPECT_EQ(l.loader.scene, "");
    l.gs.done(c.ok);
    l.gs.done(c.ok);  // a repeated answer starts nothing more
    EXPECT_TRUE(l.w.log.contains(c.line));
    l.w.advance(0.2);
    // Holds for a refused sign-in as well: the answer changes the log line, not whether the game
    // loads.
    EXPECT_EQ(l.loaded, 1);
  }
}

TEST(LoadData, SignInThatNeverAnswersStillLoadsAfterTheLimit) {
  LateSignInLoad l;
  // Stops 0.1 s short of the limit; the next advance ends 0.1 s past it, and the silence is logged
  // like a refusal.
  l.w.advance(LoadData::kSignInLimit - 0.1);
  EXPECT_EQ(l.loader.scene, "");
  l.w.advance(0.2);
  EXPECT_TRUE(l.w.log.contains("Auth false"));
  l.w.advance(0.2);
  EXPECT_EQ(l.loaded, 1);
  l.gs.done(true);  // too late: nothing more
  l.w.advance(1);
  EXPECT_EQ(l.loaded, 1);
}

TEST(LoadData, AnswersUpdateNoticesOnlyWhileActive) {
  testing_support::TestWorld w;
  platform::InstantSceneLoader loader;
  {
    LoadData load{w.ctx, loader};
    w.update.on_update_available();
    w.update.on_update_downloaded();
    EXPECT_EQ(w.update.starts, 1);
    EXPECT_EQ(w.update.completes, 1);
    load.On_disable();
    // Disabling empties the handler, so the notice has nobody to call.
    EXPECT_FALSE(w.update.on_update_available);
    load.On_enable();
    EXPECT_TRUE(w.update.on_update_available);

    // Once the main screen has replaced the loading screen it no longer listens.
    load.Start();
    w.advance(0.2);
    EXPECT_FALSE(w.update.on_update_available);
    EXPECT_FALSE(w.update.on_update_downloaded);
    // Puts the handlers back so that the check after the scope proves the destructor removes them.
    load.On_enable();
  }
  EXPECT_FALSE(w.update.on_update_available);
}

}  // namespace
