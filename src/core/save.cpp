#include "core/save.h"

#include <utility>
#include <vector>

#include "core/save_codec.h"
#include "core/save_repair.h"

namespace core {
namespace {

constexpr std::string_view kKey = Save::kStoreKey;

// "20261222-184003": sorts by time and is safe in a file name.
std::string stamp_of(DateTime t) {
  const std::string iso = t.iso();  // 2026-12-22T18:40:03.000000
  return iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2) + "-" + iso.substr(11, 2) + iso.substr(14, 2) +
         iso.substr(17, 2);
}

const char* failure_notice(platform::StoreError e) {
  switch (e) {
    case platform::StoreError::no_space:
      return "Info.SaveFailed.NoSpace";
    case platform::StoreError::read_only:
      return "Info.SaveFailed.ReadOnly";
    case platform::StoreError::not_a_file:
      return "Info.SaveFailed.NotAFile";
    default:
      return "Info.SaveFailed.Other";
  }
}

const char* failure_words(platform::StoreError e) {
  switch (e) {
    case platform::StoreError::no_space:
      return "the disk is full";
    case platform::StoreError::read_only:
      return "the data directory cannot be written";
    case platform::StoreError::not_a_file:
      return "something that is not a file stands where the record goes";
    default:
      return "the disk refused the write";
  }
}

}  // namespace

Save::Save(Events& ev, platform::Platform& pf) : ev_(ev), pf_(pf) {
  ev_.save_event.subscribe([this] { Save_game(); });
  ev_.load_save_event.subscribe([this] { Load_game(); });
  // The notice line exists only on the main screen; a moment later the stored language is set.
  ev_.startGame_event.subscribe([this] {
    if (notice_.empty()) return;
    pf_.scheduler.invoke(this, "Tell_restored", 0.0, [this] {
      ev_.info_wait_event.publish(pf_.localization.text(notice_));
      notice_.clear();
    });
  });
}

void Save::keep_aside(const std::string& text, const std::string& what) {
  const std::string where = pf_.store.keep_aside(kKey, text, stamp_of(pf_.clock.now()));
  pf_.log.log("Load: " + what + (where.empty() ? "; it could not be copied aside" : "; a copy is kept at " + where));
}

void Save::Load_game() {
  if (pf_.store.has_key(kKey)) {
    const std::optional<std::string> current = pf_.store.get(kKey);
    std::vector<std::string> notes;
    std::optional<Save_json> read;
    if (current) read = read_record(*current, notes, catalogue);
    if (read) {
      save_json = *current;
      // The text is copied aside before the next save can overwrite it, whenever something in it
      // could not be used as it stands.
      if (!notes.empty()) keep_aside(*current, "the stored record was repaired");
    } else {
      // The current version is damaged or missing: the previous one is the player's progress.
      // It must never be replaced by the damaged text.
      pf_.store.distrust(kKey);
      if (current) keep_aside(*current, "the stored record could not be read");
      else pf_.log.log("Load: the stored record could not be read from the store");
      for (const std::string& n : notes) pf_.log.log("Load: " + n);
      notes.clear();
      const std::optional<std::string> previous = pf_.store.get_previous(kKey);
      if (previous) read = read_record(*previous, notes, catalogue);
      if (read) {
        save_json = *previous;
        pf_.log.log("Load: the previous version of the record was restored");
        notice_ = "Info.SaveRestored";
        if (!notes.empty()) keep_aside(*previous, "the previous version was repaired");
      } else {
        if (previous) keep_aside(*previous, "the previous version could not be read either");
        pf_.log.log("Load: starting fresh");
      }
    }
    for (const std::string& n : notes) pf_.log.log("Load: " + n);
    if (read) save = std::move(*read);
  }
  pf_.log.log("Load");
}

void Save::Save_game() {
  if (held_) {
    held_change_ = true;
    return;
  }
  Check_written();
  if (replaced_) return;
  save_json = to_text(save);
  pf_.store.set_later(kKey, save_json);
  // A store that writes at once has its outcome ready now.
  Check_written();
}

void Save::Release_writes() {
  held_ = false;
  if (std::exchange(held_change_, false)) Save_game();
}

void Save::Replace_stored(std::string text) {
  Check_written();
  replaced_ = true;
  save_json = std::move(text);
  pf_.store.set_later(kKey, save_json);
  Check_written();
}

void Save::Check_written() {
  for (const platform::Written& w : pf_.store.take_written()) {
    if (w.key != kKey) continue;
    save_error_ = w.error;
    if (w.ok()) {
      pf_.log.log("Save");
      told_failure_ = false;
      continue;
    }
    pf_.log.log(std::string("Save failed: ") + failure_words(w.error) + "; the game tries again at the next save");
    // Told once, not at every save moment (so it must not be lost under another notice); a later
    // success makes a new failure worth telling.
    if (!told_failure_) {
      told_failure_ = true;
      ev_.info_wait_event.publish(pf_.localization.text(failure_notice(w.error)));
    }
  }
}

void Save::Finish_writes() {
  pf_.store.flush();
  Check_written();
}

}  // namespace core
