/*
 * Sends mail over SMTP through a libcurl that is opened at run time. send() queues a job and
 * starts the worker with the first one; run() takes the jobs in order and hands each to deliver(),
 * which reads the settings, builds the message, performs the transfer and sorts the result into an
 * outcome. The result then goes out through post_. The mutex guards the queue, while stop_ is
 * atomic because the worker and the transfer's progress callback also read it without the lock.
 */
#include "platform/curl_mailer.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <mutex>
#include <type_traits>
#include <random>

#include "platform/mail_address.h"

namespace platform {
namespace {

// libcurl is opened the first time a mail goes out, not with the game: it and the libraries it
// needs would otherwise all be loaded before the window's first frame.
struct CurlApi {
  CURLcode (*global_init)(long) = nullptr;
  CURL* (*easy_init)() = nullptr;
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easy_perform)(CURL*) = nullptr;
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
  void (*easy_cleanup)(CURL*) = nullptr;
  const char* (*easy_strerror)(CURLcode) = nullptr;
  curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
  void (*slist_free_all)(curl_slist*) = nullptr;
  bool ok = false;
};

// The static is filled once, on the first call, and a failure is kept as well: with ok false,
// later mails fail without another attempt to open the library. The library is not closed, so the
// pointers stay valid.
const CurlApi& curl_api() {
  static const CurlApi api = [] {
    CurlApi a;
    void* lib = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return a;
    bool all = true;
    const auto bind = [&](auto& f, const char* name) {
      // f is a reference here, so the reference must come off its type before dlsym's void* can be
      // cast to the function pointer.
      f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(::dlsym(lib, name));
      all = all && f;
    };
    bind(a.global_init, "curl_global_init");
    bind(a.easy_init, "curl_easy_init");
    bind(a.easy_setopt, "curl_easy_setopt");
    bind(a.easy_perform, "curl_easy_perform");
    bind(a.easy_getinfo, "curl_easy_getinfo");
    bind(a.easy_cleanup, "curl_easy_cleanup");
    bind(a.easy_strerror, "curl_easy_strerror");
    bind(a.slist_append, "curl_slist_append");
    bind(a.slist_free_all, "curl_slist_free_all");
    // The && keeps global_init from being called through a null pointer when a symbol was not
    // found.
    a.ok = all && a.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return a;
  }();
  return api;
}

// Three bytes become one 24-bit number, read out as four 6-bit indexes into k: "Man" gives "TWFu".
// The casts to unsigned char matter, since a UTF-8 byte above 127 could otherwise be sign-extended
// and index outside the table.
std::string base64(std::string_view in) {
  static constexpr char k[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                       static_cast<unsigned char>(in[i + 2]);
    out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], k[v & 63]};
  }
  // One or two bytes left over are padded to four characters: "M" gives "TQ==", "Ma" gives "TWE=".
  if (i + 1 == in.size()) {
    const unsigned v = static_cast<unsigned char>(in[i]) << 16;
    out += {k[v >> 18], k[(v >> 12) & 63], '=', '='};
  } else if (i + 2 == in.size()) {
    const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
    out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], '='};
  }
  return out;
}

// Every line break (CR, LF or CRLF) becomes CRLF, as a text part wants; NULs go.
std::string crlf_text(std::string_view in) {
  std::string out;
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char c = in[i];
    if (c == '\r') {
      out += "\r\n";
      if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else if (c != '\0') {
      out += c;
    }
  }
  return out;
}

// A header word in UTF-8 base64: line breaks inside can never reach the header block.
std::string encoded_word(std::string_view text) {
  std::string flat;
  for (char c : text) flat += (c == '\r' || c == '\n' || c == '\0') ? ' ' : c;
  return "=?UTF-8?B?" + base64(flat) + "?=";
}

// The time is broken down as UTC, which is what makes the fixed +0000 true.
std::string rfc_date() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S +0000", &tm);
  return buf;
}

// 24 random hex digits, then the part of the account after its '@'. Without an '@', find() gives
// npos, npos + 1 wraps to 0, and the whole account is used.
std::string random_id(const std::string& account) {
  std::random_device rd;
  std::uniform_int_distribution<unsigned> d(0, 15);
  std::string id;
  for (int i = 0; i < 24; ++i) id += "0123456789abcdef"[d(rd)];
  return id + "@" + account.substr(account.find('@') + 1);
}

std::string scrub(std::string text, const std::string& secret) {
  // An empty string is found at position 0 every time, so the loop below would not end.
  if (secret.empty()) return text;
  for (std::size_t at; (at = text.find(secret)) != std::string::npos;) text.replace(at, secret.size(), "***");
  return text;
}

struct Upload {
  std::string data;
  std::size_t at = 0;
};

// libcurl calls this repeatedly for the next piece. `at` remembers how much has gone; once it
// reaches the end, len is 0, which tells libcurl that the upload is complete.
std::size_t read_upload(char* buf, std::size_t size, std::size_t n, void* user) {
  auto* u = static_cast<Upload*>(user);
  const std::size_t len = std::min(size * n, u->data.size() - u->at);
  std::memcpy(buf, u->data.data() + u->at, len);
  u->at += len;
  return len;
}

// A nonzero return makes libcurl abort the transfer, so the destructor's join need not wait for
// the full time limit.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

}  // namespace

