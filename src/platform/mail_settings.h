#pragma once
#include <cstddef>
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

// A host, an account and a password: a larger file is no mail settings of ours and is not read.
inline constexpr std::size_t kMaxMailSettingsFile = 64 * 1024;

// $XDG_CONFIG_HOME/chestbound/mail.json, else ~/.config/chestbound/mail.json.
std::filesystem::path default_mail_settings_path();

// Null, with `error` saying why (never quoting the file), when the file is missing, not a regular
// file (a FIFO is never waited on), readable by anyone but its owner, over kMaxMailSettingsFile,
// not valid JSON, or lacks a setting.
std::optional<MailSettings> read_mail_settings(const std::filesystem::path& file, std::string& error);

}  // namespace platform
