#include "qt/qt_probe.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace qtfront {

QtHttpProbe::QtHttpProbe(double timeout_seconds, QObject* parent) : QObject(parent), timeout_(timeout_seconds) {}

QtHttpProbe::~QtHttpProbe() {
  if (!thread_.isRunning()) return;
  // The agent and the web client go with the thread's last events.
  QMetaObject::invokeMethod(agent_, [agent = agent_] { delete agent; });
  thread_.quit();
  thread_.wait();
}

void QtHttpProbe::get(const std::string& url, std::function<void(bool ok)> done) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = address.scheme();
  if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    // Always answered later, as a real probe is.
    QTimer::singleShot(0, this, [done = std::move(done)] { done(false); });
    return;
  }
  if (!thread_.isRunning()) {
    agent_ = new QObject;
    agent_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("probe"));
    thread_.start();
  }
  QPointer<QtHttpProbe> self(this);
  const int timeout_ms = static_cast<int>(timeout_ * 1000);
  QMetaObject::invokeMethod(agent_, [this, self, address, timeout_ms, done = std::move(done)]() mutable {
    // On the probe thread.
    if (!web_) web_ = new QNetworkAccessManager(agent_);
    QNetworkRequest request(address);
    request.setTransferTimeout(timeout_ms);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = web_->get(request);
    QObject::connect(reply, &QNetworkReply::finished, agent_, [reply, self, done = std::move(done)]() mutable {
      const bool ok = reply->error() == QNetworkReply::NoError;
      reply->deleteLater();
      // Back on the game's thread, unless the probe is gone.
      if (self) QMetaObject::invokeMethod(self.data(), [self, ok, done = std::move(done)] {
        if (self) done(ok);
      });
    });
  });
}

}  // namespace qtfront
