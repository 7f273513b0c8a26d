/*
 * Tries the platform layer against the real system: child processes, the clock, web addresses,
 * long Windows paths and folders. Two process tests run zov_echo from the test program's own
 * folder, and what that child does depends on whether it gets arguments. The time zone belongs to
 * the whole process, so the clock test sets it before each case and leaves it at UTC.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_platform/desktop.h"
#include "zov_platform/folders.h"
#include "zov_platform/primitives.h"
#include "zov_platform/process.h"
#include "zov_platform/system_info.h"
#include "zov_test/environment.h"
#include "zov_test/results.h"

namespace zov::platform {
namespace {

using test::error_of;
using test::must;

std::string echo_program() {
  return path::join(program_folder(), program_file_name("zov_echo"));
}

TEST(Process, HandsOverArgumentsUntouchedByAnyShell) {
  const std::vector<std::string> arguments{"เพลง ไทย.zov", "",         "a\"b",
                                           R"(c:\a b\)",   R"(\\" &)", "$HOME; %PATH% *"};
  std::string expected;
  for (const auto& argument : arguments) expected += "[" + argument + "]";

  // The child writes 2,000,000 bytes of errors before any output, so both streams have to be
  // drained together: a reader that waited for the end of the output first would leave the child
  // stuck on a full pipe.
  const auto finished = must(run_to_end({echo_program(), arguments}));
  EXPECT_EQ(finished.output, expected);
  EXPECT_EQ(finished.errors.size(), 2'000'000u);
  EXPECT_EQ(finished.exit_code, 7);
}

TEST(Process, AKilledChildClosesItsStreams) {
  // Without arguments the child writes "again" endlessly, so five bytes prove that it runs and
  // only the kill ends it.
  const auto child = must(Child::start({echo_program()}));
  std::uint8_t start[5];
  ASSERT_TRUE(child->read_exactly(Child::Stream::output, start));
  EXPECT_EQ(text_of(start), "again");
  child->kill();
  // Returns only when the stream ends, so a pipe left open after the kill would hang the test
  // here.
  child->read_to_end(Child::Stream::output);
  EXPECT_NE(child->wait(), 0);
}

TEST(Process, AMissingProgramIsAnError) {
  const Command missing{path::join(program_folder(), "missing")};
  EXPECT_FALSE(Child::start(missing));
  EXPECT_FALSE(run_to_end(missing));
  EXPECT_FALSE(start_detached(missing));
}

// Changing TZ alone is not enough: the C library takes up the new zone for certain only when tzset
// runs.
void set_time_zone(const char* zone) {
  test::set_environment("TZ", zone);
#ifdef _WIN32
  _tzset();
#else
  tzset();
#endif
}

TEST(Clock, TellsTheLocalOffsetFromUtc) {
  constexpr std::int64_t moment = 1'798'372'800;  // midday UTC on 27 December 2026
  // TZ strings count hours west of UTC, so their sign is the reverse of the offset: "ICT-7" is 7
  // hours ahead, and 12:00 UTC is 19:00 there.
  const struct {
    const char* zone;
    std::int32_t offset;
    int hour;
  } cases[] = {{"ICT-7", 7 * 3600, 19}, {"EST5", -5 * 3600, 7}, {"UTC0", 0, 12}};
  for (const auto& zone : cases) {
    set_time_zone(zone.zone);
    EXPECT_EQ(primitives::utc_offset_seconds(moment), zone.offset) << zone.zone;
    EXPECT_EQ(primitives::local_time(moment).tm_hour, zone.hour) << zone.zone;
  }
  set_time_zone("UTC0");
}

TEST(Desktop, OpensNoFileAsAnAddress) {
  EXPECT_EQ(error_of(open_address("calc.exe")), "not a web address: calc.exe");
}

TEST(Path, PutsAFullWindowsPathInTheFormThatNoLengthStops) {
  const std::pair<std::wstring_view, std::wstring_view> cases[] = {
      {LR"(C:\เพลง\a.zov)", LR"(\\?\C:\เพลง\a.zov)"},
      {LR"(d:\)", LR"(\\?\d:\)"},
      {LR"(\\nas\music\a.zov)", LR"(\\?\UNC\nas\music\a.zov)"},
      // Already in it, or a device's: as they stand.
      {LR"(\\?\C:\a\..\b)", LR"(\\?\C:\a\..\b)"},
      {LR"(\\?\UNC\nas\music)", LR"(\\?\UNC\nas\music)"},
      {LR"(\\.\COM1)", LR"(\\.\COM1)"},
      // Not full: the system's call says what is wrong with it.
      {LR"(songs\a.zov)", LR"(songs\a.zov)"},
      {LR"(C:songs)", LR"(C:songs)"},
      {LR"(1:\a)", LR"(1:\a)"},
      {L"", L""},
  };
  for (const auto& [full, long_form] : cases) EXPECT_EQ(primitives::long_form(full), long_form);
}

TEST(System, KnowsItsFoldersAndItself) {
  const auto data = data_folder("zov-karaoke").value();
  EXPECT_TRUE(path::is_absolute(data));
  EXPECT_EQ(path::relative_to(data, application_data_folder().value()), path::join("zov-karaoke", "data"));
  EXPECT_TRUE(is_file(program_path()));
  EXPECT_TRUE(find_on_path(this_system() == System::windows ? "cmd" : "sh"));
  EXPECT_GT(physical_memory().total, physical_memory().available);
}

}  // namespace
}  // namespace zov::platform
