#pragma once
#include <string>

#include "core/events.h"
#include "core/save_json.h"
#include "platform/platform.h"

namespace core {

// Holds the one save record of the process and moves it to and from the settings store under the
// key "Save": read on load_save_event, written on save_event. The record is turned into text here,
// on the game's thread; the store's writer puts it on disk.
class Save {
 public:
  // The record's key in the store.
  static constexpr const char* kStoreKey = "Save";

  Save(Events& ev, platform::Platform& pf);

  Save_json save;                   // the record; every component reads and changes it in place
  std::string save_json;            // the last text read from or written to the store
  DateTime dateTime_ads = DateTime::min();  // earliest moment of the next interstitial
  bool ads = false;                 // a full-screen advertisement is on screen
  bool start_game = false;          // start-up has finished

  // The reward gate. The hub sets these: `reward_recent` while a request it accepted is less than a
  // second old (its no_click), `reward_pending` from accepting a request until the reward panel
  // closes. Neither is stored.
  bool reward_recent = false;
  bool reward_pending = false;
  // True when the hub would take a reward request now. Anything that spends for a reward asks first
  // and spends nothing when it is false: after a stall the one-second timer may already have run out
  // while the first reward is still pending or on screen.
  bool Takes_reward() const { return !reward_recent && !reward_pending; }

  void Load_game();
  void Save_game();
  // Hands `text` to the store as the record in place of the one in memory, and writes nothing
  // more this run: the components still hold the old record's state, so the game closes and
  // starts from the new text.
  void Replace_stored(std::string text);
  bool replaced() const { return replaced_; }

  // Hears how the writes handed to the store went; on the game's thread, whenever the store says
  // an outcome is ready (Save_game also asks).
  void Check_written();
  // Waits until the last write has finished, as quitting must.
  void Finish_writes();
  // For a run with no player to lose anything (the simulator): saves only note that the record
  // changed, and nothing is turned into text until Release_writes, which writes it once.
  void Hold_writes() { held_ = true; }
  void Release_writes();
  // The last write of the record failed, and why.
  bool save_failed() const { return save_error_ != platform::StoreError::none; }
  platform::StoreError save_error() const { return save_error_; }

  // The hero catalogue, when the composition root hands it over: repairs of a damaged record then
  // check heroes' looks against it.
  const Hero_excel_list* catalogue = nullptr;

 private:
  void keep_aside(const std::string& text, const std::string& what);

  Events& ev_;
  platform::Platform& pf_;
  platform::StoreError save_error_ = platform::StoreError::none;
  bool told_failure_ = false;
  bool replaced_ = false;
  bool held_ = false;
  bool held_change_ = false;
  // A notice for the player about the stored record, shown once the main screen is up.
  std::string notice_;
};

}  // namespace core
