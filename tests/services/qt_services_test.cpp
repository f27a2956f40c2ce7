// The desktop's probe and reminders over real sockets and a real session bus, both started here.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <QVariantMap>

#include <sys/eventfd.h>
#include <unistd.h>

#include <future>
#include <optional>

#include "platform/clock.h"
#include "qt/dbus_notifications.h"
#include "qt/qt_probe.h"
#include "support/closed_port.h"
#include <QElapsedTimer>

namespace {

using namespace std::chrono_literals;

// Qt allows one application object per process, so the tests share this one and call it before
// using sockets or the bus. The argument count and array are static because QCoreApplication keeps
// referring to them for its whole life.
QCoreApplication& app() {
  static int argc = 1;
  static char name[] = "qt_services_test";
  static char* argv[] = {name, nullptr};
  static QCoreApplication a(argc, argv);
  return a;
}

// Runs the event loop until `done` or the limit; false when the limit came first.
template <typename F>
bool spin_until(F done, std::chrono::milliseconds limit) {
  QElapsedTimer t;
  t.start();
  // The condition is tested before the time, so one that already holds succeeds whatever the
  // limit. Events are handled in slices of at most 20 ms, which keeps both checks frequent.
  while (!done()) {
    if (t.elapsed() > limit.count()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// A web server on a loopback port: answers with `status`, or takes the connection and says nothing.
class LocalWeb : public QObject {
 public:
  // hang reads the request and stays silent, garbage answers with a line that is not HTTP, and
  // redirect sends a 302 to the address in `to`.
  enum class Mode { ok, error_status, hang, garbage, redirect };
  explicit LocalWeb(Mode mode) : mode_(mode) {
    // Port 0 lets the system pick a free port; url() asks the server which one it got.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
      // One signal may stand for several waiting connections, so the queue is emptied.
      while (QTcpSocket* s = server_.nextPendingConnection()) {
        held_.push_back(s);
        connect(s, &QTcpSocket::readyRead, this, [this, s] {
          const QByteArray request = s->readAll();
          if (!request.contains("\r\n\r\n")) return;
          requests.push_back(request);
          // The request is already recorded, and the socket stays open without a byte in reply.
          if (mode_ == Mode::hang) return;
          if (mode_ == Mode::garbage) {
            s->write("hello there, this is no web server\r\n");
          } else if (mode_ == Mode::redirect) {
            s->write("HTTP/1.1 302 Found\r\nLocation: " + QByteArray::fromStdString(to) +
                     "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
          } else {
            const QByteArray status = mode_ == Mode::ok ? "200 OK" : "503 Service Unavailable";
            s->write("HTTP/1.1 " + status + "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi");
          }
          // Qt closes the socket only after the written answer has gone out.
          s->disconnectFromHost();
        });
      }
    });
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/probe"; }
  std::vector<QByteArray> requests;  // as received
  std::string to;                     // where a redirect points

 private:
  Mode mode_;
  QTcpServer server_;
  std::vector<QTcpSocket*> held_;
};

// Asks once and runs the event loop until the answer comes. No answer within 15 s gives an empty
// optional, which equals neither true nor false and so fails either expectation.
std::optional<bool> probe_once(qtfront::QtHttpProbe& probe, const std::string& url) {
  std::optional<bool> got;
  probe.get(url, [&](bool ok) { got = ok; });
  spin_until([&] { return got.has_value(); }, 15s);
  return got;
}

TEST(QtHttpProbe, OnlineOnlyWhenTheGetCompletesAndAHangingOneEndsAtItsTimeLimit) {
  app();
  // Pins the limit the game uses, since the test itself runs with a shorter one.
  EXPECT_EQ(platform::HttpProbe::kTimeout, 10.0);
  qtfront::QtHttpProbe probe(1.0);  // the test's own limit, to stay quick

  LocalWeb up(LocalWeb::Mode::ok);
  EXPECT_EQ(probe_once(probe, up.url()), true) << "up";
  LocalWeb failing(LocalWeb::Mode::error_status);
  // A server that answers is not enough: a 503 counts as offline.
  EXPECT_EQ(probe_once(probe, failing.url()), false) << "error status";

  const testing_support::ClosedPort gone;
  ASSERT_GT(gone.port, 0);
  EXPECT_EQ(probe_once(probe, "http://127.0.0.1:" + std::to_string(gone.port) + "/probe"), false) << "down";
  // An unusable address must still be answered, with false, or the caller would wait for ever.
  EXPECT_EQ(probe_once(probe, "not a web address"), false);
  EXPECT_EQ(probe_once(probe, "file:///etc/hostname"), false);

  LocalWeb hanging(LocalWeb::Mode::hang);
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(probe_once(probe, hanging.url()), false) << "hanging";
  // Shows that the time limit ended the request and not an early error; 900 leaves some slack
  // below the 1000 ms.
  EXPECT_GE(t.elapsed(), 900);
}

// The plain client alone (it blocks: run beside the event loop that serves the local web).
using qtfront::PlainReply;

std::optional<PlainReply> plain_once(const std::string& url, double timeout) {
  // Lets the waiting side break off a blocked request from outside.
  const int stop = ::eventfd(0, EFD_CLOEXEC);
  // The request runs on its own thread because LocalWeb is served by this thread's event loop: a
  // direct call would block the very server it waits for. The captures are copies, so the thread
  // does not depend on the locals here.
  auto answer = std::async(std::launch::async, [=] {
    return qtfront::plain_http_get(QUrl(QString::fromStdString(url)), timeout, stop);
  });
  const bool in_time = spin_until([&] { return answer.wait_for(0s) == std::future_status::ready; }, 15s);
  ::eventfd_write(stop, 1);
  // The stop event has been signalled by now, so even a request past the 15 s can return. Its
  // descriptor is closed only after this, when the thread no longer uses it.
  const PlainReply reply = answer.get();
  ::close(stop);
  return in_time ? std::optional<PlainReply>(reply) : std::nullopt;
}

TEST(PlainHttpProbe, OnlineOnASuccessStatusLineARedirectLeftToTheFullClientOfflineOtherwise) {
  app();
  LocalWeb up(LocalWeb::Mode::ok), failing(LocalWeb::Mode::error_status), garbage(LocalWeb::Mode::garbage),
      redirect(LocalWeb::Mode::redirect);
  const testing_support::ClosedPort gone;
  ASSERT_GT(gone.port, 0);
  const struct {
    const char* what;
    std::string url;
    // The plain client tells a redirect apart from success and failure, so that the caller can
    // hand it on.
    PlainReply reply;
  } cases[] = {
      {"200", up.url(), PlainReply::online},
      {"503", failing.url(), PlainReply::offline},
      {"garbage", garbage.url(), PlainReply::offline},
      {"302", redirect.url(), PlainReply::redirect},
      {"refused", "http://127.0.0.1:" + std::to_string(gone.port) + "/", PlainReply::offline},
      {"https", "https://127.0.0.1:" + std::to_string(gone.port) + "/", PlainReply::offline},
  };
  for (const auto& c : cases) EXPECT_EQ(plain_once(c.url, 5.0), c.reply) << c.what;
  // One table row points at this server, so one request means no retry and no second connection.
  ASSERT_EQ(up.requests.size(), 1u);
  EXPECT_TRUE(up.requests[0].startsWith("GET /probe HTTP/1.1\r\n")) << up.requests[0].toStdString();
  // The port is part of the Host header, because it is not the default one for HTTP.
  EXPECT_TRUE(up.requests[0].contains("\r\nHost: 127.0.0.1:")) << up.requests[0].toStdString();

  LocalWeb hanging(LocalWeb::Mode::hang);
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(plain_once(hanging.url(), 1.0), PlainReply::offline) << "hanging";
  EXPECT_GE(t.elapsed(), 900);
}

TEST(QtHttpProbe, APlainAddressReachesTheFullClientOnlyForARedirect) {
  app();
  // A proxy set on the machine running the tests would send plain addresses to the full client and
  // spoil the counts below.
  for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"}) ::unsetenv(name);
  qtfront::QtHttpProbe probe(5.0);
  LocalWeb up(LocalWeb::Mode::ok), failing(LocalWeb::Mode::error_status);
  EXPECT_EQ(probe_once(probe, up.url()), true);
  EXPECT_EQ(probe_once(probe, failing.url()), false);
  // Both answers, success and error status, were settled by the plain client alone.
  EXPECT_EQ(probe.full_requests(), 0);

  // The full client follows the redirect, to where it points.
  LocalWeb redirect(LocalWeb::Mode::redirect);
  redirect.to = up.url();
  EXPECT_EQ(probe_once(probe, redirect.url()), true);
  EXPECT_EQ(probe.full_requests(), 1);
  // One request from the first probe and one from the full client following the redirect.
  EXPECT_EQ(up.requests.size(), 2u);

  // A proxy in the environment is the full client's to use (it goes straight to a loopback address).
  ::setenv("http_proxy", "http://127.0.0.1:9/", 1);
  EXPECT_EQ(probe_once(probe, up.url()), true);
  ::unsetenv("http_proxy");
  // The proxy setting alone moved this probe to the full client: the same address was handled by
  // the plain one before.
  EXPECT_EQ(probe.full_requests(), 2);

  // Probes asked while one is under way share its answer.
  LocalWeb hanging(LocalWeb::Mode::hang);
  qtfront::QtHttpProbe slow(0.5);
  int answers = 0;
  // A failure adds 1 and a success 100, so the sum is 3 only when all three callers were told
  // offline.
  for (int i = 0; i < 3; ++i) slow.get(hanging.url(), [&](bool ok) { answers += ok ? 100 : 1; });
  EXPECT_TRUE(spin_until([&] { return answers == 3; }, 15s)) << answers;
  // Three questions, one request on the wire: the later two joined the first.
  EXPECT_EQ(hanging.requests.size(), 1u);
  EXPECT_EQ(slow.full_requests(), 0);
}

// Stands in for the desktop's notification service and records what it is sent.
class StandInNotifications : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
 public:
  struct Shown {
    QString app, icon, summary, body;
    QVariantMap hints;
  };
  std::vector<Shown> shown;
  std::vector<uint> closed;

 public slots:
  uint Notify(const QString& app_name, uint, const QString& app_icon, const QString& summary, const QString& body,
              const QStringList&, const QVariantMap& hints, int) {
    shown.push_back({app_name, app_icon, summary, body, hints});
    // Ids count from 101, so they cannot be mistaken for the reminders' own ids 0 to 2.
    return static_cast<uint>(shown.size()) + 100;
  }
  void CloseNotification(uint id) { closed.push_back(id); }
  QStringList GetCapabilities() { return {QStringLiteral("body")}; }
};

// A private session bus for the test, and the named connections made to it (dropped with it: a
// name kept would hand a later test in this process the connection to a bus that is gone).
struct Bus {
  QProcess daemon;
  QString address;
  QStringList names;
  // The daemon prints its address once it is up, and that line is read here. If it cannot start or
  // stays silent for 10 s the address remains empty, which the tests assert against first.
  Bus() {
    daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                QStringLiteral("--print-address")});
    if (daemon.waitForReadyRead(10000)) address = QString::fromUtf8(daemon.readLine()).trimmed();
  }
  // Remembers the name so that the destructor can drop the connection.
  QDBusConnection connect(const QString& name) {
    names << name;
    return QDBusConnection::connectToBus(address, name);
  }
  ~Bus() {
    // Connections go before the daemon does. It gets 5 s to end by itself and is killed otherwise,
    // so no bus outlives the test.
    for (const QString& n : names) QDBusConnection::disconnectFromBus(n);
    daemon.terminate();
    if (!daemon.waitForFinished(5000)) daemon.kill();
    daemon.waitForFinished(2000);
  }
};

// Title and body carry the id, so a shown reminder can be traced back to the one scheduled.
platform::Notification reminder(int id, platform::DateTime at) {
  return {id, "Title " + std::to_string(id), "Body " + std::to_string(id), "icon_0", "icon_1", at, "channel_id"};
}

TEST(DBusNotifications, RemindersShowAtTheirTimeAndAreWithdrawnOnReturn) {
  app();
  Bus bus;
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
  auto service_conn = bus.connect(QStringLiteral("service"));
  // Service and game have separate connections, as two programs would, so the calls really cross
  // the bus.
  auto game_conn = bus.connect(QStringLiteral("game"));
  ASSERT_TRUE(service_conn.isConnected() && game_conn.isConnected());
  StandInNotifications service;
  ASSERT_TRUE(service_conn.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                          QDBusConnection::ExportAllSlots));
  // The name is claimed after the object is in place, so whoever finds the service also finds its
  // methods.
  ASSERT_TRUE(service_conn.registerService(QStringLiteral("org.freedesktop.Notifications")));

