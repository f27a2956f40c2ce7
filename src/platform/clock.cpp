/*
 * Reads the system clock once and turns it into a local DateTime, adding the microseconds last.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {

DateTime SystemClock::now() const {
  using namespace std::chrono;
  const auto tp = system_clock::now();
  const std::time_t t = system_clock::to_time_t(tp);
  std::tm local{};
  localtime_r(&t, &local);
  // The time_t has no part below a second, so that part comes from the same reading.
  const auto us = duration_cast<microseconds>(tp.time_since_epoch()).count() % 1'000'000;
  DateTime dt = DateTime::from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                     local.tm_hour, local.tm_min, local.tm_sec);
  dt.us += us < 0 ? us + 1'000'000 : us;
  return dt;
}

}  // namespace platform