std::string format_mail(const MailSettings& s, const Mail& mail, const std::string& date,
                        const std::string& message_id) {
  std::string m;
  m += "Date: " + date + "\r\n";
  m += "From: <" + s.account + ">\r\n";
  m += "To: <" + s.makers + ">\r\n";
  // An address that fails the check is left out, since it is put into the header as it stands.
  if (is_plain_mail_address(mail.reply_to)) m += "Reply-To: <" + mail.reply_to + ">\r\n";
  m += "Subject: " + encoded_word(mail.subject) + "\r\n";
  m += "Message-ID: <" + message_id + ">\r\n";
  m += "MIME-Version: 1.0\r\n";
  m += "Content-Type: text/plain; charset=UTF-8\r\n";
  m += "Content-Transfer-Encoding: base64\r\n";
  m += "\r\n";
  const std::string body = base64(crlf_text(mail.body));
  // The text is encoded whole and cut afterwards, so padding appears only at the very end. 76
  // characters is the longest base64 line MIME allows.
  for (std::size_t i = 0; i < body.size(); i += 76) m += body.substr(i, 76) + "\r\n";
  return m;
}

CurlMailer::CurlMailer(std::filesystem::path settings_file, Post post)
    : settings_file_(std::move(settings_file)), post_(std::move(post)) {}

CurlMailer::~CurlMailer() {
  {
    // stop_ is set under the lock so that the worker cannot check its condition, miss the change
    // and then sleep through the wake-up. Jobs still queued are dropped, and their `done` is not
    // called.
    std::lock_guard lock(mutex_);
    stop_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void CurlMailer::send(const Mail& mail, std::function<void(const MailResult&)> done) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({mail, std::move(done)});
    // Starting the thread under the lock keeps two callers from both finding it missing.
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void CurlMailer::run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
      if (stop_) return;
      // The job is moved out so the lock can be released before delivery; send() then does not
      // wait for the network.
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    MailResult result = deliver(job.mail);
    // The destructor may have begun during delivery; the result is then dropped instead of posted.
    if (stop_) return;
    post_([done = std::move(job.done), result = std::move(result)] { done(result); });
  }
}

MailResult CurlMailer::deliver(const Mail& mail) {
  using Outcome = MailResult::Outcome;
  std::string error;
  const auto settings = read_mail_settings(settings_file_, error);
  if (!settings) return {Outcome::no_settings, error};
  if (!is_plain_mail_address(mail.reply_to)) return {Outcome::refused, "the reply address is not one plain address"};

  const CurlApi& api = curl_api();
  // A null handle covers both a library that did not load and a failed easy_init.
  CURL* curl = api.ok ? api.easy_init() : nullptr;
  if (!curl) return {Outcome::network, "the mail client could not start"};
  // libcurl keeps only a pointer to upload, as it does for rcpt and errbuf, so all three must last
  // until the transfer is over.
  Upload upload{format_mail(*settings, mail, rfc_date(), random_id(settings->account))};
  const std::string url = "smtp://" + settings->host + ":" + std::to_string(settings->port);
  const std::string from = "<" + settings->account + ">";
  curl_slist* rcpt = api.slist_append(nullptr, ("<" + settings->makers + ">").c_str());
  char errbuf[CURL_ERROR_SIZE] = {0};

  api.easy_setopt(curl, CURLOPT_URL, url.c_str());
  api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp");
  // Without TLS the transfer fails before the login, so the password is not sent in the clear. The
  // option call is variadic, hence the casts: libcurl reads a long here.
  api.easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
  api.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  api.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  api.easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
  // With no file named, libcurl keeps its default certificate store.
  if (!settings->ca_file.empty()) api.easy_setopt(curl, CURLOPT_CAINFO, settings->ca_file.c_str());
  api.easy_setopt(curl, CURLOPT_USERNAME, settings->account.c_str());
  api.easy_setopt(curl, CURLOPT_PASSWORD, settings->password.c_str());
  api.easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  api.easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
  api.easy_setopt(curl, CURLOPT_READFUNCTION, read_upload);
  api.easy_setopt(curl, CURLOPT_READDATA, &upload);
  api.easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  api.easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload.data.size()));
  // Seconds to milliseconds, so fractions of a second count: 15 becomes 15000.
  api.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connect_timeout * 1000));
  api.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(total_timeout * 1000));
  // Keeps libcurl from using signals for its timeouts, which does not suit a process with several
  // threads.
  api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Progress reports are off by default, and progress() would then not be called.
  api.easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  api.easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
  api.easy_setopt(curl, CURLOPT_XFERINFODATA, &stop_);
  api.easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);

  const CURLcode rc = api.easy_perform(curl);
  long code = 0;
  // The code belongs to the handle, so it has to be read before easy_cleanup.
  api.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  api.slist_free_all(rcpt);
  api.easy_cleanup(curl);
  if (rc == CURLE_OK) return {Outcome::sent, ""};

  std::string detail = api.easy_strerror(rc);
  if (errbuf[0]) detail += std::string(": ") + errbuf;
  // The detail goes back to the caller and may quote the server, so the password is cut out first.
  detail = scrub(detail, settings->password);
  // The outcome separates a server that was not reached from one that said no. A receive error
  // with code 535 is a refusal; with code 0 it counts as network. An abort by progress() lands in
  // the default case, but run() drops it because stop_ is set.
  switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_GOT_NOTHING:
      return {Outcome::network, detail};
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
      // A server's refusal (a 4xx or 5xx answer) also ends as a send or receive error.
      return {code >= 400 ? Outcome::refused : Outcome::network, detail};
    default:
      return {Outcome::refused, detail};
  }
}

}  // namespace platform
