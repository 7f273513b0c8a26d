// The two clocks: one for durations, one for the calendar.
#pragma once

#include <cstdint>
#include <string>

namespace zov {

// Seconds from an arbitrary start; never runs backwards.
double steady_seconds();
// Seconds since 1970.
std::int64_t unix_seconds();
// Local time in a strftime format, such as "%Y-%m-%d %H:%M:%S".
std::string format_local_time(const char* format, std::int64_t when = unix_seconds());
// How far the local clock runs ahead of UTC at that moment, in seconds (west of Greenwich: below 0).
std::int32_t utc_offset_seconds(std::int64_t when = unix_seconds());

}  // namespace zov
