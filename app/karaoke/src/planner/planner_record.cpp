// The planner's record and its clock, apart from its steps, so that a player without the planner holds the
// record alone.
#include <algorithm>

#include "app/host.h"
#include "planner/planner.h"

namespace zov::planner {

Planner::Planner(const player::Host& host)
    : host(host),
      file(store_file(host.folders.data)),
      cache_path(host.folders.data_file("weather_cache.json")),
      view_month{today(*this).year, today(*this).month},
      selected_date(today(*this)) {}

std::int64_t unix_now(const Planner& planner) {
  return planner.host.unix_time ? std::max<std::int64_t>(planner.host.unix_time(), 0) : 0;
}

std::int32_t utc_offset(const Planner& planner) {
  return planner.host.utc_offset ? planner.host.utc_offset() : 0;
}

Date today(const Planner& planner) {
  return local_date(unix_now(planner), utc_offset(planner));
}

}  // namespace zov::planner
