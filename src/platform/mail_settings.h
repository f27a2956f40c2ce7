#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The game's mail account, from a JSON file only its owner may read:
// {"host": "...", "port": 587, "account": "...", "password": "...", "makers": "...", "ca_file": "..."}
// ("port" and "ca_file" may be left out: 587 and the system's certificates).
struct MailSettings {
  std::string host;
  int port = 587;
  std::string account;   // sender and user name
  std::string password;
  std::string makers;    // where feedback goes
  std::string ca_file;   // extra certificate authority, for a private server
};

// $XDG_CONFIG_HOME/chestbound/mail.json, else ~/.config/chestbound/mail.json.
std::filesystem::path default_mail_settings_path();

// Null, with `error` saying why (never quoting the file), when the file is missing, readable by
// anyone but its owner, not valid JSON, or lacks a setting.
std::optional<MailSettings> read_mail_settings(const std::filesystem::path& file, std::string& error);

}  // namespace platform
