#include "qt/qt_probe.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <dlfcn.h>
#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace qtfront {
namespace {

using Clock = std::chrono::steady_clock;

int ms_left(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

// Waits until `fd` is ready for `events` (or has failed: the next call on it says so); false at
// the deadline or when `stop` is readable.
bool wait_for(int fd, short events, int stop, Clock::time_point deadline) {
  for (;;) {
    pollfd p[2] = {{fd, events, 0}, {stop, POLLIN, 0}};
    const int n = ::poll(p, stop >= 0 ? 2 : 1, ms_left(deadline));
    if (n > 0) return p[1].revents == 0;
    if (n == 0 || errno != EINTR) return false;
  }
}

struct Socket {
  int fd = -1;
  ~Socket() {
    if (fd >= 0) ::close(fd);
  }
};

bool connect_to(Socket& s, const addrinfo& a, int stop, Clock::time_point deadline) {
  s.fd = ::socket(a.ai_family, a.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a.ai_protocol);
  if (s.fd < 0) return false;
  if (::connect(s.fd, a.ai_addr, a.ai_addrlen) == 0) return true;
  if (errno == EINPROGRESS && wait_for(s.fd, POLLOUT, stop, deadline)) {
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0) return true;
  }
  ::close(s.fd);
  s.fd = -1;
  return false;
}

// The status class of a whole status line "HTTP/1.x NNN ...", 0 for anything else.
int status_class(const std::string& head) {
  const auto digit = [&](std::size_t i) { return head[i] >= '0' && head[i] <= '9'; };
  const bool line = head.size() >= 14 && head.compare(0, 7, "HTTP/1.") == 0 && digit(7) && head[8] == ' ' &&
                    digit(9) && digit(10) && digit(11) && (head[12] == ' ' || head[12] == '\r') &&
                    head.find("\r\n") != std::string::npos;
  return line ? head[9] - '0' : 0;
}

// A proxy named in the environment: only Qt Network's client goes through it.
bool proxy_in_environment() {
  for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

// Whether the desktop's proxy settings send `url` straight to its server, asked of the same
// library Qt Network asks (already loaded with it; never loaded here). Without it Qt Network
// reads the environment only.
bool direct_by_desktop_settings(const std::string& url) {
  void* lib = ::dlopen("libproxy.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!lib) return true;
  using Make = void* (*)();
  using Ask = char** (*)(void*, const char*);
  using Drop = void (*)(void*);
  const auto make = reinterpret_cast<Make>(::dlsym(lib, "px_proxy_factory_new"));
  const auto ask = reinterpret_cast<Ask>(::dlsym(lib, "px_proxy_factory_get_proxies"));
  const auto drop = reinterpret_cast<Drop>(::dlsym(lib, "px_proxy_factory_free"));
  bool direct = false;
  if (void* factory = make && ask && drop ? make() : nullptr) {
    if (char** proxies = ask(factory, url.c_str())) {
      direct = proxies[0] != nullptr;
      for (char** p = proxies; *p; ++p) {
        direct = direct && std::strcmp(*p, "direct://") == 0;
        std::free(*p);
      }
      std::free(proxies);
    }
    drop(factory);
  }
  ::dlclose(lib);
  return direct;
}

}  // namespace

PlainReply plain_http_get(const QUrl& address, double timeout_seconds, int stop) {
  using R = PlainReply;
  const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long long>(timeout_seconds * 1000));
  const QByteArray host = address.host(QUrl::FullyEncoded).toLatin1();
  if (address.scheme() != QLatin1String("http") || host.isEmpty()) return R::offline;
  const int port = address.port(80);

  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  addrinfo* found = nullptr;
  if (::getaddrinfo(host.constData(), std::to_string(port).c_str(), &hints, &found) != 0) return R::offline;
  Socket s;
  for (const addrinfo* a = found; a && s.fd < 0 && ms_left(deadline) > 0; a = a->ai_next) connect_to(s, *a, stop, deadline);
  ::freeaddrinfo(found);
  if (s.fd < 0) return R::offline;

  QByteArray target = address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
  if (target.isEmpty()) target = "/";
  QByteArray host_field = host.contains(':') ? "[" + host + "]" : host;
  if (address.port() != -1) host_field += ":" + QByteArray::number(port);
  const QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + host_field +
                             "\r\nUser-Agent: chestbound\r\nAccept: */*\r\nConnection: close\r\n\r\n";
  for (qsizetype sent = 0; sent < request.size();) {
    if (!wait_for(s.fd, POLLOUT, stop, deadline)) return R::offline;
    const ssize_t n = ::send(s.fd, request.constData() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno != EAGAIN && errno != EINTR) return R::offline;
    if (n > 0) sent += n;
  }
  // The status line is the answer; the rest of the reply is not waited for.
  std::string head;
  char buf[256];
  while (head.find("\r\n") == std::string::npos && head.size() < 1024) {
    if (!wait_for(s.fd, POLLIN, stop, deadline)) return R::offline;
    const ssize_t n = ::recv(s.fd, buf, sizeof buf, 0);
    if (n == 0) break;
    if (n < 0 && errno != EAGAIN && errno != EINTR) return R::offline;
    if (n > 0) head.append(buf, static_cast<std::size_t>(n));
  }
  const int status = status_class(head);
  return status == 2 ? R::online : status == 3 ? R::redirect : R::offline;
}

struct QtHttpProbe::Plain {
  std::mutex m;
  QtHttpProbe* owner;  // null once the probe is gone
  int stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  explicit Plain(QtHttpProbe* o) : owner(o) {}
  ~Plain() {
    if (stop >= 0) ::close(stop);
  }
};

QtHttpProbe::QtHttpProbe(double timeout_seconds, QObject* parent)
    : QObject(parent), timeout_(timeout_seconds), plain_(std::make_shared<Plain>(this)) {}

QtHttpProbe::~QtHttpProbe() {
  {
    std::lock_guard lock(plain_->m);
    plain_->owner = nullptr;
  }
  // Plain GETs under way give up at once (a name lookup ends on its own).
  if (plain_->stop >= 0) ::eventfd_write(plain_->stop, 1);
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
  auto& waiting = waiting_[url];
  waiting.push_back(std::move(done));
  if (waiting.size() > 1) return;

  // Credentials in the address are Qt Network's to send.
  if (scheme == QLatin1String("http") && address.userInfo().isEmpty() && !proxy_in_environment()) {
    try {
      std::thread([plain = plain_, address, url, timeout = timeout_] {
        // Through a proxy, as through a redirect, only the full client can tell.
        const PlainReply reply =
            direct_by_desktop_settings(url) ? plain_http_get(address, timeout, plain->stop) : PlainReply::redirect;
        std::lock_guard lock(plain->m);
        if (!plain->owner) return;
        QtHttpProbe* owner = plain->owner;
        QMetaObject::invokeMethod(owner, [owner, address, url, reply] {
          if (reply == PlainReply::redirect)
            owner->ask_full_client(url, address);
          else
            owner->answer(url, reply == PlainReply::online);
        }, Qt::QueuedConnection);
      }).detach();
      return;
    } catch (const std::system_error&) {
      // No thread to be had: the web client's own thread answers.
    }
  }
  ask_full_client(url, address);
}

void QtHttpProbe::ask_full_client(const std::string& url, const QUrl& address) {
  if (!thread_.isRunning()) {
    agent_ = new QObject;
    agent_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("probe"));
    thread_.start();
  }
  ++full_requests_;
  QPointer<QtHttpProbe> self(this);
  const int timeout_ms = static_cast<int>(timeout_ * 1000);
  QMetaObject::invokeMethod(agent_, [this, self, address, url, timeout_ms] {
    // On the probe thread.
    if (!web_) web_ = new QNetworkAccessManager(agent_);
    QNetworkRequest request(address);
    request.setTransferTimeout(timeout_ms);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = web_->get(request);
    QObject::connect(reply, &QNetworkReply::finished, agent_, [reply, self, url] {
      const bool ok = reply->error() == QNetworkReply::NoError;
      reply->deleteLater();
      // Back on the game's thread, unless the probe is gone.
      if (self) QMetaObject::invokeMethod(self.data(), [self, url, ok] {
        if (self) self->answer(url, ok);
      });
    });
  });
}

void QtHttpProbe::answer(const std::string& url, bool ok) {
  auto it = waiting_.find(url);
  if (it == waiting_.end()) return;
  const auto calls = std::move(it->second);
  waiting_.erase(it);
  for (const auto& done : calls) done(ok);
}

}  // namespace qtfront
