// The festivals that bring their own skin, by the calendar, and today's date on the host's own clock.
#pragma once

#include <chrono>
#include <optional>

#include "config/theme.h"

namespace zov::player {

struct Host;

namespace skin {

// The festival skin of a day, if it has one. The moving feasts are known up to 2028 and 2030.
std::optional<config::Skin> seasonal_for_date(std::chrono::year_month_day date);

// Today in the host's local time.
std::chrono::year_month_day local_date(const Host& host);

}  // namespace skin
}  // namespace zov::player
