// The feedback mail against a local SMTP server (python3-aiosmtpd) with STARTTLS and a
// certificate made for the test.
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>

#include "platform/curl_mailer.h"
#include "services/send_panel.h"
#include "support/child_process.h"
#include "support/closed_port.h"
#include "support/files.h"
#include "support/world.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::MailResult;
using Outcome = platform::MailResult::Outcome;
using namespace std::chrono_literals;

// Sends mail through the curl mailer to an SMTP server running as a child process, then compares
// what the server recorded with what was sent. A test starts the server first, because its port
// goes into the settings file the mailer reads. The mailer's answer is posted to the GameThread
// queue and handled when the test calls run_one(), which has to happen before the server's records
// are read. One self-signed certificate, made on first use, serves the whole run and is also the
// authority named in the settings.
constexpr const char* kPassword = "q7-Secret-Lantern-19";
constexpr const char* kAccount = "game@chestbound.test";
constexpr const char* kMakers = "makers@chestbound.test";

// The game thread of the test: the mailer posts here, the test runs what came.
struct GameThread {
  std::mutex m;
  std::condition_variable cv;
  std::deque<std::function<void()>> calls;
  // Notifies after the lock is released, so the woken thread does not at once block on the mutex.
  void post(std::function<void()> f) {
    {
      std::lock_guard l(m);
      calls.push_back(std::move(f));
    }
    cv.notify_all();
  }
  // Runs one posted call, or returns false when none comes in time. The 40 s default exceeds the
  // 20 s total timeout set in send_direct, so there the mailer's own timeout can be reported
  // before this wait gives up.
  bool run_one(std::chrono::seconds limit = 40s) {
    std::function<void()> f;
    {
      std::unique_lock l(m);
      // The predicate is tested before sleeping, so a call posted earlier is not missed, and a
      // spurious wakeup just waits on.
      if (!cv.wait_for(l, limit, [this] { return !calls.empty(); })) return false;
      f = std::move(calls.front());
      calls.pop_front();
    }
    // Run outside the lock: a call that posts another would otherwise deadlock on `m`.
    f();
    return true;
  }
};

// A test-made certificate for 127.0.0.1, made once for all the tests here.
struct Certificate {
  // The process id keeps test programs running side by side out of each other's directory. `dir`
  // must stay declared before the paths built from it.
  fs::path dir = fs::temp_directory_path() / ("cb_mail_cert_" + std::to_string(getpid()));
  fs::path cert = dir / "cert.pem", key = dir / "key.pem";
  bool made = false;
  Certificate() {
    fs::create_directories(dir);
    const std::string cmd = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                            "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" + key.string() +
                            "' -out '" + cert.string() + "' >/dev/null 2>&1";
    made = std::system(cmd.c_str()) == 0 && fs::exists(cert);
  }
  ~Certificate() { fs::remove_all(dir); }
};
// Made on the first call and removed at program exit, so the cost of running openssl is paid once.
const Certificate& certificate() {
  static Certificate c;
  return c;
}

// `dir` is declared before `child` and so destroyed after it: the directory outlasts the object
// whose process writes there.
struct Server {
  testing_support::TempDir dir;
  fs::path out = dir.path / "mails.jsonl";
  std::unique_ptr<testing_support::ChildProcess> child;
  int port = 0;

  explicit Server(const char* mode) {
    child = std::make_unique<testing_support::ChildProcess>(std::vector<std::string>{
        CHESTBOUND_PYTHON, CHESTBOUND_SMTP_SERVER, mode, certificate().cert.string(), certificate().key.string(),
        out.string(), kAccount, kPassword});
    // The child prints its port as its first line. Silence for 20 s or text that is not a number
    // leaves 0, which the tests check before going on.
    if (auto line = child->first_line(20s)) port = std::atoi(line->c_str());
  }
  // A file that was never created gives an empty list; a line that is not valid JSON throws.
  std::vector<json> records() const {
    std::vector<json> r;
    std::ifstream in(out);
    for (std::string l; std::getline(in, l);) r.push_back(json::parse(l));
    return r;
  }
  // Records without rcpt_tos, such as logins, are not mails and are left out.
  std::vector<json> mails() const {
    std::vector<json> r;
    for (auto& j : records())
      if (j.contains("rcpt_tos")) r.push_back(j);
    return r;
  }
};

