#pragma once
#include <QObject>

#include "platform/service_ports.h"

class QNetworkAccessManager;

namespace qtfront {

// The probe through Qt Network: a GET that counts as online when it ends without error. The
// web client is made at the first probe, so nothing of it runs at start-up.
class QtHttpProbe final : public QObject, public platform::HttpProbe {
  Q_OBJECT
 public:
  explicit QtHttpProbe(double timeout_seconds = kTimeout, QObject* parent = nullptr);
  void get(const std::string& url, std::function<void(bool ok)> done) override;

 private:
  double timeout_;
  QNetworkAccessManager* web_ = nullptr;
};

}  // namespace qtfront
