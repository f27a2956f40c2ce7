#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local wall-clock date-time with microsecond resolution, counted from 0001-01-01T00:00:00.
// It carries no time zone: the game only ever compares local times with local times.
struct DateTime {
  std::int64_t us = 0;

  static constexpr DateTime min() { return DateTime{0}; }
  static DateTime from_civil(int year, int month, int day, int hour = 0, int minute = 0,
                             double second = 0);

  DateTime add_days(double days) const;
  DateTime add_hours(double hours) const;
  DateTime add_minutes(double minutes) const;
  DateTime add_seconds(double seconds) const;
  // this - other, in seconds.
  double seconds_since(DateTime other) const;

  // "2026-12-22T18:40:03.250000"; reads the same form, with or without the fraction.
  std::string iso() const;
  static std::optional<DateTime> parse_iso(std::string_view text);

  auto operator<=>(const DateTime&) const = default;
};

// A signed span of time, as a countdown shows it.
struct Duration {
  double seconds = 0;
  // "hh:mm:ss" with whole days dropped, as the countdowns show it; negative spans show 00:00:00.
  std::string hh_mm_ss() const;
};

}  // namespace platform
