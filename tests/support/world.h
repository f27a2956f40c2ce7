#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/check_time.h"
#include "core/context.h"
#include "core/hero_list.h"
#include "core/save.h"
#include "platform/platform.h"

namespace testing_support {

inline std::filesystem::path data_dir() { return CHESTBOUND_DATA_DIR; }

// Manual platform: a clock and scheduler the test moves, scripted draws, an in-memory store and log.
struct TestPlatform {
  platform::ManualClock clock;
  platform::Scheduler scheduler;
  platform::ScriptedRandom random;
  platform::MemorySettingsStore store;
  platform::MemoryDebugLog log;
  platform::TsvLocalization localization{data_dir(), log};
  platform::NullAudio audio;
  platform::LocalGameServices game_services;
  platform::NullUpdateService update;
  platform::RecordingShareSheet share;
  platform::NullDevice device;
  platform::Platform pf{clock, scheduler, random, store, log, localization, audio, game_services, update, share, device};

  // Moves the wall clock and the scheduler together.
  void advance(double seconds) {
    clock.advance(seconds);
    scheduler.advance(seconds);
  }
};

// The shared state every component is handed, over the real hero catalogue of data/.
struct TestWorld : TestPlatform {
  core::Events ev;
  ui::Registry ui;
  core::Save save{ev, pf};
  core::Hero_list heroes{load()};
  core::CheckTime time{ev, save, clock};
  core::Context ctx{pf, ev, save, heroes, time, ui};

  core::Save_json& rec() { return save.save; }

 private:
  static core::Hero_excel_list load() {
    std::string error;
    auto c = core::load_catalogue(data_dir() / "heroes.json", error);
    return c ? std::move(*c) : core::Hero_excel_list{};
  }
};

}  // namespace testing_support
