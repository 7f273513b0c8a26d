// Dates of the gig calendar: the proleptic Gregorian day count, the date keys that jobs are stored under,
// and the names of months and weekdays. Years are the Christian era's, as stored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zov::planner {

struct Date {
  std::int32_t year = 1970;
  std::uint32_t month = 1;  // 1..12
  std::uint32_t day = 1;    // 1..31

  constexpr auto operator<=>(const Date&) const = default;
};

struct YearMonth {
  std::int32_t year = 1970;
  std::uint32_t month = 1;

  constexpr bool operator==(const YearMonth&) const = default;
};

bool is_leap_year(std::int32_t year);
std::uint32_t month_length(std::int32_t year, std::uint32_t month);

// Days since 1970-01-01, negative before it.
std::int64_t days_from_civil(std::int32_t year, std::uint32_t month, std::uint32_t day);
Date civil_from_days(std::int64_t days);
// 0 is Sunday.
int weekday(const Date& date);

// The local civil date at a moment, given the local clock's lead on UTC in seconds.
Date local_date(std::int64_t unix_seconds, std::int32_t utc_offset);
// The local second of the day, 0..86399.
std::int64_t local_second_of_day(std::int64_t unix_seconds, std::int32_t utc_offset);

YearMonth previous_month(YearMonth month);
YearMonth next_month(YearMonth month);
Date next_day(const Date& date);

// "2025-03-07": the year with at least four digits, so that byte order is calendar order.
std::string date_key(const Date& date);
// "YYYY-MM-DD" with every part a plain decimal number (a leading "+" allowed), and a real day.
std::optional<Date> parse_date(std::string_view text);

// Six weeks from Sunday: 0 for a cell outside the month, else its day.
std::array<std::uint32_t, 42> month_grid(YearMonth month);

// Thai, translated where they are shown.
std::string_view month_name(std::uint32_t month);
std::string_view weekday_name(int weekday);
std::string_view weekday_short(int weekday);

// "ศุกร์ 7 มีนาคม 2025", translated.
std::string date_text(const Date& date);

}  // namespace zov::planner
