// The desktop's mail settings file and analytics file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "platform/curl_mailer.h"
#include "platform/file_analytics.h"
#include "platform/mail_settings.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Checks the mail settings reader, the mail formatter and the analytics log, mostly through real
// files in a temporary directory. The mail tests plant a known string, a password or a Bcc header,
// then search the result to show it did not get through. write() replaces the whole file and sets
// its mode once the stream has closed, so one path can serve case after case with different
// permissions.
void write(const fs::path& p, const std::string& text, fs::perms perms = fs::perms::owner_read | fs::perms::owner_write) {
  std::ofstream(p) << text;
  fs::permissions(p, perms);
}

TEST(MailSettings, ReadOnlyFromAPrivateCompleteFileAndNeverQuoted) {
  TempDir dir;
  const fs::path f = dir.path / "mail.json";
  const std::string good =
      R"({"host":"smtp.chestbound.test","account":"game@chestbound.test","password":"Pw-77-zeta","makers":"team@chestbound.test"})";
  write(f, good);
  std::string error;
  auto s = platform::read_mail_settings(f, error);
  ASSERT_TRUE(s) << error;
  // The JSON above gives no port, so 587 has to come from the reader itself.
  EXPECT_EQ(s->port, 587);
  EXPECT_EQ(s->password, "Pw-77-zeta");

  // One unusable file: `says` is a fragment the error must contain, so a file turned down for some
  // other reason fails its case.
  struct Case {
    const char* name;
    std::string text;
    fs::perms perms;
    const char* says;
  };
  const auto owner = fs::perms::owner_read | fs::perms::owner_write;
  // The first two rows keep the good text and widen the mode alone. The two broken ones put the
  // password where parsing stops, which a JSON parser's own message tends to quote.
  const Case cases[] = {
      {"group can read", good, owner | fs::perms::group_read, "owner-only"},
      {"anyone can read", good, owner | fs::perms::others_read, "owner-only"},
      {"broken JSON with the password in it", R"({"password":"Pw-77-zeta" "host")", owner, "not a JSON object"},
      {"broken JSON ending in the password", R"({"host":"h.test","password":"Pw-77-zeta)", owner, "not a JSON object"},
      {"no makers", R"({"host":"h.test","account":"game@chestbound.test","password":"Pw-77-zeta"})", owner, "makers"},
      {"two makers", R"({"host":"h.test","account":"game@chestbound.test","password":"Pw-77-zeta","makers":"a@b.test, c@d.test"})",
       owner, "makers"},
      {"host with a path", R"({"host":"h.test/x","account":"game@chestbound.test","password":"Pw","makers":"a@b.test"})",
       owner, "host"},
      {"port out of range", R"({"host":"h.test","port":70000,"account":"game@chestbound.test","password":"Pw","makers":"a@b.test"})",
       owner, "port"},
      {"no password", R"({"host":"h.test","account":"game@chestbound.test","makers":"a@b.test"})", owner, "password"},
  };
  for (const Case& c : cases) {
    write(f, c.text, c.perms);
    std::string why;
    EXPECT_FALSE(platform::read_mail_settings(f, why)) << c.name;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.name << ": " << why;
    EXPECT_EQ(why.find("Pw-77-zeta"), std::string::npos) << c.name << ": " << why;
  }
  std::string why;
  EXPECT_FALSE(platform::read_mail_settings(dir.path / "absent.json", why));
  EXPECT_NE(why.find("absent.json"), std::string::npos);

  // Read at each send on the mail thread, which the quit waits for: a pipe under the name is never
  // waited on, and a huge file is never read.
  const fs::path fifo = dir.path / "fifo.json";
  // Opening a pipe for reading normally blocks until a writer appears, and none does here. Mode
  // 0600 rules out permissions as the reason for refusal.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path huge = dir.path / "huge.json";
  write(huge, good);
  // 400u << 20 is 419,430,400 bytes. The added zeros would also spoil the JSON, so expecting "too
  // large" shows that size was judged first.
  fs::resize_file(huge, 400u << 20);  // sparse: nothing written
  for (const auto& [file, says] : {std::pair{fifo, "not a regular file"}, std::pair{huge, "too large"}}) {
    why.clear();
    EXPECT_FALSE(platform::read_mail_settings(file, why)) << file;
    EXPECT_NE(why.find(file.string()), std::string::npos) << why;
    EXPECT_NE(why.find(says), std::string::npos) << why;
  }
}

