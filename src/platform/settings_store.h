#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The key-value settings store. Values are texts.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool has_key(std::string_view key) const = 0;
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  // True when the value is safely stored.
  virtual bool set(std::string_view key, std::string_view value) = 0;
  // Keeps a copy of a text the game could not use, where no later write will touch it, and
  // returns where it went (a path or a key), or an empty string when it could not be kept.
  virtual std::string keep_aside(std::string_view key, std::string_view value, std::string_view stamp) = 0;
};

// Key K lives in the file K of the data directory. A write goes to a temporary file that is
// flushed to disk and renamed over K, after the previous K became K.bak; reading falls back to
// K.bak when K is missing or unreadable, so a crash mid-write never loses the last good value.
class FileSettingsStore final : public SettingsStore {
 public:
  explicit FileSettingsStore(std::filesystem::path dir);
  bool has_key(std::string_view key) const override;
  std::optional<std::string> get(std::string_view key) const override;
  bool set(std::string_view key, std::string_view value) override;
  std::string keep_aside(std::string_view key, std::string_view value, std::string_view stamp) override;
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path path_of(std::string_view key) const;
  std::filesystem::path dir_;
};

class MemorySettingsStore final : public SettingsStore {
 public:
  bool has_key(std::string_view key) const override { return values_.count(std::string(key)) > 0; }
  std::optional<std::string> get(std::string_view key) const override;
  bool set(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
    return true;
  }
  std::string keep_aside(std::string_view key, std::string_view value, std::string_view stamp) override;
  const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
