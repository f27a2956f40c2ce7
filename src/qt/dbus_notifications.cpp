/*
 * Holds each reminder in a one-shot timer, then sends it to the desktop's notification service
 * without waiting and keeps the id from the answer. A reminder thus moves from timers_ through a
 * pending call into shown_, and cancel_all() deals with all three stages. Timers and answers both
 * need a running Qt event loop. A channel has to be registered before its reminder is shown for
 * its importance to count.
 */
#include "qt/dbus_notifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>
#include <limits>

namespace qtfront {
namespace {
// Serves as both the service name and the interface name in the calls below.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr int kCallTimeoutMs = 5000;

// The channel's importance as the notification's urgency: 0 low, 1 normal; "critical" would stay
// on screen until dismissed, which no reminder deserves.
uchar urgency(platform::NotificationChannel::Importance i) {
  using I = platform::NotificationChannel::Importance;
  return i == I::none || i == I::low ? 0 : 1;
}
}  // namespace

DBusNotifications::DBusNotifications(const platform::Clock& clock, platform::DebugLog& log,
                                     std::function<QDBusConnection()> bus,
                                     std::function<QString(const std::string&)> icon, QObject* parent)
    : QObject(parent), clock_(clock), log_(log), bus_source_(std::move(bus)), icon_(std::move(icon)) {}

// The source is asked once and its connection kept, even when that connection turns out not to be
// connected.
QDBusConnection& DBusNotifications::bus() {
  if (!bus_) bus_ = bus_source_();
  return *bus_;
}

DBusNotifications::~DBusNotifications() {
  for (QTimer* t : timers_) delete t;
}

void DBusNotifications::register_channel(const platform::NotificationChannel& channel) {
  channels_[channel.id] = channel;
}

void DBusNotifications::schedule(const platform::Notification& n) {
  // A time already past gives 0, so the reminder is shown on a coming pass of the event loop.
  const double wait = std::max(0.0, n.fire_time.seconds_since(clock_.now()));
  auto* timer = new QTimer(this);
  timer->setSingleShot(true);
  timer->setTimerType(Qt::CoarseTimer);
  // The cap keeps the cast within int: 2147483647 ms is about 24.8 days, and a longer wait is cut
  // to that.
  timer->setInterval(static_cast<int>(std::min(wait * 1000.0, double(std::numeric_limits<int>::max()))));
  // The reminder is captured by value because the caller's reference may be gone by then. The
  // timer leaves timers_ first, so cancel_all() cannot delete it again, and deleteLater() spares
  // it while its own signal is running.
  connect(timer, &QTimer::timeout, this, [this, timer, n] {
    std::erase(timers_, timer);
    timer->deleteLater();
    show(n);
  });
  timers_.push_back(timer);
  timer->start();
}

void DBusNotifications::cancel_all() {
  // A call not yet answered has no id in shown_ to close. Its handler compares this number
  // instead: sent at 3 and cancelled to 4, the notification is closed when its id arrives.
  ++generation_;
  for (QTimer* t : timers_) delete t;
  timers_.clear();
  // With nothing shown the bus is not asked for, so an early cancel opens no connection.
  for (uint id : shown_) {
    QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("CloseNotification"));
    m << id;
    bus().asyncCall(m, kCallTimeoutMs);
  }
  shown_.clear();
}

void DBusNotifications::show(const platform::Notification& n) {
  if (!bus().isConnected()) {
    unreachable(QStringLiteral("no session bus"));
    return;
  }
  QVariantMap hints;
  auto ch = channels_.find(n.channel);
  // An unregistered channel counts as normal, urgency 1. The value must travel as a byte, which is
  // why urgency() returns uchar.
  hints[QStringLiteral("urgency")] =
      QVariant::fromValue(urgency(ch != channels_.end() ? ch->second.importance
                                                        : platform::NotificationChannel::Importance::normal));
  hints[QStringLiteral("desktop-entry")] = QStringLiteral("chestbound");
  if (icon_) {
    const QString large = icon_(n.large_icon);
    if (!large.isEmpty()) hints[QStringLiteral("image-path")] = large;
  }
  QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
  // The service expects this order and these exact types: uint 0 replaces no earlier notification,
  // the empty list offers no actions, and int -1 leaves the display time to the service.
  m << QStringLiteral("Chestbound") << uint(0) << (icon_ ? icon_(n.small_icon) : QString())
    << QString::fromStdString(n.title) << QString::fromStdString(n.body) << QStringList() << hints << int(-1);
  auto* watch = new QDBusPendingCallWatcher(bus().asyncCall(m, kCallTimeoutMs), this);
  const unsigned generation = generation_;
  connect(watch, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* w) {
    QDBusPendingReply<uint> reply = *w;
    w->deleteLater();
    // A call that times out ends here too, and its reminder is not sent again.
    if (reply.isError()) {
      unreachable(reply.error().name());
      return;
    }
    if (generation == generation_) {
      shown_.push_back(reply.value());
      return;
    }
    // The player came back while it was being shown.
    QDBusMessage close = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("CloseNotification"));
    close << reply.value();
    bus().asyncCall(close, kCallTimeoutMs);
  });
}

void DBusNotifications::unreachable(const QString& why) {
  // One report for the object's life, whatever the reason of later failures.
  if (reported_) return;
  reported_ = true;
  log_.log("Reminders: no notification service answers (" + why.toStdString() + ")");
}

}  // namespace qtfront
