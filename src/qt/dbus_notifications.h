#pragma once
#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/service_ports.h"

class QTimer;

namespace qtfront {

// Reminders as freedesktop notifications over D-Bus. The service shows a notification when asked,
// so each reminder waits in a timer of its own until its time (the game keeps running while
// minimised). When no notification service answers, one line goes to the debug log.
class DBusNotifications final : public QObject, public platform::Notifications {
  Q_OBJECT
 public:
  // `bus` is asked for the connection at the first reminder, not at start-up. `icon` maps the
  // game's icon names ("icon_0", "icon_1") to an icon name or a file path.
  DBusNotifications(const platform::Clock& clock, platform::DebugLog& log, std::function<QDBusConnection()> bus,
                    std::function<QString(const std::string&)> icon, QObject* parent = nullptr);
  ~DBusNotifications() override;

  void register_channel(const platform::NotificationChannel& channel) override;
  void schedule(const platform::Notification& n) override;
  void cancel_all() override;

  // Reminders waiting for their time.
  std::size_t waiting() const { return timers_.size(); }

 private:
  void show(const platform::Notification& n);
  void unreachable(const QString& why);
  QDBusConnection& bus();

  const platform::Clock& clock_;
  platform::DebugLog& log_;
  std::function<QDBusConnection()> bus_source_;
  std::optional<QDBusConnection> bus_;
  std::function<QString(const std::string&)> icon_;
  std::map<std::string, platform::NotificationChannel> channels_;
  std::vector<QTimer*> timers_;
  std::vector<uint> shown_;   // ids the service gave, to withdraw them
  unsigned generation_ = 0;   // grows at each cancel: answers to older calls are withdrawn at once
  bool reported_ = false;
};

}  // namespace qtfront
