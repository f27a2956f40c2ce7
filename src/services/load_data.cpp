/*
 * Takes the player from the loading screen to the main one in a chain of steps. Start publishes
 * the save load, then asks for sign-in; the first answer or the time limit, whichever comes first,
 * starts the scene load. The Load routine polls the loader every kStep seconds, draws its progress
 * and finally hands over through on_loaded. A failed sign-in still goes on to the load.
 */
#include "services/load_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace services {

LoadData::LoadData(core::Context& ctx, platform::SceneLoader& loader)
    : update(ctx.pf.update), ctx_(ctx), loader_(loader) {
  On_enable();
  bind(ctx.ui);
}

LoadData::~LoadData() {
  On_disable();
  auto& s = ctx_.pf.scheduler;
  s.stop_routine(this, "Load");
  s.cancel_invoke(this, "Sign_in_limit");
  s.cancel_invoke(this, "Loaded");
}

void LoadData::Start() { Check_Load(); }

void LoadData::Check_Load() {
  ctx_.ev.load_save_event.publish();
  Open_GPS();
}

void LoadData::Open_GPS() {
  auto& gs = ctx_.pf.game_services;
  gs.initialize();
  // The limit is set before sign_in is called, so an answer given during that call finds it and
  // can cancel it.
  ctx_.pf.scheduler.invoke(this, "Sign_in_limit", kSignInLimit, [this] {
    ctx_.pf.log.log("Auth: no answer");
    Signed_in(false);
  });
  gs.sign_in([this](bool ok) { Signed_in(ok); });
}

void LoadData::Signed_in(bool ok) {
  // Only the first answer counts: a late or repeated one must not start a second load.
  if (signed_in_) return;
  signed_in_ = true;
  ctx_.pf.scheduler.cancel_invoke(this, "Sign_in_limit");
  ctx_.pf.log.log(ok ? "Auth true" : "Auth false");
  Load_scene();
}

void LoadData::Load_scene() { ctx_.pf.scheduler.start_routine(this, "Load", Load()); }

platform::Routine LoadData::Load() {
  loader_.start_loading("Main");
  co_await platform::Wait{kStep};
  for (;;) {
    // Progress is drawn before the done test, so the final value also reaches the bar.
    show(loader_.progress());
    if (loader_.done()) {
      // Replacing the screen may destroy this component, so it happens outside the routine.
      ctx_.pf.scheduler.invoke(this, "Loaded", 0, [this] {
        On_disable();
        // Calling a local copy keeps the function alive while it runs, even if it destroys this
        // component and on_loaded with it.
        if (auto done = on_loaded) done();
      });
      co_return;
    }
    co_await platform::Wait{kStep};
  }
}

// The bar runs a tenth ahead of the load: 0.5 shows as 0.6, and from 0.9 on it is full.
double LoadData::bar_value(double p) { return std::clamp(p + 0.1, 0.0, 1.0); }

std::string LoadData::percent_text(double p) {
  // The load reports up to 1, but the bar starts at 10%: never show more than 100%.
  const long v = std::clamp(std::lround(p * 100 + 10), 0L, 100L);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02ld%%", v);
  return buf;
}

void LoadData::show(double p) {
  load_slider.set_value(bar_value(p));
  load_t.set_text(percent_text(p));
}

void LoadData::OnUpdateAvailable() { update.start_update(); }
void LoadData::OnUpdateDownloaded() { update.complete_update(); }

void LoadData::On_enable() {
  if (active_) return;
  active_ = true;
  update.on_update_available = [this] { OnUpdateAvailable(); };
  update.on_update_downloaded = [this] { OnUpdateDownloaded(); };
}

void LoadData::On_disable() {
  // This runs when loading ends and again in the destructor; the second call must not clear
  // handlers that another owner may have set on the update service since.
  if (!active_) return;
  active_ = false;
  update.on_update_available = nullptr;
  update.on_update_downloaded = nullptr;
}

void LoadData::bind(ui::Registry& ui) {
  ui.scope("LoadData").element("load_slider", load_slider).element("load_t", load_t);
}

}  // namespace services