// The defaults give settings the mailer accepts. Each argument after the port spoils one thing: no
// ca_file leaves the self-signed certificate unknown, and a wider mode breaks the owner-only rule.
fs::path write_settings(const fs::path& dir, int port, bool with_ca = true, const char* password = kPassword,
                        fs::perms perms = fs::perms::owner_read | fs::perms::owner_write) {
  json s{{"host", "127.0.0.1"}, {"port", port}, {"account", kAccount}, {"password", password}, {"makers", kMakers}};
  if (with_ca) s["ca_file"] = certificate().cert.string();
  const fs::path file = dir / "mail.json";
  std::ofstream(file) << s.dump();
  fs::permissions(file, perms);
  return file;
}

class MailServer : public ::testing::Test {
 protected:
  // A fatal failure in SetUp skips the test body, so no server is started with missing certificate
  // files.
  void SetUp() override { ASSERT_TRUE(certificate().made) << "openssl could not make the test certificate"; }
  GameThread game;
  testing_support::TempDir config;
  MailResult send_direct(const fs::path& settings, const platform::Mail& mail) {
    platform::CurlMailer mailer(settings, [this](std::function<void()> f) { game.post(std::move(f)); });
    mailer.connect_timeout = 5;
    mailer.total_timeout = 20;
    // Starts as `sent`, which none of the callers expects, so a missing answer cannot pass for the
    // failure they look for.
    MailResult got{Outcome::sent, "no answer"};
    bool answered = false;
    mailer.send(mail, [&](const MailResult& r) {
      got = r;
      answered = true;
    });
    // The callback runs inside this call, on the test's own thread, so `got` and `answered` need
    // no lock.
    EXPECT_TRUE(game.run_one()) << "the mailer never answered";
    EXPECT_TRUE(answered);
    return got;
  }
};

TEST_F(MailServer, TheFormMailsTheMakersWithThePlayerAsReplyToInUtf8) {
  Server server("accept");
  ASSERT_GT(server.port, 0) << "the SMTP server did not start";
  testing_support::TestWorld w;
  ASSERT_TRUE(w.localization.read_sheets("Localization"));
  w.localization.set_language("Russian");
  platform::CurlMailer mailer(write_settings(config.path, server.port),
                              [this](std::function<void()> f) { game.post(std::move(f)); });
  services::Send_panel form{w.ctx, mailer};
  std::vector<std::string> notices;
  w.ev.info_event.subscribe([&](const std::string& t) { notices.push_back(t); });
  w.ev.info_wait_event.subscribe([&](const std::string& t) { notices.push_back(t); });

  // Lines that would be headers, a second recipient or the end of the message if sent raw.
  const std::string text = "Сундук 宝箱 ✓\nBcc: eve@elsewhere.test\r\n.\r\nRCPT TO:<eve@elsewhere.test>\nend";
  form.input_mail.edit("ann@player.test");
  form.input_text.edit(text);
  form.Send_start();
  w.advance(0.05);
  ASSERT_TRUE(game.run_one()) << "no answer from the mail thread";
  // Both notice events feed one list, so an extra or repeated notice fails as well as a wrong one.
  EXPECT_EQ(notices, std::vector<std::string>{w.localization.text("Info.SendMail")});

  const auto mails = server.mails();
  ASSERT_EQ(mails.size(), 1u);
  const json& m = mails[0];
  // The RCPT TO line in the text must stay text: one recipient, the address from the settings.
  EXPECT_EQ(m["rcpt_tos"], json::array({kMakers}));
  EXPECT_EQ(m["mail_from"], kAccount);
  EXPECT_EQ(m["reply_to"], "ann@player.test");
  EXPECT_EQ(m["to"], kMakers);
  EXPECT_EQ(m["subject"], w.localization.text("Send.Head"));
  EXPECT_EQ(m["charset"], "utf-8");
  EXPECT_TRUE(m["tls"].get<bool>());
  std::string body = m["body"];
  // SMTP lines end in CRLF while the text mixes both endings, so CRs are dropped on both sides.
  // The text ends in "end", so stripping trailing newlines from the body hides no lost content.
  std::erase(body, '\r');
  std::string expected = w.localization.text("Send.Info_body") + " " + text;
  std::erase(expected, '\r');
  while (!body.empty() && body.back() == '\n') body.pop_back();
  EXPECT_EQ(body, expected);
  for (const auto& h : m["headers"]) EXPECT_NE(h.get<std::string>(), "Bcc");

  for (const auto& line : w.log.lines) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
  for (const auto& r : server.records())
    if (r.contains("login")) EXPECT_TRUE(r["tls"].get<bool>()) << "logged in before STARTTLS";
}

