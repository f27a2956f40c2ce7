#pragma once
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/mail_settings.h"
#include "platform/service_ports.h"

namespace platform {

// The whole message as it goes over the wire: plain UTF-8 text, base64 in body and subject, so
// nothing the player typed can start a header line or end the message early.
std::string format_mail(const MailSettings& settings, const Mail& mail, const std::string& date,
                        const std::string& message_id);

// SMTP through libcurl: STARTTLS required, the server's certificate and name checked, the game's
// account as sender, the makers' address as the one recipient. Settings are read at each send,
// on the mail thread. Results are handed to the game thread through `post`.
class CurlMailer final : public Mailer {
 public:
  using Post = std::function<void(std::function<void()>)>;
  CurlMailer(std::filesystem::path settings_file, Post post);
  // A mail under way is abandoned (its answer never comes) and the mail thread is joined.
  ~CurlMailer() override;
  CurlMailer(const CurlMailer&) = delete;
  CurlMailer& operator=(const CurlMailer&) = delete;

  void send(const Mail& mail, std::function<void(const MailResult&)> done) override;

  // The time limits of one mail, in seconds.
  double connect_timeout = 15;
  double total_timeout = 60;

 private:
  struct Job {
    Mail mail;
    std::function<void(const MailResult&)> done;
  };
  void run();
  MailResult deliver(const Mail& mail);

  std::filesystem::path settings_file_;
  Post post_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace platform
