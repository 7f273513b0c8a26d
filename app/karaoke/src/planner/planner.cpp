/*
 * Runs the planner's steps on the UI thread: poll takes at most one worker message a call, stores
 * its result or error text, and starts a new fetch when the forecast is due; autosave writes edits
 * after a pause. Weather fetches and place searches share one inbox, so a new job either waits for
 * the pending one or replaces it. The workers get copies of what they need and answer only by
 * message. A kept forecast goes through the same parser as a fresh one.
 */
#include "planner/planner.h"

#include "planner/service.h"

#include <algorithm>
#include <cmath>

#include "app/host.h"
#include "zov_base/file.h"
#include "zov_base/overloaded.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/thread.h"
#include "zov_base/unicode.h"
#include "zov_i18n/tr.h"
#include "zov_json/writer.h"

namespace zov::planner {
namespace {

constexpr std::string_view fetching = "กำลังดึงพยากรณ์อากาศ…";
constexpr double same_place = 0.01;  // degrees

bool near(double a, double b) {
  return std::abs(a - b) < same_place;
}

bool is_for(const Place& place, double lat, double lon) {
  return near(lat, place.lat) && near(lon, place.lon);
}

double number_or(const json::Value& value, double fallback) {
  return value.number().value_or(fallback);
}

// A fraction, or an unsigned number above INT64_MAX, gives 0. As the time of a cache, 0 makes its
// forecast due for a new fetch by any present-day clock.
std::int64_t signed_whole(const json::Value& value) {
  const auto* number = value.get<json::Number>();
  if (!number) return 0;
  if (const auto* whole = std::get_if<std::int64_t>(number)) return *whole;
  if (const auto* whole = std::get_if<std::uint64_t>(number))
    return *whole <= static_cast<std::uint64_t>(INT64_MAX) ? static_cast<std::int64_t>(*whole) : 0;
  return 0;
}

// The store must be loaded first, since the home place decides whether the cache applies. Each
// early return leaves the forecast and fetched_at as they were.
void load_cache(Planner& planner) {
  if (!planner.cache_path || !planner.store.place) return;
  const auto text = read_text_file(*planner.cache_path);
  if (!text) return;
  auto kept = read_cache(*text, *planner.store.place);
  if (!kept) return;
  planner.forecast = std::move(kept->forecast);
  planner.fetched_at = kept->at;
}

void take_weather(Planner& planner, WeatherReply& message) {
  const auto& place = planner.store.place;
  // A reply for a place that is no longer the home place is not shown under its name, nor kept.
  if (!place || !is_for(*place, message.place.lat, message.place.lon)) {
    // poll has emptied the inbox by now, so the fetch can start. The status is cleared first
    // because without a home place fetch_weather returns at once and would leave the old text
    // standing.
    planner.status.clear();
    return fetch_weather(planner);
  }
  if (!message.reply) {
    // The earlier forecast and its fetched_at stay, so it is still shown and still due;
    // fetch_started spaces the next try.
    planner.status = message.reply.error().message;
    return;
  }
  auto forecast = parse_forecast(*message.reply);
  if (!forecast) {
    planner.status = forecast.error().message;
    return;
  }
  planner.status.clear();
  planner.forecast = std::move(*forecast);
  planner.fetched_at = unix_now(planner);
  // The new forecast may start on another day or hold fewer days, so an old index could mean the
  // wrong one.
  planner.forecast_day = 0;
  if (planner.cache_path) {
    // The reply is kept as it came, not the parsed hours, so read_cache can parse it again.
    const auto text = cache_text(planner.fetched_at, message.place.lat, message.place.lon, *message.reply);
    // A forecast that cannot be kept leaves the one kept before, for a show without the internet.
    (void)replace_file(*planner.cache_path, bytes_of(text), path::with_extension(*planner.cache_path, "tmp"));
  }
}

void take_places(Planner& planner, PlacesReply& message) {
  if (!message.hits) {
    planner.status = message.hits.error().message;
  } else if (message.hits->empty()) {
    planner.status = "ไม่พบที่ตั้งนี้ ลองพิมพ์ชื่ออื่น หรือพิมพ์พิกัด เช่น 17.41, 102.78";
  } else {
    planner.status.clear();
    // Only a search that found something replaces the hits; after a failed or empty one the
    // earlier hits remain.
    planner.hits = std::move(*message.hits);
  }
}

void refresh_when_due(Planner& planner) {
  if (!planner.weather_tab || !planner.store.place || planner.inbox) return;
  const std::int64_t now = unix_now(planner);
  // Both waits must be over. With a forecast fetched at 1000 and a failed try started at 2700, it
  // is due at 2801 but is asked for again only from 2821.
  if (now - planner.fetched_at >= forecast_life && now - planner.fetch_started >= fetch_retry)
    fetch_weather(planner);
}

}  // namespace

void load(Planner& planner) {
  if (planner.loaded) return;
  // Set before reading, so files that do not read are not tried again on later frames.
  planner.loaded = true;
  load_store(planner.file, planner.store);
  load_cache(planner);
}

void save(Planner& planner, double now) {
  if (save_store(planner.file, planner.store)) {
    planner.dirty_since.reset();
  } else {
    // A full disk: the edit stays owed, and is tried again a little later, without a word.
    planner.save_retry_at = now + save_retry_delay;
  }
}

void mark_edited(Planner& planner, double now) {
  planner.dirty_since = now;
}

void set_place(Planner& planner, Place place, double now) {
  planner.store.place = std::move(place);
  planner.hits.clear();
  planner.forecast.clear();
  planner.fetched_at = 0;
  planner.fetch_started = 0;
  // Emptied before fetch_weather, which does nothing while a job is pending; a late reply for the
  // old place goes unread.
  planner.inbox = {};
  // Marked before the save, so that a failed write leaves the edit owed and autosave tries it
  // again.
  mark_edited(planner, now);
  save(planner, now);
  fetch_weather(planner);
}

void fetch_weather(Planner& planner) {
  if (!planner.store.place || planner.inbox) return;
  planner.fetch_started = unix_now(planner);
  planner.status = fetching;
  planner.searching = false;
  // The place is copied into the job, because the store may change while the worker runs.
  planner.inbox = start_job("weather", [place = *planner.store.place, base = forecast_base()] {
    return weather_thread(place, base);
  });
}

bool place_search_pending(const Planner& planner) {
  return planner.inbox && planner.searching;
}

void submit_search(Planner& planner, double now) {
  if (place_search_pending(planner)) return;
  const std::string query(trim(planner.search_text));
  if (query.empty()) return;
  if (auto place = typed_coordinates(query)) return set_place(planner, std::move(*place), now);
  start_place_search(planner, query);
}

void start_place_search(Planner& planner, std::string query) {
  planner.status = "กำลังค้นหาที่ตั้ง…";
  planner.searching = true;
  // Assigning the inbox drops the receiver of a pending weather fetch. refresh_when_due can ask
  // for the forecast again once the search has ended.
  planner.inbox = start_job("places", [query = std::move(query), base = places_base()] {
    return place_search_thread(query, base);
  });
}

void poll(Planner& planner) {
  load(planner);
  if (planner.inbox) {
    auto message = planner.inbox.try_recv();
    if (message) {
      // Emptied before the handler runs: take_weather may start a new fetch, which a full inbox
      // would refuse, and emptying it afterwards would drop that new job.
      planner.inbox = {};
      std::visit(Overloaded{[&](WeatherReply& reply) { take_weather(planner, reply); },
                            [&](PlacesReply& reply) { take_places(planner, reply); }},
                 *message);
    } else if (message.error() == RecvError::closed) {
      // A worker that ended without a word leaves nothing running to tell of.
      planner.inbox = {};
      planner.status.clear();
    } else if (planner.host.repaint) {
      planner.host.repaint(0.2);
    }
  }
  refresh_when_due(planner);
}

void autosave(Planner& planner, double now, bool still_open) {
  if (!still_open) {
    // Closing saves at once, without regard to the quiet time or the retry time.
    if (planner.dirty_since) save(planner, now);
    planner.open = false;
    return;
  }
  if (!planner.dirty_since) return;
  // An edit at 10.0 is due at 10.8. If the save at 10.9 fails, save_retry_at becomes 13.9 and
  // takes over as the later of the two.
  const double due = std::max(*planner.dirty_since + quiet_before_save, planner.save_retry_at);
  if (now > due) save(planner, now);
  if (!planner.dirty_since || !planner.host.repaint) return;
  // An idle window draws no frame by itself, and would never save.
  const double wait = std::max(*planner.dirty_since + quiet_before_save, planner.save_retry_at) - now;
  // The save needs a time strictly past the due one, hence the extra 0.01: a wait of 2.5 asks for
  // a frame in 2.51 seconds, one of 0.1 in 0.4.
  planner.host.repaint(wait > 0.4 ? wait + 0.01 : 0.4);
}

void toggle_window(Planner& planner, double now) {
  if (planner.open) return autosave(planner, now, false);
  planner.open = true;
  load(planner);
}

std::vector<std::size_t> jobs_on(const Planner& planner, const Date& date) {
  return jobs_on_day(planner.store.jobs, date_key(date));
}

std::size_t jobs_today(Planner& planner) {
  // Loads by itself, so the count is right even before the window was first opened.
  load(planner);
  const std::string key = date_key(today(planner));
  return static_cast<std::size_t>(std::ranges::count(planner.store.jobs, key, &Job::date));
}

std::array<std::size_t, 32> jobs_per_day(const Planner& planner, YearMonth month) {
  std::array<std::size_t, 32> counts{};
  // The key of a day of this month is this prefix and the day's two digits.
  std::string prefix = date_key({month.year, month.month, 1});
  prefix.resize(prefix.size() - 2);
  for (const Job& job : planner.store.jobs) {
    const std::string_view date = job.date;
    if (date.size() != prefix.size() + 2 || !date.starts_with(prefix)) continue;
    const char tens = date[prefix.size()], ones = date[prefix.size() + 1];
    if (!is_ascii_digit(tens) || !is_ascii_digit(ones)) continue;
    const auto day = static_cast<std::size_t>((tens - '0') * 10 + (ones - '0'));
    // Two digits can read as up to 99 while the array has 32 slots, so this test also keeps the
    // index in bounds. Day "00", or "31" in a month of 30 days, is not counted.
    if (day >= 1 && day <= month_length(month.year, month.month)) ++counts[day];
  }
  return counts;
}

std::vector<UpcomingLine> upcoming_lines(const Planner& planner, const Date& today) {
  constexpr std::size_t shown = 8;
  const std::string separator = " \u00b7 ";
  const Date tomorrow = next_day(today);
  std::vector<UpcomingLine> lines;
  auto coming = coming_jobs(planner.store.jobs, date_key(today));
  // Cut before the dates are parsed, so an unreadable date among the eight leaves fewer lines
  // rather than drawing in a ninth job.
  if (coming.size() > shown) coming.resize(shown);
  for (const std::size_t index : coming) {
    const Job& job = planner.store.jobs[index];
    const auto date = parse_date(job.date);
    if (!date) continue;
    std::string when = *date == today ? std::string(tr("วันนี้"))
                       : *date == tomorrow
                           ? std::string(tr("พรุ่งนี้"))
                           : fmt::format("{} {} {}", date->day, tr(month_name(date->month)), date->year);
    std::string text =
        fmt::format("{}  {}  {}", when, job.time,
                    is_blank(job.client) ? tr("(ยังไม่ใส่ชื่อผู้ว่าจ้าง)") : std::string_view(job.client));
    if (!is_blank(job.place)) text += separator + job.place;
    // Tasks without text do not count as open.
    const auto open_tasks =
        std::ranges::count_if(job.tasks, [](const Task& task) { return !task.done && !is_blank(task.text); });
    if (open_tasks > 0) text += separator + trn("เหลือ {} อย่าง", open_tasks);
    lines.push_back({index, *date, std::move(text)});
  }
  return lines;
}

PlannerMsg weather_thread(const Place& place, const std::string& base) {
  // The place travels back with the reply so that take_weather can tell whether it is still the
  // home place.
  return WeatherReply{forecast_request(base, place.lat, place.lon), place};
}

PlannerMsg place_search_thread(const std::string& query, const std::string& base) {
  return PlacesReply{search_place(base, query)};
}

std::optional<KeptForecast> read_cache(std::string_view text, const Place& place) {
  const auto cache = json::read<json::Value>(text);
  if (!cache) return std::nullopt;
  // 999 lies far outside the degrees of any real place, so a cache without coordinates fails the
  // is_for test below.
  const double lat = number_or((*cache)["lat"], 999);
  const double lon = number_or((*cache)["lon"], 999);
  const auto* raw = (*cache)["raw"].get<std::string>();
  if (!is_for(place, lat, lon) || !raw) return std::nullopt;
  auto forecast = parse_forecast(*raw);
  if (!forecast) return std::nullopt;
  return KeptForecast{std::move(*forecast), signed_whole((*cache)["at"])};
}

// The key names must match those read_cache looks up. The reply goes in as one JSON string, not as
// a nested object, because read_cache takes "raw" as text.
std::string cache_text(std::int64_t at, double lat, double lon, std::string_view raw) {
  json::Writer out;
  out.begin_object();
  out.key("at");
  out.integer(at);
  out.key("lat");
  out.number(lat);
  out.key("lon");
  out.number(lon);
  out.key("raw");
  out.string(raw);
  out.end_object();
  return out.take();
}

}  // namespace zov::planner
