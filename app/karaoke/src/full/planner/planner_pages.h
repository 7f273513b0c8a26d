// The planner window's two pages: the calendar with its jobs, and the weather of the home place.
#pragma once

#include "planner/planner.h"
#include "zov_gui/ui.h"

namespace zov::player::ui::planner {

using zov::planner::Planner;

void calendar_page(gui::Ui& ui, Planner& planner);
void weather_page(gui::Ui& ui, Planner& planner);
// The chosen day's hours: a temperature curve with a read-out, and the rain in bars.
void temperature_chart(gui::Ui& ui, const zov::planner::ForecastDay& day, bool show_feels,
                       std::int32_t utc_offset, std::int64_t now, const zov::planner::Date& today);
void rain_chart(gui::Ui& ui, const zov::planner::ForecastDay& day, std::int32_t utc_offset);

// The whole window, while the planner is open: its upkeep, its body and its save.
void planner_window(gui::Context& ctx, Planner& planner, double now);

}  // namespace zov::player::ui::planner
