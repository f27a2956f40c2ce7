#pragma once
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>

#include "platform/platform.h"

namespace platform {

// The platform of a run without a window: a clock, draws, a store and a log of the run's own kinds,
// the text sheets of one folder, and quiet stand-ins for sound, sign-in, updates, sharing and the
// device. The desktop game (before its window replaces what it has better), the simulator, the
// benches and the tests are all made on it, so a new piece of the platform is added here once.
template <class ClockT, class RandomT, class StoreT, class LogT>
class HeadlessPlatform {
 public:
  struct Made {
    std::string language = "English";  // the device language the texts start in
    bool sign_in = true;               // whether the local game services' sign-in succeeds
  };
  // Each tuple holds the arguments its piece is made from.
  template <class RandomArgs = std::tuple<>, class StoreArgs = std::tuple<>, class LogArgs = std::tuple<>>
  explicit HeadlessPlatform(std::filesystem::path texts, RandomArgs random_args = {}, StoreArgs store_args = {},
                            LogArgs log_args = {}, Made made = {})
      : random(std::make_from_tuple<RandomT>(std::move(random_args))),
        store(std::make_from_tuple<StoreT>(std::move(store_args))),
        log(std::make_from_tuple<LogT>(std::move(log_args))),
        localization(std::move(texts), log, std::move(made.language)),
        game_services(made.sign_in) {}
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  ClockT clock;
  Scheduler scheduler;
  RandomT random;
  StoreT store;
  LogT log;
  TsvLocalization localization;
  NullAudio audio;
  LocalGameServices game_services;
  NullUpdateService update;
  RecordingShareSheet share;
  NullDevice device;
  Platform pf{clock, scheduler, random, store, log, localization, audio, game_services, update, share, device};
};

}  // namespace platform
