/*
 * Checks the order in which bookings are listed, and that the planner's file survives both damage
 * and a restart.
 */
#include "config/planner.h"

#include <gmock/gmock.h>

#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::planner {
namespace {

using testing::ElementsAre;

TEST(Planner, ListsJobsByTheTextsOfDateAndTime) {
  const Job jobs[] = {{.date = "2025-03-08", .time = "08:00"},
                      {.date = "2025-03-07", .time = "9:30"},
                      {.date = "2025-03-07", .time = "18:30"},
                      {.date = "2025-03-07", .time = "18:30"},
                      {.date = "2025-03-07", .time = "ค่ำ"},
                      {.date = "2025-03-07"},
                      {.date = "2024-12-31"}};
  const std::string today = "2025-03-07";

  // Times are compared as text: none comes first, "18:30" precedes "9:30" as '1' sorts before '9',
  // and Thai letters follow the digits. The two equal times keep their order in the list.
  EXPECT_THAT(jobs_on_day(jobs, today), ElementsAre(5, 2, 3, 1, 4));
  EXPECT_THAT(coming_jobs(jobs, today), ElementsAre(5, 2, 3, 1, 4, 0));
}

TEST(Planner, KeepsADamagedFileAsideAndItsBookingsOverARestart) {
  const test::TempFolder folder;
  // The repeated `note` makes the whole file unreadable.
  const std::string damaged = R"({"jobs": [{"note": "a", "note": "b"}]})";
  folder.write("planner.json", damaged);
  auto file = store_file(folder.path());
  Store store;
  load_store(file, store);
  test::must(save_store(file, store));
  EXPECT_EQ(folder.read("planner.json"), "{\n  \"jobs\": [],\n  \"place\": null,\n  \"next_id\": 0\n}");

  const Store booked{.jobs = {{7, "2025-03-07", "19:00", "คุณสมชาย", "วัด", {{"ลำโพง", true}}, "3000 บาท"}},
                     .place = Place{"ขอนแก่น", 16.44, 102.83},
                     .next_id = 8};
  test::must(save_store(file, booked));
  // A new file object stands for the next start of the program.
  auto next_run = store_file(folder.path());
  load_store(next_run, store);

  EXPECT_EQ(store, booked);
  // The second save did not overwrite the copy that the first one set aside.
  EXPECT_EQ(folder.read("planner.json.bak"), damaged);
}

}  // namespace
}  // namespace zov::planner
