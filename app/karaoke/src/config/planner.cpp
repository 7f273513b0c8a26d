/*
 * Picks bookings by date and gives their positions sorted by date, then time. The two queries
 * differ only in the test that they hand to the shared helper.
 */
#include "config/planner.h"

#include <algorithm>
#include <tuple>

namespace zov::planner {
namespace {

template <class Wanted>
std::vector<std::size_t> in_calendar_order(std::span<const Job> jobs, Wanted wanted) {
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    if (wanted(jobs[i])) positions.push_back(i);
  }
  // Times compare as text: "09:30" comes before "10:00", and an empty time comes first on its day.
  std::ranges::stable_sort(positions, {},
                           [&](std::size_t i) { return std::tie(jobs[i].date, jobs[i].time); });
  return positions;
}

}  // namespace

std::vector<std::size_t> jobs_on_day(std::span<const Job> jobs, std::string_view date) {
  return in_calendar_order(jobs, [&](const Job& job) { return job.date == date; });
}

std::vector<std::size_t> coming_jobs(std::span<const Job> jobs, std::string_view today) {
  return in_calendar_order(jobs, [&](const Job& job) { return job.date >= today; });
}

}  // namespace zov::planner
