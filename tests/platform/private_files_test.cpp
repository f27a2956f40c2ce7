// Every file the platform makes for the player under a permissive umask.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/backup_shelf.h"
#include "platform/clock.h"
#include "platform/debug_log.h"
#include "platform/file_analytics.h"
#include "platform/settings_store.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

// Sets the umask for one test and gives the old one back.
struct Umask {
  mode_t old;
  explicit Umask(mode_t m) : old(::umask(m)) {}
  ~Umask() { ::umask(old); }
};

std::string octal(unsigned mode) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%o", mode);
  return buf;
}

// Another user on the machine may neither read the record and its copies nor add, replace or
// remove one: folders are 0700 and files 0600 whatever the umask.
TEST(PrivateFiles, FoldersAndFilesAreTheOwnersAloneWhateverTheUmask) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"settings store",
       [](const fs::path& root) {
         platform::FileSettingsStore store(root / "data" / "deep");
         ASSERT_TRUE(store.set("Save", "first"));
         ASSERT_TRUE(store.set("Save", "second"));  // the first becomes Save.bak
         store.set_later("Other", "later");
         store.flush();
         ASSERT_FALSE(store.keep_aside("Save", "damaged", "1").empty());
       }},
      {"backup shelf",
       [](const fs::path& root) {
         platform::DirBackupShelf shelf(root / "data" / "backups", root / "exports");
         ASSERT_TRUE(shelf.write(platform::Shelf::backups, "Save-1.json", "copy"));
         ASSERT_TRUE(shelf.write(platform::Shelf::exports, "Save-2.json", "copy"));
         ASSERT_EQ(shelf.write_file((root / "exports" / "typed.json").string(), "copy"), platform::BackupShelf::Put::written);
       }},
      {"debug log",
       [](const fs::path& root) {
         platform::FileDebugLog log(root / "data" / "debug.log", false);
         log.log("a line");
       }},
      {"analytics",
       [](const fs::path& root) {
         fs::create_directory(root / "data");
         ::chmod((root / "data").c_str(), 0700);
         platform::ManualClock clock;
         platform::MemoryDebugLog log;
         platform::FileAnalytics a(root / "data" / "analytics.jsonl", clock, log);
         a.log_event("Active");
         a.flush();
         ASSERT_TRUE(log.lines.empty());
       }},
  };
  testing_support::TempDir dir;
  const Umask open_to_all(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path root = dir.path / c.name;
    fs::create_directory(root);
    c.make(root);
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      struct stat st {};
      ASSERT_EQ(::lstat(e.path().c_str(), &st), 0);
      const char* want = S_ISDIR(st.st_mode) ? "700" : "600";
      EXPECT_EQ(octal(st.st_mode & 07777), want) << e.path();
      files += S_ISREG(st.st_mode);
    }
    EXPECT_GT(files, 0);
  }
}

}  // namespace
