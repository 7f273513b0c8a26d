/*
 * Checks how a marker line left by the previous run becomes a report about how that run ended. The
 * line holds the time of writing, the seconds the run had lasted, and the version. read_marker()
 * takes it apart, previous_run_report() decides with given clock values whether there is something
 * to tell, and check_previous() does both on a real folder and then writes the marker of this run.
 */
#include "report/crash_marker.h"

#include <gmock/gmock.h>

#include "report/reports.h"
#include "zov_base/file.h"
#include "zov_base/folder.h"
#include "zov_base/time.h"
#include "zov_test/regex.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::report {
namespace {

using test::MatchesRegex;
using testing::HasSubstr;

constexpr std::int64_t now = 1'750'000'000;
constexpr std::uint64_t up_for = 3600;  // the computer started at now - up_for

TEST(CrashMarker, TellsHowLongTheRunLasted) {
  const std::pair<std::uint64_t, std::string_view> cases[] = {
      {0, "0 วินาที"}, {119, "119 วินาที"}, {120, "2 นาที"}, {7199, "119 นาที"}, {7200, "2 ชั่วโมง"}};
  // Units change at two of the next one and round down: 119 stays in seconds, 7199 / 60 gives 119
  // minutes, and 7200 becomes 2 hours.
  for (const auto& [seconds, text] : cases) EXPECT_EQ(run_time_text(seconds), text);
}

TEST(CrashMarker, ReadsWhatItCanOfTheLine) {
  const struct {
    std::string_view text;
    std::uint64_t written, uptime;
    std::string_view version;
  } cases[] = {
      {"1750000000 45 7.0.0", 1750000000, 45, "7.0.0"},
      {" +12\u3000\t 7 6.9.1 more", 12, 7, "6.9.1"},
      {"12 34", 12, 34, "?"},
      {"abc", 0, 0, "?"},
      {"-5 18446744073709551616", 0, 0, "?"},
      {"+ +", 0, 0, "?"},
      {"", 0, 0, "?"},
  };
  // A number that is negative, has no digits or exceeds 64 bits reads as 0, and a missing version
  // as "?". The wide space U+3000 separates fields like an ordinary one.
  for (const auto& c : cases) {
    const auto line = read_marker(c.text);
    EXPECT_EQ(line.written, c.written) << c.text;
    EXPECT_EQ(line.uptime, c.uptime) << c.text;
    EXPECT_EQ(line.version, c.version) << c.text;
  }
}

TEST(CrashMarker, ReportsARunThatEndedByItselfOnce) {
  const auto report = [](std::optional<std::string> marker, bool gpu_starting = false) {
    return previous_run_report(
        {.marker = std::move(marker), .gpu_starting = gpu_starting, .now = now, .system_uptime = up_for});
  };
  const auto written = std::to_string(now - 60);

  const auto closed = report(written + " 45 7.0.0");
  ASSERT_TRUE(closed);
  EXPECT_EQ(closed->kind, "closed");
  EXPECT_THAT(closed->message, HasSubstr("เปิดไปแล้วประมาณ 45 วินาที · รุ่นที่ปิดไป 7.0.0"));
  EXPECT_EQ(report(written + " 20 7.0.0")->kind, "closed");

  // The limit is 20 seconds: a run that lasted 19 died while starting, one that lasted 20 counts
  // as closed.
  const auto startup = report(written + " 19");
  ASSERT_TRUE(startup);
  EXPECT_EQ(startup->kind, "startup");
  EXPECT_THAT(startup->message, HasSubstr("(19 วินาที หลังเริ่ม)"));
  EXPECT_THAT(startup->message, HasSubstr("รุ่นที่ปิดไป ?"));

  EXPECT_FALSE(report(std::nullopt));
  // The time reads as 0, which lies before the computer started, so nothing is reported.
  EXPECT_FALSE(report("abc"));
  EXPECT_FALSE(report(std::to_string(now - up_for - 1) + " 45 7.0.0"));  // the computer restarted since
  // Written in the very second the computer started, which still counts as this session.
  EXPECT_TRUE(report(std::to_string(now - up_for) + " 45 7.0.0"));
  EXPECT_FALSE(report(written + " 45 7.0.0", true));

  // A run that died in a picture while its screen started is not the screen's to explain.
  const auto in_a_picture = previous_run_report({.marker = written + " 1 7.0.0",
                                                 .gpu_starting = true,
                                                 .died_reading = {"/a/lake.gif", "/b/sea.gif"},
                                                 .now = now,
                                                 .system_uptime = up_for});
  ASSERT_TRUE(in_a_picture);
  EXPECT_EQ(in_a_picture->kind, "startup");
  EXPECT_THAT(in_a_picture->message, HasSubstr("รุ่นที่ปิดไป 7.0.0 · กำลังอ่านรูป /a/lake.gif, /b/sea.gif"));
}

TEST(CrashMarker, ChecksTheLastRunAndMarksThisOne) {
  const test::TempFolder home;
  home.write("running.txt", fmt::format("{} 45 7.0.0", unix_seconds() - 5));
  Reports reports(home.path(), {}, "ตัวเต็ม");
  check_previous(reports);

  const auto files = test::must(list_folder(home / "reports"));
  // One report was written, and the marker now says 0 seconds, ready for this run.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_THAT(test::must(read_text_file(files[0].path)), HasSubstr(R"("kind":"closed")"));
  EXPECT_THAT(home.read("running.txt"), MatchesRegex("[0-9]+ 0 7\\.0\\.0"));

  home.write("running.txt", "abc");
  Reports again(home.path(), {}, "ตัวเต็ม");
  check_previous(again);
  // An unreadable marker adds no second report, but it is still replaced with a good one.
  EXPECT_EQ(test::must(list_folder(home / "reports")).size(), 1u);
  EXPECT_THAT(home.read("running.txt"), MatchesRegex("[0-9]+ 0 7\\.0\\.0"));
}

}  // namespace
}  // namespace zov::report
