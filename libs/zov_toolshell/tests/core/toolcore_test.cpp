/*
 * Checks the tool core without a window: batches and their reports, size texts, path cleaning, the
 * file dialog and the settings file. The batch tests start a lambda as the run, let it send
 * messages through its link, and poll before they look at the report. Promises fix the order
 * between threads where the outcome depends on it.
 */
#include <gmock/gmock.h>

#include <future>

#include "zov_test/temp_folder.h"
#include "zov_toolshell/batch.h"
#include "zov_toolshell/file_dialog.h"
#include "zov_toolshell/settings_file.h"

namespace zov::toolshell {
namespace {

using testing::ElementsAre;

// Spins with no time limit: a run that never ends hangs the test rather than fails it.
void poll_to_the_end(Batch& batch) {
  while (batch.is_running()) batch.poll();
}

TEST(Batch, CountsItemsKeepsTheirRowsAndSumsUp) {
  Batch batch({});
  batch.start({}, [](const RunLink& link) {
    link.send(Total{3});
    link.send(Activity{"a"});
    link.send(ItemDone{{RowKind::success, "a is done"}});
    // An item without text still counts, here as skipped, but adds no row.
    link.send(ItemDone{{RowKind::skipped, ""}});
    // A bare row is shown but is no item: done stays at 2 and the summary's error count at 0.
    link.send(ReportRow{RowKind::error, "not an item"});
    link.send(Done{});
  });
  poll_to_the_end(batch);

  EXPECT_EQ(batch.report.text(), "a is done\nnot an item\nเสร็จแล้ว: สำเร็จ 1 · ข้าม 1 · ไฟล์ไม่ครบ 0 · ผิดพลาด 0");
  EXPECT_EQ(batch.report.done, 2u);
  EXPECT_EQ(batch.report.total, 3u);
  EXPECT_EQ(batch.report.current, "");
}

TEST(Batch, ARunThatEndsWithoutAWordCountsAsStopped) {
  Batch batch({});
  batch.start({}, [](const RunLink&) {});
  poll_to_the_end(batch);
  EXPECT_EQ(batch.report.status, "หยุดแล้ว");
}

TEST(Batch, StopsItsRunAndWaitsForItWhenTheWindowCloses) {
  bool ended = false;
  // The temporary Batch dies at the end of this statement. Its destructor has to stop the run and
  // wait for it, or `ended` would be read too early.
  Batch({}).start({}, [&](const RunLink& link) {
    while (!link.stop.stop_requested()) std::this_thread::yield();
    ended = true;
  });
  EXPECT_TRUE(ended);
}

TEST(Report, DropsItsOldestRowsABlockAtATime) {
  // Up to 3000 rows stay; above that one call drops 1000, however many are over: 3001 leaves 2001,
  // but 4500 leaves 3500.
  for (const auto& [rows, left] : {std::pair{3000u, 3000u}, {3001u, 2001u}, {4500u, 3500u}}) {
    Report report;
    for (unsigned i = 0; i < rows; ++i) report.push_row(RowKind::success, std::to_string(i));
    report.trim_report();
    EXPECT_EQ(report.rows.size(), left);
    // Rows are numbered from 0, so the first one left bears the number of rows dropped.
    EXPECT_EQ(report.rows.front().text, std::to_string(rows - left));
  }
}

// Rows that a run's last frame brings stay above the cap until the frames after it, run or none, take them
// down.
TEST(Batch, KeepsCappingItsReportAfterTheRun) {
  Batch batch({.caps_report = true});
  std::promise<void> sent;
  batch.start({}, [&](const RunLink& link) {
    for (int i = 0; i < 4500; ++i) link.send(ReportRow{RowKind::information, std::to_string(i)});
    link.send(Done{});
    sent.set_value();
  });
  // Polling starts once everything is sent. Earlier polls could each drop a block, and the counts
  // below would vary.
  sent.get_future().wait();
  poll_to_the_end(batch);
  EXPECT_EQ(batch.report.rows.size(), 3501u);  // one block dropped, then the summary
  batch.poll();
  // 3501 - 1000 = 2501, which is under the cap, so the next poll drops nothing.
  EXPECT_EQ(batch.report.rows.size(), 2501u);
  batch.poll();
  EXPECT_EQ(batch.report.rows.size(), 2501u);
}

TEST(Report, GivesSizesInMebibytesToOneDecimal) {
  EXPECT_EQ(size_text(0), "0.0 MB");
  EXPECT_EQ(size_text(1024 * 1024 * 3 / 2), "1.5 MB");
  // 5 << 30 bytes are 5 * 1024 = 5120 MB; the 64-bit type keeps the shift from overflowing an int.
  EXPECT_EQ(size_text(std::uint64_t{5} << 30), "5120.0 MB");
}

TEST(CleanPath, TakesOffSpacesAndThenQuotes) {
  // Blanks inside the outer quotes stay, as they are not trimmed again once the quotes are gone.
  EXPECT_EQ(clean_path("\u00A0 \"\" a \"b\" \"\t"), " a \"b\" ");
}

TEST(FileDialog, StartsBesideAFileAndOpensOneAtATime) {
  const test::TempFolder folder;
  std::promise<void> user;
  // Stands in for the user: it blocks until the promise is set, then picks the very folder it was
  // asked to start in.
  const Host host{.dialogs = [picks = user.get_future().share()](const platform::DialogRequest& request) {
    picks.wait();
    return std::vector{request.folder};
  }};
  std::vector<std::string> used;
  const auto use = [&](const std::string& path) { used.push_back(path); };
  platform::DialogRequest request;
  request.folder = folder / "song.zov";

  FileDialog dialog;
  dialog.open(host, request, use);
  dialog.open(host, {}, use);
  // Must return while the pick is pending, since the promise is set only afterwards.
  dialog.poll();
  EXPECT_TRUE(dialog.is_open());
  user.set_value();
  while (dialog.is_open()) dialog.poll();
  EXPECT_THAT(used, ElementsAre(folder.path()));
}

TEST(SettingsFile, ReadsExactKeysAndOnlyOneAsOn) {
  const struct {
    std::string_view file;
    std::string_view note;
    bool on;
  } cases[] = {
      {"", "default", true},
      {"note=a=b \r\non=true\r\n", "a=b ", false},
      {" note=x\nNote=y\nnote\non= 1", "default", false},
      {"note=x\nnote=\non=0\non=1", "", true},
      {"on=0\nnote=\xFF\n", "default", true},
      {"on=0\r\nnote=C:\\songs\r\non=1\r", "C:\\songs", true},  // the last line has no line feed
  };
  for (const auto& expected : cases) {
    const test::TempFolder folder;
    folder.write("studio.txt", expected.file);
    // These starting values show which keys were ignored. Names and values count to the blank, the
    // last of two equal keys wins, and the \xFF byte voids the whole file, even the on=0 before
    // it.
    std::string note = "default";
    bool on = true;
    load_settings({.data_folder = folder.path()}, std::array{Setting{"note", &note}, Setting{"on", &on}});
    EXPECT_EQ(note, expected.note) << expected.file;
    EXPECT_EQ(on, expected.on) << expected.file;
  }
}

}  // namespace
}  // namespace zov::toolshell
