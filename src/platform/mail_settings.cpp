#include "platform/mail_settings.h"

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/app_settings.h"
#include "platform/mail_address.h"
#include "platform/plain_file.h"

namespace platform {
namespace {

// Letters, digits, dots and hyphens only, so a host with a port or a scheme attached is refused.
bool host_ok(const std::string& h) {
  if (h.empty() || h.size() > 253) return false;
  for (char c : h)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'))
      return false;
  return true;
}

// A value of another type reads as empty, just like a missing one. The argument must be a JSON
// object.
std::string text_of(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

}  // namespace

std::filesystem::path default_mail_settings_path() { return app_config_dir() / "mail.json"; }

std::optional<MailSettings> read_mail_settings(const std::filesystem::path& file, std::string& error) {
  const std::string where = "mail settings " + file.string();
  // Never waits: a FIFO under the name would hold the mail thread, and the quit with it.
  const PlainRead r = read_plain(file, kMaxMailSettingsFile);
  if (r.fault != PlainRead::Fault::none && r.fault != PlainRead::Fault::too_large) {
    error = where + ": " + r.why();
    return std::nullopt;
  }
  // The file holds a password: like a key file, it is used only when nobody else can read it.
  if (r.owner != ::geteuid() || (r.mode & 077) != 0) {
    error = where + ": readable by others or not yours; make it owner-only (chmod 600)";
    return std::nullopt;
  }
  if (!r.text) {
    error = where + ": " + r.why();
    return std::nullopt;
  }
  const std::string& text = *r.text;
  // The parser's own message may quote the text, the password with it.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = where + ": not a JSON object";
    return std::nullopt;
  }
  MailSettings s;
  s.host = text_of(j, "host");
  s.account = text_of(j, "account");
  s.password = text_of(j, "password");
  s.makers = text_of(j, "makers");
  s.ca_file = text_of(j, "ca_file");
  if (auto it = j.find("port"); it != j.end()) s.port = it->is_number_integer() ? it->get<int>() : 0;
  if (!host_ok(s.host)) error = where + ": \"host\" is missing or not a host name";
  else if (s.port < 1 || s.port > 65535) error = where + ": \"port\" is not a port number";
  else if (!is_plain_mail_address(s.account)) error = where + ": \"account\" is not one plain address";
  else if (!is_plain_mail_address(s.makers)) error = where + ": \"makers\" is not one plain address";
  else if (s.password.empty()) error = where + ": \"password\" is missing";
  if (!error.empty()) return std::nullopt;
  return s;
}

}  // namespace platform
