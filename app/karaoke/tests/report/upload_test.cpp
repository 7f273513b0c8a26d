/*
 * Sends stored reports to a local web site and checks which files are gone afterwards, then drives
 * the regular upkeep with made-up times. upload() works through a folder in the calling thread,
 * while start_upload_thread() does it in the background and refuses a second run meanwhile.
 * keep_up() is called once a frame and keeps its memory of past work in the Upkeep it is handed,
 * so the Schedule tests can step through minutes without waiting.
 */
#include "report/upload.h"

#include <gmock/gmock.h>

#include <thread>

#include "report/reports.h"
#include "support/local_site.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/path.h"
#include "zov_test/regex.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::report {
namespace {

using test::MatchesRegex;
using testing::ElementsAre;

const std::string site(test::LocalSite::address);

// A folder that does not exist gives an empty list, so an empty result does not tell an emptied
// folder from a removed one.
std::vector<std::string> names_in(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : list_folder(folder).value_or(std::vector<FolderEntry>{}))
    names.emplace_back(path::file_name(entry.path));
  return names;
}

TEST(Upload, SendsTheOldestFirstAndKeepsWhatTheSiteRefused) {
  const test::LocalSite server;
  // The site answers the first post with 200 and the second with 500.
  server.root().write("_post_status", "200 500");
  const test::TempFolder reports;
  // The files are written out of order, so the order of sending has to come from the time in their
  // names.
  reports.write("20250101-000003-cccccccc.json", R"({"kind":"error","message":"c"})");
  reports.write("20250101-000001-aaaaaaaa.json", R"({"message":"a","machine":"old","kind":"error"})");
  reports.write("20250101-000002-bbbbbbbb.json", R"({"kind":"error","message":"b"})");

  upload(site, "0123456789abcdef", reports.path());
  // The machine id passed in replaces the one stored in the report, and the keys are sent in
  // alphabetical order.
  EXPECT_THAT(server.posted(), ElementsAre(R"({"kind":"error","machine":"0123456789abcdef","message":"a"})"));
  EXPECT_THAT(names_in(reports.path()),
              ElementsAre("20250101-000002-bbbbbbbb.json", "20250101-000003-cccccccc.json"));
  // The refusal of the second report ends the run: the third is never tried, and both stay for the
  // next upload.
  EXPECT_EQ(server.requests(), "POST /api/report\nPOST /api/report\n");

  upload(site, "0123456789abcdef", reports.path());
  // Refused posts are not counted here, so three means one from the first run and two from this
  // one.
  EXPECT_EQ(server.posted().size(), 3u);
  EXPECT_TRUE(names_in(reports.path()).empty());
}

TEST(Upload, DeletesWhatIsNoReportAndLeavesOtherFiles) {
  const test::LocalSite server;
  const test::TempFolder reports;
  // Text that does not parse and JSON that is not an object are both deleted without being sent,
  // so they cannot block the folder for ever. The ending is compared by case, which is why x.JSON
  // is left alone.
  reports.write("bad.json", "{\"kind\":");
  reports.write("list.json", "[1,2]");
  reports.write("notes.txt", "{}");
  reports.write("x.JSON", "{}");
  upload(site, "m", reports.path());
  EXPECT_TRUE(server.posted().empty());
  EXPECT_THAT(names_in(reports.path()), ElementsAre("notes.txt", "x.JSON"));
}

TEST(Upload, KeepsTheReportsWhileTheSiteIsDown) {
  const test::TempFolder reports;
  reports.write("a.json", "{}");
  // Names under .invalid are reserved and never resolve, so the request fails whatever the network
  // is like.
  upload("https://nowhere.invalid", "m", reports.path());
  EXPECT_THAT(names_in(reports.path()), ElementsAre("a.json"));
}

TEST(Upload, NamesTheMachineWithoutTellingItsId) {
  const auto machine = machine_id();
  EXPECT_THAT(machine, MatchesRegex("[0-9a-f]{16}"));
  EXPECT_EQ(machine_id(), machine);
}

// home is declared before reports because the constructor of reports uses its path, and members
// are built in the order they are declared.
struct Schedule : testing::Test {
  test::TempFolder home;
  Reports reports{home.path(), {}, "ตัวเต็ม"};
  Upkeep upkeep;

  void frame(double now, bool wanted = true, bool busy = false, std::string_view address = {}) {
    keep_up(reports, upkeep,
            {.reports_wanted = wanted,
             .busy = busy,
             .site = std::string(address),
             .now = now,
             .since_start = now});
  }
};

TEST_F(Schedule, FiresAfterFifteenSecondsThenEveryTenMinutesWhenNothingPlays) {
  frame(0);
  EXPECT_THAT(home.read("running.txt"), MatchesRegex("[0-9]+ 0 7\\.0\\.0"));
  frame(14.9);
  EXPECT_FALSE(upkeep.last_upload);
  // A busy frame at 15 s does not use up the upload; it waits for the first idle frame, here at 40
  // s. The ten minutes then run from that upload, so the next is due at 640 and not at 615.
  frame(15, true, true);
  EXPECT_FALSE(upkeep.last_upload);
  frame(40);
  EXPECT_EQ(upkeep.last_upload, 40);
  frame(639);
  EXPECT_EQ(upkeep.last_upload, 40);
  frame(640);
  EXPECT_EQ(upkeep.last_upload, 640);
}

TEST_F(Schedule, RewritesTheMarkerEveryThirtySeconds) {
  frame(0);
  // Overwriting the marker by hand makes a rewrite visible: at 29 s the file is untouched, at 30 s
  // it has text again.
  home.write("running.txt", "");
  frame(29);
  EXPECT_EQ(home.read("running.txt"), "");
  frame(30);
  EXPECT_NE(home.read("running.txt"), "");
}

TEST_F(Schedule, WhileOffMarksItAndDropsThePendingReports) {
  reports.write("error", "x");
  // Switching off takes effect in the same frame, but the waiting reports stay until the upload
  // time at 15 s, when they are deleted instead of sent.
  frame(0, false);
  EXPECT_FALSE(reports.on());
  EXPECT_TRUE(exists(home / "report_off"));
  EXPECT_TRUE(exists(home / "reports"));
  frame(15, false);
  EXPECT_FALSE(exists(home / "reports"));
  frame(16, true);
  EXPECT_FALSE(exists(home / "report_off"));
  EXPECT_TRUE(reports.on());
}

TEST_F(Schedule, StartsOneUploadAtATime) {
  const test::LocalSite server;
  reports.write("error", "x");
  ASSERT_TRUE(start_upload_thread(reports, site));
  EXPECT_FALSE(start_upload_thread(reports, site));
  while (upload_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // The wait above lets the worker finish before its results are read and before the site and the
  // folder it uses are destroyed.
  EXPECT_EQ(server.posted().size(), 1u);
  EXPECT_TRUE(names_in(reports.folder()).empty());
  EXPECT_FALSE(start_upload_thread(reports, ""));
}

}  // namespace
}  // namespace zov::report
