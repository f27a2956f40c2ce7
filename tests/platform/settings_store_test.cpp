#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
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

TEST(FileSettingsStore, ReadingFallsBackToThePreviousVersion) {
  Dir d;
  FileSettingsStore store(d.path);
  store.set("Save", "old");
  store.set("Save", "new");

  fs::remove(d.path / "Save");  // lost, say by a crash between the two renames
  EXPECT_TRUE(store.has_key("Save"));
  EXPECT_EQ(*store.get("Save"), "old");

  fs::create_directory(d.path / "Save");  // present but not a readable file
  EXPECT_EQ(*store.get("Save"), "old");
  fs::remove(d.path / "Save");

  fs::remove(d.path / "Save.bak");
  EXPECT_FALSE(store.has_key("Save"));
  EXPECT_FALSE(store.get("Save"));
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
