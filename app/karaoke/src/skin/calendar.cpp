/*
 * Finds a date's festival by trying the yearly fixed days first and then the tables of moving
 * feasts, and works out the local date that is looked up.
 */
#include "skin/calendar.h"

#include "app/host.h"

namespace zov::player::skin {
namespace {

using namespace std::chrono;
using config::Skin;

struct Days {
  unsigned month, first, last;
  Skin skin;
};

// Fixed days of every year; the first match wins.
constexpr Days fixed_days[] = {
    {1, 1, 3, Skin::new_year},     {2, 12, 14, Skin::valentine},  {4, 11, 16, Skin::songkran},
    {10, 24, 31, Skin::halloween}, {12, 20, 26, Skin::christmas}, {12, 27, 31, Skin::new_year},
};

constexpr year_month_day loy_krathong_days[] = {
    2026y / November / 24,
    2027y / November / 14,
    2028y / November / 3,
};

constexpr year_month_day chinese_new_year_days[] = {
    2027y / February / 6,
    2028y / January / 26,
    2029y / February / 13,
    2030y / February / 3,
};

// Both ends count. Serial days are compared, so a span may cross the end of a month. One day
// either side of 24 November 2026 is the 23rd to the 25th.
bool within(year_month_day date, year_month_day feast, int before, int after) {
  const auto day = sys_days(date);
  const auto centre = sys_days(feast);
  return day >= centre - days(before) && day <= centre + days(after);
}

}  // namespace

std::optional<Skin> seasonal_for_date(year_month_day date) {
  const unsigned month = static_cast<unsigned>(date.month());
  const unsigned day = static_cast<unsigned>(date.day());
  for (const Days& days : fixed_days) {
    if (month == days.month && day >= days.first && day <= days.last) return days.skin;
  }
  for (const auto feast : loy_krathong_days) {
    if (within(date, feast, 1, 1)) return Skin::loy_krathong;
  }
  for (const auto feast : chinese_new_year_days) {
    // Reached only when no fixed day matched: around 13 February 2029 the span is the 12th to the
    // 15th, but valentine takes all but the 15th.
    if (within(date, feast, 1, 2)) return Skin::chinese_new_year;
  }
  return std::nullopt;
}

year_month_day local_date(const Host& host) {
  const std::int64_t utc = host.unix_time ? host.unix_time() : 0;
  const std::int64_t offset = host.utc_offset ? host.utc_offset() : 0;
  // The offset is added before rounding down to a day: 18:00 UTC with 25200 seconds is 01:00 on
  // the next date.
  return year_month_day(floor<days>(sys_seconds(seconds(utc + offset))));
}

}  // namespace zov::player::skin
