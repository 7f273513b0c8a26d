/*
 * Panics once on a named thread and once on this one, and checks that both reach the log and the
 * report callback while only the second sets main_panicked().
 */
#include "report/crash_log.h"

#include <gmock/gmock.h>

#include "zov_base/panic.h"
#include "zov_base/thread.h"
#include "zov_test/regex.h"
#include "zov_test/results.h"
#include "zov_test/temp_folder.h"

namespace zov::report {
namespace {

using test::MatchesRegex;

const std::string entry_start =
    "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}  panicked at [^\n]*\\.cpp:[0-9]+:[0-9]+";

TEST(CrashLog, ReportsAndLogsEachPanicAndNotesOnlyTheMainThreads) {
  const test::TempFolder home;
  std::vector<std::string> reports;
  install_crash_log(home / "not/yet", [&](std::string_view kind, std::string_view text) {
    reports.push_back(fmt::format("{}: {}", kind, text));
    // Thrown during the second panic, whose log entry must still be written.
    if (reports.size() == 2) throw std::runtime_error("the report writer is broken too");
  });

  test::must(start_thread("scan", [] { panic("two\nlines"); })).join();
  EXPECT_FALSE(main_panicked());
  EXPECT_FALSE(run_guarded([] { panic(""); }));
  EXPECT_TRUE(main_panicked());
  // The hook is global and refers to the local reports, so it is removed before they go.
  set_panic_hook({});

  // An empty message leaves out the colon and the text after it.
  EXPECT_THAT(home.read("not/yet/crash.log"),
              MatchesRegex(entry_start + ":\ntwo\nlines\n" + entry_start + "\n"));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_THAT(reports[0], MatchesRegex("panic: panicked at .*:\ntwo\nlines"));
}

}  // namespace
}  // namespace zov::report
