#pragma once
#include <QObject>
#include <QThread>

#include "platform/service_ports.h"

class QNetworkAccessManager;

namespace qtfront {

// The probe through Qt Network: a GET that counts as online when it ends without error. The web
// client lives on a thread of its own, made at the first probe: loading the TLS library and the
// system's certificates never holds up the window.
class QtHttpProbe final : public QObject, public platform::HttpProbe {
  Q_OBJECT
 public:
  explicit QtHttpProbe(double timeout_seconds = kTimeout, QObject* parent = nullptr);
  // Requests still under way are dropped; their answers never come.
  ~QtHttpProbe() override;
  void get(const std::string& url, std::function<void(bool ok)> done) override;

 private:
  double timeout_;
  QThread thread_;
  QObject* agent_ = nullptr;            // lives on thread_
  QNetworkAccessManager* web_ = nullptr;  // made and used on thread_ only
};

}  // namespace qtfront