TEST(FormatMail, PlayerTextCannotAddHeadersOrEndTheMessage) {
  platform::MailSettings s;
  s.account = "game@chestbound.test";
  s.makers = "team@chestbound.test";
  const platform::Mail m{"ann@player.test", "Head\r\nBcc: eve@x.test", "line\r\n.\r\nBcc: eve@x.test\n"};
  const std::string text = platform::format_mail(s, m, "Wed, 23 Dec 2026 12:00:00 +0000", "id@chestbound.test");
  // The cut drops the CRLF after the last header, so the two searches below, which want a CRLF on
  // both sides, need their header to be neither first nor last.
  const std::string head = text.substr(0, text.find("\r\n\r\n"));
  EXPECT_EQ(head.find("Bcc"), std::string::npos);
  EXPECT_NE(head.find("\r\nReply-To: <ann@player.test>\r\n"), std::string::npos);
  EXPECT_NE(head.find("\r\nTo: <team@chestbound.test>\r\n"), std::string::npos);
  const std::string body = text.substr(text.find("\r\n\r\n") + 4);
  EXPECT_EQ(body.find("\r\n.\r\n"), std::string::npos);
  // Doubling the lone dot would still leave this word readable, so a body sent as raw text fails
  // here.
  EXPECT_EQ(body.find("Bcc"), std::string::npos);
  // A reply address that is not one plain address is left out altogether.
  const std::string bad = platform::format_mail(s, {"a@b.test\r\nBcc: eve@x.test", "S", "B"}, "D", "id@x");
  EXPECT_EQ(bad.find("Reply-To"), std::string::npos);
  EXPECT_EQ(bad.find("Bcc"), std::string::npos);
}

TEST(FileAnalytics, OneJsonLinePerEventRotatingAtOneMegabyte) {
  TempDir dir;
  const fs::path f = dir.path / "analytics.jsonl";
  // The test never moves this clock: the time compared below, and the length of `line`, depend on
  // iso() giving the same text throughout.
  platform::ManualClock clock;
  platform::MemoryDebugLog log;
  {
    platform::FileAnalytics a(f, clock, log);
    a.log_event("Open_chest");
    a.log_event("Active");
    a.flush();
    std::ifstream in(f);
    std::string l1, l2;
    std::getline(in, l1);
    std::getline(in, l2);
    EXPECT_EQ(nlohmann::json::parse(l1)["name"], "Open_chest");
    EXPECT_EQ(nlohmann::json::parse(l1)["time"], clock.now().iso());
    EXPECT_EQ(nlohmann::json::parse(l2)["name"], "Active");
  }
  // += appends to the name itself, giving analytics.jsonl.1, where /= would give a path inside it.
  fs::path old = f;
  old += ".1";
  const std::uintmax_t limit = platform::FileAnalytics::kRotateAt;
  ASSERT_EQ(limit, 1024u * 1024u);
  // A file just under the limit: the line that still fits joins it; the one that would pass it
  // moves the file aside first, over an older one.
  const std::string line = R"({"name":"Add_hero_skin","time":")" + clock.now().iso() + "\"}\n";
  // Filler plus one record comes to exactly 1,048,576 bytes, so the first event may fill the file
  // to the limit without moving it; the second would pass it.
  write(f, std::string(limit - line.size(), 'x'));
  write(old, "older");
  // Created after the filler is in place, so the size of a file that already exists has to count.
  platform::FileAnalytics a(f, clock, log);
  a.log_event("Add_hero_skin");
  a.flush();
  EXPECT_EQ(fs::file_size(f), limit);
  EXPECT_EQ(testing_support::read_file(old), "older");
  a.log_event("Add_hero_skin");
  a.flush();
  EXPECT_EQ(fs::file_size(old), limit);
  EXPECT_EQ(nlohmann::json::parse(testing_support::read_file(f))["name"], "Add_hero_skin");
  EXPECT_EQ(fs::file_size(f), line.size());
  EXPECT_TRUE(log.lines.empty());

  // The parent directory does not exist. The events span two flushes, so the failure must be
  // remembered from one flush to the next.
  platform::FileAnalytics nowhere(dir.path / "missing" / "a.jsonl", clock, log);
  nowhere.log_event("Active");
  nowhere.log_event("Active");
  nowhere.flush();
  nowhere.log_event("Active");
  nowhere.flush();
  EXPECT_EQ(log.lines.size(), 1u);  // one line, not one per event
}

}  // namespace
