/*
 * Keeps a no-connection panel in step with repeated web probes. The constructor sends one probe
 * and starts a routine that sends another after each kPeriod wait; every answer arrives in a
 * callback that shows or hides the panel.
 */
#include "services/check_connect.h"

namespace services {

Check_connect::Check_connect(core::Context& ctx, platform::HttpProbe& probe, std::string url)
    : ctx_(ctx), probe_(probe), url_(std::move(url)) {
  bind(ctx.ui);
  Check();
  ctx.pf.scheduler.start_routine(this, "ICheck", ICheck());
}

Check_connect::~Check_connect() { ctx_.pf.scheduler.stop_routine(this, "ICheck"); }

void Check_connect::Check() { ICheck_connect(); }

platform::Routine Check_connect::ICheck() {
  for (;;) {
    // The wait comes first because the constructor has already sent a probe.
    co_await platform::Wait{kPeriod};
    Check();
  }
}

// Each probe stands on its own: whichever finishes last decides the panel.
void Check_connect::ICheck_connect() {
  // The weak pointer expires when alive_ is destroyed with the component, so the callback returns
  // before using `this`.
  std::weak_ptr<bool> alive = alive_;
  probe_.get(url_, [this, alive](bool ok) {
    if (alive.expired()) return;
    if (ok)
      Connect();
    else
      No_connect();
  });
}

void Check_connect::No_connect() {
  if (!no_connect_panel.visible()) no_connect_panel.set_visible(true);
}

void Check_connect::Connect() {
  if (no_connect_panel.visible()) no_connect_panel.set_visible(false);
}

void Check_connect::bind(ui::Registry& ui) {
  auto s = ui.scope("Check_connect");
  s.element("no_connect_panel", no_connect_panel);
  s.operation("Check", std::function<void()>([this] { Check(); }));
}

}  // namespace services
