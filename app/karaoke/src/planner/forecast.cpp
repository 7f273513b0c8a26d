/*
 * Reads a weather service's JSON reply into a list of forecast steps sorted by time, then groups
 * them into local days with their extremes, rain and one sky each. Steps are read leniently: one
 * without a time or temperature is left out, and other missing values get defaults. Grouping looks
 * only at the latest day, so it needs the sorted order that parsing gives. The remaining functions
 * turn skies and temperatures into text.
 */
#include "planner/forecast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_json/value.h"

namespace zov::planner {
namespace {

constexpr std::string_view unreadable = "คำตอบพยากรณ์อากาศอ่านไม่ได้ ลองใหม่อีกครั้ง";

// Bytes [from, from + 2) or [from, from + 4) as a signed decimal number.
std::optional<std::int64_t> number_at(std::string_view text, std::size_t from, std::size_t length) {
  // The start must lie within the text, as `substr` throws beyond its end; `step_time` makes sure
  // of that with its length test.
  std::string_view part = text.substr(from, length);
  bool negative = false;
  if (!part.empty() && (part.front() == '+' || part.front() == '-')) {
    negative = part.front() == '-';
    part.remove_prefix(1);
  }
  // Empty, or a sign alone.
  if (part.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : part) {
    if (!is_ascii_digit(c)) return std::nullopt;
    // Four digits at most, so it cannot overflow.
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// "2024-06-01T12:00:00Z", read as UTC; what follows the seconds is not looked at.
std::optional<std::int64_t> step_time(const json::Value& value) {
  const auto* text = value.get<std::string>();
  // 19 bytes reach through the seconds, so all the fixed positions below exist.
  if (!text || text->size() < 19) return std::nullopt;
  if (!std::ranges::all_of(*text, [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::nullopt;
  if ((*text)[4] != '-' || (*text)[7] != '-') return std::nullopt;
  const auto year = number_at(*text, 0, 4), month = number_at(*text, 5, 2), day = number_at(*text, 8, 2);
  const auto hour = number_at(*text, 11, 2), minute = number_at(*text, 14, 2),
             second = number_at(*text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  // The ranges are checked before the casts, which would turn a negative month or day into a huge
  // one. Second 60 is let through for leap seconds and counts as the first second of the next
  // minute.
  if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour < 0 || *hour > 23 || *minute < 0 ||
      *minute > 59 || *second < 0 || *second > 60)
    return std::nullopt;
  const std::int64_t days = days_from_civil(
      static_cast<std::int32_t>(*year), static_cast<std::uint32_t>(*month), static_cast<std::uint32_t>(*day));
  return days * 86400 + *hour * 3600 + *minute * 60 + *second;
}

// Everything but a JSON null counts as present.
bool is_present(const json::Value& value) {
  return value.get<std::nullptr_t>() == nullptr;
}

std::optional<ForecastHour> read_step(const json::Value& step) {
  const auto time = step_time(step["time"]);
  const json::Value& data = step["data"];
  const json::Value& details = data["instant"]["details"];
  const auto temperature = details["air_temperature"].number();
  // Without either of these the step is of no use; humidity, wind and rain fall back to 60, 0 and
  // 0 instead.
  if (!time || !temperature) return std::nullopt;
  ForecastHour hour{.time = *time, .temp = static_cast<float>(*temperature)};
  const float humidity = static_cast<float>(details["relative_humidity"].number().value_or(60));
  const float wind = static_cast<float>(details["wind_speed"].number().value_or(0));
  const json::Value* block = nullptr;
  // The next hour is preferred, being the finer figure; later steps may have only a six-hour
  // block. With neither, sky, rain and period keep the defaults of `ForecastHour`.
  if (is_present(data["next_1_hours"])) {
    block = &data["next_1_hours"];
  } else if (is_present(data["next_6_hours"])) {
    block = &data["next_6_hours"];
    // Tells readers that the rain amount covers six hours, not one.
    hour.period_h = 6;
  }
  if (block) {
    hour.rain_mm = static_cast<float>((*block)["details"]["precipitation_amount"].number().value_or(0));
    const auto* symbol = (*block)["summary"]["symbol_code"].get<std::string>();
    hour.sky = sky_of_symbol(symbol ? *symbol : std::string_view());
  }
  hour.feels = felt_temperature(hour.temp, humidity, wind);
  return hour;
}

void add_hour(ForecastDay& day, const ForecastHour& hour) {
  // A value that is not a number stays out of the extremes, but the hour and its rain still count
  // for the day.
  if (!std::isnan(hour.temp)) {
    day.temp_max = std::max(day.temp_max, hour.temp);
    day.temp_min = std::min(day.temp_min, hour.temp);
  }
  if (!std::isnan(hour.feels)) {
    day.feels_max = std::max(day.feels_max, hour.feels);
    day.feels_min = std::min(day.feels_min, hour.feels);
  }
  day.rain_mm += hour.rain_mm;
  day.hours.push_back(hour);
}

// The day's sky is that of the step nearest to noon, unless the day's rain overrules it.
Sky day_sky(const ForecastDay& day, std::int32_t utc_offset) {
  if (day.hours.empty()) return Sky::clear;
  const ForecastHour* nearest = &day.hours.front();
  std::int64_t best = std::numeric_limits<std::int64_t>::max();
  for (const ForecastHour& hour : day.hours) {
    // Whole local hours are compared: with an offset of 25200, 05:00 UTC is hour 12 and has
    // distance 0. Of 11 and 13, both 1 away, the earlier stays, since only a smaller distance
    // replaces it.
    const std::int64_t distance = std::abs(local_second_of_day(hour.time, utc_offset) / 3600 - 12);
    if (distance < best) {
      best = distance;
      nearest = &hour;
    }
  }
  const Sky sky = nearest->sky;
  // Rests on the order of the `Sky` values: those before `rain` give way to it once the day has 2
  // mm, while `rain` and those after it stay.
  return sky < Sky::rain && day.rain_mm >= 2.0f ? Sky::rain : sky;
}

}  // namespace

// The order of the tests matters, as a symbol can hold several of the words: "rainandthunder" must
// be thunder, and "partlycloudy" contains "cloudy". A symbol with none of them, such as
// "clearsky", is clear.
Sky sky_of_symbol(std::string_view symbol) {
  const std::string code = ascii_lower(symbol);
  if (contains(code, "thunder")) return Sky::thunder;
  if (contains(code, "snow") || contains(code, "sleet")) return Sky::snow;
  if (contains(code, "rain")) return Sky::rain;
  if (contains(code, "fog")) return Sky::fog;
  if (contains(code, "partlycloudy")) return Sky::partly_cloudy;
  if (contains(code, "cloudy")) return Sky::cloudy;
  return Sky::clear;
}

// Apparent temperature from vapour pressure and wind, with humidity in percent. 30 degrees, 60 %
// and wind 2 give a pressure of about 25.4, so 8.4 + 30 - 1.4 - 4, about 33.
float felt_temperature(float temp, float humidity, float wind) {
  const float vapour = (humidity / 100.0f * 6.105f) * std::exp(17.27f * temp / (237.7f + temp));
  return vapour * 0.33f + temp - (wind * 0.7f) - 4.0f;
}

Result<Forecast> parse_forecast(std::string_view reply) {
  const auto document = json::read<json::Value>(reply);
  if (!document) return fail(std::string(unreadable));
  const auto* series = (*document)["properties"]["timeseries"].get<json::Value::Array>();
  if (!series) return fail(std::string(unreadable));
  Forecast forecast;
  for (const json::Value& step : *series) {
    // A step that cannot be read is skipped; the reply fails only when none is left.
    if (auto hour = read_step(step)) forecast.push_back(*hour);
  }
  if (forecast.empty()) return fail(std::string(unreadable));
  // Days are built from neighbours in this list, so a step out of order would split its day in
  // two. Steps of the same time keep the order of the reply.
  std::ranges::stable_sort(forecast, {}, &ForecastHour::time);
  return forecast;
}

std::vector<ForecastDay> forecast_days(const Forecast& forecast, std::int32_t utc_offset) {
  // The extremes start at the opposite ends of the range, so that the first real value replaces
  // both.
  constexpr float lowest = std::numeric_limits<float>::lowest();
  constexpr float highest = std::numeric_limits<float>::max();
  std::vector<ForecastDay> days;
  for (const ForecastHour& hour : forecast) {
    const Date date = local_date(hour.time, utc_offset);
    // Midnight is the local one: the same step can fall on another day with another offset.
    if (days.empty() || days.back().date() != date) {
      days.push_back({.year = date.year,
                      .month = date.month,
                      .day = date.day,
                      .temp_max = lowest,
                      .temp_min = highest,
                      .feels_max = lowest,
                      .feels_min = highest});
    }
    add_hour(days.back(), hour);
  }
  // Only now, when each day has all its hours and its full rain.
  for (ForecastDay& day : days) day.sky = day_sky(day, utc_offset);
  return days;
}

std::vector<ForecastDay> days_from(std::vector<ForecastDay> days, const Date& today) {
  // Today itself stays.
  std::erase_if(days, [&](const ForecastDay& day) { return day.date() < today; });
  return days;
}

std::string_view sky_name(Sky sky) {
  switch (sky) {
    case Sky::clear: return "ท้องฟ้าแจ่มใส";
    case Sky::partly_cloudy: return "มีเมฆบางส่วน";
    case Sky::cloudy: return "มีเมฆมาก";
    case Sky::fog: return "มีหมอก";
    case Sky::rain: return "ฝนตก";
    case Sky::thunder: return "ฝนฟ้าคะนอง";
    case Sky::snow: return "หิมะหรือฝนผสมน้ำแข็ง";
  }
  // Reached only by a value outside the enumeration.
  return "ท้องฟ้าแจ่มใส";
}

std::string degrees_text(float value) {
  // An integer has no negative zero, so the text never reads "-0°".
  return fmt::format("{}°", round_to<std::int32_t>(value));
}

}  // namespace zov::planner
