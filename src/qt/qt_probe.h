#pragma once
#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/service_ports.h"

class QNetworkAccessManager;
class QUrl;

namespace qtfront {

// One plain-http GET without Qt Network, as far as the status line: online on 2xx, a redirect on
// 3xx (left to the full client, which follows it), offline on anything else or nothing within
// `timeout_seconds` (connect, send and the status line each bounded by what is left of it; name
// lookup by the system's resolver). Blocks the calling thread; gives up at once when `stop` (an
// eventfd, or -1) becomes readable.
enum class PlainReply { online, offline, redirect };
PlainReply plain_http_get(const QUrl& address, double timeout_seconds, int stop = -1);

// The probe: a GET that counts as online when it ends without error. A plain http address that
// the desktop's proxy settings send straight to its server is asked by `plain_http_get`, on a
// short-lived thread of its own; the rest (a redirect, a proxy, credentials, https) goes to Qt
// Network's web client, on the probe's thread made at its first use. A player without a proxy
// never loads the web client, and neither the name lookup nor loading the TLS library ever holds
// up the window.
class QtHttpProbe final : public QObject, public platform::HttpProbe {
  Q_OBJECT
 public:
  explicit QtHttpProbe(double timeout_seconds = kTimeout, QObject* parent = nullptr);
  // Requests still under way are dropped; their answers never come.
  ~QtHttpProbe() override;
  // A probe asked while one for the same address is under way gets that one's answer: a slow
  // lookup never piles probes up on the thread.
  void get(const std::string& url, std::function<void(bool ok)> done) override;

  // Requests handed to Qt Network's web client so far.
  int full_requests() const { return full_requests_; }

 private:
  struct Plain;
  void ask_full_client(const std::string& url, const QUrl& address);
  void answer(const std::string& url, bool ok);

  double timeout_;
  QThread thread_;
  QObject* agent_ = nullptr;              // lives on thread_
  QNetworkAccessManager* web_ = nullptr;  // made and used on thread_ only
  std::map<std::string, std::vector<std::function<void(bool)>>> waiting_;
  std::atomic<int> full_requests_{0};
  std::shared_ptr<Plain> plain_;  // shared with the plain GETs under way
};

}  // namespace qtfront
