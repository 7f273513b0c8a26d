/*
 * Does the date arithmetic of the planner by way of a single day number: a date is turned into
 * days since 1970, shifted or divided, and turned back. Weekdays, the next day and the local date
 * all rest on that pair of conversions. Divisions round down, so that moments and years before the
 * epoch work like later ones. The rest reads and writes date keys, lays out a month's grid and
 * gives the Thai names.
 */
#include "planner/calendar.h"

#include <charconv>

#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_i18n/tr.h"

namespace zov::planner {
namespace {

constexpr std::int64_t seconds_per_day = 86400;

// Division in C++ rounds towards zero; this rounds down, for a divisor above zero. -1 / 86400 is
// 0, and as 0 > -1 the result becomes -1, the day before.
std::int64_t floor_div(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return quotient * divisor > value ? quotient - 1 : quotient;
}

// Digits, after at most one sign: a "+", or for a signed number a "-".
template <class Number>
std::optional<Number> plain_number(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // `from_chars` takes a "-" but no "+", so with the plus removed "+-5" would pass as -5.
    if (text.starts_with('-')) return std::nullopt;
  }
  if (text.starts_with('-') && std::is_unsigned_v<Number>) return std::nullopt;
  Number value{};
  const auto* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Stopping early means other characters after the digits, as in "7x"; a number too large for the
  // type is an error as well.
  if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

bool is_leap_year(std::int32_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::uint32_t month_length(std::int32_t year, std::uint32_t month) {
  static constexpr std::uint32_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Month 0 or 13 has no days; the test also guards the table's index.
  if (month < 1 || month > 12) return 0;
  if (month == 2 && is_leap_year(year)) return 29;
  return lengths[month - 1];
}

std::int64_t days_from_civil(std::int32_t year, std::uint32_t month, std::uint32_t day) {
  // Years are counted from March, so that a leap day is the last day of its year and shifts no
  // month after it.
  const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  const std::int64_t era = floor_div(y, 400);
  const std::int64_t yoe = y - era * 400;
  // March counts as month 0 and February as 11. (153 * m + 2) / 5 is the number of days before
  // month m: for April, m = 1, it is 31.
  const std::int64_t doy = (153 * ((static_cast<std::int64_t>(month) + 9) % 12) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 1970-01-01 is day 719468 from 0000-03-01. That date gives era
  // 4 and day 135080 of it: 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

Date civil_from_days(std::int64_t days) {
  const std::int64_t z = days + 719468;
  const std::int64_t era = floor_div(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // The corrections take the leap days out, so that dividing by 365 gives the year of the era, 0
  // to 399; the last one keeps the era's final day in year 399.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t day = doy - (153 * mp + 2) / 5 + 1;
  // Back from March as 0: 0 to 9 are March to December, 10 and 11 January and February of the next
  // calendar year.
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  return {static_cast<std::int32_t>(year), static_cast<std::uint32_t>(month),
          static_cast<std::uint32_t>(day)};
}

int weekday(const Date& date) {
  const std::int64_t days = days_from_civil(date.year, date.month, date.day);
  // Day 0 was a Thursday, hence the 4. The second modulo brings negative remainders into range:
  // day -5 gives -1, then 6, a Saturday.
  return static_cast<int>(((days + 4) % 7 + 7) % 7);
}

Date local_date(std::int64_t unix_seconds, std::int32_t utc_offset) {
  return civil_from_days(floor_div(unix_seconds + utc_offset, seconds_per_day));
}

std::int64_t local_second_of_day(std::int64_t unix_seconds, std::int32_t utc_offset) {
  const std::int64_t local = unix_seconds + utc_offset;
  // One second before local midnight of day 0 is -1, which gives 86399 and not -1.
  return local - floor_div(local, seconds_per_day) * seconds_per_day;
}

YearMonth previous_month(YearMonth month) {
  if (month.month <= 1) return {month.year - 1, 12};
  return {month.year, month.month - 1};
}

YearMonth next_month(YearMonth month) {
  if (month.month >= 12) return {month.year + 1, 1};
  return {month.year, month.month + 1};
}

Date next_day(const Date& date) {
  return civil_from_days(days_from_civil(date.year, date.month, date.day) + 1);
}

std::string date_key(const Date& date) {
  return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
}

std::optional<Date> parse_date(std::string_view text) {
  const auto parts = split(trim(text), '-');
  if (parts.size() != 3) return std::nullopt;
  const auto year = plain_number<std::int32_t>(parts[0]);
  const auto month = plain_number<std::uint32_t>(parts[1]);
  const auto day = plain_number<std::uint32_t>(parts[2]);
  // The month is checked before its length is asked for. 2025-02-29 then fails on the length of
  // 28.
  if (!year || !month || !day || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > month_length(*year, *month)) return std::nullopt;
  return Date{*year, *month, *day};
}

std::array<std::uint32_t, 42> month_grid(YearMonth month) {
  std::array<std::uint32_t, 42> cells{};
  const auto first = static_cast<std::size_t>(weekday({month.year, month.month, 1}));
  const std::uint32_t length = month_length(month.year, month.month);
  // The furthest cell is 6 + 31 - 1 = 36, so every month fits: March 2025 starts on a Saturday and
  // ends exactly there.
  for (std::uint32_t day = 1; day <= length; ++day) cells[first + day - 1] = day;
  return cells;
}

std::string_view month_name(std::uint32_t month) {
  static constexpr std::string_view names[] = {"มกราคม",  "กุมภาพันธ์", "มีนาคม",    "เมษายน",
                                               "พฤษภาคม", "มิถุนายน",  "กรกฎาคม",  "สิงหาคม",
                                               "กันยายน",  "ตุลาคม",   "พฤศจิกายน", "ธันวาคม"};
  // A number outside the year gives an empty name instead of a read past the table.
  return month >= 1 && month <= 12 ? names[month - 1] : std::string_view();
}

std::string_view weekday_name(int weekday) {
  // In the order of `weekday`, Sunday first.
  static constexpr std::string_view names[] = {"อาทิตย์", "จันทร์", "อังคาร", "พุธ", "พฤหัสบดี", "ศุกร์", "เสาร์"};
  return weekday >= 0 && weekday < 7 ? names[weekday] : std::string_view();
}

std::string_view weekday_short(int weekday) {
  static constexpr std::string_view names[] = {"อา.", "จ.", "อ.", "พ.", "พฤ.", "ศ.", "ส."};
  return weekday >= 0 && weekday < 7 ? names[weekday] : std::string_view();
}

std::string date_text(const Date& date) {
  return fmt::format("{} {} {} {}", tr(weekday_name(weekday(date))), date.day, tr(month_name(date.month)),
                     date.year);
}

}  // namespace zov::planner