TEST_F(MailServer, ARefusingServerGivesTheNoticeAndTheMessageIsKept) {
  Server server("refuse");
  ASSERT_GT(server.port, 0);
  testing_support::TestWorld w;
  ASSERT_TRUE(w.localization.read_sheets("Localization"));
  platform::CurlMailer mailer(write_settings(config.path, server.port),
                              [this](std::function<void()> f) { game.post(std::move(f)); });
  services::Send_panel form{w.ctx, mailer};
  std::vector<std::string> notices;
  w.ev.info_event.subscribe([&](const std::string& t) { notices.push_back(t); });
  w.ev.info_wait_event.subscribe([&](const std::string& t) { notices.push_back(t); });
  form.input_mail.edit("ann@player.test");
  form.input_text.edit("Please keep me");
  form.Send_start();
  w.advance(0.05);
  ASSERT_TRUE(game.run_one());
  EXPECT_EQ(notices, std::vector<std::string>{w.localization.text("Info.SendRefused")});
  // Showing the form again must not clear the fields, so the player can retry without retyping.
  form.Show();
  EXPECT_EQ(form.input_mail.text(), "ann@player.test");
  EXPECT_EQ(form.input_text.text(), "Please keep me");
  EXPECT_TRUE(server.mails().empty());
  for (const auto& line : w.log.lines) EXPECT_EQ(line.find(kPassword), std::string::npos) << line;
}

TEST_F(MailServer, NoMailLeavesWithoutTlsAVerifiedServerPrivateSettingsAndOnePlainReplyAddress) {
  struct Case {
    const char* name;
    const char* mode;
    bool with_ca;
    const char* password;
    fs::perms perms;
    Outcome outcome;
    // Rows that leave this out get a valid address; just the last row replaces it.
    const char* reply_to = "ann@player.test";
  };
  const auto owner = fs::perms::owner_read | fs::perms::owner_write;
  // Each row changes one condition of a combination that the first test shows being delivered, so
  // the failure can be put down to that condition.
  const Case cases[] = {
      {"server without STARTTLS", "plain", true, kPassword, owner, Outcome::refused},
      {"certificate nobody vouches for", "accept", false, kPassword, owner, Outcome::refused},
      {"settings readable by others", "accept", true, kPassword, owner | fs::perms::group_read | fs::perms::others_read,
       Outcome::no_settings},
      {"wrong password", "accept", true, "not-the-password", owner, Outcome::refused},
      {"a header in the reply address", "accept", true, kPassword, owner, Outcome::refused,
       "ann@player.test\r\nBcc: eve@elsewhere.test"},
  };
  for (const Case& c : cases) {
    // A new server and directory for each case keep one case's records out of the next.
    Server server(c.mode);
    ASSERT_GT(server.port, 0) << c.name;
    testing_support::TempDir dir;
    const platform::Mail mail{c.reply_to, "Subject", "Body"};
    const MailResult r = send_direct(write_settings(dir.path, server.port, c.with_ca, c.password, c.perms), mail);
    EXPECT_EQ(r.outcome, c.outcome) << c.name << ": " << r.detail;
    EXPECT_TRUE(server.mails().empty()) << c.name;
    EXPECT_EQ(r.detail.find(kPassword), std::string::npos) << c.name;
    for (const auto& rec : server.records())
      if (rec.contains("login")) EXPECT_TRUE(rec["tls"].get<bool>()) << c.name << ": password sent in the clear";
  }
}

TEST_F(MailServer, NothingListeningOrNoSettingsFileSaySo) {
  const platform::Mail mail{"ann@player.test", "Subject", "Body"};
  const testing_support::ClosedPort closed;
  ASSERT_GT(closed.port, 0);
  // The settings are complete and private, so the failure must come from connecting, and it is
  // reported apart from a server's refusal.
  EXPECT_EQ(send_direct(write_settings(config.path, closed.port), mail).outcome, Outcome::network);
  // Each send_direct call takes its own answer off the queue, so this one cannot pick up the
  // result above.
  const MailResult missing = send_direct(config.path / "absent.json", mail);
  EXPECT_EQ(missing.outcome, Outcome::no_settings);
  EXPECT_NE(missing.detail.find("absent.json"), std::string::npos);
}

}  // namespace
