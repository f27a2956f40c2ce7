#pragma once
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

// Why a write did not happen, in words the player can be told.
enum class StoreError { none, no_space, read_only, not_a_file, other };

// The outcome of a write handed over with set_later().
struct Written {
  std::string key;
  StoreError error = StoreError::none;
  bool ok() const { return error == StoreError::none; }
};

// The key-value settings store. Values are texts.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual bool has_key(std::string_view key) const = 0;
  // The current value. A store that keeps versions does not fall back here: see get_previous().
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  // The version a write replaced, when the store keeps one.
  virtual std::optional<std::string> get_previous(std::string_view /*key*/) const { return std::nullopt; }
  // True when the value is safely stored. Waits for the disk.
  virtual bool set(std::string_view key, std::string_view value) = 0;
  // Hands the write over and returns at once; a value still waiting for the same key is replaced.
  // Outcomes come back through take_written(). This default writes at once.
  virtual void set_later(std::string_view key, std::string value) {
    done_.push_back({std::string(key), set(key, value) ? StoreError::none : StoreError::other});
    if (on_written_) on_written_();
  }
  // Waits until every write handed over has finished.
  virtual void flush() {}
  // Outcomes of the writes handed over that finished since the last call, oldest first.
  virtual std::vector<Written> take_written() { return std::exchange(done_, {}); }
  // Called, on any thread, when an outcome is ready; keep it short (post to the game's thread).
  virtual void set_on_written(std::function<void()> f) { on_written_ = std::move(f); }
  // The current value of `key` could not be used: the next write must not keep it as the
  // previous version, where it would take the place of a good one.
  virtual void distrust(std::string_view /*key*/) {}
  // Keeps a copy of a text the game could not use, where no later write will touch it, and
  // returns where it went (a path or a key), or an empty string when it could not be kept.
  virtual std::string keep_aside(std::string_view key, std::string_view value, std::string_view stamp) = 0;

 private:
  std::vector<Written> done_;
  std::function<void()> on_written_;
};

// Key K lives in the file K of the data directory. A write goes to a temporary file; the current
// K (when it is a good regular file) becomes K.bak and the temporary file is renamed over K; then
// the file and the directory are flushed to disk (side by side) before the write counts as done. A crash at any
// moment leaves K.bak whole and K whole, missing or cut short (the reader then takes K.bak); with
// no K.bak to fall back on, the file is flushed before the rename and K is whole or missing.
// Writes handed over with set_later() are made by one writer thread, in order.
class FileSettingsStore final : public SettingsStore {
 public:
  explicit FileSettingsStore(std::filesystem::path dir);
  // Finishes the writes handed over, then ends the writer.
  ~FileSettingsStore() override;
  FileSettingsStore(const FileSettingsStore&) = delete;
  FileSettingsStore& operator=(const FileSettingsStore&) = delete;

  bool has_key(std::string_view key) const override;
  std::optional<std::string> get(std::string_view key) const override;
  std::optional<std::string> get_previous(std::string_view key) const override;
  bool set(std::string_view key, std::string_view value) override;
  void set_later(std::string_view key, std::string value) override;
  void flush() override;
  std::vector<Written> take_written() override;
  void set_on_written(std::function<void()> f) override;
  void distrust(std::string_view key) override;
  std::string keep_aside(std::string_view key, std::string_view value, std::string_view stamp) override;
  const std::filesystem::path& dir() const { return dir_; }

  // fsync calls finished so far (file and directory), for the benches and tests.
  long fsyncs() const;

 private:
  std::filesystem::path path_of(std::string_view key) const;
  StoreError write_now(const std::string& key, std::string_view value);
  void run_writer();
  struct DirFlusher;

  std::filesystem::path dir_;
  // Held for a whole write, so the writer and a direct set() never share the temporary file.
  std::mutex io_;
  mutable std::mutex m_;
  std::condition_variable cv_;
  std::map<std::string, std::string, std::less<>> queued_;  // newest value per key, not yet written
  std::optional<std::pair<std::string, std::string>> in_flight_;
  std::vector<Written> done_;
  std::set<std::string, std::less<>> distrusted_;
  std::function<void()> on_written_;
  std::atomic<long> fsyncs_{0};
  bool stop_ = false;
  std::thread writer_;  // started with the first write handed over
  std::unique_ptr<DirFlusher> dir_flusher_;  // used under io_
};

class MemorySettingsStore final : public SettingsStore {
 public:
  bool has_key(std::string_view key) const override { return values_.count(std::string(key)) > 0; }
  std::optional<std::string> get(std::string_view key) const override;
  std::optional<std::string> get_previous(std::string_view key) const override;
  bool set(std::string_view key, std::string_view value) override;
  void distrust(std::string_view key) override { distrusted_.insert(std::string(key)); }
  std::string keep_aside(std::string_view key, std::string_view value, std::string_view stamp) override;
  const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> previous_;
  std::set<std::string, std::less<>> distrusted_;
};

}  // namespace platform
