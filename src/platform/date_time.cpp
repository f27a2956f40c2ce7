/*
 * Converts between microseconds counted from 0001-01-01 and civil dates, and reads and writes the
 * ISO form. Both directions go through day numbers counted from 1970-01-01, which kEpochDay shifts
 * to the year 1. The add functions all end in add_seconds(), so they share one rounding.
 */
#include "platform/date_time.h"

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

constexpr std::int64_t kUsPerSecond = 1'000'000;
constexpr std::int64_t kUsPerDay = 86'400 * kUsPerSecond;

// Days from 1970-01-01 for a proleptic Gregorian date (H. Hinnant's civil algorithm).
constexpr std::int64_t days_from_civil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so a leap day comes last; January and February belong to the
  // year before. For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080, and the result
  // is 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of days_from_civil, by the same March-based years and 400-year eras of 146097 days.
constexpr void civil_from_days(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

// -719162, the day number of 0001-01-01.
constexpr std::int64_t kEpochDay = days_from_civil(1, 1, 1);

// A day past the month's end would silently land in the next month.
int days_in_month(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

// Rounding keeps a product just below a whole microsecond from losing one.
std::int64_t to_us(double seconds) { return static_cast<std::int64_t>(std::llround(seconds * 1e6)); }

}  // namespace

DateTime DateTime::from_civil(int year, int month, int day, int hour, int minute, double second) {
  const std::int64_t days = days_from_civil(year, static_cast<unsigned>(month),
                                            static_cast<unsigned>(day)) - kEpochDay;
  return DateTime{days * kUsPerDay + (hour * 3600LL + minute * 60LL) * kUsPerSecond + to_us(second)};
}

DateTime DateTime::add_days(double days) const { return add_seconds(days * 86400.0); }
DateTime DateTime::add_hours(double hours) const { return add_seconds(hours * 3600.0); }
DateTime DateTime::add_minutes(double minutes) const { return add_seconds(minutes * 60.0); }
DateTime DateTime::add_seconds(double seconds) const { return DateTime{us + to_us(seconds)}; }

double DateTime::seconds_since(DateTime other) const {
  return static_cast<double>(us - other.us) / 1e6;
}

std::string DateTime::iso() const {
  // Rounds down for negative values too, so rest is never negative: us = -1 gives day -1 and rest
  // 86399999999.
  const std::int64_t days = (us >= 0 ? us / kUsPerDay : (us - kUsPerDay + 1) / kUsPerDay);
  const std::int64_t rest = us - days * kUsPerDay;
  std::int64_t y;
  unsigned m, d;
  civil_from_days(days + kEpochDay, y, m, d);
  const auto secs = rest / kUsPerSecond;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04lld-%02u-%02uT%02lld:%02lld:%02lld.%06lld",
                static_cast<long long>(y), m, d, static_cast<long long>(secs / 3600),
                static_cast<long long>(secs / 60 % 60), static_cast<long long>(secs % 60),
                static_cast<long long>(rest % kUsPerSecond));
  return buf;
}

std::optional<DateTime> DateTime::parse_iso(std::string_view text) {
  int y, mo, d, h, mi, s;
  char tail[32] = {};
  const std::string str(text.substr(0, 40));
  const int n = std::sscanf(str.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%31s", &y, &mo, &d, &h, &mi, &s, tail);
  // Six fields mean no fraction; a seventh is whatever follows the seconds.
  if (n < 6) return std::nullopt;
  // The month is checked before days_in_month() uses it as an index. Second 60 is accepted and
  // rolls over: 23:59:60 becomes the next midnight.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > days_in_month(y, mo) || h < 0 || h > 23 || mi < 0 ||
      mi > 59 || s < 0 || s > 60)
    return std::nullopt;
  std::int64_t frac_us = 0;
  if (n == 7) {
    if (tail[0] != '.') return std::nullopt;
    int digits = 0;
    for (const char* p = tail + 1; *p; ++p) {
      if (*p < '0' || *p > '9') return std::nullopt;
      // Digits after the sixth are checked but dropped; shorter fractions are filled up below, so
      // ".25" becomes 250000.
      if (digits < 6) frac_us = frac_us * 10 + (*p - '0');
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    for (; digits < 6; ++digits) frac_us *= 10;
  }
  DateTime t = from_civil(y, mo, d, h, mi, s);
  t.us += frac_us;
  return t;
}

std::string Duration::hh_mm_ss() const {
  long long total = seconds > 0 ? static_cast<long long>(seconds) : 0;
  // 90061 seconds, a day and 01:01:01, shows as 01:01:01.
  total %= 86400;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
  return buf;
}

}  // namespace platform