  // Never moved in this test: the time left is taken from this clock, but the event loop waits it
  // out in real time.
  platform::ManualClock clock;
  platform::MemoryDebugLog log;
  // Takes the bus connection and the icon lookup as functions. The lookup here gives a theme name
  // for icon_0 and a file path for icon_1, which the checks below find in the icon argument and
  // the image-path hint.
  qtfront::DBusNotifications n(clock, log, [game_conn] { return game_conn; }, [](const std::string& name) {
    return QString::fromStdString(name == "icon_0" ? "chestbound" : "/icons/" + name + ".png");
  });
  n.register_channel({"channel_id", "Default Channel", "Generic notifications",
                      platform::NotificationChannel::Importance::high});
  // Ids are scheduled as 1, 2, 0, so the order of showing follows the times and not the ids.
  n.schedule(reminder(1, clock.now().add_seconds(-5)));  // already due: at once
  n.schedule(reminder(2, clock.now().add_seconds(0.4)));
  n.schedule(reminder(0, clock.now().add_seconds(3600)));
  // Stops at a log line too, so a failed call is reported at once with its text instead of after 8
  // s.
  ASSERT_TRUE(spin_until([&] { return service.shown.size() >= 1 || !log.lines.empty(); }, 8s));
  ASSERT_FALSE(service.shown.empty()) << log.lines[0];
  EXPECT_EQ(service.shown[0].summary, "Title 1");
  ASSERT_TRUE(spin_until([&] { return service.shown.size() >= 2; }, 5s));
  EXPECT_EQ(service.shown[1].summary, "Title 2");
  EXPECT_EQ(service.shown[1].body, "Body 2");
  EXPECT_EQ(service.shown[1].app, "Chestbound");
  EXPECT_EQ(service.shown[1].icon, "chestbound");
  EXPECT_EQ(service.shown[1].hints.value("image-path").toString(), "/icons/icon_1.png");
  EXPECT_EQ(service.shown[1].hints.value("urgency").toInt(), 1);
  EXPECT_EQ(n.waiting(), 1u);  // the hour-long one still waits

