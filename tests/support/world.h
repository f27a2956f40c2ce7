#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "core/check_time.h"
#include "core/context.h"
#include "core/hero_list.h"
#include "core/save.h"
#include "platform/headless_platform.h"

namespace testing_support {

inline std::filesystem::path data_dir() { return CHESTBOUND_DATA_DIR; }

// Manual platform: a clock and scheduler the test moves, scripted draws, an in-memory store and log.
struct TestPlatform : platform::HeadlessPlatform<platform::ManualClock, platform::ScriptedRandom,
                                                 platform::MemorySettingsStore, platform::MemoryDebugLog> {
  TestPlatform() : HeadlessPlatform(data_dir()) {}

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
