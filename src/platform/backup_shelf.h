#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>
#include <condition_variable>
#include <deque>

namespace platform {

// The two places the player's copies of the record live: backups the game keeps in the data
// directory, and exported files in a folder the player sees.
enum class Shelf { backups, exports };

// Files of the player's copies of the record, by plain name within a shelf. Every call may wait on
// the disk: the game only makes them inside work handed to run().
class BackupShelf {
 public:
  // A copy larger than this is no record of ours; it is not read at all.
  static constexpr std::size_t kMaxFile = 8u << 20;

  virtual ~BackupShelf() = default;
  // Names of the regular files of the shelf, sorted.
  virtual std::vector<std::string> list(Shelf s) = 0;
  // The whole file, or nullopt when it is missing, not a regular file or too large.
  virtual std::optional<std::string> read(Shelf s, std::string_view name) = 0;
  // Writes the file whole and durably. Never replaces a file already there: false then.
  virtual bool write(Shelf s, std::string_view name, std::string_view text) = 0;
  virtual bool remove(Shelf s, std::string_view name) = 0;
  // Where the file is (or would be), for the player.
  virtual std::string where(Shelf s, std::string_view name) const = 0;

  // Files the player names by path. `resolve` makes a typed path whole without the disk: "~" is
  // the home folder, a relative path lies in the exports folder.
  virtual std::string resolve(std::string_view typed) const = 0;
  // As read(), for a file anywhere.
  virtual std::optional<std::string> read_file(const std::string& path) = 0;
  enum class Put { written, taken, failed };
  // As write(): whole, durable, never over a file already there (`taken`). The folder must exist.
  virtual Put write_file(const std::string& path, std::string_view text) = 0;
  // False only when nothing at all stands at `path`.
  virtual bool exists(const std::string& path) = 0;
  // True for a folder (a link to one too): a path typed up to a folder means a file in it.
  virtual bool is_folder(const std::string& path) = 0;
  // Runs `work` off the window's thread, then `done` back on the game's thread. This default
  // runs both at once, as the memory shelf and the tests do.
  virtual void run(std::function<void()> work, std::function<void()> done) {
    work();
    done();
  }
};

// True for a name that stays within its shelf.
bool plain_name(std::string_view name);

// Shelves as folders. Work runs on one worker thread, in order; `post` brings `done` back to the
// game's thread. Without `post` (a run without a window) both run at once.
class DirBackupShelf final : public BackupShelf {
 public:
  DirBackupShelf(std::filesystem::path backups, std::filesystem::path exports);
  ~DirBackupShelf() override;
  DirBackupShelf(const DirBackupShelf&) = delete;
  DirBackupShelf& operator=(const DirBackupShelf&) = delete;

  std::vector<std::string> list(Shelf s) override;
  std::optional<std::string> read(Shelf s, std::string_view name) override;
  bool write(Shelf s, std::string_view name, std::string_view text) override;
  bool remove(Shelf s, std::string_view name) override;
  std::string where(Shelf s, std::string_view name) const override;
  std::string resolve(std::string_view typed) const override;
  std::optional<std::string> read_file(const std::string& path) override;
  Put write_file(const std::string& path, std::string_view text) override;
  bool exists(const std::string& path) override;
  bool is_folder(const std::string& path) override;
  void run(std::function<void()> work, std::function<void()> done) override;
  // Waits until every piece of work handed over has run.
  void finish();

  std::function<void(std::function<void()>)> post;

 private:
  const std::filesystem::path& dir(Shelf s) const { return s == Shelf::backups ? backups_ : exports_; }
  void loop();

  std::filesystem::path backups_, exports_;
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread worker_;  // started with the first work
};

// Shelves in memory, for tests. Paths of the exports shelf are "exports/NAME"; any other path is a
// file of `elsewhere`.
class MemoryBackupShelf final : public BackupShelf {
 public:
  std::vector<std::string> list(Shelf s) override;
  std::optional<std::string> read(Shelf s, std::string_view name) override;
  bool write(Shelf s, std::string_view name, std::string_view text) override;
  bool remove(Shelf s, std::string_view name) override;
  std::string where(Shelf s, std::string_view name) const override;
  std::string resolve(std::string_view typed) const override;
  std::optional<std::string> read_file(const std::string& path) override;
  Put write_file(const std::string& path, std::string_view text) override;
  bool exists(const std::string& path) override;
  bool is_folder(const std::string& path) override { return folders.count(path) > 0; }

  std::map<std::string, std::string, std::less<>>& files(Shelf s) { return s == Shelf::backups ? backups : exports; }
  std::map<std::string, std::string, std::less<>> backups, exports, elsewhere;
  std::set<std::string> folders;
  bool fail_writes = false;  // a full disk
};

}  // namespace platform
