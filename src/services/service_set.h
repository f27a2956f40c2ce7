#pragma once
#include <string>

#include "platform/platform.h"
#include "platform/service_ports.h"

namespace services {

// The platform's outside services for this subsystem, with local stand-ins for those it leaves
// out: without a web client the game counts as online, reminders go to the debug log, mail is
// refused as unconfigured, analytics are dropped.
class Service_set {
 public:
  explicit Service_set(platform::Platform& pf);
  Service_set(const Service_set&) = delete;
  Service_set& operator=(const Service_set&) = delete;

  platform::HttpProbe& probe() { return ports_.probe ? *ports_.probe : probe_; }
  platform::Notifications& notifications() { return ports_.notifications ? *ports_.notifications : notifications_; }
  platform::ReviewService& review(platform::ReviewService& own) { return ports_.review ? *ports_.review : own; }
  platform::Mailer& mail() { return ports_.mail ? *ports_.mail : mail_; }
  platform::Analytics& analytics() { return ports_.analytics ? *ports_.analytics : analytics_; }
  const std::string& probe_url() const { return probe_url_; }

 private:
  platform::ServicePorts ports_;
  std::string probe_url_;
  platform::FixedProbe probe_{true};
  platform::LogNotifications notifications_;
  platform::NoMailer mail_;
  platform::NullAnalytics analytics_;
};

}  // namespace services
