/*
 * Drives the planner without its window, by calling the functions that the window's frames and
 * buttons would call. A fixture supplies the clock, the offset from UTC, a data folder and a local
 * server for both services. Slow work runs on a worker that answers through planner.inbox, and
 * poll takes the answer, so tests call finish_job before they look at results. The tests cover the
 * kept forecast, delayed saving, late or lost answers, searches, and the counting and listing of
 * jobs.
 */
#include "planner/planner.h"

#include <gmock/gmock.h>

#include <numeric>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/host.h"
#include "app/life_cycle.h"
#include "support/local_service.h"
#include "support/test_app.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_json/json.h"
#include "zov_test/environment.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::planner {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

constexpr std::int64_t noon_june_1 = 1717243200;  // 2024-06-01 12:00 UTC

// A reply of the forecast service: two hours from noon UTC.
std::string forecast_reply(double temperature) {
  // The second hour is one degree warmer than the first. Humidity, wind and rain are left out, so
  // the reader's defaults apply.
  return fmt::format(
      R"({{"properties":{{"timeseries":[)"
      R"({{"time":"2024-06-01T12:00:00Z","data":{{"instant":{{"details":{{"air_temperature":{}}}}}}}}},)"
      R"({{"time":"2024-06-01T13:00:00Z","data":{{"instant":{{"details":{{"air_temperature":{}}}}}}}}}]}}}})",
      temperature, temperature + 1);
}

class PlannerTest : public testing::Test {
 protected:
  // The host's functions read the fixture's members through this, so a test moves time or changes
  // the zone by assigning to clock or offset, even after a Planner has been made.
  PlannerTest() {
    host.folders.data = folder.path();
    host.unix_time = [this] { return clock; };
    host.utc_offset = [this] { return offset; };
    host.repaint = [this](double delay) { repaints.push_back(delay); };
    test::set_environment("ZOV_FORECAST_URL", service.address());
    test::set_environment("ZOV_PLACES_URL", service.address());
  }
  ~PlannerTest() override {
    test::clear_environment("ZOV_FORECAST_URL");
    test::clear_environment("ZOV_PLACES_URL");
  }

