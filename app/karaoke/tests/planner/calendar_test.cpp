/*
 * Checks the calendar arithmetic of the planner against dates worked out by hand. Day counts from
 * 1970 come first, because the later tests build their clock times from days_from_civil. Text is
 * then read into dates, clock seconds and an offset are turned into a local day, and a month is
 * laid out in rows of seven. The last test writes dates as words, which depends on a language
 * setting shared by the whole process.
 */
#include "planner/calendar.h"

#include <gmock/gmock.h>

#include "config/language.h"
#include "i18n/language.h"

namespace zov::planner {
namespace {

TEST(Calendar, CountsDaysFromTheStartOf1970BothWays) {
  struct Case {
    Date date;
    std::int64_t days;
  };
  for (const auto& [date, days] : {Case{{1970, 1, 1}, 0}, Case{{1969, 12, 31}, -1}, Case{{2024, 1, 1}, 19723},
                                   Case{{2000, 2, 29}, 11016}, Case{{-400, 3, 1}, -865565}}) {
    EXPECT_EQ(days_from_civil(date.year, date.month, date.day), days) << date_key(date);
    EXPECT_EQ(civil_from_days(days), date) << days;
  }
  // Weekdays run from Sunday as 0, so Thursday is 4.
  EXPECT_EQ(weekday({1970, 1, 1}), 4);
  EXPECT_EQ(weekday({2026, 2, 1}), 0);
}

TEST(Calendar, ReadsOnlyRealDates) {
  struct Case {
    std::string_view text;
    std::optional<Date> date;
  };
  // Spaces around the whole text and a plus sign before a number are accepted, but a space inside
  // is not. 4294967297 is 2^32 + 1 and would wrap to year 1 in 32 bits, so it must be refused
  // rather than cut down.
  const Case cases[] = {
      {"2024-02-29", Date{2024, 2, 29}},    {"2023-02-29", std::nullopt},
      {"2024-13-01", std::nullopt},         {"2024-1-1-1", std::nullopt},
      {"2024--01", std::nullopt},           {"", std::nullopt},
      {"+2024-+02-+03", Date{2024, 2, 3}},  {"2024-1-5", Date{2024, 1, 5}},
      {"  2024-01-05\t", Date{2024, 1, 5}}, {"2100-02-29", std::nullopt},
      {"2000-02-29", Date{2000, 2, 29}},    {"2024-04-31", std::nullopt},
      {"99999-01-01", Date{99999, 1, 1}},   {"2024-+-1-01", std::nullopt},
      {"2024- 1-01", std::nullopt},         {"2024-01-00", std::nullopt},
      {"4294967297-01-01", std::nullopt},
  };
  for (const auto& [text, date] : cases) EXPECT_EQ(parse_date(text), date) << text;
}

TEST(Calendar, TellsTheLocalDayByTheOffsetOfTheClock) {
  // Seven hours ahead this is exactly 24:00, so the local day is already January 1 and its second
  // of day is 0.
  const std::int64_t at = days_from_civil(2025, 12, 31) * 86400 + 17 * 3600;  // 17:00 UTC
  EXPECT_EQ(local_date(at, 7 * 3600), (Date{2026, 1, 1}));
  EXPECT_EQ(local_date(at, -5 * 3600), (Date{2025, 12, 31}));
  EXPECT_EQ(local_date(days_from_civil(2026, 1, 1) * 86400 + 3600, -5 * 3600), (Date{2025, 12, 31}));
  EXPECT_EQ(local_second_of_day(at, 7 * 3600), 0);
  EXPECT_EQ(local_second_of_day(at, -5 * 3600), 12 * 3600);
}

TEST(Calendar, LaysAMonthOutFromSundayInFourToSixWeeks) {
  const auto weeks = [](YearMonth month) {
    const auto cells = month_grid(month);
    int rows = 0;
    for (std::size_t row = 0; row < 6; ++row)
      rows += std::any_of(cells.begin() + row * 7, cells.begin() + row * 7 + 7, [](auto day) { return day; });
    return rows;
  };
  EXPECT_EQ(weeks({2026, 2}), 4);  // 28 days from a Sunday
  EXPECT_EQ(weeks({2025, 3}), 6);  // 31 days from a Saturday
  // The first of the month stands at its weekday, 4, so day 29 is at 4 + 28 = 32. Cells outside
  // the month hold 0.
  const auto february = month_grid({2024, 2});
  EXPECT_EQ(february[4], 1);  // a Thursday
  EXPECT_EQ(february[32], 29);
  EXPECT_EQ(february[33], 0);

  EXPECT_EQ(previous_month({2026, 1}), (YearMonth{2025, 12}));
  EXPECT_EQ(next_month({2025, 12}), (YearMonth{2026, 1}));
  EXPECT_EQ(next_day({2024, 2, 28}), (Date{2024, 2, 29}));
  EXPECT_EQ(next_day({2025, 12, 31}), (Date{2026, 1, 1}));
}

TEST(Calendar, WritesDatesInWordsWithTheChristianYear) {
  EXPECT_EQ(date_text({1970, 1, 1}), "พฤหัสบดี 1 มกราคม 1970");
  EXPECT_EQ(date_key({2025, 3, 7}), "2025-03-07");
  EXPECT_EQ(date_key({999, 3, 7}), "0999-03-07");
  player::use_language(config::Lang::english);
  EXPECT_EQ(date_text({2025, 3, 7}), "Friday 7 March 2025");
  // Thai is put back because the choice outlives this test.
  player::use_language(config::Lang::thai);
}

}  // namespace
}  // namespace zov::planner
