/*
 * Checks the shelf that keeps backups and exports in two folders and also handles files at paths
 * the player types. One test runs in order on a single temporary folder, so later checks rely on
 * the files and the pipe left by earlier ones.
 */
#include "platform/backup_shelf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"

namespace {

using platform::Shelf;
using testing_support::TempDir;

TEST(DirBackupShelf, KeepsCopiesWholeAndReadsOnlyPlainFiles) {
  TempDir dir;
  platform::DirBackupShelf shelf(dir.path / "backups", dir.path / "out");
  EXPECT_TRUE(shelf.write(Shelf::backups, "a.json", "one"));
  EXPECT_FALSE(shelf.write(Shelf::backups, "a.json", "two"));  // never replaced
  EXPECT_EQ(shelf.read(Shelf::backups, "a.json"), "one");
  EXPECT_FALSE(shelf.write(Shelf::exports, "../escape.json", "x"));
  EXPECT_FALSE(std::filesystem::exists(dir.path / "escape.json"));
  // The out folder may not exist yet, so a failed first mkfifo leads to creating the folder and
  // trying once more; the comma drops the result of create_directories.
  ASSERT_EQ(::mkfifo((dir.path / "out" / "chestbound-fifo.json").c_str(), 0644) == 0 ||
                (std::filesystem::create_directories(dir.path / "out"),
                 ::mkfifo((dir.path / "out" / "chestbound-fifo.json").c_str(), 0644) == 0),
            true);
  EXPECT_EQ(shelf.read(Shelf::exports, "chestbound-fifo.json"), std::nullopt);
  EXPECT_EQ(shelf.list(Shelf::exports), std::vector<std::string>{});
  EXPECT_EQ(shelf.list(Shelf::backups), std::vector<std::string>{"a.json"});
  EXPECT_TRUE(shelf.remove(Shelf::backups, "a.json"));
  EXPECT_EQ(shelf.read(Shelf::backups, "a.json"), std::nullopt);

  // Files the player names: the same care, anywhere.
  using Put = platform::BackupShelf::Put;
  const std::string mine = (dir.path / "mine.json").string();
  EXPECT_EQ(shelf.write_file(mine, "one"), Put::written);
  EXPECT_EQ(shelf.write_file(mine, "two"), Put::taken);
  EXPECT_EQ(shelf.read_file(mine), "one");
  EXPECT_EQ(shelf.write_file((dir.path / "no such folder" / "x.json").string(), "x"), Put::failed);
  EXPECT_EQ(shelf.read_file((dir.path / "out" / "chestbound-fifo.json").string()), std::nullopt);
  EXPECT_FALSE(shelf.exists((dir.path / "mnie.json").string()));
  // exists() answers for whatever sits at the path, so the pipe counts although read_file() gives
  // nothing for it.
  EXPECT_TRUE(shelf.exists((dir.path / "out" / "chestbound-fifo.json").string()));
  // A bare name loses its outer spaces and lands in the exports folder; a full path comes back
  // unchanged.
  EXPECT_EQ(shelf.resolve(" b.json "), (dir.path / "out" / "b.json").string());
  EXPECT_EQ(shelf.resolve(mine), mine);
  EXPECT_TRUE(shelf.is_folder(dir.path.string()));
  EXPECT_FALSE(shelf.is_folder(mine));
}

}  // namespace
