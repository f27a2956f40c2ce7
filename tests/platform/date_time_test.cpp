/*
 * Checks DateTime and Duration through their text forms and their arithmetic. Moments are built
 * from civil fields, written as ISO text and read back, and malformed or impossible dates must
 * give an empty result. Durations are checked by the clock text they show.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

namespace {

using platform::DateTime;
using platform::Duration;

TEST(DateTime, IsoTextReadsBackToTheSameMoment) {
  // Covers the earliest moment, a single microsecond, a leap day and the last second of year 9999.
  const DateTime cases[] = {
      DateTime::min(),
      DateTime::from_civil(1, 1, 1, 0, 0, 0.000001),
      DateTime::from_civil(1970, 1, 1),
      DateTime::from_civil(2026, 12, 22, 18, 40, 3.25),
      DateTime::from_civil(2028, 2, 29, 23, 59, 59.999999),
      DateTime::from_civil(9999, 12, 31, 23, 59, 59),
  };
  for (const DateTime& t : cases) {
    SCOPED_TRACE(t.iso());
    const auto back = DateTime::parse_iso(t.iso());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, t);
  }
  EXPECT_EQ(DateTime::min().iso(), "0001-01-01T00:00:00.000000");
  EXPECT_EQ(DateTime::from_civil(2026, 12, 22, 18, 40, 3.25).iso(), "2026-12-22T18:40:03.250000");
}

TEST(DateTime, ReadsTextWithOrWithoutAFraction) {
  const DateTime base = DateTime::from_civil(2026, 12, 22, 18, 40, 3);
  EXPECT_EQ(DateTime::parse_iso("2026-12-22T18:40:03"), base);
  EXPECT_EQ(DateTime::parse_iso("2026-12-22T18:40:03.5"), base.add_seconds(0.5));
  // Digits past the sixth are cut, not rounded: .1234567 reads as .123456, where rounding would
  // give .123457.
  EXPECT_EQ(DateTime::parse_iso("2026-12-22T18:40:03.1234567"), base.add_seconds(0.123456));
}

TEST(DateTime, RefusesTextThatIsNotALocalDateTime) {
  for (const char* text : {"", "yesterday", "2026-12-22", "2026-12-22 18:40:03", "2026-13-01T00:00:00",
                           "2026-00-10T00:00:00", "2026-12-32T00:00:00", "2026-02-30T00:00:00",
                           "2027-02-29T00:00:00", "2026-04-31T00:00:00", "2026-12-22T24:00:00",
                           "2026-12-22T18:60:00", "2026-12-22T18:40:03Z", "2026-12-22T18:40:03.",
                           "2026-12-22T18:40:03.5x", "0000-01-01T00:00:00"}) {
    EXPECT_FALSE(DateTime::parse_iso(text)) << text;
  }
  // 2000 divides by 400 and is a leap year; 1900 divides by 100 but not by 400, so it has no 29
  // February.
  EXPECT_TRUE(DateTime::parse_iso("2028-02-29T00:00:00"));
  EXPECT_TRUE(DateTime::parse_iso("2000-02-29T00:00:00"));
  EXPECT_FALSE(DateTime::parse_iso("1900-02-29T00:00:00"));
}

TEST(DateTime, ArithmeticCrossesDaysMonthsAndYears) {
  const DateTime t = DateTime::from_civil(2026, 12, 31, 23, 0, 0);
  EXPECT_EQ(t.add_hours(1), DateTime::from_civil(2027, 1, 1));
  EXPECT_EQ(t.add_minutes(0.7), DateTime::from_civil(2026, 12, 31, 23, 0, 42));
  // 31 days reach 31 January and 28 more reach 28 February, so day 60 is 1 March.
  EXPECT_EQ(t.add_days(60), DateTime::from_civil(2027, 3, 1, 23, 0, 0));
  EXPECT_DOUBLE_EQ(t.add_hours(3).seconds_since(t), 10800.0);
  EXPECT_DOUBLE_EQ(t.seconds_since(t.add_seconds(1.5)), -1.5);
  EXPECT_LT(DateTime::min(), t);
}

TEST(Duration, ShowsHoursMinutesSecondsOfWhatIsLeft) {
  struct Case {
    double seconds;
    const char* shown;
  };
  // Negative time shows as zero and fractions are cut, so 59.9 gives 59. Whole days are dropped:
  // 86461 seconds is a day and 61 seconds, shown as 00:01:01.
  const Case cases[] = {{0, "00:00:00"},     {-5, "00:00:00"},    {59.9, "00:00:59"},
                        {3 * 3600, "03:00:00"}, {86399, "23:59:59"}, {86400 + 61, "00:01:01"}};
  for (const Case& c : cases) EXPECT_EQ(Duration{c.seconds}.hh_mm_ss(), c.shown) << c.seconds;
}

}  // namespace