  // Does two things: drops the reminder still waiting and asks the service to close the two
  // already shown.
  n.cancel_all();
  EXPECT_EQ(n.waiting(), 0u);
  ASSERT_TRUE(spin_until([&] { return service.closed.size() == 2; }, 5s));
  // The order in which the closing calls are made is not part of the contract, so the ids are
  // sorted first.
  std::sort(service.closed.begin(), service.closed.end());
  EXPECT_EQ(service.closed, (std::vector<uint>{101, 102}));
  EXPECT_TRUE(log.lines.empty());
}

TEST(DBusNotifications, WithoutANotificationServiceOneLogLineAndNothingElse) {
  app();
  Bus bus;
  ASSERT_FALSE(bus.address.isEmpty());
  // Connects to a working bus on which nobody has claimed the notification service's name.
  auto game_conn = bus.connect(QStringLiteral("lonely"));
  platform::ManualClock clock;
  platform::MemoryDebugLog log;
  qtfront::DBusNotifications n(clock, log, [game_conn] { return game_conn; }, nullptr);
  // All three are due at once, so all fail, yet they must share one log line.
  for (int id = 0; id < 3; ++id) n.schedule(reminder(id, clock.now()));
  ASSERT_TRUE(spin_until([&] { return !log.lines.empty(); }, 8s));
  // Never true, so this just runs the event loop for 300 ms and gives further log lines a chance
  // to appear before they are counted.
  spin_until([] { return false; }, 300ms);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("Reminders: no notification service answers"), std::string::npos);
  // Withdrawing must also work after the service turned out to be absent.
  n.cancel_all();
}

}  // namespace

#include "qt_services_test.moc"
