/*
 * Checks the way from the text of a weather reply to the days shown in the planner. The helpers
 * build a reply from single steps, so a test can leave out or spoil one field at a time.
 * parse_forecast turns such a reply into hours in time order, and forecast_days groups hours into
 * local days by an offset in seconds. The remaining tests cover the choice of sky, the cut at
 * today and the rounding of degrees.
 */
#include "planner/forecast.h"

#include <gmock/gmock.h>

#include "zov_test/results.h"

namespace zov::planner {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FloatNear;

constexpr std::int32_t bangkok = 7 * 3600;
constexpr std::int32_t new_york = -5 * 3600;

std::int64_t utc(Date date, int hour) {
  return days_from_civil(date.year, date.month, date.day) * 86400 + hour * 3600;
}

// One step of a compact reply, as the service writes it.
std::string step(std::string_view time, std::string_view details, std::string_view blocks = "") {
  // Doubled braces are literal ones to fmt. The blocks land right after the "instant" object, so a
  // caller must begin them with a comma.
  return fmt::format(R"({{"time":"{}","data":{{"instant":{{"details":{{{}}}}}{}}}}})", time, details, blocks);
}

std::string reply(const std::vector<std::string>& steps) {
  std::string joined;
  // The comma goes before each step but the first. An empty list gives an empty "timeseries",
  // which the test of refused replies relies on.
  for (const auto& one : steps) joined += (joined.empty() ? "" : ",") + one;
  return fmt::format(R"({{"type":"Feature","properties":{{"meta":{{"units":{{}}}},"timeseries":[{}]}}}})",
                     joined);
}

TEST(Forecast, ReadsEachStepOfTheReply) {
  // The 13:00 step is listed before the 12:00 one to prove the sorting. Its null "next_1_hours"
  // makes the reader fall back to the six-hour block. The last four steps are dropped and do not
  // spoil the rest: one has no temperature, two have times that cannot be read, and one has its
  // temperature as text.
  const auto forecast = test::must(parse_forecast(reply({
      step("2024-06-01T13:00:00Z", R"("air_temperature":25,"relative_humidity":80,"wind_speed":3)",
           R"(,"next_1_hours":null,"next_6_hours":{"summary":{"symbol_code":"LightSleetShowers_day"},)"
           R"("details":{"precipitation_amount":12}})"),
      step(
          "2024-06-01T12:00:00Z", R"("air_temperature":30.0,"relative_humidity":60)",
          R"(,"next_1_hours":{"summary":{"symbol_code":"heavyrainandthunder"},"details":{"precipitation_amount":0.4}})"),
      step("2024-06-01T14:00:00Z", R"("air_temperature":30)"),
      step("2024-06-01T15:00:00Z", R"("relative_humidity":60)"),
      step("2024-13-40T25:61:61Z", R"("air_temperature":30)"),
      step("2024-06-01 16:00", R"("air_temperature":30)"),
      step("2024-06-01T17:00:00", R"("air_temperature":"30")"),
  })));

  ASSERT_EQ(forecast.size(), 3);
  EXPECT_EQ(forecast[0].time, 1717243200);  // in time order
  // "heavyrainandthunder" holds both words, and thunder wins over rain.
  EXPECT_EQ(forecast[0].sky, Sky::thunder);
  EXPECT_FLOAT_EQ(forecast[0].rain_mm, 0.4f);
  EXPECT_EQ(forecast[0].period_h, 1);
  EXPECT_THAT(forecast[0].feels, FloatNear(34.37f, 0.01f));
  // The symbol is in mixed case and says sleet, which counts as snow and wins over the showers.
  EXPECT_EQ(forecast[1].sky, Sky::snow);
  EXPECT_EQ(forecast[1].period_h, 6);
  EXPECT_FLOAT_EQ(forecast[1].rain_mm, 12);
  EXPECT_THAT(forecast[1].feels, FloatNear(27.24f, 0.01f));
  // No block: dry, clear, one hour; and humidity 60 when it is missing.
  EXPECT_EQ(forecast[2].sky, Sky::clear);
  EXPECT_EQ(forecast[2].rain_mm, 0);
  EXPECT_EQ(forecast[2].period_h, 1);
  EXPECT_EQ(forecast[2].feels, forecast[0].feels);
}

TEST(Forecast, NamesTheSkyByTheFirstWordItFinds) {
  struct Case {
    std::string_view symbol;
    Sky sky;
  };
  // The order of the search shows where a symbol holds two words: thunder goes before snow, and
  // "partlycloudy" before the "cloudy" inside it. Case does not matter, and a symbol without a
  // known word is clear.
  for (const auto& [symbol, sky] :
       {Case{"snowandthunder", Sky::thunder}, Case{"sleet", Sky::snow}, Case{"RAINSHOWERS_NIGHT", Sky::rain},
        Case{"fog", Sky::fog}, Case{"partlycloudy_night", Sky::partly_cloudy}, Case{"cloudy", Sky::cloudy},
        Case{"fair_day", Sky::clear}, Case{"", Sky::clear}})
    EXPECT_EQ(sky_of_symbol(symbol), sky) << symbol;
}

TEST(Forecast, RefusesARepliesThatHoldNoForecast) {
  // The refused texts are broken in different ways: not JSON, JSON without a list of steps, a list
  // with no usable step, and a reply cut off after 60 bytes. They all give the same message.
  const std::string bad[] = {
      "<html><body>502 Bad Gateway</body></html>",
      "",
      "{}",
      R"({"properties":{"timeseries":{}}})",
      reply({}),
      reply({step("2024-06-01T12:00:00Z", R"("relative_humidity":60)")}),
      reply({step("2024-06-01T12:00:00Z", R"("air_temperature":30)")}).substr(0, 60),
  };
  for (const auto& text : bad)
    EXPECT_EQ(test::error_of(parse_forecast(text)), "คำตอบพยากรณ์อากาศอ่านไม่ได้ ลองใหม่อีกครั้ง") << text;
}

TEST(Forecast, GroupsHoursIntoTheLocalDays) {
  const Date june1{2024, 6, 1};
  const Forecast forecast = {
      {.time = utc(june1, 4), .temp = 27, .feels = 30, .rain_mm = 0.5f, .sky = Sky::cloudy},  // 11:00 local
      {.time = utc(june1, 6), .temp = 31, .feels = 35, .rain_mm = 1.4f, .sky = Sky::clear},   // 13:00
      {.time = utc(june1, 17), .temp = 26, .feels = 28, .sky = Sky::snow},  // 00:00 on June 2
  };

  // The 17:00 UTC hour is midnight in Bangkok, so it opens June 2 instead of closing June 1.
  const auto days = forecast_days(forecast, bangkok);
  ASSERT_EQ(days.size(), 2);
  EXPECT_EQ(days[0].date(), june1);
  EXPECT_EQ(days[0].temp_max, 31);
  EXPECT_EQ(days[0].temp_min, 27);
  EXPECT_EQ(days[0].feels_max, 35);
  // 0.5 + 1.4 = 1.9 mm stays just under the 2 mm that would turn the day's sky to rain.
  EXPECT_FLOAT_EQ(days[0].rain_mm, 1.9f);
  EXPECT_EQ(days[0].sky, Sky::cloudy);  // 11:00 is as near noon as 13:00, and comes first
  EXPECT_EQ(days[1].date(), (Date{2024, 6, 2}));
  EXPECT_EQ(days[1].sky, Sky::snow);

  auto wetter = forecast;
  wetter[1].rain_mm = 1.5f;
  EXPECT_EQ(forecast_days(wetter, bangkok)[0].sky, Sky::rain);  // 2.0 mm makes a dry sky rain

  // Five hours behind UTC, the 04:00 hour is 23:00 on May 31, while 06:00 and 17:00 become 01:00
  // and 12:00 on June 1. The same hours thus split at another place.
  const auto west = forecast_days(forecast, new_york);
  ASSERT_EQ(west.size(), 2);
  EXPECT_EQ(west[0].date(), (Date{2024, 5, 31}));
  EXPECT_THAT(west[1].hours, ElementsAre(Field(&ForecastHour::time, utc(june1, 6)),
                                         Field(&ForecastHour::time, utc(june1, 17))));
}

TEST(Forecast, LeavesOutTheDaysBeforeToday) {
  const Forecast forecast = {{.time = utc({2024, 6, 1}, 6)}, {.time = utc({2024, 6, 2}, 6)}};
  const auto days = forecast_days(forecast, bangkok);
  // Today itself is kept; only June 1 falls away.
  EXPECT_EQ(days_from(days, {2024, 6, 2}).size(), 1);
  EXPECT_EQ(days_from(days, {2024, 6, 2}).front().date(), (Date{2024, 6, 2}));
  EXPECT_TRUE(days_from(days, {2024, 6, 9}).empty());
}

TEST(Forecast, ShowsWholeDegreesRoundedAwayFromZero) {
  // Halves go away from zero on both sides. A value that rounds to zero from below is written
  // without a minus sign, and a value that is not a number is written as 0.
  EXPECT_EQ(degrees_text(32.5f), "33°");
  EXPECT_EQ(degrees_text(-0.4f), "0°");
  EXPECT_EQ(degrees_text(-0.5f), "-1°");
  EXPECT_EQ(degrees_text(std::nanf("")), "0°");
}

}  // namespace
}  // namespace zov::planner
