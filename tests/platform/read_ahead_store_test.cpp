#include "platform/read_ahead_store.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using platform::MemorySettingsStore;
using platform::ReadAheadStore;

// A store that counts the reads made on the test's own thread.
class WatchedStore final : public platform::SettingsStore {
 public:
  bool has_key(std::string_view key) const override { return count(), inner.has_key(key); }
  std::optional<std::string> get(std::string_view key) const override { return count(), inner.get(key); }
  std::optional<std::string> get_previous(std::string_view key) const override {
    return count(), inner.get_previous(key);
  }
  bool set(std::string_view key, std::string_view value) override { return inner.set(key, value); }
  std::string keep_aside(std::string_view key, std::string_view value, std::string_view stamp) override {
    return inner.keep_aside(key, value, stamp);
  }
  MemorySettingsStore inner;
  mutable int home_reads = 0;

 private:
  void count() const { home_reads += std::this_thread::get_id() == home_; }
  std::thread::id home_ = std::this_thread::get_id();
};

TEST(ReadAheadStore, KeysReadAheadAreAnsweredFromMemoryUntilWritten) {
  WatchedStore disk;
  disk.inner.set("Save", "old");
  disk.inner.set("Save", "current");
  disk.inner.set("Pass", "one");
  disk.inner.set("Pass", "two");
  disk.inner.set("Other", "x");
  ReadAheadStore store(disk);
  std::thread([&] { store.read_ahead({"Save", "Pass", "Missing"}); }).join();

  EXPECT_TRUE(store.has_key("Save"));
  EXPECT_EQ(store.get("Save"), "current");
  EXPECT_EQ(store.get_previous("Save"), "old");
  EXPECT_FALSE(store.has_key("Missing"));
  EXPECT_EQ(store.get("Missing"), std::nullopt);
  // A damaged record is distrusted and the previous version read next, still from memory.
  store.distrust("Save");
  EXPECT_EQ(store.get_previous("Save"), "old");
  EXPECT_EQ(disk.home_reads, 0) << "a key read ahead went to the store on the caller's thread";

  // Any other key is read where it is asked for.
  EXPECT_EQ(store.get("Other"), "x");
  EXPECT_EQ(disk.home_reads, 1);

  // A write makes what was read ahead stale: current and previous come from the store again.
  store.set_later("Pass", "three");
  EXPECT_EQ(store.get("Pass"), "three");
  EXPECT_EQ(store.get_previous("Pass"), "two");
  ASSERT_TRUE(store.set("Missing", "made"));
  EXPECT_TRUE(store.has_key("Missing"));
  EXPECT_EQ(store.get("Missing"), "made");
}

}  // namespace
