#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using platform::FileSettingsStore;

struct Dir {
  fs::path path;
  Dir() {
    static int n = 0;
    path = fs::temp_directory_path() / ("chestbound_store_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    fs::remove_all(path);
  }
  ~Dir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string read(const std::string& name) const {
    std::ifstream in(path / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path / name, std::ios::binary | std::ios::trunc) << text;
  }
};

TEST(FileSettingsStore, KeyIsAFileAndThePreviousVersionIsKept) {
  Dir d;
  FileSettingsStore store(d.path);
  EXPECT_FALSE(store.has_key("Save"));
  EXPECT_FALSE(store.get("Save"));
  ASSERT_TRUE(store.set("Save", "first"));
  EXPECT_EQ(d.read("Save"), "first");
  EXPECT_FALSE(fs::exists(d.path / "Save.bak"));
  ASSERT_TRUE(store.set("Save", std::string("second\0with a zero", 18)));
  EXPECT_EQ(*store.get("Save"), std::string("second\0with a zero", 18));
  EXPECT_EQ(d.read("Save.bak"), "first");
  ASSERT_TRUE(store.set("Save", "third"));
  EXPECT_EQ(d.read("Save.bak"), std::string("second\0with a zero", 18));
  EXPECT_FALSE(fs::exists(d.path / "Save.tmp"));
  EXPECT_TRUE(store.has_key("Save"));

  // A new store over the same directory sees the same values.
  FileSettingsStore again(d.path);
  EXPECT_EQ(*again.get("Save"), "third");
}

// The current value and the previous one are read apart, so the reader can tell a damaged
// current value from a good previous one.
TEST(FileSettingsStore, CurrentAndPreviousVersionsReadApart) {
  Dir d;
  FileSettingsStore store(d.path);
  store.set("Save", "old");
  store.set("Save", "new");
  EXPECT_EQ(*store.get_previous("Save"), "old");

  fs::remove(d.path / "Save");  // lost, say by a crash between the two renames
  EXPECT_TRUE(store.has_key("Save"));
  EXPECT_FALSE(store.get("Save"));
  EXPECT_EQ(*store.get_previous("Save"), "old");

  fs::create_directory(d.path / "Save");  // present but not a readable file
  EXPECT_FALSE(store.get("Save"));
  fs::remove(d.path / "Save");

  fs::remove(d.path / "Save.bak");
  EXPECT_FALSE(store.has_key("Save"));
  EXPECT_FALSE(store.get_previous("Save"));
}

// A crash while writing leaves a half-written temporary file; the stored value is untouched and
// the next write goes through.
TEST(FileSettingsStore, LeftoverTemporaryFileChangesNothing) {
  Dir d;
  FileSettingsStore store(d.path);
  store.set("Save", "kept");
  d.write("Save.tmp", "half writ");
  EXPECT_EQ(*store.get("Save"), "kept");
  ASSERT_TRUE(store.set("Save", "next"));
  EXPECT_EQ(*store.get("Save"), "next");
  EXPECT_EQ(d.read("Save.bak"), "kept");
}

TEST(FileSettingsStore, KeysCannotReachOutsideTheDirectory) {
  Dir d;
  FileSettingsStore store(d.path / "inner");
  for (const char* key : {"", ".", "..", "../Save", "a/b", "/tmp/x", "a\\b"}) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(store.set(key, "x"));
    EXPECT_FALSE(store.has_key(key));
    EXPECT_FALSE(store.get(key));
    EXPECT_EQ(store.keep_aside(key, "x", "20261222-120000"), "");
  }
  EXPECT_FALSE(fs::exists(d.path / "Save"));
}

TEST(FileSettingsStore, KeptAsideCopiesNeverOverwriteEachOther) {
  Dir d;
  FileSettingsStore store(d.path);
  const std::string a = store.keep_aside("Save", "one", "20261222-184003");
  const std::string b = store.keep_aside("Save", "two", "20261222-184003");
  EXPECT_EQ(fs::path(a).filename(), "Save.damaged-20261222-184003");
  EXPECT_NE(a, b);
  EXPECT_EQ(d.read(fs::path(a).filename()), "one");
  EXPECT_EQ(d.read(fs::path(b).filename()), "two");
  EXPECT_FALSE(store.has_key("Save"));
}

