// `planner`: steady frames of the planner's calendar page with 5,000 jobs, 200 of them in the month shown,
// and of its weather page with a ten-day forecast and both charts, each beside a frame of an empty page; and
// the reading of that forecast's reply of 90 steps. The player keeps either page within 2 ms of the UI
// thread and the reading within 5 ms.
#include "app/host.h"
#include "bench.h"
#include "frames.h"
#include "full/planner/planner_pages.h"

namespace zov::bench {
namespace {

constexpr int runs = 1001;
constexpr gui::Vec2 window_size{640, 2000};
constexpr std::int64_t noon_june_3 = 1717416000;  // 2024-06-03 12:00 UTC

// Hourly for two days, then in six-hour steps: as the forecast service answers for ten days.
std::string ten_day_reply() {
  std::string steps;
  for (int step = 0; step < 90; ++step) {
    const int hours = step < 48 ? step : 48 + (step - 48) * 6;
    const auto date = planner::civil_from_days(planner::days_from_civil(2024, 6, 3) + (12 + hours) / 24);
    steps += fmt::format(
        R"({}{{"time":"{:04}-{:02}-{:02}T{:02}:00:00Z","data":{{"instant":{{"details":{{"air_temperature":{},)"
        R"("relative_humidity":{},"wind_speed":2.1}}}},"{}":{{"summary":{{"symbol_code":"{}"}},)"
        R"("details":{{"precipitation_amount":{}}}}}}}}})",
        step == 0 ? "" : ",", date.year, date.month, date.day, (12 + hours) % 24, 24 + hours % 9,
        55 + hours % 40, step < 48 ? "next_1_hours" : "next_6_hours",
        hours % 3 ? "rainshowers_day" : "partlycloudy_night", (hours % 5) * 0.3);
  }
  return fmt::format(R"({{"type":"Feature","properties":{{"timeseries":[{}]}}}})", steps);
}

double page_ms(const std::function<void(gui::Ui&)>& page) {
  PageFrames frames(window_size, page);
  for (int i = 0; i < 4; ++i) frames.frame();
  return median_ms(runs, [&] { frames.frame(); });
}

Result<Figures> measure_planner(Arguments) {
  player::Host host{.unix_time = [] { return noon_june_3; }, .utc_offset = [] { return 7 * 3600; }};
  planner::Planner planner(host);
  for (std::uint64_t id = 1; id <= 5000; ++id) {
    const bool shown = id % 25 == 0;  // 200 in June 2024, the rest over other years
    const auto day = planner::Date{shown ? 2024 : 2000 + static_cast<std::int32_t>(id % 20), shown ? 6u : 3u,
                                   1 + static_cast<std::uint32_t>(id % 28)};
    planner.store.jobs.push_back({.id = id,
                                  .date = planner::date_key(day),
                                  .time = fmt::format("{:02}:00", id % 24),
                                  .client = fmt::format("ลูกค้า {}", id),
                                  .tasks = {{"ลำโพง"}, {"ไมค์", true}}});
  }
  planner.selected_date = {2024, 6, 3};
  planner.view_month = {2024, 6};
  const double empty_ms = page_ms([](gui::Ui& ui) { gui::label(ui, "—"); });
  const double calendar_ms = page_ms([&](gui::Ui& ui) { player::ui::planner::calendar_page(ui, planner); });

  const std::string reply = ten_day_reply();
  planner::Forecast forecast;
  const double parse_ms = median_ms(301, [&] { forecast = planner::parse_forecast(reply).value(); });
  planner.forecast = forecast;
  planner.store.place = planner::Place{"อุดรธานี, ประเทศไทย", 17.41, 102.78};
  planner.fetched_at = noon_june_3;
  const double weather_ms = page_ms([&](gui::Ui& ui) { player::ui::planner::weather_page(ui, planner); });
  return Figures{
      {"calendar_5000_jobs_frame_ms", calendar_ms},
      {"weather_10_days_frame_ms", weather_ms},
      {"empty_page_frame_ms", empty_ms},
      {"calendar_to_empty", calendar_ms / empty_ms},
      {"weather_to_empty", weather_ms / empty_ms},
      {"forecast_steps", forecast.size()},
      {"parse_90_steps_ms", parse_ms},
  };
}

const Verb verb("planner", "", measure_planner);

}  // namespace
}  // namespace zov::bench
