#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/hero.h"
#include "platform/backup_shelf.h"
#include "ui/elements.h"

namespace shell {

// "chestbound-2026-12-23.json": what an export is called by default.
std::string export_name(const platform::DateTime& t);
// "daily-20261223.json": one automatic backup a day; the names sort by date.
std::string daily_name(const platform::DateTime& t);

// Why an imported text is not taken. `accepted` holds the text to store (the text itself when it
// reads whole, the mended record's text otherwise).
struct Import_check {
  bool ok = false;
  std::string accepted;
  std::vector<std::string> notes;
};
// Reads a text as the start does (same reader, same repair) and refuses what is no record of
// ours: unreadable, nested too deep, or an object with too few of the record's members.
Import_check check_import(const std::string& text, const core::Hero_excel_list* catalogue);

// The player's copies of the record, from the menu: export, import, the daily backups and a reset.
// Every disk step runs through the shelf off the window's thread; the record is replaced only
// after the current one is safely kept as a backup, and then through the store, after which the
// game closes and starts with it.
class Saves_panel {
 public:
  static constexpr int kDailyKept = 7;
  static constexpr int kRows = 8;
  // Long enough to read the notice.
  static constexpr double kCloseDelay = 4.0;

  Saves_panel(core::Context& ctx, platform::BackupShelf& shelf);

  ui::Panel saves_panel{false};    // shown while the page is open
  // "" closed, "menu", "export", "import", "restore", "confirm", "closing"
  ui::Animator page;
  std::array<ui::Text, kRows> row_t;  // file names of the list shown
  ui::Text empty_t;                // shown when the list has nothing
  ui::Text where_t;                // the folder exports go to and imports come from
  ui::Input path_field;            // the file to export to or import from

  // Closes the app once a new record is handed to the store; the game writes nothing more.
  std::function<void()> quit;

  void Open();
  void Close();
  // Back key: one step back within the page; false when it is closed.
  bool Back();
  // The export page, the path field at today's name in the exports folder.
  void Export_page();
  // Writes the record to the path field's file (a free name beside it when that one is taken).
  void Export();
  // The import page: the exports found in the folder, the newest in the path field.
  void Import_list();
  // Takes the path field's file.
  void Import();
  void Restore_list();
  void Pick(int n);
  void Reset();
  void Reset_confirm();
  // Once a day, at a save moment: today's copy, and only the last seven kept.
  void Daily();

  bool working() const { return working_; }
  // "Saves_panel.<name>"
  void bind(ui::Registry& ui);

 private:
  // Work touches only the shelf and what it captured; `done` runs while this panel lives.
  void run(std::function<void()> work, std::function<void()> done);
  void show(const std::string& state);
  void show_list(platform::Shelf s);
  void take(bool imported, std::string name, std::function<std::optional<std::string>(bool& missing)> read);
  // The path field made whole; today's export name when it names no file.
  std::string picked_path() const;
  void replace_after_backup(std::string current, std::string kind, std::string text, std::string notice);
  void tell(const std::string& key, const std::string& extra = {});

  core::Context& ctx_;
  platform::BackupShelf& shelf_;
  platform::Shelf listed_ = platform::Shelf::backups;
  std::vector<std::string> names_;
  bool working_ = false;        // a player's step is on the shelf
  bool daily_running_ = false;
  std::string daily_done_;      // the day today's copy was made
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace shell