  // Polls until the pending job has been taken.
  void finish_job(Planner& planner) {
    // An empty inbox means that no job is pending. The limit of 2000 turns of 5 ms gives a slow
    // worker at least ten seconds, then the check fails instead of hanging.
    for (int turn = 0; planner.inbox && turn < 2000; ++turn) {
      poll(planner);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_FALSE(planner.inbox);
  }

  test::TempFolder folder;
  test::LocalService service;
  std::int64_t clock = noon_june_1;
  std::int32_t offset = 7 * 3600;
  std::vector<double> repaints;
  player::Host host;
};

TEST_F(PlannerTest, ShowsTheKeptForecastOnlyForTheHomePlace) {
  struct Case {
    double lat;
    std::string_view at;
    bool shown;
    std::int64_t fetched_at;
  };
  // The home place is at 16.44, so a cache 0.009 degrees away is still shown and one 0.011 away is
  // not. A fetch time that is no whole number, or is too big for 64 signed bits, is read as 0 but
  // does not cost the forecast.
  for (const auto& [lat, at, shown, fetched_at] :
       {Case{16.449, "1717240000", true, 1717240000}, Case{16.451, "1717240000", false, 0},
        Case{16.449, "1717240000.5", true, 0}, Case{16.449, "18446744073709551615", true, 0}}) {
    folder.write("planner.json", R"({"place": {"name": "ขอนแก่น", "lat": 16.44, "lon": 102.83}})");
    // The cache text starts with {"at": which takes six characters, so the 0 passed as the time is
    // at index 6. Swapping it as text allows times that cache_text could not be given as a number.
    folder.write("weather_cache.json",
                 cache_text(0, lat, 102.83, forecast_reply(30)).replace(6, 1, std::string(at)));
    Planner planner(host);
    load(planner);
    EXPECT_EQ(planner.forecast.size(), shown ? 2 : 0) << lat << " " << at;
    EXPECT_EQ(planner.fetched_at, fetched_at) << lat << " " << at;
  }
}

TEST_F(PlannerTest, SavesAfterAQuietMomentOrAtOnceWhenTheWindowCloses) {
  Planner planner(host);
  toggle_window(planner, 0);
  planner.store.jobs.push_back({.id = 1, .date = "2024-06-01"});
  // An edit comes every 0.3 s, and each one starts the wait anew, so nothing is written while they
  // go on. The last is at 1.8 and the last autosave at 1.9.
  for (double now = 0; now < 2; now += 0.3) {
    mark_edited(planner, now);
    autosave(planner, now + 0.1, true);
  }
  EXPECT_FALSE(exists(folder / "planner.json"));
  EXPECT_DOUBLE_EQ(repaints.back(), 0.71);  // an idle window is drawn again when the save is due
  // At 2.6 just 0.8 s have passed since the last edit, which is not yet enough. The redraw asked
  // for at 1.9 falls at 1.9 + 0.71 = 2.61, so a frame drawn then finds the save due.
  autosave(planner, 2.6, true);
  EXPECT_FALSE(exists(folder / "planner.json"));
  autosave(planner, 2.71, true);
  EXPECT_THAT(folder.read("planner.json"), HasSubstr(R"("date": "2024-06-01")"));

  planner.store.jobs[0].client = "คุณสมศรี";
  mark_edited(planner, 3);
  // Only 0.2 s have passed since the edit, so it is the closing that writes the file, not the
  // wait.
  toggle_window(planner, 3.2);  // closed from the bar
  EXPECT_FALSE(planner.open);
  EXPECT_THAT(folder.read("planner.json"), HasSubstr("คุณสมศรี"));
  EXPECT_FALSE(planner.dirty_since);
}

TEST_F(PlannerTest, KeepsAnEditThatCouldNotBeWrittenAndWritesItLater) {
  // A plain file stands where the data folder should be, so nothing can be written below it,
  // whatever rights the test runs with.
  folder.write("data", "a file where the folder should be");
  host.folders.data = folder / "data";
  Planner planner(host);
  toggle_window(planner, 0);
  planner.store.jobs.push_back({.id = 1, .date = "2024-06-01", .client = "งานวัด"});
  mark_edited(planner, 0);
  // The save is due and fails. The edit must stay marked as unsaved, or it would be lost without a
  // word.
  autosave(planner, 1, true);
  EXPECT_TRUE(planner.dirty_since);

  test::must(remove_file(folder / "data"));
  test::must(create_folders(folder / "data"));
  // This is 2.5 s after the failed try, and 4.1 is 3.1 s after it. The folder is usable by now, so
  // only the wait holds the first call back.
  autosave(planner, 3.5, true);
  EXPECT_FALSE(exists(folder / "data/planner.json"));  // not tried again within 3 s
  autosave(planner, 4.1, true);
  EXPECT_THAT(folder.read("data/planner.json"), HasSubstr("งานวัด"));
  EXPECT_FALSE(planner.dirty_since);
}

TEST_F(PlannerTest, ShowsNoForecastOfAnotherPlaceUnderTheNewName) {
  Planner planner(host);
  load(planner);
  planner.weather_tab = true;
  service.reply(forecast_reply(25));
  // Picking a place writes it at once, with no autosave in between.
  set_place(planner, {"ขอนแก่น", 16.44, 102.83}, 0);
  EXPECT_THAT(folder.read("planner.json"), HasSubstr("ขอนแก่น"));
  // The refresh for the old place, whose answer came after the new one was picked.
  auto [late, inbox] = make_channel<PlannerMsg>(1);
  // This replaces whatever job was pending, so the next message taken is the late one. It carries
  // the place it was asked for, which lets poll see that it does not belong to the new home.
  planner.inbox = std::move(inbox);
  late.send(WeatherReply{forecast_reply(40), {"อุดรธานี", 17.41, 102.78}});

  // finish_job stops at the first empty inbox, so the poll that drops the late answer must also
  // start the fetch for the new place. Otherwise the forecast would still be empty below.
  finish_job(planner);

  ASSERT_EQ(planner.forecast.size(), 2);
  EXPECT_EQ(planner.forecast[0].temp, 25);
  EXPECT_EQ(planner.fetched_at, noon_june_1);
  // The raw reply is kept as a JSON string beside the time and place of the fetch. The place is
  // what a later load compares with the home place.
  EXPECT_EQ(folder.read("weather_cache.json"), fmt::format(R"({{"at":{},"lat":16.44,"lon":102.83,"raw":{}}})",
                                                           noon_june_1, json::write(forecast_reply(25))));
  ASSERT_FALSE(service.requests().empty());
  EXPECT_THAT(service.requests().back(), HasSubstr("?lat=16.4400&lon=102.8300 "));
}

TEST_F(PlannerTest, ClearsTheProgressOfAWorkerThatEndedWithoutAWord) {
  Planner planner(host);
  planner.store.place = Place{"ขอนแก่น", 16.44, 102.83};
  planner.weather_tab = true;
  planner.fetch_started = clock;
  planner.status = "กำลังดึงพยากรณ์อากาศ…";
  // The sender is destroyed at the end of this statement, so the inbox is closed and empty, just
  // as when a worker ends without sending.
  planner.inbox = make_channel<PlannerMsg>(1).receiver;

  poll(planner);
  EXPECT_EQ(planner.status, "");
  EXPECT_FALSE(planner.inbox);
  // Exactly 120 s after fetch_started is still too early; one second more starts the new fetch.
  clock += 120;
  poll(planner);
  EXPECT_FALSE(planner.inbox);
  clock += 1;
  poll(planner);  // tried again after two minutes
  EXPECT_TRUE(planner.inbox);
  EXPECT_EQ(planner.status, "กำลังดึงพยากรณ์อากาศ…");
}

TEST_F(PlannerTest, OffersThePlacesFoundAndKeepsThemWhenANewSearchFindsNone) {
  Planner planner(host);
  service.reply(R"([{"lat": "17.4138", "lon": "102.7870", "display_name": "อุดรธานี, ประเทศไทย"}])");
  planner.search_text = "  อุดรธานี ";
  submit_search(planner, 0);
  EXPECT_EQ(planner.status, "กำลังค้นหาที่ตั้ง…");
  finish_job(planner);
  EXPECT_THAT(planner.hits, ElementsAre(Field(&PlaceHit::display_name, "อุดรธานี, ประเทศไทย")));
  EXPECT_EQ(planner.status, "");

  // The search text is unchanged, with its spaces around the name. The request checked below has
  // the first letter right after "?q=", so the text was trimmed before it was sent.
  service.reply("[]");
  submit_search(planner, 0);
  finish_job(planner);
  EXPECT_EQ(planner.hits.size(), 1);
  EXPECT_EQ(planner.status, "ไม่พบที่ตั้งนี้ ลองพิมพ์ชื่ออื่น หรือพิมพ์พิกัด เช่น 17.41, 102.78");
  ASSERT_FALSE(service.requests().empty());
  EXPECT_THAT(service.requests().back(), HasSubstr("?q=%e0%b8%ad%e0%b8%b8"));

  planner.search_text = "17.41, 102.78";
  submit_search(planner, 0);  // sets the place without asking
  EXPECT_EQ(planner.store.place, (Place{"17.410, 102.780", 17.41, 102.78}));
  EXPECT_TRUE(planner.hits.empty());
  // The new place starts a weather fetch. That makes three requests: two searches and one
  // forecast, none for the typed coordinates themselves.
  finish_job(planner);
  EXPECT_EQ(service.requests().size(), 3);
}

// A job asks the service that was named when it started, however late its worker runs: a fetch that outlives
// its window, or a test, asks no other.
TEST_F(PlannerTest, AJobAsksTheServiceNamedWhenItStarted) {
  for (const auto& [typed, variable] :
       {std::pair{"อุดรธานี", "ZOV_PLACES_URL"}, {"17.41, 102.78", "ZOV_FORECAST_URL"}}) {
    Planner planner(host);
    planner.search_text = typed;
    submit_search(planner, 0);
    ASSERT_TRUE(planner.inbox) << typed;
    test::LocalService later;
    // The variable changes only after the job has started. A worker that read it late would ask
    // this second server, which must see no request.
    test::set_environment(variable, later.address());
    finish_job(planner);
    // The address is restored before the next round, as the other server goes away with this one.
    test::set_environment(variable, service.address());
    EXPECT_TRUE(later.requests().empty()) << typed;
  }
  EXPECT_EQ(service.requests().size(), 2);
}

// A place search takes the place of a weather fetch still on its way; a second search waits for the first.
TEST_F(PlannerTest, ASearchTakesThePlaceOfAPendingWeatherFetch) {
  Planner planner(host);
  planner.store.place = Place{"ขอนแก่น", 16.44, 102.83};
  // The sending end is kept in a variable so that the test can see, through is_closed, that the
  // search let go of the old inbox.
  auto [fetch, inbox] = make_channel<PlannerMsg>(1);
  planner.inbox = std::move(inbox);
  planner.status = "กำลังดึงพยากรณ์อากาศ…";
  service.reply(R"([{"lat": "17.4138", "lon": "102.7870", "display_name": "อุดรธานี, ประเทศไทย"}])");
  planner.search_text = "อุดรธานี";
  submit_search(planner, 0);
  EXPECT_EQ(planner.status, "กำลังค้นหาที่ตั้ง…");
  EXPECT_TRUE(fetch.is_closed());

  planner.search_text = "ขอนแก่น";
  // The first search is still pending, so this one sends nothing and is not queued either: one
  // request in all, and the hits are those of the first text.
  submit_search(planner, 0);
  finish_job(planner);
  EXPECT_THAT(planner.hits, ElementsAre(Field(&PlaceHit::display_name, "อุดรธานี, ประเทศไทย")));
  EXPECT_EQ(service.requests().size(), 1);
}

TEST_F(PlannerTest, CountsTodaysJobsByTheLocalDate) {
  const std::int64_t evening_june_1 = noon_june_1 + 6 * 3600;  // 01:00 on June 2 in Bangkok
  clock = evening_june_1;
  folder.write("planner.json",
               R"({"jobs": [{"date": "2024-06-01"}, {"date": "2024-06-02"}, {"date": "2024-06-02"}]})");
  Planner east(host);
  // No test code calls load here, so jobs_today has to read the file itself before it counts.
  EXPECT_EQ(jobs_today(east), 2);
  offset = -5 * 3600;
  Planner west(host);
  EXPECT_EQ(jobs_today(west), 1);
  EXPECT_EQ(west.selected_date, (Date{2024, 6, 1}));
  // Neither of these adds to the counts. The first is no real day, and the second lacks the
  // leading zero of the stored form, although parse_date accepts such short parts.
  west.store.jobs.push_back({.date = "2024-06-31"});
  west.store.jobs.push_back({.date = "2024-06-2"});
  const auto counts = jobs_per_day(west, {2024, 6});
  // The counts are indexed by the day of the month itself, so index 1 is June 1.
  EXPECT_EQ(counts[1], 1);
  EXPECT_EQ(counts[2], 2);
  EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::size_t{0}), 3);
  EXPECT_EQ(west.view_month, (YearMonth{2024, 6}));
}

