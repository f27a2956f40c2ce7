#include "qt/qt_probe.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace qtfront {

QtHttpProbe::QtHttpProbe(double timeout_seconds, QObject* parent) : QObject(parent), timeout_(timeout_seconds) {}

void QtHttpProbe::get(const std::string& url, std::function<void(bool ok)> done) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = address.scheme();
  if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    // Always answered later, as a real probe is.
    QTimer::singleShot(0, this, [done = std::move(done)] { done(false); });
    return;
  }
  if (!web_) web_ = new QNetworkAccessManager(this);
  QNetworkRequest request(address);
  request.setTransferTimeout(static_cast<int>(timeout_ * 1000));
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  QNetworkReply* reply = web_->get(request);
  connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
    const bool ok = reply->error() == QNetworkReply::NoError;
    reply->deleteLater();
    done(ok);
  });
}

}  // namespace qtfront
