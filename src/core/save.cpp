#include "core/save.h"

#include <vector>

#include "core/save_codec.h"

namespace core {
namespace {

constexpr std::string_view kKey = "Save";

// "20261222-184003": sorts by time and is safe in a file name.
std::string stamp_of(DateTime t) {
  const std::string iso = t.iso();  // 2026-12-22T18:40:03.000000
  return iso.substr(0, 4) + iso.substr(5, 2) + iso.substr(8, 2) + "-" + iso.substr(11, 2) + iso.substr(14, 2) +
         iso.substr(17, 2);
}

}  // namespace

Save::Save(Events& ev, platform::Platform& pf) : ev_(ev), pf_(pf) {
  ev_.save_event.subscribe([this] { Save_game(); });
  ev_.load_save_event.subscribe([this] { Load_game(); });
}

void Save::Load_game() {
  if (pf_.store.has_key(kKey)) {
    if (auto text = pf_.store.get(kKey)) {
      save_json = *text;
      std::vector<std::string> notes;
      std::optional<Save_json> read = from_text(*text, notes);
      if (read) repair(*read, notes, catalogue);
      // The text is copied aside before the next save can overwrite it, whenever something in it
      // could not be used as it stands.
      if (!read || !notes.empty()) {
        const std::string where = pf_.store.keep_aside(kKey, *text, stamp_of(pf_.clock.now()));
        const std::string kept = where.empty() ? "it could not be copied aside" : "a copy is kept at " + where;
        if (!read) pf_.log.log("Load: the stored record could not be read, starting fresh; " + kept);
        else pf_.log.log("Load: the stored record was repaired; " + kept);
        for (const std::string& n : notes) pf_.log.log("Load: " + n);
      }
      if (read) save = std::move(*read);
    } else {
      pf_.log.log("Load: the stored record could not be read from the store, starting fresh");
    }
  }
  pf_.log.log("Load");
}

void Save::Save_game() {
  save_json = to_text(save);
  if (pf_.store.set(kKey, save_json)) pf_.log.log("Save");
  else pf_.log.log("Save failed: the record could not be written to the store");
}

}  // namespace core