TEST_F(PlannerTest, ListsTheComingJobsInWords) {
  Planner planner(host);
  const std::vector<Job> jobs = {
      {.date = "2024-05-31", .client = "เมื่อวาน"},
      {.date = "2024-06-02",
       .time = "19:00",
       .client = "  ",
       .tasks = {{"ลำโพง"}, {"ไมค์"}, {" "}, {"ไฟ", true}}},
      {.date = "2024-06-01", .time = "20:00", .client = "งานบวช", .place = "วัดโพธิ์"},
      {.date = "2024-07-04", .time = "18:00", .client = "งานแต่ง"},
      {.date = "2024-06-31", .client = "วันที่ไม่มีจริง"},
  };
  planner.store.jobs = jobs;
  for (int i = 0; i < 6; ++i) planner.store.jobs.push_back({.date = "2024-08-01", .client = "เกิน"});

  const auto lines = upcoming_lines(planner, today(planner));
  // Ten jobs are from today on. The first eight by date take in June 31, which is then left out
  // because it cannot be written in words.
  ASSERT_EQ(lines.size(), 7);  // eight, of which one has no real date
  EXPECT_EQ(lines[0].text, "วันนี้  20:00  งานบวช · วัดโพธิ์");
  // A client name of spaces alone counts as missing. Of the four tasks one is blank and one is
  // done, so two are left.
  EXPECT_EQ(lines[1].text, "พรุ่งนี้  19:00  (ยังไม่ใส่ชื่อผู้ว่าจ้าง) · เหลือ 2 อย่าง");
  EXPECT_EQ(lines[2].text, "4 กรกฎาคม 2024  18:00  งานแต่ง");
  // The line holds the job's index in the store, not its place in the sorted list.
  EXPECT_EQ(lines[2].job, 3);
  EXPECT_EQ(lines[2].date, (Date{2024, 7, 4}));
}

TEST(PlannerSave, SavesEditsOwedWhenThePlayerSaves) {
  player::TestApp player;
  player->planner.store.jobs.push_back({.id = 4, .date = "2026-01-09", .client = "งานเลี้ยงรุ่น"});
  mark_edited(player->planner, player->now);
  // No time passes after the edit, so the player's save must write the planner without the usual
  // wait.
  player::save(player);
  EXPECT_THAT(player.folder.read("data/planner.json"), HasSubstr("งานเลี้ยงรุ่น"));
}

}  // namespace
}  // namespace zov::planner
