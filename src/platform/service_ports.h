#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/debug_log.h"

namespace platform {

// Every callback of these services runs on the game thread, now or later.

// A plain GET of a web address: done(true) when it completed without error.
class HttpProbe {
 public:
  virtual ~HttpProbe() = default;
  // Gives up after this long; a request that hangs counts as offline.
  static constexpr double kTimeout = 10.0;
  virtual void get(const std::string& url, std::function<void(bool ok)> done) = 0;
};

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  enum class Importance { none, low, normal, high } importance = Importance::normal;
};

struct Notification {
  int id = 0;
  std::string title;
  std::string body;
  std::string small_icon;
  std::string large_icon;
  DateTime fire_time;
  std::string channel;
};

// Local reminders: shown by the system at their time, also while the game is in the background.
class Notifications {
 public:
  virtual ~Notifications() = default;
  virtual void register_channel(const NotificationChannel& channel) = 0;
  virtual void schedule(const Notification& n) = 0;
  // Withdraws every reminder of the app, scheduled or shown.
  virtual void cancel_all() = 0;
};

// The store's review service: a request for a review flow, then its launch. `error` names what
// went wrong when ok is false.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  using Done = std::function<void(bool ok, const std::string& error)>;
  virtual void request_review(Done done) = 0;
  virtual void launch_review(Done done) = 0;
};

// One feedback mail. Addresses here are already checked to be single plain addresses.
struct Mail {
  std::string reply_to;
  std::string subject;
  std::string body;  // UTF-8 plain text
};

struct MailResult {
  enum class Outcome { sent, no_settings, network, refused } outcome = Outcome::sent;
  std::string detail;  // for the debug log; never holds the password
};

// Sends mail to the game's makers from the game's account, off the game thread.
class Mailer {
 public:
  virtual ~Mailer() = default;
  virtual void send(const Mail& mail, std::function<void(const MailResult&)> done) = 0;
};

// Named analytics events, with no parameters.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void log_event(const std::string& name) = 0;
};

// The outside services of the platform-services components; the composition root puts local
// stand-ins in place of the ones left null.
struct ServicePorts {
  HttpProbe* probe = nullptr;
  Notifications* notifications = nullptr;
  ReviewService* review = nullptr;  // null: the game's own prompt
  Mailer* mail = nullptr;
  Analytics* analytics = nullptr;
};

// Stand-ins and fakes.

// Without a notification service the reminders only reach the debug log.
class LogNotifications final : public Notifications {
 public:
  explicit LogNotifications(DebugLog& log) : log_(log) {}
  void register_channel(const NotificationChannel&) override {}
  void schedule(const Notification& n) override {
    log_.log("Reminder " + std::to_string(n.id) + " at " + n.fire_time.iso());
  }
  void cancel_all() override {}

 private:
  DebugLog& log_;
};

// A platform that cannot send mail says so.
class NoMailer final : public Mailer {
 public:
  void send(const Mail&, std::function<void(const MailResult&)> done) override {
    done({MailResult::Outcome::no_settings, "no mail service on this platform"});
  }
};

class NullAnalytics final : public Analytics {
 public:
  void log_event(const std::string&) override {}
};

// Answers every probe at once with `online`.
class FixedProbe final : public HttpProbe {
 public:
  explicit FixedProbe(bool online = true) : online(online) {}
  void get(const std::string& url, std::function<void(bool)> done) override {
    urls.push_back(url);
    done(online);
  }
  bool online;
  std::vector<std::string> urls;
};

// Holds every probe until the test finishes it.
class HeldProbe final : public HttpProbe {
 public:
  void get(const std::string& url, std::function<void(bool)> done) override {
    urls.push_back(url);
    pending.push_back(std::move(done));
  }
  // Finishes the i-th probe sent (counting from 0), once.
  void finish(std::size_t i, bool ok) {
    if (i >= pending.size() || !pending[i]) return;
    auto d = std::move(pending[i]);
    pending[i] = nullptr;
    d(ok);
  }
  std::vector<std::string> urls;
  std::vector<std::function<void(bool)>> pending;
};

class RecordingNotifications final : public Notifications {
 public:
  void register_channel(const NotificationChannel& c) override { channels.push_back(c); }
  void schedule(const Notification& n) override { scheduled.push_back(n); }
  void cancel_all() override {
    scheduled.clear();
    ++cancels;
  }
  std::vector<NotificationChannel> channels;
  std::vector<Notification> scheduled;
  int cancels = 0;
};

class RecordingReview final : public ReviewService {
 public:
  void request_review(Done done) override {
    ++requests;
    done(request_error.empty(), request_error);
  }
  void launch_review(Done done) override {
    ++launches;
    done(launch_error.empty(), launch_error);
  }
  std::string request_error, launch_error;
  int requests = 0, launches = 0;
};

// Keeps every mail and answers when the test says so.
class HeldMailer final : public Mailer {
 public:
  void send(const Mail& m, std::function<void(const MailResult&)> done) override {
    sent.push_back(m);
    pending = std::move(done);
  }
  void answer(MailResult r) {
    auto d = std::move(pending);
    pending = nullptr;
    if (d) d(r);
  }
  std::vector<Mail> sent;
  std::function<void(const MailResult&)> pending;
};

class RecordingAnalytics final : public Analytics {
 public:
  void log_event(const std::string& name) override { names.push_back(name); }
  std::vector<std::string> names;
};

}  // namespace platform