TEST(FileSettingsStore, FailedWriteReportsFailureAndKeepsTheValue) {
  Dir d;
  FileSettingsStore store(d.path);
  store.set("Save", "safe");
  fs::create_directory(d.path / "Save.tmp");
  fs::create_directory(d.path / "Save.tmp" / "blocker");  // the temporary file cannot be made
  EXPECT_FALSE(store.set("Save", "lost?"));
  EXPECT_EQ(*store.get("Save"), "safe");
  EXPECT_FALSE(fs::exists(d.path / "Save.bak"));
}

// A directory or a FIFO under the key's name: reading never blocks, and a write never takes the
// previous version away before something whole is in place.
TEST(FileSettingsStore, NonRegularFilesNeverBlockNorCostTheBackup) {
  Dir d;
  FileSettingsStore store(d.path);
  store.set("Save", "good");
  store.set("Save", "newer");
  fs::remove(d.path / "Save");
  fs::create_directory(d.path / "Save");
  EXPECT_FALSE(store.get("Save"));
  EXPECT_FALSE(store.set("Save", "blocked"));
  EXPECT_EQ(d.read("Save.bak"), "good");
  EXPECT_FALSE(fs::exists(d.path / "Save.tmp"));

  fs::remove(d.path / "Save");
  ASSERT_EQ(::mkfifo((d.path / "Save").c_str(), 0644), 0);
  EXPECT_FALSE(store.get("Save"));  // would wait for a writer for ever if opened plainly
  // The FIFO is no version worth keeping: the new value takes its place, the backup stays.
  EXPECT_TRUE(store.set("Save", "after"));
  EXPECT_EQ(*store.get("Save"), "after");
  ASSERT_TRUE(fs::is_regular_file(d.path / "Save.bak"));
  EXPECT_EQ(d.read("Save.bak"), "good");
}

// A value handed to the writer reads back at once; a newer value replaces one still waiting, and
// flush() returns only when the last is on disk.
TEST(FileSettingsStore, WriterThreadKeepsOnlyTheNewestWaitingValue) {
  Dir d;
  FileSettingsStore store(d.path);
  int wakes = 0;
  std::mutex m;
  store.set_on_written([&] {
    std::lock_guard lk(m);
    ++wakes;
  });
  constexpr int kSaves = 200;
  for (int i = 0; i < kSaves; ++i) {
    store.set_later("Save", "value " + std::to_string(i));
    EXPECT_EQ(*store.get("Save"), "value " + std::to_string(i));
  }
  store.flush();
  EXPECT_EQ(d.read("Save"), "value 199");
  const auto written = store.take_written();
  ASSERT_FALSE(written.empty());
  EXPECT_LT(written.size(), kSaves / 2u);  // a write takes far longer than handing one over
  for (const auto& w : written) EXPECT_TRUE(w.ok());
  EXPECT_TRUE(store.take_written().empty());
  std::lock_guard lk(m);
  EXPECT_EQ(wakes, static_cast<int>(written.size()));
}

// The file and the directory are flushed once each, both before the write returns.
TEST(FileSettingsStore, AWriteCostsTwoFsyncs) {
  Dir d;
  FileSettingsStore store(d.path);
  store.set("Save", "one");
  const long before = store.fsyncs();
  store.set("Save", "two");
  EXPECT_EQ(store.fsyncs() - before, 2);
}

// A disk that fills up mid-write (here, a file size limit): the kept copy is whole or not there,
// the failure is reported with its reason, and the stored value stays.
TEST(FileSettingsStore, FullDiskLeavesNoCutCopyAndKeepsTheValue) {
  Dir d;
  FileSettingsStore store(d.path);
  ASSERT_TRUE(store.set("Save", "safe"));
  const std::string big(4096, 'x');
  struct rlimit old {};
  ::getrlimit(RLIMIT_FSIZE, &old);
  auto* previous = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string kept = store.keep_aside("Save", big, "20261222-184003");
  store.set_later("Save", big);
  store.flush();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, previous);

  EXPECT_EQ(kept, "");
  for (const auto& e : fs::directory_iterator(d.path))
    EXPECT_TRUE(e.path().filename() == "Save") << e.path().filename() << " left behind";
  const auto written = store.take_written();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_FALSE(written[0].ok());
  EXPECT_EQ(d.read("Save"), "safe");
}

TEST(MemorySettingsStore, KeepsValuesAndCopiesAside) {
  platform::MemorySettingsStore store;
  EXPECT_FALSE(store.has_key("Save"));
  store.set("Save", "x");
  EXPECT_EQ(*store.get("Save"), "x");
  const std::string where = store.keep_aside("Save", "bad", "20261222-184003");
  EXPECT_EQ(*store.get(where), "bad");
  EXPECT_EQ(*store.get("Save"), "x");
}

}  // namespace
