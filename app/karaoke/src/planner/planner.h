// The gig planner as the player runs it: the host's jobs and home place with their file, the forecast shown
// and its cache, and the one job of a worker that may be pending. UI thread only; the workers send back one
// message each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "config/planner.h"
#include "planner/calendar.h"
#include "planner/forecast.h"
#include "planner/places.h"
#include "zov_base/channel.h"

namespace zov::player {
struct Host;
}

namespace zov::planner {

struct WeatherReply {
  Result<std::string> reply;  // the service's text, or a Thai text for the user
  Place place;                // that it was asked for
};
struct PlacesReply {
  Result<std::vector<PlaceHit>> hits;
};
using PlannerMsg = std::variant<WeatherReply, PlacesReply>;

struct Planner {
  explicit Planner(const player::Host& host);

  const player::Host& host;               // the calendar, the local clock's offset and the data folder
  config::DataFile file;                  // planner.json
  std::optional<std::string> cache_path;  // weather_cache.json

  std::optional<double> dirty_since;  // UI time of the last edit not yet saved
  double save_retry_at = 0;           // UI time before which a failed save is not tried again
  Receiver<PlannerMsg> inbox;         // the pending weather fetch or place search
  bool searching = false;             // the pending job, if any, is a place search
  Store store;
  std::string search_text;
  std::vector<PlaceHit> hits;
  Forecast forecast;
  std::string status;  // Thai: what runs, or what failed; empty when there is nothing to say
  YearMonth view_month;
  std::int64_t fetched_at = 0;     // seconds since 1970 of the forecast shown; 0: never
  std::int64_t fetch_started = 0;  // of the last weather fetch; 0: never
  std::size_t forecast_day = 0;
  Date selected_date;
  std::optional<std::uint64_t> delete_armed;  // the job whose delete button was pressed once
  bool open = false;
  bool weather_tab = false;
  bool loaded = false;
  bool show_feels = false;  // the weather page shows felt temperatures; never saved
};

inline constexpr double quiet_before_save = 0.8;     // seconds after the last edit
inline constexpr double save_retry_delay = 3;        // after a save that failed
inline constexpr std::int64_t forecast_life = 1801;  // seconds
inline constexpr std::int64_t fetch_retry = 121;

std::int64_t unix_now(const Planner& planner);
std::int32_t utc_offset(const Planner& planner);
Date today(const Planner& planner);

// Reads planner.json and, when it is for the home place, the kept forecast; once a run.
void load(Planner& planner);
// Writes planner.json. An edit that could not be written stays owed, and is tried again.
void save(Planner& planner, double now);
void mark_edited(Planner& planner, double now);

// Makes `place` the home place, drops what was shown for the old one and any job still pending, saves and
// fetches its forecast.
void set_place(Planner& planner, Place place, double now);
// For the home place, unless a job is pending.
void fetch_weather(Planner& planner);
// The search box's text: coordinates set the place at once, anything else is asked of the place search. It
// takes the place of a weather fetch that is still pending, and waits for a search that is.
void submit_search(Planner& planner, double now);
bool place_search_pending(const Planner& planner);
// Replaces any pending job.
void start_place_search(Planner& planner, std::string query);

// Every frame while the window is open, before it is drawn: the worker's message, and a forecast that is
// due again while the weather page shows.
void poll(Planner& planner);
// Right after the window was drawn.
void autosave(Planner& planner, double now, bool still_open);
// The bar's button: the window opens on what the files hold, and closes with the edits saved.
void toggle_window(Planner& planner, double now);

// Positions in the store's jobs of that day's, by their time texts; equal ones keep their order.
std::vector<std::size_t> jobs_on(const Planner& planner, const Date& date);
std::size_t jobs_today(Planner& planner);
// How many jobs each day of the month has, by its day (index 0 unused): one pass over the jobs.
std::array<std::size_t, 32> jobs_per_day(const Planner& planner, YearMonth month);

struct UpcomingLine {
  std::size_t job;  // position in the store's jobs
  Date date;
  std::string text;  // translated
};
// The first eight jobs from today on by date and time; a job of a date that reads as none counts among the
// eight but is not shown.
std::vector<UpcomingLine> upcoming_lines(const Planner& planner, const Date& today);

// The bodies of the two workers. Each asks the service at `base`, the address that held when it started: one
// read on the worker could be another by then.
PlannerMsg weather_thread(const Place& place, const std::string& base);
PlannerMsg place_search_thread(const std::string& query, const std::string& base);

// weather_cache.json: compact, with the coordinates it was fetched for and the reply as it came.
std::string cache_text(std::int64_t at, double lat, double lon, std::string_view raw);
struct KeptForecast {
  Forecast forecast;
  std::int64_t at = 0;  // 0 when it is not told as a whole number of seconds
};
// Nothing for a cache of another place, 0.01 degrees or more away, or one that does not read.
std::optional<KeptForecast> read_cache(std::string_view text, const Place& place);

}  // namespace zov::planner
