/*
 * Lets the player export, import, restore and reset the save record, and makes a daily backup when
 * the game saves. A step first checks the page state and flags, copies what it needs from the
 * context, and hands the disk work to the shelf through run(). The second function given to run()
 * then updates the page and tells the player the outcome. working_ admits one player step at a
 * time, while the daily backup has its own flag and can overlap with one. Import and restore share
 * take(), which, like a reset, replaces the record only once a backup of the current one exists.
 */
#include "shell/saves_panel.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "core/save.h"
#include "core/save_codec.h"
#include "core/save_repair.h"

namespace shell {
namespace {

using platform::Shelf;

// These prefixes are also filters: the import list shows only names with the export prefix, and
// the daily clean-up removes only names with the daily one. Changing either makes files written
// earlier invisible to that step.
constexpr std::string_view kExportPrefix = "chestbound-";
constexpr std::string_view kDailyPrefix = "daily-";
constexpr std::string_view kJson = ".json";

bool starts(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
bool ends(std::string_view s, std::string_view e) {
  // The size test must come first: the subtraction is unsigned and would wrap for a name shorter
  // than the ending.
  return s.size() >= e.size() && s.substr(s.size() - e.size()) == e;
}

// "20261223-180500"
std::string stamp_of(const platform::DateTime& t) {
  // Picks the digits by position and skips the separators, so 2026-12-23 at 18:05:00 becomes
  // 20261223-180500. The fixed width makes the names sort by time.
  const std::string iso = t.iso();
  return iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2) + "-" + iso.substr(11, 2) + iso.substr(14, 2) +
         iso.substr(17, 2);
}

// The first of base.json, base-2.json, ... that the shelf does not hold.
std::string free_name(platform::BackupShelf& shelf, Shelf s, const std::string& base) {
  // binary_search needs the shelf's list in ascending order; with an unsorted one a taken name
  // could pass as free.
  const std::vector<std::string> names = shelf.list(s);
  std::string name = base + std::string(kJson);
  for (int n = 2; std::binary_search(names.begin(), names.end(), name); ++n)
    name = base + "-" + std::to_string(n) + std::string(kJson);
  return name;
}

// Writes `path`, or when the name is taken the first free of NAME-2.EXT, NAME-3.EXT, ...
std::string keep_file(platform::BackupShelf& shelf, const std::string& path, const std::string& text) {
  const std::filesystem::path p(path);
  const std::string stem = p.stem().string(), ext = p.extension().string();
  // Tries the path itself and then the suffixes -2 to -50, so save.json is followed by
  // save-2.json. Only a taken name leads to another try; a failed write ends the search at once.
  // An empty result means nothing was written.
  for (int n = 1; n <= 50; ++n) {
    const std::string candidate =
        n == 1 ? path : (p.parent_path() / (stem + "-" + std::to_string(n) + ext)).string();
    switch (shelf.write_file(candidate, text)) {
      case platform::BackupShelf::Put::written: return candidate;
      case platform::BackupShelf::Put::failed: return {};
      case platform::BackupShelf::Put::taken: break;
    }
  }
  return {};
}

std::string file_name(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Writes under a free name; another copy may have taken it in between, so a few tries.
std::string keep(platform::BackupShelf& shelf, Shelf s, const std::string& base, const std::string& text) {
  // The name is looked up afresh on each try, so a file that appeared since the last listing is
  // stepped over. Callers must treat an empty result as no backup.
  for (int i = 0; i < 3; ++i) {
    const std::string name = free_name(shelf, s, base);
    if (shelf.write(s, name, text)) return name;
  }
  return {};
}

}  // namespace

std::string export_name(const platform::DateTime& t) {
  // Carries the date without the time, so a second export on the same day meets a taken name and
  // keep_file() gives it -2.
  return std::string(kExportPrefix) + t.iso().substr(0, 10) + std::string(kJson);
}

std::string daily_name(const platform::DateTime& t) {
  return std::string(kDailyPrefix) + stamp_of(t).substr(0, 8) + std::string(kJson);
}

// Returns with ok false at the first test that fails, keeping any notes the reader made so that
// take() can log them.
Import_check check_import(const std::string& text, const core::Hero_excel_list* catalogue) {
  Import_check c;
  auto read = core::read_record(text, c.notes, catalogue);
  if (!read) return c;
  // An object with hardly any of the record's members would read as a fresh game: no record.
  const nlohmann::json fresh = nlohmann::json::parse(core::to_text(core::Save_json{}));
  // The last argument turns parse exceptions off: bad text gives a discarded value, which fails
  // the object test below.
  const nlohmann::json got = nlohmann::json::parse(text, nullptr, false);
  if (!got.is_object()) return c;
  std::size_t known = 0;
  for (const auto& item : fresh.items()) known += got.contains(item.key()) ? 1 : 0;
  // At least half of a fresh record's members must be present. If a fresh record had 40, a text
  // with 19 of them would be refused (38 < 40) and one with 20 accepted.
  if (known * 2 < fresh.size()) return c;
  c.ok = true;
  // Without notes the reader had nothing to report, and the player's text is stored unchanged
  // instead of being written out again.
  c.accepted = c.notes.empty() ? text : core::to_text(*read);
  return c;
}

Saves_panel::Saves_panel(core::Context& ctx, platform::BackupShelf& shelf) : ctx_(ctx), shelf_(shelf) {
  page.play("");
  empty_t.set_visible(false);
  for (auto& r : row_t) r.set_visible(false);
  where_t.set_text(shelf_.where(Shelf::exports, ""));
  // Save subscribed first: the text just written is the one copied.
  ctx.ev.save_event.subscribe([this] { Daily(); });
  // Leaving the menu leaves its saves page.
  ctx.ev.close_menu_panel_event.subscribe([this] { Close(); });
  bind(ctx.ui);
}

// The work may outlast this panel, so it must not capture this; results travel to done in shared
// pointers. The weak pointer expires with alive_, and done is then skipped.
void Saves_panel::run(std::function<void()> work, std::function<void()> done) {
  // The outcome may come back after the main screen is gone, as the game closes.
  shelf_.run(std::move(work), [alive = std::weak_ptr<int>(alive_), done = std::move(done)] {
    if (alive.lock()) done();
  });
}

void Saves_panel::tell(const std::string& key, const std::string& extra) {
  std::string text = ctx_.pf.localization.text(key);
  if (!extra.empty()) text += " " + extra;
  // Every outcome comes back from the shelf's thread, maybe over another notice: it waits.
  ctx_.ev.info_wait_event.publish(text);
}

// Sets the page state and the panel's visibility together, so that an empty state is also a hidden
// panel.
void Saves_panel::show(const std::string& state) {
  page.play(state);
  saves_panel.set_visible(!state.empty());
}

void Saves_panel::Open() {
  // Once a new record is stored the page stays on "closing" until the game quits. Close() has the
  // same guard, or the menu's close event would hide the page early.
  if (page.state() == "closing") return;
  show("menu");
}

void Saves_panel::Close() {
  if (page.state() == "closing") return;
  show("");
}

// From "export", "import", "restore" or "confirm" the step leads to "menu", and from "menu" to
// closed. During "closing" nothing changes, but true is returned so the caller does not act on the
// key itself.
bool Saves_panel::Back() {
  const std::string state = page.state();
  if (state.empty()) return false;
  if (state == "menu") Close();
  else if (state != "closing") Open();
  return true;
}

void Saves_panel::Export_page() {
  if (page.state() != "menu" || ctx_.save.replaced()) return;
  path_field.set_text(shelf_.where(Shelf::exports, export_name(ctx_.pf.clock.now())));
  show("export");
}

std::string Saves_panel::picked_path() const {
  std::string path = shelf_.resolve(path_field.text());
  // A path that is empty or ends in a separator has no file name. A folder typed without the final
  // separator looks like a file here, and Export() sorts that out on the shelf.
  if (std::filesystem::path(path).filename().empty())
    path = (std::filesystem::path(path) / export_name(ctx_.pf.clock.now())).string();
  return path;
}

void Saves_panel::Export() {
  if (working_ || ctx_.save.replaced()) return;
  working_ = true;
  // The record is turned into text before the work is handed over, so play that goes on meanwhile
  // cannot alter what is written.
  auto text = std::make_shared<std::string>(core::to_text(ctx_.save.save));
  auto path = std::make_shared<std::string>(picked_path());
  const std::string name = export_name(ctx_.pf.clock.now());
  run(
      [&sh = shelf_, text, path, name] {
        // Asked inside the work because it touches the disk. The path is shared, so the name
        // finally used, or an empty string on failure, reaches the outcome below.
        if (sh.is_folder(*path)) *path = (std::filesystem::path(*path) / name).string();
        *path = keep_file(sh, *path, *text);
      },
      [this, path] {
        working_ = false;
        if (path->empty()) {
          ctx_.pf.log.log("Saves: the export could not be written");
          tell("Saves.ExportFailed");
          return;
        }
        ctx_.pf.log.log("Saves: exported to " + *path);
        // The player may have stepped back while the file was being written; the page moves only
        // if it is still the export page.
        if (page.state() == "export") show("menu");
        tell("Saves.Exported", *path);
      });
}

void Saves_panel::Import_list() { show_list(Shelf::exports); }

void Saves_panel::Import() {
  if (page.state() != "import") return;
  const std::string path = picked_path();
  take(true, file_name(path), [&sh = shelf_, path](bool& missing) {
    auto text = sh.read_file(path);
    // Separates a file that is not there from one that cannot be read: the first is reported as
    // not found, the second as refused. A folder counts as not found.
    missing = !text && (!sh.exists(path) || sh.is_folder(path));
    return text;
  });
}
void Saves_panel::Restore_list() { show_list(Shelf::backups); }

void Saves_panel::show_list(Shelf s) {
  if (working_ || ctx_.save.replaced()) return;
  working_ = true;
  auto names = std::make_shared<std::vector<std::string>>();
  run(
      [&sh = shelf_, s, names] {
        // The exports folder may hold unrelated files, so both prefix and ending are required
        // there. Among the backups any JSON file is listed, which takes in the daily copies and
        // the ones made before an import, restore or reset.
        for (const std::string& n : sh.list(s))
          if (ends(n, kJson) && (s == Shelf::backups || starts(n, kExportPrefix))) names->push_back(n);
        // The newest first: the names sort by date.
        std::reverse(names->begin(), names->end());
        // Cut after the reversal, so the oldest names are the ones dropped: of 12 files the last 8
        // by name remain.
        if (names->size() > static_cast<std::size_t>(kRows)) names->resize(kRows);
      },
      [this, s, names] {
        working_ = false;
        // Set together with names_, because Pick() reads a row's file from this shelf.
        listed_ = s;
        names_ = std::move(*names);
        for (int i = 0; i < kRows; ++i) {
          const bool shown = i < static_cast<int>(names_.size());
          row_t[i].set_text(shown ? names_[i] : std::string{});
          row_t[i].set_visible(shown);
        }
        empty_t.set_visible(names_.empty());
        if (s == Shelf::exports)
          path_field.set_text(shelf_.where(Shelf::exports, names_.empty() ? std::string{} : names_.front()));
        show(s == Shelf::exports ? "import" : "restore");
      });
}

void Saves_panel::Pick(int n) {
  const std::string& state = page.state();
  if (state != "import" && state != "restore") return;
  // Rows past the end of a short list are hidden, but their numbers can still be passed in, so the
  // index is checked against the names and not against kRows.
  if (n < 0 || n >= static_cast<int>(names_.size())) return;
  const Shelf from = listed_;
  const std::string name = names_[n];
  take(from == Shelf::exports, name, [&sh = shelf_, from, name](bool& missing) {
    auto text = sh.read(from, name);
    missing = !text && !sh.exists(sh.where(from, name));
    return text;
  });
}

// Reads, checks and backs up on the shelf, then replaces the record in the outcome. The reader is
// passed in because Import() takes a free path while Pick() takes a name on a known shelf; it sets
// missing when there is no file.
void Saves_panel::take(bool imported, std::string name,
                       std::function<std::optional<std::string>(bool& missing)> read) {
  if (working_ || ctx_.save.replaced()) return;
  working_ = true;
  const std::string current = core::to_text(ctx_.save.save);
  const std::string base =
      std::string(imported ? "before-import-" : "before-restore-") + stamp_of(ctx_.pf.clock.now());
  // Filled by the work and read by the outcome afterwards. The defaults describe a failure, so
  // stopping early after an unread text needs no further marking.
  struct Outcome {
    bool read = false;
    bool missing = false;
    Import_check check;
    std::string backup;
  };
  auto out = std::make_shared<Outcome>();
  const core::Hero_excel_list* catalogue = ctx_.save.catalogue;
  run(
      [&sh = shelf_, read = std::move(read), current, base, out, catalogue] {
        const auto text = read(out->missing);
        out->read = text.has_value();
        if (!text) return;
        out->check = check_import(*text, catalogue);
        // The record the player has now is kept before anything replaces it.
        if (out->check.ok) out->backup = keep(sh, Shelf::backups, base, current);
      },
      [this, imported, name, out] {
        working_ = false;
        if (out->missing) {
          ctx_.pf.log.log("Saves: no file " + name + "; nothing changed");
          tell("Saves.NotFound", name);
          return;
        }
        // The order of the tests matters: a missing file also has read false, and a refused one
        // has no backup, so each would get the wrong notice if a later test came first.
        if (!out->read || !out->check.ok) {
          ctx_.pf.log.log("Saves: " + name + " is not a record the game can use; nothing changed");
          for (const std::string& n : out->check.notes) ctx_.pf.log.log("Saves: " + n);
          tell("Saves.Refused", name);
          return;
        }
        if (out->backup.empty()) {
          ctx_.pf.log.log("Saves: the current record could not be backed up; nothing changed");
          tell("Saves.BackupFailed");
          return;
        }
        // Notes on an accepted text tell what the reader reported while mending it; the player
        // sees only the success notice.
        for (const std::string& n : out->check.notes) ctx_.pf.log.log("Saves: " + name + ": " + n);
        ctx_.pf.log.log("Saves: " + name + " replaces the record; the previous one is kept as " + out->backup);
        ctx_.save.Replace_stored(std::move(out->check.accepted));
        show("closing");
        tell(imported ? "Saves.Imported" : "Saves.Restored");
        // The game closes after four seconds, leaving time for the notice. Until then "closing"
        // fails the page checks in Import(), Pick() and Reset().
        ctx_.pf.scheduler.invoke(this, "Saves_close", kCloseDelay, [this] {
          if (quit) quit();
        });
      });
}

// Only moves to the confirm page; the record is untouched until Reset_confirm(), which accepts no
// other page.
void Saves_panel::Reset() {
  if (page.state() != "menu" || working_) return;
  show("confirm");
}

void Saves_panel::Reset_confirm() {
  if (page.state() != "confirm" || working_ || ctx_.save.replaced()) return;
  working_ = true;
  auto current = std::make_shared<std::string>(core::to_text(ctx_.save.save));
  auto backup = std::make_shared<std::string>();
  const std::string base = "before-reset-" + stamp_of(ctx_.pf.clock.now());
  run([&sh = shelf_, current, backup, base] { *backup = keep(sh, Shelf::backups, base, *current); },
             [this, backup] {
               working_ = false;
               // Without a backup the reset is abandoned and the page returns to the menu, so
               // trying again means confirming again.
               if (backup->empty()) {
                 ctx_.pf.log.log("Saves: the record could not be backed up; it was not reset");
                 tell("Saves.BackupFailed");
                 show("menu");
                 return;
               }
               ctx_.pf.log.log("Saves: progress reset; the previous record is kept as " + *backup);
               // A default record written as text is what a fresh game starts from, so a reset
               // goes through the store just as an import does.
               ctx_.save.Replace_stored(core::to_text(core::Save_json{}));
               show("closing");
               tell("Saves.ResetDone");
               ctx_.pf.scheduler.invoke(this, "Saves_close", kCloseDelay, [this] {
                 if (quit) quit();
               });
             });
}

// Runs at each save event, so it leaves early when a copy is under way, when the record has been
// replaced, when there is no saved text yet, or when today has been dealt with.
void Saves_panel::Daily() {
  if (daily_running_ || ctx_.save.replaced() || ctx_.save.save_json.empty()) return;
  const platform::DateTime now = ctx_.pf.clock.now();
  const std::string today = daily_name(now);
  if (today == daily_done_) return;
  daily_running_ = true;
  auto ok = std::make_shared<bool>(false);
  run(
      [&sh = shelf_, today, text = ctx_.save.save_json, ok] {
        // daily_done_ starts empty with each run of the game, so a copy made earlier today is
        // recognised by its file. It counts as success and is not overwritten.
        std::vector<std::string> names = sh.list(Shelf::backups);
        *ok = std::binary_search(names.begin(), names.end(), today) || sh.write(Shelf::backups, today, text);
        std::vector<std::string> daily;
        for (const std::string& n : sh.list(Shelf::backups))
          if (starts(n, kDailyPrefix) && ends(n, kJson)) daily.push_back(n);
        // With nine daily files, i takes 0 and 1 and the two oldest go. Adding to i instead of
        // subtracting from the size avoids an unsigned wrap when there are fewer than seven.
        // Copies made before an import, restore or reset are never in this list.
        for (std::size_t i = 0; i + kDailyKept < daily.size(); ++i) sh.remove(Shelf::backups, daily[i]);
      },
      [this, today, ok] {
        daily_running_ = false;
        // Tried once a day: a full disk is not hammered at every save.
        daily_done_ = today;
        if (!*ok) ctx_.pf.log.log("Saves: today's backup could not be written");
      });
}

void Saves_panel::bind(ui::Registry& ui) {
  auto s = ui.scope("Saves_panel");
  s.element("saves_panel", saves_panel)
      .element("page", page)
      .element("empty_t", empty_t)
      .element("where_t", where_t)
      .element("path_field", path_field);
  // The rows are registered as row_t_0 to row_t_7, and the same number is what Pick() expects.
  for (int i = 0; i < kRows; ++i) s.element("row_t_" + std::to_string(i), row_t[i]);
  using Op = std::function<void()>;
  s.operation("Open", Op([this] { Open(); }))
      .operation("Close", Op([this] { Close(); }))
      .operation("Export_page", Op([this] { Export_page(); }))
      .operation("Export", Op([this] { Export(); }))
      .operation("Import_list", Op([this] { Import_list(); }))
      .operation("Import", Op([this] { Import(); }))
      .operation("Restore_list", Op([this] { Restore_list(); }))
      .operation("Reset", Op([this] { Reset(); }))
      .operation("Reset_confirm", Op([this] { Reset_confirm(); }))
      .operation_int("Pick", [this](int n) { Pick(n); });
}

}  // namespace shell
