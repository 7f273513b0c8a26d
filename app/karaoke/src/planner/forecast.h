// The location forecast: its reply read into hours with a felt temperature and a kind of weather, and the
// hours grouped into local days.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "planner/calendar.h"
#include "zov_base/result.h"

namespace zov::planner {

// Stored as one byte; the order matters: below `rain` the sky is dry.
enum class Sky : std::uint8_t {
  clear = 0,
  partly_cloudy = 1,
  cloudy = 2,
  fog = 3,
  rain = 4,
  thunder = 5,
  snow = 6
};

struct ForecastHour {
  std::int64_t time = 0;  // seconds since 1970, UTC
  float temp = 0;         // °C
  float feels = 0;        // °C
  float rain_mm = 0;      // over the whole period
  std::uint8_t period_h = 1;
  Sky sky = Sky::clear;

  bool operator==(const ForecastHour&) const = default;
};

// In ascending time; never empty once read.
using Forecast = std::vector<ForecastHour>;

struct ForecastDay {
  std::vector<ForecastHour> hours;
  std::int32_t year = 1970;
  std::uint32_t month = 1;
  std::uint32_t day = 1;
  float temp_max = 0, temp_min = 0, feels_max = 0, feels_min = 0;
  float rain_mm = 0;
  Sky sky = Sky::clear;

  Date date() const { return {year, month, day}; }
};

// The sky that a symbol code such as "heavyrainandthunder" names.
Sky sky_of_symbol(std::string_view symbol);
// The apparent temperature, from air temperature (°C), relative humidity (%) and wind (m/s).
float felt_temperature(float temp, float humidity, float wind);

// A failure is a Thai text for the user.
Result<Forecast> parse_forecast(std::string_view reply);
// By the local date of each hour, with the offset of the local clock now.
std::vector<ForecastDay> forecast_days(const Forecast& forecast, std::int32_t utc_offset);
// The days from `today` on: a forecast kept from days ago shows nothing that is past.
std::vector<ForecastDay> days_from(std::vector<ForecastDay> days, const Date& today);

// Thai, translated where it is shown.
std::string_view sky_name(Sky sky);
// The nearest whole degree, halves away from zero, and "°".
std::string degrees_text(float value);

}  // namespace zov::planner
