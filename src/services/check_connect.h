#pragma once
#include <memory>
#include <string>

#include "core/context.h"
#include "platform/scheduler.h"
#include "platform/service_ports.h"
#include "ui/elements.h"

namespace services {

// Probes a web address when created and every 10 seconds, and shows its panel while the last
// probe to finish failed. The panel asks the player to connect; play goes on under it.
class Check_connect {
 public:
  static constexpr double kPeriod = 10.0;

  Check_connect(core::Context& ctx, platform::HttpProbe& probe, std::string url);
  Check_connect(const Check_connect&) = delete;
  Check_connect& operator=(const Check_connect&) = delete;
  ~Check_connect();

  ui::Panel no_connect_panel{false};

  void Check();
  void No_connect();
  void Connect();

  // "Check_connect.no_connect_panel", "Check_connect.Check"
  void bind(ui::Registry& ui);

 private:
  platform::Routine ICheck();
  void ICheck_connect();

  core::Context& ctx_;
  platform::HttpProbe& probe_;
  std::string url_;
  // Answers that come after the component is gone are dropped.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
